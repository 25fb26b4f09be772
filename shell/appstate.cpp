// Application state shared by the shell's modules.
#include "shell/appstate.h"

#include "foundation/gstring.h"

byte _globish = 0;

// Parameter defaults.
byte _avechrono = 1;
short _taillechoisie = 40;
short _tacasemin = 40;
short _tacasemax = 70;
// Rules pages.
short _reglepage = 1;
short _reglepadeb = 1;
short _reglepafin = 9;
// Drawing settings.
byte _topcouleurs = 1;
byte _grillant = 0;
// Versions.
short _proversion = 3;
short _sousversion = 3;
short _vocryptaversion = 3;
// Grid finishing pass.
byte _solubitmap = 0;
