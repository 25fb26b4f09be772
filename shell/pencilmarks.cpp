// The player's pencil-mark digits of one cell, written on the current device.
#include "shell/gridpage.h"
#include "shell/outputdevice.h"
#include "shell/userparams.h"

void clagripage::affipossofuser(short cell) {
    cladevout& dev = *_pdevactu;
    short s = _taillechoisie;
    short h = (short)(s / 4);
    dev.setpolice(h, (short)(h / 2), 0, 0, 200, "Arial", 0xff0000);
    // Digits a little above their slots: 5, 6, 8 and 9 px for the cell sizes 40 to 70.
    short d = (short)((s + 4) / 8);
    unsigned short m = celltable[cell].possuser;
    for (short v = 1; v <= 6; v++) {
        if (!(m & (1u << (v - 1)))) continue;
        short x, y;
        givepossofuser(cell, v, x, y);
        y = (short)(y + d);
        const char digit[2] = {(char)('0' + v), 0};
        dev.ecripixlobrut(x, y, digit, 1);
    }
    dev.finpolice();
}
