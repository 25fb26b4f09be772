// One grid-definition element: a lattice point, a hexagon-centre mark, a cell with value, status and level code.
#pragma once

#include "engine/lattice.h"
#include "foundation/basetypes.h"
#include "foundation/gstring.h"

class lichavo;

class clagridefiligne : public clavochemin {
public:
    gstring pathText;        // the path as read; rewritten to a normal text by compactechem/decompactechem
    short value;             // defined value 1..6, 0 for none
    short number;            // the integer after "%": the level code, 0 when absent
    short status;            // status letter code minus that of "J"
    byte hexagon;            // 1: the point is the centre of a complete hexagon
    byte cell;               // 1: the element names a cell
    byte altValueLetter;     // 1: value written with "J".."O", 0 with "P".."U"
    byte orientationAB;      // 1: the ":AB" cell at the point, 0: the ":AF" cell

    clagridefiligne();
    ~clagridefiligne();
    void clear();            // own fields only; the point's counts stay
    void scratch();

    void setfromlignecond(const char* element);
    void compactechem();
    void decompactechem();
    void givelivohex(gstring& out);
    void givelivocase(gstring& out);
    void givelignecourt(gstring& out);
    void majlicha(lichavo& list, short n);
    byte hexaseul() const;
    short centrecasix();
    short centrecasy();
};
