// The built-in grid catalogue, its loader into a grid slot, and the grid-name list of the grid buttons.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"

// Definition lines of the grid being loaded (empty except during a load) and its catalogue level (0: none).
extern lichavo _ligridef;
extern short _nigridef;
// Edition number and number of grids the player can choose from, set by every catalogue query.
extern short _demonumero;
extern short _grinombre;
// Display mode given to loaded grids, set by every load.
extern short _grafficher;
// Comma list of the catalogue ids that the grid buttons load, in button order.
extern gstring _nomdegrinu;

// Catalogue query: for a known id (ASCII case ignored) its level into _nigridef and its plain definition
// lines appended to _ligridef; 1 when found, else 0 and nothing appended.
byte grilledef(const char* id);
// Loads catalogue grid id into slot s of _grilleram; an unknown id leaves the slot as it was.
void grilleload(short s, const char* id);
// The tokens of one definition line appended to list: a "%" field is the level suffix of the fields after
// it on the line ("%0" ends it), a "#" field is a comment, every other field (also an empty one) is added
// followed by the suffix.
void decoupeligridef(const char* line, lichavo& list);
// Unscrambles the grid-name list into _nomdegrinu.
void nomgrinit();
