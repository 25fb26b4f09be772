// Tests of comma-field pops, field location, comma-list operations and ybliste.
#include "foundation/commafields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/gstring.h"
#include "foundation/heapstr.h"

namespace {

// A heap buffer of exactly the text's size, so that the sanitizer sees any overrun.
struct Exact {
    char* p;
    // The heap copy can be written to, unlike the literal it comes from, and the functions under
    // test edit their text in place.
    explicit Exact(const char* s) : p(heapnew(s)) {}
    ~Exact() { delete[] p; }
};

struct PopCase {
    const char* name;
    char* (*pop)(char*, char*);
    const char* in;
    const char* field;
    const char* rest;
};

TEST(Commafields, APopIntoACallerBufferTrimsAndLeavesTheRestAsItsNameSays) {
    const PopCase cases[] = {
        {"depilemot", depilemot, " a , b,c", "a", "b,c"},
        {"depilemot", depilemot, "a, b", "a", "b"},
        {"depilemotbkeep", depilemotbkeep, "a, b", "a", " b"},
        {"depilumot", depilumot, " aZ\xe9 ,  x", "AZ\xe9", "x"},
        {"depilumotbkeep", depilumotbkeep, "ab,  x", "AB", "  x"},
        {"depilemotbkeepall", depilemotbkeepall, " a ,  x", " a ", "  x"},
        {"depilemot", depilemot, "", "", ""},
        {"depilemot", depilemot, "  lone  ", "lone", ""},
        {"depilemot", depilemot, "last,", "last", ""},
        {"depilemot", depilemot, ",x", "", "x"},
        {"depilemot", depilemot, "a\t,b", "a\t", "b"},   // only blanks are trimmed
    };
    for (const PopCase& c : cases) {
        Exact buf(c.in);
        char* dst = new char[std::strlen(c.in) + 1];
        char* r = c.pop(dst, buf.p);
        EXPECT_EQ(r, dst);
        EXPECT_STREQ(dst, c.field) << c.name << " on [" << c.in << "]";
        EXPECT_STREQ(buf.p, c.rest) << c.name << " on [" << c.in << "]";
        delete[] dst;
    }
}

TEST(Commafields, AHeapPopTrimsAndLeavesTheRestAsItsNameSays) {
    struct Case {
        char* (*pop)(char*);
        const char* in;
        const char* field;
        const char* rest;
    };
    const Case cases[] = {
        {heapdepilemot, " ab , cd", "ab", "cd"},
        {heapdepilemotbkeep, " ab , cd", "ab", " cd"},
        {heapdepilumot, " ab , cd", "AB", "cd"},
        {heapdepilumotbkeep, " ab , cd", "AB", " cd"},
        {heapdepilemot, "", "", ""},
        {heapdepilumot, "xyz", "XYZ", ""},
    };
    for (const Case& c : cases) {
        Exact buf(c.in);
        char* f = c.pop(buf.p);
        EXPECT_STREQ(f, c.field) << c.in;
        EXPECT_STREQ(buf.p, c.rest) << c.in;
        delete[] f;
    }
}

TEST(Commafields, PopsEmptyTheTerminatedAndSeparatedShapesAlike) {
    for (const char* in : {"a,b,c", "a,b,c,"}) {
        Exact buf(in);
        std::string got;
        // The loop tests the remaining text, not the popped field, so an empty field in the middle
        // would not stop it. For "a,b,c," the third pop takes the final comma along with "c" and
        // leaves "", hence no fourth, empty field.
        while (*buf.p) {
            char* f = heapdepilemot(buf.p);
            got += std::string(f) + "|";
            delete[] f;
        }
        EXPECT_EQ(got, "a|b|c|") << in;
    }
}

TEST(Commafields, AnIntegerFieldReadsItsLeadingDigitsAndEachMinusNegates) {
    struct Case {
        const char* in;
        int value;
        const char* rest;
    };
    const Case cases[] = {
        {" 12 ,7", 12, "7"}, {"7", 7, ""},      {"-", 0, ""},      {"12abc", 12, ""},
        {"abc", 0, ""},      {"+5", 0, ""},     {"- 12", -12, ""}, {"--5", 5, ""},
        {"-12,x", -12, "x"}, {"", 0, ""},       {"0042", 42, ""},  {"- - 3", 3, ""},
        {"2147483647", 2147483647, ""},
    };
    for (const Case& c : cases) {
        Exact buf(c.in);
        EXPECT_EQ(depilint(buf.p), c.value) << c.in;
        EXPECT_STREQ(buf.p, c.rest) << c.in;
    }
}

TEST(Commafields, AnIntegerFieldPastTheIntRangeIsPoppedWithoutFault) {
    Exact huge("99999999999999999999");   // wraps, never undefined
    depilint(huge.p);
    EXPECT_STREQ(huge.p, "");
}

TEST(Commafields, AFloatFieldIsReadAsADecimalAndANonNumberGivesZero) {
    Exact f(" 1.5 ,x");
    EXPECT_FLOAT_EQ(depilefloat(f.p), 1.5f);
    EXPECT_STREQ(f.p, "x");
    EXPECT_FLOAT_EQ(depilefloat(f.p), 0.0f);
}

TEST(Commafields, AFieldComparedIgnoringCaseIsPoppedWhetherItMatchesOrNot) {
    Exact u(" Yes ,no");
    EXPECT_EQ(depilugal(u.p, "yES"), 1);
    EXPECT_EQ(depilugal(u.p, "yes"), 0);
    EXPECT_STREQ(u.p, "");
}

TEST(Commafields, LeadingDigitsAfterBlanksAreTakenAloneAndNoDigitTakesNothing) {
    Exact r("  42ab,7");
    EXPECT_EQ(recupint(r.p), 42);
    EXPECT_STREQ(r.p, "ab,7");
    EXPECT_EQ(recupint(r.p), 0);
    EXPECT_STREQ(r.p, "ab,7");
}

TEST(Commafields, SkippingNFieldsLeavesTheTextAfterTheNthCommaUntrimmed) {
    struct Case {
        const char* in;
        short n;
        const char* rest;
    };
    const Case cases[] = {
        {"a,b,c", 2, "c"}, {"a,b", 5, ""}, {"a,b", 0, "a,b"}, {"a,b", -1, "a,b"},
        {"a, b,c", 1, " b,c"}, {"a,b,", 2, ""}, {"", 1, ""},
    };
    for (const Case& c : cases) {
        Exact buf(c.in);
        dummydepile(buf.p, c.n);
        EXPECT_STREQ(buf.p, c.rest) << c.in << " " << c.n;
    }
}

TEST(Commafields, TheFieldCountIgnoresAFinalCommaAndTheFirstFieldEndsAtTheFirstComma) {
    struct Case {
        const char* s;
        short count;
        short first;
    };
    const Case cases[] = {
        {"", 0, 0},    {"   ", 0, 3}, {"a", 1, 1},   {"a,", 1, 1},     {",", 1, 0},
        {",,", 2, 0},  {"a,b, ", 2, 1}, {"a,b", 2, 1}, {"a,,b", 3, 1}, {"abc ,d", 2, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nbdepilable(c.s), c.count) << "[" << c.s << "]";
        EXPECT_EQ(ybstrlenvg(c.s), c.first) << "[" << c.s << "]";
    }
}

TEST(Commafields, FieldNBeginsAfterTheCommaBeforeItOrAtTheEnd) {
    struct Case {
        short n;
        const char* s;
        short offset;
    };
    const Case cases[] = {
        {3, "ab,c,d", 5}, {5, "a,b", 3}, {1, "a,b", 0}, {0, "a,b", 0}, {-4, "a,b", 0},
        {2, "a,b", 2},    {3, "a,b,", 4}, {2, "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(idebchamp(c.n, c.s), c.offset) << c.n << " [" << c.s << "]";
        EXPECT_EQ(pdebchamp(c.n, c.s), c.s + c.offset);
    }
}

TEST(Commafields, CommaPositionsCountFromOneAndAreZeroPastTheLastComma) {
    EXPECT_EQ(posivirgule(2, "a,b,c"), 4);
    EXPECT_EQ(posivirgule(1, "a,b,c"), 2);
    EXPECT_EQ(posivirgule(3, "a,b,c"), 0);
    EXPECT_EQ(posivirgule(0, "a,b,c"), 0);
}

TEST(Commafields, FirstFieldsAreEqualIgnoringCaseUpToTheirComma) {
    EXPECT_EQ(strugalvg("Ab,x", "aB"), 1);
    EXPECT_EQ(strugalvg("ab", "abc,"), 0);
    EXPECT_EQ(strugalvg(",x", ""), 1);
}

TEST(Commafields, FirstFieldsSortWithoutTheRestOfTheirText) {
    EXPECT_EQ(plusgrandvg("b,a", "a,z"), 1);
    EXPECT_EQ(plusgrandvg("a,z", "B"), 2);
    EXPECT_EQ(plusgrandvg("A,1", "a,2"), 0);
}

TEST(Commafields, AListHoldsAnItemWhenATrimmedFieldEqualsItIgnoringCase) {
    struct Case {
        const char* list;
        const char* s;
        byte found;
    };
    const Case cases[] = {
        {"a, b ,c", "B", 1}, {"a,bc", "b", 0}, {"a,b", "", 0},  {"", "", 0},
        {"a,,b", "", 0},     {"ab", "AB", 1},  {"x,y,", "y", 1}, {"xy,y", "x", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dansliste(c.list, c.s), c.found) << "[" << c.list << "] [" << c.s << "]";
}

// The return value says whether the item was added; one already there, ignoring case, is not. "a,b
// " gets a comma before the "c", but "a,b, " does not, since nothing but blanks follows its last
// comma.
TEST(Commafields, EnlisterKeepsEveryItem) {
    struct Case {
        const char* list;
        const char* s;
        byte added;
        const char* after;
    };
    const Case cases[] = {
        {"a,b,", "c", 1, "a,b,c,"}, {"a,b,", "B", 0, "a,b,"}, {"", "x", 1, "x,"},
        {"a,b", "c", 1, "a,b,c,"},  // final comma missing: b stays an item
        {"a,b", "b", 0, "a,b"},     {"a,b ", "c", 1, "a,b ,c,"}, {"a,b, ", "c", 1, "a,b, c,"},
    };
    for (const Case& c : cases) {
        char* p = heapnew(c.list);
        EXPECT_EQ(enlister(&p, c.s), c.added) << c.list;
        EXPECT_STREQ(p, c.after) << c.list;
        delete[] p;
    }
    char* p = heapnew("a,b");
    enlister(&p, "c");
    EXPECT_EQ(dansliste(p, "b"), 1);
    EXPECT_EQ(dansliste(p, "c"), 1);
    delete[] p;
}

TEST(Commafields, JoiningAnItemToAListPutsOneCommaBetweenAndTrimsTheEnds) {
    struct Case {
        const char* list;
        const char* s;
        const char* after;
    };
    const Case cases[] = {
        {"a ", " b", "a,b"}, {"a,", "b", "a,b"}, {"", "b", "b"}, {"  ", "  b ", "b"}, {"a", "", "a,"},
        {" x y ", " b c ", "x y,b c"},   // only the ends are trimmed: inner blanks stay
    };
    for (const Case& c : cases) {
        char* p = heapnew(c.list);
        concaliste(&p, c.s);
        EXPECT_STREQ(p, c.after) << "[" << c.list << "] [" << c.s << "]";
        delete[] p;
    }
}

TEST(Commafields, FieldsSortInPlaceStablyIgnoringCaseWithHighBytesFirst) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"b,A,a", "A,a,b"},       {"c,b,a,", "a,b,c,"},     {"x", "x"},
        {"", ""},                 {"ab,a", "a,ab"},         {"a,,b", ",a,b"},
        {"b,\xe9", "\xe9,b"},     // bytes above 0x7F are negative here
        {"d,c,b,a,e", "a,b,c,d,e"}, {"b,a,", "a,b,"},     {"zz,y,xxx", "xxx,y,zz"},
    };
    for (const Case& c : cases) {
        Exact buf(c.in);
        triliste(buf.p);
        EXPECT_STREQ(buf.p, c.out) << c.in;
    }
}

TEST(Commafields, ExchangingTwoFieldsKeepsTheTextBetweenAndIgnoresFieldsOutOfRange) {
    struct Case {
        const char* in;
        short a, b;
        const char* out;
    };
    const Case cases[] = {
        {"a,bb,c", 1, 3, "c,bb,a"}, {"a,bb,c", 3, 1, "c,bb,a"}, {"a,bb,c", 2, 2, "a,bb,c"},
        {"a,bb,c", 1, 4, "a,bb,c"}, {"a,bb,c", 0, 2, "a,bb,c"}, {"aaa,b,cc,", 2, 3, "aaa,cc,b,"},
        {"x,,yy", 1, 2, ",x,yy"},
    };
    for (const Case& c : cases) {
        Exact buf(c.in);
        listechange(buf.p, c.a, c.b);
        EXPECT_STREQ(buf.p, c.out) << c.in << " " << c.a << " " << c.b;
    }
}

TEST(Commafields, AFinalCommaIsCutWithTheBlanksAfterIt) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {{"a,b, ", "a,b"}, {"a,,", "a,"}, {"a, b", "a, b"}, {"", ""}, {" , ", " "}};
    for (const Case& c : cases) {
        Exact buf(c.in);
        sansvirgufin(buf.p);
        EXPECT_STREQ(buf.p, c.out) << c.in;
    }
}

TEST(Ybliste, ANewListHoldsTheEmptyText) {
    ybliste l;
    EXPECT_STREQ(l.text, "");
    EXPECT_EQ(l.isempty(), 1);
}

TEST(Ybliste, ItemsAddedAtTheEndOrPushedInFrontAreEachFollowedByAComma) {
    ybliste l;
    l.listinit("x");
    l.add("y");
    l.push("w");
    EXPECT_STREQ(l.adr(), "w,x,y,");
    EXPECT_EQ(l.effectif(), 3);
    EXPECT_EQ(l.len(), 6);
}

TEST(Ybliste, PopHandsBackTheItemInFront) {
    ybliste l;
    l.listinit("x");
    l.add("y");
    l.push("w");
    char* w = l.pop();
    EXPECT_STREQ(w, "w");
    delete[] w;
}

TEST(Ybliste, RemoveFindsTheItemInOtherLetters) {
    ybliste l;
    l.listinit("x,y");
    l.remove("Y");
    EXPECT_STREQ(l.text, "x,");
}

TEST(Ybliste, TrouvexactFindsOnlyAWholeItemIgnoringCase) {
    ybliste l;
    l.listinit("x");
    EXPECT_EQ(l.trouvexact("X"), 1);
    EXPECT_EQ(l.trouvexact(""), 0);
    EXPECT_EQ(l.trouvexact("xx"), 0);
}

TEST(Ybliste, PopsGiveItemsUntrimmedThenTheEmptyTextOnceTheListIsEmpty) {
    ybliste l;
    l.listinit(" a ,b");
    char* a = l.pop();
    EXPECT_STREQ(a, " a ");
    delete[] a;
    gstring g;
    l.gpopto(g);
    EXPECT_STREQ(g.text, "b");
    EXPECT_STREQ(l.text, "");
    char* e = l.pop();
    EXPECT_STREQ(e, "");
    delete[] e;
    EXPECT_STREQ(l.text, "");
}

TEST(Ybliste, APopIntoATooSmallBufferGivesNothingAndLeavesTheItem) {
    ybliste l;
    l.listinit("abc,d");
    char small[3];
    EXPECT_EQ(l.xpopto(small, 3), 0);   // "abc" needs 4 bytes
    EXPECT_STREQ(small, "");
    EXPECT_STREQ(l.text, "abc,d,");
    char big[4];
    EXPECT_EQ(l.xpopto(big, 4), 1);
    EXPECT_STREQ(big, "abc");
    l.xpopto(big);
    EXPECT_STREQ(big, "d");
    EXPECT_STREQ(l.text, "");
}

TEST(Ybliste, ListaddAppendsSeveralItemsAtOnceAndNothingForTheEmptyText) {
    ybliste l;
    l.listadd("a,b");
    EXPECT_STREQ(l.text, "a,b,");
    l.listadd("c");
    EXPECT_STREQ(l.text, "a,b,c,");
    l.listadd("");
    EXPECT_STREQ(l.text, "a,b,c,");
}

TEST(Ybliste, AddoneSkipsAnItemPresentInOtherLettersButNotOneWithABlank) {
    ybliste l;
    l.listinit("a,b,c");
    l.addone("B");
    l.addone(" c");   // not trimmed: " c" is not the item c
    l.addone("d");
    EXPECT_STREQ(l.text, "a,b,c, c,d,");
}

TEST(Ybliste, ClearEmptiesTheListAndTheEmptyListGetsNoComma) {
    ybliste l;
    l.listinit("a,b");
    l.clear();
    EXPECT_STREQ(l.text, "");
    l.virgule();
    EXPECT_STREQ(l.text, "");
}

TEST(Ybliste, GetGivesItemNUntrimmedAndTheEmptyTextPastTheLast) {
    ybliste l;
    l.listinit("a, b ,,c");
    struct Case {
        short n;
        const char* item;
    };
    const Case cases[] = {{0, "a"}, {1, "a"}, {2, " b "}, {3, ""}, {4, "c"}, {5, ""}, {-3, "a"}};
    for (const Case& c : cases) {
        char* it = l.get(c.n);
        EXPECT_STREQ(it, c.item) << c.n;
        delete[] it;
    }
}

// One call removes one item, the last that matches ignoring case. An absent or empty name changes
// nothing.
TEST(Ybliste, RemoveLaterOccurrenceFirst) {
    ybliste l;
    l.listinit("a,b,A");
    l.remove("a");
    EXPECT_STREQ(l.text, "a,b,");
    l.remove("a");
    EXPECT_STREQ(l.text, "b,");
    l.remove("z");
    l.remove("");
    EXPECT_STREQ(l.text, "b,");
    l.remove("b");
    EXPECT_STREQ(l.text, "");
}

// Unlike triliste, this sort puts bytes above 0x7F after the letters and reverses items that are
// equal apart from case.
TEST(Ybliste, TrialphaUsesPlainOrder) {
    ybliste l;
    l.listinit("b,A,a,C");
    l.trialpha();
    EXPECT_STREQ(l.text, "a,A,b,C,");   // the later a goes in front of the equal A
    l.listinit("\xe9,z,_,Z");
    l.trialpha();
    EXPECT_STREQ(l.text, "Z,z,_,\xe9,");   // z folds to Z (0x5A), before _ (0x5F)
    l.listinit("b");
    l.trialpha();
    EXPECT_STREQ(l.text, "b,");
}

TEST(Ybliste, MergecleanMovesTheOtherListsItemsToTheEndAndIgnoresItself) {
    ybliste a, b;
    a.listinit("x");
    b.listinit("p, q");
    a.mergeclean(b);
    EXPECT_STREQ(a.text, "x,p, q,");
    EXPECT_STREQ(b.text, "");
    EXPECT_EQ(b.isempty(), 1);
    a.mergeclean(a);
    EXPECT_STREQ(a.text, "x,p, q,");
}

TEST(Ybliste, ItemsAreComparedAndExchangedByTheirNumbers) {
    ybliste a;
    a.listinit("x,p, q");
    EXPECT_EQ(a.glicomp(1, 2), 1);
    EXPECT_EQ(a.glicomp(2, 1), 2);
    a.gliswap(1, 2);
    EXPECT_STREQ(a.text, "p,x, q,");
}

TEST(Ybliste, GetallGivesACopyOfTheText) {
    ybliste a;
    a.listinit("p,x, q");
    char* all = a.getall();
    EXPECT_STREQ(all, a.text);
    EXPECT_NE(all, a.text);
    delete[] all;
}

TEST(Ybliste, AfterScratchTheListHoldsNoTextUntilClear) {
    ybliste a;
    a.listinit("p");
    a.scratch();
    EXPECT_EQ(a.adr(), nullptr);
    a.clear();
    EXPECT_STREQ(a.text, "");
}

}  // namespace
