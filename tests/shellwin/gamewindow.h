// The game started as the entry starts it, up to its message loop, on the real window procedure.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "shell/chronos.h"
#include "shell/playcontroller.h"
#include "shell/undo.h"
#include "shell/win_buttons.h"
#include "shell/win_layers.h"
#include "shell/win_splash.h"
#include "shell/win_windowproc.h"

// The start-up of the entry, without the program-file-name guard and under a title of the tests' own (the
// program's start test looks for the game's window by its title). The windows are destroyed at the end.
struct GameWindow : ::testing::Test {
    HWND main = nullptr;

    // The start-up with the show command given, then every message waiting handled; the parameter file is
    // one that does not exist, so the defaults apply.
    void demarre(int showcmd) {
        DeleteFileA("gamewindow-none.TXT");
        lance(showcmd, "gamewindow-none.TXT");
        pompe();
    }

    // The start-up alone, on the parameter file named.
    void lance(int showcmd, const char* parametres) {
        const demarrage test = {"gamewindow test", parametres, 0, 0};
        const char* echec = demarrejeu(GetModuleHandleA(nullptr), showcmd, test);
        ASSERT_EQ(echec, nullptr) << echec;
        main = _hwndmainwin;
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
        _demandeouinon = demandeouinonsortie;
        _messaboucle = 0;
        if (IsWindow(main)) DestroyWindow(main);
        if (_fenetredem) DestroyWindow(_fenetredem);
        pompe();
        MSG m;
        while (PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
        _hwndmainwin = nullptr;
        _fenetredem = nullptr;
        _visiblune = 0;
        _prinafficher = 0;
        _bonpourcreaboutons = 0;
        _mgridraw = 0;
        _bravo = 0;
        _chronopauses = 0;   // a test may end with a box or the rules pages still open
        _boutondefaire.clear();
        killfenetrefond();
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
