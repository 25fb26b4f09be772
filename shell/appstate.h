// Application state shared by the shell's modules: the plain globals that several of them read or set.
#pragma once

#include "foundation/basetypes.h"

// Language of the messages and labels: 0 French, 1 English ("FR/EN" toggles it).
extern byte _globish;

// Play controller: the current value 0..6 (0 the eraser), 1 at start.
extern short _nombractu;
// Window procedure: the last, second-last and third-last lattice point clicked (0 = none).
extern short _hexadernier;
extern short _hexavantder;
extern short _hexantepen;
// Window layout: client width and height and their halves; the layout and region are valid.
extern short _largeurfenetre;
extern short _hauteurfenetre;
extern short _xmidfenetre;
extern short _ymidfenetre;
extern byte _posiregok;
// Window procedure: the main window, the application mode (1 no grid, 4 playing, 5 rules pages),
// the repaint request, the repaint block held around window positioning, the window may be shown.
typedef struct HWND__ *HWND;
extern HWND _hwndmainwin;
extern short _mode;
extern byte _mgridraw;
extern short _bloquegripaint;
extern byte _prinafficher;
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
// Window procedure and play controller: the pointer is over a hexagon, an erasure is sounding, the kind of
// window being created, the window class name.
extern byte _souronhexa;
extern byte _sourefface;
extern short _quicreafen;
extern char _monclassname[10];
// Drawing settings: outline colours forced on; a grid drawing bracket is open.
extern byte _topcouleurs;
extern byte _grillant;
// Window procedure: the program's name, the scroll-arrow help still to be shown, the cell last clicked, the
// first paint still checks the window background; the program's version, sub-version and scrambler version.
class gstring;
extern gstring _goodname;
extern byte _flechaide;
extern short _casactu;
extern byte _effacetout;
extern short _proversion;
extern short _sousversion;
extern short _vocryptaversion;
// Grid finishing pass: the solution bitmap is being worked on (cleared by every mode change).
extern byte _solubitmap;
