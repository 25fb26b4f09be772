// The end-to-end scenarios: the game started from a fresh folder and played through its window, checked on
// the screen with the game's colours, in its message boxes and in its saved file.
#include "tests/program/scenarios.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "engine/grid.h"
#include "foundation/gstring.h"
#include "shell/appstate.h"
#include "shell/gridpage.h"
#include "shell/messages.h"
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

// Moves the pointer over a cell and waits until the game's caption names it: every input sent before has
// then been handled.
void survole(const disposition& d, short c) {
    POINT p = d.centre(c);
    pointe(p.x, p.y);
    std::string attendu = d.legende(c);
    verifie(attend([&] { return textefenetre(legende()) == attendu; }, kattente),
            "the caption shows \"" + attendu + "\" over cell " + vi(c) + " at " + pt(p) + " (it shows \"" +
                textefenetre(legende()) + "\")");
}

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

// Starts the game and waits for its main window laid out for grid n at cell size px.
void lance(disposition& d, short n, short px, int montre = SW_SHOWNORMAL, const char* etat = "") {
    demarre(montre);
    attendprincipale(kattente);
    d.charge(n, px, etat);
    RECT r;
    SIZE s;
    bool taille = attend([&] {
        d.calcule();
        GetWindowRect(_jeu.principale, &r);
        s = d.fenetre();
        return r.right - r.left == s.cx && r.bottom - r.top == s.cy;
    }, kattente);
    verifie(taille, "the main window takes the size of its layout: " + vi(r.right - r.left) + " x " +
                        vi(r.bottom - r.top) + " for " + vi(s.cx) + " x " + vi(s.cy));
    verifie(attend([&] { return legende() != nullptr && IsWindowVisible(legende()); }, kattente),
            "the button column is shown");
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

// The solution of a grid printed by the grid tool: value by cell name.
[[maybe_unused]] std::map<std::string, short> solution(const contexte& ctx, const char* id) {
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
    lance(d, 1, 40);
    DWORD montree = GetTickCount();
    verifie(d.nom() == "1251-1", "grid 1 of the game is 1251-1");
    verifie(attend([] { return !IsWindowVisible(eclaboussure()); }, kattente), "the splash is hidden by the first paint");

    bool texte = attend([] { return !textefenetre(chrono()).empty(); }, 1000);
    std::string chronolu = textefenetre(chrono());
    DWORD apres = GetTickCount() - montree;

    // Grid 1 at its level: givens in black, the other cells empty on their fill.
    verifie(attend([&] {
        litecran();
        for (short c = 1; c <= d.nbcases(); c++) {
            bool noir = encre(d, c, kdonnee) >= 6;
            if (noir != (d.donnee(c) != 0)) return false;
            if (!d.donnee(c) && pixel(d.centre(c).x, d.centre(c).y) != kfondcase) return false;
        }
        return true;
    }, kattente), "every given in black and every other cell empty on its fill");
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
    POINT sous = ecranclient(_xprembou + 30, _ysuibou + 5);
    verifie(pixel(sous.x, sous.y) == kfondfenetre, "the button column's background at " + pt(sous));

    verifie(texte, "the chronometer shows a text within one second of the window (it reads \"" + chronolu +
                       "\" after " + vi((long)apres) + " ms)");
}

// Values, refusals, erasing, givens, pencil marks, the eraser on marks, undo and redo, "S" and "F".
void jeu(const contexte& ctx) {
    prepare(ctx.programme, ctx.travail + "\\game", nullptr);
    disposition d;
    lance(d, 1, 40);

    // A value placed in an empty cell shows in the played colour.
    short c1 = premiere(d, false);
    short v1 = permise(d, c1);
    valeur(v1);
    cliccase(d, c1);
    verifie(attendencre(d, c1, kjoue, true), "value " + vi(v1) + " placed in cell " + vi(c1) + " shows in magenta");
    d.g().setcaseval(c1, v1);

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

} // namespace

const scenario _scenarios[] = {
    {"FirstStart", premierdepart},
    {"Play", jeu},
};
const int _nbscenarios = sizeof _scenarios / sizeof _scenarios[0];
