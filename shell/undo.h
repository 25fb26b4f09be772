// Undo and redo of the player's placements and erasures: the history list and its two free functions.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/lichavo.h"

class gstring;

// Entries in the order of the actions: "v,c" for value v placed in cell c, "/v,c" for its erasure.
// niveau is the number of entries applied; the ones after it can be redone.
class defairefaire : public lichavo {
public:
    short niveau;

    defairefaire();
    ~defairefaire();

    void clear();                          // no entry, position 0
    void ajoute(const char* entry);        // drops the redoable entries, appends, position = count
    void gaffeniv();                       // position brought back to the count when beyond it
    void retire(gstring& out);             // the entry to undo ("" when none); position - 1
    void avance(gstring& out);             // position + 1; the entry to redo ("" when none)
    byte peutreculer() const;              // something to undo
    byte peutavancer() const;              // something to redo
    void viredeux();                       // the last two entries removed
    short moveto(lichavo& other);          // entries moved to other (emptied first); returns the position
    void setfrom(short n, const lichavo& other);   // copy of other's entries, position n within 0..count
};

// The history of the grid in play.
extern defairefaire _boutondefaire;

// Records a placement (put 1) or an erasure (put 0) of value in cell, compacting the history.
void memorisaction(short put, short value, short cell);
// Redoes (redo 1) or undoes (redo 0) one entry on the current grid; a beep when there is none.
void refaitaction(short redo);
