// Tests under Wine of the drawing settings on GDI: device set-up from a context, the rules pages' pens
// and brushes, and the hexagon highlight read back by pixels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/unscramble.h"
#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/windowshape.h"
#include "stored_literals.h"
#include "tests/shell/shell_testing.h"
#include "tests/shellwin/devicesurface.h"

namespace {

struct DrawSettingsWin : ::testing::Test {};

// Slot 0 holds the one-hexagon grid with cells of px pixels at the device centre; it is the current grid.
clagripage& hexagrid(short px, short mode = 6) {
    clagripage& g = _grilleram[0];
    g.clear();
    g.displaymode = mode;
    onehexagon(g);
    g.settaillemmpix(0, px);
    g.setgrillactu(0);
    return g;
}

// Window pixel of lattice point n of slot 0.
POINT pointpixel(const DeviceSurface& s, short n) {
    short x = 0, y = 0;
    _grilleram[0].giveposipoint(_grilleram[0].nompoint(n), x, y);
    return {s.d.locx + x, s.d.locy - y};
}

// The point of slot 0 drawn nearest the device's local origin, so that its outline fits the surface.
short middlepoint() {
    clagripage& g = _grilleram[0];
    g.fautunelivopoint();
    short best = 1, bestd = 32760;
    for (short n = 1; n <= g.livopoint.effectif(); n++) {
        short x = 0, y = 0;
        g.giveposipoint(g.nompoint(n), x, y);
        short d = (short)(std::abs(x) + std::abs(y));
        if (d < bestd) best = n, bestd = d;
    }
    return best;
}

}  // namespace

TEST_F(DrawSettingsWin, ScreenInfoFillsADeviceFromItsContext) {
    DeviceSurface s;
    cladevout dev;
    screeninfo(dev, s.dc, "essai");
    int dx = GetDeviceCaps(s.dc, LOGPIXELSX), dy = GetDeviceCaps(s.dc, LOGPIXELSY);
    int w = GetDeviceCaps(s.dc, HORZRES), h = GetDeviceCaps(s.dc, VERTRES);
    ASSERT_GT(dx, 0);
    ASSERT_GT(w, 0);
    EXPECT_EQ(dev.hdc, s.dc);
    EXPECT_EQ(dev.dpix, dx);
    EXPECT_EQ(dev.dpiy, dy);
    EXPECT_EQ(dev.feuillewpx, w);
    EXPECT_EQ(dev.feuillehpx, h);
    EXPECT_EQ(dev.pagewpx, w);
    EXPECT_EQ(dev.utilehpx, h);
    EXPECT_EQ(dev.centrex, w / 2);
    EXPECT_EQ(dev.centrey, h / 2);
    EXPECT_EQ(dev.feuillewmm, (short)(w * 25.4f / dx));
    EXPECT_STREQ(dev.nomdev.text, "essai");
}

TEST_F(DrawSettingsWin, DevicesAreSetUpOnceAtTheFirstPaint) {
    DeviceSurface s;
    _devoutok = 0;
    _posiregok = 1;
    _largeurfenetre = 300;
    _hauteurfenetre = 201;
    getalldevice(s.dc);
    EXPECT_EQ(_devoutok, 1);
    EXPECT_EQ(_posiregok, 0);
    int dx = GetDeviceCaps(s.dc, LOGPIXELSX), w = GetDeviceCaps(s.dc, HORZRES);
    EXPECT_STREQ(_ecrout.nomdev.text, "ecran");
    EXPECT_EQ(_ecrout.feuillewpx, w);
    // The window device: the screen's resolution, the client area as sheet and page, centred on it.
    EXPECT_STRNE(_fenecrout.nomdev.text, "");
    EXPECT_STREQ(_fenecrout.nomdev.text, decryprivu(lit_windevname));
    EXPECT_EQ(_fenecrout.dpix, dx);
    EXPECT_EQ(_fenecrout.feuillewpx, 300);
    EXPECT_EQ(_fenecrout.feuillehpx, 201);
    EXPECT_EQ(_fenecrout.pagehpx, 201);
    EXPECT_EQ(_fenecrout.centrex, 150);
    EXPECT_EQ(_fenecrout.centrey, 100);
    // The simulated page copies the window device and takes the printer page's sizes, all 0 here.
    EXPECT_EQ(_simulout.hdc, s.dc);
    EXPECT_EQ(_simulout.dpix, dx);
    EXPECT_EQ(_simulout.centrex, 150);
    EXPECT_EQ(_simulout.feuillewpx, 0);
    EXPECT_EQ(_simulout.pagehpx, 0);

    // A second paint changes nothing until the main window is created again.
    _posiregok = 1;
    _largeurfenetre = 500;
    getalldevice(nullptr);
    EXPECT_EQ(_posiregok, 1);
    EXPECT_EQ(_fenecrout.feuillewpx, 300);
    EXPECT_EQ(_fenecrout.hdc, s.dc);

    _devoutok = 0;
    getalldevice(s.dc);
    EXPECT_EQ(_fenecrout.feuillewpx, 500);
    _largeurfenetre = _hauteurfenetre = 0;
    _fenecrout.clear();
    _ecrout.clear();
    _simulout.clear();
}

TEST_F(DrawSettingsWin, RulesPenAndBrushKeepTheirColours) {
    DeviceSurface s;
    _pdevactu = &s.d;
    reglebrosse(kBlue);
    reglecrayon(1, kRed);
    EXPECT_EQ(_reglebrocou, (int)kBlue);
    EXPECT_EQ(_reglecraycou, (int)kRed);
    s.d.devecerclepix(0, 0, 30);
    EXPECT_EQ(s.dev(0, 0), kBlue);
    EXPECT_EQ(s.column(200, kRed), 2);   // a 1-pixel ring crossed twice

    // The millimetre pen: 2 mm at 100 dpi is 7 pixels.
    reglecrayomilli(2.0f, kGreen);
    EXPECT_EQ(_reglecraycou, (int)kGreen);
    s.d.atrasegpur(-100, 50, 100, 50);
    EXPECT_EQ(s.column(200, kGreen), 7);
}

TEST_F(DrawSettingsWin, HighlightIsOneMillimetreWideForEveryCellSizeInPlay) {
    // At 100 dpi 1 mm is 3 pixels: the top and bottom edges of the outline cross the centre column.
    struct Case {
        short px;
        int rows;
    } cases[] = {{40, 6}, {50, 6}, {70, 6}, {80, 14}};
    for (const Case& c : cases) {
        DeviceSurface s;
        _pdevactu = &s.d;
        hexagrid(c.px);
        short n = middlepoint();
        hexaplacer(n, kRed);
        POINT p = pointpixel(s, n);
        EXPECT_EQ(s.column(p.x, kRed), c.rows) << c.px;
        // Hollow: the point itself keeps the background; the outline reaches out to the cell size.
        EXPECT_EQ(s.at(p.x, p.y), kWhite) << c.px;
        RECT r;
        ASSERT_TRUE(s.bbox(kWhite, &r));
        EXPECT_NEAR(r.right - p.x, c.px, 3) << c.px;
        EXPECT_NEAR(p.x - r.left, c.px, 3) << c.px;
        EXPECT_EQ(_reglecraycou, (int)kRed);
    }
}

TEST_F(DrawSettingsWin, HighlightOnlyForPointNumbersInRange) {
    clagripage& g = hexagrid(40);
    short top = (short)(g.nbhexas + 50);
    struct Case {
        short n;
        bool drawn;
    } cases[] = {{0, false}, {-3, false}, {1, true}, {top, true}, {(short)(top + 1), false}};
    for (const Case& c : cases) {
        DeviceSurface s;
        _pdevactu = &s.d;
        hexaplacer(c.n, kGreen);
        RECT r;
        EXPECT_EQ(s.bbox(kWhite, &r), c.drawn) << c.n;
    }
    // A number beyond the list of points outlines the grid's origin.
    DeviceSurface s;
    _pdevactu = &s.d;
    hexaplacer(top, kGreen);
    short x = 0, y = 0;
    g.giveposipoint("", x, y);
    EXPECT_EQ(s.column(s.d.locx + x, kGreen), 6);
}

TEST_F(DrawSettingsWin, HighlightFollowsTheGridPositionAndDisplayMode) {
    // The grid placed 20 mm right (78 px at 100 dpi; the position is taken in whole mm).
    {
        DeviceSurface s;
        _pdevactu = &s.d;
        clagripage& g = hexagrid(40);
        g.posx = 20.7f;
        short n = middlepoint();
        hexaplacer(n, kRed);
        POINT p = pointpixel(s, n);
        EXPECT_EQ(s.column(p.x, kRed), 0);
        EXPECT_EQ(s.column(p.x + 78, kRed), 6);
    }
    // Mode 8: a circle of radius trunc(0.88 x 50 + 0.5) = 44 instead of the hexagon.
    {
        DeviceSurface s;
        _pdevactu = &s.d;
        hexagrid(50, 8);
        short n = middlepoint();
        hexaplacer(n, kBlue);
        POINT p = pointpixel(s, n);
        RECT r;
        ASSERT_TRUE(s.bbox(kWhite, &r));
        EXPECT_NEAR(r.bottom - p.y, 44, 2);
        EXPECT_NEAR(p.y - r.top, 44, 2);
        EXPECT_NEAR(r.right - p.x, 44, 2);
    }
    // The pixel form shifts the outline by whole pixels.
    {
        DeviceSurface s;
        _pdevactu = &s.d;
        hexagrid(40);
        reglecrayon(1, kRed);
        s.d.transpabrosse();
        reglerivupix(90, 0, "", 999);
        short x = 0, y = 0;
        _grilleram[0].giveposipoint("", x, y);
        EXPECT_EQ(s.column(s.d.locx + x + 90, kRed), 2);
        EXPECT_EQ(s.column(s.d.locx + x, kRed), 0);
    }
}
