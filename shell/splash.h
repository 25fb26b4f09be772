// Splash window: the borderless panel with the product's name and edition shown at start and while a grid loads.
#pragma once

#include "foundation/basetypes.h"

// The splash window's rectangle, screen pixels.
extern int _demleft;
extern int _demtop;
extern int _demwid;
extern int _demhgt;
