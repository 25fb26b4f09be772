// Tests under Windows of the output device's special figures, frames and sheet preview, read back from
// the pixels of a memory bitmap.
#include <gtest/gtest.h>

#include "foundation/rectangle.h"
#include "tests/shellwin/devicesurface.h"

namespace {

// Checks the special figures of the output device by drawing each on a fresh memory surface and
// reading single pixels or the bounding box of what changed. Expected positions follow from the
// surface's defaults: 100 dpi and a local origin at window pixel (200, 150), with y pointing up in
// device coordinates and down in window ones. Lengths in millimetres become pixels as mm x dpi /
// 25.4 with the fraction dropped, so 10 mm gives 39. Output flags and the page format are globals,
// so tests that set them put them back after the drawing call.
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kYellow = RGB(255, 255, 0);

TEST(DeviceFigures, ArrowOutlineAndHeadWidthRule) {
    // The arrow is 100 px long and centred, so it runs from -50 to 50 with its head from 30 to 50.
    // At x 35 the head is 15 x 15 / 20 = 11 px half-wide, so y 10 is inside. At x 31 it is 14 px,
    // leaving y 18 outside, unless the half-width of 20 applies and gives 19.
    struct Case {
        short kind, headwid;
        int x, y;
        bool filled;
    } cases[] = {
        {1, 30, 35, 10, true},    // head, 15 px half-width at its base
        {1, 30, 49, 0, true},     // tip
        {1, 30, 52, 0, false},
        {1, 30, -40, 3, true},    // shaft, 5 px half-width
        {1, 30, -40, 7, false},
        {1, 30, -52, 0, false},   // tail at -50
        {1, 30, 31, 18, false},
        {1, 200, 31, 18, true},   // more than 12 x wid: half-width 20
        {1, 4, 31, 18, true},     // less than wid / 2: likewise
        {2, 30, -35, 10, true},   // double arrow: a head at the tail too
        {2, 30, -49, 0, true},
        {2, 30, 35, -10, true},
    };
    for (const Case &c : cases) {
        DeviceSurface s;
        s.ink(kRed, kRed);
        s.d.deveflechepix(c.kind, 0, 0, 0, 100, 10, 20, c.headwid);
        EXPECT_EQ(s.dev(c.x, c.y) == kRed, c.filled) << c.kind << " " << c.headwid << " (" << c.x << ", " << c.y << ")";
    }
    DeviceSurface t; // turned a quarter: pointing up
    t.ink(kRed, kRed);
    // Centred on (10, 0) and turned 90 degrees. Point (0, 35) lies 10 px off the axis and 15 px
    // short of the tip, the counterpart of (35, 10) in the table.
    t.d.deveflechepix(1, 10, 0, 90, 100, 10, 20, 30);
    EXPECT_EQ(t.dev(10, 48), kRed);
    EXPECT_EQ(t.dev(0, 35), kRed);
    EXPECT_EQ(t.dev(48, 10), kWhite);
}

TEST(DeviceFigures, PyramidHangsDownFromThePoint) {
    DeviceSurface s;
    s.d.setgeocrayonpix(1, 0);
    // The top is 40 px wide and each of the 3 steps goes 10 px out and 10 px down. At the first
    // level, row 140, the half-width is 20 + 10 = 30 px, so 25 px to the left is on the line and
    // 35 px is not.
    s.d.devepyrapix(0, 20, 40, 10, 3, 10); // window (200, 130); base 30 px lower, 50 px half-width
    EXPECT_EQ(s.at(200, 130), kBlack);
    EXPECT_EQ(s.at(200, 140), kBlack); // level lines
    EXPECT_EQ(s.at(200, 150), kBlack);
    EXPECT_EQ(s.at(200, 160), kBlack); // base
    EXPECT_EQ(s.at(200, 135), kWhite);
    EXPECT_EQ(s.at(200, 120), kWhite);
    EXPECT_EQ(s.at(175, 140), kBlack);
    EXPECT_EQ(s.at(165, 140), kWhite); // outside the slanted side
    RECT r;
    ASSERT_TRUE(s.bbox(kWhite, &r));
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 130);
    EXPECT_EQ(r.bottom, 160);

    DeviceSurface one;
    one.d.setgeocrayonpix(1, 0);
    // With a single step the base is the first level: row 140, 30 px to each side.
    one.d.devepyrapix(0, 20, 40, 10, 1, 10);
    EXPECT_EQ(one.at(200, 140), kBlack); // the base only
    EXPECT_EQ(one.at(200, 135), kWhite);
    EXPECT_EQ(one.at(175, 140), kBlack);
}

TEST(DeviceFigures, BarCodeAlongTheLongerSide) {
    // A grey ground lets the white bars be told apart from the untouched surface.
    DeviceSurface s(kGrey);
    // The digits are widths in units, alternately black and white. 60 mm is 236 px, and 236 / 6
    // units gives 39 px each, 234 px in all. Black therefore runs from -117 to -39, white to 0,
    // black to 39 and white to 117.
    s.d.devecodebarre(0, 0, 60, 10, "2112"); // u = 39: 78, 39, 39, 78 px from 117 px left
    EXPECT_EQ(s.dev(-115, 0), kBlack);
    EXPECT_EQ(s.dev(-41, 0), kBlack);
    EXPECT_EQ(s.dev(-37, 0), kWhite);
    EXPECT_EQ(s.dev(2, 0), kBlack);
    EXPECT_EQ(s.dev(41, 0), kWhite);
    EXPECT_EQ(s.dev(115, 0), kWhite);
    EXPECT_EQ(s.dev(120, 0), kGrey);
    EXPECT_EQ(s.dev(0, 17), kBlack); // 19 px each side of the centre line
    EXPECT_EQ(s.dev(0, 22), kGrey);

    DeviceSurface v(kGrey);
    // With height the longer side the same widths run along y from -117 upward, and the 19 px
    // half-thickness now lies along x.
    v.d.devecodebarre(0, 0, 10, 60, "2112"); // upward, starting below the centre
    EXPECT_EQ(v.dev(0, -100), kBlack);
    EXPECT_EQ(v.dev(0, -20), kWhite);
    EXPECT_EQ(v.dev(0, 20), kBlack);
    EXPECT_EQ(v.dev(0, 100), kWhite);
    EXPECT_EQ(v.dev(22, 0), kGrey);
}

TEST(DeviceFigures, BarCodeWithoutUnitsDrawsThePlainBox) {
    // None of these gives a bar a whole pixel: the first two add up to no units, the nines add up
    // to more units than the 236 px available, and the last has no digits. The cast is needed
    // because a bare nullptr would stop the list's element type from being deduced.
    for (const char *w : {"0", "", "9999999999999999999999999999999", static_cast<const char *>(nullptr)}) {
        DeviceSurface s(kGrey);
        // The plain box takes the current pen and brush, so red marks it as the fallback and not a
        // bar.
        s.ink(kRed, kRed);
        s.d.devecodebarre(0, 0, 60, 10, w);
        RECT r;
        ASSERT_TRUE(s.bbox(kGrey, &r)) << (w ? w : "null");
        EXPECT_EQ(s.dev(100, 0), kRed) << (w ? w : "null");
        EXPECT_NEAR(r.right - r.left, 236, 1) << (w ? w : "null");
        EXPECT_NEAR(r.bottom - r.top, 39, 1) << (w ? w : "null");
    }
}

TEST(DeviceFigures, FrameOutlineUnlessPrinting) {
    ybrectan sq(1);
    sq.setxyaxyb(-20, -20, 20, 20); // 40 mm: 157 px, outlined from -78 to 78
    {
        DeviceSurface s;
        s.d.poseblokadre(sq);
        EXPECT_EQ(s.dev(78, 0), kGreen);
        EXPECT_EQ(s.dev(0, -78), kGreen);
        EXPECT_EQ(s.dev(0, 0), kWhite);
        EXPECT_EQ(s.dev(82, 0), kWhite);
    }
    // Either flag alone must suppress the outline. It is raised only around the call, since it is
    // global and would otherwise change later drawings.
    for (byte *flag : {&_sortimprim, &_sortiebmp}) {
        DeviceSurface s;
        *flag = 1;
        s.d.poseblokadre(sq);
        *flag = 0;
        RECT r;
        EXPECT_FALSE(s.bbox(kWhite, &r));
    }
}

TEST(DeviceFigures, PageFillOnlyForPrintOutputs) {
    {
        DeviceSurface s;
        s.d.colorepage(kBlue);
        RECT r;
        EXPECT_FALSE(s.bbox(kWhite, &r));
    }
    for (byte plain : {0, 1}) {
        DeviceSurface s;
        // A sheet smaller than the 400 x 300 surface, so the pixel at x 310 shows that the fill
        // stops at the sheet's edge.
        s.d.setfeuillepix(300, 200);
        _sortiebmp = 1;
        _dessinsanscadre = plain;
        s.d.colorepage(kBlue);
        _sortiebmp = 0;
        _dessinsanscadre = 0;
        EXPECT_EQ(s.at(150, 100), kBlue);
        // The frame covers the sheet's border pixels in red; without frames the fill reaches the
        // border itself.
        EXPECT_EQ(s.at(0, 100), plain ? kBlue : kRed);
        EXPECT_EQ(s.at(310, 100), kWhite);
    }
}

TEST(DeviceFigures, SheetPreviewDefaultsAndFormats) {
    // At 20 dpi, 210 x 297 mm is 165 x 233 px, giving halves of 82 and 116. Formats 5 and 6 halve
    // those again to 41 and 58, upright and turned; 3 and 4 are the same pair of positions one
    // size larger.
    struct Case {
        short format;
        short fwmm, fhmm;
        int hx, hy; // half sizes drawn, at 20 dpi
    } cases[] = {
        {0, 0, 0, 82, 116},      // no sheet: 210 x 297 mm, full sheet
        {1, 254, 127, 100, 50},
        {3, 210, 297, 57, 82},   // one A-size smaller
        {4, 210, 297, 82, 57},
        {5, 210, 297, 41, 58},
        {6, 210, 297, 58, 41},
    };
    for (const Case &c : cases) {
        DeviceSurface s;
        // At the default 100 dpi a 297 mm sheet would be 1169 px high and run off the 300 px
        // surface.
        s.d.setdpi(20, 20);
        s.d.setlocal(10, 10); // the preview puts its own origin on the centre
        s.d.feuillewmm = c.fwmm;
        s.d.feuillehmm = c.fhmm;
        _formatpagimp = c.format;
        s.d.feuillecran(0);
        // A device without a sheet size gets the default written back into its fields, and the
        // format global changes from 0 to 1. This has to be checked before that global is reset
        // below.
        if (c.format == 0) {
            EXPECT_EQ(_formatpagimp, 1);
            EXPECT_EQ(s.d.feuillewmm, 210);
            EXPECT_EQ(s.d.feuillehmm, 297);
        }
        _formatpagimp = 0;
        EXPECT_EQ(s.d.locx, 200);
        EXPECT_EQ(s.at(200, 150), kYellow) << c.format;
        RECT r;
        ASSERT_TRUE(s.bbox(kWhite, &r));
        EXPECT_EQ(r.left, 200 - c.hx) << c.format;
        EXPECT_EQ(r.top, 150 - c.hy) << c.format;
        EXPECT_EQ(s.at(200 - c.hx, 150), kGreen) << c.format;
    }
}

TEST(DeviceFigures, SheetPreviewGuides) {
    DeviceSurface s;
    s.d.setdpi(20, 20);
    s.d.setfeuillepix(400, 300);
    s.d.setpagepix(200, 100); // 254 x 127 mm: a page of 200 x 100 px
    s.d.feuillewmm = 210;
    s.d.feuillehmm = 297;
    // The argument 1 asks for the red guides: sheet edge at 200 - 82 = 118, centre lines, and the
    // page edge 100 px from the centre. The last point checked lies off all of these and keeps the
    // sheet's yellow.
    s.d.feuillecran(1);
    EXPECT_EQ(s.at(118, 150), kRed);  // sheet edge
    EXPECT_EQ(s.at(200, 150), kRed);  // centre lines
    EXPECT_EQ(s.at(250, 150), kRed);
    EXPECT_EQ(s.at(200, 180), kRed);
    EXPECT_EQ(s.at(100 + 200, 170), kRed); // page edge at x +100
    EXPECT_EQ(s.at(250, 170), kYellow);
    // Turning frames off overrides the request for guides, so the centre stays yellow and the
    // sheet edge goes back to green.
    _dessinsanscadre = 1;
    DeviceSurface t;
    t.d.setdpi(20, 20);
    t.d.feuillewmm = 210;
    t.d.feuillehmm = 297;
    t.d.feuillecran(1);
    _dessinsanscadre = 0;
    EXPECT_EQ(t.at(200, 150), kYellow); // no guides without frames
    EXPECT_EQ(t.at(118, 150), kGreen);
}

TEST(DeviceFigures, BitmapStretchedIntoAMillimetreBox) {
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP b = CreateCompatibleBitmap(screen, 2, 2);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(mem, b);
    SetPixel(mem, 0, 0, kRed);
    SetPixel(mem, 1, 0, kGreen);
    SetPixel(mem, 0, 1, kBlue);
    SetPixel(mem, 1, 1, kBlack);
    // A bitmap can be selected into only one context at a time, so it is released here before the
    // device draws it.
    SelectObject(mem, old);
    DeleteDC(mem);
    clabitmap bm;
    bm.set(b);
    DeviceSurface s;
    // 10 mm is 39 px, so the corner is (200 - 39, 150 - 39). 20 mm is 78 px, which makes 238 and
    // 188 the last column and row. The probes stay near the corners, clear of the seams between
    // the four stretched colours.
    s.d.devebitmap(-10, 10, 20, 20, bm); // top left (161, 111), 78 x 78 px
    EXPECT_EQ(bm.width, 2);
    EXPECT_EQ(s.at(165, 115), kRed);
    EXPECT_EQ(s.at(235, 115), kGreen);
    EXPECT_EQ(s.at(165, 185), kBlue);
    EXPECT_EQ(s.at(235, 185), kBlack);
    RECT r;
    ASSERT_TRUE(s.bbox(kWhite, &r));
    EXPECT_EQ(r.left, 161);
    EXPECT_EQ(r.top, 111);
    EXPECT_EQ(r.right, 238);
    EXPECT_EQ(r.bottom, 188);
}

TEST(DeviceFigures, RegisteredSignCentredAndFontPutBack) {
    DeviceSurface s;
    HGDIOBJ before = GetCurrentObject(s.dc, OBJ_FONT);
    _mapolice.colornoback(0);
    // Fractions of a millimetre are dropped toward zero: 10.7 becomes 10 (39 px) and -5.9 becomes
    // -5 (19 px down). The tolerances below leave room for the shape of the glyph in the font.
    s.d.deveregistredmmbon(10.7f, -5.9f, 4); // at (10, -5) mm: window (239, 169)
    EXPECT_EQ(GetCurrentObject(s.dc, OBJ_FONT), before);
    RECT r;
    ASSERT_TRUE(s.bbox(kWhite, &r));
    EXPECT_NEAR((r.left + r.right) / 2, 239, 4);
    EXPECT_NEAR((r.top + r.bottom) / 2, 169, 10);
    EXPECT_LT(r.bottom - r.top, 40);

    DeviceSurface o;
    o.d.setgeocrayonpix(1, 0);
    o.d.transpabrosse();
    _mapolice.colornoback(0);
    o.d.deveregistredmmold(0, 0, 20); // circle of 10 mm: 39 px
    // Neither surface had a font selected by its test, so both contexts must hold the same default
    // font once the drawing is done.
    EXPECT_EQ(GetCurrentObject(o.dc, OBJ_FONT), GetCurrentObject(s.dc, OBJ_FONT));
    ASSERT_TRUE(o.bbox(kWhite, &r));
    EXPECT_EQ(r.left, 161);
    EXPECT_EQ(r.top, 111);
}

TEST(DeviceFigures, TestCircleOnTheCentre) {
    DeviceSurface s;
    s.d.setlocal(20, 20);
    // The local origin set above is moved back to the centre, so the 10 mm radius puts the ring 39
    // px either side of x 200.
    s.d.testcercle(0, 0, 10, kBlue, kRed);
    EXPECT_EQ(_coulibre, 0);
    EXPECT_EQ(s.d.locx, 200);
    EXPECT_EQ(s.at(200, 150), kRed);
    EXPECT_EQ(s.at(200 + 39, 150), kBlue);
    EXPECT_GT(s.column(200 - 39, kBlue), 0);
    EXPECT_GE(s.row(150, kBlue), 2 * 10); // a 12-pixel pen on each side
}

TEST(DeviceFigures, WordLogoSizeAndPlacement) {
    DeviceSurface s;
    s.d.setgeocrayonpix(1, 0);
    // Centred 20 px above the origin, the 40 px letters span window rows 150 - 20 - 20 = 110 to
    // 150, starting at column 200 - 100.
    s.d.devenomrivupix(-100, 20, 0, 40); // letters 40 px high centred on y 20, 30 px wide
    RECT r;
    ASSERT_TRUE(s.bbox(kWhite, &r));
    EXPECT_EQ(r.left, 100);
    EXPECT_NEAR(r.top, 110, 1);
    EXPECT_NEAR(r.bottom, 150, 1);
    EXPECT_GT(r.right, 100 + 90); // several letters to the right
    EXPECT_EQ(s.row(152, kBlack), 0);
}

TEST(DeviceFigures, MillimetreFormsConvertEachAxis) {
    // 100 dpi across, 200 dpi up: 10 mm is 39 px in x and 78 px in y
    auto setup = [](DeviceSurface &s) {
        // Unequal resolutions expose a length converted on the wrong axis: it would come out at
        // double or half the expected size.
        s.d.setdpi(100, 200);
        s.d.setlocal(0, 0);
        s.ink(0, kRed);
    };
    RECT r;
    {
        DeviceSurface s;
        setup(s);
        s.d.deverectanglemm(10, 10, 0, 20, 10); // centre (39, 78), 78 x 78 px
        ASSERT_TRUE(s.bbox(kWhite, &r));
        EXPECT_EQ(r.left, 200);
        EXPECT_EQ(r.top, 150 - 78 - 39);
        EXPECT_EQ(r.right, 200 + 78);
    }
    {
        DeviceSurface s;
        setup(s);
        // Opposite corners are given: 10 mm across is 39 px, while 1 mm down is 200 / 25.4 = 7 px.
        s.d.devepplignemm(-10, -1, 10, 1);
        ASSERT_TRUE(s.bbox(kWhite, &r));
        EXPECT_EQ(r.left, 200 - 39);
        EXPECT_EQ(r.bottom, 150 + 7);
    }
    {
        DeviceSurface s;
        setup(s);
        s.d.devesegmentmm(0, 0, 90, 10, 0); // a length goes with x even when turned
        ASSERT_TRUE(s.bbox(kWhite, &r));
        EXPECT_EQ(r.top, 150 - 39);
    }
    {
        DeviceSurface s;
        setup(s);
        // Two columns of 10 mm and one row of 5 mm give cells of 39 x 39 px. The odd height of 39
        // splits into 20 px above the centre and 19 below.
        s.d.devetablomm(0, 0, 2, 1, 10, 5, 1); // 78 x 39 px, centred
        ASSERT_TRUE(s.bbox(kWhite, &r));
        EXPECT_EQ(r.left, 200 - 39);
        EXPECT_EQ(r.right, 200 + 39);
        EXPECT_EQ(r.top, 150 - 20);
        EXPECT_EQ(r.bottom, 150 + 19);
    }
    {
        DeviceSurface s;
        setup(s);
        s.d.deverondrectmm(0, 0, 20, 10, 2);
        ASSERT_TRUE(s.bbox(kWhite, &r));
        EXPECT_EQ(r.left, 200 - 39);
        EXPECT_EQ(r.top, 150 - 39);
    }
    {
        DeviceSurface s;
        setup(s);
        // Making 39 even moves the corner by one pixel, hence the tolerance.
        s.d.devehexagomm(0, 0, 0, 10); // 39 px, made even
        ASSERT_TRUE(s.bbox(kWhite, &r));
        EXPECT_NEAR(r.left, 200 - 39, 1);
    }
    {
        DeviceSurface s;
        setup(s);
        // The head's width is converted on the y axis: 6 mm is 47 px, so 23 px on each side. The
        // length goes with x: 78 px, so the tail is at -39.
        s.d.deveflechemm(1, 0, 0, 0, 20, 2, 4, 6); // 78 px long, head half-width 23 px
        ASSERT_TRUE(s.bbox(kWhite, &r));
        EXPECT_EQ(r.left, 200 - 39);
        EXPECT_EQ(r.top, 150 - 23);
    }
    {
        DeviceSurface s;
        setup(s);
        // The left end is half the 39 px top, 19, plus two steps of 3 px; the base is two steps of
        // 7 px down.
        s.d.devepyramm(0, 0, 10, 1, 2, 1); // 39 px wide, steps 3 px out and 7 px down
        ASSERT_TRUE(s.bbox(kWhite, &r));
        EXPECT_EQ(r.left, 200 - 19 - 6);
        EXPECT_EQ(r.bottom, 150 + 14);
    }
    {
        DeviceSurface s;
        setup(s);
        s.d.devenomrivumm(0, 0, 0, 10); // letters 78 px high
        ASSERT_TRUE(s.bbox(kWhite, &r));
        EXPECT_NEAR(r.bottom - r.top, 78, 2);
    }
}

} // namespace
