// The user parameter file: its lines and keys, reading and writing, the play-state store, the defaults.
#include "shell/userparams.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/grid.h"
#include "foundation/commafields.h"
#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/lichavo.h"
#include "foundation/paralivo.h"
#include "foundation/scalars.h"
#include "foundation/startup.h"
#include "foundation/textfile.h"
#include "foundation/textsearch.h"
#include "foundation/unscramble.h"
#include "shell/catalogue.h"
#include "shell/chronos.h"
#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/messages.h"
#include "shell/splash.h"
#include "shell/windowproc.h"
#include "shell/windowshape.h"
#include "stored_literals.h"

short _proversion = 3;
short _sousversion = 3;
short _vocryptaversion = 3;
gstring _fidemopara;
byte _fidemoparanonlu = 0;
byte _cavipozerini = 0;
lichavo _valuseram;
lichavo _valjeuram;
lichavo _liguser;

// A play-state string is written in at most 26 chunks (keys A..Z) of 60 characters.
static const int chunklength = 60;
static const int chunkmax = 26;
static const int etatmax = chunklength * chunkmax;
// Saved seconds above this are refused: the running interval is added to them without overflow.
static const int secondesmax = 999999999;
// The chronometers that exist.
static short chronomax() { return _grinombre < 5 ? _grinombre : 5; }

void paramdefaut() {
    _demleft = 200;
    _demtop = 200;
    _demwid = 400;
    _demhgt = 150;
    _flechokdroite = _flechokgauche = _flechokhaut = _flechokbas = 0;
    _flechaide = 1;
    _grilleram[0].setgrillactu(0);
    setappli(0);
    _mainone = 0;
    _casactu = 1;
    settailleprin(_taillechoisie);
    _effacetout = 1;
    _aidacceptees = 0;
    jeucouleurs();
    _interdimini = 1;
    // The play application, with no grid in play yet.
    setappli(3);
    setmode(mo_sansgrille);
}

// ---- Reading ----

// A line kept for the user: "usr=" or "usr =" after its leading blanks, ASCII case ignored.
static byte ligneusr(const char* line) {
    while (*line == ' ') line++;
    return debuli(line, "usr=") || debuli(line, "usr =") ? 1 : 0;
}

// The chunks gvN:A, gvN:B, ... joined, up to the first absent or empty one. A state longer than the
// 26 chunks of the format gives "".
static void lisetat(const paralivo& p, short n, gstring& out) {
    out.set("");
    gstring key, chunk;
    for (int k = 0; k < chunkmax; k++) {
        char letter[2] = {static_cast<char>('A' + k), 0};
        key.set("gv", vi(n), ":");
        key.cat(letter);
        p.getparam(chunk, key.text);
        if (chunk.isempty()) return;
        if (static_cast<size_t>(out.len()) + std::strlen(chunk.text) > static_cast<size_t>(etatmax)) {
            out.set("");
            return;
        }
        out.cat(chunk.text);
    }
}

// A blank in a play state reads as an empty cell, as "G" does; as a blank it would be cut where a chunk
// of the next save begins or ends.
static void blancsvides(gstring& etat) { charemplace(etat.text, ' ', 'G'); }

// Every key that the reading looks up.
static void clesutiles(lichavo& names) {
    static const char* const settings[] = {"ver", "gri", "top", "left", "lng", "cviz", "chro", "tca"};
    for (const char* k : settings) names.padd(k);
    for (short n = 1; n <= _grinombre; n++) {
        for (char letter = 'A'; letter < 'A' + chunkmax; letter++) {
            char end[3] = {':', letter, 0};
            names.padd("gv", vi(n), end);
        }
        names.padd("tps", vi(n));
    }
}

// The integer of a key's value, as getival reads it: 1 when the key is present with a number that fits
// an int (or with no digits: 0). A number beyond the int range is refused whole and reads as an absent
// key, never wrapped into range: 0, with v 0.
static byte nombrecle(const paralivo& p, const char* key, int& v) {
    v = 0;
    gstring value;
    return p.getparam(value, key) && entierlu(value.text, &v) ? 1 : 0;
}

static int nombrecle(const paralivo& p, const char* key) {
    int v;
    nombrecle(p, key, v);
    return v;
}

// A value read as short when it lies in 1..32767, else 0.
static short positifcourt(int v) { return v > 0 && v <= 32767 ? static_cast<short>(v) : 0; }

// A time as the reading takes it: a chronometer run past the ceiling is saved at the ceiling.
static int secondesecrites(int s) { return s < secondesmax ? s : secondesmax; }

// The grid in play brought into 1.._grinombre.
static void limitegrille() {
    if (_grillenjeu > _grinombre) _grillenjeu = _grinombre;
    if (_grillenjeu < 1) _grillenjeu = 1;
}

// A file that another program holds open without sharing, or whose bytes it locks, is often let go within
// a moment: it is tried again this many times, this many milliseconds apart, before it counts as unreadable.
static const int lectureessais = 20;
static const int lecturepause = 50;

// What the start-up read found at the file's name.
enum { fi_lu, fi_absent, fi_illisible };

// A reading that fails part-way counts as one that does not open: the part read would stand for the file,
// and the next save would replace the whole file with it.
static int lisfichier(paralivo& all) {
    for (int essai = 0;; essai++) {
        if (all.addfromfilebkill(_fidemopara.text)) return fi_lu;
        if (!fipresent(_fidemopara.text)) return fi_absent;
        if (essai == lectureessais) return fi_illisible;
        std::this_thread::sleep_for(std::chrono::milliseconds(lecturepause));
    }
}

// The player is told that the file could not be read and that saving is off for this run.
static void aviseillisible() {
    gstring text;
    createmsg(text, ms_illisible, _fidemopara.text, "");
    _avisechecsauve(text.text);
}

void getparamuser() {
    _grillenjeu = 0;
    _valuseram.clear();
    _posiregok = 0;
    paralivo all;
    // With no folder but the Windows one, the file there is not the game's: it is not even looked at.
    const int trouve = _dossierinterdit ? fi_absent : lisfichier(all);
    // A save would replace what the file holds with this run's defaults.
    _fidemoparanonlu = trouve == fi_illisible ? 1 : 0;
    if (_fidemoparanonlu) aviseillisible();
    if (trouve == fi_lu) {
        all.trialpha();
        // The keys' lines taken in one walk: a long file is not walked once per key.
        paralivo p;
        lichavo names;
        clesutiles(names);
        all.premieres(p, names);
        // Everything is decoded and checked first, then installed.
        int version = nombrecle(p, "ver");
        int g = nombrecle(p, "gri");
        short top = positifcourt(nombrecle(p, "top"));
        short left = positifcourt(nombrecle(p, "left"));
        byte anglais = nombrecle(p, "lng") == 2 ? 1 : 0;
        int v;
        byte cviz = nombrecle(p, "cviz", v) && v != 0 ? 1 : 0;
        byte chro = nombrecle(p, "chro", v) ? (v != 0 ? 1 : 0) : 1;
        int tca = nombrecle(p, "tca");
        lichavo usr;
        all.movesi(usr, ligneusr);
        short nbetats = version > 1 ? (_grinombre > 0 ? _grinombre : 0) : 0;
        lichavo etats;
        int secondes[6] = {0, 0, 0, 0, 0, 0};
        gstring etat;
        for (short n = 1; n <= nbetats; n++) {
            lisetat(p, n, etat);
            blancsvides(etat);
            etats.padd(etat.text);
            if (n <= chronomax()) {
                int s = nombrecle(p, gstring().set("tps", vi(n)));
                secondes[n] = s > 0 && s <= secondesmax ? s : 0;
            }
        }
        gstring ancien;   // old format: the play state of the grid in play after the grid number
        if (version <= 1 && g > 0) {
            p.getparam(ancien, "gri");
            dummydepile(ancien.text, 1);
            translatold(ancien.text, "1234560", "ABCDEFG");
            blancsvides(ancien);
            if (ancien.len() > etatmax) ancien.set("");
        }

        _grillenjeu = static_cast<short>(g < 1 ? 0 : (g > _grinombre ? _grinombre : g));
        if (top > 0) _printop = top;
        if (left > 0) _prinleft = left;
        _globish = anglais;
        _cavipozerini = cviz;
        _avechrono = chro;
        _liguser.clear();
        _liguser.mergeclean(usr);
        if (tca > 0 && tca != _taillechoisie)
            _taillechoisie = taillenviron(tca <= 32767 ? static_cast<short>(tca) : 32767);
        settailleprin(_taillechoisie);
        for (short n = 1; n <= nbetats; n++) {
            memogrilluser(n, etats.adr(n));
            if (n <= chronomax()) {
                _resolutime[n].clear();
                _resolutime[n].ajoutsec(secondes[n]);
            }
        }
        limitegrille();
        if (version <= 1 && g > 0) memogrilluser(_grillenjeu, ancien.text);
    }
    limitegrille();
}

// ---- Writing ----

byte ecriparamusernew() {
    // Nothing is written into the Windows folder, nor over a file that could not be read.
    if (_dossierinterdit || _fidemoparanonlu) return 0;
    needcompidate();
    paralivo p;
    p.padd("***-", _goodname.text, "-***");
    p.padd(decryprivu(lit_paramheader));
    gstring v;
    v.set(vi(_proversion), ".");
    v.cat(vi(_sousversion));
    p.setparam("ver", v.text);
    p.setival("lng", _globish + 1);
    p.setival("gri", _grillenjeu);
    p.setival("tca", _taillechoisie);
    p.setival("top", _printop);
    p.setival("left", _prinleft);
    p.setival("vcr", _vocryptaversion);
    p.setparam("cmpd", _compidate);
    p.setival("chro", _avechrono);
    p.setival("cviz", _cavipozerini);
    gstring line;
    // Every grid's time is written, also for a grid without a stored state.
    int grilles = _valuseram.effectif() > chronomax() ? _valuseram.effectif() : chronomax();
    for (int n = 1; n <= grilles; n++) {
        const char* s = _valuseram.adr(static_cast<short>(n));
        int l = s ? static_cast<int>(std::strlen(s)) : 0;
        for (int k = 0; k < chunkmax && k * chunklength < l; k++) {
            char head[2] = {static_cast<char>('A' + k), 0};
            line.set("gv", vi(n), ":");
            line.cat(head, "=");
            line.catmid(s, static_cast<short>(k * chunklength + 1), chunklength);
            p.padd(line.text);
        }
        int secondes = n <= chronomax() ? _resolutime[n].getsec() : 0;
        if (_avechrono && secondes > 0) {
            line.set("tps", vi(n), "=");
            line.cat(vi(secondesecrites(secondes)));
            p.padd(line.text);
        }
    }
    p.mergekeep(_liguser);
    // Through a temporary file: a save cut off part-way leaves the previous file whole.
    FILE* f = nullptr;
    gstring temp;
    openremplace(&f, temp, _fidemopara.text);
    return closeremplace(f, temp.text, _fidemopara.text, p.copytofile(f));
}

// ---- The "S" command ----

byte sauvegrillenjeu() {
    chronometrer(0);
    byte ecrit = 0;
    gstring text;
    createmsg(text, ms_sauve, "", "");
    if (_dossierinterdit) {
        // No folder to save in: said at once, rather than asked and then refused.
        createmsg(text, ms_dossierinterdit, "", "");
        _avisechecsauve(text.text);
    } else if (_fidemoparanonlu) {
        // No question when nothing can be saved: the player is told why instead.
        aviseillisible();
    } else if (_demandeouinon(text.text) && _grillenjeu > 0) {
        // The play left on the other grids in this run is saved with the grid in play.
        for (short n = 1; n <= _valjeuram.effectif(); n++) {
            const char* laisse = _valjeuram.adr(n);
            if (n != _grillenjeu && laisse && *laisse) memogrilluser(n, laisse);
        }
        gstring etat;
        _ptgriactu->getactudata(3, etat);
        memogrilluser(_grillenjeu, etat.text);
        ecrit = ecriparamusernew();
        if (!ecrit) {
            createmsg(text, ms_echecsauve, _fidemopara.text, "");
            _avisechecsauve(text.text);
        }
    }
    chronometrer(1);
    return ecrit;
}

// ---- Play-state store ----

// Entry n of a store of play states, empty entries appended before it when needed.
static void memoetat(lichavo& store, short n, const char* s) {
    if (n < 1) return;
    while (store.effectif() < n) store.paddvide();
    store.modif(n, s ? s : "");
}

void memogrilluser(short n, const char* s) { memoetat(_valuseram, n, s); }

void memojeugrille(short n, const char* s) { memoetat(_valjeuram, n, s); }

void grilluserfromram(gstring& out, short n) {
    const char* s = _valuseram.adr(n);
    out.set(s ? s : "");
}
