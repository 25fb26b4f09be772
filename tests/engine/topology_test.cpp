// Tests of the lattice topology tables and of the relations of one point or one cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/lattice.h"
#include "engine/topology.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "tests/engine/gridgen.h"
#include "tests/testhelpers.h"

namespace {

// One triangular cell: the lattice point its name starts from, plus which of the two cells filed
// under that point it is. The ordering lets cells go into a std::set, so sets can be compared
// whatever order the names came in.
struct Tri {
    int x, y;
    bool ab;
    bool operator<(const Tri& o) const { return std::tie(x, y, ab) < std::tie(o.x, o.y, o.ab); }
    bool operator==(const Tri& o) const { return x == o.x && y == o.y && ab == o.ab; }
};

// Lattice coordinates of a name's path, read by the path reader.
void coords(const char* name, int& x, int& y) {
    // With A as (1,0) and B as (0,1), C is (-1,1), and D, E and F are the negatives of A, B and C.
    // Opposite letters therefore cancel: "DA" lands on (0,0) just like the empty path, and two
    // spellings of one point give equal coordinates.
    clavochemin p;
    p.setchemin(name);
    x = p.count[0] - p.count[2] - p.count[3] + p.count[5];
    y = p.count[1] + p.count[2] - p.count[4] - p.count[5];
}

Tri tri(const std::string& name) {
    Tri t;
    coords(name.c_str(), t.x, t.y);
    // Any name that does not end in ":AB" is taken as an ":AF" cell, so a malformed suffix is not
    // reported here.
    t.ab = name.size() >= 3 && name.compare(name.size() - 3, 3, ":AB") == 0;
    return t;
}

std::string name(const Tri& t) { return gridgen::pointname(t.x, t.y, t.ab ? ":AB" : ":AF"); }

std::vector<std::pair<int, int>> corners(const Tri& t) {
    // Both cells share the edge from (x,y) to (x+1,y). The ":AB" cell has its third corner at
    // (x,y+1), the ":AF" cell at (x+1,y-1).
    return {{t.x, t.y}, {t.x + 1, t.y}, t.ab ? std::make_pair(t.x, t.y + 1) : std::make_pair(t.x + 1, t.y - 1)};
}

// The items of a list text, which ends with a comma.
std::vector<std::string> fields(const char* text) {
    std::string t = text;
    EXPECT_TRUE(t.empty() || t.back() == ',') << "list text must end with a comma: " << text;
    return commaitems(t);
}

class Topology : public ::testing::Test {
protected:
    // The tables are globals, so they are built before each test rather than relying on which test
    // ran first.
    void SetUp() override { topochainesdebase(); }
};

}  // namespace

TEST_F(Topology, StartUpTablesAreTheGoldenTexts) {
    struct Row {
        const gstring* table;
        const char* text;
    };
    const Row rows[] = {
        {&_sixcasesdunhexa, ":AB,C:AF,D:AB,D:AF,E:AB,:AF,"},
        {&_sixcasopposhexa, "C:AB,E:AF,CD:AF,F:AB,DE:AB,B:AF,"},
        {&_sixcasopposgspvo, "C:AB,E:AF,B,C,E,F,CD:AF,F:AB,C,D,F,A,DE:AB,B:AF,D,E,A,B,"},
        {&_douzevoisinescasab, ":AF,A:AB,A:AF,B:AB,B:AF,BC:AF,C:AB,C:AF,D:AB,D:AF,E:AB,F:AB,"},
        {&_douzevoisinescasaf, ":AB,A:AB,A:AF,B:AF,C:AF,D:AB,D:AF,E:AB,E:AF,EF:AB,F:AB,F:AF,"},
        {&_sixvoisineshexapcote, "B:AF,C:AB,CD:AF,DE:AB,E:AF,F:AB,"},
        {&_douzevoisineshexapsommet, "A:AB,A:AF,BC:AF,B:AB,CD:AB,CC:AF,DD:AF,DD:AB,EE:AB,DE:AF,F:AF,EF:AB,"},
        {&_dixhuitvoisineshexa, "B:AF,C:AB,CD:AF,DE:AB,E:AF,F:AB,A:AB,A:AF,BC:AF,B:AB,CD:AB,CC:AF,DD:AF,DD:AB,"
                                "EE:AB,DE:AF,F:AF,EF:AB,"},
        {&_sixsegminternes, ":A,:B,:C,D:A,E:B,F:C,"},
        {&_sixsegmexternes, "C:A,D:B,E:C,E:A,F:B,A:C,"},
    };
    // Whole texts are compared, so the order of the items and the closing comma are part of what
    // is fixed.
    for (const Row& r : rows) EXPECT_STREQ(r.table->adr(), r.text);
    // These four texts have no closing comma, unlike the lists above. The empty first item stands
    // for the cell's own point.
    EXPECT_STREQ(_xtroissommetscab, ",A,B");
    EXPECT_STREQ(_xtroissommetscaf, ",A,F");
    EXPECT_STREQ(_xtroiscasevoisicab, ":AF,B:AF,C:AF");
    EXPECT_STREQ(_xtroiscasevoisicaf, ":AB,E:AB,F:AB");
}

TEST_F(Topology, BuildingAgainChangesNothing) {
    // Copied into a std::string before the second build, because the pointers lead into the very
    // tables that are about to be rebuilt.
    std::string before = std::string(_sixcasesdunhexa.adr()) + _dixhuitvoisineshexa.adr() + _sixsegmexternes.adr() +
                         _douzevoisinescasab.adr() + _xtroissommetscab + _xtroissommetscaf;
    topochainesdebase();
    globinitrivutopo();
    std::string after = std::string(_sixcasesdunhexa.adr()) + _dixhuitvoisineshexa.adr() + _sixsegmexternes.adr() +
                        _douzevoisinescasab.adr() + _xtroissommetscab + _xtroissommetscaf;
    EXPECT_EQ(before, after);
    EXPECT_STREQ(_xtroissommetscab, ",A,B");  // the mark is removed once only
}

TEST_F(Topology, RelationsOfOnePointOrCell) {
    struct Case {
        void (*fn)(gstring&, const char*);
        const char* arg;
        const char* expected;
    };
    const Case cases[] = {
        {topocasespotcethexa, "", ":AB,C:AF,D:AB,D:AF,E:AB,:AF,"},
        {topocasespotcethexa, "A", "A:AB,B:AF,:AB,:AF,F:AB,A:AF,"},
        {topocasespotcethexa, "DA", ":AB,C:AF,D:AB,D:AF,E:AB,:AF,"},  // a path that cancels
        {topovoisinspotcethexa, "", "A,B,C,D,E,F,"},
        {topovoisinspotcethexa, "D", ",C,CD,DD,DE,E,"},
        {topogivetroispointscase, ":AB", ",A,B,"},
        {topogivetroispointscase, "B:AF", "B,AB,A,"},
        {topogivetroisvoisicase, "B:AF", "B:AB,:AB,A:AB,"},
        {topogivetroisvoisicase, ":AB", ":AF,B:AF,C:AF,"},
        {topogivedouzevoisicase, ":AB", ":AF,A:AB,A:AF,B:AB,B:AF,BC:AF,C:AB,C:AF,D:AB,D:AF,E:AB,F:AB,"},
        {topogivedouzevoisicase, "D:AF", "D:AB,:AB,:AF,C:AF,CD:AF,DD:AB,DD:AF,DE:AB,DE:AF,EE:AB,E:AB,E:AF,"},
    };
    for (const Case& c : cases) {
        gstring out;
        // Text already in the output must be replaced, not appended to; a function that only
        // appended would leave "stale" in front of the list.
        out.set("stale");
        c.fn(out, c.arg);
        EXPECT_STREQ(out.adr(), c.expected) << c.arg;
    }
}

TEST_F(Topology, CountsAndNeighboursInLists) {
    lichavo cells;
    gridgen::fill(cells, {":AB", ":AF", "A:AB", "b:af"});  // lists are searched ignoring ASCII case
    // Of the six cells around the origin only ":AB" and ":AF" are listed. Around "A" all four are:
    // "A:AB", "B:AF", ":AB" and ":AF".
    EXPECT_EQ(nbrecasesreelleshexa("", cells), 2);
    EXPECT_EQ(nbrecasesreelleshexa("A", cells), 4);
    EXPECT_EQ(nbrecasesreelleshexa("DDD", cells), 0);

    lichavo points, found;
    gridgen::fill(points, {"F", "B", "AA", "C"});
    // An entry already in the result list must be gone after the call, as the expected items show.
    found.padd("old");
    topovoisinsreelshexa(found, points, "A");
    // From "A", step A gives "AA", step C gives "B" and step E gives "F". "C" is two steps away
    // and is left out, and the order of the input list plays no part.
    EXPECT_EQ(gridgen::items(found), (std::vector<std::string>{"AA", "B", "F"}));  // order "A" to "F"
}

TEST_F(Topology, DistanceInASector) {
    // Counts the path letters that belong to the sector: A, A and B make 3. The A in the suffix
    // ":AF" is not counted, otherwise this would be 4.
    EXPECT_EQ(topodistanseg("AAB:AF", "AB"), 3);
    EXPECT_EQ(topodistanseg("AAB:AF", "bc"), 1);
    EXPECT_EQ(topodistanseg("A2B", "AB"), 3);  // repeat digits count
    EXPECT_EQ(topodistanseg("DDE:AB", "AB"), 0);
    EXPECT_EQ(topodistanseg("", "FA"), 0);
}

// The twelve-neighbour tables against the cells that share a corner, by coordinates; the relation is
// symmetric.
TEST_F(Topology, TwelveNeighboursShareACornerAndAreSymmetric) {
    std::vector<Tri> all;
    // The grid reaches two steps beyond the cells tested below, since a neighbour can lie that far
    // off: "BC:AF" next to ":AB" is at (-1,2). A smaller grid would leave cells out of the
    // expected set.
    for (int x = -4; x <= 4; x++)
        for (int y = -4; y <= 4; y++) {
            all.push_back({x, y, true});
            all.push_back({x, y, false});
        }
    auto neighbours = [](const Tri& t) {
        gstring out;
        topogivedouzevoisicase(out, name(t).c_str());
        std::set<Tri> s;
        // Going through coordinates makes the comparison independent of how the table spells a
        // path.
        for (const std::string& f : fields(out.adr())) s.insert(tri(f));
        return s;
    };
    for (const Tri& t : all) {
        // Border cells serve only as possible neighbours, because part of their own surroundings
        // falls outside the grid.
        if (std::abs(t.x) > 2 || std::abs(t.y) > 2) continue;
        std::set<Tri> expected;
        auto mine = corners(t);
        for (const Tri& o : all) {
            if (o == t) continue;
            auto theirs = corners(o);
            bool share = false;
            for (auto& a : mine)
                for (auto& b : theirs) share = share || a == b;
            if (share) expected.insert(o);
        }
        std::set<Tri> got = neighbours(t);
        // Six cells meet at each of three corners, which makes 18. The cell itself is counted
        // three times and its three edge neighbours twice each, so 18 - 3 - 3 = 12 remain. A
        // repeated name would collapse in the set and show up here.
        EXPECT_EQ(got.size(), 12u) << name(t);
        EXPECT_EQ(got, expected) << name(t);
        // The reverse lookup asks the function again and not the grid, so it also works for
        // neighbours outside the tested range.
        for (const Tri& o : got) EXPECT_EQ(neighbours(o).count(t), 1u) << name(t) << " / " << name(o);
    }
}

TEST_F(Topology, DeclassValue) {
    struct Case {
        std::vector<std::string> centres;
        short expected;
    };
    // The expected values follow 7 minus the number of centres, held at 3: four centres give 3,
    // five give 2, six give 1 and seven give 0.
    const Case cases[] = {
        {{}, 3},
        {{"A"}, 3},
        {{"", "A", "B", "C"}, 3},
        {{"", "A", "B", "C", "D"}, 2},
        {{"", "A", "B", "C", "D", "E"}, 1},
        {{"", "a", "b", "c", "d", "e", "f"}, 0},  // compared ignoring case
        {{"DA", "A", "B", "C", "D", "E", "F"}, 0},  // a centre written in another form
    };
    for (const Case& c : cases) {
        lichavo list;
        gridgen::fill(list, c.centres);
        clavochemin scratch;
        EXPECT_EQ(scratch.valeurdeclasst(list), c.expected) << c.centres.size();
    }
}
