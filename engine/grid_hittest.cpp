// Grid geometry in pixels: cell polygons, bounds, nearest cell, hexagon, point or mark slot, pencil marks.
#include "engine/grid.h"

#include "foundation/heapstr.h"
#include "foundation/rectangle.h"
#include "foundation/scalars.h"
#include "foundation/textsearch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Searches start from this distance; a candidate must come strictly nearer to be kept.
const int kfar = 32760;

// Manhattan distance, computed in int: coordinates of a large grid differ by more than 16 bits.
inline int manhattan(int x, int y, int cx, int cy) { return std::abs(x - cx) + std::abs(y - cy); }

// Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would give a negative
// number and make a far point look near.
inline short clip16(int v) { return (short)(v > 32767 ? 32767 : (v < -32768 ? -32768 : v)); }

}  // namespace

short clagririvu::distancasepoint(const char* name, const char* path) {
    short cx, cy, px, py;
    giveposicase(name, cx, cy);
    giveposipoint(path, px, py);
    return clip16(manhattan(cx, cy, px, py));
}

// Builds the triangle from the named point and two neighbouring directions: 0 and 1 for :AB, 0 and
// 5 for :AF. The first corner is repeated to close the outline, so the caller must provide room
// for 4 points.
short clagririvu::givetripoints(ybpoint* points, const char* name) {
    short x, y;
    giveposipoint(name, x, y);
    clavochemin& c = maingeo.chemin;
    short k = potrouvumot(name, ":AF") > 0 ? 5 : 1;
    points[0].x = x;
    points[0].y = y;
    points[1].x = x + c.reulatx(0);
    points[1].y = y + c.reulaty(0);
    points[2].x = x + c.reulatx(k);
    points[2].y = y + c.reulaty(k);
    points[3] = points[0];
    return 4;
}

// Returns the number of points written: 4 for a triangle, 5 for a square, the closing point
// included. The array must have room for 5 when squaremode is set.
short clagririvu::givecasepoints(short n, ybpoint* points) {
    const char* name = nomcase(n);
    if (!squaremode) return givetripoints(points, name);
    short px, py;
    giveposipoint(name, px, py);
    short a = maingeo.size, h = (short)(a / 2);
    // An :AB square extends towards positive y, the others towards negative y. At size 40 the
    // corners run from x = 20 to 60 and y = 0 to 40, whose middle (40, 20) is the offset
    // giveposicarre uses.
    short s = triaplat(name) ? a : (short)-a;
    const short ox[5] = {h, h, (short)(h + a), (short)(h + a), h};
    const short oy[5] = {0, s, s, 0, 0};
    sysangle turn;
    turn.setadeg(maingeo.angle);
    for (int k = 0; k < 5; k++) {
        // The offset is turned about the named point first and the point's position added
        // afterwards; turning the sum would swing the square about the origin instead.
        turn.setxy(ox[k], oy[k]);
        points[k].x = px + turn.getx();
        points[k].y = py + turn.gety();
    }
    return 5;
}

// Takes its radius from smallgeo, not from the size of the cells. Six corners plus the repeated
// first one need room for 7 points.
short clagririvu::givepthexapoints(short x, short y, ybpoint* points) {
    clavochemin& c = smallgeo.chemin;
    for (short i = 0; i < 6; i++) {
        points[i].x = x + c.reulatx(i);
        points[i].y = y + c.reulaty(i);
    }
    points[6] = points[0];
    return 7;
}

void clagririvu::posicadremax(gricadre& rect) {
    rect.left = rect.top = rect.right = rect.bottom = 0;
    fautcoordentableaux();
    // A grid without cells has no extent: the empty rectangle.
    if (nbcells <= 0) return;
    // Starting from cell 1 rather than from 0 keeps the origin out of the frame when the cells lie
    // wholly to one side of it.
    int minx = celltable[1].centrex, maxx = minx, miny = celltable[1].centrey, maxy = miny;
    for (short n = 2; n <= nbcells; n++) {
        const structcase& c = celltable[n];
        if (c.centrex < minx) minx = c.centrex;
        if (c.centrex > maxx) maxx = c.centrex;
        if (c.centrey < miny) miny = c.centrey;
        if (c.centrey > maxy) maxy = c.centrey;
    }
    rect.left = minx - pixelsize;
    rect.right = maxx + pixelsize;
    // The y axis points upwards, so top takes the largest y and bottom the smallest. The margin of
    // one pixelsize is there because the extremes are measured on centres, not on the edges of
    // cells.
    rect.top = maxy + pixelsize;
    rect.bottom = miny - pixelsize;
}

short clagririvu::caselargeur() { return maingeo.table ? maingeo.table[0].x : 0; }

// Reads the second vector of the table, so at least two must exist; otherwise the height is
// reported as 0.
short clagririvu::casehauteur() { return maingeo.table && maingeo.nbvec > 1 ? maingeo.table[1].y : 0; }

namespace {

// The smallest (or largest) of 0 and the values get(1..count).
template <class Get>
short extremum(short count, byte largest, Get get) {
    short m = 0;
    for (short k = 1; k <= count; k++) {
        short v = get(k);
        if (largest ? v > m : v < m) m = v;
    }
    return m;
}

}  // namespace

short clagririvu::hexaplusagauchex() {
    fautcoordentableaux();
    return extremum(nbcomplete, 0, [this](short h) { return hexatable[h].centrex; });
}

short clagririvu::hexaplusenhauty() {
    fautcoordentableaux();
    return extremum(nbcomplete, 1, [this](short h) { return hexatable[h].centrey; });
}

short clagririvu::caplusagauchex() {
    fautcoordentableaux();
    return extremum(nbcells, 0, [this](short n) { return celltable[n].centrex; });
}

short clagririvu::caplusenhauty() {
    fautcoordentableaux();
    return extremum(nbcells, 1, [this](short n) { return celltable[n].centrey; });
}

// ---- nearest searches: first strict minimum, limit inclusive ----

namespace {

// Scans candidates 1..count in order; position(k, cx, cy) gives candidate k's point. Returns the
// number of the first one at the smallest distance, or 0 when that distance exceeds the limit.
template <class Position>
short nearest(short count, int x, int y, int limit, Position position) {
    int best = kfar;
    short result = 0;
    for (short k = 1; k <= count; k++) {
        int cx, cy;
        position(k, cx, cy);
        int d = manhattan(x, y, cx, cy);
        if (d < best) {
            best = d;
            result = k;
        }
    }
    return best > limit ? 0 : result;
}

}  // namespace

// ---- bucket index of positions ----

namespace {

// Rounds towards minus infinity for b > 0: floordiv(-1, 40) is -1, where -1 / 40 would give 0. A
// search area that ends left of or below the first bucket thus gets the upper bound -1 and scans
// nothing.
int floordiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

// Groups the items by square bucket with a counting sort: the items of bucket b are ids[start[b]]
// up to, but not including, ids[start[b + 1]]. The generation is kept in built so that callers can
// tell whether the index still matches their data.
void grinearindex::build(const std::vector<int>& x, const std::vector<int>& y, int bucketside, unsigned generation) {
    xs = x;
    ys = y;
    built = generation;
    size_t n = xs.size();
    start.assign(1, 0);
    ids.clear();
    nx = ny = 0;
    if (n == 0) return;
    int x1 = xs[0], y1 = ys[0];
    x0 = xs[0];
    y0 = ys[0];
    for (size_t k = 1; k < n; k++) {
        x0 = std::min(x0, xs[k]);
        x1 = std::max(x1, xs[k]);
        y0 = std::min(y0, ys[k]);
        y1 = std::max(y1, ys[k]);
    }
    // Buckets about the size of the search; fewer when the items are spread thin.
    side = bucketside > 0 ? bucketside : 1;
    while ((long long)((x1 - x0) / side + 1) * ((y1 - y0) / side + 1) > 4 * (long long)n + 1024) side *= 2;
    // Computed once side is final, because the loop above may have doubled it. The + 1 covers the
    // last partial bucket: a span of 100 with side 40 needs 3 buckets.
    nx = (x1 - x0) / side + 1;
    ny = (y1 - y0) / side + 1;
    // Counts go one place to the right, so the running sum below leaves the start of bucket b in
    // count[b]. Bucket sizes 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
    std::vector<int> count((size_t)nx * (size_t)ny + 1, 0);
    for (size_t k = 0; k < n; k++) count[(size_t)((ys[k] - y0) / side) * (size_t)nx + (size_t)((xs[k] - x0) / side) + 1]++;
    for (size_t b = 1; b < count.size(); b++) count[b] += count[b - 1];
    // Copied before the items are placed, because the placing loop uses count as write positions
    // and advances them.
    start = count;
    ids.resize(n);
    // The numbers stored start at 1, leaving 0 free to mean "none found", and must fit a short.
    // Going through the items in order keeps the numbers ascending inside a bucket.
    for (size_t k = 0; k < n; k++) ids[(size_t)count[(size_t)((ys[k] - y0) / side) * (size_t)nx + (size_t)((xs[k] - x0) / side)]++] = (short)(k + 1);
}

short grinearindex::nearest(int x, int y, int limit) const {
    if (ids.empty() || limit < 0) return 0;
    // Visits just the buckets that the square of half-width limit touches, cut to the table. For
    // cells at size 40, side 40 and limit 20 give at most two buckets in each direction.
    int bx0 = std::max(0, floordiv(x - limit - x0, side)), bx1 = std::min(nx - 1, floordiv(x + limit - x0, side));
    int by0 = std::max(0, floordiv(y - limit - y0, side)), by1 = std::min(ny - 1, floordiv(y + limit - y0, side));
    // Only items within the limit can be the answer; of those the nearest, the first among equals.
    int best = kfar;
    short result = 0;
    for (int by = by0; by <= by1; by++) {
        for (int bx = bx0; bx <= bx1; bx++) {
            size_t b = (size_t)by * (size_t)nx + (size_t)bx;
            for (int i = start[b]; i < start[b + 1]; i++) {
                short k = ids[(size_t)i];
                int d = manhattan(x, y, xs[(size_t)k - 1], ys[(size_t)k - 1]);
                // The buckets cover a square or more, while the limit is a Manhattan distance, so
                // items in the corners can still be too far.
                if (d > limit) continue;
                // Buckets are visited by position, not by item number, so equal distances need the
                // explicit comparison of numbers to return the lowest one, as a scan in item order
                // would.
                if (d < best || (d == best && k < result)) {
                    best = d;
                    result = k;
                }
            }
        }
    }
    return result;
}

short clagririvu::caseproche(short x, short y) {
    // The stored centres follow the current size: a click right after a size change needs them rebuilt.
    fautcoordentableaux();
    // Rebuilds when the centres have a new generation or the number of cells has changed. The max
    // with 0 keeps a negative count from becoming a huge size_t.
    if (nearcells.built != centresgen || nearcells.xs.size() != (size_t)std::max<short>(nbcells, 0)) {
        std::vector<int> cx, cy;
        for (short n = 1; n <= nbcells; n++) {
            cx.push_back(celltable[n].centrex);
            cy.push_back(celltable[n].centrey);
        }
        nearcells.build(cx, cy, pixelsize, centresgen);
    }
    // The limit is inclusive: at 40 pixels a click up to 20 away in Manhattan distance finds the
    // cell, and beyond that the result is 0.
    return nearcells.nearest(x, y, pixelsize / 2);
}

namespace {

// The centres of hexagons first + 1 .. first + count.
void hexacentres(const structhexa* table, short first, short count, std::vector<int>& cx, std::vector<int>& cy) {
    for (short h = 1; h <= count; h++) {
        cx.push_back(table[first + h].centrex);
        cy.push_back(table[first + h].centrey);
    }
}

}  // namespace

short clagririvu::hexaproche(short x, short y) {
    // The hexagon centres are stored at the points of the centre paths, in the current geometry.
    fautcoordentableaux();
    if (nearcomplete.built != centresgen || nearcomplete.xs.size() != (size_t)std::max<short>(nbcomplete, 0)) {
        std::vector<int> cx, cy;
        hexacentres(hexatable, 0, nbcomplete, cx, cy);
        nearcomplete.build(cx, cy, pixelsize, centresgen);
    }
    return nearcomplete.nearest(x, y, pixelsize / 6);
}

// Complete hexagons win: a partial one is looked for when hexaproche finds none, even if the
// partial centre is nearer. That first call also brings the stored centres up to date for the
// partial index built here.
short clagririvu::hexapartproche(short x, short y) {
    short h = hexaproche(x, y);
    if (h > 0) return h;
    if (nearpartial.built != centresgen || nearpartial.xs.size() != (size_t)std::max<short>(nbpartial, 0)) {
        std::vector<int> cx, cy;
        hexacentres(hexatable, nbcomplete, nbpartial, cx, cy);
        nearpartial.build(cx, cy, pixelsize, centresgen);
    }
    short k = nearpartial.nearest(x, y, pixelsize / 4);
    // Partial hexagons follow the complete ones in hexatable, so the place in the partial index is
    // shifted: with 7 complete, partial number 2 is hexagon 9.
    return k > 0 ? (short)(nbcomplete + k) : 0;
}

short clagririvu::pointproche(short x, short y) {
    fautunelivopoint();
    // The positions of the points, computed again when the point list was rebuilt or the
    // directions changed.
    clavochemin& c = maingeo.chemin;
    // The six direction vectors serve as a fingerprint of the geometry: a change of size or angle
    // that moves them makes the stored positions out of date, even if the point list is the same.
    short dirs[12];
    for (short i = 0; i < 6; i++) {
        dirs[2 * i] = c.reulatx(i);
        dirs[2 * i + 1] = c.reulaty(i);
    }
    // The index must be valid before its stamp is compared, because a rebuild gives it a new
    // stamp.
    if (!idxpoint.valid) idxpoint.rebuild(livopoint);
    if (pointstamp != idxpoint.stamp || pointxs.size() != (size_t)(nbpoints > 0 ? nbpoints : 0) ||
        std::memcmp(dirs, pointdirs, sizeof dirs) != 0) {
        pointxs.resize((size_t)(nbpoints > 0 ? nbpoints : 0));
        pointys.resize(pointxs.size());
        for (short n = 1; n <= nbpoints; n++) {
            short px, py;
            giveposipoint(nompoint(n), px, py);
            pointxs[(size_t)n - 1] = px;
            pointys[(size_t)n - 1] = py;
        }
        pointstamp = idxpoint.stamp;
        std::memcpy(pointdirs, dirs, sizeof dirs);
        // Forces the build below. When just the directions changed the stamp is still the same,
        // and the old buckets would otherwise be kept; list stamps start at 1, so 0 stands for
        // "not built".
        nearpoints.built = 0;
    }
    if (nearpoints.built != pointstamp) nearpoints.build(pointxs, pointys, pixelsize, pointstamp);
    return nearpoints.nearest(x, y, pixelsize / 6);
}

// Returns the slot 1 to 6 under the click, or 0. n must be a valid cell number, and the offsets
// must have been filled by calposipusertri or calposipuserond.
short clagririvu::possiproche(short n, short x, short y) {
    fautcoordentableaux();
    const int (*offsets)[2] = triaplat(n) ? markoffsetsab : markoffsetsaf;
    int x0 = celltable[n].centrex, y0 = celltable[n].centrey;
    return nearest(6, x, y, pixelsize / 6, [&](short k, int& cx, int& cy) {
        cx = x0 + offsets[k - 1][0];
        cy = y0 + offsets[k - 1][1];
    });
}

// Walks towards the click one letter at a time, taking the first letter that brings the end
// strictly nearer and then starting again from A. The distance is a whole number that falls at
// each step, so the walk ends. The result is a heap text that passes to the caller.
char* clagririvu::pointnouveau(short x, short y) {
    gstring path, candidate;
    path.clear();
    // The empty path is not measured, so the first letter is accepted whenever its distance is
    // below kfar. A click on the origin can thus take A and then come back with D.
    int best = kfar;
    byte improved = 1;
    while (improved) {
        improved = 0;
        for (char letter = 'A'; letter <= 'F'; letter++) {
            char step[2] = {letter, 0};
            candidate.set(path.adr(), step);
            short px, py;
            giveposipoint(candidate.adr(), px, py);
            int d = manhattan(x, y, px, py);
            if (d < best) {
                best = d;
                path.gset(candidate);
                improved = 1;
                break;
            }
        }
    }
    // The walk may contain steps that undo one another, so the path goes through clavochemin and
    // the text is taken from there rather than from the raw letters.
    clavochemin normal;
    normal.setchemin(path.adr());
    gstring out;
    normal.givedecompacte(out);
    return heapnew(out.adr());
}

// ---- pencil marks ----

void clagririvu::possinverse(short n, short v) {
    // Toggles one mark: a value already present is masked out with possivalinv, an absent one is
    // added, and the other marks stay as they are.
    unsigned short& m = celltable[n].possuser;
    if (m & possivaleur(v)) m = (unsigned short)(m & possivalinv(v));
    else m = (unsigned short)(m | possivaleur(v));
}

void clagririvu::razpuser(short n) { celltable[n].possuser = 0; }

void clagririvu::razallpuser() {
    if (!flag(bf_celltable)) return;
    for (short n = 1; n <= nbcells; n++) celltable[n].possuser = 0;
}

byte clagririvu::yadespossusers() {
    if (!flag(bf_celltable)) return 0;
    for (short n = 1; n <= nbcells; n++)
        if (celltable[n].possuser > 0) return 1;
    return 0;
}

// The inverse of possiproche, built on the same offsets, so a mark is drawn where a click will
// find it. k must be 1 to 6, as k - 1 indexes the offsets unchecked.
void clagririvu::givepossofuser(short n, short k, short& x, short& y) {
    fautcoordentableaux();
    const int (*offsets)[2] = triaplat(n) ? markoffsetsab : markoffsetsaf;
    x = clip16(celltable[n].centrex + offsets[k - 1][0]);
    y = clip16(celltable[n].centrey + offsets[k - 1][1]);
}

void clagririvu::calposipusertri() {
    int b = maingeo.chemin.reulaty(1);
    int ux = pixelsize / 8, uy = b / 4;
    // b / 12 rounded to the nearest: at 40 pixels (b = 35) the offset is 3.
    int r = (int)(b / 12.0 + 0.5);
    // Rows of one, two and three slots follow the widening of an :AB triangle; the :AF table below
    // mirrors it with three, two and one. At 40 pixels ux = 5, uy = 8 and r = 3, so the first slot
    // is at (0, 11) and the last at (10, -5).
    const int ab[6][2] = {{0, uy + r}, {-ux, r}, {ux, r}, {-2 * ux, -uy + r}, {0, -uy + r}, {2 * ux, -uy + r}};
    const int af[6][2] = {{-2 * ux, uy - r}, {0, uy - r}, {2 * ux, uy - r}, {-ux, -r}, {ux, -r}, {0, -uy - r}};
    for (int k = 0; k < 6; k++)
        for (int j = 0; j < 2; j++) {
            markoffsetsab[k][j] = ab[k][j];
            markoffsetsaf[k][j] = af[k][j];
        }
}

// Two rows of three slots, shared by both orientations. At 40 pixels (b = 35) the offsets are 6
// across and 4 up or down.
void clagririvu::calposipuserond() {
    int b = maingeo.chemin.reulaty(1);
    int ux = pixelsize / 6, uy = b / 8;
    const int slots[6][2] = {{-ux, uy}, {0, uy}, {ux, uy}, {-ux, -uy}, {0, -uy}, {ux, -uy}};
    for (int k = 0; k < 6; k++)
        for (int j = 0; j < 2; j++) markoffsetsab[k][j] = markoffsetsaf[k][j] = slots[k][j];
}
