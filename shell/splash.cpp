// Splash window: its rectangle, which the layout and the start-up defaults also set.
#include "shell/splash.h"

int _demleft = 200;
int _demtop = 200;
int _demwid = 400;
int _demhgt = 150;
