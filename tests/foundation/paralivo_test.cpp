// Tests of the parameter list: key matching, reading and setting by key and by position, file round trip.
#include "foundation/paralivo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/gstring.h"
#include "tests/testhelpers.h"

namespace {

TEST(Paralivo, KeyMatchesAfterBlanksIgnoringCase) {
    paralivo p;
    fill(p, {"gv10=5", "  GV = 7", "gv=3", "nokey", "GV= 9", "  Tps=  12 ,x  "});
    struct Case {
        const char* name;
        short pos;
        short count;
        const char* value;
        int ival;
    };
    const Case cases[] = {
        {"gv", 3, 2, "3", 3},      {"GV", 3, 2, "3", 3},       {"gv10", 1, 1, "5", 5},
        {"tps", 6, 1, "12 ,x  ", 12}, {"absent", 0, 0, "", 0}, {"nokey", 0, 0, "", 0},
        {"gv1", 0, 0, "", 0},      {"", 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        gstring out;
        // A leftover text shows whether a failed lookup really empties the result.
        out.set("stale");
        EXPECT_EQ(p.xipara(c.name), c.pos) << c.name;
        EXPECT_EQ(p.paramexiste(c.name), c.pos > 0 ? 1 : 0) << c.name;
        EXPECT_EQ(p.conombre(c.name), c.count) << c.name;
        EXPECT_EQ(p.getparam(out, c.name), c.pos) << c.name;
        EXPECT_STREQ(out.text, c.value) << c.name;
        EXPECT_EQ(p.getival(c.name), c.ival) << c.name;
    }
}

TEST(Paralivo, BlankAfterEqualsIsRemoved) {
    paralivo p;
    fill(p, {"  GV = 7", "GV= 7"});
    gstring out;
    EXPECT_EQ(p.getparam(out, "gv"), 2);
    EXPECT_STREQ(out.text, "7");
}

TEST(Paralivo, KeyAfterVeryManyLeadingBlanks) {
    paralivo p;
    // The key starts at offset 40000, beyond what a 16-bit offset within the line could hold.
    p.padd((std::string(40000, ' ') + "k= 5").c_str());
    gstring out;
    EXPECT_EQ(p.getparam(out, "K"), 1);
    EXPECT_STREQ(out.text, "5");
    EXPECT_EQ(p.getival("k"), 5);
}

TEST(Paralivo, SetparamReplacesOrInsertsSorted) {
    paralivo p;
    p.setparam("b", "1");
    p.setparam("a", "2");
    p.setparam("B", "3");
    EXPECT_EQ(joined(p), "a=2|B=3|");
}

TEST(Paralivo, AnEmptyValueIsStoredAsNameEqualsAndReadAsEmptyAtItsPosition) {
    paralivo p;
    p.setparam("a", "2");
    p.setparam("B", "3");
    p.setparam("c", "");
    gstring out;
    EXPECT_EQ(p.getparam(out, "c"), 3);
    EXPECT_STREQ(out.text, "");
    EXPECT_EQ(joined(p), "a=2|B=3|c=|");
}

TEST(Paralivo, ANewKeyGoesToItsSortedPlaceWithTheValueExactlyAsGiven) {
    paralivo p;
    fill(p, {"a=2", "B=3", "c="});
    p.setparam("ab", " x ");
    EXPECT_EQ(joined(p), "a=2|ab= x |B=3|c=|");
}

TEST(Paralivo, ATwoPartKeyIsJoinedBeforeItIsLookedUp) {
    paralivo p;
    fill(p, {"a=2", "ab= x ", "B=3", "c="});
    gstring out;
    p.setbparam("a", "b", "y");
    EXPECT_EQ(joined(p), "a=2|ab=y|B=3|c=|");
    EXPECT_EQ(p.getbparam(out, "A", "B"), 2);
    EXPECT_STREQ(out.text, "y");
    EXPECT_EQ(p.getbparam(out, "z", "z"), 0);
    EXPECT_STREQ(out.text, "");
}

TEST(Paralivo, SetparamKeepsFileOrderOfExistingLines) {
    paralivo p;
    fill(p, {"z=1", "a=1", "z=2"});
    p.setparam("Z", "9");
    EXPECT_EQ(joined(p), "Z=9|a=1|z=2|");
}

TEST(Paralivo, KillparamRemovesOnlyTheFirstLineOfTheKey) {
    paralivo p;
    fill(p, {"Z=9", "a=1", "z=2"});
    p.killparam("z");
    EXPECT_EQ(joined(p), "a=1|z=2|");
    p.killparam("q");
    EXPECT_EQ(joined(p), "a=1|z=2|");
}

TEST(Paralivo, GetivalReadsTheIntegerOfTheFirstFieldAndZeroForAWordOrNoKey) {
    paralivo p;
    fill(p, {"neg=-12,x", "word=abc", "k=5,abc"});
    EXPECT_EQ(p.getival("neg"), -12);
    EXPECT_EQ(p.getival("word"), 0);
    EXPECT_EQ(p.getival("none"), 0);
}

TEST(Paralivo, CountingStartsFromTheFirstFieldOrFromZeroForANewKey) {
    paralivo p;
    fill(p, {"neg=-12,x", "word=abc", "k=5,abc"});
    p.incremival("k");
    EXPECT_EQ(joined(p), "neg=-12,x|word=abc|k=6|");
    p.incremival("new");
    EXPECT_EQ(p.adr(p.xipara("new")), std::string("new=1"));
    p.addival("new", -3);
    EXPECT_EQ(p.getival("new"), -2);
}

TEST(Paralivo, CountingPastTheIntRangeWrapsWithoutFault) {
    paralivo p;
    p.setival("big", 2147483647);
    p.addival("big", 1);   // wraps, never undefined
    EXPECT_EQ(p.getival("big"), -2147483647 - 1);
}

TEST(Paralivo, SetivalStoresTheSignedDecimalText) {
    paralivo p;
    p.setival("s", -40);
    EXPECT_EQ(p.adr(p.xipara("s")), std::string("s=-40"));
}

TEST(Paralivo, ALineReadByPositionIsSplitAtItsFirstEqualsUntrimmed) {
    paralivo p;
    fill(p, {"a=b=c", "plain", "  key = v ", "n=-7,2"});
    struct Case {
        short n;
        const char* value;
        const char* code;
        const char* dname;
        const char* dvalue;
        int ival;
        short ret;
    };
    const Case cases[] = {
        {1, "b=c", "a", "a", "b=c", 0, 1},
        {2, "plain", "", "", "", 0, 2},
        {3, " v ", "  key ", "  key ", " v ", 0, 3},
        {4, "-7,2", "n", "n", "-7,2", -7, 4},
        {5, "", "", "", "", 0, 0},
        {static_cast<short>(0), "", "", "", "", 0, 0},
        {-1, "", "", "", "", 0, 0},
    };
    for (const Case& c : cases) {
        gstring v, code, dn, dv;
        v.set("stale");
        code.set("stale");
        EXPECT_EQ(p.getparam(v, c.n), c.ret) << c.n;
        EXPECT_STREQ(v.text, c.value) << c.n;
        p.getcode(code, c.n);
        EXPECT_STREQ(code.text, c.code) << c.n;
        p.getdeux(dn, dv, c.n);
        EXPECT_STREQ(dn.text, c.dname) << c.n;
        EXPECT_STREQ(dv.text, c.dvalue) << c.n;
        EXPECT_EQ(p.getival(c.n), c.ival) << c.n;
    }
}

TEST(Paralivo, WholeLinesAreInsertedSortedWithoutReplacingTheirKeys) {
    paralivo p;
    p.setmultipara(" b=2 , a=1 ,  ");
    EXPECT_EQ(joined(p), "a=1|b=2|");
    p.setmultipara("a=0");
    EXPECT_EQ(joined(p), "a=0|a=1|b=2|");   // not replaced: a new line in front of its equals
    p.setunilipara("b=2");
    EXPECT_EQ(joined(p), "a=0|a=1|b=2|b=2|");
    p.setmultipara("");
    EXPECT_EQ(p.effectif(), 4);
}

TEST(Paralivo, KilltoudataRemovesEveryLineOfThatValueIgnoringCase) {
    paralivo q;
    fill(q, {"k1=x", "k2=X", "k3=xy", "x", " k4= x"});
    q.killtoudata("X");
    EXPECT_EQ(joined(q), "k3=xy| k4= x|");
}

TEST(Paralivo, MergeAppendsCopiesOfTheOtherListsLinesInOrder) {
    paralivo q;
    fill(q, {"k3=xy", " k4= x"});
    paralivo m;
    fill(m, {"z=1"});
    m.merge(q);
    EXPECT_EQ(joined(m), "z=1|k3=xy| k4= x|");
    m.merge(m);
    EXPECT_EQ(m.effectif(), 6);
}

TEST(Paralivo, GiveallPrefixesEveryLineAndClearRemovesThemAll) {
    paralivo q;
    fill(q, {"k3=xy", " k4= x"});
    lichavo out;
    q.giveall("pre:", out);
    EXPECT_EQ(joined(out), "pre:k3=xy|pre: k4= x|");
    q.tdire("t");
    q.clear();
    EXPECT_EQ(q.isempty(), 1);
}

TEST(Paralivo, FileRoundTripWithCrLf) {
    const char* path = "t2_paralivo.txt";
    paralivo p;
    p.setparam("ver", "3");
    p.setparam("gri", "Hexa 12");
    p.setival("tca", 24);
    p.padd("usr=a,b");
    ASSERT_EQ(p.copytofile(path), 1);
    // Binary mode shows the line ends as written, with no translation by the platform.
    FILE* f = std::fopen(path, "rb");
    ASSERT_NE(f, nullptr);
    std::string bytes;
    // An int, so that the end marker differs from every byte value.
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes += static_cast<char>(c);
    std::fclose(f);
    EXPECT_EQ(bytes, "gri=Hexa 12\r\ntca=24\r\nver=3\r\nusr=a,b\r\n");

    paralivo back;
    ASSERT_EQ(back.addfromfilebkill(path), 1);
    EXPECT_EQ(joined(back), joined(p));
    EXPECT_EQ(back.getival("TCA"), 24);
    gstring g;
    back.getparam(g, "usr");
    EXPECT_STREQ(g.text, "a,b");
    std::remove(path);
}

TEST(Paralivo, UntrustedFileLinesAreReadByTheUsualRules) {
    const char* path = "t2_paralivo_bad.txt";
    std::string longvalue(40000, '7');
    std::string bytes = std::string("=\r\n\r\n===\r\nno equals\r\n\x01\xfe=\x80\r\n  k=") + longvalue + "\n k2 =v";
    FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    paralivo p;
    ASSERT_EQ(p.addfromfilebkill(path), 1);
    EXPECT_EQ(p.effectif(), 6);
    gstring g;
    EXPECT_EQ(p.getparam(g, ""), 1);   // the empty key is the line "="
    EXPECT_STREQ(g.text, "");
    EXPECT_EQ(p.getparam(g, "k"), 5);
    EXPECT_EQ(std::string(g.text), longvalue);
    EXPECT_EQ(p.getparam(g, "k2"), 0);
    EXPECT_EQ(p.getparam(g, "\x01\xfe"), 4);
    EXPECT_STREQ(g.text, "\x80");
    EXPECT_EQ(p.getival("no equals"), 0);
    p.getcode(g, 3);
    EXPECT_STREQ(g.text, "");
    std::remove(path);
}

}  // namespace
