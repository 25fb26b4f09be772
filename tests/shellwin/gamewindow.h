// The game started as the entry starts it, up to its message loop, on the real window procedure.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "engine/grid.h"
#include "engine/topology.h"
#include "foundation/gstring.h"
#include "foundation/rectangle.h"
#include "foundation/scalars.h"
#include "foundation/unscramble.h"
#include "foundation/win_startup.h"
#include "shell/buttons.h"
#include "shell/catalogue.h"
#include "shell/playcontroller.h"
#include "shell/splash.h"
#include "shell/userparams.h"
#include "shell/win_windowproc.h"
#include "shell/windowshape.h"
#include "stored_literals.h"

// The start-up of the entry with the show command given, then every message waiting handled; the parameter
// file is one that does not exist, so the defaults apply. The windows are destroyed at the end.
struct GameWindow : ::testing::Test {
    HWND main = nullptr;

    void demarre(int showcmd) {
        HINSTANCE instance = GetModuleHandleA(nullptr);
        _globalhinst = instance;
        grilleload(0, "X");
        _goodname.set(decryprivu(lit_programstem), vi(_demonumero));
        debutstandard(_goodname.text);
        globinitvocalcul();
        votabrapidite();
        topochainesdebase();
        _fidemopara.set("gamewindow-none.TXT");
        DeleteFileA(_fidemopara.text);
        paramdefaut();
        nomgrinit();
        _nombractu = 1;
        getparamuser();
        _demleft = _prinleft + 200;
        _demtop = _printop + 200;

        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = WindProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
        wc.lpszClassName = _monclassname;
        ASSERT_TRUE(RegisterClassExA(&wc));
        creatimadem(showcmd);
        taillegrifen();
        _quicreafen = fe_principale;
        // A title of its own: the program's start test looks for the game's window by its title.
        main = CreateWindowExA(0, _monclassname, "gamewindow test", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                               _craleft, _cratop, _crawid, _crahgt, nullptr, nullptr, instance, nullptr);
        ASSERT_TRUE(main);
        _hwndmainwin = main;
        creacursouris();
        mainwinshowornot();
        _regionprin.decalaset(main);
        _blokselmm.setcarre(40);
        _blokadre.setcarre(40);
        setgriwinposition(main);
        grillecharger(main, _grillenjeu, "", 0);
        settailleprin(_taillechoisie);
        calcuregmini(main);
        _bonpourcreaboutons = 1;
        _prinafficher = 1;
        _griderriere = 0;
        setgriwinposition(main);
        createwinboutons(instance, showcmd);
        _messaboucle = 1;
        pompe();
    }

    // Every message waiting, painting included, handled as the message loop would.
    static void pompe() {
        MSG m;
        for (int n = 0; n < 500 && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); n++) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }

    // A command as a click on its button delivers it, then the repaint it asks for.
    void commande(int id) {
        SendMessageA(main, WM_COMMAND, (WPARAM)id, 0);
        pompe();
    }

    void TearDown() override {
        _messaboucle = 0;
        if (main) DestroyWindow(main);
        if (_fenetredem) DestroyWindow(_fenetredem);
        pompe();
        _hwndmainwin = nullptr;
        _fenetredem = nullptr;
        UnregisterClassA(_monclassname, GetModuleHandleA(nullptr));
    }
};

// The rectangle of a child control in its parent's client pixels.
inline RECT rectclient(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), (POINT*)&r, 2);
    return r;
}
