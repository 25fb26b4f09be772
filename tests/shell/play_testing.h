// Tests of play on grid slot 0: the grid names known and the play controller's platform steps replaced (the
// rest of the shell's state starts as the test program did, see shell_testing.h).
#pragma once

#include "engine/grid.h"
#include "shell/catalogue.h"
#include "shell/gridpage.h"
#include "shell/platform.h"
#include "shell/playcontroller.h"
#include "shell/undo.h"
#include "shell/userparams.h"
#include "tests/shell/shell_testing.h"

// What a new run knows: the saved states only, no play kept from grids left.
inline void nouvellepartie() {
    _valjeuram.clear();
    for (short n = 0; n < 6; n++) {
        _fairegrilles[n].clear();
        _faireniveaugrilles[n] = 0;
    }
}

// The grid names known and no grid in play; the question, the loading screen and the digit-button click
// replaced by the given steps.
inline void preparejeu(byte (*question)(const char*), void (*ecran)(), void (*clicchiffre)(short)) {
    globinitvocalcul();
    nomgrinit();
    _grillenjeu = 0;
    _demandeouinon = question;
    _ecranchargement = ecran;
    _clicboutonchiffre = clicchiffre;
}
