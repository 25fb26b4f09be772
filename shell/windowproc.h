// Mode changes, pointer and click state of the window procedure, and its portable steps.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "shell/appstate.h"

class cladevout;

// Kinds of window: of the message being handled (_quellefen) and of the window being created (_quicreafen).
enum {
    fe_autre = 0,       // another window; for _quicreafen, no window being created
    fe_demarrage = 1,   // the splash window
    fe_principale = 2,  // the main window
    fe_aucune = 5       // no window (a null handle)
};

// The main window, the repaint block held around window positioning, the window may be shown.
typedef struct HWND__ *HWND;
extern HWND _hwndmainwin;
extern short _bloquegripaint;
extern byte _prinafficher;
// The program's name, the window class name, the kind of window being created.
extern gstring _goodname;
extern char _monclassname[10];
extern short _quicreafen;
// The last, second-last and third-last lattice point clicked (0 = none); the cell last clicked; the
// scroll-arrow help still to be shown; the first paint still checks the window background.
extern short _hexadernier;
extern short _hexavantder;
extern short _hexantepen;
extern short _casactu;
extern byte _flechaide;
extern byte _effacetout;
// Sub-mode (cleared by every mode change), application 0 or 3, the saved modes ("m," items, newest first).
extern short _sousmode;
extern short _application;
extern gstring _gmretour;
// Kind of window of the message being handled.
extern short _quellefen;
// The message loop runs (the layered paint is active only then).
extern byte _messaboucle;
// Client positions of the last press (or, outside the rules pages, the last move) and the last release.
extern int _mxdown, _mydown, _mxup, _myup;
// The same positions as device points (y up).
extern short _screendownx, _screendowny, _screenupx, _screenupy, _screenmovex, _screenmovey;
// Play state, undo entries and undo position parked while the rules pages are shown.
extern gstring _grilluderval;
extern lichavo _faireliste;
extern short _faireniveau;
// Character size of the screen grid in mm; the chronometer timer period in ms.
extern float _kasemilli;
extern int _chronodelai;

void setmode(short m);
byte anymode(short a, short b, short c, short d, short e);
// Further modes ended by any value above 9999 (compared too); int: va_start needs an unpromoted type.
byte isamode(int m, ...);
void setmoderet(short m);
void setsousmode(short s);
void setappli(short n);
byte isappli(short n);

// A client pixel as a device point of dev: (px - locx, locy - py).
void clientversdevice(const cladevout& dev, int px, int py, short* x, short* y);
// A release on a lattice point that is not a cell: 1 drag (distance > 24), 2 mark (<= 5), else 0.
short genreclicpoint(short downx, short downy, short upx, short upy);
// Marks a clicked lattice point: the same point as the last clears all three marks, else they shift.
void marquepointclic(short point);
// The rules page after a step of delta, kept within _reglepadeb.._reglepafin.
short pageregleapres(short page, short delta);
// The cell size after a "+" (step 10) or "-" (step -10), kept within _tacasemin.._tacasemax.
short taillecommande(short size, short step);
// A client position within an arrow rectangle {x1, y1, x2, y2}, bounds included.
byte dansfleche(int x, int y, const int rect[4]);
// The n-th box of the information sequence: its message type (the boxes 1 to 5, then the arrow help), 0 after.
short messageinfo(short n);
