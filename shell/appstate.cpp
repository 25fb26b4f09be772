// The state that the whole shell reads, with its start values.
#include "shell/appstate.h"

short _mode = 0;
byte _mgridraw = 0;
byte _souronhexa = 0;
short _nombractu = 1;
byte _sourefface = 0;
byte _globish = 0;
byte _avechrono = 1;
short _taillechoisie = 40;
short _tacasemin = 40;
short _tacasemax = 70;
short _grillenjeu = 1;
short _reglepage = 1;
short _reglepadeb = 1;
short _reglepafin = 9;

void reaffigri() { _mgridraw = 1; }
