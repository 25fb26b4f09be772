// Undo and redo: the history of the player's actions, its compaction, and replaying one entry on the grid.
#include "shell/undo.h"

#include <cstring>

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

// The cell number of an entry: the text after its comma.
static const char* celluleentree(const char* entry) {
    const char* p = std::strchr(entry, ',');
    return p ? p + 1 : "";
}

// Removes one erasure older than the last three entries together with the placement it cancelled, when that
// placement lies at most two entries before it: the step between them, if any, then shows the grid as the
// player had it once the erasure was made. With more actions between, undoing would pass through grids the
// player never had (the value gone before the erasure), so the pair stays; an erasure without its placement
// (of a value that came from the saved state) always stays. Returns 1 when it removed a pair.
static byte compacteune(defairefaire& h) {
    typedef lichavo::lichanode noeud;
    const short anciennes = (short)(h.effectif() - 3);
    noeud* avant2 = nullptr;
    noeud* avant1 = nullptr;
    short k = 1;
    for (noeud* n = h.head; n && k <= anciennes; avant2 = avant1, avant1 = n, n = n->next, k++) {
        if (n->text[0] != '/') continue;
        const char* placement = n->text + 1;
        noeud* annulee = nullptr;
        if (avant1 && strugal(avant1->text, placement))
            annulee = avant1;
        else if (avant2 && strugal(avant2->text, placement) &&
                 !strugal(celluleentree(avant1->text), celluleentree(n->text)))
            annulee = avant2;
        if (!annulee) continue;
        h.killnode(n);
        h.killnode(annulee);
        return 1;
    }
    return 0;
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

    // Old erasures go with the placements they cancelled, as long as one can be taken out safely.
    while (compacteune(h)) {}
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
