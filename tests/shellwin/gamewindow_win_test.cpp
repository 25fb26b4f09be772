// Tests under Wine of the started game on the real window procedure: the rules pages, the show command,
// the button column's texts and the remembered window position.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include "foundation/win_drawobjects.h"
#include "shell/commands.h"
#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/outputdevice.h"
#include "shell/rulespages.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "shell/win_layers.h"
#include "shell/win_splash.h"
#include "shell/windowshape.h"
#include "tests/shellwin/devicesurface.h"
#include "tests/shellwin/gamewindow.h"

namespace {

// A press at the centre of a child control reaches it: the point lies in the part of the window that shows
// (its region, when it has one) and the child is the visible control there. The windows of other tests
// may share the screen, so the search stays within the window.
bool atteint(HWND parent, HWND child) {
    RECT r, w;
    GetWindowRect(child, &r);
    GetWindowRect(parent, &w);
    POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    bool montre = GetWindowRgn(parent, rgn) == ERROR || PtInRegion(rgn, p.x - w.left, p.y - w.top);
    DeleteObject(rgn);
    ScreenToClient(parent, &p);
    return montre && ChildWindowFromPointEx(parent, p, CWP_SKIPINVISIBLE) == child;
}

// The bounding box of the window region, or an empty box and false when the window has none.
bool boiteregion(HWND w, RECT* box) {
    *box = RECT{0, 0, 0, 0};
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    bool has = GetWindowRgn(w, r) != ERROR;
    if (has) GetRgnBox(r, box);
    DeleteObject(r);
    return has;
}

std::string boite(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

using Game = GameWindow;

TEST_F(Game, TheRulesPagesShowTheWholeClientAreaAndTheirButtonsTakeClicks) {
    demarre(SW_SHOWNORMAL);
    ASSERT_EQ(_mode, mo_jeu);
    commande(cm_regle);
    ASSERT_EQ(_mode, mo_regles);
    RECT box;
    EXPECT_FALSE(boiteregion(main, &box)) << "region " << boite(box);
    RECT client;
    GetClientRect(main, &client);
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 600);
    // Each page button is what the pointer meets over it, and its click turns the page.
    struct pas {
        HWND* bouton;
        short page;
    };
    for (pas p : {pas{&_hboutregsui, 2}, pas{&_hboutregsui, 3}, pas{&_hboutregprec, 2}}) {
        SCOPED_TRACE(p.page);
        ASSERT_TRUE(atteint(main, *p.bouton));
        SendMessageA(*p.bouton, BM_CLICK, 0, 0);
        pompe();
        EXPECT_EQ(_reglepage, p.page);
        EXPECT_FALSE(boiteregion(main, &box)) << "region " << boite(box);
    }
    ASSERT_TRUE(atteint(main, _hboutfinregle));
    SendMessageA(_hboutfinregle, BM_CLICK, 0, 0);
    pompe();
    EXPECT_EQ(_mode, mo_jeu);
}

TEST_F(Game, AVisitToTheRulesPagesLeavesTheScreenResolutionAndThePlayLayoutAsTheyWere) {
    demarre(SW_SHOWNORMAL);
    HDC screen = GetDC(nullptr);
    const short dpix = (short)GetDeviceCaps(screen, LOGPIXELSX), dpiy = (short)GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(dpix, 100) << "the screen must differ from the resolution of the rules pages";
    ASSERT_EQ(_fenecrout.dpix, dpix);
    RECT window0, region0;
    GetWindowRect(main, &window0);
    ASSERT_TRUE(boiteregion(main, &region0));
    for (int visite = 1; visite <= 2; visite++) {
        SCOPED_TRACE(visite);
        commande(cm_regle);
        ASSERT_EQ(_mode, mo_regles);
        commande(cm_regsui);
        commande(cm_regle);
        ASSERT_EQ(_mode, mo_jeu);
        EXPECT_EQ(_fenecrout.dpix, dpix);
        EXPECT_EQ(_fenecrout.dpiy, dpiy);
        RECT window, region;
        GetWindowRect(main, &window);
        EXPECT_EQ(boite(window), boite(window0));
        ASSERT_TRUE(boiteregion(main, &region));
        EXPECT_EQ(boite(region), boite(region0));
    }
}

TEST_F(Game, StartedMaximisedOrMinimisedTheColumnKeepsItsShapeOnceRestored) {
    for (int cmd : {SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED}) {
        SCOPED_TRACE(cmd);
        demarre(cmd);
        ShowWindow(main, SW_RESTORE);
        pompe();
        EXPECT_FALSE(IsIconic(main));
        EXPECT_FALSE(IsZoomed(main));
        RECT x = rectclient(_hboutquit);
        EXPECT_EQ(boite(x), "40,485 60,505");
        for (HWND h = GetWindow(main, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            EXPECT_FALSE(IsIconic(h)) << GetDlgCtrlID(h);
            EXPECT_FALSE(IsZoomed(h)) << GetDlgCtrlID(h);
        }
        EXPECT_TRUE(IsWindowVisible(_hbtnutrois));
        EXPECT_FALSE(IsIconic(_fenetredem));
        EXPECT_FALSE(IsZoomed(_fenetredem));
        // The window stands where the layout put it and its layers cover its client area.
        RECT w, c;
        GetWindowRect(main, &w);
        GetClientRect(main, &c);
        EXPECT_EQ(boite(w), boite(RECT{_craleft, _cratop, _craleft + _crawid, _cratop + _crahgt}));
        EXPECT_EQ(c.right, _fenfondwid);
        EXPECT_EQ(c.bottom, _fenfondhgt);
        TearDown();
        main = nullptr;
    }
}

// The window's region equals the one its layout computed.
bool formeprevue(HWND w) {
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    bool egal = GetWindowRgn(w, r) != ERROR && EqualRgn(r, _regionprin.region);
    DeleteObject(r);
    return egal;
}

TEST_F(Game, MinimisedTheGameLeavesNoSplashAndItsIconHasTheSystemsShape) {
    for (int cmd : {SW_SHOWMINNOACTIVE, SW_SHOWMINIMIZED, SW_MINIMIZE}) {
        SCOPED_TRACE(cmd);
        demarre(cmd);
        ASSERT_TRUE(IsIconic(main));
        EXPECT_FALSE(IsWindowVisible(_fenetredem)) << "the splash outlives the start";
        EXPECT_EQ(_visiblune, 0);
        RECT box;
        EXPECT_FALSE(boiteregion(main, &box)) << "the icon is cut to the region " << boite(box);
        // Restored, then minimised and restored again in play: shaped by its layout whenever it stands.
        for (int fois = 1; fois <= 2; fois++) {
            SCOPED_TRACE(fois);
            ShowWindow(main, SW_RESTORE);
            pompe();
            ASSERT_FALSE(IsIconic(main));
            EXPECT_TRUE(formeprevue(main));
            ShowWindow(main, SW_MINIMIZE);
            pompe();
            EXPECT_FALSE(boiteregion(main, &box)) << "the icon is cut to the region " << boite(box);
        }
        ShowWindow(main, SW_RESTORE);
        pompe();
        EXPECT_TRUE(formeprevue(main));
        TearDown();
        main = nullptr;
    }
}

// The ink (pixels not of the background colour) of two pictures in the box of half-sizes (bx, by) around
// (x, y): how many ink pixels the reference has, how many pixels differ, and the rows the picture inks.
struct encre {
    int n = 0, differ = 0, top = 10000, bottom = -1;
};
encre compare(HDC got, HDC ref, int x, int y, int bx, int by, COLORREF fond) {
    encre e;
    for (int py = y - by; py <= y + by; py++)
        for (int px = x - bx; px <= x + bx; px++) {
            bool in = GetPixel(ref, px, py) != fond, here = GetPixel(got, px, py) != fond;
            e.n += in;
            e.differ += in != here;
            if (!here) continue;
            if (py < e.top) e.top = py;
            if (py > e.bottom) e.bottom = py;
        }
    return e;
}

TEST_F(Game, TheColumnTextsAreWrittenInTheirOwnFonts) {
    demarre(SW_SHOWNORMAL);
    ASSERT_EQ(_mode, mo_jeu);
    RECT c;
    GetClientRect(main, &c);
    // The same texts written on the column's colour in the fonts of the column.
    DeviceSurface ref(RGB(0, 255, 255), c.right, c.bottom);
    gstring niveau, version, niv;
    _grilleram[0].libgriniveaubis(niveau, 11, 0);
    version.set("V.", vi(_proversion));
    version.cat(".", vi(_sousversion));
    niv.set("Niv.", niveau.text);
    // Each box holds its text and nothing else of the column: no button, no border.
    struct texte {
        const char* quoi;
        short x, y;
        COLORREF couleur;
        short h, w;
        const char* face;
        short bx, by;
    } cases[] = {
        {"1", _bt3x, _bt3y, RGB(255, 0, 255), 24, 8, "Times New Roman", 8, 14},
        {version.text, (short)(_gr6x + 5), _versy, RGB(0, 0, 255), 16, 5, "Arial", 20, 9},
        {niv.text, (short)(_gr6x + 5), _gr6y, RGB(0, 0, 255), 16, 5, "Arial", 14, 9},
    };
    ASSERT_EQ(_nombractu, 1);
    HDC dc = GetDC(main);
    for (const texte& t : cases) {
        SCOPED_TRACE(t.quoi);
        _mapolice.createbis(t.h, t.w, 0, 0, 600, t.face);
        _mapolice.useon(ref.dc);
        _mapolice.colornoback((int)t.couleur);
        ref.d.ecripixab(t.x, t.y, t.quoi, 1);
        _mapolice.enduse();
        encre e = compare(dc, ref.dc, t.x, t.y, t.bx, t.by, RGB(0, 255, 255));
        EXPECT_GT(e.n, 4);
        EXPECT_EQ(e.differ, 0);
        if (t.h == 24) {
            EXPECT_GE(e.bottom - e.top + 1, 13) << "the digit's ink height (10 px in the default font)";
        }
    }
    ReleaseDC(main, dc);
}

TEST_F(Game, TheRememberedPositionIsTheOneTheMoveIsGoingTo) {
    demarre(SW_SHOWNORMAL);
    RECT w;
    GetWindowRect(main, &w);
    RECT vers = {w.left + 240, w.top + 130, w.right + 240, w.bottom + 130};
    EXPECT_EQ(SendMessageA(main, WM_MOVING, 0, (LPARAM)&vers), 1);
    EXPECT_EQ(_prinleft, vers.left);
    EXPECT_EQ(_printop, vers.top);
    // The next layout keeps the window there.
    _posiregok = 0;
    InvalidateRect(main, nullptr, FALSE);
    pompe();
    GetWindowRect(main, &w);
    EXPECT_EQ(w.left, vers.left);
    EXPECT_EQ(w.top, vers.top);
}

TEST_F(Game, MovingTheSplashLeavesTheMainWindowsPositionAlone) {
    demarre(SW_SHOWNORMAL);
    ASSERT_TRUE(_fenetredem);
    const short left = _prinleft, top = _printop;
    RECT vers = {left + 300, top + 200, left + 500, top + 300};
    SendMessageA(_fenetredem, WM_MOVING, 0, (LPARAM)&vers);
    EXPECT_EQ(_prinleft, left);
    EXPECT_EQ(_printop, top);
}

}  // namespace
