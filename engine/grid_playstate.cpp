// Play-state string of a grid: writing, reading and the replay queue of the first paint.
#include "engine/grid.h"

#include "foundation/commafields.h"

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
