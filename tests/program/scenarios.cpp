// The end-to-end scenarios: the game started from a fresh folder and played through its window, checked on
// the screen with the game's colours, in its message boxes and in its saved file.
#include "tests/program/scenarios.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "engine/grid.h"
#include "foundation/gstring.h"
#include "shell/buttons.h"
#include "shell/gridpage.h"
#include "shell/messages.h"
#include "shell/userparams.h"
#include "tests/program/layoutmodel.h"
#include "tests/program/player.h"

namespace {

// The screen colours of the game (COLORREF).
const COLORREF kfondfenetre = 0xffff00; // window background, also the rules pages' background
const COLORREF kfondcase = 0x99ffff;    // cell fill
const COLORREF kjoue = 0xff00ff;        // a value the player placed
const COLORREF kdonnee = 0x000000;      // a given
const COLORREF kmarque = 0xff0000;      // pencil marks
const COLORREF keclaboussure = 0xff9999; // splash background
const COLORREF kbureau = 0x000000;      // the bare X screen (Xvfb -br) where no window is
const COLORREF kfleche = 0x0000ff;      // an active scroll arrow

const DWORD kattente = 10000; // ms for anything the game is asked to show

std::string vi(long n) { return std::to_string(n); }

std::string lit(const std::string& chemin) {
    std::string t;
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) return t;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) t.append(buf, n);
    std::fclose(f);
    return t;
}

std::string fichierparam() { return _jeu.dossier + "\\Hexapuzzle91.TXT"; }

// The value of key in a name=value text with CR LF lines, "" when absent.
std::string cle(const std::string& texte, const std::string& nom) {
    size_t p = 0;
    while (p < texte.size()) {
        size_t fin = texte.find_first_of("\r\n", p);
        if (fin == std::string::npos) fin = texte.size();
        std::string ligne = texte.substr(p, fin - p);
        if (ligne.compare(0, nom.size() + 1, nom + "=") == 0) return ligne.substr(nom.size() + 1);
        p = fin + 1;
    }
    return "";
}

// The play state of grid n saved in the file: its chunks "gvN:A", "gvN:B", ... joined.
std::string etatsauve(const std::string& texte, int n) {
    std::string etat;
    for (char l = 'A'; l <= 'Z'; l++) {
        std::string morceau = cle(texte, "gv" + vi(n) + ":" + std::string(1, l));
        if (morceau.empty()) break;
        etat += morceau;
    }
    return etat;
}

std::string pt(POINT p) { return "(" + vi(p.x) + ", " + vi(p.y) + ")"; }

// Ink of a colour around a cell's centre, on a fresh read of the screen.
int encre(const disposition& d, short c, COLORREF couleur) {
    POINT p = d.centre(c);
    return compte(p.x, p.y, d.taille / 5, couleur);
}

// The middle of the pixels of a colour within a disc around a screen point (the point itself when none):
// a digit drawn there has its ink about that point.
POINT milieuencre(POINT p, int rayon, COLORREF couleur) {
    long sx = 0, sy = 0, n = 0;
    for (int y = -rayon; y <= rayon; y++)
        for (int x = -rayon; x <= rayon; x++)
            if (x * x + y * y <= rayon * rayon && pixel(p.x + x, p.y + y) == couleur) sx += x, sy += y, n++;
    return n ? POINT{p.x + (int)(sx / n), p.y + (int)(sy / n)} : p;
}

// A cell's digit in that colour is centred on the cell's centre, within two pixels, on the last read.
bool centree(const disposition& d, short c, COLORREF couleur, std::string* ecart) {
    POINT p = d.centre(c), m = milieuencre(p, d.taille / 4, couleur);
    if (ecart) *ecart = "cell " + vi(c) + ": digit at " + pt(m) + " for the centre " + pt(p);
    return std::abs(m.x - p.x) <= 2 && std::abs(m.y - p.y) <= 2;
}

// The cell fill covers the disc of that radius around a screen point.
bool rempli(POINT p, int rayon) {
    for (int y = -rayon; y <= rayon; y++)
        for (int x = -rayon; x <= rayon; x++)
            if (x * x + y * y <= rayon * rayon && pixel(p.x + x, p.y + y) != kfondcase) return false;
    return true;
}

bool attendencre(const disposition& d, short c, COLORREF couleur, bool presente) {
    return attend([&] {
        litecran();
        return (encre(d, c, couleur) >= 6) == presente;
    }, kattente);
}

unsigned long long empreintecase(const disposition& d, short c) {
    POINT p = d.centre(c);
    int r = d.taille / 4;
    return empreinte(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
}

// Blue around a pencil-mark slot: its digit is drawn about the slot, smaller than the slots' spacing.
int encremarque(const disposition& d, short c, short v) {
    POINT p = d.marque(c, v);
    return compte(p.x, p.y, 3, kmarque);
}

HWND legende() { return controle(bo_licolo); }
HWND chrono() { return controle(bo_chrono); }

// Moves the pointer over a cell (its centre, or a point of the screen nearest to it) and waits until the
// game's caption names it: every input sent before has then been handled.
void survole(const disposition& d, short c, POINT p) {
    std::string attendu = d.legende(c);
    // Moved again now and then, by one pixel within the cell and back: the X server may hand back a pointer
    // position older than the move.
    DWORD dernier = 0;
    int fois = 0;
    bool vu = attend([&] {
        if (GetTickCount() - dernier > 400) pointe(p.x + (fois++ & 1), p.y), dernier = GetTickCount();
        return textefenetre(legende()) == attendu;
    }, kattente);
    POINT curseur = {};
    GetCursorPos(&curseur);
    GUITHREADINFO gi = {};
    gi.cbSize = sizeof gi;
    GetGUIThreadInfo(_jeu.pi.dwThreadId, &gi);
    char capture[64] = "none";
    if (gi.hwndCapture) GetClassNameA(gi.hwndCapture, capture, sizeof capture);
    verifie(vu,
            "the caption shows \"" + attendu + "\" over cell " + vi(c) + " at " + pt(p) + " (it shows \"" +
                textefenetre(legende()) + "\"; the pointer is at " + pt(curseur) + ", the mouse is captured by " + capture +
                " \"" + (gi.hwndCapture ? textefenetre(gi.hwndCapture) : std::string()) + "\")");
}

void survole(const disposition& d, short c) { survole(d, c, d.centre(c)); }

void appuie(int index) {
    POINT p = bouton(index);
    verifie(controle(index) != nullptr, "a control of the button column at " + pt(p));
    clic(p.x, p.y);
}

// The value button v (0 the eraser).
void valeur(short v) { appuie(bo_nuzero + v); }

// A click on a cell, after the pointer has been seen over it.
void cliccase(const disposition& d, short c, bool droit = false) {
    survole(d, c);
    POINT p = d.centre(c);
    clic(p.x, p.y, droit);
}

// The window size of a layout as the window system gives it: a window larger than the screen is cut to the
// largest size the system lets a window with a caption have.
SIZE tailleplacee(const disposition& d) {
    SIZE s = d.fenetre();
    if (s.cx > GetSystemMetrics(SM_CXMAXTRACK)) s.cx = GetSystemMetrics(SM_CXMAXTRACK);
    if (s.cy > GetSystemMetrics(SM_CYMAXTRACK)) s.cy = GetSystemMetrics(SM_CYMAXTRACK);
    return s;
}

const char* const _nomsfleches[4] = {"right", "left", "up", "down"};

// What a window region (window px) does against the layout's rules for its shape: the active arrows whose
// triangle it does not hold whole, and what of it lies outside the grid's box, the column and the strip;
// "" when nothing.
std::string fautesforme(const disposition& d, HRGN w) {
    const etalon::disposition& p = d.plan();
    std::string fautes;
    HRGN reste = CreateRectRgn(0, 0, 0, 0);
    for (int k = 0; k < 4; k++) {
        if (!p.actives[k]) continue;
        POINT t[3];
        for (int i = 0; i < 3; i++) t[i] = POINT{p.dx + p.triangles[k][i].x, p.dy + p.triangles[k][i].y};
        HRGN f = CreatePolygonRgn(t, 3, ALTERNATE);
        if (CombineRgn(reste, f, w, RGN_DIFF) != NULLREGION) fautes += std::string(" part of the ") + _nomsfleches[k] + " arrow is left out;";
        DeleteObject(f);
    }
    HRGN permis = CreateRectRgn(0, 0, 0, 0);
    for (const etalon::rect* r : {&p.boite, &p.colonne, &p.bande}) {
        HRGN f = CreateRectRgn(r->x1, r->y1, r->x2, r->y2);
        CombineRgn(permis, permis, f, RGN_OR);
        DeleteObject(f);
    }
    if (CombineRgn(reste, w, permis, RGN_DIFF) != NULLREGION) {
        RECT b;
        GetRgnBox(reste, &b);
        fautes += " it reaches out to " + vi(b.left) + "," + vi(b.top) + " " + vi(b.right) + "," + vi(b.bottom) + ";";
    }
    DeleteObject(permis);
    DeleteObject(reste);
    return fautes;
}

// The main window laid out by the game as the model lays it out (the window's size tells it).
void attendtaille(disposition& d) {
    RECT r = {};
    SIZE s = {};
    bool taille = attend([&] {
        d.calcule();
        GetWindowRect(_jeu.principale, &r);
        s = tailleplacee(d);
        return r.right - r.left == s.cx && r.bottom - r.top == s.cy;
    }, kattente);
    verifie(taille, "the main window takes the size of the layout of grid " + vi(d.grille) + " at " + vi(d.taille) +
                        " px: " + vi(r.right - r.left) + " x " + vi(r.bottom - r.top) + " for " + vi(s.cx) + " x " +
                        vi(s.cy));
    // Its shape: the region of the layout (the size comes first within one paint, the region after it).
    RECT voulu, vu = {};
    GetRgnBox(d.region(), &voulu);
    std::string fautes;
    bool forme = attend([&] {
        HRGN w = CreateRectRgn(0, 0, 0, 0);
        bool egal = GetWindowRgn(_jeu.principale, w) != ERROR && EqualRgn(w, d.region());
        GetRgnBox(w, &vu);
        fautes = fautesforme(d, w);
        DeleteObject(w);
        return egal;
    }, kattente);
    verifie(fautes.empty(), "the main window's shape holds each active arrow whole and stays within the grid's box, "
                            "the button column and the caption strip:" + fautes);
    verifie(forme, "the main window has the region of its layout (box " + vi(voulu.left) + "," + vi(voulu.top) + " " +
                       vi(voulu.right) + "," + vi(voulu.bottom) + "; it has " + vi(vu.left) + "," + vi(vu.top) + " " +
                       vi(vu.right) + "," + vi(vu.bottom) + ")");
}

// The game just started: its main window laid out for grid n at cell size px, and the button column shown.
void attendjeu(disposition& d, short n, short px, const char* etat = "") {
    attendprincipale(kattente);
    d.charge(n, px, etat);
    attendtaille(d);
    verifie(attend([&] { return legende() != nullptr && IsWindowVisible(legende()); }, kattente),
            "the button column is shown");
}

// Starts the game and waits for its main window laid out for grid n at cell size px.
void lance(disposition& d, short n, short px, int montre = SW_SHOWNORMAL, const char* etat = "") {
    demarre(montre);
    attendjeu(d, n, px, etat);
}

// The game started from a folder without parameter file: grid 1 at 40 px.
void premierjeu(const contexte& ctx, disposition& d) {
    prepare(ctx.programme, ctx.travail + "\\game", nullptr);
    lance(d, 1, 40);
}

// The cells of the model: the first empty one, a given, and so on.
short premiere(const disposition& d, bool donnee, short apres = 0) {
    for (short c = apres + 1; c <= d.nbcases(); c++)
        if ((d.donnee(c) != 0) == donnee && (donnee || d.valeur(c) == 0)) return c;
    echec("the grid has the cells the scenario needs");
}

// A value refused in an empty cell (not one of its candidates), 0 when all six are allowed.
short refusee(disposition& d, short c) {
    d.g().ajustepossicase();
    for (short v = 1; v <= 6; v++)
        if (!d.g().isautorisee(c, v)) return v;
    return 0;
}

short permise(disposition& d, short c) {
    d.g().ajustepossicase();
    for (short v = 1; v <= 6; v++)
        if (d.g().isautorisee(c, v)) return v;
    echec("cell " + vi(c) + " has a candidate");
}

// A value the cell allows, placed by its button and a click: it shows in the played colour. Returns the cell.
short place(disposition& d, short c) {
    short v = permise(d, c);
    valeur(v);
    cliccase(d, c);
    verifie(attendencre(d, c, kjoue, true), "value " + vi(v) + " placed in cell " + vi(c) + " shows in magenta");
    std::string ecart;
    verifie(centree(d, c, kjoue, &ecart), "the value placed is drawn at its cell's centre (" + ecart + ")");
    d.g().setcaseval(c, v);
    return c;
}

// The solution of a grid printed by the grid tool: value by cell name.
std::map<std::string, short> solution(const contexte& ctx, const char* id) {
    std::string sortie = ctx.travail + "\\solution.txt";
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    HANDLE f = CreateFileA(sortie.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS, 0, nullptr);
    verifie(f != INVALID_HANDLE_VALUE, "the solution file is created");
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = f;
    si.hStdError = f;
    std::string cmd = "\"" + ctx.gridtool + "\" solution " + id + " \"" + ctx.grilles + "\"";
    PROCESS_INFORMATION pi = {};
    verifie(CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi) != 0,
            "the grid tool starts");
    WaitForSingleObject(pi.hProcess, 60000);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    CloseHandle(f);
    verifie(code == 0, "the grid tool prints the solution of " + std::string(id));
    std::map<std::string, short> valeurs;
    std::string t = lit(sortie);
    size_t p = 0;
    while (p < t.size()) {
        size_t fin = t.find('\n', p);
        if (fin == std::string::npos) fin = t.size();
        char nom[64] = "";
        int n = 0, v = 0;
        if (std::sscanf(t.substr(p, fin - p).c_str(), "%d %63s %d", &n, nom, &v) == 3) valeurs[nom] = (short)v;
        p = fin + 1;
    }
    return valeurs;
}


std::string message(short type, const char* a = "", byte langue = 0) {
    byte avant = _globish;
    _globish = langue;
    gstring t;
    createmsg(t, type, a, "");
    _globish = avant;
    return t.text;
}

// Seconds of a chronometer text ("7s", "5mn 07s", "1h 05mn"), -1 when it reads none.
long secondes(const std::string& t) {
    long total = 0;
    bool lu = false;
    const char* p = t.c_str();
    while (*p) {
        if (*p < '0' || *p > '9') {
            p++;
            continue;
        }
        long n = std::strtol(p, const_cast<char**>(&p), 10);
        long facteur = *p == 'j' ? 86400 : *p == 'h' ? 3600 : *p == 'm' ? 60 : 1;
        total += n * facteur;
        lu = true;
    }
    return lu ? total : -1;
}

bool _aideflechevue = false; // the scroll-arrow help is shown once per run of the game
bool _mode_regles = false;   // the rules pages are shown

bool unefleche(const disposition& d) {
    for (int k = 0; k < 4; k++)
        if (d.fleche(k)) return true;
    return false;
}

// A cell whose digit box lies wholly in the client area, inside the region and clear of the arrows.
bool visible(const disposition& d, short c) {
    POINT p = d.centre(c);
    int r = d.taille / 4;
    RECT client;
    GetClientRect(_jeu.principale, &client);
    POINT o = ecranclient(0, 0);
    if (p.x - r < o.x || p.y - r < o.y || p.x + r >= o.x + client.right || p.y + r >= o.y + client.bottom) return false;
    if (p.x - r < 0 || p.y - r < 0 || p.x + r >= GetSystemMetrics(SM_CXSCREEN) || p.y + r >= GetSystemMetrics(SM_CYSCREEN))
        return false;
    if (!d.danslaregion(POINT{p.x - r, p.y - r}) || !d.danslaregion(POINT{p.x + r, p.y + r})) return false;
    for (int k = 0; k < 4; k++) {
        POINT a = d.centrefleche(k);
        if (unefleche(d) && std::abs(a.x - p.x) < 3 * d.taille && std::abs(a.y - p.y) < 3 * d.taille) return false;
    }
    return true;
}

// Every visible given in black, every visible empty cell without black ink; the count of visible givens.
int donneesnoires(const disposition& d) {
    int vues = 0;
    for (short c = 1; c <= d.nbcases(); c++) {
        if (!visible(d, c)) continue;
        bool noir = encre(d, c, kdonnee) >= 6;
        if (d.donnee(c)) {
            if (!noir) return -1;
            vues++;
        } else if (d.valeur(c) == 0 && noir) {
            return -1;
        }
    }
    return vues;
}

// The main window laid out for the model's grid and size, the arrow help answered when the layout has
// arrows, and the grid's givens where the layout puts them.
void attendgrille(disposition& d) {
    attendtaille(d);
    if (unefleche(d) && !_aideflechevue) {
        _aideflechevue = true;
        std::string t = reponds(IDOK);
        verifie(t == message(2, "", _globish), "the scroll-arrow help is shown once the arrows are on (\"" + t + "\")");
    }
    int vues = 0;
    bool ok = attend([&] {
        litecran();
        vues = donneesnoires(d);
        return vues > 0;
    }, kattente);
    verifie(ok, "grid " + vi(d.grille) + " (" + d.nom() + ") at " + vi(d.taille) + " px shows its givens in black where its layout puts them");
}

// The pointer put where no compared part of the window lies: over the button column's background below its
// last button, or, in the rules pages, beside their "R" button.
void ecarte() {
    POINT p = _mode_regles ? ecranclient(45, 585) : ecranclient(etalon::colonnex + 30, colonnebas() + 5);
    pointe(p.x, p.y);
}

// Checksum of the client area right of the button column (the grid's part of the window).
unsigned long long empreintegrille() {
    RECT client;
    GetClientRect(_jeu.principale, &client);
    POINT a = ecranclient(etalon::colonnex + 40, 0), b = ecranclient(client.right, client.bottom);
    return empreinte(a.x, a.y, b.x, b.y);
}

// The same read twice in a row, the pointer away: the window is not being painted.
template <class F> unsigned long long empreintestable(F lire) {
    ecarte();
    unsigned long long e = 0, avant = 1;
    attend([&] {
        litecran();
        avant = e;
        e = lire();
        return e == avant;
    }, kattente);
    return e;
}

// The region the window has now, as its bounding box and a copy.
HRGN regionfenetre() {
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(_jeu.principale, r) == ERROR) {
        DeleteObject(r);
        return nullptr;
    }
    return r;
}

void ferme() {
    appuie(bo_quit);
    reponds(IDYES);
    DWORD code = 1;
    verifie(attendfin(kattente, &code), "the game ends after \"X\" answered Yes");
    verifie(code == 0, "the game ends with code 0 (" + vi((long)code) + ")");
}

// ---- scenarios ----

// First start without a parameter file: the splash, then the shaped window with grid 1 at its level, the
// button column and a chronometer text within one second.
void premierdepart(const contexte& ctx) {
    prepare(ctx.programme, ctx.travail + "\\game", nullptr);
    demarre(SW_SHOWNORMAL);
    // The splash shows while the grid loads: its light blue fills the panel.
    bool eclaboussurevue = attend([] {
        HWND e = eclaboussure();
        if (!e || !IsWindowVisible(e)) return false;
        RECT r;
        GetWindowRect(e, &r);
        litecran();
        return compte((r.left + r.right) / 2, r.top + 10, 5, keclaboussure) > 50;
    }, kattente);
    verifie(eclaboussurevue, "the splash is shown in its light blue");
    disposition d;
    attendjeu(d, 1, 40);
    DWORD montree = GetTickCount();
    verifie(d.nom() == "1251-1", "grid 1 of the game is 1251-1");
    verifie(attend([] { return !IsWindowVisible(eclaboussure()); }, kattente), "the splash is hidden by the first paint");

    bool texte = attend([] { return !textefenetre(chrono()).empty(); }, 1000);
    std::string chronolu = textefenetre(chrono());
    DWORD apres = GetTickCount() - montree;

    // Grid 1 at its level: givens in black, the other cells empty on their fill, which surrounds each centre
    // the layout gives: a cell drawn a few pixels away brings its border into that disc.
    std::string pourquoi;
    bool dessinee = attend([&] {
        litecran();
        for (short c = 1; c <= d.nbcases(); c++) {
            bool noir = encre(d, c, kdonnee) >= 6;
            pourquoi = "cell " + vi(c) + " at " + pt(d.centre(c)) + (noir ? " shows black" : " shows no black");
            if (noir != (d.donnee(c) != 0)) return false;
            if (d.donnee(c) && !centree(d, c, kdonnee, &pourquoi)) return false;
            if (!d.donnee(c) && !rempli(d.centre(c), d.taille / 6)) return (pourquoi += ", its fill not all round"), false;
        }
        return true;
    }, kattente);
    verifie(dessinee, "every given in black at its cell's centre and every other cell empty on its fill (" + pourquoi + ")");
    short donnees = 0;
    for (short c = 1; c <= d.nbcases(); c++) donnees = (short)(donnees + (d.donnee(c) != 0));
    verifie(donnees == 18, "grid 1 shows its 18 givens at its level (" + vi(donnees) + ")");

    // The window's shape: the points of the client area outside its region show the bare screen, those
    // inside the window's own colours.
    RECT client;
    GetClientRect(_jeu.principale, &client);
    litecran();
    int dehors = 0, dedans = 0;
    for (int y = 0; y < client.bottom; y += 7) {
        for (int x = 0; x < client.right; x += 7) {
            POINT e = ecranclient(x, y);
            bool bureau = pixel(e.x, e.y) == kbureau;
            if (d.danslaregion(e)) {
                dedans++;
                continue;
            }
            dehors++;
            verifie(bureau, "the point " + pt(e) + " outside the window's region shows the screen behind");
        }
    }
    verifie(dehors > 100 && dedans > 100, "the window's region leaves out part of its client area");
    POINT coin = ecranclient(4, client.bottom - 4);
    verifie(!d.danslaregion(coin) && pixel(coin.x, coin.y) == kbureau, "the client area's corner " + pt(coin) +
                                                                           " lies outside the region");
    const int textes[] = {bo_rosbif, bo_griun, bo_gricinq, bo_petit, bo_gros, bo_regle, bo_info, bo_defaire,
                          bo_faire, bo_nuzero, bo_nusix, bo_refixe, bo_save, bo_quit};
    const char* attendus[] = {"FR/EN", "Gr1", "Gr5", "-", "+", "?", "I", "<", ">", "0", "6", "F", "S", "X"};
    for (size_t k = 0; k < sizeof textes / sizeof textes[0]; k++) {
        HWND b = controle(textes[k]);
        verifie(b && IsWindowVisible(b) && textefenetre(b) == attendus[k],
                std::string("the button \"") + attendus[k] + "\" of the column stands at " + pt(bouton(textes[k])));
    }
    // The column's background in the window colour, below its last button.
    POINT sous = ecranclient(etalon::colonnex + 30, colonnebas() + 5);
    verifie(pixel(sous.x, sous.y) == kfondfenetre, "the button column's background at " + pt(sous));

    constate(texte, "the chronometer shows a text within one second of the window (it reads \"" + chronolu +
                       "\" after " + vi((long)apres) + " ms)");
}

// Values, refusals, erasing, givens, pencil marks, the eraser on marks, undo and redo, "S" and "F".
void jeu(const contexte& ctx) {
    disposition d;
    premierjeu(ctx, d);

    // A value placed in an empty cell shows in the played colour.
    short c1 = place(d, premiere(d, false));
    short v1 = d.valeur(c1);

    // A refused value leaves its cell as it was.
    short c2 = 0, w = 0;
    for (short c = premiere(d, false); c > 0 && !w; c = premiere(d, false, c))
        if ((w = refusee(d, c)) != 0) c2 = c;
    verifie(w != 0, "an empty cell refuses a value");
    valeur(w);
    survole(d, c2);
    litecran();
    unsigned long long avant = empreintecase(d, c2);
    cliccase(d, c2);
    survole(d, c1);
    litecran();
    verifie(empreintecase(d, c2) == avant && encre(d, c2, kjoue) == 0,
            "value " + vi(w) + " refused in cell " + vi(c2) + " leaves it unchanged");

    // The eraser empties a placed value.
    valeur(0);
    cliccase(d, c1);
    verifie(attendencre(d, c1, kjoue, false), "the eraser empties cell " + vi(c1));
    d.g().setcaseval(c1, 0);

    // A click on a given leaves it and selects its value: the next empty cell that allows it takes it.
    short g1 = premiere(d, true);
    short gv = d.valeur(g1);
    litecran();
    unsigned long long donneeavant = empreintecase(d, g1);
    cliccase(d, g1);
    short c3 = 0;
    d.g().ajustepossicase();
    for (short c = premiere(d, false); c > 0 && !c3; c = premiere(d, false, c))
        if (d.g().isautorisee(c, gv)) c3 = c;
    verifie(c3 != 0, "an empty cell allows the given's value");
    cliccase(d, c3);
    verifie(attendencre(d, c3, kjoue, true), "after a click on the given " + vi(g1) + " its value " + vi(gv) +
                                                 " is placed in cell " + vi(c3));
    verifie(empreintecase(d, g1) == donneeavant && encre(d, g1, kdonnee) >= 6, "the clicked given is unchanged");
    d.g().setcaseval(c3, gv);

    // Pencil marks: a right click on an empty cell without marks sets all six, a right click on one slot
    // takes that mark away.
    short c4 = premiere(d, false, c3);
    if (c4 == c1) c4 = premiere(d, false, c4);
    // Blue of the cell borders near each slot, before any mark.
    int fond[7] = {0};
    survole(d, c4);
    litecran();
    for (short v = 1; v <= 6; v++) fond[v] = encremarque(d, c4, v);
    auto lues = [&] {
        std::string t;
        for (short v = 1; v <= 6; v++) t += " " + vi(v) + ":" + vi(fond[v]) + "/" + vi(encremarque(d, c4, v));
        return t;
    };
    auto marques = [&](int masque) {
        litecran();
        for (short v = 1; v <= 6; v++) {
            bool voulue = (masque >> (v - 1)) & 1;
            int n = encremarque(d, c4, v);
            if (voulue ? n < fond[v] + 3 : n != fond[v]) return false;
        }
        return true;
    };
    cliccase(d, c4, true);
    verifie(attend([&] { return marques(63); }, kattente),
            "a right click on the empty cell " + vi(c4) + " shows its six pencil marks in blue");
    POINT m2 = d.marque(c4, 2);
    clic(m2.x, m2.y, true);
    verifie(attend([&] { return marques(63 & ~2); }, kattente),
            "a right click on mark 2 of cell " + vi(c4) + " takes that mark away, the others stay (blue by slot" +
                lues() + ")");
    d.g().possinverse(c4, 63 & ~2);

    // Save: the file holds the played values and the marks, as the game's own reader reads them.
    appuie(bo_save);
    reponds(IDYES);
    verifie(attend([] { return !etatsauve(lit(fichierparam()), 1).empty(); }, kattente),
            "\"S\" answered Yes writes the play state of grid 1");
    {
        disposition lu;
        lu.charge(1, 40, etatsauve(lit(fichierparam()), 1).c_str());
        verifie(lu.valeur(c3) == gv && lu.valeur(c1) == 0, "the saved file holds value " + vi(gv) + " in cell " +
                                                              vi(c3) + " and nothing in cell " + vi(c1));
        verifie(lu.g().celltable[c4].possuser == (63 & ~2), "the saved file holds the marks of cell " + vi(c4) +
                                                                " (" + vi(lu.g().celltable[c4].possuser) + ")");
        d.charge(1, 40, etatsauve(lit(fichierparam()), 1).c_str());
        d.calcule();
    }

    // The eraser on an empty cell with marks clears them.
    valeur(0);
    cliccase(d, c4);
    verifie(attend([&] { return marques(0); }, kattente), "the eraser clears the pencil marks of cell " + vi(c4));

    // Undo takes the last placement back, redo puts it again.
    valeur(v1);
    cliccase(d, c1);
    verifie(attendencre(d, c1, kjoue, true), "value " + vi(v1) + " placed again in cell " + vi(c1));
    appuie(bo_defaire);
    verifie(attendencre(d, c1, kjoue, false), "undo empties cell " + vi(c1));
    appuie(bo_faire);
    verifie(attendencre(d, c1, kjoue, true), "redo places value " + vi(v1) + " in cell " + vi(c1) + " again");

    // "F" answered Yes: back to the givens.
    appuie(bo_refixe);
    reponds(IDYES);
    verifie(attend([&] {
        litecran();
        return encre(d, c1, kjoue) == 0 && encre(d, c3, kjoue) == 0 && encre(d, g1, kdonnee) >= 6;
    }, kattente), "\"F\" answered Yes empties the played cells and keeps the givens");
}


// Each grid button asks first: No keeps the grid in play, Yes loads the grid of the button.
void boutonsgrilles(const contexte& ctx) {
    disposition d;
    premierjeu(ctx, d);
    short enjeu = 1;
    const short suite[] = {2, 3, 4, 5, 1, 1};
    for (short n : suite) {
        std::string question = message(n == enjeu ? 1 : 4, vi(n).c_str());
        RECT avant, apres;
        GetWindowRect(_jeu.principale, &avant);
        unsigned long long grille = empreintestable(empreintegrille);
        appuie(bo_griun + n - 1);
        std::string t = reponds(IDNO);
        verifie(t == question, "\"Gr" + vi(n) + "\" asks \"" + question + "\" (it asks \"" + t + "\")");
        short c = premiere(d, true);
        if (visible(d, c)) survole(d, c);
        GetWindowRect(_jeu.principale, &apres);
        verifie(EqualRect(&avant, &apres) && empreintestable(empreintegrille) == grille,
                "\"Gr" + vi(n) + "\" answered No keeps grid " + vi(enjeu) + " as it was");
        appuie(bo_griun + n - 1);
        t = reponds(IDYES);
        verifie(t == question, "\"Gr" + vi(n) + "\" asks again");
        d.charge(n, 40);
        attendgrille(d);
        enjeu = n;
    }
}

// "+" up to 70 and "-" down to 40, each size laid out; at the ends the button is disabled.
void tailles(const contexte& ctx) {
    disposition d;
    premierjeu(ctx, d);
    const struct {
        int bouton;
        short taille;
    } pas[] = {{bo_gros, 50}, {bo_gros, 60}, {bo_gros, 70}, {bo_petit, 60}, {bo_petit, 50}, {bo_petit, 40}};
    for (const auto& p : pas) {
        appuie(p.bouton);
        d.charge(1, p.taille);
        attendgrille(d);
        bool fin = p.taille == 70 || p.taille == 40;
        verifie(attend([&] { return (IsWindowEnabled(controle(p.bouton)) == 0) == fin; }, kattente),
                std::string(p.bouton == bo_gros ? "\"+\"" : "\"-\"") + (fin ? " is disabled at " : " stays enabled at ") +
                    vi(p.taille) + " px");
    }
}

// A client point lies in the rectangle of an active arrow (bounds included).
bool dansfleche(const etalon::disposition& p, int x, int y) {
    for (int k = 0; k < 4; k++) {
        const etalon::rect& f = p.fleches[k];
        if (p.actives[k] && x >= f.x1 && x <= f.x2 && y >= f.y1 && y <= f.y2) return true;
    }
    return false;
}

// A client point lies in a triangle the game draws: both arrows of an axis with an active arrow.
bool sousunefleche(const etalon::disposition& p, int x, int y) {
    for (int k = 0; k < 4; k++) {
        if (!p.actives[k & 2] && !p.actives[(k & 2) + 1]) continue;
        const etalon::pt* t = p.triangles[k];
        int signes = 0;
        for (int i = 0; i < 3; i++) {
            const etalon::pt& a = t[i];
            const etalon::pt& b = t[(i + 1) % 3];
            long v = (long)(b.x - a.x) * (y - a.y) - (long)(b.y - a.y) * (x - a.x);
            signes |= v > 0 ? 1 : v < 0 ? 2 : 0;
        }
        if (signes != 3) return true;
    }
    return false;
}

// A cell whose digit would show whole: its box clear of the arrows the game draws.
bool libre(const disposition& d, short c) {
    const etalon::disposition& p = d.plan();
    const etalon::pt& m = p.centres[c];
    int r = d.taille / 4;
    for (int y = m.y - r; y <= m.y + r; y++)
        for (int x = m.x - r; x <= m.x + r; x++)
            if (sousunefleche(p, x, y)) return false;
    return true;
}

// The active arrows drawn in red at their triangles, on a fresh read of the screen.
void flechesvues(const disposition& d) {
    litecran();
    const etalon::disposition& p = d.plan();
    for (int k = 0; k < 4; k++) {
        if (!p.actives[k]) continue;
        const etalon::pt* t = p.triangles[k];
        POINT m = ecranclient((t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3);
        verifie(compte(m.x, m.y, 2, kfleche) == 25, std::string("the ") + _nomsfleches[k] + " arrow is drawn in red at " + pt(m));
    }
}

// A point (on the screen) in the rectangle of arrow k whose nearest cell, clearly within half a cell, is an
// empty cell that takes a value and whose digit shows clear of the arrows; the cell, or 0 when none.
short casesousfleche(disposition& d, int k, POINT* q) {
    const etalon::disposition& p = d.plan();
    const etalon::rect& f = p.fleches[k];
    RECT client;
    GetClientRect(_jeu.principale, &client);
    d.g().ajustepossicase();
    std::vector<bool> prise(d.nbcases() + 1, false);   // the cells that can take the click's value
    for (short n = 1; n <= d.nbcases(); n++) {
        bool admet = false;
        for (short v = 1; v <= 6; v++) admet = admet || d.g().isautorisee(n, v);
        prise[n] = admet && !d.donnee(n) && !d.valeur(n) && libre(d, n);
    }
    short choisie = 0;
    int marge = 2;   // the distances of the point to its cell and to the next cell differ by more than this
    for (int y = f.y1; y <= f.y2; y++)
        for (int x = f.x1; x <= f.x2; x++) {
            short c = 0;
            int premier = 32760, second = 32760;
            for (short n = 1; n <= d.nbcases(); n++) {
                int e = std::abs(x - p.centres[n].x) + std::abs(y - p.centres[n].y);
                if (e < premier) second = premier, premier = e, c = n;
                else if (e < second) second = e;
            }
            int m = std::min(d.taille / 2 - premier, second - premier);
            if (m <= marge || !prise[c]) continue;
            if (x < 0 || y < 0 || x >= client.right || y >= client.bottom || dansfleche(p, x, y)) continue;
            POINT e = ecranclient(x, y);
            if (!d.danslaregion(e) || e.x >= GetSystemMetrics(SM_CXSCREEN) || e.y >= GetSystemMetrics(SM_CYSCREEN)) continue;
            choisie = c, marge = m, *q = e;
        }
    return choisie;
}

// The game started on grid 5 at 70 px, larger than the screen, and laid out.
void grandegrille(const contexte& ctx, disposition& d) {
    std::string param = "ver=3.3\r\ngri=5\r\ntca=70\r\n";
    prepare(ctx.programme, ctx.travail + "\\game", &param);
    lance(d, 5, 70);
    attendgrille(d);
}

// A grid larger than the screen: its arrows scroll it, and a drag from a lattice point moves it.
void defilement(const contexte& ctx) {
    disposition d;
    grandegrille(ctx, d);
    verifie(unefleche(d), "grid 5 at 70 px passes the screen and has scroll arrows");
    flechesvues(d);
    // A click inside the rectangle of an arrow that is off goes to the cell under it.
    int sous = 0;
    for (int k = 0; k < 4; k++) {
        if (d.fleche(k)) continue;
        POINT q;
        short c = casesousfleche(d, k, &q);
        if (!c) continue;
        sous++;
        short v = permise(d, c);
        valeur(v);
        survole(d, c, q);
        clic(q.x, q.y);
        verifie(attendencre(d, c, kjoue, true), "a click at " + pt(q) + " inside the " + _nomsfleches[k] +
                                                    " arrow's rectangle, the arrow off, places value " + vi(v) +
                                                    " in cell " + vi(c));
        d.g().setcaseval(c, v);
        attendgrille(d);
    }
    verifie(sous > 0, "a cell lies under the rectangle of an arrow that is off");
    // Each active arrow in turn: the grid moves by one cell where the layout says.
    const short commandes[4] = {3, 2, 4, 5};
    for (int k = 0; k < 4; k++) {
        if (!d.fleche(k)) continue;
        short c = premiere(d, true);
        POINT avant = d.centre(c);
        POINT f = d.centrefleche(k);
        unsigned long long grille = empreintestable(empreintegrille);
        clic(f.x, f.y);
        d.defile(commandes[k]);
        POINT apres = d.centre(c);
        verifie(apres.x != avant.x || apres.y != avant.y, "the arrow " + vi(k) + " moves the grid in the layout");
        verifie(attend([&] { return empreintestable(empreintegrille) != grille; }, kattente),
                "the arrow " + vi(k) + " at " + pt(f) + " moves the grid on the screen");
        attendgrille(d);
        flechesvues(d);
    }
    // A drag of two cells from the centre of a hexagon, away from the arrows.
    bool horizontal = d.plan().manquedroite > d.plan().manquebas;
    short h = 0;
    for (short k = 1; k <= d.g().nbcomplete && !h; k++) {
        POINT p = d.centrehexa(k);
        RECT client;
        GetClientRect(_jeu.principale, &client);
        POINT o = ecranclient(client.right / 2, client.bottom / 2);
        if (std::abs(p.x - o.x) < 2 * d.taille && std::abs(p.y - o.y) < 2 * d.taille) h = k;
    }
    verifie(h != 0, "a hexagon lies near the middle of the window");
    POINT de = d.centrehexa(h);
    short pasx = horizontal ? (short)(d.decalx < 0 ? 2 * d.taille : -2 * d.taille) : 0;
    short pasy = horizontal ? 0 : (short)(d.decaly > 0 ? 2 * d.taille : -2 * d.taille);
    POINT a = {de.x + pasx, de.y + pasy};
    short c = premiere(d, true);
    POINT avant = d.centre(c);
    pointe(de.x, de.y);
    presse(de.x, de.y);
    for (int i = 1; i <= 4; i++) pointe(de.x + pasx * i / 4, de.y + pasy * i / 4);
    relache(a.x, a.y);
    d.glisse(pasx, (short)-pasy);
    POINT apres = d.centre(c);
    verifie(std::abs(apres.x - avant.x) + std::abs(apres.y - avant.y) >= d.taille,
            "the drag moves the grid in the layout");
    attendgrille(d);
}

// The nine rules pages through ">" and "<", each shown whole; "R" brings the play window back unchanged.
void regles(const contexte& ctx) {
    disposition d;
    premierjeu(ctx, d);
    RECT avant;
    GetWindowRect(_jeu.principale, &avant);
    HRGN regionavant = regionfenetre();
    verifie(regionavant != nullptr, "the play window has a region");
    unsigned long long grille = empreintestable(empreintegrille);

    appuie(bo_regle);
    _mode_regles = true;
    verifie(attend([] {
        RECT c;
        GetClientRect(_jeu.principale, &c);
        return c.right == 800 && c.bottom == 600;
    }, kattente), "the rules pages have a client area of 800 x 600");
    // The page without its buttons, whose look follows the pointer and the focus.
    auto page = [] {
        POINT a = ecranclient(0, 0);
        return empreinte(a.x, a.y, a.x + 800, a.y + 480) ^ empreinte(a.x + 70, a.y + 480, a.x + 720, a.y + 600);
    };
    // A whole page: nowhere in its client area the bare screen shows through (black text is thin).
    // A whole page: its picture covers the client area, nowhere the bare screen or the page's background
    // colour shows (black text is thin). The page is painted in steps, the picture last: it is waited for.
    auto entiere = [](int k) {
        int nus = 0, fond = 0, vus = 0;
        bool couverte = attend([&] {
            litecran();
            nus = fond = vus = 0;
            for (int y = 2; y < 600; y += 9)
                for (int x = 2; x < 800; x += 9) {
                    POINT e = ecranclient(x, y);
                    vus++;
                    nus += pixel(e.x, e.y) == kbureau;
                    fond += pixel(e.x, e.y) == kfondfenetre;
                }
            return nus * 20 < vus && fond * 20 < vus;
        }, kattente);
        verifie(couverte, "rules page " + vi(k) + " is shown whole (of " + vi(vus) + " points " + vi(nus) +
                              " show the screen behind and " + vi(fond) + " the bare background)");
        verifie(controle(bo_finregle) != nullptr, "rules page " + vi(k) + " shows its \"R\" button");
    };
    unsigned long long pages[10] = {0};
    entiere(1);
    pages[1] = empreintestable(page);
    verifie(controle(bo_regprec) == nullptr, "rules page 1 has no \"<\"");
    for (int k = 2; k <= 9; k++) {
        appuie(bo_regsui);
        verifie(attend([&] { return empreintestable(page) != pages[k - 1]; }, kattente),
                "\">\" shows rules page " + vi(k));
        entiere(k);
        pages[k] = empreintestable(page);
    }
    verifie(controle(bo_regsui) == nullptr, "rules page 9 has no \">\"");
    for (int k = 8; k >= 1; k--) {
        appuie(bo_regprec);
        verifie(attend([&] { return empreintestable(page) == pages[k]; }, kattente),
                "\"<\" shows rules page " + vi(k) + " as it was shown before");
    }

    appuie(bo_finregle);
    _mode_regles = false;
    RECT apres = {};
    bool memefenetre = attend([&] {
        GetWindowRect(_jeu.principale, &apres);
        return EqualRect(&avant, &apres) != 0;
    }, kattente);
    verifie(memefenetre, "\"R\" brings the play window back at " + vi(avant.left) + "," + vi(avant.top) + " " +
                             vi(avant.right - avant.left) + " x " + vi(avant.bottom - avant.top) + " (it is at " +
                             vi(apres.left) + "," + vi(apres.top) + " " + vi(apres.right - apres.left) + " x " +
                             vi(apres.bottom - apres.top) + ")");
    RECT boiteavant, boiteapres = {};
    GetRgnBox(regionavant, &boiteavant);
    bool memeregion = attend([&] {
        HRGN r = regionfenetre();
        bool egal = r && EqualRgn(r, regionavant);
        if (r) GetRgnBox(r, &boiteapres), DeleteObject(r);
        return egal;
    }, kattente);
    verifie(memeregion, "\"R\" gives the play window its region back (its box was " + vi(boiteavant.left) + "," +
                            vi(boiteavant.top) + " " + vi(boiteavant.right) + "," + vi(boiteavant.bottom) + ", it is " +
                            vi(boiteapres.left) + "," + vi(boiteapres.top) + " " + vi(boiteapres.right) + "," +
                            vi(boiteapres.bottom) + ")");
    verifie(attend([&] { return empreintestable(empreintegrille) == grille; }, kattente),
            "the grid is drawn as before the rules pages");
    DeleteObject(regionavant);
}

// The questions of "F", "S" and "X" in French, then in English after "FR/EN", then in French again.
void langues(const contexte& ctx) {
    disposition d;
    premierjeu(ctx, d);
    const struct {
        int bouton;
        short message;
        const char* nom;
    } questions[] = {{bo_refixe, 8, "F"}, {bo_save, 9, "S"}, {bo_quit, 7, "X"}};
    verifie(message(8, "", 0) != message(8, "", 1), "the question of \"F\" differs between the languages");
    const byte suite[] = {0, 1, 0};
    for (int i = 0; i < 3; i++) {
        byte langue = suite[i];
        for (const auto& q : questions) {
            appuie(q.bouton);
            std::string t = reponds(IDNO);
            std::string attendu = message(q.message, "", langue);
            verifie(t == attendu, std::string("\"") + q.nom + "\" asks \"" + attendu + "\" in " +
                                      (langue ? "English" : "French") + " (it asks \"" + t + "\")");
        }
        verifie(enmarche(), "the game runs on after \"X\" answered No");
        if (i == 2) break;
        appuie(bo_rosbif);
        std::string t = reponds(IDOK);
        std::string attendu = suite[i + 1] ? "English" : "Fran\xe7" "ais";
        verifie(t == attendu, "\"FR/EN\" tells the new language \"" + attendu + "\" (it tells \"" + t + "\")");
    }
}

// Grid 1 of a first start filled by clicks with the grid tool's solution, no box coming before the click on its
// last empty cell, which is returned.
short resoutparclics(const contexte& ctx, disposition& d) {
    std::map<std::string, short> sol = solution(ctx, "1251-1");
    premierjeu(ctx, d);
    verifie((int)sol.size() == d.nbcases(), "the grid tool gives a value for each of the " + vi(d.nbcases()) + " cells");
    short derniere = 0;
    for (short c = 1; c <= d.nbcases(); c++)
        if (!d.donnee(c)) derniere = c;
    for (short v = 1; v <= 6; v++) {
        bool choisie = false;
        for (short c = 1; c <= d.nbcases(); c++) {
            if (d.donnee(c) || c == derniere || sol[d.g().nomcase(c)] != v) continue;
            if (!choisie) valeur(v);
            choisie = true;
            cliccase(d, c);
            verifie(attendencre(d, c, kjoue, true), "value " + vi(v) + " of the solution placed in cell " + vi(c));
        }
    }
    verifie(sansboite(), "no solved box before the last cell");
    valeur(sol[d.g().nomcase(derniere)]);
    cliccase(d, derniere);
    return derniere;
}

// Grid 1 solved by clicks with the grid tool's solution: one solved box, then the chronometer stands still.
void resolution(const contexte& ctx) {
    disposition d;
    resoutparclics(ctx, d);
    HWND boite = attendboite(kattente);
    verifie(boite != nullptr, "the solved grid is announced");
    std::string t = texteboite(boite);
    verifie(t == message(5, "1"), "the solved box names grid 1 (it says \"" + t + "\")");
    // The box has no owner: the grid still takes clicks meanwhile, and the repaint they ask for is no new
    // announcement.
    POINT g = d.centre(premiere(d, true));
    clic(g.x, g.y);
    bool deux = attend([&] {
        HWND b = fenetrejeu("#32770");
        return b && b != boite;
    }, 1500);
    repond(boite, IDOK);
    bool apres = attend([&] {
        HWND b = fenetrejeu("#32770");
        return b && b != boite;
    }, 1500);
    verifie(!deux && !apres, "the solved grid is announced once (a second box came " +
                                 std::string(deux ? "while the first was open" : "after the first") + ")");
    std::string arret = textefenetre(chrono());
    verifie(secondes(arret) >= 0, "the chronometer shows the solving time (\"" + arret + "\")");
    verifie(!attend([&] { return textefenetre(chrono()) != arret; }, 2500),
            "the chronometer stands still once the grid is solved (\"" + arret + "\", then \"" + textefenetre(chrono()) + "\")");
}

// A value saved and found again at the next start, erased, then three values placed elsewhere: each undo
// takes one step back, the fourth brings the loaded value back as it was shown; four redos go forward again.
void annulechargee(const contexte& ctx) {
    disposition d;
    premierjeu(ctx, d);
    short c0 = place(d, premiere(d, false));
    appuie(bo_save);
    reponds(IDYES);
    std::string fichier;
    verifie(attend([&] { return !etatsauve(fichier = lit(fichierparam()), 1).empty(); }, kattente), "the file is saved");
    ferme();
    demarre(SW_SHOWNORMAL);
    attendprincipale(kattente);
    d.charge(1, 40, etatsauve(fichier, 1).c_str());
    attendgrille(d);
    verifie(attendencre(d, c0, kjoue, true), "the saved value shows in cell " + vi(c0) + " after the start");
    auto lue = [&] { return empreintecase(d, c0); };
    const unsigned long long chargee = empreintestable(lue);
    valeur(0);
    cliccase(d, c0);
    verifie(attendencre(d, c0, kjoue, false), "the eraser empties the loaded cell " + vi(c0));
    d.g().setcaseval(c0, 0);
    short cs[3];
    for (int i = 0; i < 3; i++) cs[i] = place(d, premiere(d, false, i ? cs[i - 1] : c0));
    // The grid after k undos: the last k of the three placements gone, and from the fourth the loaded value back.
    auto montre = [&](int k) {
        return attend([&] {
            litecran();
            for (int i = 0; i < 3; i++)
                if ((encre(d, cs[i], kjoue) >= 6) != (i < 3 - k)) return false;
            return (encre(d, c0, kjoue) >= 6) == (k == 4);
        }, kattente);
    };
    for (int k = 1; k <= 4; k++) {
        appuie(bo_defaire);
        verifie(montre(k), "undo " + vi(k) + " of 4 shows the grid as it was " + vi(k) + " moves before");
    }
    verifie(empreintestable(lue) == chargee,
            "the loaded value is back in cell " + vi(c0) + " as it was shown at the start");
    verifie(attend([] { return !IsWindowEnabled(controle(bo_defaire)); }, kattente), "nothing is left to undo");
    for (int k = 3; k >= 0; k--) {
        appuie(bo_faire);
        verifie(montre(k), "redo " + vi(4 - k) + " of 4 shows the grid as it was " + vi(k) + " moves before the end");
    }
}

// Grid 1 solved by clicks, then its last value undone: the chronometer runs again. Redone: the grid is
// announced once more, in one box, and its chronometer stands still.
void refaitresout(const contexte& ctx) {
    disposition d;
    short derniere = resoutparclics(ctx, d);
    std::string t = reponds(IDOK);
    verifie(t == message(5, "1"), "the click that completes grid 1 announces it (\"" + t + "\")");
    std::string arret = textefenetre(chrono());
    verifie(!attend([&] { return textefenetre(chrono()) != arret; }, 2500),
            "the chronometer stands still once the grid is solved (\"" + arret + "\")");

    appuie(bo_defaire);
    verifie(attendencre(d, derniere, kjoue, false), "undo empties the last cell " + vi(derniere));
    verifie(attend([&] { return textefenetre(chrono()) != arret; }, 3000),
            "the chronometer runs again once an undo opens the solved grid (it stays at \"" + arret + "\")");
    verifie(sansboite(), "the undo announces nothing");

    appuie(bo_faire);
    HWND boite = attendboite(kattente);
    verifie(boite != nullptr, "the redo that completes the grid announces it");
    t = texteboite(boite);
    verifie(t == message(5, "1"), "the box of the redo names grid 1 (it says \"" + t + "\")");
    verifie(attendencre(d, derniere, kjoue, true), "the redo shows the last value again in cell " + vi(derniere));
    repond(boite, IDOK);
    verifie(!attend([&] { return fenetrejeu("#32770") != nullptr; }, 1500), "the redo announces the grid once");
    arret = textefenetre(chrono());
    verifie(!attend([&] { return textefenetre(chrono()) != arret; }, 2500),
            "the chronometer stands still once a redo has solved the grid (\"" + arret + "\", then \"" +
                textefenetre(chrono()) + "\")");
}

// Progress saved, the game closed through "X" and started again: values, marks, time, language and window
// position come back. A save that cannot write keeps the old file and tells the player.
void sauvegarde(const contexte& ctx) {
    disposition d;
    premierjeu(ctx, d);
    short c1 = place(d, premiere(d, false));
    short v1 = d.valeur(c1);
    short c4 = premiere(d, false, c1);
    cliccase(d, c4, true);
    verifie(attend([&] {
        litecran();
        return compte(d.marque(c4, 1).x, d.marque(c4, 1).y, 3, kmarque) + compte(d.marque(c4, 6).x, d.marque(c4, 6).y, 3, kmarque) > 10;
    }, kattente), "pencil marks shown in cell " + vi(c4));
    appuie(bo_rosbif);
    reponds(IDOK);

    // The window moved by its caption strip.
    RECT r;
    GetWindowRect(_jeu.principale, &r);
    POINT o = ecranclient(0, 0);
    POINT prise = {o.x + etalon::colonnex + 20, (r.top + o.y) / 2};
    POINT vers = {prise.x + 120, prise.y + 80};
    pointe(prise.x, prise.y);
    presse(prise.x, prise.y);
    for (int i = 1; i <= 6; i++) pointe(prise.x + 120 * i / 6, prise.y + 80 * i / 6);
    relache(vers.x, vers.y);
    RECT deplace;
    verifie(attend([&] {
        GetWindowRect(_jeu.principale, &deplace);
        return deplace.left == r.left + 120 && deplace.top == r.top + 80;
    }, kattente), "the caption strip drags the window by (120, 80)");

    verifie(attend([] { return secondes(textefenetre(chrono())) >= 2; }, kattente), "the chronometer counts 2 s");
    appuie(bo_save);
    std::string t = reponds(IDYES);
    verifie(t == message(9, "", 1), "the save question in English");
    std::string fichier;
    verifie(attend([&] { return !etatsauve(fichier = lit(fichierparam()), 1).empty(); }, kattente), "the file is saved");
    long temps = std::atol(cle(fichier, "tps1").c_str());
    verifie(temps >= 2, "the file holds the time of grid 1 (" + cle(fichier, "tps1") + ")");
    verifie(cle(fichier, "lng") == "2", "the file holds the language");
    constate(cle(fichier, "left") == vi(deplace.left) && cle(fichier, "top") == vi(deplace.top),
            "the file holds the window position " + vi(deplace.left) + "," + vi(deplace.top) + " (left=" +
                cle(fichier, "left") + ", top=" + cle(fichier, "top") + ")");
    ferme();

    demarre(SW_SHOWNORMAL);
    attendprincipale(kattente);
    RECT revu;
    bool revenue = attend([&] {
        GetWindowRect(_jeu.principale, &revu);
        return revu.left == deplace.left && revu.top == deplace.top;
    }, kattente);
    constate(revenue, "the window comes back at " + vi(deplace.left) + "," + vi(deplace.top) + " (it is at " +
                      vi(revu.left) + "," + vi(revu.top) + ")");
    d.charge(1, 40, etatsauve(fichier, 1).c_str());
    attendgrille(d);
    verifie(attendencre(d, c1, kjoue, true), "the saved value " + vi(v1) + " is shown again in cell " + vi(c1));
    verifie(compte(d.marque(c4, 1).x, d.marque(c4, 1).y, 3, kmarque) > 3, "the saved pencil marks are shown again");
    verifie(attend([&] { return secondes(textefenetre(chrono())) >= temps; }, kattente),
            "the chronometer goes on from the saved " + vi(temps) + " s (it shows \"" + textefenetre(chrono()) + "\")");
    appuie(bo_refixe);
    t = reponds(IDNO);
    verifie(t == message(8, "", 1), "the language comes back: the question of \"F\" in English (\"" + t + "\")");

    // A save that cannot replace the file: the file is held open without sharing.
    short c2 = place(d, premiere(d, false, c4));
    std::string ancien = lit(fichierparam());
    HANDLE tenu = CreateFileA(fichierparam().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    verifie(tenu != INVALID_HANDLE_VALUE, "the parameter file is held open");
    appuie(bo_save);
    reponds(IDYES);
    HWND boite = attendboite(kattente);
    std::string dit = boite ? texteboite(boite) : "";
    if (boite) repond(boite, IDOK);
    CloseHandle(tenu);
    verifie(lit(fichierparam()) == ancien, "a failed save leaves the old file as it was");
    std::string avis = message(13, "Hexapuzzle91.TXT", 1);
    constate(boite != nullptr && dit == avis, "a failed save is told in a message box \"" + avis + "\" (" +
                                                  (boite ? "it says \"" + dit + "\"" : "none came") + ")");
    appuie(bo_save);
    reponds(IDYES);
    verifie(attend([&] {
        disposition lu;
        lu.charge(1, 40, etatsauve(lit(fichierparam()), 1).c_str());
        return lu.valeur(c2) != 0;
    }, kattente), "the next save writes the file");
}

// Started maximised or minimised: once restored, the window is laid out, its buttons are buttons and a
// value can be placed.
void fenetresmontrees(const contexte& ctx) {
    const struct {
        int montre;
        const char* nom;
    } cas[] = {{SW_SHOWMAXIMIZED, "maximised"}, {SW_SHOWMINIMIZED, "minimised"}};
    std::string echecs;
    for (const auto& k : cas) {
        try {
            prepare(ctx.programme, ctx.travail + "\\" + k.nom, nullptr);
            demarre(k.montre);
            verifie(attend([] { return (_jeu.principale = fenetrejeu("DemoRIVU", "Hexapuzzle91")) != nullptr; }, kattente),
                    "the main window exists");
            // What a task bar's button does for a maximised or minimised window, until the window stands
            // restored at its layout's size.
            disposition d;
            d.charge(1, 40);
            bool restauree = attend([&] {
                if (IsIconic(_jeu.principale) || IsZoomed(_jeu.principale))
                    PostMessageA(_jeu.principale, WM_SYSCOMMAND, SC_RESTORE, 0);
                d.calcule();
                RECT r;
                GetWindowRect(_jeu.principale, &r);
                SIZE s = tailleplacee(d);
                return !IsIconic(_jeu.principale) && !IsZoomed(_jeu.principale) && r.right - r.left == s.cx &&
                       r.bottom - r.top == s.cy;
            }, kattente);
            verifie(restauree, "the window, once restored, takes its layout's size");
            attendgrille(d);
            for (int b = bo_rosbif; b <= bo_quit; b++) {
                const etalon::controle& k = colonnejeu()[(size_t)b];
                if (!k.cree) continue;
                HWND w = controle(b);
                RECT r = {};
                if (w) GetWindowRect(w, &r);
                int largeur = k.r.x2 - k.r.x1, hauteur = k.r.y2 - k.r.y1;
                verifie(w && IsWindowVisible(w) && !IsIconic(w) && r.right - r.left == largeur &&
                            r.bottom - r.top == hauteur,
                        std::string("the control \"") + k.texte + "\" has its place and size " + vi(largeur) + " x " +
                            vi(hauteur) + " (" + vi(r.right - r.left) + " x " + vi(r.bottom - r.top) + ")");
            }
            place(d, premiere(d, false));
            ferme();
        } catch (const echecscenario& e) {
            rapporte(echecscenario{std::string(k.nom) + ": " + e.raison}, k.nom);
            echecs += std::string(" ") + k.nom;
        }
    }
    verifie(echecs.empty(), "started" + echecs);
}

// Started as "start /min" starts it: the splash leaves the screen with the start, the minimised game shows
// its title, and a double click on that title brings it back to play.
void departreduit(const contexte& ctx) {
    prepare(ctx.programme, ctx.travail + "\\game", nullptr);
    demarre(SW_SHOWMINNOACTIVE);
    verifie(attend([] { return (_jeu.principale = fenetrejeu("DemoRIVU", "Hexapuzzle91")) != nullptr; }, kattente),
            "the main window exists");
    verifie(attend([] { return IsIconic(_jeu.principale) != 0; }, kattente), "the game starts minimised");
    // The splash's light blue, where the splash stood.
    HWND e = eclaboussure();
    verifie(e != nullptr, "the splash window was made");
    RECT s;
    GetWindowRect(e, &s);
    int bleu = 0;
    bool partie = attend([&] {
        litecran();
        return (bleu = compterect(s.left, s.top, s.right, s.bottom, keclaboussure)) == 0;
    }, kattente);
    verifie(partie, "the splash leaves the screen once the game has started (" + vi(bleu) + " px of its light blue stay)");
    // The minimised window's title: drawn where the window stands, not left as the bare screen.
    RECT t;
    GetWindowRect(_jeu.principale, &t);
    const int aire = (t.right - t.left) * (t.bottom - t.top);
    int nu = 0;
    bool titre = attend([&] {
        litecran();
        nu = compterect(t.left, t.top, t.right, t.bottom, kbureau);
        return aire > 0 && nu < aire / 4;
    }, kattente);
    verifie(titre, "the minimised game shows its title at " + vi(t.left) + "," + vi(t.top) + " (" + vi(nu) + " of " +
                       vi(aire) + " px are the bare screen)");
    // A double click on the title, left of its buttons, as a player brings a window back.
    POINT p = {t.left + (t.right - t.left) / 4, (t.top + t.bottom) / 2};
    clic(p.x, p.y);
    clic(p.x, p.y);
    verifie(attend([] { return !IsIconic(_jeu.principale); }, kattente),
            "a double click on the minimised game's title brings it back");
    disposition d;
    d.charge(1, 40);
    attendgrille(d);
    place(d, premiere(d, false));
    ferme();
}

// A parameter file of each hostile kind: the game starts, stays on the screen, plays and closes.
std::string hostile(int genre) {
    std::string t;
    unsigned graine = 12345;
    auto hasard = [&] { return (graine = graine * 1103515245u + 12345u) >> 16; };
    const char* cles[] = {"ver", "lng", "gri", "tca", "top", "left", "chro", "cviz", "tps1", "tps5"};
    switch (genre) {
    case 0: // random bytes
        for (int i = 0; i < 65536; i++) t += (char)(hasard() & 0xff);
        break;
    case 1: // a 10 MB line
        t = "ver=3.3\r\ngv1:A=" + std::string(10 << 20, 'F') + "\r\n";
        break;
    case 2: // 100,000 lines
        t = "ver=3.3\r\n";
        for (int i = 0; i < 100000; i++) t += (i % 2 ? "usr=" : "gri=") + vi(i) + "\r\n";
        break;
    case 3: // NUL bytes inside and between lines
        t = std::string("ver=3.3\0\r\ngri=2\0\0\r\ntca=50\r\n\0\0\0gv2:A=\0FF\r\n", 40);
        break;
    case 4: // CR alone ends the lines
        t = "ver=3.3\rgri=3\rtca=60\rlng=2\r";
        break;
    case 5: // negative numbers for every key
        for (const char* k : cles) t += std::string(k) + "=-" + vi(30000 + hasard() % 1000) + "\r\n";
        break;
    case 6: // huge numbers for every key
        for (const char* k : cles) t += std::string(k) + "=99999999999999999999999\r\n";
        break;
    case 7: // a position far off the screen
        t = "ver=3.3\r\nleft=30000\r\ntop=30000\r\n";
        break;
    case 8: // a play state longer than the reader takes, and than the grid
        t = "ver=3.3\r\ngri=1\r\n";
        for (char l = 'A'; l <= 'Z'; l++) t += "gv1:" + std::string(1, l) + "=" + std::string(60, 'C') + "\r\n";
        break;
    case 9: // chunk letters past "Z"
        t = "ver=3.3\r\ngri=1\r\ngv1:A=" + std::string(60, 'G') + "\r\n";
        for (char l = 'B'; l <= 'Z'; l++) t += "gv1:" + std::string(1, l) + "=" + std::string(60, 'G') + "\r\n";
        for (char l = '['; l <= '`'; l++) t += "gv1:" + std::string(1, l) + "=" + std::string(60, 'A') + "\r\n";
        break;
    }
    return t;
}

void fichiershostiles(const contexte& ctx) {
    const char* noms[] = {"random-bytes", "10MB-line", "100000-lines", "NUL-bytes", "CR-line-ends",
                          "negative-numbers", "huge-numbers", "off-screen", "long-play-state", "chunks-past-Z"};
    std::string echecs;
    for (int k = 0; k < 10; k++) {
        try {
            std::string param = hostile(k);
            prepare(ctx.programme, ctx.travail + "\\" + noms[k], &param);
            demarre(SW_SHOWNORMAL);
            attendprincipale(20000);
            verifie(attend([] {
                DWORD_PTR r;
                return SendMessageTimeoutA(_jeu.principale, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &r) != 0;
            }, 30000), "the game answers its messages");
            RECT r;
            GetWindowRect(_jeu.principale, &r);
            POINT o = ecranclient(0, 0);
            int dx = o.x - r.left, dy = o.y - r.top;
            int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
            verifie(r.left + dx + 20 >= 0 && r.left + dx + 130 <= w && r.top >= 0 && r.top + dy + 40 <= h,
                    "the window's caption and buttons lie on the screen (window at " + vi(r.left) + "," + vi(r.top) + ")");
            // Which grid at which size the game shows: the layout whose window size and region it has.
            disposition d;
            bool trouve = attend([&] {
                for (short n = 1; n <= 5; n++)
                    for (short px = 40; px <= 70; px += 10) {
                        d.charge(n, px);
                        d.calcule();
                        RECT r;
                        GetWindowRect(_jeu.principale, &r);
                        SIZE s = tailleplacee(d);
                        if (r.right - r.left != s.cx || r.bottom - r.top != s.cy) continue;
                        HRGN w = CreateRectRgn(0, 0, 0, 0);
                        bool forme = GetWindowRgn(_jeu.principale, w) != ERROR && EqualRgn(w, d.region());
                        DeleteObject(w);
                        if (forme) return true;
                    }
                return false;
            }, 20000);
            verifie(trouve, "the game shows one of its grids laid out");
            if (unefleche(d)) {
                HWND b = attendboite(kattente);
                if (b) repond(b, IDOK);
            }
            int vues = 0;
            verifie(attend([&] {
                litecran();
                return (vues = donneesnoires(d)) > 0;
            }, kattente), "grid " + vi(d.grille) + " at " + vi(d.taille) + " px shows on the screen, its givens in black (" +
                              vi(vues < 0 ? 0 : vues) + " given seen)");
            appuie(bo_refixe);
            reponds(IDYES);
            place(d, premiere(d, false));
            ferme();
        } catch (const echecscenario& e) {
            rapporte(echecscenario{std::string(noms[k]) + ": " + e.raison}, noms[k]);
            echecs += std::string(" ") + noms[k];
        }
    }
    verifie(echecs.empty(), "hostile files that failed:" + echecs);
}

// ---- the play of each grid kept for the run ----

// Blue near the six pencil-mark slots of a cell, on a fresh read of the screen: 0 for the borders alone.
struct bleumarques {
    int fond[7] = {0};
    void mesure(const disposition& d, short c) {
        litecran();
        for (short v = 1; v <= 6; v++) fond[v] = encremarque(d, c, v);
    }
    // All six marks drawn (toutes), or none.
    bool vues(const disposition& d, short c, bool toutes) const {
        litecran();
        for (short v = 1; v <= 6; v++) {
            int n = encremarque(d, c, v);
            if (toutes ? n < fond[v] + 3 : n != fond[v]) return false;
        }
        return true;
    }
};

// The six pencil marks put in an empty cell without marks by a right click, and seen; the blue of its
// borders alone measured first.
void marquetout(const disposition& d, short c, bleumarques& bleu) {
    survole(d, c);
    bleu.mesure(d, c);
    cliccase(d, c, true);
    verifie(attend([&] { return bleu.vues(d, c, true); }, kattente),
            "a right click on cell " + vi(c) + " shows its six pencil marks");
}

// "Gr" button n answered Yes after the question of its kind; the model laid out for grid n.
void chargegrille(disposition& d, short n, short enjeu) {
    appuie(bo_griun + n - 1);
    std::string t = reponds(IDYES);
    std::string attendu = message(n == enjeu ? 1 : 4, vi(n).c_str());
    verifie(t == attendu, "\"Gr" + vi(n) + "\" asks \"" + attendu + "\" (it asks \"" + t + "\")");
    d.charge(n, 40);
    attendgrille(d);
}

// Values and marks played on grid 1 without saving, a look at grid 2 and back: grid 1 shows as it was left,
// its undo history with it; "S" saves both grids' play; the quit question still warns of what is unsaved.
void grillelaissee(const contexte& ctx) {
    disposition d;
    premierjeu(ctx, d);
    short c1 = place(d, premiere(d, false));
    short v1 = d.valeur(c1);
    short c2 = place(d, premiere(d, false, c1));
    short v2 = d.valeur(c2);
    short c4 = premiere(d, false, c2);
    bleumarques bleu;
    marquetout(d, c4, bleu);

    chargegrille(d, 2, 1);
    short a = 0;
    for (short c = premiere(d, false); c > 0 && !a; c = premiere(d, false, c))
        if (visible(d, c)) a = c;
    verifie(a != 0, "grid 2 shows an empty cell");
    place(d, a);
    short va = d.valeur(a);

    chargegrille(d, 1, 2);
    verifie(attendencre(d, c1, kjoue, true) && attendencre(d, c2, kjoue, true),
            "back on grid 1, its values in cells " + vi(c1) + " and " + vi(c2) + " show as they were left");
    verifie(attend([&] { return bleu.vues(d, c4, true); }, kattente),
            "back on grid 1, the pencil marks of cell " + vi(c4) + " show as they were left");
    // The history came back with the grid: "<" takes the last placement back, ">" puts it again.
    appuie(bo_defaire);
    verifie(attendencre(d, c2, kjoue, false) && attendencre(d, c1, kjoue, true),
            "undo on grid 1 empties cell " + vi(c2) + ", its last placement before grid 2");
    appuie(bo_faire);
    verifie(attendencre(d, c2, kjoue, true), "redo places value " + vi(v2) + " in cell " + vi(c2) + " again");

    appuie(bo_save);
    reponds(IDYES);
    std::string fichier;
    verifie(attend([&] { return !etatsauve(fichier = lit(fichierparam()), 2).empty(); }, kattente),
            "\"S\" on grid 1 writes the play of grid 2 as well");
    {
        disposition lu;
        lu.charge(2, 40, etatsauve(fichier, 2).c_str());
        verifie(lu.valeur(a) == va, "the file holds value " + vi(va) + " in cell " + vi(a) + " of grid 2");
        lu.charge(1, 40, etatsauve(fichier, 1).c_str());
        verifie(lu.valeur(c1) == v1 && lu.valeur(c2) == v2 && lu.g().celltable[c4].possuser == 63,
                "the file holds grid 1 as it is shown");
    }
    appuie(bo_quit);
    std::string t = reponds(IDNO);
    verifie(t == message(7), "the quit question warns of what is not saved (\"" + t + "\")");
}

// "Reload grid 1?" answered Yes: with nothing saved the grid shows its givens alone; once saved, what was
// saved, without what was played since.
void rechargement(const contexte& ctx) {
    disposition d;
    premierjeu(ctx, d);
    short c1 = place(d, premiere(d, false));
    short c4 = premiere(d, false, c1);
    bleumarques bleu;
    marquetout(d, c4, bleu);

    chargegrille(d, 1, 1);
    verifie(attendencre(d, c1, kjoue, false), "the reload with nothing saved empties cell " + vi(c1));
    verifie(attend([&] { return bleu.vues(d, c4, false); }, kattente),
            "the reload with nothing saved takes the pencil marks of cell " + vi(c4) + " away");
    verifie(attend([] { return !IsWindowEnabled(controle(bo_defaire)); }, kattente), "nothing is left to undo");

    place(d, c1);
    appuie(bo_save);
    reponds(IDYES);
    verifie(attend([] { return !etatsauve(lit(fichierparam()), 1).empty(); }, kattente), "\"S\" saves grid 1");
    short c2 = place(d, premiere(d, false, c4));
    marquetout(d, c4, bleu);
    chargegrille(d, 1, 1);
    verifie(attendencre(d, c1, kjoue, true), "the reload shows the saved value in cell " + vi(c1));
    verifie(attendencre(d, c2, kjoue, false), "the reload empties cell " + vi(c2) + ", played after the save");
    verifie(attend([&] { return bleu.vues(d, c4, false); }, kattente),
            "the reload takes away the pencil marks of cell " + vi(c4) + ", put after the save");
}

// ---- what the column and the scroll arrows show: labels, the chronometer, the grid mark, arrows apart ----

RECT rectecran(HWND w) {
    RECT r = {};
    if (w) GetWindowRect(w, &r);
    return r;
}

std::string boite(const RECT& r) {
    return vi(r.left) + "," + vi(r.top) + " " + vi(r.right) + "," + vi(r.bottom);
}

// The dark pixels of a screen rectangle on the last read, cut down to their bounding box: a glyph's ink.
struct glyphe {
    int w = 0, h = 0;
    std::vector<int> encre; // 1 for ink, rows top to bottom
    int n = 0;
    int at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h ? encre[(size_t)y * w + x] : 0; }
};

bool sombre(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128; }

glyphe encrerect(int x1, int y1, int x2, int y2) {
    int l = x2, t = y2, r = x1, b = y1;
    for (int y = y1; y < y2; y++)
        for (int x = x1; x < x2; x++)
            if (sombre(pixel(x, y))) l = std::min(l, x), t = std::min(t, y), r = std::max(r, x + 1), b = std::max(b, y + 1);
    glyphe g;
    if (r <= l) return g;
    g.w = r - l;
    g.h = b - t;
    for (int y = t; y < b; y++)
        for (int x = l; x < r; x++) {
            int i = sombre(pixel(x, y));
            g.encre.push_back(i);
            g.n += i;
        }
    return g;
}

// The label's ink of a button: inside its 1-pixel border and its 2-pixel 3D edge.
glyphe encrebouton(HWND b) {
    RECT r = rectecran(b);
    return encrerect(r.left + 3, r.top + 3, r.right - 3, r.bottom - 3);
}

// The last glyph of a label's ink: the columns after the last column without ink.
glyphe dernier(const glyphe& g) {
    int debut = 0;
    for (int x = 0; x < g.w; x++) {
        bool vide = true;
        for (int y = 0; y < g.h; y++) vide = vide && !g.at(x, y);
        if (vide) debut = x + 1;
    }
    glyphe d;
    int t = g.h, b = 0;
    for (int y = 0; y < g.h; y++)
        for (int x = debut; x < g.w; x++)
            if (g.at(x, y)) t = std::min(t, y), b = std::max(b, y + 1);
    if (b <= t) return d;
    d.w = g.w - debut;
    d.h = b - t;
    for (int y = t; y < b; y++)
        for (int x = debut; x < g.w; x++) {
            d.encre.push_back(g.at(x, y));
            d.n += g.at(x, y);
        }
    return d;
}

// Pixels in which two glyphs differ, their boxes laid on each other by their top-left corners.
int ecarts(const glyphe& a, const glyphe& b) {
    int n = 0;
    for (int y = 0; y < std::max(a.h, b.h); y++)
        for (int x = 0; x < std::max(a.w, b.w); x++) n += a.at(x, y) != b.at(x, y);
    return n;
}

glyphe miroir(const glyphe& g) {
    glyphe m = g;
    for (int y = 0; y < g.h; y++)
        for (int x = 0; x < g.w; x++) m.encre[(size_t)y * g.w + x] = g.at(g.w - 1 - x, y);
    return m;
}

// The screen read again until two reads in a row agree on the rectangle, the pointer away.
void litstable(const RECT& r) {
    ecarte();
    unsigned long long avant = 1, e = 0;
    attend([&] {
        litecran();
        avant = e;
        e = empreinte(r.left, r.top, r.right, r.bottom);
        return e == avant;
    }, kattente);
}

// The labels that the rules pages name, read off the screen: "5" and "S" differ, the "5" of "Gr5" is the
// digit's and not the "S", and "I" is symmetric as an I is and a "[" is not, and it is not the "1".
void etiquettes(const contexte& ctx) {
    disposition d;
    premierjeu(ctx, d);
    RECT colonne = {ecranclient(etalon::colonnex - 10, 0).x, ecranclient(0, 0).y,
                    ecranclient(etalon::colonnex + 40, 0).x, ecranclient(0, colonnebas()).y};
    litstable(colonne);
    glyphe cinq = encrebouton(controle(bo_nucinq)), s = encrebouton(controle(bo_save)),
           gr5 = dernier(encrebouton(controle(bo_gricinq))), i = encrebouton(controle(bo_info)),
           un = encrebouton(controle(bo_numun));
    verifie(cinq.n > 8 && s.n > 8 && gr5.n > 8 && i.n > 4 && un.n > 4, "the labels \"5\", \"S\", \"Gr5\", \"I\" and \"1\" "
                                                                      "show ink");
    constate(ecarts(cinq, s) >= 8, "\"5\" and \"S\" differ by " + vi(ecarts(cinq, s)) + " pixels");
    constate(ecarts(gr5, cinq) <= 2 && ecarts(gr5, s) >= 8,
             "the last glyph of \"Gr5\" is the \"5\" (" + vi(ecarts(gr5, cinq)) + " pixels apart) and not the \"S\" (" +
                 vi(ecarts(gr5, s)) + " pixels apart)");
    constate(ecarts(i, miroir(i)) <= 1, "\"I\" is symmetric, as a \"[\" is not (" + vi(ecarts(i, miroir(i))) +
                                            " pixels differ from its mirror image)");
    constate(ecarts(i, un) >= 6, "\"I\" and \"1\" differ by " + vi(ecarts(i, un)) + " pixels");
    ferme();
}

// Each grid's saved time, at a whole minute, differs from another's by its minutes or its first hour digit
// only: the chronometer's pixels differ too only when the whole text shows (a wrapped one showed its hours).
void chronometreentier(const contexte& ctx) {
    // 12h 05mn, 12h 47mn, 277777h 46mn, 277777h 00mn and 177777h 46mn.
    const struct {
        short grille;
        int secondes;
    } temps[] = {{1, 43500}, {2, 46020}, {3, 999999960}, {4, 999997200}, {5, 639999960}};
    std::string param = "ver=3.3\r\ngri=1\r\n";
    for (const auto& t : temps) param += "tps" + vi(t.grille) + "=" + vi(t.secondes) + "\r\n";
    prepare(ctx.programme, ctx.travail + "\\game", &param);
    disposition d;
    lance(d, 1, 40);
    attendgrille(d);
    unsigned long long vus[6] = {0};
    std::string avant;
    for (const auto& t : temps) {
        if (t.grille != 1) chargegrille(d, t.grille, (short)(t.grille - 1));
        verifie(attend([&] {
            std::string lu = textefenetre(chrono());
            return lu != avant && lu.find("mn") != std::string::npos;
        }, kattente), "the chronometer of grid " + vi(t.grille) + " shows its time");
        avant = textefenetre(chrono());
        // Read until it shows another picture than the grid before, or the time is up: a text that wraps
        // shows the same hours again.
        RECT r = rectecran(chrono());
        auto image = [&] {
            litstable(r);
            return empreinte(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
        };
        vus[t.grille] = image();
        if (t.grille != 1) attend([&] { return (vus[t.grille] = image()) != vus[t.grille - 1]; }, kattente);
    }
    const struct {
        short a, b;
        const char* quoi;
    } paires[] = {{1, 2, "the minutes after 12 hours"},
                  {3, 4, "the minutes after 277,777 hours"},
                  {3, 5, "the first of six hour digits"}};
    for (const auto& p : paires)
        constate(vus[p.a] != vus[p.b], std::string("the chronometer shows ") + p.quoi + ": grids " + vi(p.a) + " and " +
                                           vi(p.b) + " look different");
    ferme();
}

// The mark of the grid in play: blue ink right of its grid button, up to the column's edge, and none beside
// the other buttons; it follows the grid loaded.
void marquegrille(const contexte& ctx) {
    disposition d;
    premierjeu(ctx, d);
    for (short enjeu : {1, 4}) {
        if (enjeu != 1) chargegrille(d, enjeu, 1);
        RECT colonne = {ecranclient(etalon::colonnex - 10, 0).x, ecranclient(0, 0).y,
                        ecranclient(etalon::colonnex + 40, 0).x, ecranclient(0, colonnebas()).y};
        litstable(colonne);
        for (short n = 1; n <= 5; n++) {
            RECT b = rectecran(controle(bo_griun + n - 1));
            int bleus = 0;
            RECT e = {b.right + 20, b.bottom, b.right, b.top};
            for (int y = b.top; y < b.bottom; y++)
                for (int x = b.right; x < colonne.right; x++)
                    if (pixel(x, y) == kmarque) {
                        bleus++;
                        e.left = std::min(e.left, (LONG)x), e.top = std::min(e.top, (LONG)y);
                        e.right = std::max(e.right, (LONG)x + 1), e.bottom = std::max(e.bottom, (LONG)y + 1);
                    }
            if (n != enjeu) {
                constate(bleus == 0, "no mark beside \"Gr" + vi(n) + "\" with grid " + vi(enjeu) + " in play");
                continue;
            }
            constate(bleus >= 15 && e.right - e.left >= 6 && e.bottom - e.top >= 6,
                     "a star of at least 6 x 6 px beside \"Gr" + vi(n) + "\" marks the grid in play (" + vi(bleus) +
                         " blue pixels in " + boite(e) + ")");
        }
    }
    ferme();
}

// The red patches of the screen, touching pixels of the active arrows' colour, taller than wide: the arrows
// of the horizontal axis, left to right.
std::vector<RECT> flecheshorizontales() {
    const COLORREF krouge = 0x0000ff;
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    std::vector<char> vu((size_t)w * h, 0);
    std::vector<RECT> out;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            if (vu[(size_t)y * w + x] || pixel(x, y) != krouge) continue;
            RECT r = {x, y, x + 1, y + 1};
            int n = 0;
            std::vector<POINT> pile = {POINT{x, y}};
            vu[(size_t)y * w + x] = 1;
            while (!pile.empty()) {
                POINT p = pile.back();
                pile.pop_back();
                n++;
                r.left = std::min(r.left, p.x), r.top = std::min(r.top, p.y);
                r.right = std::max(r.right, p.x + 1), r.bottom = std::max(r.bottom, p.y + 1);
                const POINT v[4] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
                for (const POINT& q : v) {
                    if (q.x < 0 || q.y < 0 || q.x >= w || q.y >= h || vu[(size_t)q.y * w + q.x] || pixel(q.x, q.y) != krouge)
                        continue;
                    vu[(size_t)q.y * w + q.x] = 1;
                    pile.push_back(q);
                }
            }
            if (n >= 30 && r.bottom - r.top > r.right - r.left) out.push_back(r);
        }
    std::sort(out.begin(), out.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
    return out;
}

// A grid far wider than the screen, its window moved near the right edge by its caption, then "-" and "+": the
// left and right arrows show apart, and a click on either, at its middle or at its edge nearest the other,
// moves the grid its own way.
void flechesbord(const contexte& ctx) {
    disposition d;
    grandegrille(ctx, d);
    verifie(d.plan().manquedroite > 0, "grid 5 at 70 px is wider than the screen");
    // Where the arrows, 2 K tall and 2 k4 wide, k2 in from the view's edges, stood closer than their width.
    int k = (d.plan().largeur + d.plan().hauteur) / 40;
    RECT w = rectecran(_jeu.principale);
    POINT o = ecranclient(0, 0);
    int dx = o.x - w.left, vue = 13 * k / 10;
    int gauche = GetSystemMetrics(SM_CXSCREEN) - (etalon::colonnex + 40) - 2 * dx - vue;
    // The caption strip held and dragged.
    POINT prise = {o.x + etalon::colonnex, (w.top + o.y) / 2};
    pointe(prise.x, prise.y);
    presse(prise.x, prise.y);
    for (int i = 1; i <= 8; i++) pointe(prise.x + (gauche - w.left) * i / 8, prise.y);
    relache(prise.x + gauche - w.left, prise.y);
    verifie(attend([&] { return rectecran(_jeu.principale).left == gauche; }, kattente),
            "the window moved by its caption to " + vi(gauche) + " (it stands at " + vi(rectecran(_jeu.principale).left) + ")");
    // Few cells show there: each layout is told by the window's size and region.
    appuie(bo_petit);
    d.charge(5, 60);
    attendtaille(d);
    appuie(bo_gros);
    d.charge(5, 70);
    attendtaille(d);
    // At offset 0 only the right arrow is on: one step to the right turns the left one on. The screen is
    // read again until the paint that follows the layout has shown them.
    std::vector<RECT> f;
    auto rouges = [&](size_t n) {
        return attend([&] {
            ecarte();
            litecran();
            f = flecheshorizontales();
            return f.size() == n;
        }, kattente);
    };
    verifie(rouges(1), "at the start of the grid the right arrow shows as one red patch, clear of the left one (" +
                           vi((long)f.size()) + " patches)");
    clic((f[0].left + f[0].right) / 2, (f[0].top + f[0].bottom) / 2);
    d.defile(3);
    attendtaille(d);
    bool deux = rouges(2);
    std::string vues;
    for (const RECT& r : f) vues += " " + boite(r);
    verifie(deux && f[0].right < f[1].left, "the left and right arrows show as two red patches apart:" + vues);
    const RECT g = f[0], dr = f[1];
    const struct {
        POINT p;
        short commande;
        const char* quoi;
    } clics[] = {{{(g.left + g.right) / 2, (g.top + g.bottom) / 2}, 2, "the left arrow's middle"},
                 {{(dr.left + dr.right) / 2, (dr.top + dr.bottom) / 2}, 3, "the right arrow's middle"},
                 {{g.right - 1, (g.top + g.bottom) / 2}, 2, "the left arrow's right edge"},
                 {{dr.left, (dr.top + dr.bottom) / 2}, 3, "the right arrow's left edge"}};
    for (const auto& c : clics) {
        unsigned long long avant = empreintestable(empreintegrille);
        clic(c.p.x, c.p.y);
        d.defile(c.commande);
        verifie(attend([&] { return empreintestable(empreintegrille) != avant; }, kattente),
                std::string("a click on ") + c.quoi + " at " + pt(c.p) + " moves the grid");
        attendtaille(d);
    }
    ferme();
}

} // namespace

const scenario _scenarios[] = {
    {"FirstStart", premierdepart},
    {"Play", jeu},
    {"GridButtons", boutonsgrilles},
    {"CellSizes", tailles},
    {"Scrolling", defilement},
    {"RulesPages", regles},
    {"Languages", langues},
    {"Solve", resolution},
    {"SaveAndRestore", sauvegarde},
    {"UndoBringsBackALoadedValue", annulechargee},
    {"RedoSolves", refaitresout},
    {"StartMaximisedMinimised", fenetresmontrees},
    {"StartMinimised", departreduit},
    {"HostileParameterFiles", fichiershostiles},
    {"GridLeftAndBack", grillelaissee},
    {"ReloadGridInPlay", rechargement},
    {"ButtonLabels", etiquettes},
    {"ChronometerShowsTheWholeTime", chronometreentier},
    {"GridInPlayMark", marquegrille},
    {"ArrowsApartNearTheScreensEdge", flechesbord},
};
const int _nbscenarios = sizeof _scenarios / sizeof _scenarios[0];
