// The grids' solving chronometers: pause and resume around dialogs, and the text of the one in play.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/chrono.h"
#include "shell/platform.h"

class gstring;

// Entry n is the chronometer of grid n (1.._grinombre); entry 0 is not used.
extern durelapsed _resolutime[6];

// Pauses open: every box and the visit to the rules pages hold one while they last.
extern short _chronopauses;

// run 0: a pause begins, all chronometers are suspended; run 1: a pause ends (a resume with none open, as
// after a grid load without a question, ends none), and once no pause is left open the grid in play runs
// (unless it is complete) and every other one is suspended. Nothing when chronometers are off.
void chronometrer(char run);
// The grid in play runs again when no pause is open and it is not complete, as after a move that opens a
// solved grid; no pause is ended. Nothing when chronometers are off.
void chronorelance();

// The main window is minimised: it holds one pause of its own until it stands again.
extern byte _pauseicone;
// The main window minimised (1) or standing again (0): a minimised game is not played, so minimising opens
// one pause and standing again ends it; a second report of the same state changes nothing.
void pauseicone(byte reduite);

// The text shown for the grid in play: its elapsed time, with 4 - length / 2 leading blanks.
void chronotexte(gstring& out);
// When the text to show differs from last (ASCII case ignored), it is handed to ecrire; last takes it only
// when ecrire reports it written (1), so a text that found no control is offered again. Returns 1 when written.
byte chronoachanger(gstring& last, byte (*ecrire)(const char* text));

