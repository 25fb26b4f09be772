// Building a grid from its definition lines: hexagon centres, cell names and givens.
#include "engine/grid.h"

#include "engine/gridline.h"
#include "foundation/heapstr.h"
#include "foundation/textsearch.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

bool foldequal(const std::string& x, const std::string& y) { return x.size() == y.size() && strugal(x.c_str(), y.c_str()); }

// Sorted without duplicates, as the list's sort and removal of equal neighbours leave it:
// of equal texts the one that came last is kept.
void trisansdoubles(std::vector<std::string>& texts) {
    grifoldsort(texts);
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (size_t k = 0; k < texts.size(); k++) {
        if (!out.empty() && foldequal(out.back(), texts[k])) out.back() = texts[k];
        else out.push_back(texts[k]);
    }
    texts.swap(out);
}

std::string foldcopy(const std::string& s) {
    std::string r(s);
    strmaju(&r[0]);
    return r;
}

}  // namespace

void clagririvu::setfromgrivecdef(lichavo& lines) {
    videlivovumtotale();
    // Lines queued for one grid must never be replayed on another.
    _listepossuval.clear();

    std::vector<std::string> hexas, cells;
    // Givens keyed by cell name (ASCII case ignored); a later line replaces an earlier one.
    std::unordered_map<std::string, size_t> givenat;
    std::vector<std::pair<std::string, std::string>> givenlines;

    clagridefiligne line;
    gstring name, value;
    for (lichavo::lichanode* p = lines.head; p; p = p->next) {
        line.setfromlignecond(p->text);
        if (line.hexagon) {
            line.givelivohex(name);
            hexas.emplace_back(name.adr());
        }
        if (line.cell) {
            line.givelivocase(name);
            cells.emplace_back(name.adr());
            if (line.value != 0) {
                value.setxdiese("#,#", line.value, line.number);
                std::string key = foldcopy(name.adr());
                auto it = givenat.find(key);
                if (it == givenat.end()) {
                    givenat.emplace(key, givenlines.size());
                    givenlines.emplace_back(name.adr(), value.adr());
                } else {
                    givenlines[it->second].second = value.adr();
                }
                setflag(bf_givens, 1);
            }
        }
    }

    trisansdoubles(cells);
    trisansdoubles(hexas);
    griecrireliste(livotri, cells);
    griecrireliste(livovum, hexas);

    // The givens map in the order its sorted insertion gives: by line, and cell names never
    // begin with one another, so by name.
    std::vector<std::string> givenmap;
    givenmap.reserve(givenlines.size());
    for (const auto& g : givenlines) givenmap.push_back(g.first + "=" + g.second);
    grifoldsort(givenmap);
    griecrireliste(givens, givenmap);

    indexeslost();
    fautbasexhaustive();
    dirextensionflags("(fin setfromgrivecdef)");
}

void clagririvu::controloppo(const char* label) {
    (void)label;
    if (!flag(bf_voistables)) return;
    gstring text;
    char number[8];
    for (short n = 1; n <= nbcells; n++) {
        std::snprintf(number, sizeof number, "%03d", n);
        text.set("//", number, " ");
        for (short k = 0; k < 3; k++) {
            char slot[8];
            std::snprintf(slot, sizeof slot, "%d,", voistable1[n].opposees[k]);
            text.cat(slot);
        }
    }
}
