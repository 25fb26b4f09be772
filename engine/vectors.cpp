// Vector tables: lattice, rectangular and polygon layouts of six (or n) vectors, and path positions through them.
#include "engine/vectors.h"

#include <cmath>

#include "foundation/rectangle.h"
#include "foundation/textsearch.h"
#include "foundation/trace.h"

// Turns lattice paths into pixel offsets with a table of vectors laid out as a lattice, a
// rectangle or a regular polygon. Setting a base replaces the table and fills it through
// gracalcul, while setting an angle refills the one in place. The hexagonal flag then decides how
// a position is found: the member path computes it when the flag is set, otherwise the table
// entries named by the path's letters are summed.
clagravec::clagravec() : hexagonal(0), nbvec(0), half(0), size(0), forhexaflag(0), rectangular(0), angle(0),
                         table(nullptr) {
    clear();
    setbase(6, 20);
}

clagravec::~clagravec() { clear(); }

void clagravec::clear() {
    freetab();
    nbvec = 0;
    angle = 0;
    rectangular = 0;
    forhexaflag = 0;
}

void clagravec::freetab() {
    delete[] table;
    table = nullptr;
    // The flag falls with the table, so positions go through the member path again only after
    // gracalcul has filled a six-vector lattice.
    hexagonal = 0;
}

void clagravec::setbase(short n, short newsize) {
    newtable(n, newsize, 0);
    // The path must have its new size before gracalcul runs, because the lattice layout copies its
    // vectors from the path.
    chemin.settaille(newsize);
    gracalcul();
}

void clagravec::setbaserec(short n, short q) {
    newtable(n, q, 1);
    gracalcul();
}

void clagravec::newtable(short n, short unit, byte rect) {
    freetab();
    rectangular = rect;
    nbvec = n > 0 ? n : 0;
    half = (short)(nbvec / 2);
    size = unit;
    // The parentheses zero the entries, so those that gracalcul leaves unfilled add nothing to a
    // sum. A count of zero or less leaves table null.
    if (nbvec > 0) table = new gravecentree[nbvec]();
}

void clagravec::setangle(float a) {
    angle = a;
    // The path receives whole degrees, so 30.5 reaches it as 30, while the rectangular and polygon
    // layouts use the full angle.
    chemin.setangle((short)a);
    gracalcul();
}

void clagravec::gracalcul() {
    if (!table) return;
    if (rectangular) {
        const int q = size;
        // With q = 20 and no turn the vectors start (40,0), (20,20), (-20,20); entries i and i + 3
        // are opposite, so a step and its opposite cancel.
        const int px[6] = {2 * q, q, -q, -2 * q, -q, q};
        const int py[6] = {0, q, q, 0, -q, -q};
        sysangle turn;
        turn.setadeg(angle);
        for (int i = 0; i < nbvec && i < 6; i++) {
            turn.setxy((float)px[i], (float)py[i]);
            table[i].x = turn.getx();
            table[i].y = turn.gety();
        }
        return;
    }
    if (nbvec == 6) {
        for (short i = 0; i < 6; i++) {
            table[i].x = chemin.reulatx(i);
            table[i].y = chemin.reulaty(i);
            table[i].name[0] = (char)('A' + i);
            table[i].name[1] = 0;
        }
        hexagonal = 1;
        return;
    }
    if (!hexagonal) {
        const double twopi = 6.283185307179586;
        for (int i = 0; i < nbvec; i++) {
            // The angle is added as a fraction of a turn: with four vectors and 90 degrees, entry
            // 1 lies at 0.25 + 0.25 = half a turn, pointing to negative x.
            float t = (float)(((double)i / nbvec + angle / 360.0) * twopi);
            table[i].x = floatopix((float)(std::cos((double)t) * size));
            table[i].y = floatopix((float)(std::sin((double)t) * size));
            table[i].name[0] = (char)('A' + i);
            table[i].name[1] = 0;
        }
    }
}

namespace {

// Sum of the entries named by the path's letters: "0" and blanks skipped, ":" ends, digits not expanded;
// a character without an entry adds nothing.
int tablesum(const gravecentree* table, short nbvec, const char* path, bool wantx) {
    // In the unturned rectangular layout with q = 20, "AAB:AF" gives x = 40 + 40 + 20 = 100, the
    // cell suffix being left out. A null table or path gives 0.
    int s = 0;
    for (const char* p = path; table && p && *p && *p != ':'; p++) {
        char c = *p;
        if (c == '0' || c == ' ') continue;
        int k = carmaju(c) - 'A';
        if (k >= 0 && k < nbvec) s += wantx ? table[k].x : table[k].y;
    }
    return s;
}

}  // namespace

short clagravec::posicheminx(const char* path) {
    if (hexagonal) return chemin.valducheminx(path);
    dhire("non chemieux");
    return (short)tablesum(table, nbvec, path, true);
}

short clagravec::posicheminy(const char* path) {
    if (hexagonal) return chemin.valducheminy(path);
    return (short)tablesum(table, nbvec, path, false);
}

void clagravec::forhexa() { forhexaflag = 1; }

void clagravec::direbase() {}

// ---- clagravhexa ----

short clagravhexa::givehexacontour(ybpoint* points, short x, short y) { return chemin.givehexacontour(points, x, y); }

// The point arrays come from the member path and not from table, so setbaserec, which leaves the
// path's size alone, does not rescale them.
short clagravhexa::givehexadiacontour(ybpoint* points, short x, short y) {
    return chemin.givehexadiacontour(points, x, y);
}

short clagravhexa::givesixtriangles(ybpoint* points, short x, short y) { return chemin.givesixtriangles(points, x, y); }

short clagravhexa::givesixcentres(ybpoint* points, short x, short y) { return chemin.givesixcentres(points, x, y); }

void clagravhexa::machin() {}
