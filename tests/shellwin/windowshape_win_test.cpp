// Tests of the main window region and placement on a hidden captioned window.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>

#include "foundation/startup.h"
#include "shell/buttons.h"
#include "shell/gridpage.h"
#include "shell/outputdevice.h"
#include "shell/splash.h"
#include "shell/win_layers.h"
#include "shell/windowproc.h"
#include "shell/windowshape.h"
#include "tests/shell/shell_testing.h"

namespace {

// Checks the building operations in turn on one region, so each step starts from the shape the
// previous ones left. Rectangles and ellipses are probed on both sides of an edge.
TEST(WinRegion, ShapesAddIntersectAndMoveInWindowPixels) {
    clawinregion r;
    // Fresh offsets are 6 and 32. The layout test further down expects recalcureg to leave
    // _regionprin's equal to the client origin measured on the real window.
    EXPECT_EQ(r.dx, 6);
    EXPECT_EQ(r.dy, 32);
    ASSERT_EQ(GetObjectType(r.region), static_cast<DWORD>(OBJ_REGION));
    EXPECT_FALSE(PtInRegion(r.region, 0, 0));
    r.addrectanglen(10, 10, 20, 20);   // 10..30
    r.addellipse(100, 100, 30, 30);    // 85..115
    r.addrectanglec(200, 50, 10, 10);  // 195..205
    // The outline repeats its first point, so a triangle takes four. Its sides run at x = 300 +
    // y/2 and x = 340 - y/2: at y 5 it spans 302.5 to 337.5 and holds 320, at y 30 only 315 to
    // 325, which leaves 302 out.
    const ybpoint tri[4] = {{300, 0}, {340, 0}, {320, 40}, {300, 0}};
    r.addpolygone(tri, 4);
    // The ellipse has radius 15 around (100, 100): y 87 is 13 away and inside, y 83 is 17 away and
    // outside. (86, 86) lies in its bounding box but about 19.8 from the centre, so a plain
    // rectangle would fail here.
    const struct {
        int x, y, in;
    } cases[] = {{15, 15, 1}, {29, 29, 1}, {31, 15, 0}, {100, 100, 1}, {100, 87, 1}, {100, 83, 0},
                 {86, 86, 0}, {196, 46, 1}, {194, 50, 0}, {320, 5, 1}, {302, 30, 0}};
    for (const auto &c : cases) EXPECT_EQ(PtInRegion(r.region, c.x, c.y) != 0, c.in != 0) << c.x << "," << c.y;
    HRGN cut = CreateRectRgn(0, 0, 150, 150);
    r.intersec(cut);
    EXPECT_TRUE(PtInRegion(cut, 200, 50) == 0); // the other region is unchanged
    EXPECT_TRUE(PtInRegion(r.region, 100, 100));
    EXPECT_FALSE(PtInRegion(r.region, 200, 50));
    // addcreate consumes its argument: the shape is joined to r and the handle deleted, so cut
    // must be neither used nor deleted afterwards. (140, 10) belonged to cut alone, which proves
    // the union.
    r.addcreate(cut);
    EXPECT_EQ(GetObjectType(cut), 0u);
    EXPECT_TRUE(PtInRegion(r.region, 140, 10));
    r.move(1000, 0);
    EXPECT_TRUE(PtInRegion(r.region, 1140, 10));
    EXPECT_FALSE(PtInRegion(r.region, 140, 10));
    // GDI may give a new region the handle value just freed, so an equal handle is accepted as
    // well as a dead one; the point probe then shows that the region is empty.
    HRGN held = r.region;
    r.nouvoclear();
    EXPECT_EQ(GetObjectType(held) == 0 || held == r.region, true);
    EXPECT_FALSE(PtInRegion(r.region, 1140, 10));
    held = r.region;
    // Unlike nouvoclear, which leaves an empty region ready for use, kill leaves no region at all.
    r.kill();
    EXPECT_EQ(r.created, 0);
    EXPECT_EQ(r.region, nullptr);
    EXPECT_EQ(GetObjectType(held), 0u);
}

class WinShape : public ::testing::Test {
  protected:
    HWND window = nullptr;
    void SetUp() override {
        window = CreateWindowExA(0, "STATIC", "t", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 60, 60, 300, 300,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
        _hwndmainwin = window;
        _prinafficher = 0;
        _griderriere = 0;
        _mode = mo_jeu;
        _prinleft = 60;
        _printop = 60;
        _largecranpix = 1280;
        _hautecranpix = 1024;
        _xprembou = 40;
        _ysuibou = 300;
        _decalagrilladroite = _decalagrillenhaut = 0;
        _ecrout.setdpi(96, 96);
        _ecrout.scale = 1.0f;
        _pdevactu = &_ecrout;
        _grillactu = 0;
        clagripage &g = _grilleram[0];
        g.displaymode = 6;
        onehexagon(g);
        g.settaillemmpix(10, 40);
    }
    void TearDown() override {
        killfenetrefond();
        _hexaregion.nouvoclear();
        DestroyWindow(window);
    }
    // Window pixel of a grid point (y up from the grid's origin).
    POINT win(short x, short y) {
        short wx, wy;
        pointregionwin(*_pdevactu, x, y, _regionprin.dx, _regionprin.dy, &wx, &wy);
        return POINT{wx, wy};
    }
};

TEST_F(WinShape, LayoutRegionHoldsCaptionColumnAndHexagonsAndThePlacedWindowHasTheLayoutSize) {
    recalcureg(window);
    EXPECT_EQ(_posiregok, 1);
    RECT wr;
    GetWindowRect(window, &wr);
    // The client origin less the window's corner gives the frame's thickness: the border alone for
    // dx, border and caption for dy, hence dy > dx.
    POINT o = {0, 0};
    ClientToScreen(window, &o);
    short dx = _regionprin.dx, dy = _regionprin.dy;
    EXPECT_EQ(dx, o.x - wr.left);
    EXPECT_EQ(dy, o.y - wr.top);
    EXPECT_GT(dy, dx);
    EXPECT_EQ(wr.left, 60);
    EXPECT_EQ(wr.right - wr.left, _fenetregriwid);
    EXPECT_EQ(_fenetregriwid, 80 + _besoingrigauche + _besoingridroite + 2 * dx);
    EXPECT_EQ(_flechokdroite + _flechokgauche + _flechokhaut + _flechokbas, 0);
    EXPECT_FALSE(IsWindowVisible(window));
    clagripage &g = _grilleram[0];
    POINT c = win(g.gethexacentrix(1), g.gethexacentry(1));
    EXPECT_EQ(c.x, dx + _centregrillx + g.gethexacentrix(1));
    HRGN r = _regionprin.region;
    EXPECT_TRUE(PtInRegion(r, c.x, c.y));
    EXPECT_TRUE(PtInRegion(r, c.x + 30, c.y));
    EXPECT_TRUE(PtInRegion(r, dx + 40, dy / 2));        // caption strip
    EXPECT_TRUE(PtInRegion(r, dx + 35, dy + 250));      // button column
    EXPECT_FALSE(PtInRegion(r, dx + 35, dy + 320));     // below the column
    EXPECT_FALSE(PtInRegion(r, 2, 2));
    EXPECT_FALSE(PtInRegion(r, dx + 80 + _besoingrigauche + _besoingridroite + 3, c.y)); // cut at the frame
    EXPECT_EQ(_fenetrebouthgt, dy + 310);
}

// Cells are 40 pixels, so a disc of four fifths is 32 across with radius 16: 13 pixels from its
// centre is inside, 19 outside. Both probes go outwards along the line from the hexagon's centre,
// away from the central disc.
TEST_F(WinShape, LargeDiscModeUsesCellDiscsOfFourFifthsOfACell) {
    _grilleram[0].displaymode = 8;
    recalcureg(window);
    clagripage &g = _grilleram[0];
    POINT h = win(g.gethexacentrix(1), g.gethexacentry(1));
    POINT c = win(g.getcacentrix(1), g.getcacentry(1));
    double ux = c.x - h.x, uy = c.y - h.y, len = std::sqrt(ux * ux + uy * uy);
    ASSERT_GT(len, 20.0);
    ux /= len;
    uy /= len;
    EXPECT_TRUE(PtInRegion(_regionprin.region, c.x + int(13 * ux), c.y + int(13 * uy)));
    EXPECT_FALSE(PtInRegion(_regionprin.region, c.x + int(19 * ux), c.y + int(19 * uy)));
    EXPECT_TRUE(PtInRegion(_regionprin.region, h.x, h.y));
}

// SetWindowRgn gives the system ownership of the handle it receives, so the layout's region has to
// remain a separate live object after each application.
TEST_F(WinShape, EveryPaintCanApplyTheRegionAgainAndItStaysValid) {
    recalcureg(window);
    clagripage &g = _grilleram[0];
    POINT c = win(g.gethexacentrix(1), g.gethexacentry(1));
    for (int i = 0; i < 3; i++) {
        appliqueregprin(window);
        ASSERT_EQ(GetObjectType(_regionprin.region), static_cast<DWORD>(OBJ_REGION));
        // GetWindowRgn copies into an existing region, so one is created first and deleted by the
        // test. ERROR means that the window has no region.
        HRGN got = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(GetWindowRgn(window, got), ERROR);
        EXPECT_TRUE(PtInRegion(got, c.x, c.y));
        EXPECT_FALSE(PtInRegion(got, 2, 2));
        DeleteObject(got);
    }
    HRGN old = _regionprin.region;
    recalcureg(window); // a new layout releases the region it held
    EXPECT_TRUE(old == _regionprin.region || GetObjectType(old) == 0);
}

// Position changes the window is told of: applying a window region is one of them.
int _changesposition = 0;
WNDPROC _procstatique = nullptr;
LRESULT CALLBACK comptechanges(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_WINDOWPOSCHANGING) _changesposition++;
    return CallWindowProcA(_procstatique, w, m, wp, lp);
}

TEST_F(WinShape, TheRegionIsAppliedOnlyWhenItChangedOrWasRemoved) {
    _procstatique = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(comptechanges)));
    clagripage &g = _grilleram[0];
    recalcureg(window);
    // The steps are cumulative: each expects the window and layout left by the one before, so
    // their order matters.
    const struct {
        const char *step;
        void (*before)(HWND);
        bool applied;
    } steps[] = {
        {"a new layout", [](HWND) {}, true},
        {"the next paint", [](HWND) {}, false},
        {"an equal layout", [](HWND w) { recalcureg(w); }, false},
        {"a larger cell size", [](HWND w) { _grilleram[0].settaillemmpix(10, 60); recalcureg(w); }, true},
        {"the rules pages' removal", [](HWND w) { fenetraffiregle(w); }, true},
        {"a paint after it", [](HWND) {}, false},
    };
    for (const auto &s : steps) {
        s.before(window);
        // Reset after the step's own action, because a layout or a removal can itself change the
        // window's position and would be counted.
        _changesposition = 0;
        appliqueregprin(window);
        EXPECT_EQ(_changesposition > 0, s.applied) << s.step;
        HRGN got = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(GetWindowRgn(window, got), ERROR) << s.step;
        // Holds for skipped applications too: skipping is right only while the window already
        // carries the layout's region.
        EXPECT_TRUE(EqualRgn(got, _regionprin.region)) << s.step;
        DeleteObject(got);
    }
    POINT c = win(g.gethexacentrix(1), g.gethexacentry(1));
    HRGN got = CreateRectRgn(0, 0, 0, 0);
    GetWindowRgn(window, got);
    EXPECT_TRUE(PtInRegion(got, c.x + 65, c.y)); // reached only by the hexagon of 60 px cells
    DeleteObject(got);
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(_procstatique));
}

// The splash spans 400 x 150 from (200, 200), so its centre is (200 + 200, 200 + 75) = (400, 275).
// The probes at 12 and 17 pixels bracket the disc's radius.
TEST_F(WinShape, MinimalRegionIsADiscAtTheSplashCentre) {
    _demleft = 200;
    _demtop = 200;
    _demwid = 400;
    _demhgt = 150;
    // Region and flag are reset so that the 1 expected below can come only from calcuregmini.
    _regionprin.nouvoclear();
    _posiregok = 0;
    calcuregmini(window);
    EXPECT_EQ(_posiregok, 1);
    HRGN got = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(window, got), ERROR);
    EXPECT_TRUE(PtInRegion(got, 400, 275));
    EXPECT_TRUE(PtInRegion(got, 412, 275));
    EXPECT_FALSE(PtInRegion(got, 417, 275));
    DeleteObject(got);
}

TEST_F(WinShape, RulesPagesHaveNoRegionAndAnExactClientArea) {
    recalcureg(window);
    // A region is applied first, so the ERROR below shows that fenetraffiregle removed it.
    appliqueregprin(window);
    _mode = mo_regles;
    _prinleft = 70;
    _printop = 80;
    fenetraffiregle(window);
    HRGN got = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(window, got), ERROR);
    DeleteObject(got);
    RECT wr, cr;
    GetWindowRect(window, &wr);
    GetClientRect(window, &cr);
    EXPECT_EQ(wr.left, 70);
    EXPECT_EQ(wr.top, 80);
    EXPECT_EQ(cr.right - cr.left, 800);
    EXPECT_EQ(cr.bottom - cr.top, 600);
    // SWP_NOSIZE makes the zero sizes ignored: the window only moves, and getwinposition must read
    // the new corner back into the globals.
    SetWindowPos(window, nullptr, 90, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    getwinposition(window);
    EXPECT_EQ(_prinleft, 90);
    EXPECT_EQ(_printop, 100);
    _clawinprin.sethd(window);
    EXPECT_EQ(_clawinprin.winleft, 90);
    EXPECT_EQ(_clawinprin.cliwid, 800);
    EXPECT_EQ(_clawinprin.decalx, _regionprin.dx);
    getsizefenetre(window);
    EXPECT_EQ(_largeurfenetre, 800);
    EXPECT_EQ(_ymidfenetre, 300);
    _clawinprin.clear();
}

// Tests both directions: setgriwinposition shows a window created hidden, then mainwinshowornot
// hides it once the flag is back at 0.
TEST_F(WinShape, ShowingFollowsTheMayShowFlag) {
    _prinafficher = 1;
    setgriwinposition(window);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(_bloquegripaint, 0);
    _prinafficher = 0;
    mainwinshowornot();
    EXPECT_FALSE(IsWindowVisible(window));
}

} // namespace
