// The failed-save notice in the native build: no one to tell, so nothing is shown.
#include "shell/userparams.h"

void avisechecsauvesortie(const char* text) { (void)text; }
