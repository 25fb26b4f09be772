// Times the game's answers under Wine: start-up, full paints, clicks, "+", grid loads and the block-copy floor,
// each the median and minimum of repeated runs, one JSON line per figure.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "shell/gridpage.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "shell/win_layers.h"
#include "shell/windowproc.h"
#include "tests/program/gamedriver.h"

namespace {

const int tours = 20;           // runs of each figure
const int toursplancher = 200;  // the floor is short: more runs
const short boutonsgrilles = 5; // the "Gr" buttons
const short tailles[2] = {40, 70};

double _frequence = 1.0;        // counter ticks per microsecond
double _plancher = 0.0;         // median of the floor, microseconds

double microsecondes(const LARGE_INTEGER& a, const LARGE_INTEGER& b) {
    return static_cast<double>(b.QuadPart - a.QuadPart) / _frequence;
}

// Median and minimum of the samples of one figure, printed as one JSON line.
void figure(const char* etape, short bouton, short taille, std::vector<double> s) {
    if (s.empty()) return;
    std::sort(s.begin(), s.end());
    size_t n = s.size();
    double mediane = n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
    double ratio = _plancher > 0 ? mediane / _plancher : 0.0;
    const char* nom = bouton > 0 ? _grilleram[0].nom.text : "";
    std::printf("{\"step\":\"%s\",\"grid\":\"%s\",\"button\":%d,\"cell_px\":%d,\"runs\":%u,"
                "\"median_us\":%.1f,\"min_us\":%.1f,\"ratio\":%.2f}\n",
                etape, nom, bouton, taille, static_cast<unsigned>(n), mediane, s[0], ratio);
    std::fflush(stdout);
}

template <class F> std::vector<double> chronometre(int n, F pas, void (*avant)() = nullptr) {
    std::vector<double> s;
    for (int i = 0; i < n; i++) {
        if (avant) avant();
        LARGE_INTEGER a, b;
        QueryPerformanceCounter(&a);
        pas();
        QueryPerformanceCounter(&b);
        s.push_back(microsecondes(a, b));
    }
    return s;
}

// One BitBlt of the whole client area from a memory context to the window.
std::vector<double> mesureplancher() {
    RECT r;
    GetClientRect(_hwndmainwin, &r);
    HDC dc = GetDC(_hwndmainwin);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bm = CreateCompatibleBitmap(dc, r.right, r.bottom);
    HGDIOBJ old = SelectObject(mem, bm);
    std::vector<double> s = chronometre(toursplancher, [&] {
        BitBlt(dc, 0, 0, r.right, r.bottom, mem, 0, 0, SRCCOPY);
        GdiFlush();
    });
    SelectObject(mem, old);
    DeleteObject(bm);
    DeleteDC(mem);
    ReleaseDC(_hwndmainwin, dc);
    return s;
}

HWND boutonchiffre(short v) {
    HWND b[7] = {nullptr, _hbtnumun, _hbtnudeux, _hbtnutrois, _hbtnuquat, _hbtnucinq, _hbtnusix};
    return b[v];
}

// A value placed in an empty cell by a left click; the click that erases it again is not timed.
void mesureclics(short bouton, short taille) {
    short v = 0;
    short c = caselibre(&v);
    if (!c) {
        std::fprintf(stderr, "no free cell on grid %d at %d px\n", bouton, taille);
        return;
    }
    cliquebouton(boutonchiffre(v));
    clagripage& g = _grilleram[0];
    int x, y;
    pixeldepoint(g.getcacentrix(c), g.getcacentry(c), &x, &y);
    std::vector<double> s;
    for (int i = 0; i < tours; i++) {
        LARGE_INTEGER a, b;
        QueryPerformanceCounter(&a);
        cliquepixel(x, y, 0);
        QueryPerformanceCounter(&b);
        if (g.getcaseval(c) != v) std::fprintf(stderr, "click placed nothing on grid %d\n", bouton);
        s.push_back(microsecondes(a, b));
        cliquepixel(x, y, 0);
    }
    figure("click", bouton, taille, s);

    // A pencil mark toggled by a right click on its slot; the first click may set all six.
    short mx, my;
    g.givepossofuser(c, 1, mx, my);
    pixeldepoint(mx, my, &x, &y);
    cliquepixel(x, y, 1);
    figure("right_click", bouton, taille, chronometre(tours, [&] { cliquepixel(x, y, 1); }));
}

short _autre = 1; // the grid loaded between two timed loads, so that each one builds its grid
void chargeautre() { chargegrillebouton(_autre); }
void taillesoixante() { changetaillecase(60); }

int mesures() {
    _flechaide = 0; // the one-time arrow help box would stop a run
    _plancher = 0;
    std::vector<double> p = mesureplancher();
    std::sort(p.begin(), p.end());
    _plancher = p[p.size() / 2];
    figure("floor_bitblt", 0, 0, p);

    for (short taille : tailles) {
        for (short n = 1; n <= boutonsgrilles; n++) {
            chargegrillebouton(n);
            changetaillecase(taille);
            figure("full_paint", n, taille, chronometre(tours, [] { peinturecomplete(); }));
            mesureclics(n, taille);
        }
    }
    for (short n = 1; n <= boutonsgrilles; n++) {
        chargegrillebouton(n);
        figure("plus", n, 70, chronometre(tours, [] { cliquebouton(_hboutgros); }, taillesoixante));
    }
    for (short n = 1; n <= boutonsgrilles; n++) {
        _autre = n == 1 ? 2 : 1;
        chargegrillebouton(n);
        figure("grid_load", n, _taillechoisie, chronometre(tours, [n] { chargegrillebouton(n); }, chargeautre));
    }
    if (_boitesrepondues) std::fprintf(stderr, "%d message boxes answered during the run\n", _boitesrepondues);
    return 0;
}

int rien() { return 0; }

// The entry of a fresh copy of this program, from its first step to the end of its first paint.
int demarrageunique() {
    LARGE_INTEGER a, fin;
    QueryPerformanceCounter(&a);
    if (jouelejeu(rien, &fin) != 0) return -1;
    return static_cast<int>(microsecondes(a, fin) * 10); // tenths of a microsecond, as the exit code
}

std::vector<double> mesuredemarrages(const char* self) {
    std::vector<double> s;
    std::string cmd = std::string("\"") + self + "\" demarrage";
    for (int i = 0; i < tours; i++) {
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        std::string c = cmd;
        if (!CreateProcessA(self, &c[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) break;
        WaitForSingleObject(pi.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(pi.hProcess, &code);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        if (static_cast<int>(code) <= 0) {
            std::fprintf(stderr, "start-up run failed (exit code %lu)\n", code);
            continue;
        }
        s.push_back(code / 10.0);
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    int code = 0;
    if (relancesousnomattendu(argc, argv, &code)) return code;
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    _frequence = static_cast<double>(f.QuadPart) / 1e6;
    if (argc > 1 && std::strcmp(argv[1], "demarrage") == 0) return demarrageunique();

    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::vector<double> demarrages = mesuredemarrages(self);
    LARGE_INTEGER fin;
    int r = jouelejeu(mesures, &fin);
    figure("startup", 0, 0, demarrages);
    return r;
}
