// Tests of the grid-definition element: its grammar, its list texts and its short text.
#include <gtest/gtest.h>

#include <string>

#include "engine/gridline.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"

namespace {

struct Row {
    const char* element;
    byte hexagon;
    const char* hexname;   // givelivohex
    const char* cellname;  // givelivocase
    short value;
    byte alt;
    short status;
    short number;
};

}  // namespace

TEST(Gridline, ElementGrammar) {
    const Row rows[] = {
        // The examples of the element format.
        {"XA2B", 1, "AAB", "", 0, 0, 0, 0},
        {"A2BWPJ%75", 0, "", "AAB:AB", 1, 0, 0, 75},
        {"XB3VUJ%120", 1, "BBB", "BBB:AF", 6, 0, 0, 120},
        {"CA:AF", 0, "", "B:AF", 0, 0, 0, 0},
        {"DWKK", 0, "", "D:AB", 2, 1, 1, 0},
        {"GSP", 0, "", "", 0, 0, 0, 0},
        // Hexagon mark, blanks and case.
        {"X", 1, "", "", 0, 0, 0, 0},
        {"  x  a2b", 1, "AAB", "", 0, 0, 0, 0},
        {"xb:ab", 1, "B", "B:AB", 0, 0, 0, 0},
        {"a2b w pm % 95", 0, "", "AAB:AB", 1, 0, 3, 95},
        // Paths in any order or with cancelling letters read as their normal form.
        {"XBA", 1, "AB", "", 0, 0, 0, 0},
        {"ADBVQL", 0, "", "B:AF", 2, 0, 2, 0},
        {"A0BWPJ", 0, "", "A:AB", 1, 0, 0, 0},  // "0" ends the point, the whole run is removed
        // Long forms carry nothing more.
        {":AB5", 0, "", ":AB", 0, 0, 0, 0},
        {"B:AFPJ%75", 0, "", "B:AF", 0, 0, 0, 0},
        // Value and status letters.
        {"WOM", 0, "", ":AB", 6, 1, 3, 0},
        {"VZK", 0, "", ":AF", 0, 0, 1, 0},  // a value letter outside J..U gives 0, the status still reads
        {"WP", 0, "", ":AB", 1, 0, 0, 0},
        {"WPJ%", 0, "", ":AB", 1, 0, 0, 0},     // "%" without digits
        {"WPJ%-12x", 0, "", ":AB", 1, 0, 0, -12},
        {"WPJ%999999", 0, "", ":AB", 1, 0, 0, 32767},  // kept within 16 bits
        // Tokens of the stored lines that are not elements, and an element with its level suffix.
        {"%75", 0, "", "", 0, 0, 0, 0},
        {"#comment", 0, "", "", 0, 0, 0, 0},
        {"", 0, "", "", 0, 0, 0, 0},
        {"AB:AC", 0, "", "", 0, 0, 0, 0},
    };
    clagridefiligne line;
    gstring hex, cell;
    for (const Row& r : rows) {
        line.setfromlignecond(r.element);
        line.givelivohex(hex);
        line.givelivocase(cell);
        EXPECT_EQ(line.hexagon, r.hexagon) << r.element;
        EXPECT_STREQ(hex.adr(), r.hexname) << r.element;
        EXPECT_STREQ(cell.adr(), r.cellname) << r.element;
        EXPECT_EQ(line.cell, cell.notempty()) << r.element;
        EXPECT_EQ(line.value, r.value) << r.element;
        EXPECT_EQ(line.altValueLetter, r.alt) << r.element;
        EXPECT_EQ(line.status, r.status) << r.element;
        EXPECT_EQ(line.number, r.number) << r.element;
        EXPECT_EQ(line.hexaseul(), r.hexagon && !line.cell) << r.element;
    }
}

TEST(Gridline, PathTextForms) {
    clagridefiligne line;
    line.setfromlignecond("BAAWPJ");
    EXPECT_STREQ(line.pathText.adr(), "BAA");
    line.compactechem();
    EXPECT_STREQ(line.pathText.adr(), "A2B");
    line.decompactechem();
    EXPECT_STREQ(line.pathText.adr(), "AAB");
    line.setfromlignecond("A9A3");
    line.compactechem();
    EXPECT_STREQ(line.pathText.adr(), "A9A3");
}

TEST(Gridline, ShortText) {
    struct Case {
        const char* element;
        const char* text;
    };
    const Case cases[] = {
        {"XA2B", "XA2B"},
        {"aabwpj%75", "A2BWPJ%75"},
        {"XBBBVUJ%120", "XB3VUJ%120"},
        {"DWKK", "DWQK"},        // the alternative value letter is written in the P..U set
        {"BWPJ%49", "BWPJ"},     // level codes below 50 are not written
        {"BVSM%50", "BVSM%50"},
        {"CA:AF", "B:AF"},       // a cell without value keeps the long form
        {"GSP", ""},
        {"X", "X"},
    };
    clagridefiligne line;
    gstring out;
    for (const Case& c : cases) {
        line.setfromlignecond(c.element);
        line.givelignecourt(out);
        EXPECT_STREQ(out.adr(), c.text) << c.element;
    }
}

// A short text reads back to the same point, flags, value, status and level code.
TEST(Gridline, ShortTextReadsBack) {
    const char* paths[] = {"", "A", "A2B", "DDE", "AF", "C9C2"};
    const char* marks[] = {"", "X"};
    const char* forms[] = {"W", "V"};
    const char* levels[] = {"", "%75", "%80", "%85", "%90", "%95", "%100", "%120"};
    clagridefiligne a, b;
    gstring first, second, na, nb;
    for (const char* p : paths)
        for (const char* m : marks)
            for (const char* f : forms)
                for (char v = 'J'; v <= 'U'; v++)
                    for (char s = 'J'; s <= 'M'; s++)
                        for (const char* l : levels) {
                            std::string e = std::string(m) + p + f + v + s + l;
                            a.setfromlignecond(e.c_str());
                            a.givelignecourt(first);
                            b.setfromlignecond(first.adr());
                            b.givelignecourt(second);
                            ASSERT_STREQ(first.adr(), second.adr()) << e;
                            a.givelivocase(na);
                            b.givelivocase(nb);
                            ASSERT_STREQ(na.adr(), nb.adr()) << e;
                            ASSERT_EQ(a.hexagon, b.hexagon) << e;
                            ASSERT_EQ(a.value, b.value) << e;
                            ASSERT_EQ(a.status, b.status) << e;
                            ASSERT_EQ(a.number, b.number) << e;
                            ASSERT_EQ(b.altValueLetter, 0) << e;
                        }
}

TEST(Gridline, ReplacesAListElement) {
    lichavo list;
    list.padd("one");
    list.padd("two");
    clagridefiligne line;
    line.setfromlignecond("xbbaVrk%85");
    line.majlicha(list, 2);
    line.majlicha(list, 3);  // outside the list: nothing
    EXPECT_STREQ(list.adr(1), "one");
    EXPECT_STREQ(list.adr(2), "XAB2VRK%85");
    EXPECT_EQ(list.effectif(), 2);
}

TEST(Gridline, CellCentre) {
    clagridefiligne line;
    line.settaille(30);
    line.setfromlignecond("AWPJ");
    EXPECT_EQ(line.centrecasix(), 30 + 15);
    EXPECT_EQ(line.centrecasy(), 8);
    line.setfromlignecond("BVPJ");
    EXPECT_EQ(line.centrecasix(), 15 + 15);
    EXPECT_EQ(line.centrecasy(), 26 - 8);  // (0 - 26) / 3 truncates toward zero
}

TEST(Gridline, ClearKeepsThePoint) {
    clagridefiligne line;
    line.setfromlignecond("XA2BWPJ%75");
    line.clear();
    EXPECT_STREQ(line.pathText.adr(), "");
    EXPECT_EQ(line.hexagon + line.cell + line.value + line.number + line.status, 0);
    EXPECT_EQ(line.count[0], 2);
    EXPECT_EQ(line.count[1], 1);
}
