// The output device's pens, brushes, lines, polygons, curves, ellipses and text: device coordinates (y up,
// from the local origin) turned into window pixels and drawn through the device's back end.
#include "shell/outputdevice.h"

#include "engine/lattice.h"
#include "foundation/drawobjects.h"
#include "shell/outputsurface.h"

namespace {

// Drawing calls take points in local device coordinates or millimetres and turn them into window
// pixels just before handing them to the surf back end with the device's hdc. Millimetre versions
// convert first and then go through the pixel versions, while turned figures are built around (0,
// 0), inclined, and only then placed. Pens, brushes and font are shared objects, so the wanted one
// must be selected before the shape or text is drawn.
const int nofill = 0x01F2F3F4;  // the colour that stands for no fill
const unsigned brushsolid = 0;  // the platform's solid brush style

// The n points placed at (x, y) from the local origin, as window pixels; the caller releases the array.
ybpoint *windowpoints(const cladevout &d, short x, short y, const ybpoint *pts, short n) {
    // Callers must reject n <= 0 before this allocation.
    ybpoint *win = new ybpoint[n];
    for (short i = 0; i < n; i++) {
        win[i].x = d.locx + x + pts[i].x;
        // The whole local y is subtracted because window y grows downwards: with locx 400 and locy
        // 300, local (10, 20) becomes (410, 280).
        win[i].y = d.locy - (y + pts[i].y);
    }
    return win;
}

} // namespace

// ---- Pens and brushes ----

void cladevout::setgeocrayonpix(short w, int colour) {
    // All three fields are rewritten for each pen, since penbrush is scratch shared with
    // setcosmecrayon.
    penbrush.style = brushsolid;
    penbrush.colour = static_cast<unsigned>(colour);
    penbrush.hatch = 0;
    _moncrayon.set(hdc, surfcrayongeo(penbrush, w));
}

// The width is converted on the horizontal axis, whatever direction the line takes.
void cladevout::setgeocrayonmilli(float w, int colour) {
    setgeocrayonpix(ammxtopix(w), colour);
}

void cladevout::setcosmecrayon(int style, int colour) {
    penbrush.style = brushsolid;
    penbrush.colour = static_cast<unsigned>(colour);
    penbrush.hatch = 0;
    _moncrayon.set(hdc, surfcrayoncosme(penbrush, style));
}

void cladevout::setcreabrosse(int colour) {
    _mabrosse.set(hdc, surfbrosse(colour));
}

// The no-fill value has a non-zero top byte, so it cannot equal a 0x00BBGGRR colour.
void cladevout::setcreabrossoktran(int colour) {
    if (colour == nofill)
        transpabrosse();
    else
        setcreabrosse(colour);
}

void cladevout::transpabrosse() {
    _mabrosse.set(hdc, surfbrossecreuse());
}

// ---- Lines, shapes and curves: device point (x, y) is window pixel (locx + x, locy - y) ----

void cladevout::atrasegpur(short x1, short y1, short x2, short y2) {
    surfligne(hdc, locx + x1, locy - y1, locx + x2, locy - y2);
}

void cladevout::devepplignepix(short x1, short y1, short x2, short y2) {
    atrasegpur(x1, y1, x2, y2);
}

void cladevout::devepolygopix(short x, short y, const ybpoint *pts, short n) {
    if (pts == nullptr || n <= 0) return;
    ybpoint *win = windowpoints(*this, x, y, pts, n);
    surfpolygone(hdc, win, n);
    delete[] win;
}

void cladevout::devecourbezierpix(const ybpoint *pts, short n) {
    if (pts == nullptr || n <= 0) return;
    ybpoint *win = windowpoints(*this, 0, 0, pts, n);
    // A Bezier chain needs one start point plus three per curve, so 4 or 7 points qualify; any
    // other count, such as 6, is joined by straight lines.
    if (n % 3 == 1)
        surfbezier(hdc, win, n);
    else
        surfpolyligne(hdc, win, n);
    delete[] win;
}

void cladevout::devellipsepix(short x, short y, short rx, short ry) {
    int cx = locx + x;
    int cy = locy - y;
    surfellipse(hdc, cx - rx, cy - ry, cx + rx, cy + ry);
}

void cladevout::devecerclepix(short x, short y, short r) {
    devellipsepix(x, y, r, r);
}

// Each radius is converted on its own axis, so a millimetre circle may have unequal pixel radii.
void cladevout::devellipsemm(float x, float y, float rx, float ry) {
    devellipsepix(ammxtopix(x), ammytopix(y), ammxtopix(rx), ammytopix(ry));
}

void cladevout::devecerclemm(float x, float y, float r) {
    devellipsemm(x, y, r, r);
}

void cladevout::deverondrect(short x, short y, short w, short h, short r) {
    int cx = locx + x;
    int cy = locy - y;
    // Halves truncate: a width of 7 spans cx - 3 to cx + 3.
    surfrondrect(hdc, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, r);
}

// Without centred, (x, y) is the starting end; with it, a length of 7 runs from -3 to 3.
void cladevout::devesegmentpix(short x, short y, short angle, short len, char centred) {
    ybpoint pts[2] = {{0, 0}, {len, 0}};
    if (centred) {
        pts[0].x = -(len / 2);
        pts[1].x = len / 2;
    }
    incliner(angle, pts, 2);
    devepolygopix(x, y, pts, 2);
}

void cladevout::deverectanpix(short x, short y, short angle, short w, short h) {
    int hw = w / 2;
    int hh = h / 2;
    // The fifth point repeats the first to close the outline.
    ybpoint pts[5] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}, {-hw, -hh}};
    incliner(angle, pts, 5);
    devepolygopix(x, y, pts, 5);
}

void cladevout::devetablopix(short x, short y, short ncols, short nrows, short cw, short ch, char centred) {
    if (centred) {
        // The centre is moved to the lower left corner, then flag 0 stops further recursion: 3
        // columns of 10 shift x by 15.
        devetablopix(static_cast<short>(x - ncols * cw / 2), static_cast<short>(y - nrows * ch / 2), ncols,
                     nrows, cw, ch, 0);
        return;
    }
    // The inclusive bound draws the closing border too: 3 columns need 4 lines.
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
    // Directions 1 and 5 both adjoin direction 0 in the ring of six, so the flag picks the side
    // the triangle lies on; (x, y) is a corner, not the centre.
    short third = flag ? 1 : 5;
    ybpoint pts[4] = {{0, 0}, {d.reulatx(0), d.reulaty(0)}, {d.reulatx(third), d.reulaty(third)}, {0, 0}};
    devepolygopix(x, y, pts, 4);
}

// ---- Text, with the font the caller selected through _mapolice ----

void cladevout::deverectab(short l, short t, short r, short b) { surfrectangle(hdc, l, t, r, b); }

void cladevout::ecripixab(short x, short y, const char *text, short centred) {
    if (text == nullptr) return;
    // Centring is set on each call because the font object is shared.
    _mapolice.setcentrage(centred);
    _mapolice.printpix(x, y, text);
}

// The origin and the y flip are applied here once; ecripixab expects finished window pixels.
void cladevout::ecripixlo(short x, short y, const char *text, short centred) {
    ecripixab(static_cast<short>(locx + x), static_cast<short>(locy - y), text, centred);
}

void cladevout::ecrimm(float x, float y, const char *text, short centred) {
    ecripixlo(ammxtopix(x), ammytopix(y), text, centred);
}
