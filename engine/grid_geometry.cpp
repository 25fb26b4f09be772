// Grid geometry: positions of points and cells in pixels, row and column numbers and the caption of a cell.
#include "engine/grid.h"

#include "foundation/scalars.h"
#include "foundation/textsearch.h"

#include <algorithm>
#include <vector>

// Turns the path texts that name points and cells into pixel positions, and numbers the cells by
// row and column for captions. Pixel positions come from maingeo, with a separate branch for
// square cells, while row and column numbers come from letter steps that do not depend on size or
// angle. The numbering runs in two stages: calnulibase stores rows and columns in celltable, then
// calnulignuser replaces rowcolumn by the place within the row. ecricalignouv reads those stored
// numbers, so they must be computed first.
void clagririvu::giveposipoint(const char* path, short& x, short& y) {
    clavochemin& c = maingeo.chemin;
    x = c.valducheminx(path);
    y = c.valducheminy(path);
}

void clagririvu::giveposicase(const char* name, short& x, short& y) {
    if (squaremode) {
        giveposicarre(name, x, y);
        return;
    }
    short k = triaplat(name) ? 1 : 0;
    clavochemin& c = maingeo.chemin;
    // The path must be set before the two reads below, which take the position from the state left
    // in maingeo.chemin.
    c.setchemin(name);
    x = c.valchemincasix(k);
    y = c.valchemincasy(k);
}

void clagririvu::giveposicarre(const char* name, short& x, short& y) {
    short s = maingeo.size;
    x = (short)(maingeo.posicheminx(name) + s);
    y = (short)(maingeo.posicheminy(name) + (triaplat(name) ? s / 2 : -(s / 2)));
}

short clagririvu::positaconv(short kind, const char* path) {
    // Opposite letters cancel, and A plus C equals B: (2,0) + (-1,1) = (1,1). The path "AB:AF"
    // therefore gives x = 3, y = 1, since reading stops at the colon.
    static const short hx[6] = {2, 1, -1, -2, -1, 1};
    static const short hy[6] = {0, 1, 1, 0, -1, -1};
    short x = 0, y = 0;
    for (const char* p = path; p && *p && *p != ':'; p++) {
        char c = carmaju(*p);
        if (c >= 'A' && c <= 'F') {
            x = (short)(x + hx[c - 'A']);
            y = (short)(y + hy[c - 'A']);
        }
    }
    if (kind == 'X') return x;
    if (kind == 'Y') return y;
    return 0;
}

void clagririvu::calnulibase() {
    if (!flag(bf_celltable)) return;
    short cmin = 7, rmin = 7;
    for (short n = 1; n <= nbcells; n++) {
        const char* name = nomcase(n);
        short column = (short)(positaconv('X', name) + 1);
        // Rows count downwards while y grows upwards, hence the minus sign; an :AF cell lies one
        // row below its point.
        short row = (short)(1 - positaconv('Y', name));
        if (potrouvumot(name, ":AF") > 0) row++;
        if (column < cmin) cmin = column;
        if (row < rmin) rmin = row;
        celltable[n].row = row;
        celltable[n].column = column;
    }
    nbrows = nbcolumns = 0;
    for (short n = 1; n <= nbcells; n++) {
        structcase& c = celltable[n];
        // Shifts by the minima of the first pass: with rmin = -2, row -2 becomes 1 and row 0
        // becomes 3.
        c.row = (short)(c.row - rmin + 1);
        c.column = (short)(c.column - cmin + 1);
        c.rowcolumn = c.column;
        if (c.row > nbrows) nbrows = c.row;
        if (c.column > nbcolumns) nbcolumns = c.column;
    }
}

void clagririvu::calnulignuser() {
    calnulibase();
    if (!flag(bf_celltable) || nbrows <= 0) return;
    // Cells of each row in number order, then numbered from left to right (columns differ within a row).
    std::vector<std::vector<short>> rows((size_t)nbrows + 1);
    for (short n = 1; n <= nbcells; n++)
        if (celltable[n].row >= 1 && celltable[n].row <= nbrows) rows[(size_t)celltable[n].row].push_back(n);
    for (auto& r : rows) {
        // rowcolumn still holds the column here, so the sort must finish before the loop below
        // overwrites it: columns 2, 3 and 6 become places 1, 2 and 3.
        std::stable_sort(r.begin(), r.end(),
                         [this](short a, short b) { return celltable[a].rowcolumn < celltable[b].rowcolumn; });
        short k = 1;
        for (short n : r) celltable[n].rowcolumn = k++;
    }
}

void clagririvu::ecricalignouv(gstring& out, byte flag, short n, const char* sep) {
    const structcase& c = celltable[n];
    out.set("L", vi(c.row), sep);
    if (flag) out.cat("C", vi(c.column));
    else out.cat("-P", vi(c.rowcolumn));
}
