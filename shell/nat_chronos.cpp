// The chronometer's text in the native build: there is no text control to write it into.
#include "shell/platform.h"

void affichronocourt() {}
