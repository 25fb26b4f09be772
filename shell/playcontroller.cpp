// Play controller: grid loading with its question, placing and erasing values with their sounds, current value.
#include "shell/playcontroller.h"

#include "foundation/commafields.h"
#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/textsearch.h"
#include "shell/catalogue.h"
#include "shell/chronos.h"
#include "shell/cursors.h"
#include "shell/gridpage.h"
#include "shell/messages.h"
#include "shell/sound.h"
#include "shell/undo.h"
#include "shell/userparams.h"
#include "shell/windowproc.h"
#include "shell/windowshape.h"

byte _contranombre = 0;
byte _contraffi = 0;
byte _bravo = 0;
lichavo _fairegrilles[6];
short _faireniveaugrilles[6] = {0, 0, 0, 0, 0, 0};

// A grid number that has its kept play and history.
static byte grillegardee(short n) {
    return n >= 1 && n < static_cast<short>(sizeof _faireniveaugrilles / sizeof _faireniveaugrilles[0]);
}

// The grid in play left for another: its values, marks and undo history are kept for its return.
static void laissegrille(short n) {
    gstring etat;
    _ptgriactu->getactudata(3, etat);
    memojeugrille(n, etat.text);
    _faireniveaugrilles[n] = _boutondefaire.moveto(_fairegrilles[n]);
}

// The play state that loading grid n starts from: the play kept since the grid was left, else (also for a
// reload of the grid in play) its saved state. The undo history goes with the kept play.
static void etatachargement(short n, byte recharge, gstring& etat) {
    _boutondefaire.clear();
    grilluserfromram(etat, n);
    if (!grillegardee(n)) return;
    const char* laisse = _valjeuram.adr(n);
    if (!recharge && laisse && *laisse) {
        etat.set(laisse);
        _boutondefaire.setfrom(_faireniveaugrilles[n], _fairegrilles[n]);
    }
    // Kept only while another grid is in play.
    memojeugrille(n, "");
    _fairegrilles[n].clear();
    _faireniveaugrilles[n] = 0;
}

byte grillecharger(HWND window, short n, const char* name, char ask) {
    (void)window;
    sablierdeb();
    gstring id;
    if (name && *name) {
        id.set(name);
    } else if (n >= 1) {
        char* buf = heapnew(_nomdegrinu.text);
        dummydepile(buf, (short)(n - 1));
        id.depilefrom(buf);
        delete[] buf;
    }
    byte answer = 1;
    if (ask) {
        chronometrer(0);
        gstring question;
        createmsg(question, n == _grillenjeu ? ms_recharge : ms_charge, vi(n), "");
        answer = _demandeouinon(question.text) == 1 ? 1 : 0;
    }
    if (answer == 1) {
        const byte recharge = n == _grillenjeu;
        if (!recharge && _mode == mo_jeu && grillegardee(_grillenjeu)) laissegrille(_grillenjeu);
        setmode(mo_jeu);
        _ecranchargement();
        grilleload(0, id.text);
        _grillenjeu = n;
        affichronocourt();
        _posiregok = 0;
        _hexadernier = _hexavantder = _hexantepen = 0;
        // Lines queued for a grid replaced before its first paint are not this grid's.
        _listepossuval.clear();
        gstring etat;
        etatachargement(n, recharge, etat);
        _ptgriactu->setactudatabis(etat.text);
    }
    _ptgriactu->setmodaffi(_grafficher);
    chronometrer(1);
    sablierfin();
    return answer;
}

// After a move on grid g, solved before it or not (fini): a grid it completes is announced by the next paint,
// which stops its chronometer; a solved grid it opens again has its chronometer running (once no box is open)
// and nothing announced.
static void apresmouvement(clagripage& g, byte fini) {
    byte maintenant = g.cestfini();
    if (maintenant && !fini) {
        _bravo = 1;
        reaffigri();
    } else if (!maintenant && fini) {
        _bravo = 0;
        chronorelance();
    }
}

// The three falling tones of an erasure, under the bomb cursor.
static void sonefface() {
    _sourefface = 1;
    fixecursouris(0);
    bip(250, 80);
    bip(200, 80);
    bip(150, 80);
    _sourefface = 0;
    fixecursouris(0);
}

void posevaleur() {
    clagripage& g = _grilleram[0];
    short v = _nombractu;
    short c = _casactu;
    // A cell number the grid does not hold would index past its table.
    if (c < 1 || c > g.nbcells) return;
    if (g.casestvide(c)) {
        if (v >= 1 && v <= 6 && g.isautorisee(c, v)) {
            g.setcaseval(c, v);
            memorisaction(1, v, c);
            apresmouvement(g, 0);
            return;
        }
        if (v == 0 && g.yadespossusers()) {
            g.razpuser(c);
            bip(200, 50);
            reaffigri();
            return;
        }
    } else if (g.casestfixe(c)) {
        short w = g.getcaseval(c);
        nombreclic(w);
        _clicboutonchiffre(w);
        return;
    } else {
        short w = g.getcaseval(c);
        if (w == v || v == 0) {
            byte fini = g.cestfini();
            g.setcaseval(c, 0);
            memorisaction(0, w, c);
            apresmouvement(g, fini);
            sonefface();
            return;
        }
    }
    bip(800, 5);
    bip(1200, 5);
}

void coupdefaire(short redo) {
    clagripage& g = *_ptgriactu;   // the grid the history writes
    byte fini = g.cestfini();
    refaitaction(redo);
    apresmouvement(g, fini);
}

void nombreclic(short v) {
    byte before = _contraffi;
    _nombractu = v;
    reaffigri();
    if (v == 6) {
        // The count stops at 6, so the view stays on while 6 is selected again. The second repaint
        // is needed only when the view has just changed.
        if (_contranombre < 6) _contranombre++;
        if (_contranombre >= 6) _contraffi = 1;
    } else {
        _contranombre = 0;
        _contraffi = 0;
    }
    if (_contraffi != before) reaffigri();
    fixecursouris(0);
}

short existensimu(const char* name) {
    for (short s = 1; s <= 15; s++)
        if (strugal(_grilleram[s].nom.text, name)) return s;
    return 0;
}

short librensimu() {
    for (short s = 1; s <= 15; s++)
        if (!_grilleram[s].nom.text || !*_grilleram[s].nom.text) return s;
    return 0;
}

