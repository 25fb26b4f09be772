// Fuzz target: a play-state string read into a fixed grid of two hexagons with givens, then written back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/grid.h"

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

// Loads the grid as the game does: read the string, then prepare the first paint.
void load(clagririvu& g, const char* state) {
    buildgrid(g);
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string state(reinterpret_cast<const char*>(data), size);   // a NUL inside ends the text
    clagririvu g;
    load(g, state.c_str());

    gstring written, other;
    g.getactudata(3, written);
    for (short mode = 4; mode <= 6; mode++) g.getactudata(mode, other);
    g.getcurrentval(other);
    must(strspn(written.adr(), "ABCDEFGHK01234567") == (size_t)written.len());

    // The written string loads into a fresh grid as the same state.
    clagririvu again;
    load(again, written.adr());
    gstring rewritten;
    again.getactudata(3, rewritten);
    must(strcmp(written.adr(), rewritten.adr()) == 0);
    return 0;
}
