// Application state shared by the shell's modules.
#include "shell/appstate.h"

byte _globish = 0;
