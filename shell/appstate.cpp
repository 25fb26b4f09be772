// Application state shared by the shell's modules.
#include "shell/appstate.h"

#include "foundation/gstring.h"

// Rules pages.
short _reglepage = 1;
short _reglepadeb = 1;
short _reglepafin = 9;
