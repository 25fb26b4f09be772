// The program's start-up in its fixed order, up to the message loop: settings, windows, the grid in play.
#include <windows.h>

#include "engine/grid.h"
#include "engine/topology.h"
#include "foundation/gstring.h"
#include "foundation/rectangle.h"
#include "foundation/scalars.h"
#include "foundation/unscramble.h"
#include "foundation/win_startup.h"
#include "shell/catalogue.h"
#include "shell/playcontroller.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "shell/win_cursors.h"
#include "shell/win_splash.h"
#include "shell/win_windowproc.h"
#include "shell/windowshape.h"
#include "stored_literals.h"

const char* demarrejeu(HINSTANCE instance, int showcmd, const demarrage& comment) {
    _globalhinst = instance;
    _bloquegripaint = 0;

    // No catalogue id: only the display mode, the edition number and the grid count are set.
    grilleload(0, "X");
    _goodname.set(decryprivu(lit_programstem), vi(_demonumero));
    debutstandard(_goodname.text);
    globinitvocalcul();
    randominit();
    if (comment.gardenom) controlenomexe(_goodname.text, 1);
    votabrapidite();
    topochainesdebase();
    if (comment.parametres)
        _fidemopara.set(comment.parametres);
    else
        _fidemopara.set(_goodname.text, ".TXT");
    paramdefaut();
    nomgrinit();
    _nombractu = 1;
    getparamuser();
    ramenefenetre();   // a saved position off the screen would hide the game
    _demleft = _prinleft + 200;
    _demtop = _printop + 200;

    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = 0;
    wc.lpfnWndProc = WindProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    wc.hIconSm = LoadIconA(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = _monclassname;
    if (!RegisterClassExA(&wc)) return "Window Registration Failed!";

    creatimadem(showcmd);

    taillegrifen();
    _quicreafen = fe_principale;
    // The buttons cover their part of the client area: a paint of the grid neither draws under them nor
    // makes them paint themselves again.
    HWND window = CreateWindowExA(0, _monclassname, comment.titre ? comment.titre : _goodname.text,
                                  WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                                  _craleft, _cratop, _crawid, _crahgt, nullptr, nullptr, instance, nullptr);
    if (!window) return "Window Creation Failed!";
    EnableWindow(window, TRUE);
    _hwndmainwin = window;
    creacursouris();
    mainwinshowornot();

    _regionprin.decalaset(window);
    _blokselmm.setcarre(40);
    _blokadre.setcarre(40);
    setgriwinposition(window);

    grillecharger(window, _grillenjeu, "", 0);

    settailleprin(_taillechoisie);
    calcuregmini(window);

    _bonpourcreaboutons = 1;
    _prinafficher = 1;
    _griderriere = 0;
    setgriwinposition(window);
    createwinboutons(instance, showcmd);

    _messaboucle = 1;
    return nullptr;
}
