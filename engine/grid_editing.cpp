// Editing a grid through its hexagon centres and givens: moves, turns, mirrors, new origin, fill-mode tables.
#include "engine/grid.h"

#include "engine/cells.h"
#include "engine/topology.h"
#include "foundation/commafields.h"
#include "foundation/heapstr.h"

#include <cstring>
#include <string>
#include <vector>

byte _dediabolisencours = 0;

namespace {

// name := normal decompact form of the name after the transform of the code.
void transforme(gstring& name, short code, const char* shift) {
    switch (code) {
        case 21: {
            gstring moved;
            vodecalage(moved, name.adr(), shift ? shift : "");
            name.swapwith(moved);
            break;
        }
        case 22: vorotacentquatrevingt(name.adr()); break;
        case 24: vorotagausoixante(name.adr()); break;
        case 25: vosymethoriz(name.adr()); break;
        case 26: vosymetverti(name.adr()); break;
        default: break;
    }
    chemieuxcasedec(name);
}

void replacetext(lichavo::lichanode* p, const gstring& text) {
    char* fresh = text.gdup();
    delete[] p->text;
    p->text = fresh;
}

// Every name of the list, transformed, into out.
void nomstransformes(const lichavo& list, lichavo& out, short code, const char* shift) {
    gstring name;
    std::vector<std::string> texts;
    for (lichavo::lichanode* p = list.head; p; p = p->next) {
        name.set(p->text);
        transforme(name, code, shift);
        texts.emplace_back(name.adr());
    }
    griecrireliste(out, texts);
}

// The givens map with every key transformed (d in front for code 21), values unchanged.
void clesgivens(const paralivo& givens, paralivo& out, short code, const char* shift) {
    gstring key;
    for (lichavo::lichanode* p = givens.head; p; p = p->next) {
        const char* eq = std::strchr(p->text, '=');
        if (!eq) continue;   // a line without "=" names no cell
        key.set(std::string(p->text, (size_t)(eq - p->text)).c_str());
        transforme(key, code, shift);
        out.setparam(key.adr(), eq + 1);
    }
}

// The cells move with the grid: cells outside every complete hexagon (the loose cells of partial
// hexagons) are not derived from the hexagon list, so they are carried over here, and the base-list
// builder completes the list from the moved hexagons.
void remetcases(clagririvu& g, lichavo& cells) {
    g.livotri.swapwith(cells);
    g.idxtri.reset();
}

}  // namespace

void clagririvu::modifunhexa(short n, const char* shift) {
    char* entry = livovum.adr(n);
    if (!entry) return;
    gstring moved;
    moved.set(entry, shift ? shift : "");
    chemieuxcasedec(moved);
    livovum.modif(n, moved.adr());
    livovum.trialpha();
    idxvum.reset();
    vidertoutsauflivovum();
}

void clagririvu::supprimetroishexas(short cell) {
    fautbasexhaustive();
    if (cell < 1 || cell > nbcells) return;
    gstring points;
    topogivetroispointscase(points, nomcase(cell));
    std::vector<char> work(points.adr(), points.adr() + points.len() + 1);
    std::vector<char> field(work.size(), 0);
    for (short k = 0; k < 3; k++) {
        depilemot(field.data(), work.data());
        short h = numerodelhexa(field.data());
        if (h <= 0) continue;
        livovum.kill(h);
        idxvum.reset();
    }
    vidertoutsauflivovum();
}

void clagririvu::modifdelalivovum() {
    vidertoutsauflivovum();
    idxvum.reset();
    fautbasexhaustive();
    fautunelivopoint();
}

void clagririvu::transfogrille(short code, const char* shift) {
    // Every entry, also those added since the counts were last taken.
    gstring name;
    for (lichavo::lichanode* p = livovum.head; p; p = p->next) {
        name.set(p->text);
        transforme(name, code, shift);
        replacetext(p, name);
    }
    livovum.trialpha();
    idxvum.reset();

    paralivo moved;
    clesgivens(givens, moved, code, shift);
    lichavo cells;
    nomstransformes(livotri, cells, code, shift);
    vidertoutsauflivovum();
    remetcases(*this, cells);
    while (moved.notempty()) givens.zadd(moved.pop());
    setflag(bf_givens, 1);
}

void clagririvu::transfogrille(short code) { transfogrille(code, ""); }

void clagririvu::nouvhexadepart(short n) {
    const char* centre = livovum.adr(n);
    if (!centre) return;
    gstring back;
    back.set(centre);
    vorotacentquatrevingt(back.adr());
    std::string d(back.adr());

    gstring name;
    for (lichavo::lichanode* p = livovum.head; p; p = p->next) {
        name.set(p->text);
        transforme(name, 21, d.c_str());
        replacetext(p, name);
    }
    idxvum.reset();

    paralivo moved;
    if (givens.notempty()) clesgivens(givens, moved, 21, d.c_str());
    lichavo cells;
    nomstransformes(livotri, cells, 21, d.c_str());
    vidertoutsauflivovum();
    remetcases(*this, cells);
    fautbasexhaustive();
    fautunelivopoint();
    if (moved.notempty()) {
        videvalcasentables();
        while (moved.notempty()) givens.zadd(moved.pop());
        givens.trikilldoubles();
        setflag(bf_givens, 1);
    }
}

// ---- fill modes ----

void clagririvu::debutmoderempli() {
    if (_dediabolisencours) return;
    fautunetabledeuxoppo();
    fautunetablopposext();
    fautunetablintersec();
    fautunetablevoisidouble();
}

void clagririvu::debutmodecalnumeros() {
    fautunetabledescases();
    fautunetabledeshexas();
    fautunetabledeuxoppo();
    fautunetabletroisoppo();
    fautunetablevoisidouble();
    fautunetablintersec();
    fautunetablopposext();
    fautvalfixentables();
    fautunetabnuka();
    fautunetablhexasdescases();
}

void colomarque(gstring& text, short column, const char* mark) {
    text.padding((short)(column - 1));
    text.cat(mark ? mark : "");
}
