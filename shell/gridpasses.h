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

// The part of the window that the finishing pass must draw. With _zonelimitee set, only the window box from
// (_zonegauche, _zonehaut) to (_zonedroite, _zonebas), right and bottom excluded: what lies wholly outside it
// may be left out, and the caller clips the drawing to it. Clear (the default), the whole layer.
extern byte _zonelimitee;
extern short _zonegauche;
extern short _zonehaut;
extern short _zonedroite;
extern short _zonebas;
// 1 when the window box from (l, t) to (r, b), both corners included, meets the zone; always 1 without one.
byte danszone(int l, int t, int r, int b);

class clagripage;
class cladevout;
// The window box, right and bottom excluded, within which the finishing pass draws a cell's value, dot and
// pencil marks on dev.
void boitecase(clagripage& g, const cladevout& dev, short cell, short* l, short* t, short* r, short* b);

// Slot n of _grilleram becomes the current grid.
void relaisfixegractu(short n);
// The grid of slot n becomes the one-hexagon grid.
void hexaminimal(short n);
