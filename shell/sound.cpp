// Beeps: the count of the calls and, in the native build, the silent output.
#include "shell/sound.h"

long _bipnombre = 0;
short _bipfreq = 0;
short _bipduree = 0;

void bip(short freq, short ms) {
    _bipnombre++;
    _bipfreq = freq;
    _bipduree = ms;
    bipsortie(freq, ms);
}

#ifndef _WIN32
void bipsortie(short freq, short ms) {
    (void)freq;
    (void)ms;
}
#endif
