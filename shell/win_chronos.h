// Chronometer control on Windows: its text written in a face narrow enough for the whole time to show.
#pragma once

#include "foundation/basetypes.h"

// Writes a text into the chronometer control in its face, narrowed as much as the text needs to show whole on
// one line; 1 when the control took it.
byte ecritchrono(const char* text);
// The main window is going: the narrowed face, when one is held, is deleted.
void killpolicechrono();
