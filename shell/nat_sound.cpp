// Beeps in the native build: silent.
#include "shell/sound.h"

void bipsortie(short freq, short ms) {
    (void)freq;
    (void)ms;
}
