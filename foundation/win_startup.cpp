// Windows side of the start-up environment: program path, user, screen, message boxes, processes and the name guard.
#include "foundation/win_startup.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "foundation/filename.h"
#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/startup.h"
#include "foundation/textfile.h"
#include "foundation/textsearch.h"
#include "foundation/trace.h"

void debutstandard(const char* name) {
    setceprog(name);
    _fitrace[0] = 0;
    proginfo();
    randominit();
    needcompidate();
    recupheure();
    while (_standalerte.notempty()) delete[] _standalerte.pop();
    recupsysuser();
    getsizecran();
    _floportab = 0;
    _flofixe = 0;
    _maison = 0;
}

void proginfo() {
    // The buffer grows until the whole path fits, so a long path is never cut.
    DWORD taille = 260;
    for (;;) {
        char* buf = new char[taille];
        DWORD n = GetModuleFileNameA(nullptr, buf, taille);
        if (n > 0 && n < taille) {
            enregistreprog(buf, GetCommandLineA());
            delete[] buf;
            return;
        }
        delete[] buf;
        if (n == 0 || taille >= 32768) {
            enregistreprog("", GetCommandLineA());
            return;
        }
        taille *= 2;
    }
}

void recupsysuser() {
    char buf[257];   // the longest user name and its NUL
    DWORD taille = sizeof buf;
    if (GetUserNameA(buf, &taille)) _wusername.set(buf);
}

namespace {
short ecran(int n) { return (short)(n > 32767 ? 32767 : (n < -32768 ? -32768 : n)); }
}  // namespace

void getsizecran() {
    _largecranpix = ecran(GetSystemMetrics(SM_CXSCREEN));
    _hautecranpix = ecran(GetSystemMetrics(SM_CYSCREEN));
    _xmidecran = (short)(_largecranpix / 2);
    _ymidecran = (short)(_hautecranpix / 2);
    RECT r;
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0)) {
        _primecranlargutile = ecran(r.right - r.left);
        _primecranhtutile = ecran(r.bottom - r.top);
    } else {
        _primecranlargutile = 0;
        _primecranhtutile = 0;
    }
}

// ---- Message boxes ----

namespace {
int boite(const char* text, unsigned int style) {
    winboxaqui();
    return MessageBoxA((HWND)_winboxhwnd, text ? text : "", _winboxident.text, style);
}
}  // namespace

int winvalider(const char* text) { return winvalider(text, 0); }
int winvalider(const char* text, unsigned int style) { return boite(text, stylewinvalider(style)); }
int winboxerreur(const char* text) { return boite(text, stylewinboxerreur()); }
byte winboxouinon(const char* text) { return winboxouinon(text, 0); }
byte winboxouinon(const char* text, unsigned int style) {
    return boite(text, stylewinboxouinon(style)) == IDYES ? 1 : 0;
}
byte winboxokcancel(const char* text) { return winboxokcancel(text, 0); }
byte winboxokcancel(const char* text, unsigned int style) {
    return boite(text, stylewinboxokcancel(style)) == IDOK ? 1 : 0;
}

// ---- Processes ----

byte lanceprog(const char* program, short wait, const char* arguments) {
    char* chemin = heapnew(program);
    slashanti(chemin);
    char* ligne = chainevide(arguments) ? nullptr : heapnew(arguments);   // CreateProcessA may write into it
    STARTUPINFOA si;
    std::memset(&si, 0, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    std::memset(&pi, 0, sizeof pi);
    BOOL ok = CreateProcessA(chemin, ligne, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
    delete[] chemin;
    delete[] ligne;
    if (!ok) return 0;
    if (wait) WaitForSingleObject(pi.hProcess, INFINITE);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 1;
}

void lanceprognowaitexit(const char* program) { lanceprognowaitexit(program, ""); }

void lanceprognowaitexit(const char* program, const char* arguments) {
    lanceprog(program, 0, arguments);
    std::exit(0);
}

// ---- Program-name guard ----

byte memefichier(const char* a, const char* b) {
    BY_HANDLE_FILE_INFORMATION ia, ib;
    byte meme = 0;
    HANDLE ha = CreateFileA(a ? a : "", 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
    HANDLE hb = CreateFileA(b ? b : "", 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
    if (ha != INVALID_HANDLE_VALUE && hb != INVALID_HANDLE_VALUE && GetFileInformationByHandle(ha, &ia) &&
        GetFileInformationByHandle(hb, &ib))
        meme = ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber && ia.nFileIndexHigh == ib.nFileIndexHigh &&
               ia.nFileIndexLow == ib.nFileIndexLow;
    if (ha != INVALID_HANDLE_VALUE) CloseHandle(ha);
    if (hb != INVALID_HANDLE_VALUE) CloseHandle(hb);
    return meme;
}

byte controlenomexe(const char* name, short fix) {
    gstring attendu, actuel, cible;
    nomexeattendu(attendu, name);
    nomexeactuel(actuel, _programmexe.text);

    // Another name for the running file itself (short name, link) is never removed.
    if (killexecible(cible, _licommande.text) && killexeadmis(cible.text, actuel.text, _programmexe.text) &&
        !memefichier(cible.text, _programmexe.text))
        supprimefisiexiste(cible.text, 300, 0, "");

    if (strugal(actuel.text, attendu.text)) return 1;
    if (!fix || memefichier(attendu.text, _programmexe.text)) return 0;

    // The running file is the source, whatever the current directory holds under the present name.
    if (recopier(_programmexe.text, attendu.text) && fichexiste(attendu.text)) {
        gstring arguments;
        arguments.set("killexe=", actuel.text);
        if (lanceprog(attendu.text, 0, arguments.text)) std::exit(0);
    }
    return 0;   // the copy could not be made or started: go on under the present name
}
