// Tests of the definition-text writers: elements from the tables, grouped stored lines, grid-file lines,
// text pictures and the element field readers, with round trips through the reader and the builder.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/topology.h"
#include "tests/engine/grid_testing.h"
#include "tests/engine/gridgen.h"
#include "tests/testhelpers.h"

namespace {

// Each test starts with globinitvocalcul, so no test depends on another one having called it
// first.
struct GridWriters : ::testing::Test {
    void SetUp() override { globinitvocalcul(); }
};

// Runs parligne on a fresh grid, so the result depends on nothing but the elements and gspwanted,
// which has to be set before the call. parligne rewrites the list in place, hence the result is
// read from the list that went in.
std::vector<std::string> grouped(const std::vector<std::string>& elements, byte gsp = 0) {
    clagririvu g;
    g.gspwanted = gsp;
    lichavo list;
    fill(list, elements);
    g.parligne(list);
    return items(list);
}

// Stored lines read back into elements: "%" tokens set the suffix of the following tokens of the
// same line ("%0" clears it), "#" tokens are skipped, every other token gets the suffix appended.
std::vector<std::string> readstored(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        // Declared inside the line loop, so a level set on one line does not reach the next.
        // "%95,BVRK,%0,XB," reads back as "BVRK%95" and "XB".
        std::string suffix;
        for (const std::string& t : fields(line)) {
            if (t.empty() || t[0] == '#') continue;
            if (t[0] == '%') suffix = t == "%0" ? "" : t;
            else out.push_back(t + suffix);
        }
    }
    return out;
}

// A generated grid: a compact region of hexagons, some loose cells with values, and values with level
// codes (or none) on a part of the cells of the hexagons.
std::vector<std::string> generated(uint32_t seed, int hexagons) {
    std::mt19937 rng(seed);
    const short codes[] = {0, 75, 80, 85, 90, 95, 100, 120};
    std::vector<std::string> elements;
    for (const auto& c : gridgen::names(gridgen::compactcentres(hexagons))) elements.push_back("X" + c);
    // This first grid is built from the hexagons alone, to let the builder derive the list of
    // their cells; values are then put on cells taken from that list.
    clagririvu shape;
    build(shape, elements);
    std::vector<std::string> cells = items(shape.livotri);
    // Four random cells within 6 steps of the origin. Nothing keeps them apart from the region or
    // from each other, so one cell may be named by two elements.
    gridgen::Figure loose = gridgen::randomfigure(seed, 6, 0, 4);
    for (const auto& c : loose.cells) cells.push_back(c);
    for (size_t k = 0; k < cells.size(); k++) {
        // The loose cells were appended last, so the position tells them apart. They always get an
        // element, since nothing else would bring them into the grid, while about one region cell
        // in three is left without a value.
        bool isloose = k >= cells.size() - loose.cells.size();
        if (!isloose && rng() % 3 == 0) continue;
        std::string name = cells[k];
        size_t colon = name.find(':');
        // Turns a cell name into the short form: "AAB:AF" with a draw of 2 and level 95 becomes
        // "AABVRJ%95". The letters P to U stand for the values 1 to 6, and J gives status 0.
        std::string element = name.substr(0, colon) + (name.substr(colon) == ":AB" ? "W" : "V");
        element += (char)('P' + rng() % 6);
        element += 'J';
        short code = codes[rng() % 8];
        if (code) element += "%" + std::to_string(code);
        elements.push_back(element);
    }
    return elements;
}

// Compares the hexagon, cell and given lists in their stored order, not just as sets. The text in
// what names the seed in a failure.
void expectsamegrid(clagririvu& a, clagririvu& b, const std::string& what) {
    EXPECT_EQ(items(a.livovum), items(b.livovum)) << what;
    EXPECT_EQ(items(a.livotri), items(b.livotri)) << what;
    EXPECT_EQ(items(a.givens), items(b.givens)) << what;
}

}  // namespace

TEST_F(GridWriters, GroupingFollowsTheWorkedExample) {
    // A group states its level once and its elements drop their own suffix; within the group the
    // later input comes first, BVRK before A2BWPJ. The "%0" before XB is needed because the reader
    // would otherwise give it the level 120 still in force.
    EXPECT_EQ(grouped({"XB", "A2BWPJ%95", "BVRK%95", "CWQM%120"}),
              std::vector<std::string>{"%95,BVRK,A2BWPJ,%120,CWQM,%0,XB,"});
    EXPECT_TRUE(grouped({}).empty());
    // Both short lines packed into one that begins with the longer of them.
    EXPECT_EQ(grouped({"AWPJ%95", "BWQJ%95", "CWRJ%95", "XD"}),
              std::vector<std::string>{"%95,CWRJ,BWQJ,AWPJ,%0,XD,"});
    // A level suffix of no group stays as it is, on its own line, after the group lines.
    EXPECT_EQ(grouped({"A2BWPJ%60", "XB", "CWQM%75"}), (std::vector<std::string>{"%75,CWQM,%0,XB,", "A2BWPJ%60"}));
    // The marker follows the first element grouped, over all groups.
    EXPECT_EQ(grouped({"XB", "AWPJ%95", "CWQM%120"}, 1), std::vector<std::string>{"%120,CWQM,GSP,%95,AWPJ,%0,XB,"});
}

TEST_F(GridWriters, LongGroupsCloseAfterEightyCharactersAndReadBackWhole) {
    std::vector<std::string> elements;
    // The 60 points are all different: x runs from -4 to 4 and y from -3 to 3. Every third element
    // has level 120, the others 95, and every fourth point adds a hexagon without level, so three
    // groups arise.
    for (int k = 0; k < 60; k++) {
        std::string path = gridgen::pointname(k % 9 - 4, k / 9 - 3);
        elements.push_back(path + "WQJ%" + (k % 3 ? "95" : "120"));
        if (k % 4 == 0) elements.push_back("X" + path);
    }
    std::vector<std::string> lines = grouped(elements);
    // Three groups alone could fill three lines, so more than three proves that at least one group
    // was split.
    ASSERT_GT(lines.size(), 3u);
    for (const std::string& line : lines) {
        ASSERT_EQ(line[0], '%') << line;
        ASSERT_EQ(line.back(), ',') << line;
        // Only the last element of a group takes a line past 80 characters.
        std::string head = line.substr(0, line.size() - 1);
        head = head.substr(0, head.rfind(',') + 1);
        EXPECT_LE(head.size(), 80u) << line;
    }
    // Neighbouring lines must follow the order of grifoldless; equal lines are accepted apart from
    // it.
    for (size_t k = 1; k < lines.size(); k++) EXPECT_TRUE(grifoldless(lines[k - 1], lines[k]) || lines[k - 1] == lines[k]);
    // Grouping changes the order of the elements, so both sides are sorted before the comparison.
    EXPECT_EQ(sorted(readstored(lines)), sorted(elements));
}

TEST_F(GridWriters, PlainLinesCloseOnceLongerThanSixty) {
    std::vector<std::string> elements;
    // The elements are 9 to 19 characters long, so lines pass the limit at varying points.
    for (int k = 0; k < 40; k++) elements.push_back(std::string((size_t)(3 + k % 11), (char)('A' + k % 6)) + "WPJ%95");
    lichavo list;
    fill(list, elements);
    clagririvu::regroupenlignes(list);
    std::vector<std::string> lines = items(list);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (size_t k = 0; k < lines.size(); k++) {
        // The last line ends where the elements run out and may be short, so it is exempt from the
        // length checks.
        if (k + 1 < lines.size()) {
            EXPECT_GT(lines[k].size(), 60u);
            std::vector<std::string> f = fields(lines[k]);
            // The closing comma leaves an empty last field, so size() - 2 is the last element.
            // Without that element and its comma the line may hold at most 61 characters, which
            // shows that it was closed as soon as it passed 60.
            EXPECT_LE(lines[k].size(), 61u + f[f.size() - 2].size() + 1);
        }
        joined += lines[k];
    }
    std::string all;
    for (const auto& e : elements) all += e + ",";
    // Unlike parligne, this writer keeps the order and each element's own level suffix, so the
    // lines put end to end are exactly the input with commas.
    EXPECT_EQ(joined, all);
}

TEST_F(GridWriters, ElementsFromTheTablesMergeHexagonAndCell) {
    // A given of value 1, level code 75, shown, on AAB:AB, the only complete hexagon centred on AAB.
    clagririvu g;
    // The lists and counts are written by hand, without the builder, so bf_baselists is set by
    // hand too before the cell table is asked for. Entry 1 of the table is the first cell of
    // livotri.
    g.livotri.padd("AAB:AB");
    g.livovum.padd("AAB");
    g.nbcells = 1;
    g.nbcomplete = 1;
    g.setflag(clagririvu::bf_baselists, 1);
    g.fautunetabledescases();
    g.celltable[1].value = 1;
    g.celltable[1].defvalue = 1;
    g.celltable[1].fixed = 1;
    g.celltable[1].levelcode = 75;
    g.tabloversliste();
    EXPECT_EQ(items(g.deflines), std::vector<std::string>{"XA2BWPM%75"});

    // The four status letters, and a cell without any value left out.
    g.celltable[1].value = 0;
    // The value is now 0, so the letter P comes from defvalue 1, and the status of the fixed cell
    // goes from M to K.
    g.recreegrivecdef(g.deflines);
    EXPECT_EQ(items(g.deflines), std::vector<std::string>{"XA2BWPK%75"});
    g.celltable[1].fixed = 0;
    // A value that is not fixed is written in place of defvalue: 4 gives S with status L. Once it
    // is back to 0, defvalue 1 returns as P with status J.
    g.celltable[1].value = 4;
    g.celltable[1].levelcode = 0;
    g.tabloversliste();
    EXPECT_EQ(items(g.deflines), std::vector<std::string>{"XA2BWSL"});
    g.celltable[1].value = 0;
    g.tabloversliste();
    EXPECT_EQ(items(g.deflines), std::vector<std::string>{"XA2BWPJ"});
    // With neither value nor defvalue the cell has nothing to write, and the hexagon element is
    // left alone.
    g.celltable[1].defvalue = 0;
    g.tabloversliste();
    EXPECT_EQ(items(g.deflines), std::vector<std::string>{"XA2B"});
}

TEST_F(GridWriters, WritersOnAFreshGridBuildTheCellTableWithItsGivens) {
    clagririvu g;
    build(g, {"X", "WPJ%75", "DVSJ"});
    // Makes sure that no cell table exists yet; the point of the test is that the writer builds it
    // by itself.
    ASSERT_EQ(g.flag(clagririvu::bf_celltable), 0);
    g.tabloversliste();
    std::vector<std::string> elements = items(g.deflines);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].substr(0, 2), "DV");
    EXPECT_EQ(elements[0][2], 'S');
    // The status letter at index 3 is skipped on purpose; the test fixes the point, the value and
    // the level code. "X" and "WPJ%75" share the origin and come out as one element.
    EXPECT_EQ(elements[1].substr(0, 3), "XWP");
    EXPECT_EQ(elements[1].substr(4), "%75");
    // A second grid is needed because the first one has its cell table by now. DV is D:AF, already
    // a cell of the origin hexagon, so the picture has just the two rows of that hexagon.
    clagririvu h;
    build(h, {"X", "DVSJ"});
    lichavo picture;
    h.condenserdebut(picture);
    EXPECT_EQ(picture.effectif(), 2);
}

TEST_F(GridWriters, HexagonElementsMergeOnlyIntoTheCellOfTheSamePoint) {
    lichavo list;
    fill(list, {"X", "XA2B", "A2BVQJ%80", "AWPJ", "XC", "A2B3WRJ"});
    clagririvu::regroupeleshexas(list);
    // XA2B takes in the cell element of the same point. A2B3WRJ begins with the same letters but
    // is another point, and X and XC find no cell element at theirs, so these stay as they are.
    EXPECT_EQ(items(list), (std::vector<std::string>{"A2B3WRJ", "AWPJ", "X", "XA2BVQJ%80", "XC"}));
}

TEST_F(GridWriters, GridsComeBackFromTheirWrittenLines) {
    for (uint32_t seed = 1; seed <= 12; seed++) {
        // Gives between 1 and 37 hexagons in a scattered order: seed 5 gives 36 and seed 6 gives
        // 6.
        int hexagons = 1 + (int)(seed * 7 % 37);
        clagririvu g;
        build(g, generated(seed, hexagons));
        g.fautvalfixentables();
        // Odd seeds ask for the GSP marker and even ones do not, so both cases are run; the marker
        // count below must match.
        g.gspwanted = seed & 1;
        g.wantedcode = 95;

        // Through the grid-file lines.
        lichavo file;
        g.pourfichier("Essai", file);
        std::vector<std::string> lines = items(file);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "D,Essai,-");
        std::vector<std::string> stored;
        int markers = 0, codes = 0;
        for (size_t k = 1; k < lines.size(); k++) {
            ASSERT_EQ(lines[k].rfind("D,Essai,K,%", 0), 0u) << lines[k];
            // The cut stops before the "%", which belongs to the stored line and which readstored
            // needs to set the first level.
            stored.push_back(lines[k].substr(std::strlen("D,Essai,K,")));
            for (const auto& f : fields(stored.back())) {
                markers += f == "GSP";
                codes += f == "#95";
            }
        }
        EXPECT_EQ(markers, (int)(seed & 1)) << seed;
        EXPECT_EQ(codes, 1) << seed;
        clagririvu back;
        build(back, readstored(stored));
        expectsamegrid(g, back, "grouped, seed " + std::to_string(seed));

        // Through the plain joined lines of the rebuilt elements.
        lichavo plain;
        plain.mergekeep(g.deflines);
        // Here each element carries its own suffix, so readstored hands the elements on unchanged.
        clagririvu::regroupenlignes(plain);
        clagririvu again;
        build(again, readstored(items(plain)));
        expectsamegrid(g, again, "plain, seed " + std::to_string(seed));
    }
}

TEST_F(GridWriters, PicturesShowRowsOfCellsAndTheirValues) {
    // Rows: D:AB C:AF :AB . . . AA:AB above, D:AF E:AB :AF below.
    clagririvu g;
    build(g, {"X", "WPJ%75", "VQJ%120", "DWRJ", "AAWSJ"});
    g.fautvalfixentables();
    auto set = [&g](const char* name, short value, byte fixed) {
        short n = g.numerodelacase(name);
        // This assertion leaves the lambda, not the test: an unknown name is reported without
        // writing to the table, and the later calls still run.
        ASSERT_GT(n, 0) << name;
        g.celltable[n].value = value;
        g.celltable[n].fixed = fixed;
    };
    set(":AB", 0, 1);    // empty given
    set(":AF", 2, 1);    // given shown
    set("AA:AB", 4, 1);
    set("C:AF", 5, 0);   // filled by the player
    lichavo picture;
    g.condenserdebut(picture);
    // A stands for a cell with nothing to show, including the empty given :AB, and X for a place
    // without a cell. The player's 5 is T, from the set P to U; the givens 4 and 2 are M and K,
    // from J to O.
    EXPECT_EQ(items(picture), (std::vector<std::string>{"ATAXXXM", "AAKXXXX"}));
    EXPECT_EQ(g.nbrows, 2);
    EXPECT_EQ(g.nbcolumns, 7);

    lichavo lettered;
    g.condensergrivide(lettered);
    std::vector<std::string> drawn = items(lettered);
    ASSERT_EQ(drawn.size(), 2u);
    // This form leaves out the gaps: four characters above and three below, where the other
    // picture has seven columns. Givens are drawn as digits and the player's value keeps its
    // letter.
    ASSERT_EQ(drawn[0].size(), 4u);
    ASSERT_EQ(drawn[1].size(), 3u);
    EXPECT_EQ(drawn[0][1], 'T');
    EXPECT_EQ(drawn[0][3], '4');
    EXPECT_EQ(drawn[1][2], '2');
    // Empty cells get distinct letters from a pool of A..N without I, refilled from P on.
    std::string letters = {drawn[0][0], drawn[0][2], drawn[1][0], drawn[1][1]};
    EXPECT_TRUE(letters[0] >= 'A' && letters[0] <= 'N' && letters[0] != 'I') << letters;
    for (size_t k = 0; k < letters.size(); k++) {
        char c = letters[k];
        EXPECT_TRUE(c >= 'A' && c <= 'R' && c != 'I' && c != 'O') << letters;
        for (size_t j = 0; j < k; j++) EXPECT_NE(letters[j], c) << letters;
    }
    // The pool was a local array: the view is left detached.
    EXPECT_EQ(g.workview.nbelem, 0);
}

TEST_F(GridWriters, ValueLettersAndAlternatingMaximum) {
    // The second argument picks the letter set: 0 counts from P, while 1 and 2 count from J, so 3
    // gives R or L. Values outside 1 to 6 give 0.
    EXPECT_EQ(clagririvu::valeurcodee(3, 0), 'R');
    EXPECT_EQ(clagririvu::valeurcodee(3, 1), 'L');
    EXPECT_EQ(clagririvu::valeurcodee(1, 0), 'P');
    EXPECT_EQ(clagririvu::valeurcodee(6, 2), 'O');
    EXPECT_EQ(clagririvu::valeurcodee(0, 0), 0);
    EXPECT_EQ(clagririvu::valeurcodee(7, 0), 0);
    // The alternation lives in a global that earlier calls may have moved, so it is set to a known
    // start. The expected values fit adding 6 on every other call: 2 gives 8, then 2, then 8. The
    // call with 0 returns 0 but still takes its turn, or the following 3 would give 9.
    _securigo = 1;
    EXPECT_EQ(clagririvu::securimax(2), 8);
    EXPECT_EQ(clagririvu::securimax(2), 2);
    EXPECT_EQ(clagririvu::securimax(2), 8);
    EXPECT_EQ(clagririvu::securimax(5), 5);
    EXPECT_EQ(clagririvu::securimax(0), 0);
    EXPECT_EQ(clagririvu::securimax(3), 3);
    EXPECT_EQ(clagririvu::securimax(1), 7);
}

TEST_F(GridWriters, CellElementsReadInFourModes) {
    clagririvu g;
    build(g, {"X", "XAAB"});
    // Looked up instead of written as a number, because the mode 3 cases expect this position and
    // it depends on the order of the cell list.
    short aab = g.numerodelacase("AAB:AB");
    ASSERT_GT(aab, 0);
    struct Case {
        const char* element;
        short mode;
        short result;
    };
    // Mode 1 gives the value, so K is 2 and the digit 9 is 3; mode 2 gives 1 for a letter of the J
    // to O set or a digit above 6. Mode 3 gives the cell's number, or 0 for a compact path, a
    // leading X or a cell outside the grid. An extra status letter, an unknown letter or mode 5
    // also gives 0.
    const Case cases[] = {
        {"DWK", 1, 2},       {"DWK", 2, 1},      {"d w r", 1, 3},    {"d w r", 2, 0},   {"D:AF9", 1, 3},
        {"D:AB7", 2, 1},     {"DWPJ", 1, 0},     {"DWZ", 1, 0},      {"XDWK", 1, 0},    {"DWK", 5, 0},
        {"AABWPJ", 3, aab},  {"aab:ab", 3, aab}, {"A2BWPJ", 3, 0},   {"XAABWPJ", 3, 0}, {"FWPJ", 3, 0},
    };
    for (const Case& c : cases) {
        gstring e;
        e.set(c.element);
        EXPECT_EQ(g.valignecase(e, c.mode), c.result) << c.element << " mode " << c.mode;
        // In these modes the element is input alone and must come back unchanged.
        EXPECT_STREQ(e.adr(), c.element);
    }
    // Mode 4 rewrites the element as its cell name, longer than the element itself.
    gstring e;
    e.set("A2BW");
    EXPECT_EQ(g.valignecase(e, 4), 0);
    EXPECT_STREQ(e.adr(), "A2B:AB");
    e.set(" a a b v q j %80");
    g.valignecase(e, 4);
    // Blanks and everything after the cell letter are dropped and the letters put in upper case.
    // The path itself is not expanded, as A2B shows above.
    EXPECT_STREQ(e.adr(), "AAB:AF");
}

TEST_F(GridWriters, ElementsSplitIntoFields) {
    const char* const cases[][2] = {
        {"A2BWPJ%95", "-,AAB,W,P,J,%95"}, {"XA2B", "X,AAB,"},       {"x b3vuj", "X,BBB,V,U,J,"}, {"A2B W", "-,AAB,, W"},
        {"A:AB", "-,A,:AB,"},            {"WQ", "-,,W,Q,"},        {"C2WK", "-,CC,W,K,"},
        {"A%60", "-,A,,%60"},            {"", "-,,"},
    };
    for (const auto& c : cases) {
        gstring t;
        t.set(c[0]);
        // Rewrites the text in place as mark, point, cell form, value, status and level, with "-"
        // where there is no X. The point is expanded, so A2B becomes AAB. Reading stops at the
        // blank in "A2B W", and the rest is appended as it stands.
        clagririvu::decoupebrutca(t);
        EXPECT_STREQ(t.adr(), c[1]) << c[0];
    }
}
