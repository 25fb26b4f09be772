// The game started as the entry starts it, up to its message loop, on the real window procedure.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "foundation/drawobjects.h"
#include "shell/win_buttons.h"
#include "shell/win_cursors.h"
#include "shell/win_layers.h"
#include "shell/win_splash.h"
#include "shell/win_windowproc.h"
#include "shell/windowshape.h"
#include "tests/shell/shell_testing.h"

// The Windows side of the shell's state, put back with the rest: the handles of the game's windows,
// controls, cursors and layers, and the region's client offsets.
namespace etatshell {

inline bool retientwindows() {
    retiens(_hbtrosbif, _hbtgriun, _hbtgrideux, _hbtgritrois, _hbtgriquat, _hbtgricinq, _hboutpetit, _hboutgros,
            _hboutregle, _hboutinfo, _hbtlicolo, _hbtdefaire, _hbtfaire, _hbtnuzero, _hbtnumun, _hbtnudeux,
            _hbtnutrois, _hbtnuquat, _hbtnucinq, _hbtnusix, _hbtchrono, _hboutrefixe, _hboutsave, _hboutquit,
            _hboutregprec, _hboutregsui, _hboutfinregle, _policeboutons);
    retiens(_hcurfleche, _hcursablier, _hcurchiffrehun, _hcurchiffredeux, _hcurchiffretrois, _hcurchiffrequat,
            _hcurchiffrecinq, _hcurchiffresix, _hcurscratcroix, _hcurscratbombe, _hcurpetithex, _cursourisave,
            _cursouriforme);
    retiens(_fenetrefond, _grillefond, _grilletout, _fenfondcreated, _grifondcreated, _gritoutcreated,
            _fenfondwid, _fenfondhgt, _fondecran);
    retiens(_fenetredem, _visiblune, _globalhinst, _horsnormale);
    retiens(_regionprin.dx, _regionprin.dy, _hexaregion.dx, _hexaregion.dy, _fenetreregion, _fenetreramenee);
    return true;
}

inline const bool _retientwindows = retientwindows();

}  // namespace etatshell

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

    // The game's windows closed and their messages drained, its layers and window class released, then the
    // shell's state put back as the test program started with it.
    void ferme() {
        _messaboucle = 0;   // no layered paint while the windows go
        if (IsWindow(main)) DestroyWindow(main);
        if (_fenetredem) DestroyWindow(_fenetredem);
        pompe();
        MSG m;
        while (PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
        killfenetrefond();
        UnregisterClassA(_monclassname, GetModuleHandleA(nullptr));
        etatshell::remet();
        main = nullptr;
    }

    void TearDown() override { ferme(); }
};

// The rectangle of a child control in its parent's client pixels.
inline RECT rectclient(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), (POINT*)&r, 2);
    return r;
}
