// Console keys read through the runtime library's console keyboard functions (a console must exist).
#pragma once

#include "foundation/basetypes.h"

void waitahit();                     // waits until a key is waiting; does not read it
int inkey(short upper);              // 0 when no key is waiting, else the key (a-z upper-cased on request)
short tinkeymieux(short upper);      // 0 when none; extended keys + 4000, function keys + 1000
int getakey(short upper);            // waits, then inkey
short getakeymieux(short upper);     // waits, then tinkeymieux
void tinkey(byte* out);              // a waiting key, a-z upper-cased; out unchanged when none
