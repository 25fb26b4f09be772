// Beeps on Windows: the system beep of the given frequency and duration.
#include <windows.h>

#include "shell/platform.h"

void bipsortie(short freq, short ms) { Beep((DWORD)freq, (DWORD)ms); }
