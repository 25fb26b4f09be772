// Colour tints, the text offset of rotated fonts and the whole-bitmap block rule.
#include "foundation/drawcalc.h"

#include "foundation/rectangle.h"

int clair(int c) { return c | 0x999999; }

int fonce(int c) { return c & 0x777777; }

int nuancegris(short p) {
    int g = ((100 - p) * 255 / 100) & 0xFF; // the low byte only, so no channel spills into the next
    return g + 256 * g + 65536 * g;
}

void decalagetexte(short h, short esc, short *offx, short *offy) {
    short ox = 0;
    short oy = (short)(h / 2);
    if (esc % 900 != 0) oy = (short)(oy * 1.2);
    if (esc > 0) {
        sysangle a;
        a.setadix(esc);
        a.setxy(ox, oy);
        ox = a.getx();
        oy = a.gety();
    }
    *offx = ox;
    *offy = oy;
}

void blocentier(int *w, int *h, int bw, int bh) {
    if (*w == 0 && *h == 0) {
        *w = bw;
        *h = bh;
    }
}
