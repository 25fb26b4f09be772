// The failed-save notice on Windows: an OK box with a warning icon.
#include "shell/platform.h"

#include "foundation/startup.h"
#include "foundation/win_startup.h"

void avisechecsauvesortie(const char* text) { winvalider(text, sb_exclamation); }
