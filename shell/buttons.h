// Button column: the layout of the controls at the left of the main window, their enabling by mode and the command guard.
#pragma once

#include "foundation/basetypes.h"

// The column's x; its bottom once built.
extern short _xprembou;
extern short _ysuibou;
// Layout (pixels): column top, row height, width of the half-width buttons; anchors of the version,
// the first grid button, the level text and the big current-value digit.
extern short _ytopbou;
extern short _yhgtbou;
extern short _tabou;
extern short _versy;
extern short _gr1y;
extern short _gr6x;
extern short _gr6y;
extern short _bt3x;
extern short _bt3y;

extern byte _bonpourcreaboutons; // controls may be created
extern byte _raffiboutons;       // the next boutaffiches refreshes every enabled and shown state
extern short _boutignore;        // command nesting counter, never below 0

// The controls of the column, in creation order.
enum {
    bo_rosbif, bo_griun, bo_grideux, bo_gritrois, bo_griquat, bo_gricinq, bo_petit, bo_gros, bo_regle,
    bo_info, bo_licolo, bo_defaire, bo_faire, bo_nuzero, bo_numun, bo_nudeux, bo_nutrois, bo_nuquat,
    bo_nucinq, bo_nusix, bo_chrono, bo_refixe, bo_save, bo_quit, bo_regprec, bo_regsui, bo_finregle,
    bo_nombre
};

// One control of the column as it is to be created: its command id, text, class and client rectangle.
struct boutonplan {
    short id;
    const char *texte;
    byte statique; // a text control ("static"), else a push button
    byte cree;     // created in this layout
    short x, y, w, h;
};

// Lays the column out with the current settings (_grinombre, _avechrono): fills plan[bo_nombre], sets the
// anchors and leaves _ysuibou at the column's bottom.
void planboutons(boutonplan plan[bo_nombre]);

// What boutaffiches changes on one control: enabled and shown, each 1, 0 or -1 for no change.
struct boutonetat {
    signed char actif;
    signed char montre;
};
// The states for the current mode, rules page, cell size and undo history; refreshes _raffiboutons and the
// remembered mode and page as boutaffiches does.
void etatsboutons(boutonetat etat[bo_nombre]);
// Forgets the remembered mode and page, so that the next call refreshes everything.
void oublieboutons();

// The part of the column right of grid button n (1..5) that is free for the mark of the grid in play, in
// client pixels, right and bottom excluded: from the button's right edge to the column's border, over the
// button's row.
void boiteetoile(short n, short *x1, short *y1, short *x2, short *y2);

void boutonbloquer(); // a command begins
void boutonlaisser(); // a command ends

// Trace entry points without effect.
void tracegrosbouton(const char *texte);
void signalebouton(short n, const char *texte);
void signalebouton(short n, const char *texte, const char *texte2);
