// Tests of the per-grid topology lists, on small fixtures and against brute-force computations.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/gridtopology.h"
#include "engine/lattice.h"
#include "engine/topology.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/paralivo.h"
#include "tests/engine/gridgen.h"

using Names = std::vector<std::string>;

namespace {

// Cells and edges by lattice coordinates (x·A + y·B); kind 1 ":AB", 2 ":AF"; edge directions 0..2 = A, B, C.
typedef std::tuple<int, int, int> T3;

// Reduces a path to two coordinates by counting its letters: D and E undo A and B, C is B minus A,
// and F is A minus B. "AAC" gives x = 2 - 1 = 1 and y = 1, the same point as "AB". Two spellings
// of a point therefore compare equal.
void coords(const std::string& name, int& x, int& y) {
    clavochemin p;
    p.setchemin(name.c_str());
    x = p.count[0] - p.count[2] - p.count[3] + p.count[5];
    y = p.count[1] + p.count[2] - p.count[4] - p.count[5];
}

// Expects a cell name: whatever does not end in ":AB" is taken as kind 2. "C:AF" gives (-1, 1, 2).
T3 cellof(const std::string& name) {
    int x, y;
    coords(name, x, y);
    return T3{x, y, name.size() >= 3 && name.compare(name.size() - 3, 3, ":AB") == 0 ? 1 : 2};
}

// The inverse of cellof. It writes the normal name of the point, so a cell first read under
// another spelling still matches the names in the lists.
std::string cellname(const T3& c) { return gridgen::pointname(std::get<0>(c), std::get<1>(c), std::get<2>(c) == 1 ? ":AB" : ":AF"); }

// Both kinds have the points (x, y) and (x + 1, y) as corners; the third lies at B for ":AB" and
// at F, which is A minus B, for ":AF".
std::vector<std::pair<int, int>> cornersof(const T3& c) {
    int x = std::get<0>(c), y = std::get<1>(c);
    if (std::get<2>(c) == 1) return {{x, y}, {x + 1, y}, {x, y + 1}};
    return {{x, y}, {x + 1, y}, {x + 1, y - 1}};
}

// The six cells around a point.
std::vector<T3> around(int x, int y) {
    // For the origin these are :AB, C:AF, D:AB, D:AF, E:AB and :AF, in turning order around the
    // point.
    return {T3{x, y, 1}, T3{x - 1, y + 1, 2}, T3{x - 1, y, 1}, T3{x - 1, y, 2}, T3{x, y - 1, 1}, T3{x, y, 2}};
}

// The three cells sharing an edge.
std::vector<T3> edgeneighbours(const T3& c) {
    // The neighbours across an edge are of the other kind. :AB borders :AF, B:AF and C:AF.
    int x = std::get<0>(c), y = std::get<1>(c);
    if (std::get<2>(c) == 1) return {T3{x, y, 2}, T3{x, y + 1, 2}, T3{x - 1, y + 1, 2}};
    return {T3{x, y, 1}, T3{x, y - 1, 1}, T3{x + 1, y - 1, 1}};
}

// The two cells on either side of the edge from (x, y) in direction d.
std::pair<T3, T3> sides(int x, int y, int d) {
    // From the origin, the edge towards A lies between :AB and :AF, the one towards B between :AB
    // and C:AF, and the one towards C between C:AF and D:AB.
    if (d == 0) return {T3{x, y, 1}, T3{x, y, 2}};
    if (d == 1) return {T3{x, y, 1}, T3{x - 1, y + 1, 2}};
    return {T3{x - 1, y + 1, 2}, T3{x - 1, y, 1}};
}

// Sorted without duplicates in the string list's own order.
Names listorder(const Names& v) {
    // The expected names go through the list's own sort, so the comparison does not depend on
    // std::string ordering them in the same way.
    lichavo l;
    gridgen::fill(l, v);
    l.trikilldoubles();
    return gridgen::items(l);
}

// Drops order and repeats, so a test using it has to check those separately.
std::set<std::string> asset(const Names& v) { return std::set<std::string>(v.begin(), v.end()); }

// Every list of a grid, built in the order the grid model builds them.
struct Built {
    lichavo centres, cells, complete, partial, points, list1, list2, holes, ring, inner, outline;

    // The order of the steps matters. The cells of the centres are added to the loose ones first,
    // because completeness is judged on the full cell list; the neighbour lists then need both
    // complete and partial. The complete list starts from the given names and grows by the points
    // found complete.
    void build(const Names& c, const Names& extra) {
        gridgen::fill(centres, c);
        gridgen::fill(cells, extra);
        topocompletecases(cells, centres);
        gridgen::fill(complete, c);
        topoajoutcompartiels(complete, partial, cells);
        topocalculipoint(points, cells);
        toponouvoisidouze(list1, list2, cells, complete, partial);
        topocasesautourgri(holes, ring, cells, complete);
        // Takes the complete centres and no cell list, so a loose cell outside complete hexagons
        // adds no edge.
        topocontourtritop(complete, inner, outline);
    }
};

// The base strings are set up by topochainesdebase before each test.
class Gridtopology : public ::testing::Test {
protected:
    void SetUp() override { topochainesdebase(); }
};

// Finds the line headed by this cell. The comma is part of the comparison, so the whole first
// field must match, and lines that merely name the cell as a neighbour are passed over. Gives ""
// when the cell has no line.
std::string lineof(const lichavo& l, const std::string& cell) {
    for (const std::string& s : gridgen::items(l))
        if (s.compare(0, cell.size() + 1, cell + ",") == 0) return s;
    return "";
}

}  // namespace

TEST_F(Gridtopology, OneHexagon) {
    Built b;
    // The empty name is the origin, so this is one centre and not an empty list.
    b.build({""}, {});
    EXPECT_EQ(gridgen::items(b.cells), (Names{":AB", ":AF", "C:AF", "D:AB", "D:AF", "E:AB"}));
    EXPECT_EQ(gridgen::items(b.complete), (Names{""}));
    EXPECT_TRUE(b.partial.isempty());
    EXPECT_EQ(gridgen::items(b.points), (Names{"", "A", "B", "C", "D", "E", "F"}));
    // A line begins with its own cell, followed by the other five in turning order around the
    // centre.
    EXPECT_EQ(lineof(b.list1, ":AB"), ":AB,C:AF,D:AB,D:AF,E:AB,:AF,");
    EXPECT_EQ(lineof(b.list2, ":AB"), ":AB,C:AF,D:AB,D:AF,E:AB,:AF,");
    EXPECT_EQ(b.list1.effectif(), 6);
    // The six cells around each of the centre's seven points cover 24 cells in all; without the
    // hexagon's own six, 18 remain.
    EXPECT_EQ(b.ring.effectif(), 18);
    EXPECT_TRUE(b.holes.isempty());
    // The inner edges join into the three diagonals, each two steps long: "D:AA" runs from D
    // through the centre to A. The six rim edges turn at every corner, so none of them join.
    EXPECT_EQ(gridgen::items(b.inner), (Names{"D:AA", "E:BB", "F:CC"}));
    EXPECT_EQ(gridgen::items(b.outline), (Names{"C:A", "E:A", "D:B", "F:B", "A:C", "E:C"}));
}

TEST_F(Gridtopology, TwoAdjacentHexagons) {
    Built b;
    b.build({"", "A"}, {});
    // Two hexagons of six cells share :AB and :AF, which leaves 10.
    EXPECT_EQ(b.cells.effectif(), 10);
    EXPECT_EQ(gridgen::items(b.complete), (Names{"", "A"}));
    // Three cells meet at B, namely C:AF, :AB and B:AF, and three at F. That is the least number
    // that makes a point partial.
    EXPECT_EQ(gridgen::items(b.partial), (Names{"B", "F"}));
    EXPECT_EQ(gridgen::items(b.inner), (Names{"D:AAA", "E:BB", "F:BB", "AF:CC", "F:CC"}));
    EXPECT_EQ(gridgen::items(b.outline), (Names{"C:AA", "E:AA", "AF:B", "D:B", "AA:C", "E:C"}));

    lichavo pairs;
    topolisthexasvoisins(pairs, b.complete, b.partial);
    // The prefix tells the classes of the two points: "cc" for two complete ones, "cp" for a
    // complete and a partial one. The origin's name is empty, hence "cc:,A". B and F are not
    // neighbours, so they form no pair.
    EXPECT_EQ(gridgen::items(pairs), (Names{"cc:,A", "cp:,B", "cp:,F", "cp:A,B", "cp:A,F"}));
}

TEST_F(Gridtopology, TwoHexagonsApart) {
    Built b;
    b.build({"", "AAA"}, {});
    EXPECT_EQ(b.cells.effectif(), 12);
    EXPECT_EQ(gridgen::items(b.complete), (Names{"", "AAA"}));
    EXPECT_TRUE(b.partial.isempty());
    EXPECT_EQ(b.ring.effectif(), 34);  // two rings of eighteen share two cells
    EXPECT_TRUE(b.holes.isempty());
    // Six commas are the cell and five neighbours, so no line reaches into the other hexagon.
    for (const std::string& line : gridgen::items(b.list1)) EXPECT_EQ(std::count(line.begin(), line.end(), ','), 6) << line;
}

TEST_F(Gridtopology, TwelveRingEnclosesTheOriginCells) {
    Built b;
    b.build({"AA", "AB", "BB", "BC", "CC", "CD", "DD", "DE", "EE", "EF", "FF", "AF"}, {});
    // The origin was not named and none of its cells is in the grid, yet it is listed as complete.
    // Its six cells are therefore holes closed in by the twelve hexagons, and must not turn up in
    // the ring.
    EXPECT_EQ(b.complete.trouvexact(""), 1);
    EXPECT_EQ(b.cells.trouvexact(":AB"), 0);
    EXPECT_EQ(gridgen::items(b.holes), (Names{":AB", ":AF", "C:AF", "D:AB", "D:AF", "E:AB"}));
    EXPECT_TRUE(b.ring.notempty());
    EXPECT_EQ(b.ring.trouvexact(":AB"), 0);
}

// Six cells named one by one around a point make a complete hexagon; the origin is complete anyway.
TEST_F(Gridtopology, SixLooseCellsAroundAPoint) {
    Built b;
    // These are the six cells around AAB, in no special order and with no centre named, so
    // completeness has to be found from the cells.
    const Names six{"ABB:AF", "AAB:AF", "AB:AB", "AA:AB", "AAB:AB", "AB:AF"};
    b.build({}, six);
    EXPECT_EQ(gridgen::items(b.cells), listorder(six));
    EXPECT_EQ(gridgen::items(b.complete), (Names{"", "AAB"}));
    EXPECT_TRUE(b.partial.isempty());
    EXPECT_EQ(b.list1.effectif(), 6);
}

TEST_F(Gridtopology, LonelyCellsHaveNoNeighbourLine) {
    Built b;
    // The two cells share an edge, but no point of theirs has three cells around it, so there is
    // no vertex through which they would count as neighbours.
    b.build({""}, {"AAAA:AB", "AAAA:AF"});
    EXPECT_EQ(lineof(b.list1, "AAAA:AB"), "");
    EXPECT_EQ(lineof(b.list2, "AAAA:AB"), "");
    EXPECT_EQ(b.list1.effectif(), 6);
}

TEST_F(Gridtopology, HexagonNamedAndCompletedIsListedOnce) {
    Built b;
    // The origin is both named and completed by the six hexagons around it, and "a" is another
    // spelling of "A". Eight names must leave seven entries.
    b.build({"", "A", "B", "C", "D", "E", "F", "a"}, {});
    EXPECT_EQ(b.complete.trouvexact(""), 1);
    EXPECT_EQ(b.complete.effectif(), 7);
    EXPECT_TRUE(b.complete.tribon());
}

// Every list of random small figures against computations by coordinates.
TEST_F(Gridtopology, ListsAgreeWithBruteForce) {
    for (uint32_t seed = 1; seed <= 60; seed++) {
        // Between 1 and 9 centres and up to 6 loose cells, all within coordinates of -3 to 3. Some
        // figures thus overlap and others fall apart.
        gridgen::Figure f = gridgen::randomfigure(seed, 3, 1 + (int)(seed % 9), (int)(seed % 7));
        Built b;
        b.build(f.centres, f.cells);
        SCOPED_TRACE(seed);

        // From here on the figure is kept as coordinates in sets, so overlapping hexagons and
        // repeated cells merge without the code under test.
        std::set<T3> grid;
        for (const std::string& c : f.cells) grid.insert(cellof(c));
        for (const std::string& h : f.centres) {
            int x, y;
            coords(h, x, y);
            for (const T3& c : around(x, y)) grid.insert(c);
        }
        Names expected;
        for (const T3& c : grid) expected.push_back(cellname(c));
        EXPECT_EQ(gridgen::items(b.cells), listorder(expected));

        // Points and their classes.
        std::set<std::pair<int, int>> points;
        for (const T3& c : grid)
            for (auto& p : cornersof(c)) points.insert(p);
        Names pts;
        // The origin is put in beforehand because the lists hold it as complete whatever its cells
        // are. Its cells are still counted below, so it can be partial as well.
        std::set<std::pair<int, int>> fullset{{0, 0}}, partset;
        for (auto& p : points) {
            pts.push_back(gridgen::pointname(p.first, p.second));
            int n = 0;
            // Counts how many of the six cells around the point are in the grid. Six make it
            // complete and three to five partial; one or two put it in neither list.
            for (const T3& c : around(p.first, p.second)) n += (int)grid.count(c);
            if (n == 6) fullset.insert(p);
            if (n >= 3 && n <= 5) partset.insert(p);  // the origin may be in both lists
        }
        for (const std::string& h : f.centres) {
            int x, y;
            coords(h, x, y);
            fullset.insert({x, y});
        }
        Names normalfull;
        for (auto& p : fullset) normalfull.push_back(gridgen::pointname(p.first, p.second));
        EXPECT_EQ(gridgen::items(b.points), listorder(pts));
        // Compared as sets here; tribon on the next line covers the order.
        EXPECT_EQ(asset(gridgen::items(b.complete)), asset(normalfull));
        EXPECT_TRUE(b.complete.tribon());
        Names normalpart;
        for (auto& p : partset) normalpart.push_back(gridgen::pointname(p.first, p.second));
        EXPECT_EQ(gridgen::items(b.partial), listorder(normalpart));

        // Neighbour lines: cells met at a vertex where at least three grid cells meet (or a complete centre).
        std::map<std::string, std::set<std::string>> n1, n2;
        for (const T3& c : grid) {
            for (auto& v : cornersof(c)) {
                bool isfull = fullset.count(v) > 0;
                // A point in both classes counts as complete, so the origin also feeds the second
                // list.
                bool ispart = !isfull && partset.count(v) > 0;
                if (!isfull && !ispart) continue;
                for (const T3& o : around(v.first, v.second)) {
                    // This test comes before the maps are touched, so a cell without neighbours
                    // gets no entry, just as the lists give it no line.
                    if (o == c || !grid.count(o)) continue;
                    n1[cellname(c)].insert(cellname(o));
                    if (isfull) n2[cellname(c)].insert(cellname(o));
                }
            }
        }
        // Turns the lines into a map from cell to neighbours and checks their form on the way: a
        // line ends with a comma, a cell heads a single line, and no neighbour is repeated.
        // Without these checks the sets would hide such repeats.
        auto parse = [](const lichavo& l) {
            std::map<std::string, std::set<std::string>> m;
            for (const std::string& line : gridgen::items(l)) {
                std::vector<std::string> parts;
                std::string cur;
                for (char ch : line) {
                    if (ch == ',') {
                        parts.push_back(cur);
                        cur.clear();
                    } else {
                        cur += ch;
                    }
                }
                EXPECT_TRUE(cur.empty()) << line;
                EXPECT_EQ(m.count(parts[0]), 0u) << line;
                m[parts[0]] = std::set<std::string>(parts.begin() + 1, parts.end());
                EXPECT_EQ(m[parts[0]].size(), parts.size() - 1) << "repeat in " << line;
            }
            return m;
        };
        auto got1 = parse(b.list1), got2 = parse(b.list2);
        EXPECT_EQ(got1, n1);
        EXPECT_EQ(got2, n2);
        // Being neighbours must hold both ways. operator[] adds an empty entry for a cell without
        // a line, which then fails the count; std::map iterators stay valid when that happens
        // during the loop.
        for (auto& e : got1)
            for (const std::string& o : e.second) EXPECT_EQ(got1[o].count(e.first), 1u) << e.first << " " << o;

        // Edges of the complete hexagons: inside when both sides are cells of complete hexagons.
        std::set<T3> inhex;
        // The origin is in fullset, so its six cells belong here even where the grid does not have
        // them, and its edges are expected too.
        for (auto& p : fullset)
            for (const T3& c : around(p.first, p.second)) inhex.insert(c);
        std::set<T3> inneredges[3], rimedges[3];
        for (const T3& c : inhex) {
            for (int d = 0; d < 3; d++) {
                // An edge is stored under the end from which direction A, B or C leads to the
                // other end. For the three edges of a cell that start lies within one step of (x,
                // y), so trying nine starts finds them all.
                int x = std::get<0>(c) - 1, y = std::get<1>(c) - 1;
                for (int dx = 0; dx <= 2; dx++)
                    for (int dy = 0; dy <= 2; dy++) {
                        auto s = sides(x + dx, y + dy, d);
                        if (!(s.first == c || s.second == c)) continue;
                        // One side is the cell c itself, so n is 1 or 2. An edge between two such
                        // cells is met from both, and the set keeps it once.
                        int n = (int)inhex.count(s.first) + (int)inhex.count(s.second);
                        (n == 2 ? inneredges : rimedges)[d].insert(T3{x + dx, y + dy, d});
                    }
            }
        }
        const int ddx[3] = {1, 0, -1}, ddy[3] = {0, 1, 1};
        auto runs = [&](std::set<T3>* sets) {
            Names all;
            for (int d = 0; d < 3; d++) {
                Names group;
                for (const T3& e : sets[d]) {
                    int x = std::get<0>(e), y = std::get<1>(e);
                    // An edge that continues another in the same direction is skipped, so a run is
                    // written once, from its first edge. Edges from D and from the origin towards
                    // A give the single run "D:AA".
                    if (sets[d].count(T3{x - ddx[d], y - ddy[d], d})) continue;
                    int len = 0;
                    while (sets[d].count(T3{x + len * ddx[d], y + len * ddy[d], d})) len++;
                    group.push_back(gridgen::pointname(x, y) + ":" + std::string((size_t)len, (char)('A' + d)));
                }
                // Sorting is done within a direction, because the lists hold the runs towards A
                // first, then those towards B and C.
                group = listorder(group);
                all.insert(all.end(), group.begin(), group.end());
            }
            return all;
        };
        EXPECT_EQ(gridgen::items(b.inner), runs(inneredges));
        EXPECT_EQ(gridgen::items(b.outline), runs(rimedges));
    }
}

// Ring and holes of figures made of whole hexagons: the outside cells reached from far away are the ring.
TEST_F(Gridtopology, RingAndHolesAgreeWithAFloodFromOutside) {
    int withholes = 0;
    for (uint32_t seed = 1; seed <= 80; seed++) {
        // No loose cells here, and 6 to 30 centres, enough for some figures to close around empty
        // cells. The multiplier draws figures other than those of the previous test.
        gridgen::Figure f = gridgen::randomfigure(seed * 7919u, 4, 6 + (int)(seed % 25), 0);
        Built b;
        b.build(f.centres, {});
        SCOPED_TRACE(seed);
        std::set<T3> grid;
        // The grid cells and complete centres are taken from the built lists, which the previous
        // test checks; only the ring and the holes are worked out separately here.
        for (const std::string& c : gridgen::items(b.cells)) grid.insert(cellof(c));
        std::set<T3> candidates;
        for (const std::string& h : gridgen::items(b.complete)) {
            int x, y;
            coords(h, x, y);
            // A centre's own cells are left out of its surroundings. This matters for the origin,
            // which may be complete without its cells being in the grid: they become candidates
            // only when another centre reaches them.
            std::set<T3> own;
            for (const T3& c : around(x, y)) own.insert(c);
            std::vector<std::pair<int, int>> corners{{x, y}};
            for (int d = 0; d < 6; d++) {
                const int kx[6] = {1, 0, -1, -1, 0, 1}, ky[6] = {0, 1, 1, 0, -1, -1};
                corners.push_back({x + kx[d], y + ky[d]});
            }
            for (auto& p : corners)
                for (const T3& c : around(p.first, p.second))
                    if (!own.count(c) && !grid.count(c)) candidates.insert(c);
        }
        // Centres stay within 4 and candidate cells within 6, so at 9 a free band surrounds the
        // figure. The flood can start in the corner and get all the way round.
        const int lim = 9;
        std::set<T3> outside;
        std::vector<T3> queue{T3{-lim, -lim, 1}};
        outside.insert(queue[0]);
        // Walks by index because push_back inside the loop makes the vector grow and may move its
        // storage.
        for (size_t k = 0; k < queue.size(); k++)
            for (const T3& o : edgeneighbours(queue[k])) {
                if (std::abs(std::get<0>(o)) > lim || std::abs(std::get<1>(o)) > lim) continue;
                // Grid cells stop the flood. insert reports false for a cell already reached, so
                // each cell is queued at most once and the loop ends.
                if (grid.count(o) || !outside.insert(o).second) continue;
                queue.push_back(o);
            }
        Names ring, holes;
        // Candidates the flood reached form the ring; the others are shut in by grid cells and are
        // holes.
        for (const T3& c : candidates) (outside.count(c) ? ring : holes).push_back(cellname(c));
        EXPECT_EQ(gridgen::items(b.ring), listorder(ring));
        EXPECT_EQ(gridgen::items(b.holes), listorder(holes));
        if (!holes.empty()) withholes++;
    }
    EXPECT_GT(withholes, 3);  // the figures do enclose holes
}

TEST_F(Gridtopology, EdgeRunSteps) {
    lichavo inner, outline;
    gridgen::fill(inner, {":A", "A:A"});
    gridgen::fill(outline, {"A:A", "B:A", "C:A", "C:A", "AAA:A"});
    // An outline edge leaves the outline if it is already inner, like A:A, or if it occurs twice,
    // like C:A. The doubled edge has a hexagon on both sides and enters the inner list once.
    topotraquefauxext(inner, outline);
    EXPECT_EQ(gridgen::items(inner), (Names{":A", "A:A", "C:A"}));
    EXPECT_EQ(gridgen::items(outline), (Names{"AAA:A", "B:A"}));

    lichavo runs;
    gridgen::fill(runs, {"AA:A", "B:B", ":A", "A:A", "BB:B", "AAAA:A", "C:C"});
    // Edges that follow one another in the same direction are joined whatever their order in the
    // input: :A, A:A and AA:A become ":AAA". AAAA:A stays single because AAA:A is absent.
    topocombinetop(runs);
    EXPECT_EQ(gridgen::items(runs), (Names{":AAA", "AAAA:A", "B:BB", "C:C"}));
}

TEST_F(Gridtopology, PointClassesWithoutOrigin) {
    lichavo centres, cells, complete, partial, points;
    gridgen::fill(centres, {"A"});
    topocompletecases(cells, centres);
    gridgen::fill(points, {"A", "B", "", "F", "AA", "A", "DDD"});
    // This leftover must be gone afterwards: topoventilhexas replaces the contents of the output
    // lists.
    complete.padd("old");
    topoventilhexas(cells, points, complete, partial);
    // Called directly, this step adds no origin: "" has two grid cells and stays out. A occurs
    // twice among the points but is listed once.
    EXPECT_EQ(gridgen::items(complete), (Names{"A"}));
    EXPECT_TRUE(partial.isempty());  // two grid cells at "", "B", "F" and "AA"
    gridgen::fill(centres, {"", "A"});
    topocompletecases(cells, centres);
    topoventilhexas(cells, points, complete, partial);
    // The result follows the order of the points list, where A comes before the origin.
    EXPECT_EQ(gridgen::items(complete), (Names{"A", ""}));
    EXPECT_EQ(gridgen::items(partial), (Names{"B", "F"}));
}

TEST_F(Gridtopology, OppositeCells) {
    lichavo centres, cells, complete, lines, pairs, strict;
    gridgen::fill(centres, {""});
    gridgen::fill(cells, {"B:AF", "C:AB", "E:AF"});
    topocompletecases(cells, centres);
    gridgen::fill(complete, {""});
    topocrealistopposext(lines, cells, complete);
    // B:AF lies outside the hexagon on its edge from A to B. Its opposites are the three cells
    // inside that touch neither of those corners: D:AB, D:AF and E:AB.
    EXPECT_EQ(gridgen::items(lines), (Names{"B:AF,D:AB,D:AF,E:AB,", "C:AB,D:AF,E:AB,:AF,", "E:AF,:AB,C:AF,D:AB,"}));
    topocrealicasoppo(pairs, strict, cells, complete);
    // C:AB and E:AF sit on opposite edges of the hexagon. B:AF has no partner, since no grid cell
    // lies on the edge from D to E.
    EXPECT_EQ(gridgen::items(pairs), (Names{"C:AB,E:AF"}));
    EXPECT_TRUE(strict.isempty());
    // B, C, E and F are the corners where the two cells touch the hexagon. Once these are complete
    // as well, the pair also enters the strict list.
    gridgen::fill(complete, {"", "B", "C", "E", "F"});
    topocrealicasoppo(pairs, strict, cells, complete);
    EXPECT_EQ(gridgen::items(strict), (Names{"C:AB,E:AF"}));
}

TEST_F(Gridtopology, CoveredHexagonsAreDropped) {
    lichavo centres, other;
    paralivo givens;
    gridgen::fill(centres, {"", "A", "B", "C", "D", "E", "F"});
    toporetirhexastrop(centres, other, givens);
    // The origin's cells all belong to its six neighbours too, so it can go without losing a cell.
    // The neighbours each have cells that no other hexagon covers, so they stay.
    EXPECT_EQ(gridgen::items(centres), (Names{"A", "B", "C", "D", "E", "F"}));

    gridgen::fill(centres, {"", "A", "B", "C", "D", "E", "F"});
    // A given on :AF, a cell of the origin hexagon, is enough to keep that hexagon although it is
    // covered.
    givens.setparam(":AF", "3,85");
    toporetirhexastrop(centres, other, givens);
    EXPECT_EQ(centres.effectif(), 7);

    // Removed hexagons no longer cover: of two copies of a covered pair only the first check removes.
    gridgen::fill(centres, {"A", "B", "C", "D", "E", "F", ""});
    paralivo none;
    toporetirhexastrop(centres, other, none);
    // With the origin at the end of the list the outcome is the same, so the removal does not
    // depend on its place.
    EXPECT_EQ(gridgen::items(centres), (Names{"A", "B", "C", "D", "E", "F"}));
}
