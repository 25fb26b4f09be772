// Tests of the play-state string: writing with its compressions, reading back, misfits and the replay queue.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/topology.h"
#include "tests/engine/grid_testing.h"
#include "tests/engine/gridgen.h"

namespace {

struct GridPlayState : ::testing::Test {
    void SetUp() override { globinitvocalcul(); }
};

// Cell states of a grid, value and mark mask per cell, set straight into the cell table.
struct State {
    short value;
    unsigned short marks;
};

void setstate(clagririvu& g, const std::vector<State>& cells) {
    g.fautunetabledescases();
    for (short n = 1; n <= g.nbcells && (size_t)n <= cells.size(); n++) {
        g.celltable[n].value = cells[(size_t)n - 1].value;
        g.celltable[n].possuser = cells[(size_t)n - 1].marks;
    }
}

std::string written(clagririvu& g, short mode = 3) {
    gstring out;
    g.getactudata(mode, out);
    return out.adr();
}

std::vector<std::string> queue() { return items(_listepossuval); }

// A grid of exactly n cells: the one-hexagon grid has six, a second hexagon one step away adds four.
void gridofcells(clagririvu& g, int n) {
    if (n == 6) build(g, {"X"});
    else build(g, {"X", "XA"});
    ASSERT_EQ(g.nbcells, n);
}

}  // namespace

TEST_F(GridPlayState, WritingWithCompressions) {
    struct Case {
        std::vector<State> cells;
        const char* text;
    };
    const State e{0, 0};
    const Case cases[] = {
        // Value letters, a run of four plain empty cells, marks 1 and 5 (mask 17 = lo 1, hi 2).
        {{{2, 0}, e, e, e, e, {0, 17}}, "BKG12"},
        {{e, e, e, e, e, e}, "KK"},
        {{e, e, e, e, e, {1, 0}}, "KHA"},
        {{{6, 0}, e, e, {3, 0}, e, {0, 56}}, "FH" "C" "G07"},
        // Marks of a cell holding a value are not written.
        {{{4, 63}, {0, 63}, {5, 8}, e, {0, 1}, {0, 7}}, "D77EG1070"},
    };
    for (const Case& c : cases) {
        clagririvu g;
        gridofcells(g, 6);
        setstate(g, c.cells);
        EXPECT_EQ(written(g), c.text);
    }
}

TEST_F(GridPlayState, OtherModesWriteEveryCell) {
    clagririvu g;
    gridofcells(g, 6);
    setstate(g, {{2, 9}, {0, 17}, {0, 0}, {6, 0}, {0, 56}, {0, 0}});
    EXPECT_EQ(written(g, 4), "001200000700");
    EXPECT_EQ(written(g, 5), "200600");
    EXPECT_EQ(written(g, 6), "121102000060007000");
    EXPECT_EQ(written(g, 0), "");
    EXPECT_EQ(written(g, 7), "");
}

TEST_F(GridPlayState, ReadingDecodesTokensAndQueuesThem) {
    struct Case {
        const char* text;
        std::vector<State> cells;
        std::vector<std::string> queued;
    };
    const State e{0, 0};
    const Case cases[] = {
        {"BKG12", {{2, 0}, e, e, e, e, {0, 17}}, {"v,1,2", "p,6,17"}},
        {"bkg12", {{2, 0}, e, e, e, e, {0, 17}}, {"v,1,2", "p,6,17"}},
        // A last digit alone is the low digit; a high digit outside 0..7 counts as 0 and goes with the low one.
        {"KH3", {e, e, e, e, e, {0, 3}}, {"p,6,3"}},
        {"K49FA", {e, e, e, {0, 4}, {6, 0}, {1, 0}}, {"p,4,4", "v,5,6", "v,6,1"}},
        // A character outside the alphabet takes one cell and leaves it empty; later cells keep their places.
        {"A BCDE", {{1, 0}, e, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, {"v,1,1", "v,3,2", "v,4,3", "v,5,4", "v,6,5"}},
    };
    for (const Case& c : cases) {
        clagririvu g;
        gridofcells(g, 6);
        setstate(g, {{3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}});
        _listepossuval.clear();
        g.setactudatabis(c.text);
        for (short n = 1; n <= 6; n++) {
            EXPECT_EQ(g.celltable[n].value, c.cells[(size_t)n - 1].value) << c.text << " cell " << n;
            EXPECT_EQ(g.celltable[n].possuser, c.cells[(size_t)n - 1].marks) << c.text << " cell " << n;
        }
        EXPECT_EQ(queue(), c.queued) << c.text;
    }
    _listepossuval.clear();
}

TEST_F(GridPlayState, ShortTextLeavesTheOtherCellsAndEmptyTextChangesNothing) {
    clagririvu g;
    gridofcells(g, 6);
    setstate(g, {{0, 5}, {4, 0}, {0, 0}, {6, 0}, {0, 2}, {1, 0}});
    g.setactudatabis("A");
    EXPECT_EQ(written(g), "ADGF20A");
    g.setactudatabis("");
    EXPECT_EQ(written(g), "ADGF20A");
    _listepossuval.clear();
}

TEST_F(GridPlayState, TooLongTextFallsBackToTheGivensAndReplaysNothing) {
    clagririvu g;
    build(g, {"X", "WPJ%100"});  // cell 1 (":AB") is a given of value 1
    g.fautappliquerniveau();
    ASSERT_EQ(g.celltable[1].fixed, 1);
    _listepossuval.clear();
    g.setactudatabis("GB");  // fits: queued
    ASSERT_EQ(queue(), (std::vector<std::string>{"v,2,2"}));
    g.celltable[4].possuser = 5;
    g.setactudatabis("ABCDEFA");  // seven tokens for six cells
    for (short n = 2; n <= 6; n++) {
        EXPECT_EQ(g.celltable[n].value, 0) << n;
        EXPECT_EQ(g.celltable[n].possuser, 0) << n;
    }
    EXPECT_EQ(g.celltable[1].value, 1);
    // Neither this text's lines nor the earlier ones come back at the first paint.
    EXPECT_EQ(queue(), std::vector<std::string>{});
    g.debutdaffichagrille();
    EXPECT_EQ(written(g), "AKH");
}

TEST_F(GridPlayState, GivenCellsKeepTheirValue) {
    clagririvu g;
    build(g, {"X", "WPJ%100"});
    g.fautappliquerniveau();
    // "G" and the given's own letter fit; nothing is written to the given or queued for it.
    for (const char* text : {"GB", "AB"}) {
        _listepossuval.clear();
        g.setactudatabis(text);
        EXPECT_EQ(g.celltable[1].value, 1) << text;
        EXPECT_EQ(g.celltable[2].value, 2) << text;
        EXPECT_EQ(queue(), (std::vector<std::string>{"v,2,2"})) << text;
    }
    // Another letter on the given is a misfit: the player's cells are emptied, the given stays.
    g.celltable[3].possuser = 9;
    g.setactudatabis("C");
    EXPECT_EQ(g.celltable[1].value, 1);
    EXPECT_EQ(g.celltable[2].value, 0);
    EXPECT_EQ(g.celltable[3].possuser, 0);
    _listepossuval.clear();
}

TEST_F(GridPlayState, ReadingOnAFreshGridBuildsTheCellTable) {
    clagririvu g;
    build(g, {"X"});
    ASSERT_EQ(g.flag(clagririvu::bf_celltable), 0);
    _listepossuval.clear();
    g.setactudatabis("C07K");
    ASSERT_EQ(g.flag(clagririvu::bf_celltable), 1);
    EXPECT_EQ(written(g), "C07KG");
    _listepossuval.clear();
}

TEST_F(GridPlayState, RoundTripOfRandomStates) {
    std::mt19937 rng(77);
    clagririvu g, h;
    lichavo lines;
    gridgen::fill(lines, [] {
        std::vector<std::string> e;
        for (const std::string& c : gridgen::names(gridgen::compactcentres(30))) e.push_back("X" + c);
        return e;
    }());
    g.setfromgrivecdef(lines);
    h.setfromgrivecdef(lines);
    g.fautunetabledescases();
    for (int trial = 0; trial < 40; trial++) {
        for (short n = 1; n <= g.nbcells; n++) {
            int kind = (int)(rng() % 4);
            g.celltable[n].value = kind == 0 ? (short)(1 + rng() % 6) : 0;
            g.celltable[n].possuser = kind == 1 ? (unsigned short)(1 + rng() % 63) : 0;
        }
        std::string text = written(g);
        _listepossuval.clear();
        h.setactudatabis(text.c_str());
        for (short n = 1; n <= g.nbcells; n++) {
            EXPECT_EQ(h.celltable[n].value, g.celltable[n].value) << text;
            EXPECT_EQ(h.celltable[n].possuser, g.celltable[n].value > 0 ? 0 : g.celltable[n].possuser) << text;
        }
        EXPECT_EQ(written(h), text);
    }
    _listepossuval.clear();
}

TEST_F(GridPlayState, StringsLongerThanSixteenBitPositions) {
    // Two characters per marked cell: more than 16,384 cells give a text past 32,767 characters.
    clagririvu g, h;
    lichavo lines;
    std::vector<std::string> e;
    for (const std::string& c : gridgen::names(gridgen::compactcentres(9000))) e.push_back("X" + c);
    gridgen::fill(lines, e);
    g.setfromgrivecdef(lines);
    ASSERT_GT(g.nbcells, 16400);
    g.fautunetabledescases();
    for (short n = 1; n <= g.nbcells; n++) g.celltable[n].possuser = (unsigned short)(1 + n % 63);
    g.celltable[g.nbcells].value = 6;
    std::string text = written(g);
    EXPECT_GT(text.size(), 32767u);
    EXPECT_EQ(text.back(), 'F');
    h.setfromgrivecdef(lines);
    _listepossuval.clear();
    h.setactudatabis(text.c_str());
    EXPECT_EQ(h.celltable[g.nbcells].value, 6);
    EXPECT_EQ(h.celltable[g.nbcells - 1].possuser, g.celltable[g.nbcells - 1].possuser);
    EXPECT_EQ(written(h), text);
    EXPECT_EQ(_listepossuval.effectif(), g.nbcells);
    _listepossuval.clear();
}

TEST_F(GridPlayState, CurrentValuesInNumberOrder) {
    clagririvu g;
    gridofcells(g, 10);
    setstate(g, {{1, 0}, {0, 5}, {6, 0}, {0, 0}, {2, 0}, {0, 0}, {0, 0}, {3, 0}, {4, 0}, {5, 0}});
    gstring out;
    EXPECT_EQ(g.getcurrentval(out), 10);
    EXPECT_STREQ(out.adr(), "1060200345");
}

TEST_F(GridPlayState, TheFirstPaintReplaysTheLastCellAndLeavesTheGivens) {
    // Read before the level is applied, as a grid load does: cell 1 becomes a given of value 1 only at
    // the first paint, so its queued letter must not come back over it; cell 6, the last, must.
    clagririvu g;
    build(g, {"X", "WPJ%100"});
    ASSERT_EQ(g.nbcells, 6);
    _listepossuval.clear();
    g.setactudatabis("BKGD");
    ASSERT_EQ(queue(), (std::vector<std::string>{"v,1,2", "v,6,4"}));
    g.debutdaffichagrille();
    EXPECT_EQ(g.celltable[1].fixed, 1);
    EXPECT_EQ(g.celltable[1].value, 1);
    EXPECT_EQ(g.celltable[6].value, 4);
    EXPECT_EQ(written(g), "AKGD");
    EXPECT_EQ(queue(), std::vector<std::string>{});
}
