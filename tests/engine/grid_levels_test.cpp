// Tests of difficulty levels: codes, declass offset, the level-7 rule, applying a level, labels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/topology.h"
#include "tests/engine/grid_testing.h"

namespace {

struct GridLevels : ::testing::Test {
    void SetUp() override { globinitrivutopo(); }
};

// One hexagon whose six cells carry the level codes 75, 100, 120, 90, none and 85.
const std::vector<std::string> kgivens = {"X", "WPJ%75", "VQJ%100", "CVRJ%120", "DWSJ%90", "DVTJ", "EWUJ%85"};

short cell(clagririvu& g, const char* name) { return g.numerodelacase(name); }

}  // namespace

TEST_F(GridLevels, CodesAndLevelsConvertBothWays) {
    const short codes[] = {75, 80, 85, 90, 95, 100, 120};
    for (short level = 1; level <= 7; level++) {
        EXPECT_EQ(clagririvu::sixtocent(level), codes[level - 1]);
        EXPECT_EQ(clagririvu::centosix(codes[level - 1]), level);
    }
    EXPECT_EQ(clagririvu::sixtocent(0), 75);
    EXPECT_EQ(clagririvu::sixtocent(8), 75);
    EXPECT_EQ(clagririvu::sixtocent(-3), 75);
    EXPECT_EQ(clagririvu::centosix(50), 1);
    EXPECT_EQ(clagririvu::centosix(0), 1);
    EXPECT_EQ(clagririvu::centosix(101), 1);
}

TEST_F(GridLevels, LabelsInBothLanguagesInCodePage1252) {
    struct Label {
        short level;
        const char* number;
        const char* french;
        const char* english;
    };
    const Label labels[] = {
        {1, "1", "1-tr\xE8s facile", "1-very easy"},   {2, "2", "2-facile", "2-easy"},
        {3, "3", "3-moyen", "3-middle"},               {4, "4", "4-moyen haut", "4-high middle"},
        {5, "5", "5-difficile", "5-difficult"},        {6, "6", "6-tr\xE8s difficile", "6-very difficult"},
        {7, "7", "7-diabolique", "7-diabolic"},        {0, "x", "xxx", "xxx"},
        {8, "x", "xxx", "xxx"},                        {-1, "x", "xxx", "xxx"},
    };
    for (const Label& l : labels) {
        gstring number, french, english;
        clagririvu::texteniv(number, french, english, l.level);
        EXPECT_STREQ(number.adr(), l.number) << l.level;
        EXPECT_STREQ(french.adr(), l.french) << l.level;
        EXPECT_STREQ(english.adr(), l.english) << l.level;
    }
    // The accented letter is the single byte 0xE8.
    gstring number, french, english;
    clagririvu::texteniv(number, french, english, 6);
    ASSERT_EQ(std::strlen(french.adr()), 16u);
    EXPECT_EQ((unsigned char)french.adr()[4], 0xE8);
    EXPECT_EQ(french.adr()[5], 's');
}

TEST_F(GridLevels, DeclassOffsetFollowsTheMostSurroundedHexagon) {
    struct Case {
        std::vector<std::string> lines;
        short offset;
    };
    const Case cases[] = {
        {{"X"}, 3},
        {{"X", "XA"}, 3},
        {{"X", "XA", "XB", "XC", "XD"}, 2},
        {{"X", "XA", "XB", "XC", "XD", "XE"}, 1},
        {{"X", "XA", "XB", "XC", "XD", "XE", "XF"}, 0},
    };
    for (const Case& c : cases) {
        clagririvu g;
        build(g, c.lines);
        g.declassecalc();
        EXPECT_EQ(g.declassoffset, c.offset) << c.lines.size();
    }
}

TEST_F(GridLevels, RequestedLevelPlusOffsetGivesTheEffectiveLevel) {
    struct Case {
        short requested, offset, effective, displayed, wanted, effcode;
    };
    // One hexagon has offset 3; the origin with four, five or six neighbouring centres 2, 1 or 0.
    const Case cases[] = {
        {4, 3, 6, 4, 90, 100}, {1, 3, 4, 1, 75, 90}, {3, 3, 6, 3, 85, 100}, {6, 3, 6, 6, 100, 100},
        {3, 2, 5, 3, 85, 95},  {5, 2, 6, 5, 95, 100}, {1, 2, 3, 1, 75, 85},  {2, 1, 3, 2, 80, 85},
        {6, 1, 6, 6, 100, 100}, {3, 0, 3, 3, 85, 85}, {1, 0, 1, 1, 75, 75},  {5, 0, 5, 5, 95, 95},
    };
    const std::vector<std::string> around = {"XA", "XB", "XC", "XD", "XE", "XF"};
    for (const Case& c : cases) {
        clagririvu g;
        std::vector<std::string> def = {"X"};
        if (c.offset < 3) def.insert(def.end(), around.begin(), around.begin() + (6 - c.offset));
        build(g, def);
        g.bonsniveaux(c.requested);
        EXPECT_EQ(g.declassoffset, c.offset);
        EXPECT_EQ(g.requestedlevel, c.requested);
        EXPECT_EQ(g.effectivelevel, c.effective) << c.requested << "/" << c.offset;
        EXPECT_EQ(g.displayedlevel, c.displayed);
        EXPECT_EQ(g.wantedcode, c.wanted);
        EXPECT_EQ(g.effectivecode, c.effcode);
        EXPECT_EQ(g.levelsettled, 1);
    }
}

TEST_F(GridLevels, LevelSevenNeedsCodes100And120InTheCellTable) {
    // Before the cell table exists there is no level-7 data: 120 falls back to 100, level 7 to 6.
    clagririvu g;
    build(g, kgivens);
    EXPECT_EQ(g.fixenivoulu(120), 100);
    EXPECT_EQ(g.wantedcode, 100);
    EXPECT_EQ(g.levelsettled, 0);
    g.bonsniveaux(7);
    EXPECT_EQ(g.effectivelevel, 6);
    EXPECT_EQ(g.displayedlevel, 6);
    EXPECT_EQ(g.wantedcode, 120);
    EXPECT_EQ(g.effectivecode, 100);

    // With the givens in the cell table: level 7 shows only the cells of code 120.
    g.fautvalfixentables();
    EXPECT_EQ(g.yaniveausept(), 1);
    EXPECT_EQ(g.fixenivoulu(120), 120);
    g.bonsniveaux(7);
    EXPECT_EQ(g.effectivelevel, 7);
    EXPECT_EQ(g.displayedlevel, 7);
    EXPECT_EQ(g.effectivecode, 120);
    g.fautappliquerniveau();
    EXPECT_EQ(g.appliedcode, 120);
    for (short n = 1; n <= g.nbcells; n++) {
        bool top = n == cell(g, "C:AF");
        EXPECT_EQ(g.casestfixe(n), top ? 1 : 0) << g.nomcase(n);
        EXPECT_EQ(g.getcaseval(n), top ? 3 : 0) << g.nomcase(n);
    }

    // Code 120 without code 100: the 120 codes become 100 and level 7 falls back to 6.
    clagririvu h;
    build(h, {"X", "WPJ%75", "CVRJ%120", "DWSJ%120"});
    h.fautvalfixentables();
    h.bonsniveaux(7);
    EXPECT_EQ(h.effectivelevel, 6);
    EXPECT_EQ(h.displayedlevel, 6);
    EXPECT_EQ(h.wantedcode, 120);
    EXPECT_EQ(h.effectivecode, 100);
    EXPECT_EQ(h.celltable[cell(h, "C:AF")].levelcode, 100);
    EXPECT_EQ(h.celltable[cell(h, "D:AB")].levelcode, 100);
    EXPECT_EQ(h.celltable[cell(h, ":AB")].levelcode, 75);
}

TEST_F(GridLevels, ApplyingALevelShowsTheCodesAtOrAboveTheThreshold) {
    struct Case {
        short level;   // on one hexagon the offset 3 raises it
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        {1, {":AF", "C:AF", "D:AB"}},   // level 4: codes 90 and more
        {2, {":AF", "C:AF"}},           // level 5: 95 and more
        {3, {":AF", "C:AF"}},           // level 6: 100 and more
    };
    for (const Case& c : cases) {
        clagririvu g;
        build(g, kgivens);
        g.fixenivoulu(100);
        g.bonsniveaux(c.level);
        g.fautappliquerniveau();
        EXPECT_EQ(g.appliedcode, g.effectivecode);
        for (short n = 1; n <= g.nbcells; n++) {
            bool shown = false;
            for (const char* s : c.shown) shown = shown || n == cell(g, s);
            EXPECT_EQ(g.casestfixe(n), shown ? 1 : 0) << c.level << " " << g.nomcase(n);
            EXPECT_EQ(g.getcaseval(n) > 0, shown) << c.level << " " << g.nomcase(n);
        }
    }
}

TEST_F(GridLevels, ApplyingRestoresGivensEmptiesOtherCellsAndKeepsMarks) {
    clagririvu g;
    build(g, kgivens);
    g.bonsniveaux(3);   // effective level 6, code 100
    g.fautappliquerniveau();
    short given = cell(g, ":AF"), free = cell(g, "D:AF"), low = cell(g, ":AB");
    ASSERT_EQ(g.getcaseval(given), 2);
    // The player erases a given, fills a free cell and marks another.
    g.celltable[given].value = 0;
    g.celltable[free].value = 4;
    g.celltable[low].possuser = 9;
    g.celltable[low].valuposs = 5;
    // Nothing changes while the applied code is the effective one.
    g.fautappliquerniveau();
    EXPECT_EQ(g.getcaseval(given), 0);
    EXPECT_EQ(g.getcaseval(free), 4);
    g.appliquerniveau();
    EXPECT_EQ(g.getcaseval(given), 2);
    EXPECT_EQ(g.casestfixe(given), 1);
    EXPECT_EQ(g.getcaseval(free), 0);
    EXPECT_EQ(g.casestfixe(free), 0);
    EXPECT_EQ(g.celltable[low].possuser, 9);
    EXPECT_EQ(g.celltable[low].valuposs, 5);

    // A grid without givens is left alone.
    clagririvu h;
    build(h, {"X"});
    h.fautunetabledescases();
    h.celltable[1].value = 3;
    h.appliquerniveau();
    h.fautappliquerniveau();
    EXPECT_EQ(h.getcaseval(1), 3);
    EXPECT_EQ(h.appliedcode, 0);
}

TEST_F(GridLevels, ChangingTheWantedCodeUnsettlesAndReappliesTheLevel) {
    clagririvu g;
    build(g, kgivens);
    g.setniveau(75);
    // Unsettled: the wanted code 75 gives level 1, raised by the offset 3 to level 4 (code 90).
    EXPECT_EQ(g.levelsettled, 1);
    EXPECT_EQ(g.requestedlevel, 1);
    EXPECT_EQ(g.effectivecode, 90);
    EXPECT_EQ(g.appliedcode, 90);
    EXPECT_EQ(g.casestfixe(cell(g, "D:AB")), 1);
    // A wanted code of 74 or less counts as 100.
    g.setniveau(10);
    EXPECT_EQ(g.requestedlevel, 6);
    EXPECT_EQ(g.appliedcode, 100);
    EXPECT_EQ(g.casestfixe(cell(g, "D:AB")), 0);
    // A cell table built again forgets the applied code.
    g.killtabledescases();
    EXPECT_EQ(g.appliedcode, 0);
    EXPECT_EQ(g.yaleuboniveau(), 0);
}

TEST_F(GridLevels, DisplayTextByKind) {
    clagririvu g;
    build(g, {"X"});
    g.effectivecode = 95;
    g.declassoffset = 2;
    g.displayedlevel = 4;
    g.requestedlevel = 3;
    struct Case {
        short kind;
        byte flag;
        short level;
        const char* text;
    };
    const Case cases[] = {
        {13, 1, 3, "3-middle"}, {13, 0, 3, "3"},        {14, 1, 3, "3-moyen"}, {11, 0, 4, "4"},
        {10, 1, 4, "4-high middle"}, {11, 1, 4, "4-moyen haut"}, {12, 1, 5, "5-difficile"}, {15, 0, 3, "3"},
        {99, 1, 5, "5-difficile"},
    };
    for (const Case& c : cases) {
        gstring out;
        EXPECT_EQ(g.libniveaubis(out, c.kind, c.flag), c.level) << c.kind;
        EXPECT_STREQ(out.adr(), c.text) << c.kind << "/" << (int)c.flag;
    }
    // Level 7 is never lowered by the offset.
    g.effectivecode = 120;
    gstring out;
    EXPECT_EQ(g.libniveaubis(out, 13, 0), 7);
}

TEST_F(GridLevels, DefinedValuesFromThePlayerAndTheirRelease) {
    clagririvu g;
    build(g, {"X", "WPJ%75"});
    g.fautvalfixentables();
    short a = cell(g, ":AB"), b = cell(g, "C:AF");
    g.celltable[a].value = 1;
    g.celltable[b].value = 5;
    g.memodef(95);
    EXPECT_EQ(g.celltable[a].levelcode, 75);   // already defined: kept
    EXPECT_EQ(g.celltable[b].levelcode, 95);
    EXPECT_EQ(g.celltable[b].defvalue, 5);
    g.raznidef();
    for (short n = 1; n <= g.nbcells; n++) {
        EXPECT_EQ(g.celltable[n].levelcode, 0);
        EXPECT_EQ(g.celltable[n].defvalue, 0);
    }
}

TEST_F(GridLevels, IsolationAndDistanceScores) {
    // Two hexagons three steps apart share no vertex: filling one leaves the other unreachable.
    clagririvu g;
    build(g, {"X", "XAAA"});
    g.fautunetabledescases();
    short filled = cell(g, ":AB");
    g.celltable[filled].value = 1;
    g.isolement();
    EXPECT_EQ(g.celltable[filled].workscore, 0);
    EXPECT_EQ(g.celltable[cell(g, ":AF")].workscore, 4);      // five neighbours, one filled
    EXPECT_EQ(g.celltable[cell(g, "AAA:AB")].workscore, 5);
    g.eloignement();
    EXPECT_EQ(g.celltable[filled].workscore, 0);
    EXPECT_EQ(g.celltable[cell(g, "D:AF")].workscore, 1);
    EXPECT_EQ(g.celltable[cell(g, "AAA:AB")].workscore, g.nbcells + 5);

    // The most isolated empty cell lies in the untouched hexagon; a full grid has none.
    for (int k = 0; k < 10; k++) {
        short n = g.casisolee();
        ASSERT_GT(n, 0);
        EXPECT_EQ(g.celltable[n].workscore, 5);
        EXPECT_EQ(g.nomcase(n)[0], 'A');
    }
    for (short n = 1; n <= g.nbcells; n++) g.celltable[n].value = 2;
    EXPECT_EQ(g.casisolee(), 0);
}
