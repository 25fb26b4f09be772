// Vector tables: pixel positions of lattice paths for one cell size, angle and layout of six vectors.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/scalars.h"
#include "engine/lattice.h"

// One entry: a vector and its name ("A".."F" in the lattice and polygon layouts).
struct gravecentree {
    short x;
    short y;
    char name[4];
};

// Lattice table (the member path's six vectors), rectangular layout (square mode) or regular polygon.
class clagravec {
public:
    clavochemin chemin;     // its vectors follow the table's size and angle
    byte hexagonal;         // 1 when positions are computed by the member path
    short nbvec;
    short half;             // nbvec / 2
    short size;             // lattice unit, polygon radius or rectangular unit q
    byte forhexaflag;       // set by forhexa(); nothing reads it
    byte rectangular;
    float angle;            // turn of the layout in degrees
    gravecentree* table;    // nbvec entries, owned

    clagravec();            // a lattice table of size 20
    ~clagravec();
    clagravec(const clagravec&) = delete;
    clagravec& operator=(const clagravec&) = delete;

    void clear();           // table released; hexagonal, nbvec, angle, rectangular, forhexa 0
    void freetab();
    void setbase(short n, short newsize);
    void setbaserec(short n, short q);
    void setangle(float a);
    void gracalcul();
    short posicheminx(const char* path);
    short posicheminy(const char* path);
    void forhexa();
    static void direbase();

private:
    // A fresh table of n zero entries for the lattice or polygon layout, or the rectangular one (rect 1).
    void newtable(short n, short unit, byte rect);
};

// The main table of a grid: adds the hexagon point arrays over the member's vectors.
class clagravhexa : public clagravec {
public:
    short givehexacontour(ybpoint* points, short x, short y);
    short givehexadiacontour(ybpoint* points, short x, short y);
    short givesixtriangles(ybpoint* points, short x, short y);
    short givesixcentres(ybpoint* points, short x, short y);
    void machin();
};
