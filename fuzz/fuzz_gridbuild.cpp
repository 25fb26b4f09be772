// Fuzz target: a grid built from arbitrary definition lines (one per input line), then made ready to play.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <map>
#include <set>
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
    // Every given names a cell of the grid (its line read by position, so within the 16-bit
    // lengths of the text routines).
    gstring name;
    for (short n = 1; n <= g.givens.effectif(); n++) {
        if (strlen(g.givens.adr(n)) >= 32767) continue;
        g.givens.getcode(name, n);
        must(g.numerodelacase(name.adr()) > 0);
    }
}

// The decompact normal text of the point path + step, case folded.
std::string pointplus(const std::string& path, const char* step) {
    clavochemin c;
    c.setchemin(path.c_str());
    c.ajoutechemin(step);
    std::string r = c.adrdecompacte();
    for (char& ch : r)
        if (ch >= 'a' && ch <= 'z') ch = (char)(ch - 32);
    return r;
}

// The base lists agree with a count of the cells around every corner of the grid's cells: the hexagon
// lines' cells are all there, six cells make a complete hexagon, three to five a partial one.
void checkcorners(clagririvu& g) {
    std::set<std::string> cells;
    std::map<std::string, int> around;
    for (const std::string& name : texts(g.livotri)) {
        size_t colon = name.find(':');
        must(colon != std::string::npos);
        std::string point = name.substr(0, colon), kind = name.substr(colon);
        must(kind == ":AB" || kind == ":AF");
        must(pointplus(point, "") == point);   // stored in decompact normal form
        cells.insert(name);
        around[point]++;
        around[pointplus(point, "A")]++;
        around[pointplus(point, kind == ":AB" ? "B" : "F")]++;
    }
    for (const std::string& h : texts(g.livovum)) {
        if (h.empty()) continue;   // the origin is always listed
        const std::string d = pointplus(h, "D");
        must(cells.count(h + ":AB") && cells.count(h + ":AF") && cells.count(d + ":AB") && cells.count(d + ":AF"));
        must(cells.count(pointplus(h, "C") + ":AF") && cells.count(pointplus(h, "E") + ":AB"));
    }
    std::set<std::string> complete, partial;
    for (const std::string& h : texts(g.livovum)) complete.insert(h);
    for (const std::string& h : texts(g.livopartie)) partial.insert(h);
    for (const auto& pc : around) {
        if (pc.second == 6) must(complete.count(pc.first) == 1 && partial.count(pc.first) == 0);
        if (pc.second >= 3 && pc.second <= 5) must(partial.count(pc.first) == 1);
        if (pc.second < 3) must(partial.count(pc.first) == 0);
    }
    for (const std::string& h : partial) {
        auto it = around.find(h);
        must(it != around.end() && it->second >= 3 && it->second <= 5);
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
    checkcorners(g);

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
