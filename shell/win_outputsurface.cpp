// The output device's back end on the Windows GDI: pens, brushes, lines, polygons, curves, ellipses and
// rectangles in window pixels.
#include <windows.h>

#include "shell/outputsurface.h"

#include "shell/outputdevice.h"

// Thin, stateless wrappers over GDI: the surf functions that draw use whatever pen and brush the
// caller has selected into dc, and those that create a pen or brush hand its handle to the caller.
static_assert(sizeof(ybpoint) == sizeof(POINT), "point lists are handed to GDI as they are");
static_assert(sizeof(devbrushdesc) == sizeof(LOGBRUSH), "the pen's brush description");

namespace {

LOGBRUSH logbrush(const devbrushdesc &b) {
    LOGBRUSH lb = {b.style, static_cast<COLORREF>(b.colour), b.hatch};
    return lb;
}

// Nothing is copied: the cast relies on ybpoint having the layout of POINT.
const POINT *points(const ybpoint *pts) { return reinterpret_cast<const POINT *>(pts); }

} // namespace

HPEN surfcrayongeo(const devbrushdesc &b, short w) {
    LOGBRUSH lb = logbrush(b);
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, static_cast<DWORD>(w), &lb,
                        0, nullptr);
}

HPEN surfcrayoncosme(const devbrushdesc &b, int style) {
    LOGBRUSH lb = logbrush(b);
    // Without PS_GEOMETRIC in style the pen is cosmetic, and GDI then requires a width of 1.
    return ExtCreatePen(static_cast<DWORD>(style), 1, &lb, 0, nullptr);
}

HBRUSH surfbrosse(int colour) { return CreateSolidBrush(static_cast<COLORREF>(colour)); }

// A stock object, which needs no DeleteObject; shapes drawn with it keep their interior untouched.
HBRUSH surfbrossecreuse() { return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)); }

void surfligne(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

void surfpolygone(HDC dc, const ybpoint *pts, short n) { Polygon(dc, points(pts), n); }

void surfpolyligne(HDC dc, const ybpoint *pts, short n) { Polyline(dc, points(pts), n); }

// n must be 3k + 1: 7 points give two curves sharing the fourth.
void surfbezier(HDC dc, const ybpoint *pts, short n) { PolyBezier(dc, points(pts), static_cast<DWORD>(n)); }

void surfellipse(HDC dc, int l, int t, int r, int b) { Ellipse(dc, l, t, r, b); }

// round is the full width and height of the corner ellipse, so 20 gives a radius of 10.
void surfrondrect(HDC dc, int l, int t, int r, int b, int round) { RoundRect(dc, l, t, r, b, round, round); }

void surfrectangle(HDC dc, int l, int t, int r, int b) { Rectangle(dc, l, t, r, b); }
