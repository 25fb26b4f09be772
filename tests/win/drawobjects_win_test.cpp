// Tests under Windows of the pen, brush, font and bitmap wrappers, the loaded-bitmap copier and the wait
// cursor.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "foundation/win_drawobjects.h"
#include "tests/win/memorysurface.h"

namespace {

int nbobjetsgdi() { return (int)GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

bool vivant(HGDIOBJ h) { return GetObjectType(h) != 0; }

HBITMAP creebitmap(int w, int h) {
    HDC screen = GetDC(nullptr);
    HBITMAP b = CreateCompatibleBitmap(screen, w, h);
    ReleaseDC(nullptr, screen);
    return b;
}

// How one kind of wrapper is exercised: its object kind, its handle field and how to make an object.
template <class W, class H> struct Genre {
    DWORD type;
    H W::*objet;
    H (*fabrique)();
};

HPEN creestylo() { return CreatePen(PS_SOLID, 3, RGB(10, 20, 30)); }
HBRUSH creebrosse() { return CreateSolidBrush(RGB(200, 100, 50)); }
HFONT creepolice() { return CreateFontA(16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"); }
HBITMAP creepetitbitmap() { return creebitmap(5, 5); }

const Genre<clacrayon, HPEN> stylos = {OBJ_PEN, &clacrayon::pen, creestylo};
const Genre<clabrosse, HBRUSH> brosses = {OBJ_BRUSH, &clabrosse::brush, creebrosse};
const Genre<clapolice, HFONT> polices = {OBJ_FONT, &clapolice::font, creepolice};
const Genre<clabitmap, HBITMAP> bitmaps = {OBJ_BITMAP, &clabitmap::bitmap, creepetitbitmap};

template <class W, class H> void cyclededevie(const Genre<W, H> &g) {
    Surface s(8, 8, RGB(255, 255, 255));
    HGDIOBJ origine = GetCurrentObject(s.dc, g.type);
    W w;
    EXPECT_EQ(w.hdc, nullptr);
    EXPECT_EQ(w.previous, nullptr);
    EXPECT_EQ(w.owned, 0);
    EXPECT_EQ(w.selected, 0);

    H a = g.fabrique();
    w.set(s.dc, a);
    EXPECT_EQ(GetCurrentObject(s.dc, g.type), a);
    EXPECT_EQ(w.previous, origine);
    EXPECT_EQ(w.hdc, s.dc);
    EXPECT_EQ(w.owned, 1);

    H b = g.fabrique();
    w.set(s.dc, b); // the first object is put out of the context and deleted
    EXPECT_FALSE(vivant(a));
    EXPECT_EQ(GetCurrentObject(s.dc, g.type), b);
    w.useon(s.dc); // a second use must not take the wrapper's own object as the one to put back
    EXPECT_EQ(w.previous, origine);

    w.enduse();
    EXPECT_EQ(GetCurrentObject(s.dc, g.type), origine);
    EXPECT_TRUE(vivant(b)); // handed back, still owned

    w.useon(s.dc);
    w.clear();
    EXPECT_EQ(GetCurrentObject(s.dc, g.type), origine);
    EXPECT_FALSE(vivant(b));
    EXPECT_EQ(w.owned, 0);
    EXPECT_EQ(w.selected, 1); // the first replaced object stays for the wrapper's life

    // A second clear deletes nothing, not even an object that may have taken the old handle's place.
    H c = g.fabrique();
    w.clear();
    EXPECT_TRUE(vivant(c));
    DeleteObject(c);

    // A wrapper destroyed while in use puts the context back and deletes its object.
    H d = g.fabrique();
    {
        W x;
        x.set(s.dc, d);
    }
    EXPECT_EQ(GetCurrentObject(s.dc, g.type), origine);
    EXPECT_FALSE(vivant(d));
}

// A first use that could not select anything (null object, null context) must not be kept as the object
// to put back: the next objects would stay selected at release and could not be deleted.
template <class W, class H> void premierusagerate(const Genre<W, H> &g) {
    Surface s(8, 8, RGB(255, 255, 255));
    HGDIOBJ origine = GetCurrentObject(s.dc, g.type);
    W w;
    w.set(s.dc, (H) nullptr); // a failed creation hands a null object
    EXPECT_EQ(w.selected, 0);
    H a = g.fabrique();
    w.set(nullptr, a); // no context yet
    EXPECT_EQ(w.selected, 0);
    w.useon(s.dc);
    EXPECT_EQ(w.previous, origine);
    H b = g.fabrique();
    w.set(s.dc, b);
    EXPECT_FALSE(vivant(a));
    w.clear();
    EXPECT_EQ(GetCurrentObject(s.dc, g.type), origine);
    EXPECT_FALSE(vivant(b));
}

// Over a thousand create-and-release cycles no object is left behind: every replaced object is gone, and
// the process's GDI object count does not grow (Windows counts them; Wine answers 0 to the count).
template <class W, class H> void millecycles(const Genre<W, H> &g) {
    Surface s(8, 8, RGB(255, 255, 255));
    int avant = nbobjetsgdi();
    {
        W w;
        H precedent = nullptr;
        int restes = 0;
        for (int i = 0; i < 1000; i++) {
            w.set(s.dc, g.fabrique());
            if (i % 3 == 0) w.enduse();
            if (precedent && vivant(precedent)) restes++;
            precedent = w.*(g.objet);
        }
        EXPECT_EQ(restes, 0);
    }
    EXPECT_EQ(nbobjetsgdi(), avant);
}

} // namespace

TEST(DrawObjects, FreshWrappersAndSharedInstances) {
    clapolice p;
    EXPECT_EQ(p.font, nullptr);
    EXPECT_EQ(p.textcolour, 0);
    EXPECT_EQ(p.backcolour, 0xFFFFFF);
    EXPECT_EQ(p.opaque, 1);
    EXPECT_EQ(p.centred, 0);
    EXPECT_EQ(p.offsetx, 0);
    EXPECT_EQ(p.offsety, 0);
    clabitmap b;
    EXPECT_EQ(b.sizeknown, 0);
    EXPECT_EQ(b.width, 0);
    for (const claminibitmap *m : {&_pagereg1, &_pagereg5, &_pagereg9}) {
        EXPECT_EQ(m->loaded, 0);
        EXPECT_EQ(m->bitmap, nullptr);
    }
    EXPECT_EQ(_moncrayon.owned, 0);
    EXPECT_EQ(_mabrosse.selected, 0);
    EXPECT_EQ(_mapolice.opaque, 1);
    EXPECT_EQ(_bmsymbo.owned, 0);
}

TEST(DrawObjects, ReleasePutsBackTheReplacedObject) {
    cyclededevie(stylos);
    cyclededevie(brosses);
    cyclededevie(polices);
    cyclededevie(bitmaps);
}

TEST(DrawObjects, FailedFirstSelectionIsNotKeptAsPrevious) {
    premierusagerate(stylos);
    premierusagerate(brosses);
    premierusagerate(polices);
    premierusagerate(bitmaps);
}

TEST(DrawObjects, ThousandCyclesLeaveNoObject) {
    millecycles(stylos);
    millecycles(brosses);
    millecycles(polices);
    millecycles(bitmaps);
}

namespace {

// 1 when b can be selected into a fresh memory context, so no other context still holds it.
bool libre(HBITMAP b) {
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, b);
    if (old) SelectObject(mem, old);
    DeleteDC(mem);
    return old != nullptr;
}

} // namespace

TEST(DrawObjects, SharedWrappersStayFlatThroughFontsAndCopies) {
    Surface s(40, 40, RGB(255, 255, 255));
    int avant = nbobjetsgdi();
    clabitmap b;
    b.set(creebitmap(4, 4));
    claminibitmap m;
    std::string chemin = std::string(HEXA_TEST_DATA) + "/drawobjects_quad.bmp";
    HGDIOBJ police = nullptr, stylo = nullptr, brosse = nullptr, image = nullptr;
    int restes = 0, retenus = 0;
    for (int i = 0; i < 1000; i++) {
        _mapolice.createbis(20, 10, (short)(i % 4 * 450), 0, 600, "Arial");
        _mapolice.useon(s.dc);
        _mapolice.printpix(20, 20, "5");
        _moncrayon.set(s.dc, CreatePen(PS_SOLID, 1, 0));
        _mabrosse.set(s.dc, CreateSolidBrush(0));
        ASSERT_EQ(b.blitimage(s.dc, 0, 0, 4, 4, 0, 0), 1);
        ASSERT_EQ(b.stretchimage(s.dc, 0, 0, 8, 8, 0, 0, 4, 4), 1);
        if (i % 10 == 0) {
            ASSERT_EQ(m.loadfibmp(chemin.c_str()), 1);
        }
        ASSERT_EQ(m.bitblt(s.dc, 0, 0, 0, 0, 0, 0), 1);
        ASSERT_EQ(m.stretchblt(s.dc, 0, 0, 9, 9, 0, 0, 0, 0), 1);
        // The copies' memory contexts are gone with the bitmaps they held; replaced objects are deleted.
        if (!libre(b.bitmap) || !libre(m.bitmap)) retenus++;
        for (HGDIOBJ h : {police, stylo, brosse}) restes += h && vivant(h);
        if (image && image != m.bitmap && vivant(image)) restes++;
        police = _mapolice.font;
        stylo = _moncrayon.pen;
        brosse = _mabrosse.brush;
        image = m.bitmap;
    }
    EXPECT_EQ(restes, 0);
    EXPECT_EQ(retenus, 0);
    _mapolice.clear();
    _moncrayon.clear();
    _mabrosse.clear();
    b.clear();
    m.clear();
    for (HGDIOBJ h : {police, stylo, brosse, image}) EXPECT_FALSE(vivant(h));
    // Windows counts the process's objects; Wine answers 0, where the checks above stand alone.
    EXPECT_EQ(nbobjetsgdi(), avant);
}

TEST(DrawObjects, FontDescriptionAndTextOffset) {
    struct Cas {
        short h, w, esc, italic, weight;
        const char *face;
        short ox, oy;
    };
    const Cas cas[] = {
        {20, 10, 0, 0, 600, "Arial", 0, 10},
        {20, 10, 900, 0, 600, "Arial", -10, 0},
        {20, 10, 450, 1, 200, "Times New Roman", -8, 8},
        {7, 3, 0, 0, 200, "Arial", 0, 3},
    };
    for (const Cas &c : cas) {
        clapolice p;
        p.createbis(c.h, c.w, c.esc, c.italic, c.weight, c.face);
        LOGFONTA lf;
        ASSERT_EQ(GetObjectA(p.font, sizeof lf, &lf), (int)sizeof lf);
        EXPECT_EQ(lf.lfHeight, c.h);
        EXPECT_EQ(lf.lfWidth, c.w);
        EXPECT_EQ(lf.lfEscapement, c.esc);
        EXPECT_EQ(lf.lfOrientation, 0);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfItalic != 0, c.italic != 0);
        EXPECT_EQ(lf.lfUnderline, 0);
        EXPECT_EQ(lf.lfStrikeOut, 0);
        EXPECT_EQ(lf.lfCharSet, ANSI_CHARSET);
        EXPECT_STREQ(lf.lfFaceName, c.face);
        EXPECT_EQ(p.offsetx, c.ox) << c.esc;
        EXPECT_EQ(p.offsety, c.oy) << c.esc;
        p.create(c.h, c.w, c.esc, c.italic, c.weight, c.face); // the plain form has no offset
        EXPECT_EQ(p.offsetx, 0);
        EXPECT_EQ(p.offsety, 0);
    }
}

namespace {

bool memespixels(const Surface &a, const Surface &b, int w, int h) {
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}

int combien(const Surface &s, int w, int h, COLORREF c) {
    int n = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (s.at(x, y) == c) n++;
    return n;
}

} // namespace

TEST(DrawObjects, PrintpixWritesAtTheOffsetPointWithItsAlignment) {
    const int W = 200, H = 100;
    const COLORREF blanc = RGB(255, 255, 255);
    clapolice p;
    for (short esc : {0, 900}) {
        Surface directe(W, H, blanc), decalee(W, H, blanc);
        p.createbis(20, 0, esc, 0, 600, "Arial");
        p.colornoback(0);
        p.useon(directe.dc);
        p.setcentrage(0);
        p.print((short)(100 + p.offsetx), (short)(50 - p.offsety), "Hg");
        EXPECT_GT(combien(directe, W, H, 0), 10) << esc;
        p.useon(decalee.dc);
        p.setcentrage(0);
        p.printpix(100, 50, "Hg");
        EXPECT_TRUE(memespixels(directe, decalee, W, H)) << esc;
    }
    // After createbis(20, ...) at escapement 0, printpix(100, 50) writes at (100, 40).
    {
        Surface directe(W, H, blanc), decalee(W, H, blanc);
        p.createbis(20, 0, 0, 0, 600, "Arial");
        p.useon(directe.dc);
        p.print(100, 40, "Hg");
        p.useon(decalee.dc);
        p.printpix(100, 50, "Hg");
        EXPECT_TRUE(memespixels(directe, decalee, W, H));
    }
    // printpix applies the remembered centring again, even when something changed the context's alignment.
    {
        Surface centree(W, H, blanc), decalee(W, H, blanc);
        p.useon(centree.dc);
        p.setcentrage(1);
        EXPECT_EQ(GetTextAlign(centree.dc), (UINT)(TA_CENTER | TA_TOP));
        p.print(100, 40, "Hg");
        EXPECT_EQ(GetTextAlign(centree.dc), (UINT)(TA_CENTER | TA_TOP)); // print leaves it alone
        p.useon(decalee.dc);
        SetTextAlign(decalee.dc, TA_LEFT | TA_TOP);
        p.printpix(100, 50, "Hg");
        EXPECT_EQ(GetTextAlign(decalee.dc), (UINT)(TA_CENTER | TA_TOP));
        EXPECT_TRUE(memespixels(centree, decalee, W, H));
        p.setcentrage(0);
        EXPECT_EQ(GetTextAlign(decalee.dc), (UINT)(TA_LEFT | TA_TOP));
        EXPECT_EQ(p.centred, 0);
    }
}

TEST(DrawObjects, TextColoursAndBackground) {
    const int W = 120, H = 40;
    const COLORREF blanc = RGB(255, 255, 255), rouge = RGB(255, 0, 0), vert = RGB(0, 255, 0);
    clapolice p;
    p.createbis(20, 0, 0, 0, 600, "Arial");
    Surface opaque(W, H, blanc), transparent(W, H, blanc);
    p.useon(opaque.dc);
    p.colorandback(rouge, vert);
    EXPECT_EQ(p.opaque, 1);
    p.print(5, 5, "Hg");
    EXPECT_GT(combien(opaque, W, H, rouge), 10);
    EXPECT_GT(combien(opaque, W, H, vert), 10);
    p.useon(transparent.dc);
    p.colornoback(rouge);
    EXPECT_EQ(p.opaque, 0);
    EXPECT_EQ(p.backcolour, (int)vert); // kept for a later opaque text
    p.print(5, 5, "Hg");
    EXPECT_GT(combien(transparent, W, H, rouge), 10);
    EXPECT_EQ(combien(transparent, W, H, vert), 0);
}

namespace {

// A 4 x 4 bitmap: the left half red, the right half blue.
HBITMAP bitmapdemi() {
    HBITMAP b = creebitmap(4, 4);
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, b);
    RECT g = {0, 0, 2, 4}, d = {2, 0, 4, 4};
    HBRUSH r = CreateSolidBrush(RGB(255, 0, 0)), bl = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(mem, &g, r);
    FillRect(mem, &d, bl);
    DeleteObject(r);
    DeleteObject(bl);
    SelectObject(mem, old);
    DeleteDC(mem);
    return b;
}

} // namespace

TEST(DrawObjects, BitmapWrapperCopiesAndReportsFailure) {
    const COLORREF blanc = RGB(255, 255, 255), rouge = RGB(255, 0, 0), bleu = RGB(0, 0, 255);
    clabitmap b;
    Surface s(20, 20, blanc);
    EXPECT_EQ(b.blitimage(s.dc, 0, 0, 4, 4, 0, 0), 0); // nothing held
    EXPECT_EQ(b.stretchimage(s.dc, 0, 0, 4, 4, 0, 0, 4, 4), 0);
    EXPECT_EQ(s.at(0, 0), blanc);

    b.set(bitmapdemi());
    EXPECT_EQ(b.sizeknown, 0);
    b.calcupix();
    EXPECT_EQ(b.sizeknown, 1);
    EXPECT_EQ(b.width, 4);
    EXPECT_EQ(b.height, 4);

    EXPECT_EQ(b.blitimage(s.dc, 10, 10, 3, 2, 1, 0), 1);
    EXPECT_EQ(b.hdc, s.dc);
    EXPECT_EQ(s.at(10, 10), rouge);
    EXPECT_EQ(s.at(11, 11), bleu);
    EXPECT_EQ(s.at(12, 10), bleu);
    EXPECT_EQ(s.at(13, 10), blanc);
    EXPECT_EQ(s.at(10, 12), blanc);

    EXPECT_EQ(b.stretchimage(s.dc, 0, 0, 8, 8, 0, 0, 4, 4), 1);
    EXPECT_EQ(GetStretchBltMode(s.dc), BLACKONWHITE);
    EXPECT_EQ(s.at(3, 7), rouge);
    EXPECT_EQ(s.at(4, 0), bleu);
    EXPECT_EQ(s.at(7, 7), bleu);
    EXPECT_EQ(s.at(8, 0), blanc);

    // While the bitmap is selected into another context it cannot be copied from: the copy reports
    // failure, draws nothing and the wrapper keeps the context it must put back.
    Surface autre(4, 4, blanc);
    b.useon(autre.dc);
    Surface cible(8, 8, blanc);
    EXPECT_EQ(b.blitimage(cible.dc, 0, 0, 4, 4, 0, 0), 0);
    EXPECT_EQ(b.stretchimage(cible.dc, 0, 0, 8, 8, 0, 0, 4, 4), 0);
    EXPECT_EQ(cible.at(0, 0), blanc);
    EXPECT_EQ(b.hdc, autre.dc);
    HBITMAP h = b.bitmap;
    b.clear();
    EXPECT_FALSE(vivant(h));
    EXPECT_EQ(GetCurrentObject(autre.dc, OBJ_BITMAP), autre.bmp);
    EXPECT_EQ(b.sizeknown, 0);
}

namespace {

const COLORREF rouge = RGB(255, 0, 0), vert = RGB(0, 255, 0), bleu = RGB(0, 0, 255);

// The test picture: 8 x 6, quadrants red, green (top) and blue, light 3-D grey (bottom).
void verifiequadrants(const Surface &s, int x, int y, int k, COLORREF gris) {
    EXPECT_EQ(s.at(x, y), rouge);
    EXPECT_EQ(s.at(x + 4 * k - 1, y + 3 * k - 1), rouge);
    EXPECT_EQ(s.at(x + 4 * k, y), vert);
    EXPECT_EQ(s.at(x, y + 3 * k), bleu);
    EXPECT_EQ(s.at(x + 8 * k - 1, y + 6 * k - 1), gris);
}

std::string cheminquad() { return std::string(HEXA_TEST_DATA) + "/drawobjects_quad.bmp"; }

} // namespace

TEST(DrawObjects, LoadedBitmapFromFileAndResource) {
    const COLORREF blanc = RGB(255, 255, 255);
    const COLORREF gris = RGB(0xDF, 0xDF, 0xDF);
    claminibitmap m;
    ASSERT_EQ(m.loadfibmp(cheminquad().c_str()), 1);
    EXPECT_EQ(m.loaded, 1);
    EXPECT_EQ(m.width, 8);
    EXPECT_EQ(m.height, 6);
    {
        Surface s(30, 30, blanc);
        EXPECT_EQ(m.bitblt(s.dc, 2, 3, 0, 0, 0, 0), 1); // 0 x 0: the whole bitmap
        // Loaded from a file, the light 3-D grey takes the system's colour.
        verifiequadrants(s, 2, 3, 1, GetSysColor(COLOR_3DLIGHT));
        EXPECT_EQ(s.at(10, 3), blanc);
        EXPECT_EQ(s.at(2, 9), blanc);
        EXPECT_EQ(GetCurrentObject(s.dc, OBJ_BITMAP), s.bmp); // nothing selected into the caller's context
    }
    {
        Surface s(30, 30, blanc);
        EXPECT_EQ(m.bitblt(s.dc, 0, 0, 10, 0, 0, 0), 1); // height 0: nothing copied
        EXPECT_EQ(m.stretchblt(s.dc, 0, 0, 16, 12, 0, 0, 10, 0), 1);
        EXPECT_EQ(combien(s, 30, 30, blanc), 900);
    }
    HBITMAP dufichier = m.bitmap;

    ASSERT_EQ(m.loadbmpressource(7, GetModuleHandleA(nullptr)), 1);
    EXPECT_FALSE(vivant(dufichier)); // the file's bitmap was released
    EXPECT_EQ(m.width, 8);
    EXPECT_EQ(m.height, 6);
    {
        Surface s(30, 30, blanc);
        EXPECT_EQ(m.stretchblt(s.dc, 1, 1, 16, 12, 0, 0, 0, 0), 1); // the whole bitmap doubled
        verifiequadrants(s, 1, 1, 2, gris);
        EXPECT_EQ(s.at(17, 1), blanc);
        EXPECT_EQ(s.at(1, 13), blanc);
    }
    HBITMAP ressource = m.bitmap;
    m.clear();
    EXPECT_FALSE(vivant(ressource));
    EXPECT_EQ(m.loaded, 0);
    EXPECT_EQ(m.width, 0);
    Surface s(4, 4, blanc);
    EXPECT_EQ(m.bitblt(s.dc, 0, 0, 0, 0, 0, 0), 0); // nothing to copy

    // Missing file or resource: 0, not loaded, size 0 x 0.
    ASSERT_EQ(m.loadbmpressource(7, GetModuleHandleA(nullptr)), 1);
    EXPECT_EQ(m.loadfibmp("no such picture.bmp"), 0);
    EXPECT_EQ(m.loaded, 0);
    EXPECT_EQ(m.width, 0);
    EXPECT_EQ(m.height, 0);
    EXPECT_EQ(m.loadbmpressource(8, GetModuleHandleA(nullptr)), 0);
    EXPECT_EQ(m.loaded, 0);
    EXPECT_EQ(m.stretchblt(s.dc, 0, 0, 4, 4, 0, 0, 0, 0), 0);
}

TEST(DrawObjects, SharedSystemImagesAreNeverDeleted) {
    const short obmclose = 32754, ocrnormal = 32512;
    claminibitmap m;
    ASSERT_EQ(m.loadimageoem('B', obmclose), 1);
    EXPECT_EQ(m.shared, 1);
    EXPECT_GT(m.width, 0);
    EXPECT_GT(m.height, 0);
    HBITMAP systeme = m.bitmap;
    {
        Surface s(40, 40, RGB(1, 2, 3));
        EXPECT_EQ(m.bitblt(s.dc, 0, 0, 0, 0, 0, 0), 1);
        EXPECT_NE(s.at(0, 0), RGB(1, 2, 3));
    }
    m.clear();
    EXPECT_TRUE(vivant(systeme));
    {
        claminibitmap passager;
        passager.loadimageoem('B', obmclose);
    } // destroyed holding it
    EXPECT_TRUE(vivant(systeme));
    ASSERT_EQ(m.loadimageoem('B', obmclose), 1);
    ASSERT_EQ(m.loadfibmp(cheminquad().c_str()), 1); // replacing it releases nothing of the system's
    EXPECT_TRUE(vivant(systeme));

    // Loading a system image releases the bitmap held before.
    HBITMAP dufichier = m.bitmap;
    ASSERT_EQ(m.loadimageoem('C', ocrnormal), 1);
    EXPECT_FALSE(vivant(dufichier));
    HCURSOR fleche = (HCURSOR)m.bitmap;
    EXPECT_EQ(fleche, LoadImageA(nullptr, MAKEINTRESOURCEA(ocrnormal), IMAGE_CURSOR, 0, 0, LR_SHARED));
    EXPECT_EQ(m.width, 0); // not a bitmap: no size, and no copy
    Surface s(8, 8, RGB(255, 255, 255));
    EXPECT_EQ(m.bitblt(s.dc, 0, 0, 0, 0, 0, 0), 0);
    m.clear();
    ICONINFO ii;
    ASSERT_TRUE(GetIconInfo(fleche, &ii)); // the system's arrow is still there
    if (ii.hbmMask) DeleteObject(ii.hbmMask);
    if (ii.hbmColor) DeleteObject(ii.hbmColor);
    EXPECT_EQ(m.loadimageoem('I', 32516), 1); // the information icon
    m.clear();

    // A stock object handed to the bitmap wrapper survives its release.
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ stock = GetCurrentObject(mem, OBJ_BITMAP);
    DeleteDC(mem);
    {
        clabitmap b;
        b.set(mem = CreateCompatibleDC(nullptr), (HBITMAP)stock);
        b.clear();
        DeleteDC(mem);
    }
    EXPECT_TRUE(vivant(stock));
    mem = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetCurrentObject(mem, OBJ_BITMAP), stock);
    DeleteDC(mem);
}

TEST(DrawObjects, WaitCursorAndNesting) {
    HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW), sablier = LoadCursorA(nullptr, IDC_WAIT);
    SetCursor(fleche);
    cursouriwait();
    EXPECT_EQ(GetCursor(), sablier);
    EXPECT_EQ(_cursourisave, fleche);
    cursourirest();
    EXPECT_EQ(GetCursor(), fleche);

    // At 0 the end of a level changes nothing.
    _cursouriforme = 0;
    SetCursor(sablier);
    cursourifin();
    EXPECT_EQ(GetCursor(), sablier);
    EXPECT_EQ(_cursouriforme, 0);

    // Levels nest; only the last end shows the saved cursor again.
    cursouriset(sablier);
    cursouriset(sablier);
    EXPECT_EQ(_cursouriforme, 2);
    EXPECT_EQ(GetCursor(), sablier);
    cursourifin();
    EXPECT_EQ(GetCursor(), sablier);
    EXPECT_EQ(_cursouriforme, 1);
    cursourifin();
    EXPECT_EQ(GetCursor(), fleche);
    EXPECT_EQ(_cursouriforme, 0);
}
