// Tests under Wine of the window procedure on the game's own two windows, started as the program starts.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/grid.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/rectangle.h"
#include "foundation/trace.h"
#include "shell/buttons.h"
#include "shell/catalogue.h"
#include "shell/chronos.h"
#include "shell/commands.h"
#include "shell/gridpage.h"
#include "shell/layers.h"
#include "shell/outputdevice.h"
#include "shell/playcontroller.h"
#include "shell/sound.h"
#include "shell/splash.h"
#include "shell/undo.h"
#include "shell/userparams.h"
#include "shell/win_windowproc.h"
#include "shell/windowshape.h"
#include "tests/shellwin/gamewindow.h"

namespace {

// Answers the message boxes of this thread from a thread timer: a box is answered (Yes, else OK) at the
// tick after the one that first saw it, so that the box's own loop runs in between. onfirstbox runs
// once, at the first sighting of the first box.
struct BoxAnswerer {
    static std::set<HWND> seen;
    static std::set<HWND> answered;
    static void (*onfirstbox)();
    UINT_PTR timer = 0;

    BoxAnswerer() {
        seen.clear();
        answered.clear();
        timer = SetTimer(nullptr, 0, 20, tick);
    }
    ~BoxAnswerer() {
        KillTimer(nullptr, timer);
        onfirstbox = nullptr;
    }
    static BOOL CALLBACK visit(HWND w, LPARAM) {
        char cls[16] = {0};
        GetClassNameA(w, cls, sizeof cls);
        if (std::string(cls) != "#32770" || !IsWindowVisible(w)) return TRUE;
        if (!seen.count(w)) {
            seen.insert(w);
            if (seen.size() == 1 && onfirstbox) onfirstbox();
        } else if (!answered.count(w)) {
            answered.insert(w);
            PostMessageA(w, WM_COMMAND, GetDlgItem(w, IDYES) ? IDYES : IDOK, 0);
        }
        return TRUE;
    }
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), visit, 0); }
};
std::set<HWND> BoxAnswerer::seen;
std::set<HWND> BoxAnswerer::answered;
void (*BoxAnswerer::onfirstbox)() = nullptr;

byte answeryes(const char*) { return 1; }

std::string windowtext(HWND h) {
    char buf[64] = {0};
    GetWindowTextA(h, buf, sizeof buf);
    return buf;
}

// The program's start-up to the first paint, with the real window procedure, on grid 1; chronometers on or
// off as asked.
struct GameWindows : GameWindow {
    // A file of each test's own: the tests of this program run side by side in one folder.
    const std::string parametres =
        std::string("gamewindows-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".TXT";
    byte chrono = 1;
    HWND mainwin = nullptr;

    void start() {
        // The chronometer as asked, every other setting its default.
        FILE* f = std::fopen(parametres.c_str(), "w");
        ASSERT_TRUE(f);
        std::fputs(chrono ? "chro=1\n" : "chro=0\n", f);
        std::fclose(f);
        UnregisterClassA(_monclassname, GetModuleHandleA(nullptr));
        lance(SW_SHOW, parametres.c_str());
        ASSERT_TRUE(_fenetredem);
        _flechaide = 0;
        mainwin = main;
        UpdateWindow(mainwin);   // the first paint shows the main window and hides the splash
        ASSERT_EQ(_grillenjeu, 1);
        ASSERT_TRUE(IsWindowVisible(mainwin));
        ASSERT_EQ(_visiblune, 0);
        ASSERT_EQ(_mode, mo_jeu);
    }
    void TearDown() override {
        GameWindow::TearDown();
        DeleteFileA(parametres.c_str());
    }
    // The play state of the grid on screen: its values and pencil marks.
    std::string etat() {
        gstring s;
        _ptgriactu->getactudata(3, s);
        return s.text;
    }
    // An empty cell, with the current value set to one of its candidates; its client position in *at.
    short emptycell(POINT* at) {
        clagripage& g = _grilleram[0];
        g.ajustepossicase();
        g.caseproche(0, 0);   // the cell centres follow the size on screen
        for (short c = 1; c <= g.nbcells; c++) {
            if (!g.casestvide(c)) continue;
            for (short v = 1; v <= 6; v++) {
                if (!g.isautorisee(c, v)) continue;
                _nombractu = v;
                short x = g.getcacentrix(c), y = g.getcacentry(c);
                at->x = _pdevactu->locx + x;
                at->y = _pdevactu->locy - y;
                return g.caseproche(x, y) == c ? c : 0;
            }
        }
        return 0;
    }
};

TEST_F(GameWindows, MouseMessagesOfTheSplashChangeNothingInTheGrid) {
    start();
    POINT p = {0, 0};
    ASSERT_GT(emptycell(&p), 0);
    const LPARAM at = MAKELPARAM(p.x, p.y);
    struct input {
        const char* name;
        UINT first, second;   // second 0: one message only
    };
    const input inputs[] = {
        {"pointer move", WM_MOUSEMOVE, 0},
        {"left click", WM_LBUTTONDOWN, WM_LBUTTONUP},
        {"right click", WM_RBUTTONDOWN, WM_RBUTTONUP},
    };
    for (const input& in : inputs) {
        SCOPED_TRACE(in.name);
        SetWindowTextA(_hbtlicolo, "");
        const std::string before = etat();
        const short value = _nombractu;
        for (HWND target : {_fenetredem, mainwin}) {
            SendMessageA(target, in.first, 0, at);
            if (in.second) SendMessageA(target, in.second, 0, at);
            if (target == _fenetredem) {
                EXPECT_EQ(etat(), before) << "the splash's input reached the grid";
                EXPECT_EQ(_boutondefaire.effectif(), 0);
                EXPECT_EQ(windowtext(_hbtlicolo), "");
                EXPECT_EQ(_nombractu, value);
            }
        }
        // The same input on the main window acts: a caption for the move, a value or marks for a click.
        if (in.second)
            EXPECT_NE(etat(), before);
        else
            EXPECT_NE(windowtext(_hbtlicolo), "");
        _ptgriactu->retourafixe();
        _grilleram[0].celltable[_casactu].possuser = 0;
        _boutondefaire.clear();
    }
}

TEST_F(GameWindows, AGridLoadedByItsButtonIsRepaintedWithoutWaitingForAnotherMessage) {
    chrono = 0;   // no timer message to launch the repaint later
    start();
    _demandeouinon = answeryes;
    ValidateRect(mainwin, nullptr);
    SendMessageA(mainwin, WM_COMMAND, cm_grideux, 0);
    EXPECT_EQ(_grillenjeu, 2);
    EXPECT_EQ(_visiblune, 1);   // the splash covers the load until the paint
    EXPECT_TRUE(GetUpdateRect(mainwin, nullptr, FALSE)) << "no repaint was asked for grid 2";
    EXPECT_EQ(_mgridraw, 0);
    UpdateWindow(mainwin);
    EXPECT_EQ(_visiblune, 0);
}

TEST_F(GameWindows, ASolvedGridIsAnnouncedOnceEvenWhenTheWindowIsPaintedDuringTheBox) {
    start();
    const long tones = _bipnombre;
    _bravo = 1;
    BoxAnswerer answerer;
    // While the box is open the main window needs painting again, as when the box moves over it.
    BoxAnswerer::onfirstbox = [] { InvalidateRect(_hwndmainwin, nullptr, FALSE); };
    InvalidateRect(mainwin, nullptr, FALSE);
    UpdateWindow(mainwin);
    EXPECT_EQ(BoxAnswerer::seen.size(), 1u);
    EXPECT_EQ(_bipnombre - tones, 3);
    EXPECT_EQ(_bravo, 0);
    EXPECT_FALSE(GetUpdateRect(mainwin, nullptr, FALSE)) << "the paint inside the box did not happen";
}

TEST_F(GameWindows, TheSplashClosedWhileVisibleLeavesNoHandleBehind) {
    start();
    HWND splash = _fenetredem;
    SendMessageA(splash, WM_CLOSE, 0, 0);   // hidden: it stays
    EXPECT_TRUE(IsWindow(splash));
    EXPECT_EQ(_fenetredem, splash);
    showimadem(1);
    _visiblune = 1;
    SendMessageA(splash, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(splash));
    EXPECT_EQ(_fenetredem, nullptr);
    EXPECT_EQ(_visiblune, 0);
}

// Raises the repaint request just before the main window's WM_DESTROY is handled, and notes the main
// window's handle and the request once it has been handled.
HWND _destroyed = nullptr;
HWND _mainafterdestroy = reinterpret_cast<HWND>(1);
byte _requestafterdestroy = 0;
LRESULT CALLBACK beforeprocedure(int code, WPARAM wp, LPARAM lp) {
    const CWPSTRUCT* m = reinterpret_cast<const CWPSTRUCT*>(lp);
    if (code == HC_ACTION && m->message == WM_DESTROY && m->hwnd == _destroyed) _mgridraw = 1;
    return CallNextHookEx(nullptr, code, wp, lp);
}
LRESULT CALLBACK afterprocedure(int code, WPARAM wp, LPARAM lp) {
    const CWPRETSTRUCT* m = reinterpret_cast<const CWPRETSTRUCT*>(lp);
    if (code == HC_ACTION && m->message == WM_DESTROY && m->hwnd == _destroyed) {
        _mainafterdestroy = _hwndmainwin;
        _requestafterdestroy = _mgridraw;
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

TEST_F(GameWindows, TheQuitCommandLaunchesNoRepaintForTheWindowItDestroys) {
    chrono = 0;   // no timer message to spend the request while the question is open
    start();
    ValidateRect(mainwin, nullptr);
    _destroyed = mainwin;
    HHOOK before = SetWindowsHookExA(WH_CALLWNDPROC, beforeprocedure, nullptr, GetCurrentThreadId());
    HHOOK after = SetWindowsHookExA(WH_CALLWNDPROCRET, afterprocedure, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(before && after);
    {
        BoxAnswerer answerer;   // "Yes" to the close question
        SendMessageA(mainwin, WM_COMMAND, cm_quit, 0);
    }
    UnhookWindowsHookEx(before);
    UnhookWindowsHookEx(after);
    EXPECT_EQ(BoxAnswerer::seen.size(), 1u);
    EXPECT_FALSE(IsWindow(mainwin));
    EXPECT_EQ(_mainafterdestroy, nullptr) << "the main window's handle outlived its WM_DESTROY";
    EXPECT_EQ(_hwndmainwin, nullptr);
    // Neither the WM_DESTROY nor the close and the command around it spent the request on the dying window.
    EXPECT_EQ(_requestafterdestroy, 1);
    EXPECT_EQ(_mgridraw, 1);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(m.wParam, 0u);
}

TEST_F(GameWindows, AMessageNestedInAnotherKeepsTheOuterMessagesScratchTexts) {
    start();
    wimessagedebut();   // an outer message, as one whose handler has a box open
    const char* outer = wi(4321);
    SendMessageA(mainwin, WM_SETCURSOR, (WPARAM)mainwin, 0);
    ASSERT_NE(_lichawi.head, nullptr);
    EXPECT_EQ(_lichawi.head->text, outer);
    EXPECT_STREQ(_lichawi.head->text, "4321");
    wimessagefin();
    SendMessageA(mainwin, WM_SETCURSOR, (WPARAM)mainwin, 0);   // the next outermost message empties it
    EXPECT_EQ(_lichawi.head, nullptr);
}

}  // namespace

TEST_F(GameWindows, AVisitToTheRulesPagesBringsBackThePlayAsItWasLeft) {
    start();
    POINT p = {0, 0};
    const short cell = emptycell(&p);
    ASSERT_GT(cell, 0);
    const LPARAM at = MAKELPARAM(p.x, p.y);
    const std::string givens = etat();
    // A value placed and saved, then erased: the saved text still holds it, the play does not.
    SendMessageA(mainwin, WM_LBUTTONDOWN, 0, at);
    SendMessageA(mainwin, WM_LBUTTONUP, 0, at);
    ASSERT_NE(etat(), givens);
    gstring saved;
    _ptgriactu->getactudata(3, saved);
    memogrilluser(_grillenjeu, saved.text);
    SendMessageA(mainwin, WM_LBUTTONDOWN, 0, at);
    SendMessageA(mainwin, WM_LBUTTONUP, 0, at);
    ASSERT_EQ(etat(), givens);
    const short undone = _boutondefaire.effectif();

    for (short id : {cm_regle, cm_regle}) {
        SendMessageA(mainwin, WM_COMMAND, id, 0);
        UpdateWindow(mainwin);   // the first paint after the return replays what the load queued
    }
    ASSERT_EQ(_mode, mo_jeu);
    EXPECT_EQ(etat(), givens) << "the saved value came back over the erasure";
    EXPECT_EQ(_grilleram[0].celltable[cell].value, 0);
    EXPECT_EQ(_boutondefaire.effectif(), undone);
}

TEST_F(GameWindows, ARedoThatSolvesTheGridIsAnnouncedOnceAndStopsItsChronometerAndAnUndoRunsItAgain) {
    start();
    clagripage& g = _grilleram[0];
    // Every empty cell but the last given its defined value; the last one takes it by a click.
    short derniere = 0;
    for (short c = 1; c <= g.nbcells; c++) {
        if (!g.casestvide(c)) continue;
        ASSERT_GT(g.celltable[c].defvalue, 0) << "cell " << c << " has a defined value";
        if (derniere) g.setcaseval(derniere, g.celltable[derniere].defvalue);
        derniere = c;
    }
    ASSERT_GT(derniere, 0);
    g.caseproche(0, 0);   // the cell centres follow the size on screen
    const LPARAM at = MAKELPARAM(_pdevactu->locx + g.getcacentrix(derniere), _pdevactu->locy - g.getcacentry(derniere));
    _nombractu = g.celltable[derniere].defvalue;
    durelapsed& temps = _resolutime[_grillenjeu];
    {
        BoxAnswerer answerer;
        SendMessageA(mainwin, WM_LBUTTONDOWN, 0, at);
        SendMessageA(mainwin, WM_LBUTTONUP, 0, at);
        UpdateWindow(mainwin);
        ASSERT_TRUE(g.cestfini());
        ASSERT_EQ(BoxAnswerer::seen.size(), 1u);
        ASSERT_EQ(temps.running, 0);
    }

    commande(cm_defaire);
    EXPECT_TRUE(g.casestvide(derniere));
    EXPECT_EQ(temps.running, 1) << "the chronometer of the grid opened again by an undo stands still";

    BoxAnswerer answerer;
    const long tones = _bipnombre;
    SendMessageA(mainwin, WM_COMMAND, cm_faire, 0);
    UpdateWindow(mainwin);
    EXPECT_EQ(g.getcaseval(derniere), g.celltable[derniere].defvalue);
    EXPECT_EQ(BoxAnswerer::seen.size(), 1u) << "solved boxes after the redo";
    EXPECT_EQ(_bipnombre - tones, 3);
    EXPECT_EQ(temps.running, 0) << "the chronometer of the grid solved by a redo runs on";
    // Painted again, the grid is not announced again.
    InvalidateRect(mainwin, nullptr, FALSE);
    UpdateWindow(mainwin);
    pompe();
    EXPECT_EQ(BoxAnswerer::seen.size(), 1u);
    EXPECT_EQ(_bipnombre - tones, 3);
}
