// The two drawing passes of a grid: their switches, the outline's bounding box and the current-slot choice.
#pragma once

#include "foundation/basetypes.h"

// Outline colours forced on; a grid drawing bracket is open; the solution bitmap is being worked on
// (cleared by every mode change).
extern byte _topcouleurs;
extern byte _grillant;
extern byte _solubitmap;
// Outline only; no values; hide values (three sources); a dot in empty cells.
extern byte _contourseul;
extern byte _grivide;
extern byte _afficalipos;
extern byte _afficalisys;
extern byte _afficavecto;
extern byte _avecpoint;
// Skip the holes; skip the outside ring (1 from the start); hollow cell fill; frame around the outline
// (1 from the start).
extern byte _sanzinternes;
extern byte _sanzexternes;
extern byte _transpagrille;
extern byte _gricavazy;

// Bounding box of the outline in device pixels (y up); _gricaya is 1 once a first point was taken.
extern short _gricaleft;
extern short _gricaright;
extern short _gricatop;
extern short _gricabot;
extern byte _gricaya;

void gricadreclear();
void passepar(short x, short y);

// Slot n of _grilleram becomes the current grid.
void relaisfixegractu(short n);
// The grid of slot n becomes the one-hexagon grid.
void hexaminimal(short n);
