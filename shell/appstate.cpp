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
// Window procedure.
HWND _hwndmainwin = nullptr;
short _mode = 0;
byte _mgridraw = 0;
short _bloquegripaint = 0;
byte _prinafficher = 0;
// Button column.
short _xprembou = 40;
short _ysuibou = 0;
// Splash window rectangle.
int _demleft = 200;
int _demtop = 200;
int _demwid = 400;
int _demhgt = 150;
