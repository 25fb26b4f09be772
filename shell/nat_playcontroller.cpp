// Play controller in the native build: no one to ask, so the question is answered No; no splash, no button.
#include "shell/platform.h"

byte demandeouinonsortie(const char* question) {
    (void)question;
    return 0;
}
void ecranchargementsortie() {}
void clicboutonchiffresortie(short v) { (void)v; }
