// Tests of building a grid from definition lines: lists, numbering, givens, independence of order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/grid.h"
#include "tests/engine/grid_testing.h"
#include "engine/gridline.h"
#include "engine/gridtopology.h"
#include "engine/topology.h"
#include "foundation/heapstr.h"

namespace {


// Builds grids from lists of definition lines and compares the cells, hexagons, partial hexagons
// and givens that result. The fixture prepares the topology before each test, and the tests then
// read the grid's lists, counts and flags. The same grid is reached by different spellings and
// orders of lines, by separate topology builders and by rebuilding over an older grid, so that the
// outcome depends on the definition alone.
struct GridBuild : ::testing::Test {
    void SetUp() override { globinitrivutopo(); }
};

}  // namespace

TEST_F(GridBuild, OneHexagonGivesItsSixCellsInListOrder) {
    clagririvu g;
    build(g, {"X"});
    EXPECT_EQ(items(g.livovum), (std::vector<std::string>{""}));
    // These are the six triangles around the origin by their normal names. The one between B and
    // C, for example, starts at its left corner and reads C:AF.
    EXPECT_EQ(items(g.livotri), (std::vector<std::string>{":AB", ":AF", "C:AF", "D:AB", "D:AF", "E:AB"}));
    EXPECT_TRUE(items(g.livopartie).empty());
    EXPECT_EQ(g.nbcells, 6);
    EXPECT_EQ(g.nbcomplete, 1);
    EXPECT_EQ(g.nbpartial, 0);
    EXPECT_EQ(g.nbhexas, 1);
    EXPECT_EQ(g.flag(clagririvu::bf_baselists), 1);
    EXPECT_EQ(g.flag(clagririvu::bf_givens), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_celltable), 0);
    EXPECT_EQ(g.givens.effectif(), 0);
    // Cell numbers are list positions; names must be in decompact normal form, case ignored.
    EXPECT_EQ(g.numerodelacase("D:AB"), 4);
    EXPECT_EQ(g.numerodelacase("d:ab"), 4);
    // Numbers start at 1, which leaves 0 to say that the name is not in the grid.
    EXPECT_EQ(g.numerodelacase("CA:AF"), 0);
    EXPECT_EQ(g.numerodelacase("A:AB"), 0);
    EXPECT_EQ(g.numerodelhexa(""), 1);
    EXPECT_EQ(g.numerodelhexa("A"), 0);
}

// The origin is listed and counted as complete even though none of its six cells exists, so a
// complete hexagon does not imply cells.
TEST_F(GridBuild, EmptyListGivesOnlyTheOriginHexagon) {
    clagririvu g;
    build(g, {});
    EXPECT_EQ(items(g.livovum), (std::vector<std::string>{""}));
    EXPECT_EQ(g.nbcells, 0);
    EXPECT_EQ(g.nbcomplete, 1);
}

TEST_F(GridBuild, IndependentOfElementOrderAndOfPathSpelling) {
    // GSP has no counterpart in the second list, so the equal results also show that it changes
    // none of the compared lists. XB3VUJ%120 gives two things at once: the hexagon BBB and the
    // given 6 in BBB:AF.
    std::vector<std::string> a = {"X", "XA2B", "XAA", "A2BWPJ%75", "XB3VUJ%120", "GSP", "CA:AF", "DWKK", "EVQJ%90"};
    // Same grid: other order, paths written in other ways (compact/decompact, letters in any order,
    // cancelling steps, lower case).
    std::vector<std::string> b = {"evqj%90", "dwkk", "XBAA", "xbbbVUJ%120", "B:AF", "XAAB", "x", "ABAWPJ%75", "xADAA"};
    clagririvu g1, g2;
    build(g1, a);
    build(g2, b);
    EXPECT_EQ(items(g1.livotri), items(g2.livotri));
    EXPECT_EQ(items(g1.livovum), items(g2.livovum));
    EXPECT_EQ(items(g1.livopartie), items(g2.livopartie));
    EXPECT_EQ(items(g1.givens), items(g2.givens));
    EXPECT_EQ(items(g1.givens),
              (std::vector<std::string>{"AAB:AB=1,75", "BBB:AF=6,120", "D:AB=2,0", "E:AF=2,90"}));
    EXPECT_EQ(g1.flag(clagririvu::bf_givens), 1);
}

TEST_F(GridBuild, HexagonGivenTwiceIsListedOnce) {
    clagririvu g;
    build(g, {"XA2B", "XAAB", "X"});
    EXPECT_EQ(items(g.livovum), (std::vector<std::string>{"", "AAB"}));
}

TEST_F(GridBuild, NeighbouringHexagonsShareCellsAndMakePartialHexagons) {
    struct Case {
        std::vector<std::string> lines;
        short cells;
        std::vector<std::string> partial;
    };
    // A point becomes partial when enough cells of different hexagons meet there. With X and XA,
    // three cells meet at B and at F, and 6 + 6 - 2 = 10 cells remain. With X and XAA, four meet
    // at A.
    const Case cases[] = {
        {{"X", "XA"}, 10, {"B", "F"}},   // one step apart: two shared cells
        {{"X", "XAA"}, 12, {"A"}},       // two steps apart: one point between them
        {{"X", "XAAA"}, 12, {}},         // three steps apart: nothing shared
    };
    for (const Case& c : cases) {
        clagririvu g;
        build(g, c.lines);
        EXPECT_EQ(g.nbcells, c.cells);
        EXPECT_EQ(items(g.livopartie), c.partial);
        EXPECT_EQ(g.nbcomplete, 2);
        EXPECT_EQ(g.nbhexas, (short)(2 + c.partial.size()));
    }
}

// No X line is given: the hexagon at B is recognised from its cells. BE:AB reduces to :AB, so the
// names must be normalised before the six can be found.
TEST_F(GridBuild, CellsAroundAPointCompleteItsHexagon) {
    clagririvu g;
    // The six cells around the point B, given singly.
    build(g, {"B:AB", "BC:AF", "BD:AB", "BD:AF", "BE:AB", "B:AF"});
    EXPECT_EQ(items(g.livovum), (std::vector<std::string>{"", "B"}));
    EXPECT_EQ(g.nbcells, 6);
    EXPECT_EQ(g.flag(clagririvu::bf_givens), 0);
}

TEST_F(GridBuild, GivensLaterLineWinsValueZeroAddsOnlyTheCell) {
    clagririvu g;
    // W lines name :AB and V lines :AF at the path before them. The value 2 with 80 replaces 1
    // with 75, while the later V:AF, having no value, does not clear 6 with 95. The space before
    // %100 does no harm.
    build(g, {"X", "WPJ%75", "WQJ%80", "VRJ", "VUJ%95", "V:AF", "CV", "DWPJ %100"});
    EXPECT_EQ(items(g.givens), (std::vector<std::string>{":AB=2,80", ":AF=6,95", "D:AB=1,100"}));
    EXPECT_EQ(g.flag(clagririvu::bf_givens), 1);

    clagririvu h;
    build(h, {"AVZJ", "B:AB"});   // a value letter outside the alphabet leaves the cell without value
    EXPECT_EQ(h.givens.effectif(), 0);
    EXPECT_EQ(h.flag(clagririvu::bf_givens), 0);
    EXPECT_EQ(items(h.livotri).size(), 2u);
}

TEST_F(GridBuild, RebuildReplacesTheWholeGridAndEmptiesTheReplayQueue) {
    clagririvu g;
    build(g, {"X", "XAA", "WPJ%75"});
    // The table has to exist before the givens can be written into it.
    g.fautunetabledescases();
    g.fautvalfixentables();
    // Without the flag set here, finding it cleared after the rebuild would prove nothing.
    ASSERT_EQ(g.flag(clagririvu::bf_celltable), 1);
    // The queue is global and not part of the grid, so an old entry would outlive the rebuild
    // unless it is emptied.
    _listepossuval.padd("v,1,3");
    build(g, {"XB"});
    EXPECT_EQ(_listepossuval.effectif(), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_celltable), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_givens), 0);
    EXPECT_EQ(g.appliedcode, 0);
    EXPECT_EQ(g.givens.effectif(), 0);
    EXPECT_EQ(items(g.livovum), (std::vector<std::string>{"", "B"}));
    EXPECT_EQ(g.numerodelacase("AA:AB"), 0);
}

TEST_F(GridBuild, BaseListsAgreeWithTheTopologyBuilders) {
    std::vector<std::string> lines = {"X", "XA", "XBB", "XCCD", "XEEF", "XDDD", "A2B:AB", "AAAB:AF", "FFFF:AB", "CCC:AF",
                                      "C:AB", "EE:AF", "DDE:AB"};
    clagririvu g;
    build(g, lines);
    // The same lists through the list-walking builders.
    lichavo cells, complete, partial;
    // One line may describe a hexagon, a cell or both, so the two parts are tested separately.
    for (const auto& e : lines) {
        clagridefiligne d;
        d.setfromlignecond(e.c_str());
        gstring t;
        if (d.hexagon) {
            d.givelivohex(t);
            complete.padd(t.adr());
        }
        if (d.cell) {
            d.givelivocase(t);
            cells.padd(t.adr());
        }
    }
    cells.trikilldoubles();
    complete.trikilldoubles();
    // Cells of the hexagons are added first, because partial hexagons are worked out from the full
    // cell list.
    topocompletecases(cells, complete);
    topoajoutcompartiels(complete, partial, cells);
    EXPECT_EQ(items(g.livotri), items(cells));
    EXPECT_EQ(items(g.livovum), items(complete));
    EXPECT_EQ(items(g.livopartie), items(partial));
    EXPECT_EQ(g.nbcells, cells.effectif());
}

TEST_F(GridBuild, GridBeyondTheNumberingRangeIsRefused) {
    // 78 x 78 hexagons two steps apart share no cells: 36,504 cells, more than 16 bits can number.
    lichavo lines;
    // 78 x 78 x 6 = 36,504, while a signed short ends at 32,767.
    for (int i = 0; i < 78; i++)
        for (int j = 0; j < 78; j++) {
            std::string e = "X" + std::string((size_t)(2 * i), 'A') + std::string((size_t)(2 * j), 'B');
            lines.zpush(heapnew(e.c_str()));
        }
    // The given makes the later checks meaningful: a refused grid must drop it as well.
    lines.padd("WPJ%75");
    clagririvu g;
    g.setfromgrivecdef(lines);
    // Refusal leaves the same counts as an empty definition: no cells and the bare origin.
    EXPECT_EQ(g.nbcells, 0);
    EXPECT_EQ(g.nbcomplete, 1);
    EXPECT_EQ(g.flag(clagririvu::bf_givens), 0);
    EXPECT_EQ(g.givens.effectif(), 0);
}
