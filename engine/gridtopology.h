// Per-grid topology lists: full cell list, hexagon classes, points, neighbour lines, ring and holes,
// edge runs, hexagon pairs and opposite cells, all derived from a grid's centres and cells.
#pragma once

#include "foundation/basetypes.h"

#include <cstddef>

class lichavo;
class paralivo;

// Each builder empties its output lists first unless said otherwise; lists hold decompact normal names.
void topocompletecases(lichavo& cells, const lichavo& centres);              // cells is extended
void topoajoutcompartiels(lichavo& complete, lichavo& partial, const lichavo& cells);  // complete is extended
void topocalculipoint(lichavo& points, const lichavo& cells);
void toponouvoisidouze(lichavo& list1, lichavo& list2, const lichavo& cells, const lichavo& complete,
                       const lichavo& partial);
void topocasesautourgri(lichavo& holes, lichavo& ring, const lichavo& cells, const lichavo& complete);
void topocontourtritop(const lichavo& complete, lichavo& inner, lichavo& outline);
void topotraquefauxext(lichavo& inner, lichavo& outline);
void topocombinetop(lichavo& runs);
void topolisthexasvoisins(lichavo& pairs, const lichavo& complete, const lichavo& partial);
void topocrealistopposext(lichavo& lines, const lichavo& cells, const lichavo& complete);
void topocrealicasoppo(lichavo& pairs, lichavo& strictpairs, const lichavo& cells, const lichavo& complete);
void topoventilhexas(const lichavo& cells, const lichavo& points, lichavo& complete, lichavo& partial);
void toporetirhexastrop(lichavo& centres, const lichavo& other, const paralivo& givens);

// The lattice coordinates (x·A + y·B) and kind (0 point, 1 ":AB" cell, 2 ":AF" cell, 3 to 5 segments
// ":A" to ":C") of the n characters at s when they are a decompact normal name, ASCII case ignored.
bool toponormalname(const char* s, size_t n, int& x, int& y, int& kind);
