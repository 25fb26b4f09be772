// Undo and redo: the history of the player's actions, its compaction, and replaying one entry on the grid.
#include "shell/undo.h"

#include "foundation/commafields.h"
#include "foundation/gstring.h"
#include "foundation/scalars.h"
#include "foundation/textsearch.h"
#include "shell/gridpage.h"
#include "shell/sound.h"

defairefaire _boutondefaire;

defairefaire::defairefaire() : niveau(0) {}

defairefaire::~defairefaire() { clear(); }

void defairefaire::clear() {
    lichavo::clear();
    niveau = 0;
}

void defairefaire::ajoute(const char* entry) {
    while (effectif() > niveau && notempty()) killast();
    padd(entry);
    niveau = effectif();
}

void defairefaire::gaffeniv() {
    short n = effectif();
    if (niveau > n) niveau = n;
}

void defairefaire::retire(gstring& out) {
    out.set("");
    if (niveau <= 0) return;
    // After moveto the position outlives the entries: nothing to read then.
    const char* entry = adr(niveau);
    if (entry) out.set(entry);
    niveau--;
}

void defairefaire::avance(gstring& out) {
    out.set("");
    if (niveau >= effectif()) return;
    niveau++;
    out.set(adr(niveau));
}

byte defairefaire::peutreculer() const { return niveau > 0; }

byte defairefaire::peutavancer() const { return niveau < effectif(); }

void defairefaire::viredeux() {
    if (notempty()) killast();
    if (notempty()) killast();
    gaffeniv();
}

short defairefaire::moveto(lichavo& other) {
    other.clear();
    other.mergeclean(*this);
    return niveau;
}

void defairefaire::setfrom(short n, const lichavo& other) {
    lichavo::clear();
    mergekeep(other);
    short count = effectif();
    niveau = n < 0 ? 0 : (n > count ? count : n);
}

void memorisaction(short put, short value, short cell) {
    defairefaire& h = _boutondefaire;
    gstring entry;
    entry.set(put == 0 ? "/" : "", vi(value));
    entry.cat(",", vi(cell));
    h.ajoute(entry.text);

    // An action followed at once by its inverse leaves no trace.
    short count = h.effectif();
    if (count > 1) {
        gstring p, q;
        p.set(h.adr((short)(count - 1)));
        q.set(h.adr(count));
        if ((p.text[0] == '/' && strugal(p.text + 1, q.text)) || (q.text[0] == '/' && strugal(q.text + 1, p.text)))
            h.viredeux();
    }

    // An erasure older than the last three entries goes, with the placements it cancelled.
    count = h.effectif();
    if (count > 3) {
        for (short k = (short)(count - 3); k >= 1; k--) {
            if (k > h.effectif()) continue;
            const char* e = h.adr(k);
            if (e[0] != '/') continue;
            gstring placed;
            placed.set(e + 1);
            h.kill(k);
            for (short j = (short)(k - 1); j >= 1; j--)
                if (strugal(h.adr(j), placed.text)) h.kill(j);
        }
    }
    h.gaffeniv();
}

void refaitaction(short redo) {
    defairefaire& h = _boutondefaire;
    gstring entry;
    byte erasure;
    if (redo) {
        if (!h.peutavancer()) {
            bip(200, 50);
            return;
        }
        h.avance(entry);
    } else {
        if (!h.peutreculer()) {
            bip(200, 50);
            return;
        }
        h.retire(entry);
    }
    erasure = entry.text[0] == '/';
    char* fields = entry.text + (erasure ? 1 : 0);
    short v = (short)depilint(fields);
    short c = (short)depilint(fields);
    // Only a cell of the current grid is written (a parked history has no entries to read).
    clagripage* g = _ptgriactu;
    if (!g || !g->celltable || c < 1 || c > g->nbcells) return;
    // Redoing an erasure or undoing a placement empties the cell; the two others put the value back.
    g->setcaseval(c, (redo != 0) == (erasure != 0) ? 0 : v);
}
