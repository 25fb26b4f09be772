// Candidate masks of a grid: lookup tables of value bits, recomputation and elimination around a cell.
#include "engine/grid.h"

#include "engine/topology.h"

// Keeps a six-bit mask of possible values per cell, bit v-1 standing for value v, and answers
// questions about masks from lookup tables. globinitvocalcul must fill these first, since zeroed
// tables would make every elimination empty the mask. Placing a value runs from metencase down to
// interdiquinze, which strikes it from the surrounding cells.
short _masquevaleur[7];
short _masquevalinv[7];
byte _nbrevadansposs[64];
byte _valestdansposs[7 * 64];
byte _interdimini = 0;
byte _gspstrict = 1;

void votabrapidite() {
    for (short v = 1; v <= 6; v++) {
        short b = (short)(1 << (v - 1));
        _masquevaleur[v] = b;
        // For v = 3 the bit is 4 and the inverse 59, so 63 & 59 drops only value 3.
        _masquevalinv[v] = (short)(63 - b);
    }
    _masquevaleur[0] = _masquevalinv[0] = 0;
    for (short m = 0; m < 64; m++) {
        byte n = 0;
        for (short k = 0; k < 6; k++) n = (byte)(n + ((m >> k) & 1));
        _nbrevadansposs[m] = n;
    }
    for (short m = 0; m < 64; m++) _valestdansposs[m] = 0;
    for (short v = 1; v <= 6; v++)
        for (short m = 0; m < 64; m++) _valestdansposs[v * 64 + m] = (m & _masquevaleur[v]) != 0;
}

void globinitvocalcul() {
    globinitrivutopo();
    votabrapidite();
}

short possivaleur(short v) { return _masquevaleur[v]; }
short possivalinv(short v) { return _masquevalinv[v]; }
byte yavaldansposs(short v, short m) { return _valestdansposs[v * 64 + m]; }
short nombrevaldansposs(short m) { return _nbrevadansposs[m]; }

void clagririvu::ajustepossicase() {
    fautunetabledescases();
    fautunetablevoisidouble();
    for (short n = 1; n <= nbcells; n++) celltable[n].valuposs = 63;
    // Needs its own loop: resetting masks while placing would give back bits already struck from
    // later cells.
    for (short n = 1; n <= nbcells; n++) {
        short v = celltable[n].value;
        if (v > 0) metencase(n, v);
    }
}

byte clagririvu::metencase(short cell, short v) { return metencasold(cell, v); }

byte clagririvu::metencasold(short cell, short v) {
    byte changed = 0;
    if (celltable[cell].value != v) {
        setcaseval(cell, v);
        changed = 1;
    }
    // v must be 1 to 6, as the zero entries for 0 would empty this mask and those of the
    // neighbours. Bits struck for a replaced value stay struck until ajustepossicase rebuilds the
    // masks.
    celltable[cell].valuposs = (unsigned short)possivaleur(v);
    return (byte)(changed | interdiquinze(cell, v));
}

byte clagririvu::interdicaval(short cell, short v) {
    // Filled cells keep their single-bit mask, even beside an equal value.
    if (cell <= 0 || celltable[cell].value > 0) return 0;
    unsigned short m = (unsigned short)(celltable[cell].valuposs & possivalinv(v));
    if (m == celltable[cell].valuposs) return 0;
    celltable[cell].valuposs = m;
    return 1;
}

byte clagririvu::interdidouze(short cell, short v) {
    if (!twelverule) return 0;
    byte result = 0;
    for (short k = 0; k < 12; k++) {
        short n = voistable[cell].voisins[k];
        // Slots of 0 or less hold no neighbour.
        if (n > 0 && celltable[n].value <= 0) result |= interdicaval(n, v);
    }
    return result;
}

byte clagririvu::interditrois(short cell, short v) {
    if ((_gspstrict && gspinforce) || _interdimini) return 0;
    byte result = 0;
    for (short k = 0; k < 3; k++) {
        short n = voistable[cell].opposees[k];
        if (n > 0 && celltable[n].value <= 0) result |= interdicaval(n, v);
    }
    return result;
}

byte clagririvu::interdiquinze(short cell, short v) {
    // Both passes must run, as each changes masks; joining the calls with || would skip the
    // second.
    byte a = interdidouze(cell, v);
    byte b = interditrois(cell, v);
    return (byte)(a | b);
}

void clagririvu::setcaseval(short cell, short v) { celltable[cell].value = v; }

void clagririvu::calcupositionsdouteux() { supprimecoordentableaux(); }
