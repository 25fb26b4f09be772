// Tests under Wine of the window procedure on the game's own two windows, started as the program starts.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "foundation/chrono.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/rectangle.h"
#include "foundation/trace.h"
#include "shell/catalogue.h"
#include "shell/chronos.h"
#include "shell/commands.h"
#include "shell/cursors.h"
#include "shell/gridpage.h"
#include "shell/gridpasses.h"
#include "shell/messages.h"
#include "shell/outputdevice.h"
#include "shell/playcontroller.h"
#include "shell/rulespages.h"
#include "shell/sound.h"
#include "shell/undo.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "shell/win_layers.h"
#include "shell/win_splash.h"
#include "shell/win_windowproc.h"
#include "shell/windowshape.h"
#include "tests/shellwin/gamewindow.h"
#include "tests/testhelpers.h"

namespace {

// Answers the message boxes of this thread from a thread timer: a box is answered (Yes, else OK) at the
// tick after the one that first saw it, so that the box's own loop runs in between. onfirstbox runs
// once, at the first sighting of the first box.
// A question is answered No when no is set. The texts of a question's two buttons are kept, as "Yes/No".
struct BoxAnswerer {
    static std::set<HWND> seen;
    static std::set<HWND> answered;
    static std::vector<std::string> buttons;
    static void (*onfirstbox)();
    static bool no;
    UINT_PTR timer = 0;

    explicit BoxAnswerer(bool answerno = false) {
        seen.clear();
        answered.clear();
        buttons.clear();
        no = answerno;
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
            if (GetDlgItem(w, IDYES)) buttons.push_back(buttontext(w, IDYES) + "/" + buttontext(w, IDNO));
            if (seen.size() == 1 && onfirstbox) onfirstbox();
        } else if (!answered.count(w)) {
            answered.insert(w);
            PostMessageA(w, WM_COMMAND, GetDlgItem(w, IDYES) ? (no ? IDNO : IDYES) : IDOK, 0);
        }
        return TRUE;
    }
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), visit, 0); }
    static std::string buttontext(HWND box, int id) {
        char t[32] = {0};
        GetDlgItemTextA(box, id, t, sizeof t);
        return t;
    }
};
std::set<HWND> BoxAnswerer::seen;
std::set<HWND> BoxAnswerer::answered;
std::vector<std::string> BoxAnswerer::buttons;
void (*BoxAnswerer::onfirstbox)() = nullptr;
bool BoxAnswerer::no = false;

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
    const char* reglages = "";   // more lines of the parameter file
    HWND mainwin = nullptr;

    void start() {
        // The chronometer as asked, every other setting its default.
        FILE* f = std::fopen(parametres.c_str(), "w");
        ASSERT_TRUE(f);
        std::fputs(chrono ? "chro=1\n" : "chro=0\n", f);
        std::fputs(reglages, f);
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
    // The grid solved: every empty cell but the last given its defined value, the last one by a click, and the
    // solved box answered. Returns that last cell; 0 when the grid could not be solved so.
    short resoutparunclic() {
        clagripage& g = _grilleram[0];
        short derniere = 0;
        for (short c = 1; c <= g.nbcells; c++) {
            if (!g.casestvide(c)) continue;
            if (g.celltable[c].defvalue <= 0) return 0;
            if (derniere) g.setcaseval(derniere, g.celltable[derniere].defvalue);
            derniere = c;
        }
        if (!derniere) return 0;
        g.caseproche(0, 0);   // the cell centres follow the size on screen
        const LPARAM at = MAKELPARAM(_pdevactu->locx + g.getcacentrix(derniere), _pdevactu->locy - g.getcacentry(derniere));
        _nombractu = g.celltable[derniere].defvalue;
        BoxAnswerer answerer;
        SendMessageA(mainwin, WM_LBUTTONDOWN, 0, at);
        SendMessageA(mainwin, WM_LBUTTONUP, 0, at);
        UpdateWindow(mainwin);
        const bool resolue = g.cestfini() && BoxAnswerer::seen.size() == 1 && _resolutime[_grillenjeu].running == 0;
        return resolue ? derniere : 0;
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

TEST_F(GameWindows, TheFirstRightClickOnAnUnmarkedCellFollowsTheRightClickSetting) {
    struct Case {
        const char* reglage;
        unsigned short marks;   // after one right click on the cell's first mark slot
    };
    const Case cases[] = {{"cviz=0\n", 63}, {"cviz=1\n", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reglage);
        reglages = c.reglage;
        start();
        POINT p = {0, 0};
        const short cell = emptycell(&p);
        ASSERT_GT(cell, 0);
        ASSERT_EQ(_grilleram[0].celltable[cell].possuser, 0);
        short x, y;
        _grilleram[0].givepossofuser(cell, 1, x, y);
        const LPARAM at = MAKELPARAM(_pdevactu->locx + x, _pdevactu->locy - y);
        SendMessageA(mainwin, WM_RBUTTONDOWN, 0, at);
        SendMessageA(mainwin, WM_RBUTTONUP, 0, at);
        EXPECT_EQ(_grilleram[0].celltable[cell].possuser, c.marks);
        _grilleram[0].celltable[cell].possuser = 0;
        GameWindow::TearDown();
    }
}

TEST_F(GameWindows, TheReturnToTheGivensAnsweredYesClearsTheUndoHistoryAndTheTime) {
    start();
    const std::string givens = etat();
    POINT p = {0, 0};
    ASSERT_GT(emptycell(&p), 0);
    SendMessageA(mainwin, WM_LBUTTONDOWN, 0, MAKELPARAM(p.x, p.y));
    SendMessageA(mainwin, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    ASSERT_NE(etat(), givens);
    ASSERT_GT(_boutondefaire.effectif(), 0);
    _resolutime[1].ajoutsec(500);
    {
        BoxAnswerer answerer;
        SendMessageA(mainwin, WM_COMMAND, cm_refixe, 0);
        EXPECT_EQ(BoxAnswerer::answered.size(), 1u);
    }
    EXPECT_EQ(etat(), givens);
    EXPECT_EQ(_boutondefaire.effectif(), 0);
    EXPECT_LT(_resolutime[1].getsec(), 2) << "the grid's time was kept";
}

// The questions' buttons speak the game's language, not the system's: the return to the givens, the load of
// another grid and the close box, in the language of the parameter file or the one "FR/EN" turned to.
TEST_F(GameWindows, TheQuestionsButtonsSpeakTheGamesLanguage) {
    struct langue {
        const char* name;
        const char* reglage;   // the language line of the parameter file
        bool bascule;          // "FR/EN" pressed before the questions
        const char* buttons;
    };
    const langue cases[] = {
        {"French", "lng=1\n", false, "&Oui/&Non"},
        {"English", "lng=2\n", false, "&Yes/&No"},
        {"French, then FR/EN", "lng=1\n", true, "&Yes/&No"},
        {"English, then FR/EN", "lng=2\n", true, "&Oui/&Non"},
    };
    const byte language = _globish;
    for (const langue& c : cases) {
        SCOPED_TRACE(c.name);
        reglages = c.reglage;
        start();
        {
            BoxAnswerer answerer(true);   // every question answered No: nothing changes
            if (c.bascule) SendMessageA(mainwin, WM_COMMAND, cm_rosbif, 0);
            SendMessageA(mainwin, WM_COMMAND, cm_refixe, 0);
            SendMessageA(mainwin, WM_COMMAND, cm_grideux, 0);
            SendMessageA(mainwin, WM_CLOSE, 0, 0);
        }
        ASSERT_TRUE(IsWindow(mainwin));
        EXPECT_EQ(_grillenjeu, 1);
        ASSERT_EQ(BoxAnswerer::buttons.size(), 3u);
        for (const std::string& b : BoxAnswerer::buttons) EXPECT_EQ(b, c.buttons);
        GameWindows::TearDown();
        _globish = language;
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
    const short derniere = resoutparunclic();
    ASSERT_GT(derniere, 0) << "grid 1 solved by its defined values and a click, with one box";
    durelapsed& temps = _resolutime[_grillenjeu];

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

namespace {
// An undo while the solved box is open, and whether the chronometer ran then.
byte _courutsouslaboite = 2;
void defairesouslaboite() {
    SendMessageA(_hwndmainwin, WM_COMMAND, cm_defaire, 0);
    _courutsouslaboite = _resolutime[_grillenjeu].running;
}
}  // namespace

TEST_F(GameWindows, AnUndoUnderTheSolvedBoxLetsTheChronometerRunOnlyOnceTheBoxCloses) {
    start();
    const short derniere = resoutparunclic();
    ASSERT_GT(derniere, 0) << "grid 1 solved by its defined values and a click, with one box";
    commande(cm_defaire);
    ASSERT_EQ(_resolutime[_grillenjeu].running, 1);
    BoxAnswerer answerer;
    BoxAnswerer::onfirstbox = defairesouslaboite;   // the box holds no command back
    SendMessageA(mainwin, WM_COMMAND, cm_faire, 0);
    UpdateWindow(mainwin);
    EXPECT_EQ(BoxAnswerer::seen.size(), 1u);
    EXPECT_TRUE(_grilleram[0].casestvide(derniere));
    EXPECT_EQ(_courutsouslaboite, 0) << "the chronometer ran under the solved box";
    EXPECT_EQ(_resolutime[_grillenjeu].running, 1) << "the chronometer stands still once the box closed";
}

namespace {

// ---- The chronometer counts only play ----

// The chronometer of the grid in play runs.
bool runs() { return _resolutime[_grillenjeu].running != 0; }

// What a case does while its first box is open, and whether the chronometer ran once that was done.
void (*_whileopen)() = nullptr;
int _ranwhileopen = -1;
void whilefirstbox() {
    if (_whileopen) _whileopen();
    _ranwhileopen = runs() ? 1 : 0;
}

void closebox() { SendMessageA(_hwndmainwin, WM_CLOSE, 0, 0); }
void quitbutton() { SendMessageA(_hwndmainwin, WM_COMMAND, cm_quit, 0); }
void givensbutton() { SendMessageA(_hwndmainwin, WM_COMMAND, cm_refixe, 0); }
void languagebutton() { SendMessageA(_hwndmainwin, WM_COMMAND, cm_rosbif, 0); }

// The tick count under the test's hand, the grid in play's chronometer running from zero.
struct PausedChronometer : GameWindows {
    void start() {
        GameWindows::start();
        faketicks = 100000;
        settickssource(readfake);
        _resolutime[_grillenjeu].clear();
        chronometrer(1);
        _whileopen = nullptr;
        _ranwhileopen = -1;
    }
};

TEST_F(PausedChronometer, OneCloseQuestionAtATimeAndNoneWhileAnotherBoxIsOpen) {
    struct second {
        const char* name;
        void (*first)();    // opens the first box
        void (*during)();   // what the player does while it is open
    };
    const second cases[] = {
        {"the close box twice", closebox, closebox},
        {"the close box, then X", closebox, quitbutton},
        {"X, then the close box", quitbutton, closebox},
        {"F, then the close box", givensbutton, closebox},
        {"F, then X", givensbutton, quitbutton},
    };
    start();
    for (const second& c : cases) {
        SCOPED_TRACE(c.name);
        const long tones = _bipnombre;
        _whileopen = c.during;
        _ranwhileopen = -1;
        {
            BoxAnswerer answerer(true);   // every question answered No
            BoxAnswerer::onfirstbox = whilefirstbox;
            c.first();
        }
        EXPECT_EQ(BoxAnswerer::seen.size(), 1u) << "a second box came over the first";
        EXPECT_EQ(_bipnombre - tones, 2) << "the refused close or command is not told by its two tones";
        EXPECT_EQ(_ranwhileopen, 0) << "the chronometer ran while the first box was still open";
        ASSERT_TRUE(IsWindow(mainwin));
        EXPECT_TRUE(runs()) << "the play did not resume once the box closed";
        EXPECT_EQ(_chronopauses, 0);
        EXPECT_EQ(_boutignore, 0);
    }
}

TEST_F(PausedChronometer, TheRulesPagesKeepItPausedThroughTheCloseQuestion) {
    start();
    faketicks += 3000;
    SendMessageA(mainwin, WM_COMMAND, cm_regle, 0);
    ASSERT_EQ(_mode, mo_regles);
    {
        BoxAnswerer answerer(true);
        SendMessageA(mainwin, WM_CLOSE, 0, 0);
    }
    ASSERT_EQ(BoxAnswerer::seen.size(), 1u);
    ASSERT_TRUE(IsWindow(mainwin));
    EXPECT_FALSE(runs()) << "answered No in the rules pages, the chronometer runs again";
    faketicks += 20000;   // the player reads the rules
    SendMessageA(mainwin, WM_COMMAND, cm_regle, 0);
    ASSERT_EQ(_mode, mo_jeu);
    EXPECT_TRUE(runs());
    faketicks += 2000;
    EXPECT_EQ(_resolutime[_grillenjeu].getsec(), 5) << "the time spent in the rules pages was counted";
    EXPECT_EQ(_chronopauses, 0);
}

TEST_F(PausedChronometer, TheScrollArrowHelpPausesItAndABoxOpenedMeanwhileDoesNotResumeIt) {
    start();
    const byte language = _globish;
    _flechaide = 1;   // an arrow turns on: the next paint shows the help once
    _flechokbas = 1;
    _whileopen = languagebutton;   // "FR/EN" with its own box, answered while the help stays open
    {
        BoxAnswerer answerer;
        BoxAnswerer::onfirstbox = whilefirstbox;
        InvalidateRect(mainwin, nullptr, FALSE);
        UpdateWindow(mainwin);
    }
    EXPECT_EQ(BoxAnswerer::seen.size(), 2u);
    EXPECT_EQ(_flechaide, 0);
    EXPECT_EQ(_globish, 1 - language);
    EXPECT_EQ(_ranwhileopen, 0) << "the chronometer ran under the scroll-arrow help";
    EXPECT_TRUE(runs()) << "the play did not resume once the last box closed";
    EXPECT_EQ(_chronopauses, 0);
    _globish = language;
    _flechokbas = 0;
}

void minimise() { ShowWindow(_hwndmainwin, SW_MINIMIZE); }
void restore() { ShowWindow(_hwndmainwin, SW_RESTORE); }
void minimiseandrestore() {
    minimise();
    faketicks += 7000;
    restore();
}

TEST_F(PausedChronometer, MinimisedTheGameIsNotPlayedAndRestoredItRunsOn) {
    start();
    faketicks += 2000;
    for (int fois = 1; fois <= 2; fois++) {
        SCOPED_TRACE(fois);
        minimise();
        GameWindow::pompe();
        ASSERT_TRUE(IsIconic(mainwin));
        EXPECT_FALSE(runs()) << "the chronometer runs while the game is minimised";
        faketicks += 19000;
        minimise();   // once more: still one pause
        restore();
        GameWindow::pompe();
        ASSERT_FALSE(IsIconic(mainwin));
        EXPECT_TRUE(runs()) << "restored, the play does not resume";
        EXPECT_EQ(_chronopauses, 0);
    }
    faketicks += 1000;
    EXPECT_EQ(_resolutime[_grillenjeu].getsec(), 3) << "the time spent minimised was counted";
    // A size change of the standing window ("+" on a small grid) does not resume play under a box.
    _whileopen = [] { SendMessageA(_hwndmainwin, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 300)); };
    {
        BoxAnswerer answerer(true);
        BoxAnswerer::onfirstbox = whilefirstbox;
        givensbutton();
    }
    EXPECT_EQ(_ranwhileopen, 0) << "a size change ended the box's pause";
    EXPECT_TRUE(runs());
    EXPECT_EQ(_chronopauses, 0);
}

TEST_F(PausedChronometer, AMinimiseUnderABoxResumesPlayOnlyOnceBothAreOver) {
    struct cas {
        const char* name;
        void (*whileopen)();
        bool restoreafter;   // the window is restored after the box closed
    };
    const cas cases[] = {
        {"minimised and restored while the box is open", minimiseandrestore, false},
        {"minimised while the box is open, restored after it", minimise, true},
    };
    start();
    for (const cas& c : cases) {
        SCOPED_TRACE(c.name);
        _whileopen = c.whileopen;
        _ranwhileopen = -1;
        {
            BoxAnswerer answerer(true);
            BoxAnswerer::onfirstbox = whilefirstbox;
            givensbutton();
        }
        ASSERT_EQ(BoxAnswerer::seen.size(), 1u);
        EXPECT_EQ(_ranwhileopen, 0) << "the chronometer ran while the box was still open";
        if (c.restoreafter) {
            GameWindow::pompe();
            EXPECT_FALSE(runs()) << "the box closed, the play resumed in the minimised game";
            restore();
            GameWindow::pompe();
        }
        ASSERT_FALSE(IsIconic(mainwin));
        EXPECT_TRUE(runs()) << "the play did not resume once the box closed and the game stood again";
        EXPECT_EQ(_chronopauses, 0);
    }
}

// ---- The drawing bracket in the rules pages ----

TEST_F(GameWindows, TheRulesPagesCloseTheDrawingBracketThatTheGridBackgroundOpened) {
    struct avant {
        const char* name;
        short command;   // drops the layers: the next paint draws the grid background again
    };
    start();
    _demandeouinon = answeryes;
    for (avant a : {avant{"+", cm_gros}, avant{"a grid loaded", cm_grideux}}) {
        SCOPED_TRACE(a.name);
        // Both commands before a paint: the rules pages' first paint makes the grid background.
        SendMessageA(mainwin, WM_COMMAND, a.command, 0);
        SendMessageA(mainwin, WM_COMMAND, cm_regle, 0);
        ASSERT_EQ(_mode, mo_regles);
        ASSERT_EQ(_grifondcreated, 0);
        UpdateWindow(mainwin);
        ASSERT_EQ(_grifondcreated, 1);
        EXPECT_EQ(_sabletat, 0) << "the hourglass stays over the rules pages";
        EXPECT_EQ(_grillant, 0);
        EXPECT_STREQ(_pdevactu->originstack.text, "") << "an origin stays pushed";
        SendMessageA(mainwin, WM_MOUSEMOVE, 0, MAKELPARAM(400, 300));
        EXPECT_EQ(_cursourimontre, cu_fleche);
        SendMessageA(mainwin, WM_COMMAND, cm_regle, 0);
        GameWindow::pompe();
        ASSERT_EQ(_mode, mo_jeu);
        EXPECT_EQ(_sabletat, 0);
        EXPECT_STREQ(_pdevactu->originstack.text, "");
    }
}

}  // namespace

namespace {

// Answers Yes to every question of the play controller and the "S" command, and notes them.
std::vector<std::string> _questions;
byte noteyes(const char* q) {
    _questions.push_back(q ? q : "");
    return 1;
}

std::string question(short type, const char* a) {
    gstring t;
    createmsg(t, type, a, "");
    return t.text;
}

// The play state of grid n as the file holds it: its chunks "gvN:A", "gvN:B", ... joined.
std::string etatdufichier(const char* fichier, int n) {
    std::string texte;
    if (FILE* f = std::fopen(fichier, "rb")) {
        char buf[4096];
        size_t lu;
        while ((lu = std::fread(buf, 1, sizeof buf, f)) > 0) texte.append(buf, lu);
        std::fclose(f);
    }
    std::string etat;
    for (char l = 'A'; l <= 'Z'; l++) {
        const std::string cle = "gv" + std::to_string(n) + ":" + l + "=";
        size_t p = texte.find("\n" + cle);
        if (p == std::string::npos) break;
        p += 1 + cle.size();
        etat += texte.substr(p, texte.find_first_of("\r\n", p) - p);
    }
    return etat;
}

// The game on grid 1 with the questions answered Yes; the player's hands on its cells.
struct GridPlay : GameWindows {
    void start() {
        GameWindows::start();
        _questions.clear();
        _demandeouinon = noteyes;
    }
    // A value placed by a left click in an empty cell that allows it; the cell.
    short placevalue() {
        POINT p = {0, 0};
        const short c = emptycell(&p);
        EXPECT_GT(c, 0);
        SendMessageA(mainwin, WM_LBUTTONDOWN, 0, MAKELPARAM(p.x, p.y));
        SendMessageA(mainwin, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        pompe();
        EXPECT_GT(_grilleram[0].celltable[c].value, 0) << "cell " << c;
        return c;
    }
    // All six pencil marks set by a right click in an empty cell (not the one after); the cell.
    short marks(short after) {
        clagripage& g = _grilleram[0];
        g.caseproche(0, 0);
        for (short c = (short)(after + 1); c <= g.nbcells; c++) {
            if (!g.casestvide(c)) continue;
            const int x = _pdevactu->locx + g.getcacentrix(c), y = _pdevactu->locy - g.getcacentry(c);
            SendMessageA(mainwin, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
            SendMessageA(mainwin, WM_RBUTTONDOWN, 0, MAKELPARAM(x, y));
            SendMessageA(mainwin, WM_RBUTTONUP, 0, MAKELPARAM(x, y));
            pompe();
            EXPECT_EQ(g.celltable[c].possuser, 63) << "cell " << c;
            return c;
        }
        ADD_FAILURE() << "no empty cell after " << after;
        return 0;
    }
};

}  // namespace

TEST_F(GridPlay, AnotherGridLookedAtKeepsThePlayOfTheGridLeftAndSSavesItWithTheOthers) {
    start();
    const std::string donnees = etat();
    const short c = placevalue();
    marks(c);
    const std::string laisse = etat();
    ASSERT_NE(laisse, donnees);
    const short entrees = _boutondefaire.effectif();
    ASSERT_GT(entrees, 0);

    commande(cm_grideux);
    ASSERT_EQ(_grillenjeu, 2);
    EXPECT_EQ(_boutondefaire.effectif(), 0) << "grid 1's history came along to grid 2";
    placevalue();
    const std::string deux = etat();
    commande(cm_griun);
    ASSERT_EQ(_grillenjeu, 1);
    EXPECT_EQ(_questions, (std::vector<std::string>{question(ms_charge, "2"), question(ms_charge, "1")}));
    EXPECT_EQ(etat(), laisse) << "grid 1 is not as it was left";
    EXPECT_EQ(_boutondefaire.effectif(), entrees);

    // "S" on grid 1 writes grid 2's play with it, as the game's reader reads it back.
    commande(cm_save);
    EXPECT_EQ(etatdufichier(parametres.c_str(), 1), laisse);
    EXPECT_EQ(etatdufichier(parametres.c_str(), 2), deux);

    // The history of grid 1 undoes its moves: the pencil marks were not recorded, the value was.
    commande(cm_defaire);
    EXPECT_EQ(_grilleram[0].celltable[c].value, 0);
    _valuseram.clear();
    getparamuser();
    gstring relu;
    grilluserfromram(relu, 1);
    EXPECT_EQ(std::string(relu.text), laisse);
    grilluserfromram(relu, 2);
    EXPECT_EQ(std::string(relu.text), deux);
}

TEST_F(GridPlay, ReloadingTheGridInPlayGoesBackToItsSavedStateOrToItsGivens) {
    start();
    const std::string donnees = etat();
    marks(placevalue());
    ASSERT_NE(etat(), donnees);

    // Nothing saved: back to the givens, without the values and marks.
    commande(cm_griun);
    EXPECT_EQ(_questions, std::vector<std::string>{question(ms_recharge, "1")});
    EXPECT_EQ(etat(), donnees) << "the reload kept the play of grid 1";
    EXPECT_EQ(_boutondefaire.effectif(), 0);

    // Saved: back to what was saved, not to what was played since.
    const short c = placevalue();
    commande(cm_save);
    const std::string sauve = etat();
    marks(placevalue());
    ASSERT_NE(etat(), sauve);
    commande(cm_griun);
    EXPECT_EQ(etat(), sauve);
    EXPECT_GT(_grilleram[0].celltable[c].value, 0);
    EXPECT_EQ(_boutondefaire.effectif(), 0);
}
