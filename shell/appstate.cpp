// Application state shared by the shell's modules.
#include "shell/appstate.h"

#include "foundation/gstring.h"

byte _globish = 0;

// Play controller.
short _nombractu = 1;
// Window layout.
short _largeurfenetre = 0;
short _hauteurfenetre = 0;
short _xmidfenetre = 0;
short _ymidfenetre = 0;
byte _posiregok = 0;
// Button column.
short _xprembou = 40;
short _ysuibou = 0;
// Splash window rectangle.
int _demleft = 200;
int _demtop = 200;
int _demwid = 400;
int _demhgt = 150;
// Parameter defaults.
byte _avechrono = 1;
short _taillechoisie = 40;
short _tacasemin = 40;
short _tacasemax = 70;
// Rules pages.
short _reglepage = 1;
short _reglepadeb = 1;
short _reglepafin = 9;
// Play controller.
byte _sourefface = 0;
// Drawing settings.
byte _topcouleurs = 1;
byte _grillant = 0;
// Versions.
short _proversion = 3;
short _sousversion = 3;
short _vocryptaversion = 3;
// Grid finishing pass.
byte _solubitmap = 0;
