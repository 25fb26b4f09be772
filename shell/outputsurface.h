// The output device's back end: the few operations that reach the platform, in window pixels (y down).
#pragma once

// Two back ends, chosen by the build: win_outputsurface.cpp draws on the Windows GDI, and
// rec_outputsurface.cpp records every pen, brush and figure on the recording surface of the native tests
// (foundation/rec_drawobjects.h), where a test reads them back.
//
// The contract each back end keeps:
// - Only the output device (outputdraw.cpp, figures.cpp) calls these; the rest of the game draws
//   through the device.
// - Coordinates are pixels of dc: x to the right, y down, from the context's origin. The device has
//   already turned its millimetres and device points (y up) into them.
// - A pen or brush made here belongs to the caller, who hands it to a drawing-object wrapper
//   (_moncrayon, _mabrosse); the wrapper selects it and deletes it. The hollow brush is a stock object:
//   deleting it does nothing, so it may be handed over like the others.
// - A figure uses the pen and brush selected into dc at the call and selects nothing itself. Outlines
//   follow the pen; polygons, ellipses and rectangles are filled with the brush.
// - Boxes follow GDI's rule: the right and bottom edges are outside the box. A line drawn with a
//   1-pixel pen of the platform's style may leave out its last pixel; a geometric pen's round end
//   covers it.
// - Nothing is reported: a context that cannot take a figure (on the recording back end, one that is not
//   a recording surface) draws nothing.

#include "foundation/drawobjects.h"
#include "foundation/scalars.h"

struct devbrushdesc;

// Pens from the brush description b: geometric, solid, round ends and joins, w pixels wide; or of the
// platform's pen style, 1 pixel wide. Brushes: solid of the colour, or the stock hollow one.
HPEN surfcrayongeo(const devbrushdesc &b, short w);
HPEN surfcrayoncosme(const devbrushdesc &b, int style);
HBRUSH surfbrosse(int colour);
HBRUSH surfbrossecreuse();

// Figures with the pen and brush selected into dc. Boxes are given by their left, top, right and bottom.
void surfligne(HDC dc, int x1, int y1, int x2, int y2); // move to the first point, line to the second
void surfpolygone(HDC dc, const ybpoint *pts, short n); // closed, outlined and filled
void surfpolyligne(HDC dc, const ybpoint *pts, short n);
void surfbezier(HDC dc, const ybpoint *pts, short n);   // n = 1 + 3k points
void surfellipse(HDC dc, int l, int t, int r, int b);
void surfrondrect(HDC dc, int l, int t, int r, int b, int round);
void surfrectangle(HDC dc, int l, int t, int r, int b);
