// Value sets: the candidate masks of up to six slots and where each value can still go.
#pragma once

#include "foundation/basetypes.h"

// Slot masks use bit i for slot i, value masks bit v-1 for value v. Slot indexes outside 0..5 are
// ignored (reads give 0), masks keep their six low bits and the slot count stays within 0..6.
class vocavaleurs {
public:
    signed char vapossenca[6];   // candidate mask of slots 0..5
    short nucase[6];             // cell number of slots 0..5, kept for the caller
    short canombre;              // slots in use, 6 after clear
    short combicase;             // slot combination
    short combival;              // value combination

    vocavaleurs();
    ~vocavaleurs();
    void clear();

    void setcanombre(short n);
    void setnucase(short i, short cell);
    void setcombicase(short m);
    void setcombival(short m);
    void setvapossenca(short i, short mask);
    short givevapossenca(short i) const;

    short givecaposspourva(short v) const;   // slots whose mask holds v
    short statuval(short v) const;           // slots that can take v: 0, 1, or 2 for two or more
    short nbvapossentout() const;            // values allowed by at least one slot in use
    short nbvaposseloncombica() const;       // values allowed by the slots of combicase
    short quicaposseloncombiva() const;      // slots that can take a value of combival
    short criblequatre(short m);             // hidden-subset sieve; 1 when a mask changed
};
