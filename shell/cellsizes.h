// Cell sizes: the allowed size nearest to a wish, the pixel size of the screen grid and the sizing of a grid slot.
#pragma once

#include "foundation/basetypes.h"

extern short _printaillepix;    // pixel size of the screen grid

short taillenviron(short px);   // the allowed cell size nearest to px (a tie: the smaller)
void settailleprin(short px);
void settaillegrille(short g, short px);
