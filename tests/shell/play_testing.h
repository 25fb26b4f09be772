// Tests of play on grid slot 0: the play controller's platform steps replaced, and the game state reset.
#pragma once

#include "engine/grid.h"
#include "shell/catalogue.h"
#include "shell/gridpage.h"
#include "shell/platform.h"
#include "shell/playcontroller.h"
#include "shell/undo.h"
#include "shell/userparams.h"

// What a new run knows: the saved states only, no play kept from grids left.
inline void nouvellepartie() {
    _valjeuram.clear();
    for (short n = 0; n < 6; n++) {
        _fairegrilles[n].clear();
        _faireniveaugrilles[n] = 0;
    }
}

// The grid names known, no grid built, no saved state nor play kept, an empty history; the question, the
// loading screen and the digit-button click replaced by the given steps.
inline void preparejeu(byte (*question)(const char*), void (*ecran)(), void (*clicchiffre)(short)) {
    globinitvocalcul();
    nomgrinit();
    _grilledeja.set("");
    _valuseram.clear();
    nouvellepartie();
    _boutondefaire.clear();
    _grillenjeu = 0;
    _demandeouinon = question;
    _ecranchargement = ecran;
    _clicboutonchiffre = clicchiffre;
}

// The platform steps put back, slot 0 emptied, the saved states, the play kept and the history cleared.
inline void rangejeu() {
    _demandeouinon = demandeouinonsortie;
    _ecranchargement = ecranchargementsortie;
    _clicboutonchiffre = clicboutonchiffresortie;
    _grilleram[0].clear();
    _grilleram[0].clagririvu::clear('N');
    _grilledeja.set("");
    _valuseram.clear();
    nouvellepartie();
    _boutondefaire.clear();
}
