// Tests of the name-to-number indexes of a grid: they agree with a walk of the lists, ignore ASCII
// case, and follow the lists when the grid is rebuilt or a hexagon is added or removed.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/topology.h"
#include "tests/engine/grid_testing.h"
#include "tests/engine/gridgen.h"

namespace {

struct GridIndex : ::testing::Test {
    void SetUp() override { globinitrivutopo(); }
};

// Position of the first element equal to text ignoring ASCII case, 0 when absent.
short walk(const lichavo& list, const std::string& text) {
    short n = 1;
    for (lichavo::lichanode* p = list.head; p; p = p->next, n++) {
        std::string a = p->text, b = text;
        if (a.size() != b.size()) continue;
        bool same = true;
        for (size_t k = 0; k < a.size() && same; k++) same = std::toupper((unsigned char)a[k]) == std::toupper((unsigned char)b[k]);
        if (same) return n;
    }
    return 0;
}

std::string lower(std::string s) {
    for (char& c : s) c = (char)std::tolower((unsigned char)c);
    return s;
}

// Every cell and hexagon name (in both letter cases) and a few names that are not there.
void expectagrees(clagririvu& g) {
    for (const std::string& c : items(g.livotri)) {
        EXPECT_EQ(g.numerodelacase(c.c_str()), walk(g.livotri, c)) << c;
        EXPECT_EQ(g.numerodelacase(lower(c).c_str()), walk(g.livotri, c)) << c;
    }
    for (const std::string& h : items(g.livovum)) EXPECT_EQ(g.numerodelhexa(lower(h).c_str()), walk(g.livovum, h));
    for (const char* absent : {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA:AB", "A:AB ", ":AX", "", "A"})
        EXPECT_EQ(g.numerodelacase(absent), walk(g.livotri, absent)) << absent;
}

}  // namespace

TEST_F(GridIndex, AgreesWithTheListOnLongNamesInBothCases) {
    clagririvu g;
    std::vector<std::string> elements;
    for (const std::string& c : gridgen::names(gridgen::compactcentres(120))) elements.push_back("X" + c);
    build(g, elements);
    ASSERT_GT(g.nbcells, 200);
    expectagrees(g);
    // Names long enough to span several words of the hash differ only in their last letters.
    EXPECT_NE(g.numerodelacase(g.nomcase(g.nbcells)), g.numerodelacase(g.nomcase((short)(g.nbcells - 1))));
}

TEST_F(GridIndex, FollowsRebuildsAndHexagonEdits) {
    clagririvu g;
    build(g, {"X", "XAA"});
    short before = g.numerodelacase("AA:AB");
    ASSERT_GT(before, 0);
    build(g, {"XB", "XBB", "XDD"});
    EXPECT_EQ(g.numerodelacase("AA:AB"), 0);
    expectagrees(g);

    // The hexagon list is re-sorted by an addition, so every later centre moves up.
    g.ajoutunhexa("EE");
    EXPECT_GT(g.numerodelhexa("EE"), 0);
    expectagrees(g);

    g.supprimunhexa("BB");
    EXPECT_EQ(g.numerodelhexa("BB"), 0);
    g.fautbasexhaustive();
    expectagrees(g);
}

TEST_F(GridIndex, NeighbourTablesMatchTheNeighbourLines) {
    clagririvu g;
    std::vector<std::string> elements;
    for (const std::string& c : gridgen::names(gridgen::compactcentres(40))) elements.push_back("X" + c);
    build(g, elements);
    g.fautunetablevoisidouble();
    // Each line names its cell, then its neighbours; the table holds their numbers in that order.
    for (int list = 0; list < 2; list++) {
        lichavo& lines = list == 0 ? g.voislist1 : g.voislist2;
        structvoi* table = list == 0 ? g.voistable1 : g.voistable2;
        for (lichavo::lichanode* p = lines.head; p; p = p->next) {
            std::vector<std::string> fields;
            std::string text = p->text, field;
            for (char c : text) {
                if (c == ',') {
                    fields.push_back(field);
                    field.clear();
                } else {
                    field += c;
                }
            }
            short n = walk(g.livotri, fields[0]);
            ASSERT_GT(n, 0);
            for (size_t k = 1; k < fields.size(); k++)
                EXPECT_EQ(table[n].voisins[k - 1], walk(g.livotri, fields[k])) << p->text;
            if (fields.size() <= 12) {
                EXPECT_EQ(table[n].voisins[fields.size() - 1], 0);
            }
        }
    }
}
