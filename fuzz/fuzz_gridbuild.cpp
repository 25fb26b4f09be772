// Fuzz target: a grid built from arbitrary definition lines (one per input line), then made ready to play.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/grid.h"

namespace {

void must(bool ok) {
    if (!ok) abort();
}

std::vector<std::string> texts(const lichavo& list) {
    std::vector<std::string> out;
    for (lichavo::lichanode* p = list.head; p; p = p->next) out.emplace_back(p->text);
    return out;
}

bool noduplicates(const lichavo& list) {
    for (lichavo::lichanode* p = list.head; p && p->next; p = p->next)
        if (list.quigrand(p->text, p->next->text) == 0) return false;
    return true;
}

void checkbuilt(clagririvu& g) {
    must(g.nbcells == g.livotri.effectif());
    must(g.nbcomplete == g.livovum.effectif());
    must(g.nbpartial == g.livopartie.effectif());
    must(g.nbhexas == g.nbcomplete + g.nbpartial);
    must(g.livotri.tribon() && g.livovum.tribon() && g.livopartie.tribon());
    must(noduplicates(g.livotri) && noduplicates(g.livovum) && noduplicates(g.livopartie));
    must(g.numerodelhexa("") > 0);   // the origin is always a complete hexagon
    gstring name;
    for (short n = 1; n <= g.givens.effectif(); n++) {
        g.givens.getcode(name, n);
        must(g.numerodelacase(name.adr()) > 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    globinitvocalcul();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> elements;
    std::string cur;
    for (size_t k = 0; k < size; k++) {
        if (data[k] == '\n') {
            elements.push_back(cur);
            cur.clear();
        } else {
            cur += (char)data[k];
        }
    }
    elements.push_back(cur);

    lichavo lines, reversed;
    for (const auto& e : elements) lines.padd(e.c_str());
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) reversed.padd(it->c_str());

    clagririvu g;
    g.setfromgrivecdef(lines);
    checkbuilt(g);

    // The lists do not depend on the order of the lines.
    clagririvu r;
    r.setfromgrivecdef(reversed);
    must(texts(r.livotri) == texts(g.livotri));
    must(texts(r.livovum) == texts(g.livovum));
    must(texts(r.livopartie) == texts(g.livopartie));

    // What a load does next: level, first-paint tables, candidates.
    g.setniveau(85);
    g.debutdaffichagrille();
    g.ajustepossicase();
    for (short n = 1; n <= g.nbcells; n++) {
        must(g.celltable[n].value >= 0 && g.celltable[n].value <= 6);
        must(g.celltable[n].valuposs <= 63);
    }
    // Building again over a built grid gives the same grid.
    g.setfromgrivecdef(lines);
    checkbuilt(g);
    must(texts(r.livotri) == texts(g.livotri));
    return 0;
}
