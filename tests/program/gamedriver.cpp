// Drives the game inside this process through its entry, its window procedure and its buttons.
#include "tests/program/gamedriver.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/gstring.h"
#include "foundation/scalars.h"
#include "foundation/unscramble.h"
#include "shell/catalogue.h"
#include "shell/gridpage.h"
#include "shell/outputdevice.h"
#include "shell/playcontroller.h"
#include "shell/splash.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "shell/win_layers.h"
#include "shell/windowproc.h"
#include "stored_literals.h"
#include "tests/win/memorysurface.h"

// Runs the real game inside the test process and lets a test act on it as a player would.
// relancesousnomattendu first restarts the program from a copy under the name the game expects; in
// that copy jouelejeu enters WinMain with a hook that wraps the main window's procedure. After the
// first paint the wrapper runs the test's step from the message loop, keeps its result and
// destroys the window, while a timer answers message boxes. The remaining functions are for use in
// a step: they click, repaint, find a playable cell or measure the drawing state. This counter
// goes up with each reply sent to a box.
int _boitesrepondues = 0;

namespace {

const char* const variablepilote = "HEXA_DRIVEN"; // set for the copies, which then run as they are
const UINT wm_etape = WM_APP + 7;

// Also tells that the main window is already wrapped: while it is null, the hook is still waiting
// for that window.
WNDPROC _procjeu = nullptr;
HHOOK _crochet = nullptr;
int (*_etape)() = nullptr;
LARGE_INTEGER* _finpeinture = nullptr;
byte _peinte = 0;
// Stays -1 when the step never ran, for instance because the window was never painted.
int _resultat = -1;

LRESULT CALLBACK enveloppe(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == wm_etape) {
        _resultat = _etape();
        DestroyWindow(w);
        return 0;
    }
    // The game's procedure goes first, so the time taken below includes the whole first paint.
    LRESULT r = CallWindowProcA(_procjeu, w, m, wp, lp);
    if (m == WM_PAINT && !_peinte) {
        QueryPerformanceCounter(_finpeinture);
        _peinte = 1;
        // Posted, not called, so that the step starts from the message loop after this paint has
        // returned. _peinte keeps the repaints caused by the step from starting it again.
        PostMessageA(w, wm_etape, 0, 0);
    }
    return r;
}

// The main window is the one created while the entry marks it (the splash and the buttons are not).
LRESULT CALLBACK surcreation(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND && _quicreafen == fe_principale && !_procjeu) {
        HWND w = reinterpret_cast<HWND>(wp);
        // At this hook code the window exists but has not yet received WM_NCCREATE, so the wrapper
        // sees its creation messages too.
        _procjeu = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(enveloppe)));
    }
    return CallNextHookEx(_crochet, code, wp, lp);
}

BOOL CALLBACK parboite(HWND w, LPARAM) {
    char classe[16] = "";
    GetClassNameA(w, classe, sizeof classe);
    if (std::strcmp(classe, "#32770") == 0 && IsWindowVisible(w)) {
        // A box with a Yes button is answered Yes, any other one OK. Posting lets the timer
        // callback return before the box closes.
        PostMessageA(w, WM_COMMAND, GetDlgItem(w, IDYES) ? IDYES : IDOK, 0);
        _boitesrepondues++;
    }
    return TRUE;
}

// Runs inside every message loop, the boxes' own included, so that no box waits for a player.
void CALLBACK repondeur(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), parboite, 0);
}

byte ouitoujours(const char*) { return 1; }

// FNV-1a: xor the byte, then multiply. The hash is passed by reference so that several blocks can
// be chained into one value.
void fnv(uint64_t& h, const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; i++) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
}

}  // namespace

// Returns 0 when this process is already the copy and must go on itself. Returns 1 when the work
// is over, with the copy's exit code in code, or 1 there if the copy could not be made or started.
byte relancesousnomattendu(int argc, char** argv, int* code) {
    // With no buffer the call returns the size needed, which is above zero as soon as the variable
    // has a value. Without this test each copy would start another one.
    if (GetEnvironmentVariableA(variablepilote, nullptr, 0) > 0) return 0;
    grilleload(0, "X"); // the edition number that ends the expected name
    gstring nom;
    nom.set(decryprivu(lit_programstem), vi(_demonumero));
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // The process id keeps apart the folders of runs going on at the same time.
    std::string dir = std::string(temp) + "hexadrive" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(dir.c_str(), nullptr);
    std::string exe = dir + "\\" + nom.text + ".exe";
    *code = 1;
    if (!CopyFileA(self, exe.c_str(), FALSE)) {
        std::printf("FAIL: copy of %s to %s\n", self, exe.c_str());
        return 1;
    }
    std::string cmd = "\"" + exe + "\"";
    for (int i = 1; i < argc; i++) cmd += std::string(" \"") + argv[i] + "\"";
    // Must be set before the start, because the copy inherits the environment as it is at that
    // moment.
    SetEnvironmentVariableA(variablepilote, "1");
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (CreateProcessA(exe.c_str(), &cmd[0], nullptr, nullptr, TRUE, 0, nullptr, dir.c_str(), &si, &pi)) {
        WaitForSingleObject(pi.hProcess, INFINITE);
        DWORD c = 1;
        GetExitCodeProcess(pi.hProcess, &c);
        *code = static_cast<int>(c);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    } else {
        std::printf("FAIL: start of %s\n", exe.c_str());
    }
    // Possible only once the copy has ended, as a running program's file cannot be deleted; the
    // folder goes last because it must be empty.
    DeleteFileA(exe.c_str());
    DeleteFileA((dir + "\\" + nom.text + ".TXT").c_str());
    RemoveDirectoryA(dir.c_str());
    return 1;
}

// Serves once per process: _procjeu and _peinte are not reset, so a second call would not wrap its
// window.
int jouelejeu(int (*etape)(), LARGE_INTEGER* finpeinture) {
    _etape = etape;
    _finpeinture = finpeinture;
    _crochet = SetWindowsHookExA(WH_CBT, surcreation, nullptr, GetCurrentThreadId());
    // Without a window the timer gets a new id, which KillTimer needs, and its callback is run by
    // whichever message loop of this thread dispatches it.
    UINT_PTR minuterie = SetTimer(nullptr, 0, 300, repondeur);
    WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOWNORMAL);
    KillTimer(nullptr, minuterie);
    UnhookWindowsHookEx(_crochet);
    return _resultat;
}

// UpdateWindow paints at once instead of waiting for the message loop, and GdiFlush carries out
// the batched drawing, so that pixels or times read next include it.
void peinsmaintenant() {
    UpdateWindow(_hwndmainwin);
    GdiFlush();
}

void cliquebouton(HWND bouton) {
    SendMessageA(bouton, BM_CLICK, 0, 0);
    peinsmaintenant();
}

void chargegrillebouton(short n) {
    // Entry 0 is a filler so that n from 1 to 5 is the index itself; other values click nothing.
    HWND boutons[6] = {nullptr, _hbtgriun, _hbtgrideux, _hbtgritrois, _hbtgriquat, _hbtgricinq};
    byte (*question)(const char*) = _demandeouinon;
    // Replaces the yes/no question during the click, so no box opens, and the former function is
    // put back afterwards.
    _demandeouinon = ouitoujours;
    if (n >= 1 && n <= 5) cliquebouton(boutons[n]);
    _demandeouinon = question;
}

void changetaillecase(short taille) {
    // The limit of ten clicks ends the loop when the requested size cannot be reached.
    for (int k = 0; k < 10 && _taillechoisie != taille; k++)
        cliquebouton(_taillechoisie < taille ? _hboutgros : _hboutpetit);
}

void visitepagesregles() {
    cliquebouton(_hboutregle);
    cliquebouton(_hboutfinregle);
}

void cliquepixel(int x, int y, byte droit) {
    LPARAM lp = MAKELPARAM(x, y);
    SendMessageA(_hwndmainwin, droit ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, droit ? MK_RBUTTON : MK_LBUTTON, lp);
    // The release carries no button flag, since at that moment no button is held any more.
    SendMessageA(_hwndmainwin, droit ? WM_RBUTTONUP : WM_LBUTTONUP, 0, lp);
    peinsmaintenant();
}

void peinturecomplete() {
    killfenetrefond();
    lancerunpaint(_hwndmainwin);
    peinsmaintenant();
}

// Point heights grow upwards from the device's origin and pixel rows grow downwards, so y is
// subtracted: with locy 400, a point at y 150 is on row 250.
void pixeldepoint(short x, short y, int* px, int* py) {
    *px = _pdevactu->locx + x;
    *py = _pdevactu->locy - y;
}

// Gives the first empty cell, counting from 1, that accepts a value, with its lowest accepted
// value in valeur. Returns 0 when there is none and then leaves valeur untouched.
short caselibre(short* valeur) {
    clagripage& g = _grilleram[0];
    g.ajustepossicase();
    for (short c = 1; c <= g.nbcells; c++) {
        if (!g.casestvide(c)) continue;
        int px, py;
        pixeldepoint(g.getcacentrix(c), g.getcacentry(c), &px, &py);
        // A cell whose centre lies outside the drawn area could not be clicked.
        if (px < 0 || py < 0 || px >= _fenfondwid || py >= _fenfondhgt) continue;
        for (short v = 1; v <= 6; v++) {
            if (g.isautorisee(c, v)) {
                *valeur = v;
                return c;
            }
        }
    }
    return 0;
}

int objetsgdi() {
    // Wine accepts a bare table index for the live object at that index.
    int n = 0;
    for (unsigned i = 1; i < 0x10000; i++)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<UINT_PTR>(i)))) n++;
    return n;
}

uint64_t empreintepeinture() {
    uint64_t h = 14695981039346656037ull;
    int taille[2] = {_fenfondwid, _fenfondhgt};
    // The size is hashed first, so two shapes with the same bytes, such as 2 by 8 and 4 by 4,
    // still differ.
    fnv(h, taille, sizeof taille);
    if (_gritoutcreated && _fenfondwid > 0 && _fenfondhgt > 0) {
        BITMAPINFO bi = info32(_fenfondwid, -_fenfondhgt);   // top-down rows
        std::vector<unsigned char> pixels(static_cast<size_t>(_fenfondwid) * _fenfondhgt * 4);
        HDC dc = GetDC(_hwndmainwin);
        GetDIBits(dc, _grilletout, 0, _fenfondhgt, pixels.data(), &bi, DIB_RGB_COLORS);
        ReleaseDC(_hwndmainwin, dc);
        fnv(h, pixels.data(), pixels.size());
    }
    // GetWindowRgn copies into a region that must already exist, and returns ERROR when the window
    // has none; the result then rests on the size and pixels alone.
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(_hwndmainwin, r) != ERROR) {
        // The first call only asks for the size in bytes, the second fills the buffer.
        DWORD n = GetRegionData(r, 0, nullptr);
        std::vector<unsigned char> donnees(n);
        if (n && GetRegionData(r, n, reinterpret_cast<RGNDATA*>(donnees.data()))) fnv(h, donnees.data(), n);
    }
    // Freed on every path, so that taking a fingerprint does not raise the count objetsgdi gives.
    DeleteObject(r);
    return h;
}
