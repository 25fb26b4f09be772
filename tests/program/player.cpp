// The player's hands and eyes: the game process, its windows, pointer input, message boxes and the screen.
#include "tests/program/player.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/win/memorysurface.h"

// Runs the game as a child process and acts on it from outside, through window enumeration,
// injected mouse input and copies of the screen. prepare must come first, as it sets the paths in
// _jeu that demarre starts from; attendprincipale then stores the window that ecranclient converts
// from. litecran fills _pixels, and pixel, the counts and empreinte read that copy, so they show
// the screen as it was at the last litecran. A failed verifie throws echecscenario, which the
// catcher can pass to rapporte.
partie _jeu;
std::string _dossierimages;

namespace {

int _largeur = 0, _hauteur = 0;
std::vector<unsigned> _pixels; // 0x00RRGGBB as the DIB holds them, rows top to bottom
int _numerocapture = 0;

void ecritbmp(const std::string& chemin, const std::vector<unsigned>& px, int w, int h) {
    FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) return;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof ih;
    ih.biWidth = w;
    // A negative height marks the rows as top to bottom, the order of _pixels, so the buffer is
    // written in one piece. Rows of 32-bit pixels need no padding.
    ih.biHeight = -h;
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    fh.bfType = 0x4d42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + (DWORD)(px.size() * 4);
    std::fwrite(&fh, sizeof fh, 1, f);
    std::fwrite(&ih, sizeof ih, 1, f);
    std::fwrite(px.data(), 4, px.size(), f);
    std::fclose(f);
}

// Search criteria and result passed through EnumWindows. A null titre accepts every title, while
// "" accepts only a window without one.
struct recherche {
    DWORD pid;
    const char* classe;
    const char* titre;
    bool visible;
    HWND trouve;
};

// Returning TRUE goes on to the next window; FALSE stops at the first match, so trouve stays null
// when nothing fits.
BOOL CALLBACK parfenetre(HWND w, LPARAM lp) {
    recherche* r = reinterpret_cast<recherche*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != r->pid) return TRUE;
    char nom[64] = "";
    GetClassNameA(w, nom, sizeof nom);
    if (std::strcmp(nom, r->classe) != 0) return TRUE;
    if (r->visible && !IsWindowVisible(w)) return TRUE;
    if (r->titre) {
        char t[128] = "";
        GetWindowTextA(w, t, sizeof t);
        if (std::strcmp(t, r->titre) != 0) return TRUE;
    }
    r->trouve = w;
    return FALSE;
}

// Every event carries a position, so a press or release also moves the pointer; drapeaux 0 is a
// plain move. On a screen 1024 wide, x 10 gives (655360 + 32768) / 1024 = 672, which maps back to
// 10.5 and so to pixel 10.
void souris(DWORD drapeaux, int x, int y) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    // Absolute coordinates are 0..65535 over the screen; the centre of pixel x maps back to x.
    in.mi.dx = (LONG)(((long long)x * 65536 + 32768) / w);
    in.mi.dy = (LONG)(((long long)y * 65536 + 32768) / h);
    in.mi.dwFlags = drapeaux | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
}

} // namespace

std::string capture(const char* etiquette) {
    // This replaces the pixels of the last read, so a failed constate also changes what later
    // pixel tests see until the next litecran.
    litecran();
    char nom[160];
    std::snprintf(nom, sizeof nom, "%s\\%02d-%s.bmp", _dossierimages.c_str(), ++_numerocapture, etiquette);
    ecritbmp(nom, _pixels, _largeur, _hauteur);
    return nom;
}

void arrete() {
    // The handle is null until a game has been started, so this can be called after a failure in
    // prepare.
    if (_jeu.pi.hProcess && enmarche()) {
        TerminateProcess(_jeu.pi.hProcess, 99);
        WaitForSingleObject(_jeu.pi.hProcess, 5000);
    }
}

void echec(const std::string& raison) { throw echecscenario{raison}; }

int _constats = 0;

void constate(bool condition, const std::string& raison) {
    if (condition) return;
    _constats++;
    std::printf("FAIL: %s\n", raison.c_str());
    std::printf("screenshot: %s\n", capture("check").c_str());
}

void rapporte(const echecscenario& e, const char* etiquette) {
    std::printf("FAIL: %s\n", e.raison.c_str());
    // The picture is taken before arrete, since the game's windows disappear with its process.
    std::string image = capture(etiquette);
    std::printf("screenshot: %s\n", image.c_str());
    arrete();
}

void verifie(bool condition, const std::string& raison) {
    if (!condition) echec(raison);
}

void prepare(const std::string& programme, const std::string& dossier, const std::string* param) {
    _jeu.dossier = dossier;
    CreateDirectoryA(dossier.c_str(), nullptr);
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dossier + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            // Only files are removed; subfolders and their contents stay.
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA((dossier + "\\" + fd.cFileName).c_str());
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    _jeu.exe = dossier + "\\Hexapuzzle91.exe";
    verifie(CopyFileA(programme.c_str(), _jeu.exe.c_str(), FALSE) != 0, "copy of the game program");
    if (param) {
        // Binary mode keeps the caller's bytes as they are, including CR LF, lone CR and NUL.
        FILE* f = std::fopen((dossier + "\\Hexapuzzle91.TXT").c_str(), "wb");
        verifie(f != nullptr, "parameter file written");
        std::fwrite(param->data(), 1, param->size(), f);
        std::fclose(f);
    }
}

void demarre(int montre) {
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = (WORD)montre;
    // The quotes keep a path with spaces together as one argument.
    std::string cmd = "\"" + _jeu.exe + "\"";
    // Cleared so that a window handle from an earlier run is not taken for the new game's.
    _jeu.principale = nullptr;
    verifie(CreateProcessA(_jeu.exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, _jeu.dossier.c_str(), &si,
                           &_jeu.pi) != 0,
            "game started");
}

// A wait of 0 ms returns at once, and a timeout means the process has not ended.
bool enmarche() { return WaitForSingleObject(_jeu.pi.hProcess, 0) == WAIT_TIMEOUT; }

// On false, *code is left untouched, so callers set it beforehand.
bool attendfin(DWORD ms, DWORD* code) {
    if (WaitForSingleObject(_jeu.pi.hProcess, ms) != WAIT_OBJECT_0) return false;
    GetExitCodeProcess(_jeu.pi.hProcess, code);
    return true;
}

HWND fenetrejeu(const char* classe, const char* titre) {
    recherche r = {_jeu.pi.dwProcessId, classe, titre, true, nullptr};
    EnumWindows(parfenetre, reinterpret_cast<LPARAM>(&r));
    return r.trouve;
}

// Hidden windows count too, so a result does not mean that the splash can be seen.
HWND eclaboussure() {
    recherche r = {_jeu.pi.dwProcessId, "DemoRIVU", "", false, nullptr};
    EnumWindows(parfenetre, reinterpret_cast<LPARAM>(&r));
    return r.trouve;
}

HWND attendprincipale(DWORD ms) {
    // The wait also stops when the process ends, so a crash at start-up is reported at once and
    // not after the full ms. That is why enmarche is checked before the window.
    bool vu = attend([] {
        _jeu.principale = fenetrejeu("DemoRIVU", "Hexapuzzle91");
        return _jeu.principale != nullptr || !enmarche();
    }, ms);
    verifie(enmarche(), "the game ended at start-up");
    verifie(vu && _jeu.principale, "the main window is shown");
    return _jeu.principale;
}

void pointe(int x, int y) { souris(0, x, y); }

void presse(int x, int y) { souris(MOUSEEVENTF_LEFTDOWN, x, y); }

void relache(int x, int y) { souris(MOUSEEVENTF_LEFTUP, x, y); }

void clic(int x, int y, bool droit) {
    souris(0, x, y);
    souris(droit ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, x, y);
    souris(droit ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, x, y);
}

POINT ecranclient(int cx, int cy) {
    POINT p = {cx, cy};
    ClientToScreen(_jeu.principale, &p);
    return p;
}

HWND attendboite(DWORD ms) {
    HWND b = nullptr;
    // A box counts once it shows its text: a box still being built has none yet.
    attend([&] { return (b = fenetrejeu("#32770")) != nullptr && !texteboite(b).empty(); }, ms);
    // The text is read again because the wait may have run out on a box that is still empty.
    return b && !texteboite(b).empty() ? b : nullptr;
}

bool sansboite() { return fenetrejeu("#32770") == nullptr; }

std::string texteboite(HWND boite) {
    char t[2048] = "";
    // 0xffff is the id of the text control in a standard message box.
    GetDlgItemTextA(boite, 0xffff, t, sizeof t);
    return t;
}

// Clicks the middle of the button with the real pointer, so the box must not be covered there. A
// box that is hidden but not yet destroyed counts as closed.
void repond(HWND boite, int bouton) {
    HWND b = nullptr;
    attend([&] { return (b = GetDlgItem(boite, bouton)) != nullptr && IsWindowVisible(b); }, 5000);
    verifie(b != nullptr, "the message box \"" + texteboite(boite) + "\" has the button " + std::to_string(bouton));
    RECT r;
    GetWindowRect(b, &r);
    clic((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    verifie(attend([&] { return !IsWindow(boite) || !IsWindowVisible(boite); }, 5000),
            "the message box closes when answered");
}

std::string reponds(int bouton, DWORD ms) {
    HWND b = attendboite(ms);
    verifie(b != nullptr, "a message box is shown");
    // Read before the answer, as the text is gone once the box closes.
    std::string t = texteboite(b);
    repond(b, bouton);
    return t;
}

void litecran() {
    _largeur = GetSystemMetrics(SM_CXSCREEN);
    _hauteur = GetSystemMetrics(SM_CYSCREEN);
    _pixels.assign((size_t)_largeur * _hauteur, 0);
    HDC ecran = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(ecran);
    BITMAPINFO bi = info32(_largeur, -_hauteur);   // top-down rows
    void* bits = nullptr;
    HBITMAP bm = CreateDIBSection(ecran, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ vieux = SelectObject(mem, bm);
    BitBlt(mem, 0, 0, _largeur, _hauteur, ecran, 0, 0, SRCCOPY);
    // GDI may batch the BitBlt; the flush makes sure it has reached the bitmap's memory before
    // that is read directly.
    GdiFlush();
    std::memcpy(_pixels.data(), bits, _pixels.size() * 4);
    // The bitmap has to be out of the device context before it can be deleted.
    SelectObject(mem, vieux);
    DeleteObject(bm);
    DeleteDC(mem);
    ReleaseDC(nullptr, ecran);
}

// Swaps red and blue from the DIB order to COLORREF: 0xff9900 becomes 0x0099ff. Points off the
// screen give CLR_INVALID, which equals no real colour, so counts pass over them.
COLORREF pixel(int x, int y) {
    if (x < 0 || y < 0 || x >= _largeur || y >= _hauteur) return CLR_INVALID;
    unsigned p = _pixels[(size_t)y * _largeur + x] & 0xffffff;
    return RGB((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
}

int compterect(int x1, int y1, int x2, int y2, COLORREF couleur) {
    int n = 0;
    for (int y = y1; y < y2; y++)
        for (int x = x1; x < x2; x++)
            if (pixel(x, y) == couleur) n++;
    return n;
}

int compte(int x, int y, int rayon, COLORREF couleur) {
    // The + 1 makes up for the excluded right and bottom edges: rayon 3 covers 7 x 7 = 49 pixels
    // around the point.
    return compterect(x - rayon, y - rayon, x + rayon + 1, y + rayon + 1, couleur);
}

// Each pixel is mixed in by xor and a multiplication that wraps at 64 bits, so the order of the
// pixels matters as well as their colours. An empty rectangle returns the starting value.
unsigned long long empreinte(int x1, int y1, int x2, int y2) {
    unsigned long long h = 1469598103934665603ull;
    for (int y = y1; y < y2; y++)
        for (int x = x1; x < x2; x++) h = (h ^ pixel(x, y)) * 1099511628211ull;
    return h;
}

std::string textefenetre(HWND w) {
    char t[256] = "";
    GetWindowTextA(w, t, sizeof t);
    return t;
}
