// The test hooks of the platform steps, each starting at its step.
#include "shell/platform.h"

byte (*_demandeouinon)(const char* question) = demandeouinonsortie;
void (*_ecranchargement)() = ecranchargementsortie;
void (*_clicboutonchiffre)(short v) = clicboutonchiffresortie;
void (*_avisechecsauve)(const char* text) = avisechecsauvesortie;
