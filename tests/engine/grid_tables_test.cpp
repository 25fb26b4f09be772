// Tests of the derived lists and tables of a grid: build on demand, release, neighbour rows, centres.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/grid.h"
#include "tests/engine/grid_testing.h"
#include "engine/gridtopology.h"
#include "engine/topology.h"

namespace {


// Copies the twelve neighbour slots of a row into a vector, so one assertion compares the whole
// row, unused zero slots included, and a failure prints it in full.
std::vector<short> voisins(const structvoi& row) { return std::vector<short>(row.voisins, row.voisins + 12); }

// Six whole hexagons ("X" followed by a centre) and seven single cells ("centre:vertices"), so the
// base lists built from it hold more than whole hexagons.
const std::vector<std::string> kmixed = {"X",       "XA",      "XBB",     "XCCD",   "XEEF",   "XDDD", "A2B:AB",
                                         "AAAB:AF", "FFFF:AB", "CCC:AF",  "C:AB",   "EE:AF",  "DDE:AB"};

struct GridTables : ::testing::Test {
    // Runs before each test body, so the global topology state is set up before any grid is built.
    void SetUp() override { globinitrivutopo(); }
};

}  // namespace

TEST_F(GridTables, CentresBuildTheCellAndHexagonTablesFirst) {
    // The grid starts without derived tables and only the centres are asked for; the three flags
    // then show that this one call also builds the tables the centres are stored in.
    clagririvu g;
    build(g, {"X"});
    ASSERT_EQ(g.flag(clagririvu::bf_celltable), 0);
    g.fautcoordentableaux();
    EXPECT_EQ(g.flag(clagririvu::bf_celltable), 1);
    EXPECT_EQ(g.flag(clagririvu::bf_hexatable), 1);
    EXPECT_EQ(g.flag(clagririvu::bf_centres), 1);
    // Cell size 40: A = (40, 0), B = (20, 35); centre offsets (20, 11) for ":AB", (20, -11) for ":AF".
    short ab = g.numerodelacase(":AB"), af = g.numerodelacase(":AF"), dab = g.numerodelacase("D:AB");
    // A centre is the mean of the triangle's three vertices, cut toward zero: for ":AB", x = (0 +
    // 40 + 20) / 3 = 20 and y = (0 + 0 + 35) / 3 = 11. Below the axis -35 / 3 likewise gives -11,
    // not -12. "D:AB" is the same triangle moved by D = (-40, 0), hence x = -40 + 20 = -20.
    EXPECT_EQ(g.getcacentrix(ab), 20);
    EXPECT_EQ(g.getcacentry(ab), 11);
    EXPECT_EQ(g.getcacentrix(af), 20);
    EXPECT_EQ(g.getcacentry(af), -11);
    EXPECT_EQ(g.getcacentrix(dab), -20);
    EXPECT_EQ(g.getcacentry(dab), 11);
    EXPECT_EQ(g.gethexacentrix(1), 0);
    EXPECT_EQ(g.gethexacentry(1), 0);
}

TEST_F(GridTables, SizeChangeDropsCentresAndTheNextBuildUsesTheNewSize) {
    clagririvu g;
    build(g, {"X", "XA"});
    g.fautcoordentableaux();
    short n = g.numerodelacase("A:AB");
    short h = g.numerodelhexa("A");
    // Hexagon centre 40 plus the triangle offset 20. At size 60 the same sum is 60 + 30 = 90.
    EXPECT_EQ(g.getcacentrix(n), 60);
    EXPECT_EQ(g.gethexacentrix(h), 40);
    g.settaillepix(60, 0);
    EXPECT_EQ(g.flag(clagririvu::bf_centres), 0);
    // Between the size change and the next build the getter answers 0 instead of a position
    // computed for the old size.
    EXPECT_EQ(g.getcacentrix(n), 0);
    g.fautcoordentableaux();
    EXPECT_EQ(g.getcacentrix(n), 90);
    EXPECT_EQ(g.getcacentry(n), 17);
    EXPECT_EQ(g.gethexacentrix(h), 60);
}

TEST_F(GridTables, NeighbourSlotsFollowTheNeighbourListsAndRowZeroStaysEmpty) {
    clagririvu g;
    build(g, {"X"});
    g.fautunetabledescases();
    g.fautunetablevoisidouble();
    ASSERT_EQ(g.flag(clagririvu::bf_voisins), 1);
    EXPECT_EQ(g.voistable, g.voistable1);
    // A list line names the cell itself first, then its neighbours; the table row keeps only the
    // neighbours, in that same order.
    EXPECT_EQ(items(g.voislist1).front(), ":AB,C:AF,D:AB,D:AF,E:AB,:AF,");
    short expect[] = {g.numerodelacase("C:AF"), g.numerodelacase("D:AB"), g.numerodelacase("D:AF"),
                      g.numerodelacase("E:AB"), g.numerodelacase(":AF")};
    std::vector<short> row1(expect, expect + 5);
    // One hexagon gives this cell five neighbours, so the seven slots left over must be 0.
    row1.resize(12, 0);
    EXPECT_EQ(voisins(g.voistable[g.numerodelacase(":AB")]), row1);
    EXPECT_EQ(voisins(g.voistable1[0]), std::vector<short>(12, 0));
    EXPECT_EQ(voisins(g.voistable2[0]), std::vector<short>(12, 0));
    // The two overloads, one taking a row and one taking a cell number, must agree on every slot,
    // the empty ones too.
    for (short k = 0; k < 12; k++) EXPECT_EQ(g.casevoisine(g.voistable[1], k), g.casevoisine(1, k));
}

TEST_F(GridTables, NeighbourLineOfAnUnknownCellWritesNothing) {
    clagririvu g;
    build(g, {"X"});
    // The tables are allocated but the neighbour lists are not read into them, so whatever a row
    // holds later comes from the two lines below.
    g.fautunetabledescases();
    g.fautunetablecommune();
    lichavo lines;
    lines.padd("ZZ:AB,:AB,:AF,");
    // An unknown neighbour takes no slot and a repeated one is stored once: of ":AF", "ZZ:AF",
    // ":AF", "D:AB" only ":AF" and "D:AB" remain, in slots 0 and 1 with no gap.
    lines.padd(":AB,:AF,ZZ:AF,:AF,D:AB,");
    g.alimunetabvoidouble(g.voistable1, lines);
    EXPECT_EQ(voisins(g.voistable1[0]), std::vector<short>(12, 0));
    std::vector<short> row1(12, 0);
    row1[0] = g.numerodelacase(":AF");
    row1[1] = g.numerodelacase("D:AB");
    EXPECT_EQ(voisins(g.voistable1[1]), row1);
    for (short n = 2; n <= g.nbcells; n++) EXPECT_EQ(voisins(g.voistable1[n]), std::vector<short>(12, 0));
}

TEST_F(GridTables, DerivedListsAgreeWithTheTopologyBuilders) {
    clagririvu g;
    build(g, kmixed);
    g.fautunelistevoisidouble();
    g.fautunelivopoint();
    lichavo l1, l2, points;
    // The topology functions run directly on the grid's own base lists, so both sides start from
    // the same input and must match line by line, order included.
    toponouvoisidouze(l1, l2, g.livotri, g.livovum, g.livopartie);
    topocalculipoint(points, g.livotri);
    EXPECT_EQ(items(g.voislist1), items(l1));
    EXPECT_EQ(items(g.voislist2), items(l2));
    EXPECT_EQ(items(g.livopoint), items(points));
    EXPECT_EQ(g.nbpoints, points.effectif());
    // Greater than the count minus one means at least as many: equal lengths pass.
    EXPECT_GT(g.voislist1.effectif(), g.voislist2.effectif() - 1);
}

TEST_F(GridTables, HexagonRecordsListTheirCellsPartialOnesFromTheFront) {
    clagririvu g;
    build(g, {"X", "XA"});
    g.fautunetablecasesdeshexas();
    ASSERT_EQ(g.flag(clagririvu::bf_hexcells), 1);
    ASSERT_EQ(g.nbcomplete, 2);
    ASSERT_EQ(g.nbpartial, 2);
    // The cells in turning order around the centre, starting at ":AB"; the record must keep this
    // order, not just the same set.
    const char* origin[6] = {":AB", "C:AF", "D:AB", "D:AF", "E:AB", ":AF"};
    for (int i = 0; i < 6; i++) EXPECT_EQ(g.hexatable[1].cells[i], g.numerodelacase(origin[i]));
    EXPECT_EQ(g.hexatable[1].nbhexcells, 6);
    // Partial hexagon "B" (number 3): of its six cells only C:AF, :AB and B:AF are grid cells.
    EXPECT_STREQ(g.nomhexa(3), "B");
    // Complete hexagons are numbered first, so 3 is the first partial one. Its three grid cells
    // are packed into slots 0 to 2, and slot 3 is already 0.
    EXPECT_EQ(g.hexatable[3].nbhexcells, 3);
    EXPECT_EQ(g.hexatable[3].cells[0], g.numerodelacase("C:AF"));
    EXPECT_EQ(g.hexatable[3].cells[1], g.numerodelacase(":AB"));
    EXPECT_EQ(g.hexatable[3].cells[2], g.numerodelacase("B:AF"));
    EXPECT_EQ(g.hexatable[3].cells[3], 0);
}

TEST_F(GridTables, BuildersRunOnceAndReleasesClearTheirFlags) {
    clagririvu g;
    build(g, {"X", "XA", "WPJ%75"});
    g.fautunetabledescases();
    // The address is kept to show that a second request reuses the table; a rebuild could move it
    // and leave earlier pointers dangling.
    structcase* table = g.celltable;
    g.fautunetabledescases();
    EXPECT_EQ(g.celltable, table);
    g.fautunetablevoisidouble();
    g.fautunetabnuka();
    g.fautvalfixentables();
    // This is the threshold of the level in force, not the code of the given, which is 75.
    EXPECT_EQ(g.appliedcode, 100);
    EXPECT_EQ(g.flag(clagririvu::bf_givenscopied), 1);

    // Data held per cell goes with the table, so its flags and the applied code must be reset too;
    // otherwise a later request would take it as still present.
    g.killtabledescases();
    EXPECT_EQ(g.celltable, nullptr);
    EXPECT_EQ(g.appliedcode, 0);
    EXPECT_EQ(g.flag(clagririvu::bf_celltable), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_givenscopied), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_centres), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_nuka), 0);

    g.killtablecommune();
    // voistable only points at one of the two tables, so it has to become null along with them.
    EXPECT_EQ(g.voistable, nullptr);
    EXPECT_EQ(g.voistable1, nullptr);
    EXPECT_EQ(g.flag(clagririvu::bf_voistables), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_voisins), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_opposees), 0);
}

TEST_F(GridTables, GivensWithoutGivensLeaveEveryCellPlain) {
    clagririvu g;
    build(g, {"X", "VQJ"});   // a cell with value 2 but no level code
    clagririvu h;
    build(h, {"X"});
    h.fautvalfixentables();
    ASSERT_EQ(h.flag(clagririvu::bf_celltable), 1);
    for (short n = 1; n <= h.nbcells; n++) {
        EXPECT_EQ(h.casestfixe(n), 0);
        EXPECT_EQ(h.celltable[n].defvalue, 0);
        EXPECT_EQ(h.celltable[n].levelcode, 0);
    }
    // The given of level code 0 is copied, then emptied by the level (code 0 is below every threshold).
    g.fautvalfixentables();
    short n = g.numerodelacase(":AF");
    // The defined value survives in defvalue while the level empties value, so the given is
    // hidden, not lost.
    EXPECT_EQ(g.celltable[n].defvalue, 2);
    EXPECT_EQ(g.celltable[n].levelcode, 0);
    EXPECT_EQ(g.celltable[n].value, 0);
    EXPECT_EQ(g.casestfixe(n), 0);
}

TEST_F(GridTables, ReleaseKeepsTheHexagonListAndTheBaseListsComeBack) {
    clagririvu g;
    build(g, kmixed);
    std::vector<std::string> hexas = items(g.livovum);
    // Defined single cells are lost with the cell list; the cells of every listed hexagon come back,
    // also of the hexagons that single cells had completed.
    std::vector<std::string> hexalines;
    for (const auto& c : hexas) hexalines.push_back("X" + c);
    clagririvu h;
    build(h, hexalines);
    // Guards the test itself: the two cell lists must differ at first, or their equality after the
    // rebuild would prove nothing.
    ASSERT_NE(items(h.livotri), items(g.livotri));
    g.fautcoordentableaux();
    g.vidertoutsauflivovum();
    EXPECT_EQ(g.flag(clagririvu::bf_baselists), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_celltable), 0);
    EXPECT_EQ(g.nbcells, 0);
    EXPECT_EQ(items(g.livovum), hexas);
    g.fautbasexhaustive();
    EXPECT_EQ(items(g.livotri), items(h.livotri));
    EXPECT_EQ(items(g.livovum), hexas);
    EXPECT_EQ(items(g.livopartie), items(h.livopartie));
    // The last cell has the same number in both grids, so the rebuilt numbering reaches the same
    // end.
    EXPECT_EQ(g.numerodelacase(h.nomcase(h.nbcells)), h.nbcells);

    g.videlivovumtotale();
    EXPECT_EQ(g.livovum.effectif(), 0);
    EXPECT_EQ(g.nbcomplete, 0);
    EXPECT_EQ(g.nbhexas, 0);
}

TEST_F(GridTables, TableChoiceFollowsTheWantedNeighbourTable) {
    clagririvu g;
    build(g, {"X", "XA"});
    g.fautunetablevoisidouble();
    EXPECT_EQ(g.voistable, g.voistable1);
    // Setting the wanted table changes nothing by itself; gspcontexte puts it in force and moves
    // voistable.
    g.gspwanted = 1;
    g.gspcontexte();
    EXPECT_EQ(g.gspinforce, 1);
    EXPECT_EQ(g.voistable, g.voistable2);
    // While this global is set the first table is used, although gspwanted is still 1.
    _remplissencours = 1;
    g.gspcontexte();
    EXPECT_EQ(g.voistable, g.voistable1);
    // The variable outlives the grid, so it is put back to keep later tests unaffected.
    _remplissencours = 0;
    g.videtoucases();
    EXPECT_EQ(g.gspwanted, 0);
    EXPECT_EQ(g.voistable, g.voistable1);
}

TEST_F(GridTables, OlderTablesHaveRowZeroAndAgreeWithTheirLists) {
    clagririvu g;
    build(g, kmixed);
    g.fautunetablintersec();
    g.fautunetabledeuxoppo();
    g.fautunetabletroisoppo();
    g.fautunetablopposext();
    ASSERT_EQ(g.flag(clagririvu::bf_intertable), 1);
    EXPECT_EQ(g.nbinter, (short)(g.nbintercc + g.nbintercp));
    EXPECT_GT(g.nbintercc, 0);
    // Rows count from 1, and each pair is stored with the smaller number first.
    for (short r = 1; r <= g.nbinter; r++) EXPECT_LT(g.intertable[r][0], g.intertable[r][1]);
    lichavo pairs1, pairs2, ext;
    topocrealicasoppo(pairs1, pairs2, g.livotri, g.livovum);
    topocrealistopposext(ext, g.livotri, g.livovum);
    EXPECT_EQ(g.nbpairs1, pairs1.effectif());
    EXPECT_EQ(g.nbpairs2, pairs2.effectif());
    EXPECT_EQ(g.nbopposext, ext.effectif());
    EXPECT_EQ(g.flag(clagririvu::bf_opposees), 1);
    // The pair table and the neighbour rows must tell the same story: the second cell of a pair
    // has to be among the three opposees of the first.
    for (short r = 1; r <= g.nbpairs1; r++) {
        short a = g.pairtable1[r][0], b = g.pairtable1[r][1];
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        const short* o = g.voistable1[a].opposees;
        EXPECT_TRUE(o[0] == b || o[1] == b || o[2] == b);
    }
    // Leaving this mode releases the tables built above and the shared neighbour tables as well.
    g.finmoderempli();
    EXPECT_EQ(g.flag(clagririvu::bf_intertable), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_pairtables), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_opposext), 0);
    EXPECT_EQ(g.flag(clagririvu::bf_voistables), 0);
}
