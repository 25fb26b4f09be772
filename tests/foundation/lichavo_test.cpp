// Tests of the string list: sort modes, insertion, removal, callbacks, comma texts and files.
#include "foundation/lichavo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "tests/testhelpers.h"

namespace {

// A file that cannot be opened gives "<missing>" instead of an empty string, so that a comparison
// can tell it from an empty file. Binary mode keeps CR and LF as they are on disk.
std::string readbytes(const char* path) {
    std::string r;
    FILE* f = std::fopen(path, "rb");
    if (!f) return "<missing>";
    // An int is needed to tell the byte FF from EOF.
    int c;
    while ((c = std::fgetc(f)) != EOF) r += static_cast<char>(c);
    std::fclose(f);
    return r;
}

// ASSERT_NE needs a function returning void and leaves this helper alone, so after a failure the
// calling test still runs on. The length comes from the std::string, not from a NUL.
void writebytes(const char* path, const std::string& bytes) {
    FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The result is 0 for equal, 1 when the first text is greater and 2 when the second is. "Z" before
// "_" shows that letters are compared in upper case, as "z" would come after it; E9 after "z"
// shows unsigned bytes. Mode 1 compares digits by value, so "10" passes "9". Modes 2 and -1 find
// all their pairs equal.
TEST(Lichavo, EachSortModeComparesInItsOwnOrder) {
    struct Case {
        short mode;
        const char* a;
        const char* b;
        byte result;
    };
    const Case cases[] = {
        {0, "Z", "_", 2},  {0, "a", "A", 0},    {0, "ab", "a", 1}, {0, "\xe9", "z", 1},
        {0, "10", "9", 2}, {0, "", "a", 2},     {1, "9", "10", 2}, {1, "10", "9", 1},
        {1, "a", "A", 0},  {2, "a", "b", 0},    {-1, "b", "a", 0},
    };
    for (const Case& c : cases) {
        lichavo l;
        l.settrimode(c.mode);
        EXPECT_EQ(l.quigrand(c.a, c.b), c.result) << c.mode << " " << c.a << " " << c.b;
    }
}

// A new text goes in front of its equals: "a" arrives after "A" but lands before it. Inserting in
// turn gives "b", then "A|b", then "a|A|b", and "C" finds nothing that is not smaller and goes
// last.
TEST(Lichavo, SortedInsertionGoesBeforeFirstNotSmaller) {
    lichavo l;
    for (const char* s : {"b", "A", "a", "C"}) l.pinsert(s);
    EXPECT_EQ(joined(l), "a|A|b|C|");
    l.zinsert(heapnew("z"));
    l.pinsert("");
    EXPECT_EQ(joined(l), "|a|A|b|C|z|");
}

TEST(Lichavo, InsertOneSkipsATextPresentInAnotherCaseAndReleasesItsBlock) {
    lichavo l;
    for (const char* s : {"b", "A", "a", "C", "z", ""}) l.pinsert(s);
    EXPECT_EQ(l.pinsertone("B"), 0);
    EXPECT_EQ(l.pinsertone("bb"), 1);
    // The list takes charge of the block even when it refuses the text, so the caller must not
    // release it after a result of 0.
    EXPECT_EQ(l.zinsertone(heapnew("Z")), 0);   // released, not added
    EXPECT_EQ(joined(l), "|a|A|b|bb|C|z|");
    EXPECT_EQ(l.tribon(), 1);
}

TEST(Lichavo, InAModeWithoutOrderEveryInsertionGoesInFront) {
    lichavo other;
    // With every pair equal, the first element is already not smaller than the new one, so each
    // text lands at position 1: "a", then "c|a", then "b|c|a".
    other.settrimode(3);   // every pair equal: each insertion goes in front
    for (const char* s : {"a", "c", "b"}) other.pinsert(s);
    EXPECT_EQ(joined(other), "b|c|a|");
}

// The input has "B" before "b" and the result has them the other way round, as sorted insertion of
// one element after another would give. Code that relies on a stable sort cannot use this one.
TEST(Lichavo, TrialphaSortsInPlainOrderWithEqualTextsReversed) {
    lichavo l;
    fill(l, {"x", "B", "b", "a"});
    l.trialpha();
    EXPECT_EQ(joined(l), "a|b|B|x|");
}

// Of "B" and "b", equal without case, the later one survives: it stands first once the list is
// sorted.
TEST(Lichavo, TrikilldoublesKeepsOneTextPerKey) {
    lichavo d;
    fill(d, {"x", "B", "b", "a"});
    d.trikilldoubles();
    EXPECT_EQ(joined(d), "a|b|x|");
}

TEST(Lichavo, TrialphaInNaturalOrderComparesNumbersByTheirValue) {
    lichavo n;
    // The mode must be set before sorting. In plain order the same list would come out as "a10",
    // "a100", "a9".
    n.settrimode(1);
    fill(n, {"a10", "a9", "a100"});
    n.trialpha();
    EXPECT_EQ(joined(n), "a9|a10|a100|");
}

// This is the effect of reversing equal texts, applied to the whole list: in mode 2 all pairs are
// equal.
TEST(Lichavo, TrialphaInAModeWithoutOrderReversesTheList) {
    lichavo r;
    r.settrimode(2);
    fill(r, {"1", "2", "3"});
    r.trialpha();
    EXPECT_EQ(joined(r), "3|2|1|");
}

TEST(Lichavo, TrialphaLeavesAOneElementListAlone) {
    lichavo one;
    one.padd("q");
    one.trialpha();
    EXPECT_EQ(joined(one), "q|");
}

TEST(Lichavo, TribonGivesOneForASortedOrEmptyListAndZeroOtherwise) {
    lichavo a, b, e;
    fill(a, {"a", "A"});
    fill(b, {"b", "a"});
    EXPECT_EQ(a.tribon(), 1);
    EXPECT_EQ(b.tribon(), 0);
    EXPECT_EQ(e.tribon(), 1);
}

// The parts of one padd are joined into a single element, so "a" and "b" give "ab" and not two
// entries. A null part still adds an element, an empty one. Each push goes in front of the former,
// which puts "q" before "p".
TEST(Lichavo, AddingAppendsAndPushingPutsInFront) {
    lichavo l;
    l.padd(nullptr);
    l.padd("a", "b");
    l.padd("a", "b", "c");
    l.paddvide();
    l.zadd(heapnew("z"));
    l.ppush("p");
    l.zpush(heapnew("q"));
    EXPECT_EQ(joined(l), "q|p||ab|abc||z|");
}

// Of the three attempts just "abd" is new, so seven elements become eight. The refused block is
// released by the list, not by the caller.
TEST(Lichavo, AddoneSkipsATextPresentInAnotherCaseAndReleasesItsBlock) {
    lichavo l;
    fill(l, {"q", "p", "", "ab", "abc", "", "z"});
    EXPECT_EQ(l.paddone("AB"), 0);
    EXPECT_NE(l.paddone("abd"), 0);
    EXPECT_EQ(l.zaddone(heapnew("Z")), 0);
    EXPECT_EQ(l.effectif(), 8);
}

// Positions outside the list are pulled to its nearest end: 9 in a list of three appends, while 0
// and -2 put the element first. An empty list takes any of them as position 1.
TEST(Lichavo, APositionalInsertionBecomesElementNOrTheLastOne) {
    struct Case {
        short n;
        const char* result;
    };
    const Case cases[] = {{1, "N|a|b|c|"}, {2, "a|N|b|c|"}, {3, "a|b|N|c|"}, {4, "a|b|c|N|"},
                          {9, "a|b|c|N|"}, {0, "N|a|b|c|"}, {-2, "N|a|b|c|"}};
    for (const Case& c : cases) {
        lichavo l;
        fill(l, {"a", "b", "c"});
        l.zinsert(c.n, heapnew("N"));
        EXPECT_EQ(joined(l), c.result) << c.n;
    }
    lichavo e;
    e.pinsert(7, "only");
    EXPECT_EQ(joined(e), "only|");
}

// Removal does not clip as insertion does: 0, -1 and 4 in a list of three remove nothing.
TEST(Lichavo, KillRemovesElementNAndNothingForAPositionOutsideTheList) {
    struct Case {
        short n;
        const char* result;
    };
    const Case cases[] = {{0, "a|b|c|"}, {4, "a|b|c|"}, {1, "b|c|"}, {2, "a|c|"}, {3, "a|b|"}, {-1, "a|b|c|"}};
    for (const Case& c : cases) {
        lichavo l;
        fill(l, {"a", "b", "c"});
        l.kill(c.n);
        EXPECT_EQ(joined(l), c.result) << c.n;
    }
    lichavo one;
    one.padd("x");
    one.kill(1);
    EXPECT_EQ(one.isempty(), 1);
}

TEST(Lichavo, KillastRemovesTheLastElementAndNothingFromAnEmptyList) {
    lichavo one;
    one.killast();
    EXPECT_EQ(one.isempty(), 1);
    lichavo l;
    fill(l, {"a", "b"});
    l.killast();
    EXPECT_EQ(joined(l), "a|");
}

// An empty list still gives a block with the empty text, which the caller must delete[] like the
// others. The result cannot tell an empty list from an empty element, so a loop has to ask
// isempty().
TEST(Lichavo, PopGivesTheFirstTextThenTheEmptyTextOnceTheListIsEmpty) {
    lichavo l;
    fill(l, {"a"});
    char* t = l.pop();
    EXPECT_STREQ(t, "a");
    delete[] t;
    t = l.pop();
    EXPECT_STREQ(t, "");
    delete[] t;
    EXPECT_EQ(l.isempty(), 1);
    gstring g;
    g.set("old");
    l.gpopto(g);
    EXPECT_STREQ(g.text, "");
    // adr gives null outside the list; position 1 is outside once the list is empty.
    EXPECT_EQ(l.adr(1), nullptr);
    EXPECT_EQ(l.adr(0), nullptr);
}

TEST(Lichavo, APopIntoATooSmallBufferGivesNothingAndKeepsTheElement) {
    lichavo l;
    fill(l, {"abcd", "e"});
    // Four bytes hold three characters and the NUL, so "abcd" needs one more. The pop then returns
    // 0 with an empty buffer, and the element stays first until it is removed in another way; a
    // loop that ignored the 0 would never advance.
    char buf[4];
    EXPECT_EQ(l.xpopto(buf, 4), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(l.effectif(), 2);
    l.kill(1);
    EXPECT_EQ(l.xpopto(buf, 4), 1);
    EXPECT_STREQ(buf, "e");
    // This form has no size to check against. On an empty list it just writes the empty text.
    l.xpopto(buf);
    EXPECT_STREQ(buf, "");
}

TEST(Lichavo, MaxunevideShrinksEveryRunOfEmptyElementsToOne) {
    lichavo m;
    fill(m, {"", "a", "", "", "b", "", ""});
    m.maxunevide();
    EXPECT_EQ(joined(m), "|a||b||");
}

TEST(Lichavo, KillvidesRemovesEveryEmptyElementAndGivesTheCountLeft) {
    lichavo v;
    fill(v, {"", "a", "", "", "b", ""});
    EXPECT_EQ(v.killvides(), 2);
    EXPECT_EQ(joined(v), "a|b|");
}

// The first of a run survives: "a", "A", "a" leave "a", and "B", "b" leave "B". The later "a"
// stays, since "b" stands between; a list must be sorted first to lose all its doubles.
TEST(Lichavo, KilldoublesRemovesOnlyNeighboursEqualIgnoringCase) {
    lichavo d;
    fill(d, {"a", "A", "a", "b", "a", "B", "b"});
    d.killdoubles();
    EXPECT_EQ(joined(d), "a|b|a|B|");
}

// The result is a position counted from 1, or 0 for none. trouvexact compares whole texts, so "ab"
// finds nothing; trouvedeb compares the beginning after leading blanks, so "KEY=" finds "  key=1".
TEST(Lichavo, FindingGivesTheFirstElementThatMatchesIgnoringCase) {
    lichavo l;
    fill(l, {"  key=1", "Abc", "abc", "x"});
    EXPECT_EQ(l.trouvexact("ABC"), 2);
    EXPECT_EQ(l.trouvexact("ab"), 0);
    EXPECT_EQ(l.trouvedeb("KEY="), 1);
    EXPECT_EQ(l.trouvedeb("ab"), 2);
    EXPECT_EQ(l.trouvedeb("y"), 0);
}

TEST(Lichavo, TheLongestAndTheTotalLengthMeasureEveryElementAndAnEmptyListHasNone) {
    lichavo l;
    fill(l, {"  key=1", "Abc", "abc", "x"});
    EXPECT_EQ(l.pluslongue(), 7);
    // The argument is added once per element, as for a separator: 14 characters and 4 times 1 make
    // 18.
    EXPECT_EQ(l.totalong(1), 7 + 3 + 3 + 1 + 4);
    lichavo e;
    EXPECT_EQ(e.pluslongue(), 0);
    EXPECT_EQ(e.totalong(5), 0);
    EXPECT_EQ(e.effectif(), 0);
}

// The new text is the block about to be replaced, so it must be copied before that block is
// released.
TEST(Lichavo, ModifTakesTheElementsOwnText) {
    lichavo l;
    fill(l, {"  a  ", "aXa", "b"});
    l.modif(3, l.adr(3));   // its own text
    EXPECT_STREQ(l.adr(3), "b");
}

TEST(Lichavo, TrimsRemoveTheBlanksOfOneElementAndKeepItsBlock) {
    lichavo l;
    fill(l, {"  a  ", "aXa", "b"});
    char* block = l.adr(1);
    l.ltrim(1);
    EXPECT_STREQ(l.adr(1), "a  ");
    l.rtrim(1);
    EXPECT_STREQ(l.adr(1), "a");
    EXPECT_EQ(l.adr(1), block);   // trims keep the block
}

TEST(Lichavo, ReplacementsChangeOneElementIgnoringCase) {
    lichavo l;
    fill(l, {"  a  ", "aXa", "b"});
    l.replaceall(2, "x", "yy");
    EXPECT_STREQ(l.adr(2), "ayya");
    // replaceone works on "ayya", the result of the step before, and removes its first "a" alone.
    l.replaceone(2, "a", "");
    EXPECT_STREQ(l.adr(2), "yya");
}

TEST(Lichavo, PaddingAppendsBlanksUpToTheWidthAndNeverCuts) {
    lichavo l;
    fill(l, {"  a  ", "aXa", "b"});
    l.padding(3, 4);
    EXPECT_STREQ(l.adr(3), "b   ");
    l.padding(3, 2);
    EXPECT_STREQ(l.adr(3), "b   ");
}

TEST(Lichavo, SwapExchangesTheTextsOfTwoElements) {
    lichavo l;
    fill(l, {"a", "yya", "b   "});
    l.swap(1, 3);
    EXPECT_EQ(joined(l), "b   |yya|a|");
}

// The list must come out unchanged after swap with one valid and one invalid position, so both
// have to be checked before either element is touched.
TEST(Lichavo, ChangesAtAPositionOutsideTheListChangeNothing) {
    lichavo l;
    fill(l, {"b   ", "yya", "a"});
    l.swap(1, 4);
    l.modif(0, "no");
    l.modif(4, "no");
    l.padding(9, 3);
    EXPECT_EQ(joined(l), "b   |yya|a|");
}

// Both ends belong to the run. From 0 to 2 becomes 1 to 2, and 4 to 9 becomes 4 to 5 in a list of
// five. When the first position is not below the second, nothing moves; the ends are not
// exchanged.
TEST(Lichavo, InversionReversesTheRunBetweenTwoPositionsClippedToTheList) {
    struct Case {
        short a, b;
        const char* result;
    };
    const Case cases[] = {{2, 4, "1|4|3|2|5|"}, {0, 2, "2|1|3|4|5|"}, {4, 9, "1|2|3|5|4|"},
                          {3, 3, "1|2|3|4|5|"}, {4, 2, "1|2|3|4|5|"}};
    for (const Case& c : cases) {
        lichavo l;
        fill(l, {"1", "2", "3", "4", "5"});
        l.inversion(c.a, c.b);
        EXPECT_EQ(joined(l), c.result) << c.a << " " << c.b;
    }
}

TEST(Lichavo, InversionWithoutPositionsReversesTheWholeList) {
    lichavo l;
    fill(l, {"1", "2", "3"});
    l.inversion();
    EXPECT_EQ(joined(l), "3|2|1|");
}

// A callback for parunekill: a result of 1 removes the element and 0 keeps it with the text left
// in g. Here "a" becomes "<a>", built by set from its own text.
short dropxupper(gstring& g) {
    if (g.text[0] == 'x') return 1;
    g.set("<", g.text, ">");
    return 0;
}

// The record lives outside the callback because a plain function has no other place to keep it;
// each test has to clear it before a run.
std::string visits;
short recordvisit(gstring& g) {
    visits += g.text;
    return 1;   // ignored by the keep forms
}

// The result tells whether something was removed. The second run returns 0 because the texts now
// begin with "<", but it still rewrites them: "<a>" becomes "<<a>>".
TEST(Lichavo, ParunekillRemovesWhatItsCallbackMarksAndRewritesTheRest) {
    lichavo l;
    fill(l, {"a", "x1", "b", "x2"});
    EXPECT_EQ(l.parunekill(dropxupper), 1);
    EXPECT_EQ(joined(l), "<a>|<b>|");
    EXPECT_EQ(l.parunekill(dropxupper), 0);
}

TEST(Lichavo, TheKeepingCallbacksVisitEveryElementBackwardOrForwardAndRemoveNone) {
    lichavo l;
    fill(l, {"<<a>>", "<<b>>"});
    visits.clear();
    l.parunekeepdec(recordvisit);
    EXPECT_EQ(visits, "<<b>><<a>>");
    visits.clear();
    l.parunekeepcroi(recordvisit);
    EXPECT_EQ(visits, "<<a>><<b>>");
    EXPECT_EQ(l.effectif(), 2);
}

// The code is the leading digit of the pair's first text (0 for another character); that first text
// is changed, so that the write-back shows.
std::string pairs;
short paircode(gstring& a, gstring& b) {
    // The pair is recorded before the first text is changed, so a "'" in the record means that an
    // earlier call changed that element.
    pairs += std::string(a.text) + "+" + b.text + " ";
    char c = a.text[0];
    a.cat("'");
    return static_cast<short>(c >= '0' && c <= '9' ? c - '0' : 0);
}

// Pairs are visited from the end of the list. In "1", "a", "1", "b" the pair 1+b loses its first,
// then a+b marks "a", then 1+a' loses its first, leaving "a'|b". Code 2 removes the second of the
// pair, and 3 and 5 remove both. After a removal of both, the walk goes on with the pair that lies
// wholly below.
TEST(Lichavo, PardeuxkillCodesRemoveTheFirstTheSecondOrBothOfAPair) {
    struct Case {
        std::vector<const char*> in;
        const char* result;
        byte removed;
    };
    const Case cases[] = {
        {{"0", "a", "0", "b"}, "0'|a'|0'|b|", 0},
        {{"1", "a", "1", "b"}, "a'|b|", 1},
        {{"2", "a", "2", "b"}, "2'|2'|", 1},
        {{"0", "3", "a"}, "0|", 1},              // no pair is left below the one removed
        {{"0", "0", "5", "a", "b"}, "0'|0|b|", 1},  // 5 removes both and skips the next pair
        {{"3", "3"}, "", 1},
        {{"7"}, "7|", 0},
    };
    for (const Case& c : cases) {
        lichavo l;
        fill(l, c.in);
        pairs.clear();
        EXPECT_EQ(l.pardeuxkill(paircode), c.removed) << pairs;
        EXPECT_EQ(joined(l), c.result) << pairs;
    }
}

// The callback returns 3 for the last pair visited, yet nothing is removed: this form ignores the
// codes. The second visit sees "b'", so each pair is written back before the next one is read.
TEST(Lichavo, PardeuxkeepVisitsThePairsFromTheEndAndWritesBothBack) {
    lichavo k;
    fill(k, {"3", "b", "c"});
    pairs.clear();
    k.pardeuxkeep(paircode);
    EXPECT_EQ(pairs, "b+c 3+b' ");
    EXPECT_EQ(joined(k), "3'|b'|c|");
}

TEST(Lichavo, MergekeepAppendsCopiesAndLeavesTheOtherList) {
    lichavo a, b;
    fill(a, {"a1", "a2"});
    fill(b, {"b1", "b2"});
    a.mergekeep(b);
    EXPECT_EQ(joined(a), "a1|a2|b1|b2|");
    EXPECT_EQ(joined(b), "b1|b2|");
    // Merging a list with itself must stop at the four elements it had at the start; following the
    // growing end would never finish.
    a.mergekeep(a);
    EXPECT_EQ(a.effectif(), 8);
}

TEST(Lichavo, MergecleanMovesTheOtherListsElementsAndIgnoresItself) {
    lichavo a, b;
    fill(a, {"a1"});
    fill(b, {"b1", "b2"});
    a.mergeclean(b);
    EXPECT_EQ(joined(a), "a1|b1|b2|");
    EXPECT_EQ(b.isempty(), 1);
    // Moving a list into itself must do nothing, as emptying the source would lose the three
    // elements.
    a.mergeclean(a);
    EXPECT_EQ(a.effectif(), 3);
}

TEST(Lichavo, MoveitemtoMovesOneElementAndNothingOutsideTheList) {
    lichavo a, b;
    fill(a, {"a1", "b1", "b2"});
    a.moveitemto(b, 2);
    a.moveitemto(b, 0);
    a.moveitemto(b, 9);
    EXPECT_EQ(joined(a), "a1|b2|");
    EXPECT_EQ(joined(b), "b1|");
}

// The sort mode stays with its list object, so after the exchange b holds elements that were put
// together under the other mode.
TEST(Lichavo, SwaplichaExchangesTheElementsButNotTheSortModes) {
    lichavo a, b;
    fill(a, {"a1", "b2"});
    fill(b, {"b1"});
    b.settrimode(1);
    swaplicha(a, b);
    EXPECT_EQ(joined(a), "b1|");
    EXPECT_EQ(joined(b), "a1|b2|");
    EXPECT_EQ(a.trimode, 0);
    EXPECT_EQ(b.trimode, 1);
}

// Bit 1 selects the elements that b holds, ignoring case; without it those that b lacks. Bit 2
// removes them from a, and bit 4 inserts them sorted and without doubles. The count is that of the
// elements selected, so mode 5 gives 3 although "a" is dropped next to "A".
TEST(Lichavo, LichaselecSelectsByItsModeBitsCountsAndMovesOrCopies) {
    struct Case {
        short mode;
        short count;
        const char* a_after;
        const char* c_after;
    };
    const Case cases[] = {
        {3, 3, "y|", "c|A|a|"},          // held by b, removed, appended last-first
        {2, 1, "a|A|c|", "y|"},          // not held, removed
        {1, 3, "a|y|A|c|", "c|A|a|"},    // held, kept in a
        {5, 3, "a|y|A|c|", "A|c|"},      // held, c sorted without duplicates
        {0, 1, "a|y|A|c|", "y|"},
    };
    for (const Case& c : cases) {
        lichavo a, b, out;
        fill(a, {"a", "y", "A", "c"});
        fill(b, {"C", "a"});
        EXPECT_EQ(lichaselec(c.mode, a, b, &out), c.count) << c.mode;
        EXPECT_EQ(joined(a), c.a_after) << c.mode;
        EXPECT_EQ(joined(out), c.c_after) << c.mode;
    }
}

// With a null target the selected elements are still counted and, with bit 2, removed from the
// first list.
TEST(Lichavo, LichaselecWithoutATargetListStillCountsAndRemoves) {
    lichavo a, b;
    fill(a, {"a", "b"});
    fill(b, {"b"});
    EXPECT_EQ(lichaselec(3, a, b, nullptr), 1);
    EXPECT_EQ(joined(a), "a|");
}

// The comma ends an element and does not merely separate two, so it also follows the last one. An
// empty list gives the empty text.
TEST(Lichavo, CopyingOrMovingToATextEndsEveryElementWithAComma) {
    lichavo l;
    fill(l, {"a", "b"});
    gstring g;
    l.copytogstring(g);
    EXPECT_STREQ(g.text, "a,b,");
    EXPECT_EQ(l.effectif(), 2);
    l.movetogstring(g);
    EXPECT_STREQ(g.text, "a,b,");
    EXPECT_EQ(l.isempty(), 1);
    l.movetogstring(g);
    EXPECT_STREQ(g.text, "");
}

// Two commas in a row give an empty element, and the blanks around a field are cut: " a ,,b"
// becomes "a", "", "b". The earlier "stale" shows that the list is emptied first.
TEST(Lichavo, SetfromgskillReplacesTheListByTheTrimmedFieldsAndEmptiesTheText) {
    lichavo l;
    gstring g;
    g.set(" a ,,b");
    l.padd("stale");
    l.setfromgskill(g);
    EXPECT_EQ(joined(l), "a||b|");
    EXPECT_STREQ(g.text, "");
}

TEST(Lichavo, SetfromgskeepReplacesTheListByTheFieldsAndLeavesTheText) {
    lichavo l;
    fill(l, {"a", "", "b"});
    gstring g;
    // The comma at the end closes "y" and does not open an empty third field, so text written by
    // copytogstring comes back with the same number of elements.
    g.set("x, y,");
    l.setfromgskeep(g);
    EXPECT_EQ(joined(l), "x|y|");
    EXPECT_STREQ(g.text, "x, y,");
}

// addfromfilebkeep adds an empty element at the end whether or not the last line is closed, and
// even an empty file gives one. Lines of blanks are cut to empty, so addfromfilebkill drops them
// too.
TEST(Lichavo, ReadingAFileDropsTheEmptyLinesOrKeepsThemAndAFinalOne) {
    struct Case {
        std::string bytes;
        const char* bkill;
        const char* bkeep;
    };
    // CR, LF, CR LF and LF CR each end one line, so "c\n\rd" has no empty line between, while
    // "x\r\r\ny" is read as CR and then CR LF and has one. Byte 1A does not end the file, and the
    // comma does not split the line.
    const Case cases[] = {
        {"a\r\n\r\n   \r\nb\r\n", "a|b|", "a|||b||"},
        {"a\r\n\r\n   \r\nb", "a|b|", "a|||b||"},
        {"a\nb\rc\n\rd", "a|b|c|d|", "a|b|c|d||"},
        {"", "", "|"},
        {"x\r\r\ny", "x|y|", "x||y||"},
        {std::string("\x1a\xff,=\x01 \r\n", 8), "\x1a\xff,=\x01|", "\x1a\xff,=\x01||"},
    };
    const char* path = "t2_lichavo_read.txt";
    for (const Case& c : cases) {
        writebytes(path, c.bytes);
        lichavo kill, keep;
        EXPECT_EQ(kill.addfromfilebkill(path), 1);
        EXPECT_EQ(keep.addfromfilebkeep(path), 1);
        EXPECT_EQ(joined(kill), c.bkill) << c.bytes;
        EXPECT_EQ(joined(keep), c.bkeep) << c.bytes;
    }
    std::remove(path);
}

// The directory in the path is assumed not to exist, which makes the open fail. Both forms return
// 0, and the keeping one adds no empty element either.
TEST(Lichavo, AFileThatDoesNotOpenAddsNothing) {
    lichavo none;
    EXPECT_EQ(none.addfromfilebkill("t2_no_such_dir/none.txt"), 0);
    EXPECT_EQ(none.addfromfilebkeep("t2_no_such_dir/none.txt"), 0);
    EXPECT_EQ(none.isempty(), 1);
}

TEST(Lichavo, LongLineReadWhole) {
    const char* path = "t2_lichavo_long.txt";
    // 70000 characters exceed what 16 bits can count, so a line length held in a short would show
    // up here as a cut or split line.
    std::string line(70000, 'q');
    writebytes(path, line + "\r\nshort\r\n");
    lichavo l;
    l.addfromfilebkill(path);
    // This has to be an ASSERT: with a shorter list adr(1) could be null, and building a
    // std::string from null is undefined.
    ASSERT_EQ(l.effectif(), 2);
    EXPECT_EQ(std::string(l.adr(1)), line);
    EXPECT_STREQ(l.adr(2), "short");
    std::remove(path);
}

TEST(Lichavo, CopytofileWritesEveryElementAsALineAndKeepsTheList) {
    const char* path = "t2_lichavo_copy.txt";
    lichavo l;
    fill(l, {"x", "", " y z"});
    EXPECT_EQ(l.copytofile(path), 1);
    EXPECT_EQ(readbytes(path), "x\r\n\r\n y z\r\n");
    EXPECT_EQ(l.effectif(), 3);
    lichavo back;
    // The round trip through bkeep is not exact: the three elements come back followed by an empty
    // one. The leading blank of " y z" survives.
    back.addfromfilebkeep(path);
    EXPECT_EQ(joined(back), "x|| y z||");
    std::remove(path);
}

TEST(Lichavo, MovetofileEmptiesTheListAndAnEmptyListWritesAnEmptyFile) {
    const char* path = "t2_lichavo_move.txt";
    lichavo l;
    fill(l, {"x", "", " y z"});
    EXPECT_EQ(l.movetofile(path), 1);
    EXPECT_EQ(l.isempty(), 1);
    EXPECT_EQ(readbytes(path), "x\r\n\r\n y z\r\n");
    // Writing an empty list counts as success and replaces the former contents, so the file ends
    // up with no bytes, not with an empty line.
    EXPECT_EQ(l.copytofile(path), 1);
    EXPECT_EQ(readbytes(path), "");
    std::remove(path);
}

// The calls write on from where the stream stands and leave it open: the copy writes p and q, the
// pop writes p and removes it, the move writes the remaining q. The caller closes the stream.
TEST(Lichavo, WritesToAnOpenStreamFollowOneAnotherAndAnEmptyPopWritesAnEmptyLine) {
    const char* path = "t2_lichavo_stream.txt";
    lichavo l;
    fill(l, {"p", "q"});
    FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(l.copytofile(f), 1);
    EXPECT_EQ(l.poptofile(f), 1);
    EXPECT_EQ(l.movetofile(f), 1);
    EXPECT_EQ(l.poptofile(f), 1);   // empty list: an empty line
    std::fclose(f);
    EXPECT_EQ(readbytes(path), "p\r\nq\r\np\r\nq\r\n\r\n");
    EXPECT_EQ(l.isempty(), 1);
    std::remove(path);
}

// A move may empty the list only after the write has succeeded; otherwise the elements would be
// neither in the file nor in memory.
TEST(Lichavo, FailedWritesAreReportedAndLoseNothing) {
    const char* bad = "t2_no_such_dir/out.txt";
    lichavo l;
    fill(l, {"keep", "me"});
    EXPECT_EQ(l.copytofile(bad), 0);
    EXPECT_EQ(l.movetofile(bad), 0);
    EXPECT_EQ(joined(l), "keep|me|");
    // The cast picks the overload: a bare nullptr would fit both the path and the stream.
    // poptofile needs none, as it is called here with a stream only.
    EXPECT_EQ(l.copytofile(static_cast<FILE*>(nullptr)), 0);
    EXPECT_EQ(l.movetofile(static_cast<FILE*>(nullptr)), 0);
    EXPECT_EQ(l.poptofile(nullptr), 0);
    EXPECT_EQ(joined(l), "keep|me|");
    // A stream opened for reading refuses writes.
    const char* path = "t2_lichavo_ro.txt";
    // The file has to exist, since opening with "rb" does not create it.
    writebytes(path, "");
    FILE* f = std::fopen(path, "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(l.copytofile(f), 0);
    EXPECT_EQ(l.movetofile(f), 0);
    EXPECT_EQ(l.poptofile(f), 0);
    std::fclose(f);
    EXPECT_EQ(joined(l), "keep|me|");
    std::remove(path);
}

// The joined list is compared afterwards because these calls must leave the elements as they were.
TEST(Lichavo, TraceHasNoEffect) {
    lichavo l;
    fill(l, {"a"});
    l.direlisteb("t");
    l.direlistea("m");
    l.direleger("m");
    EXPECT_EQ(joined(l), "a|");
}

}  // namespace
