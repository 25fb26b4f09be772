// Tests of the built-in grid catalogue file and of the design library that checks it.
#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "tools/gridsolver.h"
#include "tests/testhelpers.h"

#ifndef HEXA_GRIDS_FILE
#error "HEXA_GRIDS_FILE names the catalogue file"
#endif

namespace {

struct Catalogue : ::testing::Test {
    static cataloguefile file;
    static bool readok;
    static void SetUpTestSuite() {
        globinitvocalcul();
        _interdimini = 1;
        readok = file.read(HEXA_GRIDS_FILE);
    }
    void SetUp() override { ASSERT_TRUE(readok) << (file.errors.empty() ? "" : file.errors[0]); }
    // A catalogue grid as the game loads it, at its catalogue level.
    static void load(const catalogueentry& e, clagririvu& g, gridrule& rule) {
        cataloguebuild(g, file.lines(e.id), e.level);
        rule.fromgrid(g);
    }
};
cataloguefile Catalogue::file;
bool Catalogue::readok = false;

// A small grid built from definition elements, with its rule.
struct Small : ::testing::Test {
    void SetUp() override {
        globinitvocalcul();
        _interdimini = 1;
    }
    void make(const std::vector<std::string>& lines, short level = 0) {
        cataloguebuild(grid, lines, level);
        rule.fromgrid(grid);
    }
    int cell(const char* name) { return grid.numerodelacase(name) - 1; }
    clagririvu grid;
    gridrule rule;
};

}  // namespace

// ---- the loader split ----

TEST(CatalogueSplit, LevelFieldsCommentsAndEmptyFields) {
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        // A leading level field applies to the whole line; the next line starts without one.
        {{"%90, AWPJ , BVQJ", "CWRJ"}, {"AWPJ%90", "BVQJ%90", "CWRJ"}},
        // "%0" ends the suffix; a comment is dropped and keeps the suffix.
        {{"%85,AWPJ,# note,BWQJ,%0,CWRJ,%80,DWSJ"}, {"AWPJ%85", "BWQJ%85", "CWRJ", "DWSJ%80"}},
        // An empty field is a token made of the suffix alone; a final comma adds nothing.
        {{"%75,AWPJ,,BWQJ,"}, {"AWPJ%75", "%75", "BWQJ%75"}},
        {{"  %95 ,X, %0 , x"}, {"X%95", "x"}},
    };
    for (const Case& c : cases) {
        lichavo list;
        for (const std::string& l : c.lines) cataloguesplit(l.c_str(), list);
        EXPECT_EQ(items(list), c.tokens) << c.lines[0];
    }
}

TEST(CatalogueFile, ReadsKeyedLinesAndRefusesMalformedOnes) {
    const char* path = "catalogue_file_test.lit";
    FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("# comment\r\ngrid_1251_1[] = %80,WPJ\r\n\r\ngrid_1251_1[] = VQJ\ngridnames = 1251-1, 1904-2\n"
               "grid_1904_2[]=X\nnonsense\n",
               f);
    std::fclose(f);
    cataloguefile cf;
    EXPECT_FALSE(cf.read(path));
    ASSERT_EQ(cf.errors.size(), 1u);
    EXPECT_NE(cf.errors[0].find("line 7"), std::string::npos) << cf.errors[0];
    EXPECT_EQ(cf.lines("1251-1"), (std::vector<std::string>{"%80,WPJ", "VQJ"}));
    EXPECT_EQ(cf.lines("1904-2"), (std::vector<std::string>{"X"}));
    EXPECT_TRUE(cf.lines("1222-65").empty());
    EXPECT_EQ(cf.buttons(), (std::vector<std::string>{"1251-1", "1904-2"}));
    std::remove(path);
    EXPECT_FALSE(cf.read("no/such/file.lit"));
}

// ---- solver and rater on small grids ----

TEST_F(Small, SolverCountsNoneOneOrTwoSolutions) {
    make({"X"});
    ASSERT_EQ(rule.nbcells, 6);
    ASSERT_EQ(rule.groups.size(), 1u);
    std::vector<int> givens(6, 0);
    EXPECT_EQ(solvecount(rule, givens).solutions, 2);
    for (int c = 0; c < 5; c++) givens[(size_t)c] = c + 1;
    solveresult one = solvecount(rule, givens);
    EXPECT_EQ(one.solutions, 1);
    EXPECT_EQ(one.first[5], 6);
    givens[1] = 1;   // two equal values in one hexagon
    EXPECT_EQ(solvecount(rule, givens).solutions, 0);
}

// The solver's counts equal those of trying every value in every empty cell.
TEST_F(Small, SolverCountsLikeTryingEveryValue) {
    make({"X", "XA", "XAB"});
    std::vector<int> solution;
    ASSERT_TRUE(solvefill(rule, {}, 11, solution));
    std::mt19937 rng(5);
    std::vector<int> cells((size_t)rule.nbcells);
    std::iota(cells.begin(), cells.end(), 0);
    for (int round = 0; round < 12; round++) {
        std::shuffle(cells.begin(), cells.end(), rng);
        std::vector<int> open(cells.begin(), cells.begin() + 4 + round % 3);
        std::vector<int> givens = solution;
        for (int c : open) givens[(size_t)c] = 0;
        // Some rounds change a given, which may leave no solution.
        if (round % 4 == 3) givens[(size_t)cells[10]] = solution[(size_t)cells[10]] % 6 + 1;
        long tries = 1, count = 0;
        for (size_t k = 0; k < open.size(); k++) tries *= 6;
        std::vector<int> work = givens;
        for (long code = 0; code < tries; code++) {
            long rest = code;
            for (int c : open) {
                work[(size_t)c] = (int)(rest % 6) + 1;
                rest /= 6;
            }
            count += rule.consistent(work);
        }
        solveresult sr = solvecount(rule, givens, 100000);
        EXPECT_TRUE(sr.complete);
        EXPECT_EQ(sr.solutions, count) << round;
    }
}

TEST_F(Small, PartialHexagonsOnlyForbidEqualValues) {
    // Two hexagons one step apart: ten cells, and two partial hexagons of four cells each.
    make({"X", "XA"});
    ASSERT_EQ(rule.nbcells, 10);
    int complete = 0;
    for (size_t h = 0; h < rule.groups.size(); h++) {
        complete += rule.complete[h];
        EXPECT_EQ(rule.groups[h].size(), rule.complete[h] ? 6u : 3u);
    }
    EXPECT_EQ(complete, 2);
    std::vector<int> filled;
    ASSERT_TRUE(solvefill(rule, {}, 7, filled));
    EXPECT_TRUE(rule.consistent(filled));
    for (int v : filled) EXPECT_TRUE(v >= 1 && v <= 6);
}

TEST_F(Small, RaterStopsAtAFiveGivenHexagonOrAnEmptyOne) {
    make({"X"});
    rating r = raterate(rule, {1, 2, 3, 4, 5, 0});
    EXPECT_TRUE(r.solved);
    EXPECT_EQ(r.tier, tech_nakedsingle);
    EXPECT_EQ(r.uses[tech_nakedsingle], 1);
    EXPECT_EQ(r.empty, 1);
    // Nothing given: no technique finishes it and the search finds more than one solution.
    rating none = raterate(rule, std::vector<int>(6, 0));
    EXPECT_FALSE(none.solved);
    // Conflicting givens are no puzzle at all.
    EXPECT_FALSE(raterate(rule, {1, 1, 0, 0, 0, 0}).solved);
}

// Carved puzzles that need a technique are not finished without it, are finished with it and
// keep their one solution.
TEST_F(Small, EachTechniqueFinishesWhatTheEasierOnesCannot) {
    make({"X", "XA", "XB", "XC", "XD", "XE", "XF", "XAA", "XBB", "XCC", "XDD", "XEE", "XFF", "XAB", "XBC", "XCD",
          "XDE", "XEF", "XFA"});
    ASSERT_EQ(rule.nbcells, 54);
    for (int tier = tech_hiddensingle; tier <= tech_intersection; tier++) {
        SCOPED_TRACE(techniquename(tier));
        bool found = false;
        for (uint32_t seed = 1; seed < 40 && !found; seed++) {
            std::vector<int> solution;
            ASSERT_TRUE(solvefill(rule, {}, seed, solution));
            std::vector<int> order((size_t)rule.nbcells);
            std::iota(order.begin(), order.end(), 0);
            std::mt19937 rng(seed);
            std::shuffle(order.begin(), order.end(), rng);
            std::vector<int> g = solution;
            for (int c : order) {
                std::vector<int> t = g;
                t[(size_t)c] = 0;
                if (raterate(rule, t, tier).solved) g.swap(t);
            }
            rating r = raterate(rule, g, tier);
            ASSERT_TRUE(r.solved);
            if (r.tier != tier) continue;
            found = true;
            EXPECT_GT(r.uses[tier], 0);
            EXPECT_FALSE(raterate(rule, g, tier - 1).solved);
            solveresult sr = solvecount(rule, g);
            EXPECT_EQ(sr.solutions, 1);
            EXPECT_EQ(sr.first, solution);
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(Small, LevelDecidesTheShownCells) {
    // A single hexagon has declass offset 3: level 2 plays at level 5, code 95.
    make({"X,%95,WPJ,%90,VQJ"}, 2);
    EXPECT_EQ(grid.effectivelevel, 5);
    std::vector<int> shown = gridshown(grid), defined = griddefined(grid);
    EXPECT_EQ(shown[(size_t)cell(":AB")], 1);
    EXPECT_EQ(shown[(size_t)cell(":AF")], 0);
    EXPECT_EQ(defined[(size_t)cell(":AF")], 2);
    int givens = 0;
    for (int v : shown) givens += v > 0;
    EXPECT_EQ(givens, 1);
}

// ---- the catalogue itself ----

TEST_F(Catalogue, HoldsExactlyTheCatalogueLines) {
    std::set<std::string> keys;
    for (const catalogueentry& e : _catalogue) keys.insert(cataloguekey(e.id));
    for (const auto& entry : file.entries) {
        EXPECT_TRUE(keys.count(entry.key)) << "line " << entry.linenumber << ": " << entry.key;
        EXPECT_LE(entry.text.size(), 151u) << "line " << entry.linenumber;
        EXPECT_FALSE(entry.text.empty()) << "line " << entry.linenumber;
        for (char ch : entry.text)
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << "line " << entry.linenumber << ": byte " << (int)(unsigned char)ch;
    }
    for (const catalogueentry& e : _catalogue)
        EXPECT_EQ((int)file.lines(e.id).size(), e.lines) << e.id;
    std::vector<std::string> buttons = file.buttons();
    ASSERT_EQ(buttons.size(), 5u);
    std::set<std::string> distinct(buttons.begin(), buttons.end());
    EXPECT_EQ(distinct.size(), 5u);
    for (const std::string& b : buttons) EXPECT_NE(cataloguefind(b.c_str()), nullptr) << b;
}

TEST_F(Catalogue, EveryGridHasOneSolutionAtItsPlayedLevel) {
    // The six cells of the origin hexagon, by the engine's own naming.
    clagririvu origin;
    cataloguebuild(origin, {"X"}, 0);
    ASSERT_EQ(origin.nbcells, 6);
    for (const catalogueentry& e : _catalogue) {
        SCOPED_TRACE(e.id);
        clagririvu g;
        gridrule rule;
        load(e, g, rule);
        ASSERT_GT(g.nbcells, 6);
        for (short n = 1; n <= 6; n++) EXPECT_GT(g.numerodelacase(origin.nomcase(n)), 0) << origin.nomcase(n);

        // Every cell is defined with a value and a level code, and the values keep the rule.
        std::vector<int> defined = griddefined(g);
        for (short n = 1; n <= g.nbcells; n++) {
            EXPECT_GE(g.celltable[n].defvalue, 1) << g.nomcase(n);
            EXPECT_LE(g.celltable[n].defvalue, 6) << g.nomcase(n);
            short code = g.celltable[n].levelcode;
            EXPECT_EQ(clagririvu::sixtocent(clagririvu::centosix(code)), code) << g.nomcase(n);
        }
        EXPECT_TRUE(rule.consistent(defined));
        for (size_t h = 0; h < rule.groups.size(); h++) {
            if (!rule.complete[h]) continue;
            int seen = 0;
            for (int c : rule.groups[h]) seen |= 1 << (defined[(size_t)c] - 1);
            EXPECT_EQ(seen, 63);
        }

        // The givens of the played level have exactly one solution, the defined values.
        std::vector<int> shown = gridshown(g);
        solveresult sr = solvecount(rule, shown, 2);
        EXPECT_TRUE(sr.complete);
        EXPECT_EQ(sr.solutions, 1);
        EXPECT_EQ(sr.first, defined);
        int givens = 0;
        for (int v : shown) givens += v > 0;
        EXPECT_LT(givens, g.nbcells / 2);
    }
}

TEST_F(Catalogue, EngineEliminationIsTheSolverRule) {
    for (const catalogueentry& e : _catalogue) {
        SCOPED_TRACE(e.id);
        clagririvu g;
        gridrule rule;
        load(e, g, rule);
        g.fautunetablevoisidouble();
        std::vector<int> shown = gridshown(g);
        for (short n = 1; n <= g.nbcells; n++) {
            std::set<int> slots;
            for (short k = 0; k < 12; k++)
                if (g.casevoisine(n, k) > 0) slots.insert(g.casevoisine(n, k) - 1);
            const std::vector<int>& mine = rule.neighbours[(size_t)n - 1];
            EXPECT_EQ(slots, std::set<int>(mine.begin(), mine.end())) << g.nomcase(n);
            if (shown[(size_t)n - 1]) continue;
            int mask = 63;
            for (int m : mine)
                if (shown[(size_t)m]) mask &= ~(1 << (shown[(size_t)m] - 1));
            EXPECT_EQ(g.getvaluposs(n), mask) << g.nomcase(n);
        }
    }
}

TEST_F(Catalogue, GridsNeedNoGuessAndTheButtonGridsRise) {
    std::vector<rating> ratings;
    for (const std::string& id : file.buttons()) {
        const catalogueentry* e = cataloguefind(id.c_str());
        ASSERT_NE(e, nullptr) << id;
        clagririvu g;
        gridrule rule;
        load(*e, g, rule);
        rating r = raterate(rule, gridshown(g));
        EXPECT_TRUE(r.solved) << id;
        EXPECT_LT(r.tier, tech_trial) << id << ": " << r.text();
        if (!ratings.empty()) {
            EXPECT_LT(ratings.back(), r) << id << ": " << r.text();
        }
        ratings.push_back(r);
    }
}
