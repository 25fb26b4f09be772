// Tests of the button column, the cursors and the splash window on a real hidden main window.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "shell/catalogue.h"
#include "shell/playcontroller.h"
#include "shell/rulespages.h"
#include "shell/sound.h"
#include "shell/undo.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "shell/win_cursors.h"
#include "shell/win_splash.h"
#include "shell/windowproc.h"
#include "tests/shell/shell_testing.h"

namespace {

// Builds a real main window for each fixture test, has the shell create its controls on it, and
// reads their state back through Win32 calls. A simulated click makes the button send WM_COMMAND
// to testproc, which records the id or refuses it under the shell's own guard. These three
// variables are at file level because the window procedure has no access to the fixture; SetUp
// resets them. The cursor test needs no window and stands outside the fixture.
std::vector<int> _commandes; // ids of the commands run
int _refusees = 0;           // commands refused by the guard
int _imbrique = 0;           // id clicked from inside a running command

// A command runs inside the guard; the one that arrives while another runs only beeps.
LRESULT CALLBACK testproc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND) {
        // A positive value means that a command is still running. The refusal returns before the
        // guard is touched, so the outer command still holds it.
        if (_boutignore > 0) {
            _refusees++;
            bip(800, 1);
            return 0;
        }
        boutonbloquer();
        _commandes.push_back(LOWORD(wp));
        // SendMessageA returns only after the click has been handled, so the nested WM_COMMAND
        // re-enters this procedure while the guard is held. Moving this call after boutonlaisser
        // would let the nested command run.
        if (_imbrique) SendMessageA(GetDlgItem(w, _imbrique), BM_CLICK, 0, 0);
        boutonlaisser();
        return 0;
    }
    return DefWindowProcA(w, msg, wp, lp);
}

// Gives each test a fresh main window of the game's class, with five grids and the chronometer
// turned on. The controls aren't created here: a test first adjusts the settings, then calls cree.
struct ButtonsWin : ::testing::Test {
    void SetUp() override {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = testproc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = _monclassname;
        RegisterClassA(&wc);
        _hwndmainwin = CreateWindowExA(0, _monclassname, "main", WS_CAPTION | WS_SYSMENU, 10, 10, 400, 600, nullptr,
                                       nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(_hwndmainwin);
        _grinombre = 5;
        _avechrono = 1;
        _commandes.clear();
        _refusees = 0;
        _imbrique = 0;
    }
    // The window and the test's class under the game's class name, which a game started later registers.
    void TearDown() override {
        // The window goes first, since a class can't be unregistered while one of its windows
        // exists. Its child controls are destroyed with it.
        DestroyWindow(_hwndmainwin);
        UnregisterClassA(_monclassname, GetModuleHandleA(nullptr));
    }
    // Sets the mode and the two flags before creating the controls, so that they start in the
    // state of mode m.
    void cree(short m) {
        _mode = m;
        _bonpourcreaboutons = 1;
        _prinafficher = 1;
        createwinboutons(GetModuleHandleA(nullptr), SW_SHOW);
    }
};

// Reads the control's own style bit. IsWindowVisible would also require the parent to be visible,
// and the main window is created without WS_VISIBLE.
bool montre(HWND h) { return (GetWindowLongA(h, GWL_STYLE) & WS_VISIBLE) != 0; }
// Text beyond 31 characters is cut, which is ample for these labels. The buffer starts empty, so a
// control without text gives "".
std::string texte(HWND h) {
    char b[32] = "";
    GetWindowTextA(h, b, sizeof b);
    return b;
}
std::string classe(HWND h) {
    char b[32] = "";
    GetClassNameA(h, b, sizeof b);
    return b;
}

TEST_F(ButtonsWin, NothingIsCreatedBeforeStartUpAllowsIt) {
    EXPECT_EQ(creabouton(99, "x", 0, 0, 10, 10), nullptr);
    EXPECT_EQ(GetWindow(_hwndmainwin, GW_CHILD), nullptr);
}

TEST_F(ButtonsWin, ChildrenCarryTheirIdsTextsClassesAndRectangles) {
    cree(mo_jeu);
    // Id 22 occurs twice, for the two Static controls, so the rows go by window handle and not by
    // looking up an id.
    const struct {
        HWND *h;
        int id;
        const char *texte, *classe;
        int x, y, w, hgt;
    } cases[] = {
        {&_hbtrosbif, 34, "FR/EN", "Button", 30, 20, 50, 20}, {&_hbtgricinq, 28, "Gr5", "Button", 40, 120, 30, 20},
        {&_hboutgros, 12, "+", "Button", 55, 160, 15, 20},    {&_hbtlicolo, 22, "", "Static", 30, 230, 50, 15},
        {&_hbtnutrois, 25, "3", "Button", 40, 330, 20, 20},   {&_hbtchrono, 22, "", "Static", 30, 415, 50, 15},
        {&_hboutquit, 17, "X", "Button", 40, 485, 20, 20},    {&_hboutregsui, 20, ">", "Button", 730, 530, 30, 30},
        {&_hboutfinregle, 18, "R", "Button", 30, 490, 30, 30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.texte);
        ASSERT_TRUE(*c.h);
        EXPECT_EQ(GetParent(*c.h), _hwndmainwin);
        EXPECT_EQ(GetDlgCtrlID(*c.h), c.id);
        EXPECT_EQ(texte(*c.h), c.texte);
        // Window class names are not case-sensitive, so the comparison ignores case too.
        EXPECT_STRCASEEQ(classe(*c.h).c_str(), c.classe);
        EXPECT_TRUE(GetWindowLongA(*c.h, GWL_STYLE) & WS_BORDER);
        RECT r;
        GetWindowRect(*c.h, &r);
        // GetWindowRect answers in screen coordinates. The rectangle is converted as two points to
        // the main window's client area, where the expected positions are given.
        MapWindowPoints(nullptr, _hwndmainwin, (POINT *)&r, 2);
        EXPECT_EQ(r.left, c.x);
        EXPECT_EQ(r.top, c.y);
        EXPECT_EQ(r.right - r.left, c.w);
        EXPECT_EQ(r.bottom - r.top, c.hgt);
    }
    EXPECT_EQ((HGDIOBJ)SendMessageA(_hbtchrono, WM_GETFONT, 0, 0), GetStockObject(DEFAULT_GUI_FONT));
    int n = 0;
    // Walks the direct children. The table above covers only some of the controls, and this count
    // checks that the whole set was created, with none extra.
    for (HWND h = GetWindow(_hwndmainwin, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) n++;
    EXPECT_EQ(n, bo_nombre);
}

TEST_F(ButtonsWin, OneGridAndNoChronometerLeaveThoseControlsOut) {
    _grinombre = 1;
    _avechrono = 0;
    cree(mo_jeu);
    EXPECT_EQ(_hbtgriun, nullptr);
    EXPECT_EQ(_hbtchrono, nullptr);
    int n = 0;
    for (HWND h = GetWindow(_hwndmainwin, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) n++;
    // Two handles are checked by name; the count shows that six controls in all were left out.
    EXPECT_EQ(n, bo_nombre - 6);
    _avechrono = 1;
}

TEST_F(ButtonsWin, EnabledAndShownPerMode) {
    cree(mo_jeu);
    EXPECT_TRUE(IsWindowEnabled(_hbtnuzero));
    EXPECT_TRUE(IsWindowEnabled(_hboutsave));
    EXPECT_FALSE(IsWindowEnabled(_hbtdefaire)); // nothing to undo
    EXPECT_TRUE(montre(_hbtnusix));
    EXPECT_FALSE(montre(_hboutfinregle));
    _boutondefaire.ajoute("2,5");
    boutaffiches();
    EXPECT_TRUE(IsWindowEnabled(_hbtdefaire));
    // into the rules pages: the column goes, the page buttons come, digits are disabled
    _mode = mo_regles;
    _reglepage = 1;
    showwinboutons(SW_HIDE);
    boutaffiches();
    EXPECT_FALSE(montre(_hbtnusix));
    EXPECT_FALSE(IsWindowEnabled(_hbtnusix));
    EXPECT_FALSE(IsWindowEnabled(_hboutgros));
    EXPECT_FALSE(IsWindowEnabled(_hbtdefaire));
    EXPECT_TRUE(montre(_hboutfinregle));
    EXPECT_TRUE(montre(_hboutregsui));
    EXPECT_FALSE(montre(_hboutregprec));
    // Page 9 is the last, so "next" disappears and "previous" comes, the reverse of page 1. The
    // call to boutaffiches alone makes the change.
    _reglepage = 9;
    boutaffiches();
    EXPECT_TRUE(montre(_hboutregprec));
    EXPECT_FALSE(montre(_hboutregsui));
    // back to no grid in play: the column is shown, play buttons stay disabled, "X" enabled
    _mode = mo_sansgrille;
    showwinboutons(SW_SHOW);
    boutaffiches();
    EXPECT_TRUE(montre(_hbtnusix));
    EXPECT_FALSE(IsWindowEnabled(_hbtnusix));
    EXPECT_TRUE(IsWindowEnabled(_hbtrosbif));
    EXPECT_TRUE(IsWindowEnabled(_hboutquit));
    EXPECT_FALSE(montre(_hboutfinregle));
    _reglepage = 1;
}

TEST_F(ButtonsWin, ClickGivesTheCommandAndTheGuardRefusesAReenteredOne) {
    cree(mo_jeu);
    SendMessageA(_hbtnuquat, BM_CLICK, 0, 0);
    ASSERT_EQ(_commandes, std::vector<int>{16});
    // The beep counter keeps running from test to test, so only its increase is checked.
    long bips = _bipnombre;
    _imbrique = 26; // the command "0" clicks "1" while it runs
    SendMessageA(_hbtnuzero, BM_CLICK, 0, 0);
    // "0" records 27 and then clicks "1" from inside. That click is refused with one beep, so 26
    // is absent, and the guard must be back at 0 afterwards.
    EXPECT_EQ(_commandes, (std::vector<int>{16, 27}));
    EXPECT_EQ(_refusees, 1);
    EXPECT_EQ(_bipnombre, bips + 1);
    EXPECT_EQ(_boutignore, 0);
    // Left at 26, the next click on "1" would click the same button again from inside its own
    // command.
    _imbrique = 0;
    SendMessageA(_hbtnumun, BM_CLICK, 0, 0); // after the guard is released the same button works
    EXPECT_EQ(_commandes, (std::vector<int>{16, 27, 26}));
}

TEST(CursorsWin, OwnCursorsAreCreatedWithTheirHotSpotsSetAndDestroyed) {
    // Repeating the cycle checks that the cursors can be created again after being destroyed.
    for (int round = 0; round < 20; round++) {
        creacursouris();
        // Copies of the handles, in the order of _formescursouris, are kept because they are
        // tested again after destrucursou.
        HCURSOR made[9] = {_hcurchiffrehun, _hcurchiffredeux, _hcurchiffretrois, _hcurchiffrequat, _hcurchiffrecinq,
                           _hcurchiffresix, _hcurscratcroix,  _hcurscratbombe,   _hcurpetithex};
        ASSERT_TRUE(_hcurfleche);
        ASSERT_TRUE(_hcursablier);
        for (int i = 0; i < 9; i++) {
            ICONINFO info;
            ASSERT_TRUE(GetIconInfo(made[i], &info)) << i;
            EXPECT_FALSE(info.fIcon);
            EXPECT_EQ((int)info.xHotspot, _formescursouris[i].hotx);
            EXPECT_EQ((int)info.yHotspot, _formescursouris[i].hoty);
            // GetIconInfo hands over new bitmaps that the caller must delete. A monochrome cursor
            // has no colour bitmap.
            DeleteObject(info.hbmMask);
            if (info.hbmColor) DeleteObject(info.hbmColor);
        }
        if (round == 0) {
            short valeur = _nombractu;
            _nombractu = 4;
            fixecursouris(1);
            EXPECT_EQ(GetCursor(), _hcurchiffrequat);
            _nombractu = 0;
            fixecursouris(0);
            EXPECT_EQ(GetCursor(), _hcurscratcroix);
            sablierdeb();
            EXPECT_EQ(GetCursor(), _hcursablier);
            sablierfin();
            EXPECT_EQ(GetCursor(), _hcurscratcroix);
            _nombractu = valeur;
            // Puts the arrow back so that the cursor in use isn't one of those destroyed next.
            SetCursor(_hcurfleche);
        }
        destrucursou();
        EXPECT_EQ(_hcurpetithex, nullptr);
        for (int i = 0; i < 9; i++) {
            ICONINFO info;
            // The call fails on a destroyed handle, which shows that the cursor itself is gone and
            // not merely its variable.
            EXPECT_FALSE(GetIconInfo(made[i], &info)) << "cursor " << i << " still alive";
        }
    }
}

TEST_F(ButtonsWin, SplashIsATopmostPanelPaintedLightBlueThatHidesAndShows) {
    ASSERT_TRUE(creatimadem(SW_SHOWNOACTIVATE));
    ASSERT_TRUE(_fenetredem);
    EXPECT_EQ(_visiblune, 1);
    LONG ex = GetWindowLongA(_fenetredem, GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_TOPMOST);
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(GetWindowLongA(_fenetredem, GWL_STYLE) & WS_POPUP);
    RECT r;
    GetWindowRect(_fenetredem, &r);
    EXPECT_EQ(r.left, _demleft);
    EXPECT_EQ(r.top, _demtop);
    EXPECT_EQ(r.right - r.left, _demwid);
    EXPECT_EQ(r.bottom - r.top, _demhgt);
    EXPECT_TRUE(IsWindowVisible(_fenetredem));
    EXPECT_EQ(paintimmediat(), 1);

    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    // Made from the screen's context because a new memory context holds a monochrome bitmap, and
    // one compatible with it would lose the colours.
    HBITMAP bmp = CreateCompatibleBitmap(screen, _demwid, _demhgt);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(mem, bmp);
    HGDIOBJ police = GetCurrentObject(mem, OBJ_FONT);
    paintune(mem);
    EXPECT_EQ(GetCurrentObject(mem, OBJ_FONT), police); // its own font is taken out again
    // A COLORREF holds blue in the high byte: blue 255, green 153, red 153.
    EXPECT_EQ(GetPixel(mem, 3, 3), 0xff9999u);
    int noirs = 0;
    // Counts pure black pixels in a band of 40 rows starting a fifth of the way down; a height of
    // 150 gives rows 30 to 69.
    for (int y = _demhgt / 5; y < _demhgt / 5 + 40; y++)
        for (int x = 0; x < _demwid; x++) noirs += GetPixel(mem, x, y) == 0;
    EXPECT_GT(noirs, 100); // the title is written
    // The bitmap must be out of the context before it can be deleted.
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);

    showimadem(0);
    EXPECT_FALSE(IsWindowVisible(_fenetredem));
    showimadem(1);
    EXPECT_TRUE(IsWindowVisible(_fenetredem));
    // TearDown destroys only the main window, so the splash is removed here and its globals are
    // reset for later tests.
    DestroyWindow(_fenetredem);
    _fenetredem = nullptr;
    _visiblune = 0;
}

} // namespace
