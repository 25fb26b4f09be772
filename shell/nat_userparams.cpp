// The failed-save notice in the native build: no one to tell, so nothing is shown.
#include "shell/platform.h"

void avisechecsauvesortie(const char* text) { (void)text; }
