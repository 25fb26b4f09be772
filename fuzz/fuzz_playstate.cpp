// Fuzz target: a play-state string read into a small grid with givens or a built-in grid, then written back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/grid.h"
#include "foundation/lichavo.h"
#include "shell/catalogue.h"

namespace {

void must(bool ok) {
    if (!ok) abort();
}

// Two hexagons two steps apart (twelve cells, one partial hexagon) with givens of levels 75 to 120.
void buildgrid(clagririvu& g) {
    static const char* const elements[] = {"X",        "XAA",      "WPJ%75",  "VQJ%100", "CVRJ%120",
                                           "DWSJ%90",  "DVTJ",     "EWUJ%85", "AVSJ%80", "A2WTJ%95"};
    lichavo lines;
    for (const char* e : elements) lines.padd(e);
    g.setfromgrivecdef(lines);
    g.setniveau(85);
}

// The built-in grids, as the catalogue loader splits their definition lines.
const char* const builtin[] = {"1814-13", "1803-27", "1904-2", "1805-10", "1728-1",
                               "1251-1",  "1251-2",  "1251-3", "1222-65", "1239-1"};
const int nbuiltin = sizeof builtin / sizeof builtin[0];
lichavo builtindefs[nbuiltin];
short builtinlevels[nbuiltin];

// Grid 0 is the small grid; grid k the built-in grid k at a level code of its own.
void buildgrid(clagririvu& g, int grid) {
    if (grid == 0) {
        buildgrid(g);
        return;
    }
    static const short codes[7] = {75, 80, 85, 90, 95, 100, 120};
    g.setfromgrivecdef(builtindefs[grid - 1]);
    g.setniveau(codes[builtinlevels[grid - 1] % 7]);
}

// Loads the grid as the game does: read the string, then prepare the first paint.
void load(clagririvu& g, int grid, const char* state) {
    buildgrid(g, grid);
    g.setactudatabis(state);
    g.debutdaffichagrille();
    must(_listepossuval.isempty());
    for (short n = 1; n <= g.nbcells; n++) {
        const structcase& c = g.celltable[n];
        must(c.value >= 0 && c.value <= 6);
        must(c.possuser <= 63);
        if (c.fixed) must(c.value == c.defvalue && c.value > 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    globinitvocalcul();
    for (int k = 0; k < nbuiltin; k++) {
        _ligridef.clear();
        must(grilledef(builtin[k]) == 1);
        builtinlevels[k] = _nigridef;
        for (const lichavo::lichanode* p = _ligridef.head; p; p = p->next) decoupeligridef(p->text, builtindefs[k]);
    }
    _ligridef.clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A first byte below 11 chooses the grid (0 the small one); any other input is a state of the small grid.
    int grid = size > 0 && data[0] <= nbuiltin ? data[0] : 0;
    if (size > 0 && data[0] <= nbuiltin) {
        data++;
        size--;
    }
    std::string state(reinterpret_cast<const char*>(data), size);   // a NUL inside ends the text
    clagririvu g;
    load(g, grid, state.c_str());

    gstring written, other;
    g.getactudata(3, written);
    for (short mode = 4; mode <= 6; mode++) g.getactudata(mode, other);
    g.getcurrentval(other);
    must(strspn(written.adr(), "ABCDEFGHK01234567") == (size_t)written.len());

    // The written string loads into a fresh grid as the same state.
    clagririvu again;
    load(again, grid, written.adr());
    gstring rewritten;
    again.getactudata(3, rewritten);
    must(strcmp(written.adr(), rewritten.adr()) == 0);
    return 0;
}
