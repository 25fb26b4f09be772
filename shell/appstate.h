// Application state shared by the shell's modules: the plain globals that several of them read or set.
#pragma once

#include "foundation/basetypes.h"

// Language of the messages and labels: 0 French, 1 English ("FR/EN" toggles it).
extern byte _globish;

// Parameter defaults: the chronometer is shown, the chosen cell size and its range.
extern byte _avechrono;
extern short _taillechoisie;
extern short _tacasemin;
extern short _tacasemax;
// Rules pages: the page shown, the first and the last.
extern short _reglepage;
extern short _reglepadeb;
extern short _reglepafin;
// Drawing settings: outline colours forced on; a grid drawing bracket is open.
extern byte _topcouleurs;
extern byte _grillant;
// The program's version, sub-version and scrambler version.
extern short _proversion;
extern short _sousversion;
extern short _vocryptaversion;
// Grid finishing pass: the solution bitmap is being worked on (cleared by every mode change).
extern byte _solubitmap;
