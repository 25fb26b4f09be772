// Triangular-lattice directions as pixel vectors, and lattice paths: letter counts, normal form, texts, positions.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/gstring.h"
#include "foundation/scalars.h"

class lichavo;

// Letter tests. Directions 0..5 are the letters "A".."F"; the opposite of i is i+3, and i+1 lies between i and i+2.
byte estunelettrehexaf(char c);   // "A".."F" or "a".."f"
byte estuncharhexaf(char c);      // a direction letter or a digit "0".."9"
char caracafbon(short c);         // brought into "A".."F" by steps of 6 ("G" is "A", the code before "A" is "F")
short modulosix(short n);         // remainder of n by 6, always 0..5

// The six direction vectors for a unit length and an angle, and the offsets from a point to its cell centres.
class clavodirections {
public:
    short dx[6];        // x of the vector of each direction "A".."F", pixels
    short dy[6];        // y of each vector, pixels, y up
    short centreX[2];   // offset to a cell's centre: 0 for a ":AF" cell, 1 for ":AB"
    short centreY[2];
    byte computed;      // 1 once the vectors match size and angle
    short size;         // unit length in pixels (made even when computed); default 30
    short angle;        // angle of direction "A" in degrees, counter-clockwise; default 0

    clavodirections();
    ~clavodirections();
    void clear();       // size 30, angle 0, not computed
    void scratch();

    // Each stores the values that differ, then computes the vectors.
    void settaille(short newsize);
    void setangle(short newangle);
    void settaillangle(short newsize, short newangle);
    void calcupix();

    // Vectors and offsets; computed first when they are not.
    short reulatx(short i);      // direction i, taken modulo 6
    short reulaty(short i);
    short relatcentx(short k);   // k 0 for ":AF", 1 for ":AB"
    short relatcenty(short k);
    short giveabposx(short a, short b);            // a*A + b*B
    short giveabposy(short a, short b);
    short giveabcx(short a, short b, short c);     // a*A + b*B + c*C
    short giveabcy(short a, short b, short c);
};

// A lattice point written as the path of direction letters from the grid's origin.
// Counts saturate at 32767 per letter; texts have any length.
class clavochemin : public clavodirections {
public:
    short count[6];          // steps of each direction "A".."F", never negative
    gstring text;            // one cached text of the current counts (compact or decompact, per the flags)
    byte counted;            // counts were set from a text or by adding a path
    byte normalised;         // counts are in normal form
    byte decompactCached;    // text holds the decompact form ("AAB")
    byte compactCached;      // text holds the compact form ("A2B")

    clavochemin();
    ~clavochemin();
    void clear();            // text "" and the four flags 0; counts kept
    void scratch();          // clear, then releases the text buffer

    // Counts from a path text: letters add a step, a digit 1..9 after a letter adds (digit - 1) more of it,
    // anything else ends the path.
    void setchemin(const char* path);
    void comptechemin(const char* path);
    void bonchemin();                         // normal form: at most two counts, on adjacent letters
    void chinverse();                         // the opposite path
    void ajoutechemin(const char* path);      // adds the path of the text
    void retirechemin(const char* path);      // subtracts it

    // Normalise, then copy the normal text into out.
    void givecompacte(gstring& out);
    void givedecompacte(gstring& out);
    void givegrator(gstring& out);            // same as givedecompacte
    // Normalise and return the cached normal text itself; valid until the path next changes.
    const char* adrcompacte();
    const char* adrdecompacte();

    // Pixel positions relative to the origin point, from the raw counts.
    short valcheminx();
    short valcheminy();
    short valchemincasix(short k);           // plus the centre offset: k 1 for ":AB", 0 for ":AF"
    short valchemincasy(short k);
    short valducheminx(const char* path);    // setchemin, then valcheminx
    short valducheminy(const char* path);

    // Point arrays around (x, y) for hexagon outlines; each returns the count described.
    short givehexacontour(ybpoint* points, short x, short y);      // 7 points, returns 7
    short givehexadiacontour(ybpoint* points, short x, short y);   // 12 points, returns 12
    short givesixtriangles(ybpoint* points, short x, short y);     // 19 points, returns 4
    short givesixcentres(ybpoint* points, short x, short y);       // 6 cell centres, returns 6

    // Declass value of a list of hexagon centres (defined with the lattice topology); uses this object as scratch.
    short valeurdeclasst(const lichavo& centres);
};

// Point arrays over any set of six direction vectors (shared by the path and the vector tables).
short givehexacontourxy(const short* vx, const short* vy, ybpoint* points, short x, short y);
short givehexadiacontourxy(const short* vx, const short* vy, ybpoint* points, short x, short y);
short givesixtrianglesxy(const short* vx, const short* vy, ybpoint* points, short x, short y);
short givesixcentresxy(const short* vx, const short* vy, ybpoint* points, short x, short y);

// The one scratch path object shared by the normal forms and the lattice topology.
extern clavochemin _topochemin;
