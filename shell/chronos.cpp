// The grids' solving chronometers and the text shown for the grid in play.
#include "shell/chronos.h"

#include "foundation/gstring.h"
#include "foundation/textsearch.h"
#include "shell/appstate.h"
#include "shell/catalogue.h"
#include "shell/gridpage.h"

durelapsed _resolutime[6];
short _chronopauses = 0;
byte _pauseicone = 0;

// The chronometer slots that exist: at most the five grids the array holds.
static short chronosutiles() { return _grinombre < 5 ? _grinombre : 5; }

// run 1 with no pause open: the grid in play runs (a solved one keeps its time frozen); every other
// chronometer, and all of them otherwise, suspended.
static void metchronos(char run) {
    for (short n = 1; n <= chronosutiles(); n++) {
        if (run == 1 && _chronopauses == 0 && n == _grillenjeu) {
            if (!_grilleram[0].cestfini()) _resolutime[n].demarrer();
        } else {
            _resolutime[n].suspendre();
        }
    }
}

void chronometrer(char run) {
    if (!_avechrono) return;
    // Boxes nest (a paint's box over a command's, a command's over a paint's): the play resumes only when
    // the last of them closes.
    if (run == 1) {
        if (_chronopauses > 0) _chronopauses--;
    } else {
        _chronopauses++;
    }
    metchronos(run);
}

void chronorelance() {
    if (_avechrono) metchronos(1);
}

void pauseicone(byte reduite) {
    if (reduite == _pauseicone) return;
    _pauseicone = reduite;
    chronometrer(reduite ? 0 : 1);
}

void chronotexte(gstring& out) {
    out.set("");
    if (_grillenjeu < 1 || _grillenjeu > 5) return;
    gstring t;
    _resolutime[_grillenjeu].affiduresec(t);
    short blanks = static_cast<short>(4 - t.len() / 2);
    if (blanks > 0) out.addncarac(blanks, ' ');
    out.cat(t.text);
}

byte chronoachanger(gstring& last, byte (*ecrire)(const char* text)) {
    gstring now;
    chronotexte(now);
    if (strugal(now.text, last.text) || !ecrire(now.text)) return 0;
    last.swapwith(now);
    return 1;
}
