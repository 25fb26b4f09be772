// Application state shared by the shell's modules: the plain globals that several of them read or set.
#pragma once

#include "foundation/basetypes.h"

// Language of the messages and labels: 0 French, 1 English ("FR/EN" toggles it).
extern byte _globish;

// Play controller: the current value 0..6 (0 the eraser), 1 at start.
extern short _nombractu;
// Window layout: client width and height and their halves; the layout and region are valid.
extern short _largeurfenetre;
extern short _hauteurfenetre;
extern short _xmidfenetre;
extern short _ymidfenetre;
extern byte _posiregok;
// Button column: its x and its bottom once built.
extern short _xprembou;
extern short _ysuibou;
// Splash window rectangle, screen pixels.
extern int _demleft;
extern int _demtop;
extern int _demwid;
extern int _demhgt;
// Parameter defaults: the chronometer is shown, the chosen cell size and its range.
extern byte _avechrono;
extern short _taillechoisie;
extern short _tacasemin;
extern short _tacasemax;
// Rules pages: the page shown, the first and the last.
extern short _reglepage;
extern short _reglepadeb;
extern short _reglepafin;
// Play controller: an erasure is sounding.
extern byte _sourefface;
// Drawing settings: outline colours forced on; a grid drawing bracket is open.
extern byte _topcouleurs;
extern byte _grillant;
// The program's version, sub-version and scrambler version.
extern short _proversion;
extern short _sousversion;
extern short _vocryptaversion;
// Grid finishing pass: the solution bitmap is being worked on (cleared by every mode change).
extern byte _solubitmap;
