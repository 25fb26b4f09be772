// Play controller on Windows: the yes/no box before a load, the splash over the load, the digit-button click.
#include <windows.h>

#include "foundation/startup.h"
#include "foundation/win_startup.h"
#include "shell/platform.h"
#include "shell/playcontroller.h"
#include "shell/win_buttons.h"
#include "shell/win_layers.h"
#include "shell/win_splash.h"

byte demandeouinonsortie(const char* question) { return winboxouinon(question, sb_question) == 1 ? 1 : 0; }

void ecranchargementsortie() {
    // The splash covers the window while the grid is built.
    if (!_visiblune) {
        ShowWindow(_fenetredem, SW_SHOW);
        _visiblune = 1;
        paintimmediat();
    }
    killfenetrefond();
}

void clicboutonchiffresortie(short v) {
    HWND boutons[7] = {nullptr, _hbtnumun, _hbtnudeux, _hbtnutrois, _hbtnuquat, _hbtnucinq, _hbtnusix};
    if (v >= 1 && v <= 6 && boutons[v]) SendMessageA(boutons[v], BM_CLICK, 0, 0);
}
