// Cell sizes: the nearest allowed size, the screen grid's pixel size and the cell size of a grid slot.
#include "shell/cellsizes.h"

#include "shell/appstate.h"
#include "shell/gridpage.h"
#include "shell/windowshape.h"

short _printaillepix = 40;

short taillenviron(short px) {
    short best = _tacasemin;
    int bestd = -1;
    for (int size = _tacasemin; size <= _tacasemax; size += 10) {
        int d = px > size ? px - size : size - px;
        if (bestd < 0 || d < bestd) {
            bestd = d;
            best = static_cast<short>(size);
        }
    }
    return best;
}

void settailleprin(short px) {
    _printaillepix = px;
    settaillegrille(0, px);
    _posiregok = 0;
}

void settaillegrille(short g, short px) {
    if (g < 0 || g > 15) return;
    clagripage& slot = _grilleram[g];
    slot.settaillemmpix(0, px);
    slot.sizemmf = 0;
    slot.charpx = _printaillepix;
}
