// Application state shared by the shell's modules.
#include "shell/appstate.h"

byte _globish = 0;

// Play controller.
short _nombractu = 1;
// Window procedure.
short _hexadernier = 0;
short _hexavantder = 0;
short _hexantepen = 0;
// Window layout.
short _largeurfenetre = 0;
short _hauteurfenetre = 0;
short _xmidfenetre = 0;
short _ymidfenetre = 0;
byte _posiregok = 0;
