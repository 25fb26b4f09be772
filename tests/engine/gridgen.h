// Generated grids for tests and benchmarks: compact regions of hexagon centres and random small figures.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/cells.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "tests/testhelpers.h"

namespace gridgen {

// A lattice point x·A + y·B.
struct Point {
    int x, y;
};

// The decompact normal name of a point, optionally followed by a cell suffix (":AB" or ":AF").
inline std::string pointname(int x, int y, const char* suffix = "") {
    std::string path;
    path.append((size_t)(x >= 0 ? x : 0), 'A');
    path.append((size_t)(x < 0 ? -x : 0), 'D');
    path.append((size_t)(y >= 0 ? y : 0), 'B');
    path.append((size_t)(y < 0 ? -y : 0), 'E');
    path += suffix;
    gstring out;
    chemieuxcasedec(out, path.c_str());
    return out.adr();
}

// Squared length of x·A + y·B in units of the cell side.
inline int norm2(int x, int y) { return x * x + x * y + y * y; }

// The n lattice points nearest the origin (ties broken by coordinates): a round, compact region.
inline std::vector<Point> compactcentres(int n) {
    int r = 1;
    while (3 * r * r < n) r++;
    r += 2;
    std::vector<Point> all;
    for (int x = -2 * r; x <= 2 * r; x++)
        for (int y = -2 * r; y <= 2 * r; y++)
            if (norm2(x, y) <= r * r) all.push_back({x, y});
    std::sort(all.begin(), all.end(), [](const Point& a, const Point& b) {
        int na = norm2(a.x, a.y), nb = norm2(b.x, b.y);
        if (na != nb) return na < nb;
        if (a.x != b.x) return a.x < b.x;
        return a.y < b.y;
    });
    if ((int)all.size() > n) all.resize((size_t)n);
    return all;
}

inline std::vector<std::string> names(const std::vector<Point>& points) {
    std::vector<std::string> out;
    for (const Point& p : points) out.push_back(pointname(p.x, p.y));
    return out;
}

// The shared list helpers, under the names the benchmarks use.
using ::fill;
using ::items;

// A random small figure: some hexagon centres near the origin and some loose cells.
struct Figure {
    std::vector<std::string> centres;
    std::vector<std::string> cells;
};

inline Figure randomfigure(uint32_t seed, int radius, int nbcentres, int nbcells) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> coord(-radius, radius);
    Figure f;
    for (int k = 0; k < nbcentres; k++) f.centres.push_back(pointname(coord(rng), coord(rng)));
    for (int k = 0; k < nbcells; k++)
        f.cells.push_back(pointname(coord(rng), coord(rng), (rng() & 1) ? ":AB" : ":AF"));
    return f;
}

}  // namespace gridgen
