// Console keys read through the runtime library's console keyboard functions (a console must exist).
#include "foundation/win_trace.h"

#include <conio.h>
#include <windows.h>

#include "foundation/trace.h"

namespace {
int litcle() { return _getch(); }
}  // namespace

void waitahit() {
    while (!_kbhit()) Sleep(10);
}

int inkey(short upper) {
    if (!_kbhit()) return 0;
    return touchemaju(_getch(), upper);
}

short tinkeymieux(short upper) {
    if (!_kbhit()) return 0;
    return lectouchemieux(litcle, upper);
}

int getakey(short upper) {
    waitahit();
    return inkey(upper);
}

short getakeymieux(short upper) {
    waitahit();
    return tinkeymieux(upper);
}

void tinkey(byte* out) {
    if (!_kbhit()) return;
    *out = (byte)touchemaju(_getch(), 1);
}
