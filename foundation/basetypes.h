// Scalar types shared by every layer: the byte used for 0/1 results and flags.
#pragma once

// Same definition as the Windows headers' own, so both can be seen together.
typedef unsigned char byte;
