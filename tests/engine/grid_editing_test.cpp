// Tests of grid editing: hexagon moves and removals, turns, mirrors and shifts of the whole grid,
// a new origin, and the fill-mode steps that build or free the derived tables.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/cells.h"
#include "engine/grid.h"
#include "engine/topology.h"
#include "tests/engine/grid_testing.h"
#include "tests/engine/gridgen.h"

namespace {

// Edits small grids built from text elements and compares the hexagon, cell and givens lists with
// what path arithmetic predicts. Expected lists are taken before an edit, because edits change the
// grid in place. Cells and given values are read only once the lists and tables are current again,
// through calls such as fautbasexhaustive and fautvalfixentables or through the edit itself. SetUp
// runs globinitvocalcul ahead of each test.
struct GridEditing : ::testing::Test {
    void SetUp() override { globinitvocalcul(); }
};

// The origin hexagon and hexagons around (2, 1), with givens on some of their cells and on the
// loose cell AAAA:AF, which no complete hexagon holds.
const std::vector<std::string> kgrid = {"X", "XAAB", "XAAAB", "XAABB", "XABB", "XAAAAB",
                                        "AABWPJ%75", "AAABVQJ%120", "ABBWRJ", "AAAAVSJ%90"};

// Gives the form in which the lists hold a name, with opposite steps cancelled. DDDEAAB:AB becomes
// D:AB: D and E are the opposites of A and B, so -3A - B + 2A + B leaves -A, which is D.
std::string normal(const std::string& name) {
    gstring out;
    chemieuxcasedec(out, name.c_str());
    return out.adr();
}

// Paths add up, so a shift goes in front of the name before normalising: "A" before "D" gives "".
// The result is a set because a shift can change the order of a sorted list.
std::set<std::string> shifted(const std::vector<std::string>& names, const std::string& shift) {
    std::set<std::string> out;
    for (const auto& n : names) out.insert(normal(shift + n));
    return out;
}

std::set<std::string> asset(const std::vector<std::string>& v) { return std::set<std::string>(v.begin(), v.end()); }

// Keys of the givens map, and its values in the order of the keys' lines.
std::vector<std::string> keys(const paralivo& givens) {
    std::vector<std::string> out;
    for (const auto& line : items(givens)) out.push_back(line.substr(0, line.find('=')));
    return out;
}

// Shifts the name and carries the value over with its '=': "AAAA:AF=4,90" shifted by "A" becomes
// "AAAAA:AF=4,90". A line without '=' would make the last substr throw.
std::set<std::string> linesafter(const paralivo& givens, const std::string& shift) {
    std::set<std::string> out;
    for (const auto& line : items(givens)) {
        size_t eq = line.find('=');
        out.insert(normal(shift + line.substr(0, eq)) + line.substr(eq));
    }
    return out;
}

}  // namespace

TEST_F(GridEditing, SixTurnsAndTwoMirrorsGiveTheGridBack) {
    clagririvu g;
    build(g, kgrid);
    const std::vector<std::string> hexas = items(g.livovum), givens = items(g.givens), cells = items(g.livotri);
    const std::vector<std::string> givenkeys = keys(g.givens);
    ASSERT_GT(g.givens.effectif(), 2);

    struct Case {
        short code;
        int times;
    };
    // Six turns of code 24 make a full circle, and each of the other codes undoes itself on its
    // second run. Each case must therefore end on the lists the next one starts from.
    const Case cases[] = {{24, 6}, {22, 2}, {25, 2}, {26, 2}};
    for (const Case& c : cases) {
        for (int k = 0; k < c.times; k++) {
            g.transfogrille(c.code);
            if (k == 0) {
                // One step moves the figure: other centres, other cell names, same sizes.
                EXPECT_NE(items(g.livovum), hexas) << c.code;
                EXPECT_NE(keys(g.givens), givenkeys) << c.code;
                g.fautbasexhaustive();
                EXPECT_EQ(g.nbcells, (short)cells.size()) << c.code;
                EXPECT_EQ(g.givens.effectif(), (short)givens.size()) << c.code;
                EXPECT_EQ(g.flag(clagririvu::bf_givens), 1);
            }
        }
        // Compared as ordered vectors, since a number is a position in its list and the order must
        // come back too.
        EXPECT_EQ(items(g.livovum), hexas) << c.code;
        EXPECT_EQ(items(g.givens), givens) << c.code;
        g.fautbasexhaustive();
        EXPECT_EQ(items(g.livotri), cells) << c.code;
    }
}

TEST_F(GridEditing, TurnsKeepTheNeighbourhoodOfEveryGiven) {
    // A turn moves the givens with their hexagons: each given keeps the number of complete hexagons
    // it belongs to.
    clagririvu g;
    build(g, kgrid);
    // Describes a given by its value and its count of complete hexagons, without the name, which a
    // turn changes. AAB:AB has the vertices AAB, AAAB and AABB, three centres of kgrid, so its
    // entry is "=1,75/3"; the loose AAAA:AF gives "=4,90/0".
    auto around = [](clagririvu& grid) {
        std::multiset<std::string> out;
        for (const auto& line : items(grid.givens)) {
            gstring points;
            topogivetroispointscase(points, line.substr(0, line.find('=')).c_str());
            int n = 0;
            std::string p = points.adr();
            // A name is taken only when a comma follows it, so this relies on a comma after the
            // last vertex too. An empty name is the origin and is looked up like the others.
            for (size_t a = 0, b; (b = p.find(',', a)) != std::string::npos; a = b + 1)
                n += grid.numerodelhexa(p.substr(a, b - a).c_str()) > 0;
            out.insert(line.substr(line.find('=')) + "/" + std::to_string(n));
        }
        return out;
    };
    std::multiset<std::string> before = around(g);
    g.transfogrille(24);
    g.fautbasexhaustive();
    EXPECT_EQ(around(g), before);
}

TEST_F(GridEditing, ShiftMovesEveryCentreCellAndGiven) {
    clagririvu g;
    build(g, kgrid);
    const std::vector<std::string> hexas = items(g.livovum), cells = items(g.livotri);
    std::set<std::string> givens = linesafter(g.givens, "A");
    ASSERT_EQ(hexas.front(), "");
    g.transfogrille(21, "A");
    EXPECT_EQ(asset(items(g.livovum)), shifted(hexas, "A"));
    EXPECT_GT(g.livovum.trouvexact("A"), 0);
    EXPECT_EQ(asset(items(g.givens)), givens);
    // Every cell moved, the loose cell too.
    g.fautbasexhaustive();
    EXPECT_EQ(asset(items(g.livotri)), shifted(cells, "A"));
    EXPECT_GT(g.numerodelacase("AAAAA:AF"), 0);
    g.fautvalfixentables();
    EXPECT_EQ(g.celltable[g.numerodelacase("AAAAA:AF")].defvalue, 4);

    // A centre "D" comes onto the origin; the same shift back gives the lists back.
    clagririvu h;
    build(h, {"XD", "XDD", "DWPJ%80"});
    h.transfogrille(21, "A");
    // Two X elements lead to three centres because the list also holds the origin "". The shift
    // takes it to "A", D to "" and DD to D; the shift by "D" below reverses each of these moves.
    EXPECT_EQ(items(h.livovum), (std::vector<std::string>{"", "A", "D"}));
    EXPECT_EQ(items(h.givens), std::vector<std::string>{":AB=1,80"});
    h.transfogrille(21, "D");
    EXPECT_EQ(items(h.givens), std::vector<std::string>{"D:AB=1,80"});
    EXPECT_EQ(items(h.livovum), (std::vector<std::string>{"", "D", "DD"}));
}

TEST_F(GridEditing, TransformsReachHexagonsAddedSinceTheLastBuild) {
    clagririvu g;
    build(g, {"X", "XA"});
    // No rebuild call follows this edit or the removal below, so the transform must work from the
    // current hexagon list. Code 22 turns A into D, and AAAA into DDDD.
    g.ajoutunhexa("AAAA");
    g.transfogrille(22);
    EXPECT_EQ(items(g.livovum), (std::vector<std::string>{"", "D", "DDDD"}));
    g.supprimunhexa("D");
    g.transfogrille(22);
    EXPECT_EQ(items(g.livovum), (std::vector<std::string>{"", "AAAA"}));
}

TEST_F(GridEditing, OtherCodesOnlyNormalise) {
    clagririvu g;
    build(g, {"X", "XA"});
    // Puts names into the lists that are not in normal form: C then A is one B step, and in ADB
    // the A and D cancel.
    g.livovum.modif(2, "ca");
    g.givens.setparam("ADB:AB", "3,75");
    // The first code does the normalising; the later ones find normal lists and must leave them
    // alone.
    for (short code : {23, 0, 99}) {
        g.transfogrille(code);
        EXPECT_EQ(items(g.livovum), (std::vector<std::string>{"", "B"})) << code;
        EXPECT_EQ(items(g.givens), std::vector<std::string>{"B:AB=3,75"}) << code;
    }
}

TEST_F(GridEditing, NewOriginOnAHexagonKeepsTheFigure) {
    clagririvu g;
    build(g, kgrid);
    const std::vector<std::string> hexas = items(g.livovum), cells = items(g.livotri);
    short n = g.numerodelhexa("AAAB");
    ASSERT_GT(n, 0);
    // DDDE is the opposite of AAAB, so it brings that hexagon to "". The loose cell AAAA:AF moves
    // by it to F:AF.
    std::set<std::string> givens = linesafter(g.givens, "DDDE");
    g.nouvhexadepart(n);
    EXPECT_EQ(asset(items(g.livovum)), shifted(hexas, "DDDE"));
    EXPECT_GT(g.numerodelhexa(""), 0);
    // No rebuild call comes before this, so nouvhexadepart itself has to leave the cell list
    // current.
    EXPECT_EQ(asset(items(g.livotri)), shifted(cells, "DDDE"));
    EXPECT_EQ(asset(items(g.givens)), givens);
    EXPECT_EQ(g.flag(clagririvu::bf_points), 1);
    g.fautvalfixentables();
    EXPECT_EQ(normal("DDDEAAB:AB"), "D:AB");
    EXPECT_EQ(g.celltable[g.numerodelacase("D:AB")].defvalue, 1);
    EXPECT_EQ(g.celltable[g.numerodelacase(normal("DDDEAAAA:AF").c_str())].defvalue, 4);

    // Numbers outside the hexagon list change nothing.
    const std::vector<std::string> now = items(g.livovum);
    g.nouvhexadepart(0);
    g.nouvhexadepart((short)(g.livovum.effectif() + 1));
    EXPECT_EQ(items(g.livovum), now);
}

TEST_F(GridEditing, RemovingTheHexagonsOfACell) {
    // :AB has the vertices "", A and B: the hexagons "" and A hold it, B is no centre.
    clagririvu g;
    build(g, {"X", "XA", "XAAA"});
    ASSERT_EQ(items(g.livovum), (std::vector<std::string>{"", "A", "AAA"}));
    g.supprimetroishexas(g.numerodelacase(":AB"));
    EXPECT_EQ(items(g.livovum), std::vector<std::string>{"AAA"});
    // The cell list is emptied along with its flag, so cell numbers taken before the removal no
    // longer apply.
    EXPECT_EQ(g.flag(clagririvu::bf_baselists), 0);
    EXPECT_EQ(g.livotri.effectif(), 0);

    // With B a centre too, all three go; a number outside the cells changes nothing.
    clagririvu h;
    build(h, {"X", "XA", "XB", "XAAA"});
    // Both bad numbers come before the real removal, which still finds :AB without a rebuild.
    h.supprimetroishexas(0);
    h.supprimetroishexas((short)(h.nbcells + 1));
    EXPECT_EQ(h.livovum.effectif(), 4);
    h.supprimetroishexas(h.numerodelacase(":AB"));
    EXPECT_EQ(items(h.livovum), std::vector<std::string>{"AAA"});
}

TEST_F(GridEditing, MovingOneHexagonAndRebuildingAfterAChange) {
    clagririvu g;
    build(g, {"X", "XAAA"});
    g.fautunelivopoint();
    // The path is added to the name of hexagon 2, giving AAA + BB. The points were built just
    // before so that the move has a set flag to clear.
    g.modifunhexa(2, "BB");
    EXPECT_EQ(items(g.livovum), (std::vector<std::string>{"", "AAABB"}));
    EXPECT_EQ(g.flag(clagririvu::bf_baselists), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_points), 0);
    g.modifunhexa(3, "A");
    EXPECT_EQ(items(g.livovum), (std::vector<std::string>{"", "AAABB"}));

    g.ajoutunhexa("EE");
    g.modifdelalivovum();
    EXPECT_EQ(g.flag(clagririvu::bf_baselists), 1);
    EXPECT_EQ(g.flag(clagririvu::bf_points), 1);
    EXPECT_EQ(g.nbcomplete, 3);
    // No two of the three centres are neighbours, so they share no cell: 3 * 6 = 18.
    EXPECT_EQ(g.nbcells, 18);
    EXPECT_GT(g.numerodelacase("EE:AB"), 0);
    EXPECT_GT(g.numerodelacase("AAABB:AF"), 0);
}

TEST_F(GridEditing, FillModesBuildAndFreeTheirTables) {
    const short fill[] = {clagririvu::bf_pairtables, clagririvu::bf_opposext, clagririvu::bf_intertable,
                          clagririvu::bf_voisins};
    clagririvu g;
    build(g, kgrid);
    // While this global is set, debutmoderempli must build none of the four tables. It goes back
    // to 0 for the second call and for later tests.
    _dediabolisencours = 1;
    g.debutmoderempli();
    _dediabolisencours = 0;
    for (short f : fill) EXPECT_EQ(g.flag(f), 0) << f;
    g.debutmoderempli();
    for (short f : fill) EXPECT_EQ(g.flag(f), 1) << f;
    g.finmoderempli();
    for (short f : fill) EXPECT_EQ(g.flag(f), 0) << f;
    EXPECT_EQ(g.flag(clagririvu::bf_voistables), 0);

    g.debutmodecreagrivide();
    EXPECT_EQ(g.flag(clagririvu::bf_celltable), 0);
    // Starts with bf_celltable unset and must build the nine tables below; the value read at the
    // end shows that celltable is filled, not just flagged.
    g.debutmodecalnumeros();
    for (short f : {clagririvu::bf_celltable, clagririvu::bf_hexatable, clagririvu::bf_pairtables,
                    clagririvu::bf_opposees, clagririvu::bf_voisins, clagririvu::bf_intertable,
                    clagririvu::bf_opposext, clagririvu::bf_givenscopied, clagririvu::bf_nuka})
        EXPECT_EQ(g.flag(f), 1) << f;
    EXPECT_EQ(g.celltable[g.numerodelacase("AAB:AB")].defvalue, 1);
}

// Columns count from 1: "abcde" gets four blanks so that "#" lands on column 10. A text that
// already reaches the column is neither cut nor padded, and column 0 adds no blanks.
TEST_F(GridEditing, MarksStartAtTheirColumn) {
    const char* const cases[][4] = {
        {"abcde", "10", "#", "abcde    #"},
        {"abcdefghijkl", "10", "#", "abcdefghijkl#"},
        {"", "1", "mark", "mark"},
        {"ab", "3", "|", "ab|"},
        {"ab", "0", "|", "ab|"},
    };
    for (const auto& c : cases) {
        gstring t;
        t.set(c[0]);
        colomarque(t, (short)std::stoi(c[1]), c[2]);
        EXPECT_STREQ(t.adr(), c[3]) << c[0] << " at " << c[1];
    }
}
