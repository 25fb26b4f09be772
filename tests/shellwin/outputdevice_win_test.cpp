// Tests under Windows of the output device's pens, brushes, lines, polygons, curves, ellipses and text,
// read back from the pixels of a memory bitmap.
#include <gtest/gtest.h>

#include "tests/shellwin/devicesurface.h"

namespace {

// Draws through a cladevout onto a memory surface and checks the pixels, mostly with one probe
// where ink must be and another where a wrong sign, size or shape would put it. Shapes are given
// from a local origin, at window pixel (200, 150) unless a test moves it, with y up; at() reads
// window pixels with y down, while dev() reads from the local origin with y up. Pens, brushes and
// fonts sit in globals that outlast a device, and the count of the process's GDI handles shows
// whether replaced ones are released.
int gdiobjects() { return (int)GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

TEST(DeviceDraw, LinesRunFromLocalOriginWithYUp) {
    DeviceSurface s;
    s.d.locx = 100;
    s.d.locy = 200;
    s.d.setgeocrayonpix(1, 0);
    s.d.atrasegpur(0, 0, 10, 20); // window (100, 200) to (110, 180)
    EXPECT_EQ(s.at(100, 200), kBlack);
    EXPECT_EQ(s.at(105, 190), kBlack);
    EXPECT_EQ(s.at(105, 210), kWhite); // where a y-down device would have drawn
    s.d.devepplignepix(-30, -40, -30, 40);
    EXPECT_EQ(s.at(70, 240), kBlack);
    EXPECT_EQ(s.at(70, 170), kBlack);
    // The line spans window rows 240 to 160, which is 81 points, but one end is not drawn, as with
    // LineTo.
    EXPECT_EQ(s.column(70, kBlack), 80);
}

TEST(DeviceDraw, PolygonIsClosedFilledAndLeavesPointsAlone) {
    DeviceSurface s;
    s.ink(0, kRed);
    ybpoint pts[3] = {{0, 0}, {40, 0}, {0, 40}};
    s.d.devepolygopix(-50, 10, pts, 3); // window corners (150, 140), (190, 140), (150, 100)
    // 10 right and 10 up from the corner (150, 140), inside the slanted edge where the two offsets
    // add up to 40; (170, 110) has 20 + 30 = 50 and lies outside.
    EXPECT_EQ(s.at(160, 130), kRed);
    EXPECT_EQ(s.at(150, 120), kBlack); // the closing edge back to the first point
    EXPECT_EQ(s.at(170, 110), kWhite);
    // The caller's points must stay in local coordinates, or drawing the same array twice would
    // land in two places.
    EXPECT_EQ(pts[1].x, 40);
    EXPECT_EQ(pts[2].y, 40);
}

TEST(DeviceDraw, EmptyPointListsDrawNothing) {
    DeviceSurface s;
    s.d.setgeocrayonpix(3, 0);
    ybpoint pts[2] = {{0, 0}, {50, 50}};
    s.d.devepolygopix(0, 0, pts, 0);
    s.d.devepolygopix(0, 0, pts, -5);
    s.d.devepolygopix(0, 0, nullptr, 2);
    s.d.devecourbezierpix(pts, -1);
    s.d.devecourbezierpix(nullptr, 4);
    RECT r;
    EXPECT_FALSE(s.bbox(kWhite, &r));
}

TEST(DeviceDraw, NullContextDrawsNothingAndKeepsOneObject) {
    cladevout d;
    ybpoint pts[3] = {{0, 0}, {4, 0}, {0, 4}};
    d.setgeocrayonpix(2, 0);
    d.setcreabrosse(kRed);
    d.devepolygopix(0, 0, pts, 3);
    d.deverectanpix(0, 0, 30, 10, 10);
    d.devecerclepix(0, 0, 5);
    d.ecripixlo(0, 0, "x", 1);
    EXPECT_NE(_moncrayon.pen, nullptr);
    // The pen and brush are global and outlive d, so they are cleared here for the tests that
    // follow.
    _moncrayon.clear();
    _mabrosse.clear();
}

TEST(DeviceDraw, PenWidthsInPixelsAndMillimetres) {
    struct Case {
        float scale;
        short px;   // > 0: width in pixels
        float mm;   // else in millimetres
        int width;
    } cases[] = {{1, 1, 0, 1}, {1, 7, 0, 7}, {1, 0, 2.54f, 10}, {2, 0, 2.54f, 20}, {1, 0, 0.5f, 1}};
    for (const Case &c : cases) {
        DeviceSurface s;
        s.d.scale = c.scale;
        if (c.px > 0)
            s.d.setgeocrayonpix(c.px, 0);
        else
            s.d.setgeocrayonmilli(c.mm, 0);
        EXPECT_EQ(s.d.penbrush.colour, 0u);
        s.d.atrasegpur(-100, 0, 100, 0);
        // A column through the middle of a horizontal line counts its thickness.
        int n = s.column(200, kBlack);
        EXPECT_GE(n, c.width - 1) << c.px << " px, " << c.mm << " mm";
        EXPECT_LE(n, c.width + 1) << c.px << " px, " << c.mm << " mm";
    }
}

TEST(DeviceDraw, CosmeticPenStyle) {
    DeviceSurface s;
    s.d.setcosmecrayon(PS_DOT, kBlue);
    EXPECT_EQ(s.d.penbrush.colour, (unsigned)kBlue);
    s.d.atrasegpur(-100, 0, 100, 0);
    int n = s.row(150, kBlue);
    EXPECT_GT(n, 40);
    EXPECT_LT(n, 180); // dotted, not solid
    EXPECT_EQ(s.row(149, kBlue) + s.row(151, kBlue), 0); // one pixel wide
}

TEST(DeviceDraw, BrushesSolidHollowAndNoFillColour) {
    struct Case {
        int colour;
        byte hollowcall;
        COLORREF inside;
    } cases[] = {
        {0x01F2F3F4, 0, kBlack},        // stands for no fill: the background shows
        {0x00F2F3F4, 0, 0x00F2F3F4},    // the same colour as a real one
        {0, 1, kBlack},                 // transpabrosse
    };
    for (const Case &c : cases) {
        // On a black surface an unfilled inside reads black, distinct from the fill and from the
        // red outline.
        DeviceSurface s(kBlack);
        s.d.setgeocrayonpix(1, kRed);
        if (c.hollowcall)
            s.d.transpabrosse();
        else
            s.d.setcreabrossoktran(c.colour);
        s.d.deverectanpix(0, 0, 0, 60, 40);
        EXPECT_EQ(s.dev(0, 0), c.inside) << std::hex << c.colour;
        EXPECT_EQ(s.dev(30, 0), kRed);
    }
}

TEST(DeviceDraw, EachSetterReplacesTheObjectItHeld) {
    DeviceSurface s;
    s.d.setgeocrayonpix(2, 0);
    s.d.setcreabrosse(kRed);
    // Counted once a pen and a brush are already held, so the loop can only replace objects; a
    // setter that kept the old one would raise the count.
    int before = gdiobjects();
    for (int i = 0; i < 20; i++) {
        s.d.setgeocrayonpix((short)(i + 1), i);
        s.d.setcreabrosse(i);
        s.d.transpabrosse();
    }
    EXPECT_LE(gdiobjects(), before); // a solid brush replaced by the stock hollow one
}

TEST(DeviceDraw, EllipsesCentredWithTheirOwnAxes) {
    DeviceSurface s;
    s.ink(0, kRed);
    s.d.devecerclepix(20, 10, 15); // window centre (220, 140)
    EXPECT_EQ(s.at(220, 140), kRed);
    EXPECT_EQ(s.at(220, 160), kWhite);
    RECT r;
    ASSERT_TRUE(s.bbox(kWhite, &r));
    // Radius 15 around (220, 140) gives 205 and 125 exactly; right and bottom get a pixel of
    // tolerance because GDI leaves those edges of the box out.
    EXPECT_EQ(r.left, 205);
    EXPECT_EQ(r.top, 125);
    EXPECT_NEAR(r.right, 235, 1);
    EXPECT_NEAR(r.bottom, 155, 1);

    DeviceSurface e;
    // The radius is converted per axis and cut to whole pixels: 10 x 100 / 25.4 = 39.4 and 10 x
    // 200 / 25.4 = 78.7.
    e.d.setdpi(100, 200); // 10 mm: 39 px across, 78 px up
    e.d.setlocal(0, 0);
    e.ink(0, kRed);
    e.d.devecerclemm(0, 0, 10);
    ASSERT_TRUE(e.bbox(kWhite, &r));
    EXPECT_EQ(r.left, 200 - 39);
    EXPECT_EQ(r.top, 150 - 78);
}

TEST(DeviceDraw, RoundedRectangleOnIntegerHalves) {
    DeviceSurface s;
    s.ink(0, kRed);
    // Odd sizes are halved as integers, 81 to 40 and 41 to 20, on each side of the centre (200,
    // 130).
    s.d.deverondrect(0, 20, 81, 41, 30); // window box (160, 110) to (240, 150)
    RECT r;
    ASSERT_TRUE(s.bbox(kWhite, &r));
    EXPECT_EQ(r.left, 160);
    EXPECT_EQ(r.top, 110);
    EXPECT_NEAR(r.right, 239, 1);
    EXPECT_NEAR(r.bottom, 149, 1);
    EXPECT_EQ(s.at(200, 130), kRed);
    EXPECT_EQ(s.at(161, 111), kWhite); // the corner is rounded off
}

TEST(DeviceDraw, SegmentsPlainCentredAndTurned) {
    struct Case {
        short angle, len;
        char centred;
        int from, to; // along the segment's direction
    } cases[] = {{0, 5, 0, 0, 5}, {0, 5, 1, -2, 2}, {0, 40, 1, -20, 20}, {90, 30, 0, 0, 30}, {180, 30, 0, -30, 0}};
    for (const Case &c : cases) {
        DeviceSurface s;
        s.d.setgeocrayonpix(1, 0);
        s.d.devesegmentpix(10, 20, c.angle, c.len, c.centred);
        // The walk goes two pixels past each end, so a segment that is too long fails as well as
        // one that is too short.
        for (int t = c.from - 2; t <= c.to + 2; t++) {
            COLORREF p = c.angle == 90 ? s.dev(10, 20 + t) : s.dev(10 + t, 20);
            EXPECT_EQ(p == kBlack, t >= c.from && t <= c.to) << c.angle << " " << c.len << " at " << t;
        }
    }
}

TEST(DeviceDraw, RectangleCornersAndTurn) {
    DeviceSurface s;
    s.d.setgeocrayonpix(1, 0);
    s.d.transpabrosse();
    s.d.deverectanpix(0, 0, 0, 5, 3); // corners (-2, -1) to (2, 1)
    RECT r;
    ASSERT_TRUE(s.bbox(kWhite, &r));
    EXPECT_EQ(r.left, 198);
    EXPECT_EQ(r.right, 202);
    EXPECT_EQ(r.top, 149);
    EXPECT_EQ(r.bottom, 151);
    EXPECT_EQ(s.at(200, 150), kWhite);

    DeviceSurface t;
    t.ink(0, kRed);
    // The quarter turn is about the centre (250, 150): the 20 now spreads 10 to each side and the
    // 60 spreads 30 up and down.
    t.d.deverectanpix(50, 0, 90, 60, 20); // turned upright
    ASSERT_TRUE(t.bbox(kWhite, &r));
    EXPECT_EQ(r.left, 240);
    EXPECT_EQ(r.right, 260);
    EXPECT_EQ(r.top, 120);
    EXPECT_EQ(r.bottom, 180);
}

TEST(DeviceDraw, TableLinesCentredAndRowsUpward) {
    DeviceSurface s;
    s.d.setgeocrayonpix(1, 0);
    s.d.devetablopix(0, 0, 2, 1, 10, 10, 1); // x -10..10, y -5..5
    for (int x : {-10, 0, 10}) EXPECT_EQ(s.dev(x, 1), kBlack) << x;
    EXPECT_EQ(s.dev(5, 1), kWhite);
    EXPECT_EQ(s.dev(5, 5), kBlack);
    EXPECT_EQ(s.dev(5, -5), kBlack);
    EXPECT_EQ(s.dev(-11, 0), kWhite);
    EXPECT_EQ(s.dev(0, 6), kWhite);

    DeviceSurface u;
    u.d.setgeocrayonpix(1, 0);
    // One column 20 wide and three rows of 10, not centred: x runs from 0 to 20 and y from 0 to
    // 30.
    u.d.devetablopix(0, 0, 1, 3, 20, 10, 0); // rows go up from y = 0
    EXPECT_EQ(u.dev(10, 30), kBlack);
    EXPECT_EQ(u.dev(10, -10), kWhite);
    EXPECT_EQ(u.dev(20, 15), kBlack);
}

TEST(DeviceDraw, HexagonFirstCornerAtTheAngle) {
    DeviceSurface s;
    s.ink(0, kRed);
    s.d.devehexagopix(0, 0, 0, 40);
    // The corner lies at (40, 0), so 36 is still inside, while the flat sides are only 40 x cos 30
    // = 34.6 from the centre.
    EXPECT_EQ(s.dev(36, 0), kRed);
    EXPECT_EQ(s.dev(0, 38), kWhite); // flat top at about 34.6
    EXPECT_EQ(s.dev(0, -38), kWhite);
    DeviceSurface t;
    t.ink(0, kRed);
    t.d.devehexagopix(0, 0, 30, 40);
    EXPECT_EQ(t.dev(0, 37), kRed); // a corner straight up
    EXPECT_EQ(t.dev(0, -37), kRed);
    EXPECT_EQ(t.dev(38, 0), kWhite);
}

TEST(DeviceDraw, TriangleOnTheBOrFSide) {
    for (char flag : {1, 0}) {
        DeviceSurface s;
        s.ink(0, kRed);
        s.d.devetrianglepix(10, 10, flag, 0, 40);
        // Both probes are 20 to the right of the given point (10, 10), one 10 above it and one 10
        // below; the flag decides which is filled.
        EXPECT_EQ(s.dev(30, flag ? 20 : 0), kRed) << (int)flag;
        EXPECT_EQ(s.dev(30, flag ? 0 : 20), kWhite) << (int)flag;
    }
}

TEST(DeviceDraw, BezierChainOrPolyline) {
    ybpoint pts[7] = {{0, 0}, {0, 40}, {40, 40}, {40, 0}, {40, -40}, {80, -40}, {80, 0}};
    DeviceSurface b;
    b.d.setgeocrayonpix(1, 0);
    // A chain of curves needs 3n + 1 points, so 4 and 7 give curves and 5 falls back to straight
    // segments. The middle of the first curve is (p0 + 3 p1 + 3 p2 + p3) / 8 = (20, 30).
    b.d.devecourbezierpix(pts, 4);
    EXPECT_EQ(b.dev(20, 30), kBlack); // the curve's midpoint
    EXPECT_EQ(b.dev(0, 30), kWhite);  // not along the control polygon
    EXPECT_EQ(b.dev(60, -30), kWhite);

    DeviceSurface l;
    l.d.setgeocrayonpix(1, 0);
    l.d.devecourbezierpix(pts, 5); // a polyline of four segments
    EXPECT_EQ(l.dev(0, 30), kBlack);
    EXPECT_EQ(l.dev(20, 40), kBlack);
    EXPECT_EQ(l.dev(40, -30), kBlack);
    EXPECT_EQ(l.dev(20, 30), kWhite);

    DeviceSurface c;
    c.d.setgeocrayonpix(1, 0);
    c.d.devecourbezierpix(pts, 7); // two curves
    EXPECT_EQ(c.dev(20, 30), kBlack);
    EXPECT_EQ(c.dev(60, -30), kBlack);
    // A polyline through the seven points would pass here, on its way from (40, 0) to (40, -40).
    EXPECT_EQ(c.dev(40, -30), kWhite);
}

// Bounding box of the text that f writes in black with a font of height 20 made by createbis.
RECT textbox(void (*f)(cladevout &)) {
    DeviceSurface s;
    // The font is global: it has to be created and selected into this surface's context before f
    // writes.
    _mapolice.createbis(20, 0, 0, 0, 400, "Arial");
    _mapolice.useon(s.dc);
    _mapolice.colornoback(0);
    f(s.d);
    RECT r;
    EXPECT_TRUE(s.bbox(kWhite, &r));
    return r;
}

TEST(DeviceDraw, TextCentredOnTheLocalOrigin) {
    RECT r = textbox([](cladevout &d) { d.ecripixlo(0, 0, "HHHH", 1); });
    EXPECT_NEAR((r.left + r.right) / 2, 200, 3);
    EXPECT_NEAR((r.top + r.bottom) / 2, 150, 6); // vertically centred on the point
    // Capitals are lower than the full 20-pixel font height.
    EXPECT_LT(r.bottom - r.top, 20);

    RECT l = textbox([](cladevout &d) { d.ecripixlo(-50, 30, "HHHH", 0); });
    // Without centring x is the left edge, 200 - 50 = 150, yet the text stays vertically centred
    // on its point, at 150 - 30 = 120.
    EXPECT_NEAR(l.left, 150, 4);
    EXPECT_NEAR((l.top + l.bottom) / 2, 120, 6);

    // 25.4 mm is 100 pixels at 100 dpi, so the point is 100 right of and 100 below the origin
    // (200, 150).
    RECT m = textbox([](cladevout &d) { d.ecrimm(25.4f, -25.4f, "HHHH", 1); });
    EXPECT_NEAR((m.left + m.right) / 2, 300, 3);
    EXPECT_NEAR((m.top + m.bottom) / 2, 250, 6);
}

TEST(DeviceDraw, AbsoluteTextIgnoresTheLocalOrigin) {
    RECT r = textbox(
        [](cladevout &d) {
            // Were this origin used, the text would land around (110, 230) instead of (100, 60).
            d.locx = 10;
            d.locy = 290;
            d.ecripixab(100, 60, "HHHH", 1);
            // A null text must leave the box as the call before made it.
            d.ecripixab(100, 60, nullptr, 1);
        });
    EXPECT_NEAR((r.left + r.right) / 2, 100, 3);
    EXPECT_NEAR((r.top + r.bottom) / 2, 60, 6);
}

} // namespace
