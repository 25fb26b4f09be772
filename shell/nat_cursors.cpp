// Mouse cursors in the native build: there is no screen, so no cursor is put on it.
#include "shell/platform.h"

void cursourisortie(short kind) { (void)kind; }
