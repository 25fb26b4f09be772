// Tests of candidate masks and cell play operations: elimination against the lattice, placements, picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/topology.h"
#include "foundation/commafields.h"
#include "tests/engine/grid_testing.h"
#include "tests/engine/gridgen.h"
#include "tests/testhelpers.h"

namespace {

// Plays on grids and checks the candidate masks, in which value v from 1 to 6 is bit v - 1 and 63
// means that all six are open. Expected eliminations come from the lattice itself: the helpers
// collect the groups of cells that meet at a point, and cells of one group may not share a value.
// Tests that change cells first make the cell table, then recompute the masks before relying on
// them. Later tests cover givens, picks of the tightest cell, and adding or removing hexagons.
struct GridCandidates : ::testing::Test {
    void SetUp() override { globinitvocalcul(); }
};

// The groups of grid cells that meet at one lattice point where three or more grid cells meet (or
// two at the origin), found from the lattice alone (the six cells around every vertex of every cell).
std::vector<std::vector<short>> meetings(clagririvu& g) {
    std::set<std::string> seen;
    std::vector<std::vector<short>> groups;
    gstring text;
    for (short n = 1; n <= g.nbcells; n++) {
        topogivetroispointscase(text, g.nomcase(n));
        for (const std::string& point : commaitems(text.adr())) {
            if (!seen.insert(point).second) continue;
            gstring around;
            topocasespotcethexa(around, point.c_str());
            std::vector<short> group;
            for (const std::string& cell : commaitems(around.adr())) {
                short k = g.numerodelacase(cell.c_str());
                if (k > 0) group.push_back(k);
            }
            // The origin always counts as a hexagon centre, so its cells meet there even when only two are in the grid.
            if (group.size() >= 3 || (point.empty() && group.size() >= 2)) groups.push_back(group);
        }
    }
    return groups;
}

// Grids to play on: compact regions and regions with loose cells and holes.
std::vector<std::vector<std::string>> playgrids() {
    // Gives seven definitions: four compact and three random with fixed seeds. Centres get an X in
    // front to become hexagon lines, while loose cells are used as they are.
    std::vector<std::vector<std::string>> out;
    for (int h : {1, 2, 7, 19}) {
        std::vector<std::string> e;
        for (const std::string& c : gridgen::names(gridgen::compactcentres(h))) e.push_back("X" + c);
        out.push_back(e);
    }
    for (uint32_t seed : {3u, 8u, 21u}) {
        gridgen::Figure f = gridgen::randomfigure(seed, 4, 6, 12);
        std::vector<std::string> e;
        for (const std::string& c : f.centres) e.push_back("X" + c);
        e.insert(e.end(), f.cells.begin(), f.cells.end());
        out.push_back(e);
    }
    return out;
}

}  // namespace

TEST_F(GridCandidates, LookupTables) {
    const short bit[7] = {0, 1, 2, 4, 8, 16, 32};
    for (short v = 0; v <= 6; v++) {
        EXPECT_EQ(possivaleur(v), bit[v]);
        // The inverse is the complement within six bits: for value 3, 63 - 4 = 59. Value 0 gives 0
        // in both tables and not 63.
        EXPECT_EQ(possivalinv(v), v == 0 ? 0 : 63 - bit[v]);
    }
    EXPECT_EQ(nombrevaldansposs(0), 0);
    // 37 is 32 + 4 + 1, the values 6, 3 and 1.
    EXPECT_EQ(nombrevaldansposs(37), 3);
    EXPECT_EQ(nombrevaldansposs(63), 6);
    EXPECT_EQ(yavaldansposs(3, 37), 1);
    EXPECT_EQ(yavaldansposs(2, 37), 0);
    EXPECT_EQ(yavaldansposs(0, 63), 0);
    EXPECT_EQ(clagririvu::nombrevadansmasque(37), 3);
    // Arguments outside 0 to 63 count as holding no values.
    EXPECT_EQ(clagririvu::nombrevadansmasque(64), 0);
    EXPECT_EQ(clagririvu::nombrevadansmasque(-1), 0);
}

TEST_F(GridCandidates, EmptyCellLosesTheValuesOfTheCellsItMeetsAtSharedPoints) {
    std::mt19937 rng(11);
    for (const auto& def : playgrids()) {
        clagririvu g;
        build(g, def);
        std::vector<std::vector<short>> groups = meetings(g);
        for (int trial = 0; trial < 5; trial++) {
            // A new table clears the masks of the previous trial, whose eliminations would
            // otherwise remain.
            g.fautunetabledescases();
            // Any values, also repeated ones: elimination never touches filled cells.
            for (short n = 1; n <= g.nbcells; n++) g.celltable[n].value = (rng() % 3 == 0) ? (short)(1 + rng() % 6) : 0;
            g.ajustepossicase();
            // Index 0 is unused, as cells are numbered from 1. An empty cell that meets the values
            // 1 and 3 ends at 63 - 1 - 4 = 58.
            std::vector<int> expected((size_t)g.nbcells + 1, 63);
            for (const auto& group : groups)
                for (short a : group)
                    for (short b : group)
                        if (a != b && g.celltable[b].value > 0) expected[(size_t)a] &= ~(1 << (g.celltable[b].value - 1));
            for (short n = 1; n <= g.nbcells; n++) {
                short v = g.celltable[n].value;
                // A filled cell keeps just its own bit, whatever its neighbours hold: value 4
                // gives mask 8, even beside another 4.
                EXPECT_EQ(g.celltable[n].valuposs, v > 0 ? 1 << (v - 1) : expected[(size_t)n]) << g.nomcase(n);
                EXPECT_EQ(g.isautorisee(n, 0), 0);
                for (short w = 1; w <= 6 && v > 0; w++) EXPECT_EQ(g.isautorisee(n, w), w == v ? 1 : 0);
            }
            // Row 0 is never written.
            EXPECT_EQ(g.celltable[0].valuposs, 63);
        }
    }
}

TEST_F(GridCandidates, AcceptedPlacementsNeverRepeatAValueAroundAPoint) {
    std::mt19937 rng(5);
    int accepted = 0, refused = 0;
    for (const auto& def : playgrids()) {
        clagririvu g;
        build(g, def);
        std::vector<std::vector<short>> groups = meetings(g);
        g.ajustepossicase();
        for (int step = 0; step < 4 * g.nbcells; step++) {
            // The modulo needs a grid with at least one cell, and adding 1 skips the unused row 0.
            short n = (short)(1 + rng() % g.nbcells);
            short v = (short)(1 + rng() % 6);
            // Masks are recomputed before the question is asked, so that isautorisee sees the
            // placement of the previous step.
            g.ajustepossicase();
            if (g.celltable[n].value == 0 && g.isautorisee(n, v)) {
                g.setcaseval(n, v);
                accepted++;
            } else {
                // Counts both forbidden values and cells that were already filled.
                refused++;
            }
            for (const auto& group : groups) {
                std::set<short> values;
                int filled = 0;
                for (short c : group)
                    if (g.celltable[c].value > 0) {
                        values.insert(g.celltable[c].value);
                        filled++;
                    }
                // A set drops repeats, so it is as large as the number of filled cells only if
                // their values all differ.
                ASSERT_EQ((int)values.size(), filled) << "step " << step;
            }
        }
    }
    // Both branches must have run often; a test that refused everything would satisfy the rule
    // trivially.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

TEST_F(GridCandidates, PlacingAValueReportsWhatChanged) {
    clagririvu g;
    build(g, {"X"});
    g.ajustepossicase();
    // The result is 1 when the placement changed something and 0 when it did not. The other five
    // cells meet cell 1 at the centre and lose bit 8, leaving 55.
    EXPECT_EQ(g.metencase(1, 4), 1);
    EXPECT_EQ(g.celltable[1].value, 4);
    EXPECT_EQ(g.celltable[1].valuposs, 8);
    for (short n = 2; n <= 6; n++) EXPECT_EQ(g.celltable[n].valuposs, 63 - 8) << n;
    // The same value again changes nothing; the masks of filled cells stay.
    EXPECT_EQ(g.metencase(1, 4), 0);
    // setcaseval places the value without asking the rules: cell 1 already holds a 4.
    g.setcaseval(2, 4);
    // Forbidding a value reports 0 for the filled cell 2, for a value already removed and for cell
    // number 0.
    EXPECT_EQ(g.interdicaval(2, 5), 0);
    EXPECT_EQ(g.interdicaval(3, 5), 1);
    EXPECT_EQ(g.interdicaval(3, 5), 0);
    EXPECT_EQ(g.interdicaval(0, 5), 0);
    EXPECT_EQ(g.setvalupossmod(4, 7), 1);
    EXPECT_EQ(g.setvalupossmod(4, 7), 0);
    EXPECT_EQ(*g.possitabladr(4), 7);
}

TEST_F(GridCandidates, CountsSolvedTestAndReturnToTheGivens) {
    clagririvu g;
    build(g, {"X", "WPJ%100", "VQJ%100"});
    g.fautappliquerniveau();
    EXPECT_EQ(g.nombrefixes(), 2);
    EXPECT_EQ(g.nombrevides(), 4);
    EXPECT_EQ(g.cestfini(), 0);
    // Cells 1 and 2 hold givens, so filling 3 to 5 leaves only cell 6 open.
    for (short n = 3; n <= 5; n++) g.setcaseval(n, (short)n);
    EXPECT_EQ(g.cestfini(), 0);
    g.setcaseval(6, 1);  // a wrong value counts as filled
    EXPECT_EQ(g.cestfini(), 1);
    // Givens keep their values and the four other cells are emptied, the wrong one included.
    g.retourafixe();
    EXPECT_EQ(g.celltable[1].value, 1);
    EXPECT_EQ(g.celltable[2].value, 2);
    EXPECT_EQ(g.nombrevides(), 4);
    // The switch takes the mark off cell 1 and cell 3 gains one, so the count stays 2. Cell 3 is
    // empty at this point: marks are counted, not values.
    g.fixinverse(1);
    g.fixercase(3);
    EXPECT_EQ(g.nombrefixes(), 2);
    g.defixercase(3);
    g.fixinverse(1);
    EXPECT_EQ(g.nombrefixes(), 2);
    // Every cell with a value becomes a given, the others stop being one.
    g.setcaseval(2, 0);
    g.setcaseval(6, 3);
    g.fixerjeu();
    EXPECT_EQ(g.celltable[1].fixed, 1);
    EXPECT_EQ(g.celltable[2].fixed, 0);
    EXPECT_EQ(g.celltable[6].fixed, 1);
    clagririvu none;
    build(none, {});
    // A definition without cells still needs its table before the test for completion; with
    // nothing left to fill, the grid counts as finished.
    none.fautunetabledescases();
    EXPECT_EQ(none.cestfini(), 1);
}

TEST_F(GridCandidates, CandidateListText) {
    clagririvu g;
    build(g, {"X"});
    g.fautunetabledescases();
    struct Case {
        short mask;
        const char* text;
    };
    for (const Case& c : {Case{0, ""}, Case{63, "1-2-3-4-5-6"}, Case{37, "1-3-6"}, Case{32, "6"}}) {
        g.setvaluposs(1, c.mask);
        char* t = g.possiliste(1);
        EXPECT_STREQ(t, c.text);
        // The text is an array handed over to the caller, who must release it with the array form
        // of delete.
        delete[] t;
    }
}

TEST_F(GridCandidates, FewestCandidatesOnAFreshGrid) {
    clagririvu g;
    build(g, {"X", "XA"});
    ASSERT_EQ(g.flag(clagririvu::bf_nuka), 0);
    g.ajustepossicase();
    // Three cells with two candidates each; the pick is always one of them.
    const short fewest[3] = {2, 5, 9};
    // All masks are first opened to 63, then three cut to mask 3, the values 1 and 2. The minimum
    // is thus shared by exactly these cells.
    for (short n = 1; n <= g.nbcells; n++) g.setvaluposs(n, 63);
    for (short n : fewest) g.setvaluposs(n, 3);
    std::set<short> picked;
    for (int k = 0; k < 200; k++) picked.insert(g.casepeupossibles());
    // std::includes needs both ranges sorted; the array is written in rising order and a set
    // iterates that way.
    EXPECT_TRUE(std::includes(std::begin(fewest), std::end(fewest), picked.begin(), picked.end()));
    // Two different picks show that ties are not settled by position alone.
    EXPECT_GE(picked.size(), 2u);
    // A cell without candidates is the fewest of all.
    g.setvaluposs(7, 0);
    // An empty cell with mask 0 beats those with two candidates, so a dead end is found first.
    EXPECT_EQ(g.casepeupossibles(), 7);
    for (short n = 1; n <= g.nbcells; n++) g.setcaseval(n, 1);
    // With no empty cell left there is nothing to pick, which 0 reports.
    EXPECT_EQ(g.casepeupossibles(), 0);
}

TEST_F(GridCandidates, FillingAFirstHexagonAndTheOneHexagonGrid) {
    clagririvu g;
    build(g, {"X", "XAAA"});
    g.generhexajeu(1);
    ASSERT_EQ(g.nbcells, 6);
    ASSERT_EQ(g.nbcomplete, 1);
    ASSERT_EQ(g.flag(clagririvu::bf_hexcells), 1);
    for (int trial = 0; trial < 20; trial++) {
        g.retourafixe();
        g.remplirunpremier();
        short values[6];
        g.gethexagoval(1, values);
        std::vector<short> sorted(values, values + 6);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<short>{1, 2, 3, 4, 5, 6}));
        for (short v = 1; v <= 6; v++) EXPECT_EQ(g.hexacontientval(1, v), 1);
        EXPECT_EQ(g.hexacontientval(1, 0), 0);
        EXPECT_EQ(g.nombrefixes(), 0);
    }
    // A grid whose only complete hexagon is the bare origin: nothing to fill, nothing written.
    clagririvu loose;
    build(loose, {"AAAA:AB", "BBBB:AF"});
    loose.remplirunpremier();
    EXPECT_EQ(loose.nombrevides(), 2);
}

// The hexagon list ends up without even the origin, unlike a build from an empty definition, which
// keeps it.
TEST_F(GridCandidates, OtherModesOfTheOneHexagonGridLeaveTheGridReleased) {
    clagririvu g;
    build(g, {"X", "XA"});
    g.generhexajeu(0);
    EXPECT_EQ(g.nbcells, 0);
    EXPECT_EQ(g.livovum.effectif(), 0);
    g.generhexajeu(7);
    EXPECT_EQ(g.nbcells, 0);
}

TEST_F(GridCandidates, HexagonLookupAndEditing) {
    clagririvu g;
    build(g, {"X", "XA"});
    // The origin gives 0, the same answer as for a missing hexagon, so this lookup cannot tell the
    // two apart. The name is normalised first: ADA reduces to A.
    EXPECT_EQ(g.yatilunhexa(""), 0);
    EXPECT_EQ(g.yatilunhexa("a"), 2);
    EXPECT_EQ(g.yatilunhexa("ADA"), 2);
    EXPECT_EQ(g.yatilunhexa("B"), 0);  // a partial hexagon is not found
    // Adding the hexagon also adds its cells: the count rises from 2 to 3 and CC:AB gets a number.
    g.creatoukillhexa(2, "cc");
    EXPECT_GT(g.yatilunhexa("CC"), 0);
    EXPECT_EQ(g.nbcomplete, 3);
    EXPECT_GT(g.numerodelacase("CC:AB"), 0);
    g.creatoukillhexa(9, "CC");
    EXPECT_EQ(g.yatilunhexa("CC"), 0);
    // The origin hexagon is never removed.
    g.creatoukillhexa(9, "DA");
    // DA reduces to the origin, so the request to remove it changes nothing and A keeps its place
    // in the list.
    EXPECT_EQ(g.yatilunhexa("A"), 2);
    g.creatoukillhexa(8, "");
    EXPECT_EQ(g.nbcomplete, 2);
}

TEST_F(GridCandidates, OppositeCellsLoseTheValueOnlyWhileTheRuleIsOn) {
    // Two cells of two hexagons apart, which share no point: the twelve-neighbour step never links
    // them, so only the opposite slot set by hand here can take the value from the far one.
    clagririvu g;
    build(g, {"X", "XAAA"});
    g.ajustepossicase();
    auto linked = [&](short a, short b) {
        for (short k = 0; k < 12; k++)
            if (g.voistable[a].voisins[k] == b) return true;
        return false;
    };
    short near = 1, far = 0;
    for (short n = 2; n <= g.nbcells && !far; n++)
        if (!linked(near, n) && !linked(n, near)) far = n;
    ASSERT_GT(far, 0);
    struct Case {
        const char* what;
        byte interdimini, gspstrict, gspinforce;
        unsigned short farmask;  // after 3 is placed in the near cell
    };
    const Case cases[] = {
        {"rule on", 0, 1, 0, 63 - 4},
        {"switched off by the game defaults", 1, 1, 0, 63},
        {"strict and the second tables in force", 0, 1, 1, 63},
        {"second tables in force, not strict", 0, 0, 1, 63 - 4},
    };
    const byte savedmini = _interdimini, savedstrict = _gspstrict;
    for (const Case& c : cases) {
        g.ajustepossicase();
        g.voistable[near].opposees[0] = far;
        _interdimini = c.interdimini;
        _gspstrict = c.gspstrict;
        g.gspinforce = c.gspinforce;
        EXPECT_EQ(g.interditrois(near, 3), c.farmask != 63 ? 1 : 0) << c.what;
        EXPECT_EQ(g.celltable[far].valuposs, c.farmask) << c.what;
        g.celltable[far].valuposs = 63;
        EXPECT_EQ(g.metencase(near, 3), 1) << c.what;
        EXPECT_EQ(g.celltable[far].valuposs, c.farmask) << c.what;
        // A filled opposite cell keeps its own mask.
        g.celltable[far].value = 5;
        g.celltable[far].valuposs = 16;
        EXPECT_EQ(g.interditrois(near, 5), 0) << c.what;
        EXPECT_EQ(g.celltable[far].valuposs, 16) << c.what;
        g.celltable[far].value = 0;
        g.celltable[near].value = 0;
    }
    _interdimini = savedmini;
    _gspstrict = savedstrict;
    g.gspinforce = 0;
}
