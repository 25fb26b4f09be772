// The output device's special figures: registered sign, millimetre forms, arrows, pyramids, bitmap box,
// bar code, frames, page fill, sheet preview and the word logo.
#include "shell/outputdevice.h"

#include "foundation/drawobjects.h"
#include "foundation/rectangle.h"
#include "shell/outputsurface.h"

// ---- Registered sign and test circle ----

void cladevout::deveregistredmmbon(float x, float y, float s) {
    // The letter is twice s high and a third of that wide, so s acts as a half height.
    short h = ammxtopix(2 * s);
    _mapolice.createbis(h, static_cast<short>(h / 3), 0, 0, 0, "Times New Roman");
    _mapolice.useon(hdc);
    // x and y are cut to whole millimetres before being widened again: 12.7 is drawn at 12.
    ecrimm(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)), _xregistered, 1);
    _mapolice.enduse();
}

// No pen or brush is chosen here for the ring, so the caller selects them beforehand. The letter
// is s high, half the height used by deveregistredmmbon.
void cladevout::deveregistredmmold(float x, float y, float s) {
    devellipsemm(x, y, s / 2, s / 2);
    short h = ammxtopix(s);
    _mapolice.createbis(h, static_cast<short>(h / 3), 0, 0, 0, "Times New Roman");
    _mapolice.useon(hdc);
    ecrimm(static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)), "R", 1);
    _mapolice.enduse();
}

void cladevout::testcercle(short x, short y, short r, int pen, int fill) {
    setlocal(0, 0);
    // Raised before the pen and brush are created and lowered after the circle, so that it covers
    // this figure alone.
    _coulibre = 1;
    setgeocrayonpix(12, pen);
    setcreabrosse(fill);
    devecerclemm(x, y, r);
    _coulibre = 0;
}

// ---- Millimetre forms of the pixel figures ----

void cladevout::deverondrectmm(float x, float y, float w, float h, float r) {
    deverondrect(ammxtopix(x), ammytopix(y), ammxtopix(w), ammytopix(h), ammxtopix(r));
}

// The length is converted with the horizontal scale whatever the angle, because the rotation takes
// place later, in pixels.
void cladevout::devesegmentmm(float x, float y, short angle, float len, char centred) {
    devesegmentpix(ammxtopix(x), ammytopix(y), angle, ammxtopix(len), centred);
}

void cladevout::deverectanglemm(float x, float y, short angle, float w, float h) {
    deverectanpix(ammxtopix(x), ammytopix(y), angle, ammxtopix(w), ammytopix(h));
}

void cladevout::devetablomm(float x, float y, short ncols, short nrows, float cw, float ch, char centred) {
    devetablopix(ammxtopix(x), ammytopix(y), ncols, nrows, ammxtopix(cw), ammytopix(ch), centred);
}

void cladevout::devehexagomm(float x, float y, short angle, short size) {
    devehexagopix(ammxtopix(x), ammytopix(y), angle, ammxtopix(size));
}

void cladevout::devepplignemm(float x1, float y1, float x2, float y2) {
    devepplignepix(ammxtopix(x1), ammytopix(y1), ammxtopix(x2), ammytopix(y2));
}

void cladevout::devenomrivumm(float x, float y, float w, float h) {
    devenomrivupix(ammxtopix(x), ammytopix(y), ammxtopix(w), ammytopix(h));
}

// Sizes are converted as if the arrow lay flat: the length with the horizontal scale, the head and
// the thickness with the vertical one. The angle is applied afterwards in pixels.
void cladevout::deveflechemm(short kind, float x, float y, short angle, float len, float wid, float headlen,
                             float headwid) {
    deveflechepix(kind, ammxtopix(x), ammytopix(y), angle, ammxtopix(len), ammytopix(wid), ammytopix(headlen),
                  ammytopix(headwid));
}

// w and d are horizontal measures and s is the height of one level, hence the different scales; n
// is a count and passes unchanged.
void cladevout::devepyramm(float x, float y, short w, short d, short n, short s) {
    devepyrapix(ammxtopix(x), ammytopix(y), ammxtopix(w), ammxtopix(d), n, ammytopix(s));
}

// ---- Figures in pixels ----

void cladevout::deveflechepix(short kind, short x, short y, short angle, short len, short wid, short headlen,
                              short headwid) {
    // A head narrower than half the shaft, or more than twelve times as wide, is replaced by twice
    // the head length. With wid 10 and headlen 15, a headwid of 4 or 121 becomes 30, while 40 is
    // kept.
    if (headwid < wid / 2 || headwid > 12 * wid) headwid = static_cast<short>(2 * headlen);
    // The arrow is laid out flat around the origin, then turned, then placed at (x, y). With len
    // 100, wid 10, headlen 20 and headwid 30, the tip is at 50, the head meets the shaft at 30,
    // and the half widths are 5 for the shaft and 15 for the head.
    int f = len / 2;
    int h = wid / 2;
    int k = headwid / 2;
    int b = f - headlen; // where the head meets the shaft
    // Kind 2 has a head at both ends, headlen - f being the mirror image of b; any other kind gets
    // a single head. Both outlines repeat the first point to close, and the counts 11 and 8
    // include it.
    if (kind == 2) {
        ybpoint pts[11] = {{f, 0},  {b, -k},          {b, -h},          {headlen - f, -h},
                           {headlen - f, -k},         {-f, 0},          {headlen - f, k},
                           {headlen - f, h},          {b, h},           {b, k},
                           {f, 0}};
        incliner(angle, pts, 11);
        devepolygopix(x, y, pts, 11);
    } else {
        ybpoint pts[8] = {{f, 0}, {b, -k}, {b, -h}, {-f, -h}, {-f, h}, {b, h}, {b, k}, {f, 0}};
        incliner(angle, pts, 8);
        devepolygopix(x, y, pts, 8);
    }
}

// Surface coordinates are computed here directly, with y growing downwards, so (x, y) is the
// middle of the narrow top edge and the figure widens below it. With w 20, d 5, n 4 and s 10, the
// half width goes from 10 to 30 over a height of 40.
void cladevout::devepyrapix(short x, short y, short w, short d, short n, short s) {
    int gx = locx + x;
    int gy = locy - y;
    int hw = w / 2;
    int big = hw + n * d;
    int hgt = n * s;
    ybpoint outline[5] = {{gx - hw, gy}, {gx + hw, gy}, {gx + big, gy + hgt}, {gx - big, gy + hgt}, {gx - hw, gy}};
    surfpolyligne(hdc, outline, 5);
    // The outline already has the top and bottom edges, so the level lines run from 1 to n - 1; a
    // single level gets none.
    for (int i = 1; i < n; i++) surfligne(hdc, gx - (hw + i * d), gy + i * s, gx + (hw + i * d), gy + i * s);
}

namespace {

// The word logo's strokes, letter by letter, in a cell 3 units wide and 4 units high (y up).
struct trait {
    signed char x1, y1, x2, y2;
};
const trait lettreh[] = {{0, 0, 0, 4}, {3, 0, 3, 4}, {0, 2, 3, 2}};
const trait lettree[] = {{0, 0, 0, 4}, {0, 4, 3, 4}, {0, 2, 2, 2}, {0, 0, 3, 0}};
const trait lettrex[] = {{0, 0, 3, 4}, {0, 4, 3, 0}};
const trait lettrea[] = {{0, 0, 1, 4}, {1, 4, 2, 4}, {2, 4, 3, 0}, {0, 2, 3, 2}};
// The stroke arrays differ in length, so each letter carries its count. The counts in the table
// below must match the arrays, because the drawing loop relies on them.
struct lettre {
    const trait *traits;
    short n;
};
const lettre logo[] = {{lettreh, 3}, {lettree, 4}, {lettrex, 2}, {lettrea, 4}};

} // namespace

// The width argument is ignored: the proportions follow from the height, and x is the left edge.
// With h 40 the unit is 10, letters start 40 apart and the word is 150 wide. A height below 4
// gives a unit of 0 and collapses the strokes to points.
void cladevout::devenomrivupix(short x, short y, short, short h) {
    int unit = h / 4;           // a letter is 3 units wide: three quarters of its height
    int bottom = y - h / 2;     // letters centred vertically on y
    int advance = 4 * unit;     // letter and one unit of space
    for (int l = 0; l < 4; l++) {
        int left = x + l * advance;
        for (short i = 0; i < logo[l].n; i++) {
            const trait &t = logo[l].traits[i];
            atrasegpur(static_cast<short>(left + t.x1 * unit), static_cast<short>(bottom + t.y1 * unit),
                       static_cast<short>(left + t.x2 * unit), static_cast<short>(bottom + t.y2 * unit));
        }
    }
}

void cladevout::devebitmap(float x, float y, short w, short h, clabitmap &bm) {
    // Runs before the bitmap's width and height are read as the source size of the stretch.
    bm.calcupix();
    bm.stretchimage(hdc, static_cast<short>(locx + ammxtopix(x)), static_cast<short>(locy - ammytopix(y)),
                    ammxtopix(w), ammytopix(h), 0, 0, bm.width, bm.height);
}

// Works in two passes: the first sums the digits to find the pixel width of one unit, the second
// draws the elements end to end. A null string is treated as an empty one, which ends in the plain
// rectangle.
void cladevout::devecodebarre(float x, float y, float a, float b, const char *widths) {
    if (widths == nullptr) widths = "";
    byte along = a > b; // elements run left to right along a, else upward along b
    int cx = locx + ammxtopix(x);
    int cy = locy - ammytopix(y);
    int t = ammytopix(along ? b : a) / 2;
    int length = ammxtopix(along ? a : b);
    int total = 0;
    for (const char *p = widths; *p; p++)
        if (*p >= '0' && *p <= '9') total += *p - '0';
    // Whole pixels per unit keep the bar ratios exact. "2112" over 200 pixels sums to 6 and gives
    // 33 pixels a unit; the code then takes 198 pixels, centred on the position.
    int u = total > 0 ? length / total : 0;
    // Without a digit to scale by, or with less than one pixel per unit, a plain rectangle of the
    // full size takes the place of the bars.
    if (total == 0 || u < 1) {
        deverectanglemm(x, y, 0, a, b);
        return;
    }
    // When the code runs upwards it starts at the larger y, because surface y grows downwards.
    int pos = along ? cx - total * u / 2 : cy + total * u / 2;
    int colour = 0x000000;
    for (const char *p = widths; *p; p++) {
        int units = 0;
        if ((*p >= '1' && *p <= '4') || *p == '9') units = *p - '0';
        if (*p == '0') units = 1;
        int len = units * u;
        if (len > 0) {
            setgeocrayonpix(1, colour);
            setcreabrosse(colour);
            if (along)
                surfrectangle(hdc, pos, cy - t, pos + len, cy + t);
            else
                surfrectangle(hdc, cx - t, pos - len, cx + t, pos);
        }
        pos += along ? len : -len;
        // The colour flips at each character, so bars and spaces are told apart by their place in
        // the string: first black, second white. White elements are painted too and cover what
        // lies beneath.
        colour = colour == 0 ? 0xFFFFFF : 0x000000;
    }
}

// ---- Frames and sheets ----

void cladevout::poseblokadre(ybrectan &r) {
    // The frame is a screen aid and must not reach a printed page or an exported bitmap.
    if (_sortimprim || _sortiebmp) return;
    setgeocrayonpix(1, 0x00FF00);
    transpabrosse();
    // The rectangle is given by its centre and size, so corners at 10 and 50 become centre 30 and
    // width 40.
    deverectanglemm(static_cast<float>((r.x1 + r.x2) / 2), static_cast<float>((r.y1 + r.y2) / 2), 0,
                    static_cast<float>(r.x2 - r.x1), static_cast<float>(r.y2 - r.y1));
}

void cladevout::colorepage(int c) {
    if (!_sortimprim && !_sortiebmp) return;
    setcreabrosse(c);
    // The fill colour as pen makes the border disappear when frames are off; otherwise the sheet
    // gets a red edge. The rectangle uses surface coordinates, so the local origin plays no part.
    setgeocrayonpix(1, _dessinsanscadre ? c : 0x0000FF);
    surfrectangle(hdc, 0, 0, feuillewpx, feuillehpx);
}

void cladevout::feuillecran(short guides) {
    // The guide lines are drawn symmetrically around the local origin, so it has to be at the
    // centre before they are traced.
    setlocal(0, 0);
    setgeocrayonpix(1, 0x00FF00);
    // A sheet width of 9 mm or less counts as unset. Both sides are then replaced by A4 portrait,
    // and the device keeps these values.
    if (feuillewmm <= 9) {
        feuillewmm = 210;
        feuillehmm = 297;
    }
    setcreabrosse(0x00FFFF);
    int wpx = ammxtopix(feuillewmm);
    int hpx = ammytopix(feuillehmm);
    if (_formatpagimp == 0) _formatpagimp = 1;
    int hx, hy;
    // Computes half sides. Cases 3 and 4 scale by 1/√2, which halves the area, and 5 and 6 by one
    // half; 4 and 6 also swap the sides. For a sheet of 800 by 1200 pixels the half sides are 400
    // and 600 by default, 282 and 424 in case 3, 424 and 282 in case 4, 200 and 300 in case 5.
    switch (_formatpagimp) {
    case 3:
        hx = static_cast<int>(wpx / 2 * 0.70710677f);
        hy = static_cast<int>(hpx / 2 * 0.70710677f);
        break;
    case 4:
        hx = static_cast<int>(hpx / 2 * 0.70710677f);
        hy = static_cast<int>(wpx / 2 * 0.70710677f);
        break;
    case 5:
        hx = wpx / 4;
        hy = hpx / 4;
        break;
    case 6:
        hx = hpx / 4;
        hy = wpx / 4;
        break;
    default:
        hx = wpx / 2;
        hy = hpx / 2;
        break;
    }
    byte printing = _sortimprim || _sortiebmp;
    // The sheet is left out just when frames are off and the output is a print or bitmap; on
    // screen it is drawn either way.
    if (!(_dessinsanscadre && printing)) surfrectangle(hdc, centrex - hx, centrey - hy, centrex + hx, centrey + hy);
    if (guides != 0 && !_dessinsanscadre) {
        // Red guides go over the sheet: its edge first, then the page area from pagewmm and
        // pagehmm, then that area's two axes.
        setgeocrayonpix(1, 0x0000FF);
        short sx = static_cast<short>(hx);
        short sy = static_cast<short>(hy);
        atrasegpur(static_cast<short>(-sx), static_cast<short>(-sy), sx, static_cast<short>(-sy));
        atrasegpur(sx, static_cast<short>(-sy), sx, sy);
        atrasegpur(sx, sy, static_cast<short>(-sx), sy);
        atrasegpur(static_cast<short>(-sx), sy, static_cast<short>(-sx), static_cast<short>(-sy));
        short pw = static_cast<short>(ammxtopix(pagewmm) / 2);
        short ph = static_cast<short>(ammytopix(pagehmm) / 2);
        atrasegpur(static_cast<short>(-pw), static_cast<short>(-ph), pw, static_cast<short>(-ph));
        atrasegpur(pw, static_cast<short>(-ph), pw, ph);
        atrasegpur(pw, ph, static_cast<short>(-pw), ph);
        atrasegpur(static_cast<short>(-pw), ph, static_cast<short>(-pw), static_cast<short>(-ph));
        atrasegpur(static_cast<short>(-pw), 0, pw, 0);
        atrasegpur(0, ph, 0, static_cast<short>(-ph));
    }
    // The pen and brush are released after the last line because the figures above still draw with
    // them.
    _moncrayon.enduse();
    _mabrosse.enduse();
}
