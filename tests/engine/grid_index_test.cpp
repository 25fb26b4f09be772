// Tests of the name-to-number indexes of a grid: they agree with a walk of the lists, ignore ASCII
// case, and follow the lists when the grid is rebuilt or a hexagon is added or removed.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/cells.h"
#include "engine/gridtopology.h"
#include "engine/topology.h"
#include "tests/engine/grid_testing.h"
#include "tests/engine/gridgen.h"
#include "tests/testhelpers.h"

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

namespace {

// The nearest-item search by a scan in number order: first strict minimum, 0 beyond the limit.
template <class Position>
short scan(short count, int x, int y, int limit, Position position) {
    int best = 32760;
    short result = 0;
    for (short k = 1; k <= count; k++) {
        int cx, cy;
        position(k, cx, cy);
        int d = std::abs(x - cx) + std::abs(y - cy);
        if (d < best) {
            best = d;
            result = k;
        }
    }
    return best > limit ? 0 : result;
}

// Every search at points around the items and at random places of the frame.
void expectsearchesagree(clagririvu& g, unsigned seed) {
    g.fautcoordentableaux();
    g.fautunelivopoint();
    gricadre frame;
    g.posicadremax(frame);
    std::mt19937 rng(seed);
    std::vector<std::pair<int, int>> probes;
    for (int k = 0; k < 300; k++) {
        probes.emplace_back(std::uniform_int_distribution<int>(frame.left, frame.right)(rng),
                            std::uniform_int_distribution<int>(frame.bottom, frame.top)(rng));
        // Near an item: exactly on it, or a few pixels off, where ties and the limit matter.
        short n = (short)(1 + rng() % g.nbcells);
        int off = (int)(rng() % (g.pixelsize + 1)) - g.pixelsize / 2;
        probes.emplace_back(g.celltable[n].centrex + off, g.celltable[n].centrey - off / 2);
        short h = (short)(1 + rng() % g.nbhexas);
        probes.emplace_back(g.hexatable[h].centrex + off / 3, g.hexatable[h].centrey);
    }
    for (const auto& p : probes) {
        short x = (short)p.first, y = (short)p.second;
        short c = scan(g.nbcells, x, y, g.pixelsize / 2, [&](short n, int& cx, int& cy) {
            cx = g.celltable[n].centrex;
            cy = g.celltable[n].centrey;
        });
        EXPECT_EQ(g.caseproche(x, y), c) << x << "," << y;
        short h = scan(g.nbcomplete, x, y, g.pixelsize / 6, [&](short n, int& cx, int& cy) {
            cx = g.hexatable[n].centrex;
            cy = g.hexatable[n].centrey;
        });
        if (h == 0) {
            short k = scan(g.nbpartial, x, y, g.pixelsize / 4, [&](short n, int& cx, int& cy) {
                cx = g.hexatable[g.nbcomplete + n].centrex;
                cy = g.hexatable[g.nbcomplete + n].centrey;
            });
            h = k > 0 ? (short)(g.nbcomplete + k) : 0;
        }
        EXPECT_EQ(g.hexapartproche(x, y), h) << x << "," << y;
        short q = scan(g.nbpoints, x, y, g.pixelsize / 6, [&](short n, int& cx, int& cy) {
            short px, py;
            g.giveposipoint(g.nompoint(n), px, py);
            cx = px;
            cy = py;
        });
        EXPECT_EQ(g.pointproche(x, y), q) << x << "," << y;
    }
}

}  // namespace

TEST_F(GridIndex, NearestSearchesAgreeWithAScanAcrossSizesRebuildsAndClearedCells) {
    clagririvu g;
    std::vector<std::string> elements;
    for (const std::string& c : gridgen::names(gridgen::compactcentres(60))) elements.push_back("X" + c);
    build(g, elements);
    expectsearchesagree(g, 1);
    // A new size moves every centre and point; the searches must follow.
    g.settaillepix(70, 0);
    expectsearchesagree(g, 2);
    g.setangle(90);
    expectsearchesagree(g, 3);
    // Another grid in the same object.
    build(g, {"X", "XAA", "XBB", "XEE"});
    expectsearchesagree(g, 4);
    // A cleared cell keeps its number with its centre at the origin.
    g.casetoutclear(3);
    EXPECT_EQ(g.caseproche(0, 0), scan(g.nbcells, 0, 0, g.pixelsize / 2, [&](short n, int& cx, int& cy) {
        cx = g.celltable[n].centrex;
        cy = g.celltable[n].centrey;
    }));
}

// The lattice reading of normal names, against the normal form of the cell functions: long runs
// in mixed case are read, and any text whose normal form differs is refused.
TEST_F(GridIndex, NormalNamesAreReadInEitherCaseAndOthersRefused) {
    std::mt19937 rng(5);
    const char* suffixes[3] = {"", ":AB", ":AF"};
    for (int round = 0; round < 3000; round++) {
        int x = (int)(rng() % 81) - 40, y = (int)(rng() % 81) - 40, kind = (int)(rng() % 3);
        std::string name = gridgen::pointname(x, y, suffixes[kind]);
        std::string text = name;
        for (char& c : text)
            if (rng() % 3 == 0) c = (char)std::tolower((unsigned char)c);
        int mode = (int)(rng() % 4);
        if (mode == 1 && text.size() > 4) {
            // A letter of the path changed.
            size_t at = rng() % (text.size() - 3);
            text[at] = (char)('A' + (text[at] - 'A' + 1 + rng() % 5) % 6);
        } else if (mode == 2) {
            // A letter more in the path.
            size_t pathlen = text.size() - std::strlen(suffixes[kind]);
            text.insert(rng() % (pathlen + 1), 1, (char)('A' + rng() % 6));
        }
        int rx, ry, rkind;
        bool read = toponormalname(text.c_str(), text.size(), rx, ry, rkind);
        std::string upper = text;
        for (char& c : upper) c = (char)std::toupper((unsigned char)c);
        // The cell normal form keeps whatever follows the colon, so a damaged suffix is judged here.
        size_t colon = upper.find(':');
        std::string suffix = colon == std::string::npos ? "" : upper.substr(colon);
        bool knownsuffix = suffix == "" || suffix == ":AB" || suffix == ":AF";
        gstring normal;
        if (kind == 0) {
            std::string withcell = upper + ":AB";
            chemieuxcasedec(normal, withcell.c_str());
            std::string n = normal.adr();
            EXPECT_EQ(read, knownsuffix && n == withcell) << text;
        } else {
            chemieuxcasedec(normal, upper.c_str());
            EXPECT_EQ(read, knownsuffix && std::string(normal.adr()) == upper) << text;
        }
        if (read && mode == 0) {
            EXPECT_EQ(rx, x);
            EXPECT_EQ(ry, y);
            EXPECT_EQ(rkind, kind);
        }
    }
}
