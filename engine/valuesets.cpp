// Value sets of up to six slots: slot and value masks, counts and the hidden-subset sieve.
#include "engine/valuesets.h"

#include "engine/grid.h"

namespace {

// Keeps the candidate masks of up to six slots and answers which slots can take a value and which
// values a group of slots allows. Queries visit only the first canombre slots. criblequatre brings
// them together: its argument names the values, but the slots it narrows come from combival, so
// combival has to be set before the call.
byte slotok(short i) { return i >= 0 && i < 6; }

}  // namespace

vocavaleurs::vocavaleurs() { clear(); }

vocavaleurs::~vocavaleurs() {}

void vocavaleurs::clear() {
    for (short i = 0; i < 6; i++) {
        vapossenca[i] = 0;
        nucase[i] = 0;
    }
    canombre = 6;
    combicase = 0;
    combival = 0;
}

void vocavaleurs::setcanombre(short n) { canombre = n < 0 ? 0 : n > 6 ? 6 : n; }

void vocavaleurs::setnucase(short i, short cell) {
    if (slotok(i)) nucase[i] = cell;
}

void vocavaleurs::setcombicase(short m) { combicase = (short)(m & 63); }

void vocavaleurs::setcombival(short m) { combival = (short)(m & 63); }

void vocavaleurs::setvapossenca(short i, short mask) {
    if (slotok(i)) vapossenca[i] = (signed char)(mask & 63);
}

short vocavaleurs::givevapossenca(short i) const { return slotok(i) ? vapossenca[i] : 0; }

// Slot i is reported as bit i: if slots 0 and 3 hold v, the result is 1 + 8 = 9. A value outside
// 1..6 has no slot and gives 0.
short vocavaleurs::givecaposspourva(short v) const {
    if (v < 1 || v > 6) return 0;
    short slots = 0;
    for (short i = 0; i < canombre; i++)
        if (yavaldansposs(v, (short)(vapossenca[i] & 63))) slots = (short)(slots | possivaleur((short)(i + 1)));
    return slots;
}

short vocavaleurs::statuval(short v) const {
    short n = nombrevaldansposs(givecaposspourva(v));
    return n > 2 ? 2 : n;
}

short vocavaleurs::nbvapossentout() const {
    short all = 0;
    for (short i = 0; i < canombre; i++) all = (short)(all | (vapossenca[i] & 63));
    return nombrevaldansposs(all);
}

short vocavaleurs::nbvaposseloncombica() const {
    short all = 0;
    for (short i = 0; i < canombre; i++)
        if (yavaldansposs((short)(i + 1), (short)(combicase & 63))) all = (short)(all | (vapossenca[i] & 63));
    return nombrevaldansposs(all);
}

short vocavaleurs::quicaposseloncombiva() const {
    short slots = 0;
    for (short v = 1; v <= 6; v++)
        if (yavaldansposs(v, (short)(combival & 63))) slots = (short)(slots | givecaposspourva(v));
    return slots;
}

// With m and combival both 3, and values 1 and 2 found only in slots 0 and 2 with masks 7 and 11,
// both masks become 3 and the result is 1. A value of m with fewer than two slots stops the sieve
// before any change.
short vocavaleurs::criblequatre(short m) {
    m = (short)(m & 63);
    short k = nombrevaldansposs(m);
    for (short v = 1; v <= 6; v++)
        if (yavaldansposs(v, m) && statuval(v) != 2) return 0;
    short s = quicaposseloncombiva();
    // As many slots as values means that the values fill these slots completely, which is what
    // justifies removing the other candidates.
    if (nombrevaldansposs(s) != k) return 0;
    short changed = 0;
    for (short i = 0; i < canombre; i++) {
        if (!yavaldansposs((short)(i + 1), s)) continue;
        signed char narrowed = (signed char)(vapossenca[i] & m);
        if (narrowed != vapossenca[i]) {
            vapossenca[i] = narrowed;
            changed = 1;
        }
    }
    return changed;
}
