// Tests of the built-in grid catalogue: the line splitter, the catalogue query, loading into a slot, the name list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/topology.h"
#include "shell/catalogue.h"
#include "shell/gridpage.h"
#include "tests/shell/shell_testing.h"

namespace {

using texts = std::vector<std::string>;

struct CatalogueEntry {
    const char* id;
    short level;
    short lines;
    short cells;   // as the design tool counted them
};

const CatalogueEntry kcatalogue[] = {
    {"1814-13", 4, 11, 216}, {"1803-27", 5, 12, 234}, {"1904-2", 5, 12, 234}, {"1805-10", 6, 15, 294},
    {"1728-1", 6, 21, 414},  {"1251-1", 2, 5, 72},    {"1251-2", 3, 6, 105},  {"1251-3", 4, 6, 126},
    {"1222-65", 5, 5, 108},  {"1239-1", 6, 13, 260},
};

struct Catalogue : ::testing::Test {
    void SetUp() override { globinitvocalcul(); }
};

texts tokens(const texts& lines) {
    lichavo list;
    for (const std::string& l : lines) decoupeligridef(l.c_str(), list);
    return items(list);
}

TEST(CatalogueLines, LevelSuffixesCommentsAndEmptyFields) {
    struct {
        texts lines;
        texts want;
    } cases[] = {
        // A "%" field applies to the fields after it on its line only.
        {{"%90,A,B", "C"}, {"A%90", "B%90", "C"}},
        {{"A,%85,B,%80,C"}, {"A", "B%85", "C%80"}},
        // "%0" ends the suffix.
        {{"%85,A,%0,B"}, {"A%85", "B"}},
        // A comment anywhere is dropped and leaves the suffix as it was.
        {{"#head,A", "%85,A,#note,B", "%75, # blanks first ,C"}, {"A", "A%85", "B%85", "C%75"}},
        // Two commas in a row: an empty field, a token made of the suffix alone; a final comma opens none.
        {{"A,,B", "%80,A,,B,"}, {"A", "", "B", "A%80", "%80", "B%80"}},
        // Fields are trimmed of blanks.
        {{"  A ,  B  ,%95 , C"}, {"A", "B", "C%95"}},
        // An empty line gives nothing; a line of blanks one empty field.
        {{"", "   "}, {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(tokens(c.lines), c.want) << c.lines[0];
}

TEST_F(Catalogue, QueryGivesLevelAndPlainLinesOfEachGrid) {
    for (const CatalogueEntry& e : kcatalogue) {
        _ligridef.clear();
        _nigridef = 0;
        _demonumero = _grinombre = 0;
        ASSERT_EQ(grilledef(e.id), 1) << e.id;
        EXPECT_EQ(_nigridef, e.level) << e.id;
        EXPECT_EQ(_ligridef.effectif(), e.lines) << e.id;
        EXPECT_EQ(_demonumero, 91);
        EXPECT_EQ(_grinombre, 5);
        // Unscrambled: every line opens with a level field and holds the grammar's letters only.
        for (const std::string& line : items(_ligridef)) {
            EXPECT_EQ(line[0], '%') << e.id << ": " << line;
            EXPECT_EQ(line.find_first_not_of("%,0123456789ABCDEFPQRSTUVWJ"), std::string::npos) << e.id << ": " << line;
        }
    }
    _ligridef.clear();
}

TEST_F(Catalogue, UnknownIdsAppendNothingButSetTheEditionAndCount) {
    for (const char* id : {"X", "", "1814-1", "1814-130", "1251"}) {
        _ligridef.clear();
        _nigridef = 7;
        _demonumero = _grinombre = 0;
        EXPECT_EQ(grilledef(id), 0) << id;
        EXPECT_TRUE(_ligridef.isempty());
        EXPECT_EQ(_nigridef, 7);
        EXPECT_EQ(_demonumero, 91);
        EXPECT_EQ(_grinombre, 5);
    }
}

TEST_F(Catalogue, LoadingEachGridBuildsItWithTheCatalogueLevelSettled) {
    for (const CatalogueEntry& e : kcatalogue) {
        _grafficher = 0;
        grilleload(0, e.id);
        clagripage& g = _grilleram[0];
        EXPECT_STREQ(g.nom.text, e.id);
        EXPECT_STREQ(g.gridname.text, e.id);
        EXPECT_EQ(g.nbcells, e.cells) << e.id;
        EXPECT_GT(g.nbcomplete, 0) << e.id;
        EXPECT_TRUE(g.flag(clagririvu::bf_givens)) << e.id;
        EXPECT_EQ(g.levelsettled, 1) << e.id;
        EXPECT_EQ(g.requestedlevel, e.level) << e.id;
        EXPECT_EQ(g.displayedlevel, e.level) << e.id;
        EXPECT_EQ(g.wantedcode, clagririvu::sixtocent(e.level)) << e.id;
        // Candidates computed: the cell table exists, every cell still empty with all six values.
        ASSERT_TRUE(g.flag(clagririvu::bf_celltable)) << e.id;
        EXPECT_EQ(g.getvaluposs(1), 63) << e.id;
        EXPECT_EQ(g.getvaluposs(g.nbcells), 63) << e.id;
        // Every token carries the level field it came after.
        for (const std::string& t : items(g.deflist)) {
            size_t pct = t.find('%');
            ASSERT_NE(pct, std::string::npos) << e.id << ": " << t;
            EXPECT_NE(t.substr(pct), "%0");
        }
        EXPECT_TRUE(_ligridef.isempty());
        EXPECT_EQ(_grafficher, 6);
        EXPECT_EQ(_demonumero, 91);
    }
}

TEST_F(Catalogue, LoadingTheSameIdTwiceGivesTheSameList) {
    grilleload(0, "1251-2");
    texts first = items(_grilleram[0].deflist);
    short cells = _grilleram[0].nbcells;
    grilleload(0, "1251-2");
    EXPECT_EQ(items(_grilleram[0].deflist), first);
    EXPECT_EQ(_grilleram[0].nbcells, cells);
    EXPECT_FALSE(first.empty());
}

// The grid built last is not built again, yet it starts from its givens as a new build does: the values
// and pencil marks played on it are gone, the givens stay.
TEST_F(Catalogue, LoadingTheGridBuiltLastAgainStartsFromItsGivens) {
    clagripage& g = _grilleram[0];
    grilleload(0, "1251-2");
    g.debutdaffichagrille();
    std::vector<short> donnees;
    for (short c = 1; c <= g.nbcells; c++) donnees.push_back(g.casestfixe(c) ? g.getcaseval(c) : 0);
    short joues = 0;
    for (short c = 1; c <= g.nbcells; c++) {
        if (g.casestfixe(c)) continue;
        if (joues++ % 2)
            g.celltable[c].value = 4;
        else
            g.celltable[c].possuser = 6;
    }
    ASSERT_GT(joues, 2);
    grilleload(0, "1251-2");
    EXPECT_STREQ(_grilledeja.text, "1251-2,");
    g.debutdaffichagrille();
    std::vector<short> valeurs;
    short marques = 0;
    for (short c = 1; c <= g.nbcells; c++) {
        valeurs.push_back(g.getcaseval(c));
        marques = (short)(marques + (g.celltable[c].possuser != 0));
    }
    EXPECT_EQ(valeurs, donnees);
    EXPECT_EQ(marques, 0);
}

TEST_F(Catalogue, AnUnknownIdLeavesTheSlotAsItWas) {
    grilleload(0, "1251-1");
    clagripage& g = _grilleram[0];
    texts list = items(g.deflist);
    short cells = g.nbcells;
    short level = g.requestedlevel;
    _grafficher = 0;
    for (const char* id : {"X", ""}) {
        _nigridef = 4;
        grilleload(0, id);
        EXPECT_STREQ(g.nom.text, "1251-1");
        EXPECT_EQ(items(g.deflist), list);
        EXPECT_EQ(g.nbcells, cells);
        EXPECT_EQ(g.requestedlevel, level);
        EXPECT_EQ(_nigridef, 0);
        EXPECT_TRUE(_ligridef.isempty());
        EXPECT_EQ(_grafficher, 6);
        EXPECT_EQ(_grinombre, 5);
    }
}

TEST_F(Catalogue, TheNameListHoldsFiveCatalogueIds) {
    nomgrinit();
    lichavo names;
    gstring list;
    list.set(_nomdegrinu.text);
    names.setfromgskill(list);
    ASSERT_EQ(names.effectif(), 5) << _nomdegrinu.text;
    for (const std::string& id : items(names)) {
        _ligridef.clear();
        EXPECT_EQ(grilledef(id.c_str()), 1) << id;
    }
    _ligridef.clear();
}

}  // namespace
