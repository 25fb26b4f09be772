// The output device's back end: the few operations that reach the platform, in window pixels (y down).
// win_outputdevice.cpp draws them with GDI; rec_outputdevice.cpp records them on a recording surface.
#pragma once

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
