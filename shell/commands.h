// The command ids of the main window: the ids its controls send and its window procedure carries out.
#pragma once

// The ids that no control sends and that do nothing (0, 1, 6, 9, 13, 33, above 34) have no name.
enum {
    cm_flechegauche = 2,  // the scroll arrows, drawn rather than controls: a click in one runs its id
    cm_flechedroite = 3,
    cm_flechehaut = 4,
    cm_flechebas = 5,
    cm_nucinq = 7,        // "5"
    cm_nudeux = 8,        // "2"
    cm_defaire = 10,      // "<" undo
    cm_faire = 11,        // ">" redo
    cm_gros = 12,         // "+" bigger cells
    cm_info = 14,         // "I" the information sequence
    cm_petit = 15,        // "-" smaller cells
    cm_nuquat = 16,       // "4"
    cm_quit = 17,         // "X"
    cm_regle = 18,        // "?" and "R": rules pages on or off
    cm_regprec = 19,      // "<" previous rules page
    cm_regsui = 20,       // ">" next rules page
    cm_refixe = 21,       // "F" back to the givens
    cm_texte = 22,        // the two text controls: the cell caption and the chronometer
    cm_save = 23,         // "S"
    cm_nusix = 24,        // "6"
    cm_nutrois = 25,      // "3"
    cm_numun = 26,        // "1"
    cm_nuzero = 27,       // "0" the eraser
    cm_gricinq = 28,      // "Gr5"
    cm_grideux = 29,      // "Gr2"
    cm_griquat = 30,      // "Gr4"
    cm_gritrois = 31,     // "Gr3"
    cm_griun = 32,        // "Gr1"
    cm_rosbif = 34        // "FR/EN"
};
