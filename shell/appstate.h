// The state that the whole shell reads: the application mode, the repaint request, the current value, the
// settings of the parameter file and the rules page shown. It stands on no other shell module, so that every
// module can read it without reaching the modules that change it.
#pragma once

#include "foundation/basetypes.h"

// Application modes (_mode).
enum {
    mo_sansgrille = 1,  // no grid in play
    mo_jeu = 4,         // playing
    mo_regles = 5       // the rules pages
};

// The application mode (set by setmode, windowproc.h) and the repaint request.
extern short _mode;
extern byte _mgridraw;
// The pointer is over a hexagon.
extern byte _souronhexa;
// The current value 0..6 (0 the eraser), 1 at start; an erasure is sounding (playcontroller.h).
extern short _nombractu;
extern byte _sourefface;
// Language of the messages and labels: 0 French, 1 English ("FR/EN" toggles it).
extern byte _globish;
// The chronometer is shown; the chosen cell size and its range.
extern byte _avechrono;
extern short _taillechoisie;
extern short _tacasemin;
extern short _tacasemax;
extern short _grillenjeu;       // the grid in play, 1.._grinombre
// The rules page shown, the first and the last (rulespages.h).
extern short _reglepage;
extern short _reglepadeb;
extern short _reglepafin;

// Asks for a repaint: the window procedure invalidates the main window after the message.
void reaffigri();
