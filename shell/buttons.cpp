// Button column: layout, enabled states by mode and the command nesting counter.
#include "shell/buttons.h"

#include "foundation/gstring.h"
#include "shell/appstate.h"
#include "shell/catalogue.h"
#include "shell/commands.h"
#include "shell/undo.h"

// Start values for the layout. planboutons reads _xprembou, _ytopbou, _yhgtbou and _tabou as its
// inputs, and writes _ysuibou, _versy and the _gr and _bt anchors, which stay 0 until it has run.
short _xprembou = 40;
short _ysuibou = 0;
short _ytopbou = 20;
short _yhgtbou = 20;
short _tabou = 15;
short _versy = 0;
short _gr1y = 0;
short _gr6x = 0;
short _gr6y = 0;
short _bt3x = 0;
short _bt3y = 0;
byte _bonpourcreaboutons = 0;
byte _raffiboutons = 0;
short _boutignore = 0;

static const short largeurgri = 30; // width of the grid buttons

// Remembered by etatsboutons; values no real state has, so that the first call refreshes everything.
static short _boutnonregle = -1;
static short _boutjeu = -1;
static short _boutpage = -1;

// Fills one slot and marks it created, so a control exists in a layout exactly when planboutons
// has placed it.
static void place(boutonplan &p, short id, const char *texte, byte statique, short x, short y, short w, short h) {
    p.id = id;
    p.texte = texte;
    p.statique = statique;
    p.cree = 1;
    p.x = x;
    p.y = y;
    p.w = w;
    p.h = h;
}

// A running y walks down the column, each row adding its height. With the start values, five grid
// buttons and the chronometer, it goes from 20 to a bottom of 505.
void planboutons(boutonplan plan[bo_nombre]) {
    // Clears every slot first: the grid buttons and the chronometer are placed conditionally and
    // must otherwise keep cree at 0.
    for (int i = 0; i < bo_nombre; i++) plan[i] = boutonplan{0, "", 0, 0, 0, 0, 0, 0};
    short x = _xprembou, h = _yhgtbou, y = _ytopbou;
    _versy = (short)(y - 10);
    place(plan[bo_rosbif], cm_rosbif, "FR/EN", 0, (short)(x - 10), y, 50, h);
    y = (short)(y + h);
    // With a single grid these five rows are left out, everything below moves up by 100 pixels at
    // the default height, and _gr1y keeps its former value.
    if (_grinombre > 1) {
        _gr1y = y;
        static const short ids[5] = {cm_griun, cm_grideux, cm_gritrois, cm_griquat, cm_gricinq};
        static const char *const textes[5] = {"Gr1", "Gr2", "Gr3", "Gr4", "Gr5"};
        for (int i = 0; i < 5; i++) {
            // Relies on bo_griun to bo_gricinq being consecutive and in the order of ids and
            // textes.
            place(plan[bo_griun + i], ids[i], textes[i], 0, x, y, largeurgri, h);
            y = (short)(y + h);
        }
    }
    _gr6x = (short)(x + 10);
    _gr6y = (short)(y + 10);
    y = (short)(y + 20);
    place(plan[bo_petit], cm_petit, "-", 0, x, y, _tabou, h);
    place(plan[bo_gros], cm_gros, "+", 0, (short)(x + _tabou), y, _tabou, h);
    y = (short)(y + h);
    place(plan[bo_regle], cm_regle, "?", 0, x, y, 20, h);
    y = (short)(y + h);
    place(plan[bo_info], cm_info, "I", 0, x, y, 20, h);
    y = (short)(y + h);
    y = (short)(y + 5);
    place(plan[bo_licolo], cm_texte, "", 1, (short)(x - 10), (short)(y + 5), 50, (short)(h - 5));
    y = (short)(y + h + 5);
    place(plan[bo_defaire], cm_defaire, "<", 0, x, y, _tabou, h);
    place(plan[bo_faire], cm_faire, ">", 0, (short)(x + _tabou), y, _tabou, h);
    y = (short)(y + h);
    static const short nuids[7] = {cm_nuzero, cm_numun, cm_nudeux, cm_nutrois, cm_nuquat, cm_nucinq, cm_nusix};
    static const char *const nutextes[7] = {"0", "1", "2", "3", "4", "5", "6"};
    for (int i = 0; i < 7; i++) {
        // The big digit is anchored beside the button "3", the middle of the seven: x + 30 and y +
        // 10 give 70 and 340 in the default layout.
        if (i == 3) {
            _bt3x = (short)(x + 30);
            _bt3y = (short)(y + 10);
        }
        place(plan[bo_nuzero + i], nuids[i], nutextes[i], 0, x, y, 20, h);
        y = (short)(y + h);
    }
    y = (short)(y + 5);
    if (_avechrono) {
        place(plan[bo_chrono], cm_texte, "", 1, (short)(x - 10), y, 50, (short)(h - 5));
        y = (short)(y + h - 5);
    }
    y = (short)(y + 5);
    place(plan[bo_refixe], cm_refixe, "F", 0, x, y, 20, h);
    y = (short)(y + h);
    place(plan[bo_save], cm_save, "S", 0, x, y, 20, h);
    y = (short)(y + h);
    y = (short)(y + 10);
    place(plan[bo_quit], cm_quit, "X", 0, x, y, 20, h);
    y = (short)(y + h);
    _ysuibou = y;
    // The rules page controls have fixed client positions, so they neither follow the column nor
    // count in _ysuibou.
    place(plan[bo_regprec], cm_regprec, "<", 0, 30, 530, 30, 30);
    place(plan[bo_regsui], cm_regsui, ">", 0, 730, 530, 30, 30);
    place(plan[bo_finregle], cm_regle, "R", 0, 30, 490, 30, 30);
}

// Needs _gr1y from a planboutons call that placed the grid buttons. By default n = 3 gives x 70 to
// 79 and y 80 to 100.
void boiteetoile(short n, short *x1, short *y1, short *x2, short *y2) {
    *x1 = (short)(_xprembou + largeurgri);
    *x2 = (short)(_xprembou + 40 - 1); // the column's background ends with its 1-pixel border
    *y1 = (short)(_gr1y + (n - 1) * _yhgtbou);
    *y2 = (short)(*y1 + _yhgtbou);
}

void oublieboutons() {
    _boutnonregle = -1;
    _boutjeu = -1;
    _boutpage = -1;
}

// Starts from "no change" everywhere, then fills the general states only when the mode or page
// differs from the last call or _raffiboutons is set. A change of cell size alone is not detected
// here, so it shows only if _raffiboutons is raised.
void etatsboutons(boutonetat etat[bo_nombre]) {
    for (int i = 0; i < bo_nombre; i++) etat[i] = boutonetat{-1, -1};
    short nonregle = (short)(_mode != mo_regles), jeu = (short)(_mode == mo_jeu);
    if (nonregle != _boutnonregle || jeu != _boutjeu || _reglepage != _boutpage) _raffiboutons = 1;
    _boutnonregle = nonregle;
    _boutjeu = jeu;
    _boutpage = _reglepage;
    if (_raffiboutons) {
        // The request is consumed here, so the caller must apply the states returned by this call;
        // the next one gives -1 again.
        _raffiboutons = 0;
        signed char nr = (signed char)nonregle, j = (signed char)jeu;
        // Without the chronometer the control is not in the plan, so its state stays at -1.
        if (_avechrono) etat[bo_chrono].actif = nr;
        etat[bo_licolo].actif = nr;
        etat[bo_rosbif].actif = nr;
        for (int i = bo_griun; i <= bo_gricinq; i++) etat[i].actif = nr;
        etat[bo_regle].actif = 1;
        etat[bo_finregle].actif = 1;
        // At the largest size "+" is disabled, at the smallest "-"; with the range 40 to 70, size
        // 40 leaves only "+" enabled.
        etat[bo_gros].actif = (signed char)(nonregle && _taillechoisie < _tacasemax);
        etat[bo_petit].actif = (signed char)(nonregle && _taillechoisie > _tacasemin);
        for (int i = bo_nuzero; i <= bo_nusix; i++) etat[i].actif = j;
        etat[bo_info].actif = j;
        etat[bo_refixe].actif = j;
        etat[bo_save].actif = j;
        if (_mode == mo_regles) {
            etat[bo_regsui].montre = (signed char)(_reglepage < _reglepafin);
            etat[bo_regprec].montre = (signed char)(_reglepage > _reglepadeb);
            etat[bo_finregle].montre = 1;
        } else {
            etat[bo_regsui].montre = 0;
            etat[bo_regprec].montre = 0;
            etat[bo_finregle].montre = 0;
        }
    }
    // Undo and redo can change with each move while mode and page stay the same, so these two are
    // computed on every call.
    etat[bo_defaire].actif = (signed char)(jeu && _boutondefaire.peutreculer());
    etat[bo_faire].actif = (signed char)(jeu && _boutondefaire.peutavancer());
}

void boutonbloquer() { _boutignore++; }

// Commands nest, so two begins need two ends to return to 0. An end without a begin is clamped,
// otherwise the next begin would only bring the counter back to 0.
void boutonlaisser() {
    _boutignore--;
    if (_boutignore < 0) _boutignore = 0;
}

void tracegrosbouton(const char *texte) {
    (void)texte;
    gstring vide;
    (void)vide;
}

void signalebouton(short n, const char *texte) {
    (void)texte;
    gstring mot;
    if (n == 1) mot.set("DEBUT");
    if (n == 2) mot.set("FIN");
}

// The joined text belongs to the local joint, so the pointer passed on is valid only during the
// call.
void signalebouton(short n, const char *texte, const char *texte2) {
    gstring joint;
    joint.set(texte, texte2);
    signalebouton(n, joint.text);
}
