// Tests of play on grid slot 0: the play controller's platform steps replaced, and the game state reset.
#pragma once

#include "engine/grid.h"
#include "shell/catalogue.h"
#include "shell/gridpage.h"
#include "shell/playcontroller.h"
#include "shell/undo.h"
#include "shell/userparams.h"

// The grid names known, no grid built, no saved state, an empty history; the question, the loading screen and
// the digit-button click replaced by the given steps.
inline void preparejeu(byte (*question)(const char*), void (*ecran)(), void (*clicchiffre)(short)) {
    globinitvocalcul();
    nomgrinit();
    _grilledeja.set("");
    _valuseram.clear();
    _boutondefaire.clear();
    _grillenjeu = 0;
    _demandeouinon = question;
    _ecranchargement = ecran;
    _clicboutonchiffre = clicchiffre;
}

// The platform steps put back, slot 0 emptied and the saved states and history cleared.
inline void rangejeu() {
    _demandeouinon = demandeouinonsortie;
    _ecranchargement = ecranchargementsortie;
    _clicboutonchiffre = clicboutonchiffresortie;
    _grilleram[0].clear();
    _grilleram[0].clagririvu::clear('N');
    _grilledeja.set("");
    _valuseram.clear();
    _boutondefaire.clear();
}
