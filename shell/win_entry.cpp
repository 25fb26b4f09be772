// The program's start-up in its fixed order, up to the message loop: settings, windows, the grid in play.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/topology.h"
#include "foundation/gstring.h"
#include "foundation/rectangle.h"
#include "foundation/scalars.h"
#include "foundation/unscramble.h"
#include "foundation/win_startup.h"
#include "shell/catalogue.h"
#include "shell/messages.h"
#include "shell/playcontroller.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "shell/win_cursors.h"
#include "shell/win_splash.h"
#include "shell/win_windowproc.h"
#include "shell/windowshape.h"
#include "stored_literals.h"

namespace {

// One copy of the game per folder. The first copy marks the parameter file's folder with a named shared
// block that holds its main window; the system removes the mark when that copy ends, however it ends. A
// second copy that finds the mark brings that window forward and ends, so that two copies never save over
// each other's progress.
HANDLE marque = nullptr;

// The mark's name: the program's name and the identity of the parameter file's folder (volume and file
// index), the same through every path to the folder; its full path when the system gives no identity.
std::string nommarque() {
    DWORD n = GetFullPathNameA(_fidemopara.text, 0, nullptr, nullptr);
    if (n == 0) return std::string();
    std::vector<char> plein(n + 1);
    char* nomfichier = nullptr;
    if (GetFullPathNameA(_fidemopara.text, n + 1, plein.data(), &nomfichier) == 0) return std::string();
    std::string dossier = nomfichier ? std::string(plein.data(), nomfichier) : std::string(plein.data());
    std::string id;
    // Backup semantics: the call that opens a directory.
    HANDLE d = CreateFileA(dossier.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION info;
    if (d != INVALID_HANDLE_VALUE && GetFileInformationByHandle(d, &info)) {
        char texte[40];
        std::snprintf(texte, sizeof texte, "%08lx-%08lx%08lx", info.dwVolumeSerialNumber, info.nFileIndexHigh,
                      info.nFileIndexLow);
        id = texte;
    } else {
        // A backslash would stand for a namespace in an object's name.
        for (char c : dossier) id += c == '\\' ? '/' : (c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c);
    }
    if (d != INVALID_HANDLE_VALUE) CloseHandle(d);
    return std::string(_goodname.text) + "-" + id;
}

// The main window that the mark holds, when it is still a window of the game.
HWND fenetremarquee(HANDLE m) {
    // A read-only view, read plainly: an interlocked read would write to it.
    volatile LONG* vue = (volatile LONG*)MapViewOfFile(m, FILE_MAP_READ, 0, 0, sizeof(LONG));
    if (!vue) return nullptr;
    HWND w = (HWND)(LONG_PTR)*vue;
    UnmapViewOfFile((const void*)vue);
    char classe[16] = "";
    if (!w || !IsWindow(w) || !GetClassNameA(w, classe, sizeof classe) || std::strcmp(classe, _monclassname) != 0)
        return nullptr;
    return w;
}

// Ends this run when another copy runs in the folder, once its window is in front; else marks the folder.
// A copy still starting (no window yet) or just ending (its window gone) is waited for a few seconds.
void copieseule() {
    std::string nom = nommarque();
    if (nom.empty()) return;
    for (int essai = 0; essai < 50; essai++) {
        HANDLE m = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LONG), nom.c_str());
        if (!m) return;   // no mark can be made: the game runs without one
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            marque = m;
            return;
        }
        HWND w = fenetremarquee(m);
        CloseHandle(m);
        if (w) {
            // Asynchronous: a copy busy in a long step does not hold this one. The system lets this copy,
            // just started by the program in front, hand the front to the other copy's window.
            if (IsIconic(w)) ShowWindowAsync(w, SW_RESTORE);
            SetForegroundWindow(w);
            std::exit(0);
        }
        Sleep(100);
    }
    std::exit(0);   // the other copy is still starting: it shows its own window
}

// The mark receives the main window, for the copies started after this one.
void marquefenetre(HWND window) {
    if (!marque) return;
    LONG* vue = (LONG*)MapViewOfFile(marque, FILE_MAP_WRITE, 0, 0, sizeof(LONG));
    if (!vue) return;
    InterlockedExchange(vue, (LONG)(LONG_PTR)window);
    UnmapViewOfFile(vue);
}

}  // namespace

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
    if (comment.seule) copieseule();
    paramdefaut();
    nomgrinit();
    _nombractu = 1;
    getparamuser();
    langueboites();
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
    marquefenetre(window);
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
