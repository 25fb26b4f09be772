// Fuzz target: one grid-definition element read, written back as its short text and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/gridline.h"

namespace {

// A property that must hold for every input; its failure is reported as a crash.
void must(bool ok) {
    if (!ok) abort();
}

bool samepoint(clagridefiligne& a, clagridefiligne& b) {
    a.bonchemin();
    b.bonchemin();
    return memcmp(a.count, b.count, sizeof a.count) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string element(reinterpret_cast<const char*>(data), size);   // a NUL inside ends the text
    clagridefiligne e;
    e.setfromlignecond(element.c_str());

    gstring hex, cell, shortform;
    e.givelivohex(hex);
    e.givelivocase(cell);
    must(e.hexagon || hex.isempty());
    must(e.cell ? cell.len() >= 3 : cell.isempty());
    must(e.value >= 0 && e.value <= 6);
    must(e.hexaseul() == (e.hexagon && !e.cell));
    e.centrecasix();
    e.centrecasy();

    // The short text reads back the same; a cell without value is written in the long form,
    // which carries no status and no level code.
    e.givelignecourt(shortform);
    clagridefiligne back;
    back.setfromlignecond(shortform.adr());
    must(samepoint(e, back));
    must(back.hexagon == e.hexagon && back.cell == e.cell);
    if (e.cell) {
        must(back.orientationAB == e.orientationAB);
        must(back.value == e.value && back.altValueLetter == 0);
        if (e.value > 0) {
            must(back.status == e.status);
            if (e.number == 0 || e.number >= 50) must(back.number == e.number);
        }
    }
    gstring hex2, cell2, shortform2;
    back.givelivohex(hex2);
    back.givelivocase(cell2);
    back.givelignecourt(shortform2);
    must(strcmp(hex.adr(), hex2.adr()) == 0);
    must(strcmp(cell.adr(), cell2.adr()) == 0);
    must(strcmp(shortform.adr(), shortform2.adr()) == 0);
    return 0;
}
