// The drawing-object wrappers for the files that call Windows: their interface with the Windows headers.
#pragma once

#include <windows.h>

#include "foundation/drawobjects.h"
