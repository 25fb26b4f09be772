// The grids' solving chronometers: pause and resume around dialogs, and the text of the one in play.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/chrono.h"

class gstring;

// Entry n is the chronometer of grid n (1.._grinombre); entry 0 is not used.
extern durelapsed _resolutime[6];

// run 1: the grid in play runs (unless it is complete), every other one is suspended; run 0: all are
// suspended. Nothing when chronometers are off.
void chronometrer(char run);

// The text shown for the grid in play: its elapsed time, with 4 - length / 2 leading blanks.
void chronotexte(gstring& out);
// When the text to show differs from last (ASCII case ignored), it is handed to ecrire; last takes it only
// when ecrire reports it written (1), so a text that found no control is offered again. Returns 1 when written.
byte chronoachanger(gstring& last, byte (*ecrire)(const char* text));

// Writes the time of the grid in play into the chronometer control when it changed (Windows build).
void affichronocourt();
// Writes a text into the chronometer control in its face, narrowed as much as the text needs to show whole on
// one line; 1 when the control took it (Windows build).
byte ecritchrono(const char* text);
// The main window is going: the narrowed face, when one is held, is deleted (Windows build).
void killpolicechrono();
