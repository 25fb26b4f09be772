// The output device's pens, brushes, lines, polygons, curves, ellipses and text on the Windows GDI.
#include <windows.h>

#include "shell/outputdevice.h"

#include "engine/lattice.h"
#include "foundation/win_drawobjects.h"

// Draws a device's shapes and text through GDI, using the pen, brush and font last selected into
// its context. Shapes are given in device pixels with y upwards from the origin (locx, locy), and
// the lowest-level methods turn them into window pixels with y downwards. The millimetre methods
// convert and pass on to the pixel ones, while rectangles, hexagons, triangles and segments are
// built as point lists around zero and end in devepolygopix. A pen and brush must therefore be set
// before a shape is drawn.
static_assert(sizeof(ybpoint) == sizeof(POINT), "point lists are handed to GDI as they are");
static_assert(sizeof(devbrushdesc) == sizeof(LOGBRUSH), "the pen's brush description");

namespace {

// The high byte is not zero, unlike in an RGB value of the form 0x00bbggrr, so no plain colour
// equals it.
const int nofill = 0x01F2F3F4; // the colour that stands for no fill

} // namespace

// ---- Pens and brushes ----

void cladevout::setgeocrayonpix(short w, int colour) {
    penbrush.style = BS_SOLID;
    penbrush.colour = static_cast<unsigned>(colour);
    penbrush.hatch = 0;
    LOGBRUSH lb = {penbrush.style, static_cast<COLORREF>(penbrush.colour), penbrush.hatch};
    // A geometric pen can be wider than one pixel and takes the round ends and joins, which a
    // cosmetic pen does not.
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                            static_cast<DWORD>(w), &lb, 0, nullptr);
    _moncrayon.set(hdc, pen);
}

void cladevout::setgeocrayonmilli(float w, int colour) {
    setgeocrayonpix(ammxtopix(w), colour);
}

void cladevout::setcosmecrayon(int style, int colour) {
    penbrush.style = BS_SOLID;
    penbrush.colour = static_cast<unsigned>(colour);
    penbrush.hatch = 0;
    LOGBRUSH lb = {penbrush.style, static_cast<COLORREF>(penbrush.colour), penbrush.hatch};
    // The width is fixed because ExtCreatePen accepts only 1 for a cosmetic pen; style is passed
    // on as the complete pen style.
    _moncrayon.set(hdc, ExtCreatePen(static_cast<DWORD>(style), 1, &lb, 0, nullptr));
}

void cladevout::setcreabrosse(int colour) {
    _mabrosse.set(hdc, CreateSolidBrush(static_cast<COLORREF>(colour)));
}

void cladevout::setcreabrossoktran(int colour) {
    if (colour == nofill)
        transpabrosse();
    else
        setcreabrosse(colour);
}

void cladevout::transpabrosse() {
    _mabrosse.set(hdc, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
}

// ---- Lines, shapes and curves: device point (x, y) is window pixel (locx + x, locy - y) ----

void cladevout::atrasegpur(short x1, short y1, short x2, short y2) {
    MoveToEx(hdc, locx + x1, locy - y1, nullptr);
    // LineTo leaves out the end pixel itself, which matters where separate segments have to meet.
    LineTo(hdc, locx + x2, locy - y2);
}

void cladevout::devepplignepix(short x1, short y1, short x2, short y2) {
    atrasegpur(x1, y1, x2, y2);
}

void cladevout::devepolygopix(short x, short y, const ybpoint *pts, short n) {
    if (pts == nullptr || n <= 0) return;
    POINT *win = new POINT[n];
    for (short i = 0; i < n; i++) {
        win[i].x = locx + x + pts[i].x;
        // The point is relative to (x, y) and y is turned over: with locy 300, y 50 and pts[i].y
        // 20, the window y is 230.
        win[i].y = locy - (y + pts[i].y);
    }
    Polygon(hdc, win, n);
    delete[] win;
}

void cladevout::devecourbezierpix(const ybpoint *pts, short n) {
    if (pts == nullptr || n <= 0) return;
    POINT *win = new POINT[n];
    for (short i = 0; i < n; i++) {
        win[i].x = locx + pts[i].x;
        win[i].y = locy - pts[i].y;
    }
    // PolyBezier needs a start point and then three points per curve, so 4, 7 or 10 points
    // qualify. With another count the points are joined by straight lines.
    if (n % 3 == 1)
        PolyBezier(hdc, win, static_cast<DWORD>(n));
    else
        Polyline(hdc, win, n);
    delete[] win;
}

void cladevout::devellipsepix(short x, short y, short rx, short ry) {
    int cx = locx + x;
    int cy = locy - y;
    Ellipse(hdc, cx - rx, cy - ry, cx + rx, cy + ry);
}

void cladevout::devecerclepix(short x, short y, short r) {
    devellipsepix(x, y, r, r);
}

void cladevout::devellipsemm(float x, float y, float rx, float ry) {
    // Each radius uses its own axis conversion, so a circle in millimetres can have two different
    // pixel radii.
    devellipsepix(ammxtopix(x), ammytopix(y), ammxtopix(rx), ammytopix(ry));
}

void cladevout::devecerclemm(float x, float y, float r) {
    devellipsemm(x, y, r, r);
}

void cladevout::deverondrect(short x, short y, short w, short h, short r) {
    int cx = locx + x;
    int cy = locy - y;
    // Here (x, y) is the centre. RoundRect takes r as the width and height of the corner ellipse,
    // so the corner's radius is r / 2.
    RoundRect(hdc, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, r, r);
}

void cladevout::devesegmentpix(short x, short y, short angle, short len, char centred) {
    ybpoint pts[2] = {{0, 0}, {len, 0}};
    if (centred) {
        // Integer halves: a len of 7 runs from -3 to 3, thus 6 long.
        pts[0].x = -(len / 2);
        pts[1].x = len / 2;
    }
    incliner(angle, pts, 2);
    devepolygopix(x, y, pts, 2);
}

void cladevout::deverectanpix(short x, short y, short angle, short w, short h) {
    int hw = w / 2;
    int hh = h / 2;
    // The fifth point repeats the first and is turned with the others, so the outline is closed in
    // the list itself.
    ybpoint pts[5] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}, {-hw, -hh}};
    incliner(angle, pts, 5);
    devepolygopix(x, y, pts, 5);
}

void cladevout::devetablopix(short x, short y, short ncols, short nrows, short cw, short ch, char centred) {
    if (centred) {
        // Moves (x, y) from the centre to the low corner and calls itself once with centred 0: 9
        // columns of 40 around x 200 start at 20.
        devetablopix(static_cast<short>(x - ncols * cw / 2), static_cast<short>(y - nrows * ch / 2), ncols,
                     nrows, cw, ch, 0);
        return;
    }
    // The bound is included because n columns need n + 1 lines.
    for (int i = 0; i <= ncols; i++)
        devepplignepix(static_cast<short>(x + i * cw), y, static_cast<short>(x + i * cw),
                       static_cast<short>(y + nrows * ch));
    for (int j = 0; j <= nrows; j++)
        devepplignepix(x, static_cast<short>(y + j * ch), static_cast<short>(x + ncols * cw),
                       static_cast<short>(y + j * ch));
}

void cladevout::devehexagopix(short x, short y, short angle, short size) {
    clavodirections d;
    d.settaillangle(size, angle);
    ybpoint pts[7];
    for (short i = 0; i < 6; i++) {
        pts[i].x = d.reulatx(i);
        pts[i].y = d.reulaty(i);
    }
    pts[6] = pts[0];
    devepolygopix(x, y, pts, 7);
}

void cladevout::devetrianglepix(short x, short y, char flag, short angle, short size) {
    clavodirections d;
    d.settaillangle(size, angle);
    // Directions 1 and 5 are the two neighbours of direction 0 among the six, so flag chooses on
    // which side of it the triangle lies.
    short third = flag ? 1 : 5;
    ybpoint pts[4] = {{0, 0}, {d.reulatx(0), d.reulaty(0)}, {d.reulatx(third), d.reulaty(third)}, {0, 0}};
    devepolygopix(x, y, pts, 4);
}

// ---- Text, with the font the caller selected through _mapolice ----

void cladevout::ecripixab(short x, short y, const char *text, short centred) {
    if (text == nullptr) return;
    _mapolice.setcentrage(centred);
    _mapolice.printpix(x, y, text);
}

void cladevout::ecripixlo(short x, short y, const char *text, short centred) {
    // ecripixab takes window pixels, so the origin and the turned y are applied here; a direct
    // call to it must do this itself.
    ecripixab(static_cast<short>(locx + x), static_cast<short>(locy - y), text, centred);
}

void cladevout::ecrimm(float x, float y, const char *text, short centred) {
    ecripixlo(ammxtopix(x), ammytopix(y), text, centred);
}
