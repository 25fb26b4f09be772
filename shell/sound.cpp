// Beeps: the count of the calls, before the platform sounds them.
#include "shell/sound.h"

#include "shell/platform.h"

long _bipnombre = 0;
short _bipfreq = 0;
short _bipduree = 0;

void bip(short freq, short ms) {
    _bipnombre++;
    _bipfreq = freq;
    _bipduree = ms;
    bipsortie(freq, ms);
}
