// Play controller: loading a built-in grid into slot 0, placing and erasing values, choosing the current value.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/lichavo.h"
#include "shell/appstate.h"
#include "shell/platform.h"

typedef struct HWND__ *HWND;

// Six selections of 6 in a row (count 0..6) turn the neighbour view on; any other selection turns it off.
extern byte _contranombre;
extern byte _contraffi;
// The grid has just been completed; the next paint announces it and clears it.
extern byte _bravo;
// The undo entries and position of each grid 1..5 left for another, given back when it is loaded again.
extern lichavo _fairegrilles[6];
extern short _faireniveaugrilles[6];

// Loads grid n (name "" or null: item n of the grid-name list); with ask set, a yes/no question first.
// The grid left for another keeps its play and undo history for its return; grid n comes back as it was
// left, else (also when it is reloaded while in play) as saved, or with its givens alone.
// Returns 1 when it loaded, 0 when the player said No. The window is not used.
byte grillecharger(HWND window, short n, const char* name, char ask);
// Acts on cell _casactu of slot 0 with the current value _nombractu; candidate masks must be fresh.
void posevaleur();
// The "<" (redo 0) and ">" (redo 1) commands: one move of the history undone or redone on the grid in play;
// as after a click, a grid it completes is announced and a solved grid it opens again runs its chronometer.
void coupdefaire(short redo);
// Selects the current value v (0..6, 0 the eraser).
void nombreclic(short v);
// First slot 1..15 whose grid name equals name ignoring ASCII case, else 0.
short existensimu(const char* name);
// First slot 1..15 whose grid name is empty, else 0.
short librensimu();
