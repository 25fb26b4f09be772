// Rules pages: the nine illustrated pages of rules painted over the whole client area in rules mode.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/gstring.h"
#include "shell/appstate.h"

// Font face of regletexte; the text colour is _reglecraycou, the colour of the last rules pen
// (drawsettings.h). The client size of rules mode (_fenetreglewid x _fenetreglehgt) is in windowshape.h,
// the nine pictures in foundation/drawobjects.h.
extern gstring _reglepoli;

class cladevout;

// The rules pages skip the grid's finishing pass: a drawing bracket that the grid-background pass opened
// on dev for it is closed here (origin popped, _grillant cleared, hourglass ended).
void reglefincrochet(cladevout& dev);

// Drawing on the window device.
// Paint step of rules mode (Windows build only, beside the other paint steps): the buttons of the mode,
// page _reglepage, then the grid's values shown again.
void wpaintpagederegle();
// Page k (1..9): cyan background, picture k stretched over the client area (loaded on its first display
// and kept), the page's texts and its number. Any other k draws the background and the number only.
void pagereglaffi(short k);
// The texts of page k (1..9), in black; any other k draws nothing. Always sets _reglepafin to 9.
void pageregledef(short k);
// One text at (x, y) mm from the local origin, angle in degrees, height in mm; centred horizontally on x
// when centred is set, else starting at x; always vertically centred on y.
void regletexte(short x, short y, short angle, float height, byte italic, short weight, byte centred,
                const char* text);
