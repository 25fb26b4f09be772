// Beeps in the native build: silent.
#include "shell/platform.h"

void bipsortie(short freq, short ms) {
    (void)freq;
    (void)ms;
}
