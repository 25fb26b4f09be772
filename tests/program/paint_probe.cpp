// The game driven in this process: its GDI objects stay flat over many paints, loads, size changes and rules
// visits ("objets"); every button grid at 40 and 70 px paints the reference pixels, layer, region and screen
// ("empreintes FILE", "ecrire FILE" to make the reference from the current program), and after every kind of
// left and right click on a few of its cells, after a series of them and after a click on each scroll arrow in use,
// the layer, the region and the screen equal what a full repaint of the same state draws. Exit code 0 on success.
#include <windows.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "shell/gridpage.h"
#include "shell/playcontroller.h"
#include "shell/win_buttons.h"
#include "shell/win_layers.h"
#include "shell/windowshape.h"
#include "shell/windowproc.h"
#include "tests/program/gamedriver.h"

namespace {

const char* _quoi = "";
const char* _fichier = "";
const short boutonsgrilles = 5;
const short tailles[2] = {40, 70};

// A round of every kind of step, so that caches of the first use are made before the counting.
void tourdeprise() {
    peinturecomplete();
    peinsmaintenant();
    chargegrillebouton(2);
    changetaillecase(60);
    changetaillecase(50);
    visitepagesregles();
}

int objetsstables() {
    _flechaide = 0;
    tourdeprise();
    int avant = objetsgdi();
    for (int i = 0; i < 1000; i++) {
        if (i % 10 == 0)
            peinturecomplete();
        else {
            lancerunpaint(_hwndmainwin);
            peinsmaintenant();
        }
    }
    int apres = objetsgdi();
    std::printf("paints: %d -> %d\n", avant, apres);
    for (int i = 0; i < 100; i++) chargegrillebouton(static_cast<short>(1 + i % boutonsgrilles));
    int charges = objetsgdi();
    std::printf("loads: %d\n", charges);
    for (int i = 0; i < 100; i++) cliquebouton(i % 2 ? _hboutpetit : _hboutgros);
    int changes = objetsgdi();
    std::printf("size changes: %d\n", changes);
    for (int i = 0; i < 50; i++) visitepagesregles();
    int regles = objetsgdi();
    std::printf("rules visits: %d\n", regles);
    if (_boitesrepondues) std::printf("FAIL: %d unexpected message boxes\n", _boitesrepondues);
    int pire = apres > charges ? apres : charges;
    pire = pire > changes ? pire : changes;
    pire = pire > regles ? pire : regles;
    if (pire > avant) {
        std::printf("FAIL: live GDI objects grew from %d to %d\n", avant, pire);
        return 1;
    }
    return _boitesrepondues ? 1 : 0;
}

std::string cle(short bouton, short taille) { return std::to_string(bouton) + " " + std::to_string(taille); }

HWND boutonchiffre(short v) {
    HWND b[7] = {_hbtnuzero, _hbtnumun, _hbtnudeux, _hbtnutrois, _hbtnuquat, _hbtnucinq, _hbtnusix};
    return b[v];
}

// The steps after which the repaint is compared with a full one, and those painted without a WM_PAINT.
int _etapes = 0;
int _etapessanspeinture = 0;
int _ecartsetapes = 0;

// What the last step painted, compared with a full repaint of the same state.
// The step acted on a cell, or on a scroll arrow (0 right, 1 left, 2 up, 3 down) when fleche is set.
void compare(short bouton, short taille, const char* quoi, short numero, int peinturesavant, byte fleche = 0) {
    _etapes++;
    if (_messagespeinture == peinturesavant) _etapessanspeinture++;
    empreintes vu = empreintespeinture();
    peinturecomplete();
    empreintes complet = empreintespeinture();
    if (vu == complet) return;
    _ecartsetapes++;
    std::printf("FAIL: grid button %d at %d px, %s on %s %d: the %s%s%s differs from a full repaint's\n", bouton,
                taille, quoi, fleche ? "arrow" : "cell", numero, vu.couche != complet.couche ? "layer " : "",
                vu.region != complet.region ? "region " : "", vu.ecran != complet.ecran ? "screen" : "");
}

// The client pixel of a cell's centre, or of its pencil-mark slot k (1..6) when k > 0.
void pixelcase(short c, short k, int* x, int* y) {
    clagripage& g = _grilleram[0];
    short dx = g.getcacentrix(c), dy = g.getcacentry(c);
    if (k > 0) g.givepossofuser(c, k, dx, dy);
    pixeldepoint(dx, dy, x, y);
}

// A click at a client pixel, then the comparison.
void clicetcompare(short bouton, short taille, const char* quoi, short c, short k, byte droit) {
    int x, y;
    pixelcase(c, k, &x, &y);
    int avant = _messagespeinture;
    cliquepixel(x, y, droit);
    compare(bouton, taille, quoi, c, avant);
}

// Whether a client pixel lies in the rectangle of a scroll arrow in use, where a click scrolls.
byte surfleche(int x, int y) {
    const byte actives[4] = {_flechokdroite, _flechokgauche, _flechokhaut, _flechokbas};
    for (int k = 0; k < 4; k++) {
        const int* r = _posifleche[k];
        if (actives[k] && x >= r[0] && x <= r[2] && y >= r[1] && y <= r[3]) return 1;
    }
    return 0;
}

// Cells whose centres lie in the client area, off the scroll arrows: the leftmost, rightmost, highest and lowest,
// and a few between.
std::vector<short> casesvisees() {
    clagripage& g = _grilleram[0];
    std::vector<short> dedans;
    for (short c = 1; c <= g.nbcells; c++) {
        int x, y;
        pixelcase(c, 0, &x, &y);
        if (x >= 0 && y >= 0 && x < _fenfondwid && y < _fenfondhgt && !surfleche(x, y)) dedans.push_back(c);
    }
    std::vector<short> choix;
    if (dedans.empty()) return choix;
    auto extreme = [&](int sens, bool enx) {
        short best = dedans[0];
        for (short c : dedans) {
            int v = enx ? g.getcacentrix(c) : g.getcacentry(c), b = enx ? g.getcacentrix(best) : g.getcacentry(best);
            if (v * sens > b * sens) best = c;
        }
        return best;
    };
    choix = {extreme(-1, true), extreme(1, true), extreme(1, false), extreme(-1, false)};
    for (int k = 1; k <= 4; k++) choix.push_back(dedans[dedans.size() * k / 5]);
    return choix;
}

// On one cell: the left and right clicks of play, each compared with a full repaint.
void etapescase(short bouton, short taille, short c) {
    clagripage& g = _grilleram[0];
    if (g.casestfixe(c)) {
        clicetcompare(bouton, taille, "a click on a given", c, 0, 0);
        return;
    }
    if (!g.casestvide(c)) return;
    g.ajustepossicase();
    short permise = 0, refusee = 0;
    for (short v = 1; v <= 6; v++) {
        if (g.isautorisee(c, v)) {
            if (!permise) permise = v;
        } else if (!refusee) {
            refusee = v;
        }
    }
    if (refusee) {
        cliquebouton(boutonchiffre(refusee));
        clicetcompare(bouton, taille, "a refused value", c, 0, 0);
    }
    if (permise) {
        cliquebouton(boutonchiffre(permise));
        clicetcompare(bouton, taille, "a value placed", c, 0, 0);
        if (g.getcaseval(c) != permise) std::printf("FAIL: cell %d did not take %d\n", c, permise), _ecartsetapes++;
        clicetcompare(bouton, taille, "the value erased", c, 0, 0);
    }
    clicetcompare(bouton, taille, "the first right click", c, 0, 1);
    for (short k = 1; k <= 6; k += 5) clicetcompare(bouton, taille, "a pencil mark toggled", c, k, 1);
    if (g.celltable[c].possuser == 0) std::printf("FAIL: cell %d has no pencil marks to erase\n", c), _ecartsetapes++;
    cliquebouton(boutonchiffre(0));
    clicetcompare(bouton, taille, "the pencil marks erased", c, 0, 0);
}

// Several clicks in a row, each repainting on the last, then one comparison.
void serie(short bouton, short taille) {
    clagripage& g = _grilleram[0];
    int avant = _messagespeinture;
    short n = 0, derniere = 0;
    for (short c : casesvisees()) {
        if (!g.casestvide(c)) continue;
        g.ajustepossicase();
        for (short v = 1; v <= 6; v++) {
            if (!g.isautorisee(c, v)) continue;
            if (_nombractu != v) {
                cliquebouton(boutonchiffre(v));
                avant = _messagespeinture;
            }
            int x, y;
            pixelcase(c, 0, &x, &y);
            cliquepixel(x, y, 0);
            pixelcase(c, 2, &x, &y);
            cliquepixel(x, y, 1);
            n++;
            derniere = c;
            break;
        }
    }
    if (n) compare(bouton, taille, "a series of clicks ending", derniere, avant);
}

// A scroll arrow in use clicked at the middle of its rectangle, which lays the window out again; 0 when it is off.
byte fleche(short bouton, short taille, int k) {
    const byte* actives[4] = {&_flechokdroite, &_flechokgauche, &_flechokhaut, &_flechokbas};
    if (!*actives[k]) return 0;
    const int* r = _posifleche[k];
    int avant = _messagespeinture;
    cliquepixel((r[0] + r[2]) / 2, (r[1] + r[3]) / 2, 0);
    compare(bouton, taille, "a click", (short)k, avant, 1);
    return 1;
}

// Each arrow in use, then the opposite one (right and left, up and down), which scrolls the grid back.
void fleches(short bouton, short taille) {
    for (int k = 0; k < 4; k++)
        if (fleche(bouton, taille, k)) fleche(bouton, taille, k ^ 1);
}

int references() {
    _flechaide = 0;
    std::map<std::string, empreintes> vues;
    for (short taille : tailles) {
        for (short n = 1; n <= boutonsgrilles; n++) {
            chargegrillebouton(n);
            changetaillecase(taille);
            peinturecomplete();
            vues[cle(n, taille)] = empreintespeinture();
            for (short c : casesvisees()) etapescase(n, taille, c);
            serie(n, taille);
            fleches(n, taille);
        }
    }
    std::printf("%d steps compared with a full repaint, %d of them painted without a WM_PAINT\n", _etapes,
                _etapessanspeinture);
    if (std::strcmp(_quoi, "ecrire") == 0) {
        FILE* f = std::fopen(_fichier, "w");
        if (!f) return 1;
        std::fprintf(f, "# button, cell size in px, hashes of the painted full layer, the window region and the "
                        "screen\n");
        for (auto& v : vues)
            std::fprintf(f, "%s %016" PRIx64 " %016" PRIx64 " %016" PRIx64 "\n", v.first.c_str(), v.second.couche,
                         v.second.region, v.second.ecran);
        std::fclose(f);
        return 0;
    }
    FILE* f = std::fopen(_fichier, "r");
    if (!f) {
        std::printf("FAIL: no reference file %s\n", _fichier);
        return 1;
    }
    int ecarts = 0, lues = 0;
    char ligne[128];
    while (std::fgets(ligne, sizeof ligne, f)) {
        int b, t;
        unsigned long long c, r, e;
        if (ligne[0] == '#' || std::sscanf(ligne, "%d %d %llx %llx %llx", &b, &t, &c, &r, &e) != 5) continue;
        lues++;
        empreintes vu = vues[cle(static_cast<short>(b), static_cast<short>(t))];
        if (vu != empreintes{c, r, e}) {
            std::printf("FAIL: grid button %d at %d px: the %s%s%sdiffers from the reference\n", b, t,
                        vu.couche != c ? "layer " : "", vu.region != r ? "region " : "",
                        vu.ecran != e ? "screen " : "");
            ecarts++;
        }
    }
    std::fclose(f);
    if (lues != static_cast<int>(vues.size())) {
        std::printf("FAIL: %d reference lines for %u paints\n", lues, static_cast<unsigned>(vues.size()));
        return 1;
    }
    return ecarts || _ecartsetapes ? 1 : 0;
}

int etape() { return std::strcmp(_quoi, "objets") == 0 ? objetsstables() : references(); }

}  // namespace

int main(int argc, char** argv) {
    int code = 0;
    if (relancesousnomattendu(argc, argv, &code)) return code;
    if (argc < 2) return 1;
    _quoi = argv[1];
    _fichier = argc > 2 ? argv[2] : "";
    LARGE_INTEGER fin;
    int r = jouelejeu(etape, &fin);
    if (r == 0) std::printf("ok\n");
    return r == 0 ? 0 : 1;
}
