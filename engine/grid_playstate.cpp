// Play-state string of a grid: writing, reading and the replay queue of the first paint.
#include "engine/grid.h"

#include "foundation/commafields.h"
#include "foundation/heapstr.h"
#include "foundation/textsearch.h"

#include <string>
#include <vector>

lichavo _listepossuval;
byte _integralencours = 0;

void clagririvu::injecterpossuval() {
    gstring line;
    while (_listepossuval.notempty()) {
        _listepossuval.gpopto(line);
        char* rest = line.adr();
        char kind[2] = {0, 0};
        gstring first;
        first.depilufrom(rest);
        kind[0] = first.cara(1);
        if (first.len() != 1 || (kind[0] != 'V' && kind[0] != 'P')) continue;
        short n = (short)depilint(rest);
        short v = (short)depilint(rest);
        if (n < 1 || n > nbcells || !flag(bf_celltable)) continue;
        if (kind[0] == 'V') {
            if (!celltable[n].fixed) setcaseval(n, v);
        } else {
            setvaluposs(n, v);
        }
    }
}

void clagririvu::debutdaffichagrille() {
    if (_integralencours) return;
    fautbasexhaustive();
    fautunelivopoint();
    fautunetabledeshexas();
    fautunetabledescases();
    fautcoordentableaux();
    if (flag(bf_givens)) fautappliquerniveau();
    injecterpossuval();
    fautdeslistesegtour();
}

namespace {

// Every "GGG" becomes "K", then every remaining "GG" becomes "H": a run of n plain empty cells is
// n / 3 times "K", then "H" or "G" for what remains. One pass, so any length of text is fine.
void compressempties(std::string& s) {
    std::string out;
    out.reserve(s.size());
    size_t k = 0;
    while (k < s.size()) {
        if (s[k] != 'G') {
            out += s[k++];
            continue;
        }
        size_t run = 0;
        while (k < s.size() && s[k] == 'G') run++, k++;
        out.append(run / 3, 'K');
        if (run % 3 == 2) out += 'H';
        else if (run % 3 == 1) out += 'G';
    }
    s.swap(out);
}

}  // namespace

void clagririvu::getactudata(short mode, gstring& out) {
    out.clear();
    if (mode < 3 || mode > 6) return;
    fautunetabledescases();
    std::string s;
    s.reserve((size_t)nbcells * 2);
    for (short n = 1; n <= nbcells; n++) {
        const structcase& c = celltable[n];
        int m = c.possuser;
        int lo = m & 7, hi = (m - lo) / 8;
        switch (mode) {
        case 3:
            if (c.value > 0) s += (char)('A' + c.value - 1);
            else if (lo + hi == 0) s += 'G';
            else s += std::to_string(lo) + std::to_string(hi);
            break;
        case 4:
            if (c.value > 0) s += "00";
            else s += std::to_string(lo) + std::to_string(hi);
            break;
        case 5:
            s += std::to_string(c.value);
            break;
        default:
            s += std::to_string(lo) + std::to_string(c.value) + std::to_string(hi);
            break;
        }
    }
    compressempties(s);
    out.set(s.c_str());
}

void clagririvu::setactudatabis(const char* text) {
    // The tokens are written into the cells at once: the cell table must exist.
    fautunetabledescases();
    std::string s;
    for (const char* p = text ? text : ""; *p; p++) {
        char c = carmaju(*p);
        if (c == 'H') s += "GG";
        else if (c == 'K') s += "GGG";
        else s += c;
    }
    byte mismatch = 0;
    gstring line;
    // The replay lines, appended to the queue at the end in one step.
    std::vector<char*> queued;
    int n = 0;  // int: counts past nbcells when the text is too long
    size_t k = 0;
    while (k < s.size()) {
        char c = s[k++];
        n++;
        if (n > nbcells) {
            mismatch = 1;
            continue;
        }
        short v = 0, m = 0;
        byte letter = 0, digits = 0;
        if (c >= 'A' && c <= 'F') {
            v = (short)(c - 'A' + 1);
            letter = 1;
        } else if (c >= '0' && c <= '7') {
            short hi = 0;
            if (k < s.size()) {
                char d = s[k++];
                if (d >= '0' && d <= '7') hi = (short)(d - '0');
            }
            m = (short)(8 * hi + (c - '0'));
            digits = 1;
        }
        structcase& cell = celltable[n];
        if (cell.fixed) {
            if (letter && v != cell.value) mismatch = 1;
            continue;
        }
        cell.value = v;
        cell.possuser = (unsigned short)m;
        if (letter) {
            line.setxdiese("v,#,#", (short)n, v);
            queued.push_back(heapnew(line.adr()));
        } else if (digits) {
            line.setxdiese("p,#,#", (short)n, m);
            queued.push_back(heapnew(line.adr()));
        }
    }
    if (mismatch) {
        // A text that does not fit the grid is refused whole: the grid starts from its givens and the
        // first paint replays nothing, neither this text's lines nor earlier ones for this grid.
        for (char* q : queued) delete[] q;
        _listepossuval.clear();
        retourafixe();
        razallpuser();
        return;
    }
    lichavo tail;
    for (size_t i = queued.size(); i > 0; i--) tail.zpush(queued[i - 1]);
    _listepossuval.mergeclean(tail);
}

short clagririvu::getcurrentval(gstring& out) {
    fautunetabledescases();
    std::string s;
    s.reserve((size_t)nbcells);
    for (short n = 1; n <= nbcells; n++) s += std::to_string(celltable[n].value);
    out.set(s.c_str());
    return nbcells;
}
