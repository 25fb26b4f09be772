// Tests of the main window layout arithmetic: window sizes, scroll clamping, arrows and region shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/rectangle.h"
#include "foundation/startup.h"
#include "shell/buttons.h"
#include "shell/commands.h"
#include "shell/gridpage.h"
#include "shell/outputdevice.h"
#include "shell/splash.h"
#include "shell/windowproc.h"
#include "shell/windowshape.h"
#include "tests/shell/shell_testing.h"

namespace {

// Checks the layout in its stages: calcubesoins turns the grid's extents into a window size and
// the pixels missing on the screen, decalaccordfleches limits the scroll offsets to those missing
// pixels and sets the arrow flags, and calcufleches places the arrows. calcudispo does the whole
// in one call. The stages pass their results through globals, so calcubesoins has to run before
// the others can use its sizes. Offsets are counted in cells, sizes in pixels, and the fixture's
// 50 px cell links the two.
class WindowShape : public ::testing::Test {
  protected:
    void SetUp() override {
        _grillactu = 0;
        _grilleram[0].sizepx = 50;
        _xprembou = 40;
        _prinleft = 60;
        _printop = 60;
        _largecranpix = 1280;
        _hautecranpix = 1024;
        _decalagrilladroite = 0;
        _decalagrillenhaut = 0;
        _posiregok = 1;
        _mgridraw = 0;
    }
};

struct SizeCase {
    short g, d, h, b;              // extents left, right, up, down
    short wid, hgt, manqd, manqb;  // expected window size and missing sizes
};

TEST_F(WindowShape, ExtentsGiveWindowSizeAndMissingSizesAgainstTheScreen) {
    // dx 6, dy 32: width = 80 + g + d + 12, height = h + b + 38; limits 1220 wide, 934 high.
    const SizeCase cases[] = {
        {200, 300, 250, 350, 592, 638, 0, 0},
        {600, 528, 400, 496, 1220, 934, 0, 0},    // exactly at both limits
        {600, 658, 400, 496, 1350, 934, 130, 0},  // 130 px too wide
        {100, 100, 700, 700, 292, 1438, 0, 504},
    };
    for (const SizeCase &c : cases) {
        calcubesoins(c.g, c.d, c.h, c.b, 6, 32);
        EXPECT_EQ(_margauche, 80);
        EXPECT_EQ(_centregrillx, 80 + c.g);
        EXPECT_EQ(_centregrilly, c.h);
        EXPECT_EQ(_fenetregriwid, c.wid);
        EXPECT_EQ(_fenetregrihgt, c.hgt);
        EXPECT_EQ(_maxifenlarg, 1220);
        EXPECT_EQ(_maxifenhaut, 934);
        EXPECT_EQ(_manquedroite, c.manqd) << c.d;
        EXPECT_EQ(_manquebas, c.manqb) << c.b;
    }
}

TEST_F(WindowShape, AGridThatFitsHasNoOffsetAndNoArrow) {
    calcubesoins(200, 300, 250, 350, 6, 32);
    // Both offsets are out of range on purpose. Nothing is missing on the screen, so each range
    // shrinks to zero.
    _decalagrilladroite = -2;
    _decalagrillenhaut = 3;
    decalaccordfleches();
    EXPECT_EQ(_decalagrilladroite, 0.0f);
    EXPECT_EQ(_decalagrillenhaut, 0.0f);
    EXPECT_EQ(_flechokdroite + _flechokgauche + _flechokhaut + _flechokbas, 0);
}

TEST_F(WindowShape, RightArrowStepsAreClampedToTheMissingWidth) {
    calcubesoins(600, 658, 400, 496, 6, 32); // 130 px missing with 50 px cells: min -2.6
    struct Step {
        float offset;
        byte left, right;
    };
    // Each click moves one cell to the left. The third would reach -3 but is held at -130 / 50 =
    // -2.6, and the right arrow goes off because the end is reached.
    const Step steps[] = {{-1, 1, 1}, {-2, 1, 1}, {-2.6f, 1, 0}};
    for (const Step &s : steps) {
        // The click itself only changes the offset and marks the regions and the drawing as out of
        // date; the limit and the arrow flags wait for decalaccordfleches.
        decalagribouton(cm_flechedroite);
        EXPECT_EQ(_posiregok, 0);
        EXPECT_EQ(_mgridraw, 1);
        decalaccordfleches();
        EXPECT_NEAR(_decalagrilladroite, s.offset, 1e-5);
        EXPECT_EQ(_flechokgauche, s.left);
        EXPECT_EQ(_flechokdroite, s.right);
    }
    // One cell back from the limited value, not from -3: -2.6 + 1 = -1.6.
    decalagribouton(cm_flechegauche);
    decalaccordfleches();
    EXPECT_NEAR(_decalagrilladroite, -1.6, 1e-5);
    EXPECT_EQ(_flechokdroite, 1);
    EXPECT_EQ(_flechokhaut + _flechokbas, 0);
}

TEST_F(WindowShape, VerticalOffsetIsClampedBetweenZeroAndTheMissingHeight) {
    // The vertical offset runs the other way from the horizontal one, from 0 up to 504 / 50 =
    // 10.08. At 0 only the down arrow is on, at the maximum only the up arrow.
    calcubesoins(100, 100, 700, 700, 6, 32); // 504 px missing: max 10.08
    const struct {
        float before, after;
        byte up, down;
    } cases[] = {{-1, 0, 0, 1}, {4, 4, 1, 1}, {20, 10.08f, 1, 0}};
    for (const auto &c : cases) {
        _decalagrillenhaut = c.before;
        decalaccordfleches();
        EXPECT_NEAR(_decalagrillenhaut, c.after, 1e-4);
        EXPECT_EQ(_flechokhaut, c.up);
        EXPECT_EQ(_flechokbas, c.down);
    }
}

TEST_F(WindowShape, DragAddsPixelsOverCellSizeAndALaterLayoutClamps) {
    calcubesoins(600, 658, 400, 496, 6, 32);
    // 75 px over 50 px cells gives 1.5. The horizontal range is -2.6 to 0, so the value is out of
    // range until the next layout brings it back to 0.
    decalagrisouris(75, 0);
    EXPECT_FLOAT_EQ(_decalagrilladroite, 1.5f);
    EXPECT_EQ(_posiregok, 0);
    decalaccordfleches();
    EXPECT_EQ(_decalagrilladroite, 0.0f);
    EXPECT_EQ(_flechokgauche, 0);
    EXPECT_EQ(_flechokdroite, 1);
    // -25 / 50 = -0.5 is below the vertical minimum of 0, but it stands because no layout follows.
    decalagrisouris(0, -25);
    EXPECT_FLOAT_EQ(_decalagrillenhaut, -0.5f);
}

TEST_F(WindowShape, WithoutACellSizeTheOffsetsStayFiniteAndZero) {
    // Both the drag and the limits divide by the cell size, so 0 needs its own path: the offsets
    // become 0 and no arrow is shown, although pixels are missing.
    _grilleram[0].sizepx = 0;
    calcubesoins(600, 658, 700, 700, 6, 32);
    decalagrisouris(75, 30);
    EXPECT_EQ(_decalagrilladroite, 0.0f);
    EXPECT_EQ(_decalagrillenhaut, 0.0f);
    _decalagrilladroite = -1;
    _decalagrillenhaut = 1;
    decalaccordfleches();
    EXPECT_EQ(_decalagrilladroite, 0.0f);
    EXPECT_EQ(_decalagrillenhaut, 0.0f);
    EXPECT_EQ(_flechokdroite + _flechokgauche + _flechokhaut + _flechokbas, 0);
}

TEST_F(WindowShape, OtherButtonsLeaveTheOffsets) {
    for (short b : {0, 1, 6, 17}) {
        decalagribouton(b);
        EXPECT_EQ(_decalagrilladroite, 0.0f);
        EXPECT_EQ(_decalagrillenhaut, 0.0f);
    }
}

TEST_F(WindowShape, ArrowsAreLaidOutAroundTheVisiblePart) {
    // Width 1350, height 934: K = 57, k2 = 28, k4 = 14.
    calcubesoins(600, 658, 400, 496, 6, 32);
    calcufleches();
    // The arrows are centred on the part that is visible, so the 130 missing pixels are taken off
    // the width: mx = 80 + 1128 / 2 = 644 and my = 448. K is (1350 + 934) / 40 = 57 in whole
    // numbers.
    int mx = 80 + (600 + 658 - 130) / 2, my = (400 + 496) / 2;
    int xr = 80 + 600 + 658 - (130 + 28);
    // The order is right, left, up, down. Each rectangle is 2 * k4 = 28 thick and 2 * K = 114
    // long, with its centre line k2 = 28 from the edge.
    const int rects[4][4] = {{xr - 14, my - 57, xr + 14, my + 57},
                             {108 - 14, my - 57, 108 + 14, my + 57},
                             {mx - 57, 28 - 14, mx + 57, 28 + 14},
                             {mx - 57, 896 - 28 - 14, mx + 57, 896 - 28 + 14}};
    for (int r = 0; r < 4; r++)
        for (int i = 0; i < 4; i++) EXPECT_EQ(_posifleche[r][i], rects[r][i]) << r << "," << i;
    // Triangles point outwards: right arrow's tip on the right, up arrow's tip at the top.
    const ybpoint right[4] = {{xr - 14, my - 57}, {xr - 14, my + 57}, {xr + 14, my}, {xr - 14, my - 57}};
    // The fourth point repeats the first to close the outline.
    const ybpoint up[4] = {{mx + 57, 42}, {mx - 57, 42}, {mx, 14}, {mx + 57, 42}};
    const ybpoint down[4] = {{mx + 57, 854}, {mx - 57, 854}, {mx, 882}, {mx + 57, 854}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(_grifledroite[i].x, right[i].x);
        EXPECT_EQ(_grifledroite[i].y, right[i].y);
        EXPECT_EQ(_griflehaut[i].x, up[i].x);
        EXPECT_EQ(_griflehaut[i].y, up[i].y);
        EXPECT_EQ(_griflebas[i].x, down[i].x);
        EXPECT_EQ(_griflebas[i].y, down[i].y);
    }
    // The left arrow is centred at 108: its tip is at 108 - 14 = 94 and its base at 108 + 14 =
    // 122.
    EXPECT_EQ(_griflegauche[2].x, 94);
    EXPECT_EQ(_griflegauche[0].x, 122);
}

// The client point (x, y) lies in the hit rectangle of arrow k (0 right, 1 left, 2 up, 3 down), bounds included.
bool dansfleche(int k, int x, int y) {
    const int *r = _posifleche[k];
    return r[0] <= x && x <= r[2] && r[1] <= y && y <= r[3];
}

TEST_F(WindowShape, NearAScreenEdgeEachArrowKeepsItsOwnAreaWholeInTheGridsBox) {
    // A grid far larger than the screen (window 1350 x 1438: K = 69), its window placed near or past the
    // right and bottom edges, so that the screen leaves little or nothing of the grid in view.
    const struct {
        short ecranl, ecranh, left, top;
    } cases[] = {
        {1280, 1024, 60, 60},   // plenty of room
        {1024, 768, 60, 668},   // 70 px left below the window's top
        {1024, 768, 60, 631},   // 107 px: a view about as tall as the arrows are long
        {1024, 768, 60, 760},   // less room than the caption
        {1024, 768, 60, 900},   // the top below the screen
        {1024, 768, 863, 60},   // a view about as wide as the arrows are long
        {1024, 768, 990, 60},   // less room than the button column
        {1024, 768, 1100, 700}, // past both edges
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top) + " on " + std::to_string(c.ecranl) +
                     " x " + std::to_string(c.ecranh));
        _largecranpix = c.ecranl;
        _hautecranpix = c.ecranh;
        _prinleft = c.left;
        _printop = c.top;
        calcubesoins(600, 658, 700, 700, 6, 32);
        ASSERT_GT(_manquedroite, 0);
        ASSERT_GT(_manquebas, 0);
        // Scrolled half way on both axes, so that all four arrows are active.
        _decalagrilladroite = -1e6f;
        _decalagrillenhaut = 1e6f;
        decalaccordfleches();
        _decalagrilladroite /= 2;
        _decalagrillenhaut /= 2;
        decalaccordfleches();
        ASSERT_EQ(_flechokdroite + _flechokgauche + _flechokhaut + _flechokbas, 4);
        calcufleches();
        // The left arrow lies left of the right one and the up arrow above the down one ...
        EXPECT_LT(_posifleche[1][2], _posifleche[0][0]);
        EXPECT_LT(_posifleche[2][3], _posifleche[3][1]);
        // ... and no point of an arrow belongs to the other arrow of its axis.
        int partages = 0;
        for (int k = 0; k < 4; k++) {
            const int *r = _posifleche[k];
            for (int y = r[1]; y <= r[3]; y++)
                for (int x = r[0]; x <= r[2]; x++) partages += dansfleche(k ^ 1, x, y);
        }
        EXPECT_EQ(partages, 0);
        // Each arrow lies whole in the grid's box, to which the window's region is cut: the view is never
        // narrower than an arrow of the other axis is long.
        for (int k = 0; k < 4; k++) {
            const int *r = _posifleche[k];
            EXPECT_TRUE(r[0] >= _margauche && r[2] <= _margauche + 600 + 658 && r[1] >= 0 && r[3] <= 700 + 700)
                << "arrow " << k << " at " << r[0] << "," << r[1] << " " << r[2] << "," << r[3];
        }
    }
}

TEST_F(WindowShape, WindowRectangleInsideTheSplashThenAtTheSavedPosition) {
    _demleft = 260;
    _demtop = 260;
    _demwid = 400;
    _demhgt = 150;
    // With this flag set, the window lies 10 px inside the splash on every side: 260 + 10 = 270,
    // 400 - 20 = 380, 150 - 20 = 130.
    _griderriere = 1;
    taillegrifen();
    EXPECT_EQ(_craleft, 270);
    EXPECT_EQ(_cratop, 270);
    EXPECT_EQ(_crawid, 380);
    EXPECT_EQ(_crahgt, 130);
    _griderriere = 0;
    _fenetregriwid = 700;
    // The height is the largest of three: ysuibou, the grid height, and the button height plus 15.
    // Each row lets another one win; in the last, 800 + 15 = 815 beats 300 and 500.
    const struct {
        short ysuibou, grihgt, bouthgt, hgt;
    } cases[] = {{900, 500, 300, 900}, {300, 820, 800, 820}, {300, 500, 800, 815}};
    for (const auto &c : cases) {
        _ysuibou = c.ysuibou;
        _fenetregrihgt = c.grihgt;
        _fenetrebouthgt = c.bouthgt;
        taillegrifen();
        EXPECT_EQ(_craleft, 60);
        EXPECT_EQ(_cratop, 60);
        EXPECT_EQ(_crawid, 700);
        EXPECT_EQ(_crahgt, c.hgt);
    }
    _griderriere = 1;
    _ysuibou = 0;
}

TEST_F(WindowShape, RegionHexagonReachesAFifthOfACellBeyondItsCorners) {
    clagripage &g = _grilleram[0];
    onehexagon(g);
    g.settaillemmpix(10, 40);
    g.fautcoordentableaux();
    _pdevactu->locx = 300;
    _pdevactu->locy = 200;
    ybpoint pts[7];
    // Six corners and the first one again, hence room for seven points.
    ASSERT_EQ(polyregionhexa(g, *_pdevactu, 1, 6, 32, pts), 7);
    short cx, cy;
    pointregionwin(*_pdevactu, g.gethexacentrix(1), g.gethexacentry(1), 6, 32, &cx, &cy);
    // The frame sizes are added to the device origin: 300 + 6 and 200 + 32. The grid's y is
    // subtracted because window y grows downwards.
    EXPECT_EQ(cx, 306 + g.gethexacentrix(1));
    EXPECT_EQ(cy, 232 - g.gethexacentry(1));
    for (int i = 0; i < 6; i++) {
        double r = std::hypot(pts[i].x - cx, pts[i].y - cy);
        // 40 px and a fifth more is 48. The tolerance of one pixel covers the rounding of the
        // points to whole pixels.
        EXPECT_NEAR(r, 48, 1.0) << i;
    }
    EXPECT_EQ(pts[6].x, pts[0].x);
    EXPECT_EQ(pts[6].y, pts[0].y);
    EXPECT_EQ(pts[0].y, cy); // direction A at angle 0 is horizontal
}

TEST_F(WindowShape, LayoutPutsTheDeviceOriginAtTheScrolledGridOrigin) {
    clagripage &g = _grilleram[0];
    onehexagon(g);
    g.settaillemmpix(10, 40);
    cladevout &dev = *_pdevactu;
    dev.setdpi(96, 96);
    dev.scale = 1.0f;
    _largecranpix = 150; // too narrow: the grid can scroll sideways
    _decalagrilladroite = -1;
    ASSERT_EQ(calcudispo(6, 32), 1);
    EXPECT_GT(_besoingrigauche, 0);
    EXPECT_GT(_besoingrihaut, 0);
    EXPECT_EQ(_besoingrigauche, -dev.ammxtopix(_blokadre.x1));
    // More than one 40 px cell is missing, so the offset of -1 lies within its limits and must
    // come through the layout unchanged.
    EXPECT_GT(_manquedroite, 40);
    EXPECT_EQ(_decalagrilladroite, -1.0f);
    EXPECT_EQ(_flechokgauche, 1);
    // One cell of scroll to the left moves the origin by 40 px from the grid's centre.
    EXPECT_EQ(dev.locx, _centregrillx - 40);
    EXPECT_EQ(dev.locy, _centregrilly);
    int k = (_fenetregriwid + _fenetregrihgt) / 40;
    EXPECT_EQ(_posifleche[1][0], 80 + k / 2 - k / 4); // arrows follow the new layout
    _largecranpix = 1280;
    // On the wide screen nothing is missing, so the same call brings the offset back to 0 and the
    // origin back to the centre.
    ASSERT_EQ(calcudispo(6, 32), 1);
    EXPECT_EQ(_decalagrilladroite, 0.0f);
    EXPECT_EQ(dev.locx, _centregrillx);
}

} // namespace
