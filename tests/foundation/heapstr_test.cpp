// Tests of the heap strings and the in-place edits of caller buffers.
#include "foundation/heapstr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/gstring.h"
#include "tests/testhelpers.h"

namespace {

struct EditCase {
    const char* in;
    short n;
    const char* out;
};

}  // namespace

// A null part is skipped without ending the list of parts: "a", "b", "c", null, "e", "f" still
// gives "abcef".
TEST(Heapstr, ConstructorsTreatNullAsEmpty) {
    EXPECT_EQ(take(heapnew(nullptr)), "");
    EXPECT_EQ(take(dup(nullptr)), "");
    EXPECT_EQ(take(heapnew("a", nullptr, "c")), "ac");
    EXPECT_EQ(take(heapnew("ab", "cd")), "abcd");
    EXPECT_EQ(take(heapnew("a", "b", "c", nullptr, "e", "f")), "abcef");
    EXPECT_EQ(take(heapnewvide()), "");
}

// The size given to heaparea leaves out the NUL, so an area of 5 takes the six bytes copied below.
// A negative size still returns a block, with the empty text in it.
TEST(Heapstr, AnAreaHasRoomForItsCharactersAndANegativeSizeGivesNone) {
    char* a = heaparea(5);
    EXPECT_STREQ(a, "");
    std::memcpy(a, "12345", 6);  // the caller may write its five characters and the NUL
    EXPECT_STREQ(a, "12345");
    delete[] a;
    EXPECT_EQ(take(heaparea(-3)), "");
}

TEST(Heapstr, LinesAndBlanksRepeatOneCharacterAndANegativeCountGivesNone) {
    EXPECT_EQ(take(heapline(3, 'x')), "xxx");
    EXPECT_EQ(take(heapline(-2, 'x')), "");
    EXPECT_EQ(take(heapblank(2)), "  ");
}

TEST(Heapstr, HeapxrepeatRepeatsTheTextAndGivesNothingForNoCountOrNoText) {
    EXPECT_EQ(take(heapxrepeat(3, "ab")), "ababab");
    EXPECT_EQ(take(heapxrepeat(-1, "ab")), "");
    EXPECT_EQ(take(heapxrepeat(4, "")), "");
}

// A count beyond the length gives the whole text, on either side; null counts as the empty text.
TEST(Heapstr, LeftAndRightCopiesTakeAtMostTheWholeText) {
    EXPECT_EQ(take(heapnewleft("abcdef", 2)), "ab");
    EXPECT_EQ(take(heapnewleft("ab", 5)), "ab");
    EXPECT_EQ(take(heapnewleft(nullptr, 3)), "");
    EXPECT_EQ(take(heapnewright("abcdef", 2)), "ef");
    EXPECT_EQ(take(heapnewright("ab", 5)), "ab");
    EXPECT_EQ(take(heapnewright("abc", 0)), "");
}

// Case is ignored in the search, so "B" finds the "b" at position 2 first; the later "B" stays,
// giving "axcABC". An empty or absent text leaves a plain copy.
TEST(Heapstr, HeapremplacunReplacesTheFirstOccurrenceIgnoringCase) {
    EXPECT_EQ(take(heapremplacun("abcABC", "B", "x")), "axcABC");
    EXPECT_EQ(take(heapremplacun("abc", "", "x")), "abc");
    EXPECT_EQ(take(heapremplacun("abc", "z", "x")), "abc");
    EXPECT_EQ(take(heapremplacun("abc", "c", "xyz")), "abxyz");
}

// Positions count from 1. Starting past the end fills the gap with blanks: position 6 in "abc"
// adds two of them before "XY". Characters that would fall before position 1 are lost, so at 0 the
// "X" drops out and "Y" replaces "a".
TEST(Heapstr, HeapstroverWritesOverACopyAndExtendsItPastTheEnd) {
    struct {
        const char* s;
        short pos;
        const char* t;
        const char* out;
    } cases[] = {
        {"abcdef", 3, "XY", "abXYef"},  {"abc", 3, "XYZ", "abXYZ"},  {"abc", 4, "XY", "abcXY"},
        {"abc", 6, "XY", "abc  XY"},    {"abcdef", 0, "XY", "Ybcdef"}, {"abc", -5, "XY", "abc"},
        {"", 1, "XY", "XY"},
    };
    for (const auto& c : cases) EXPECT_EQ(take(heapstrover(c.s, c.pos, c.t)), c.out) << c.s << " " << c.pos;
}

// The popped field is trimmed, but the rest of the buffer keeps its leading blanks: after "a" it
// is "  b;c". An empty buffer gives "" again and again, which looks the same as an empty field, so
// a loop must test the buffer to know when to stop.
TEST(Heapstr, DepilautrePopsBeforeSeparator) {
    char buf[32] = "a ;  b;c";
    EXPECT_EQ(take(heapdepilautre(buf, ';')), "a");
    EXPECT_STREQ(buf, "  b;c");
    EXPECT_EQ(take(heapdepilautre(buf, ';')), "b");
    EXPECT_STREQ(buf, "c");
    EXPECT_EQ(take(heapdepilautre(buf, ';')), "c");
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(take(heapdepilautre(buf, ';')), "");
    EXPECT_STREQ(buf, "");
}

// The address of p is passed because the call may put another block there; a copy of the old
// pointer must not be used afterwards. The texts follow from one another: "bc", doubled to "bcbc",
// then extended by the non-null parts "-" and "x".
TEST(Heapstr, AHeldStringIsChangedOrExtendedEvenFromItsOwnText) {
    char* p = heapnew("abc");
    EXPECT_STREQ(heapchange(&p, p + 1), "bc");  // source inside the old block
    EXPECT_STREQ(heapadd(&p, p), "bcbc");
    EXPECT_STREQ(heapadd(&p, "-", nullptr, "x"), "bcbc-x");
    EXPECT_STREQ(heapadd(&p, "1", "2"), "bcbc-x12");
    delete[] p;
}

// heapchangevide and heapraz leave a block with the empty text, while heapnullpchaine releases it
// and leaves null. That is why no delete[] follows at the end.
TEST(Heapstr, AHeldStringEmptiedHoldsTheEmptyTextAndNulledStaysNull) {
    char* p = heapnew("abc");
    EXPECT_STREQ(heapchangevide(&p), "");
    EXPECT_STREQ(heapraz(&p), "");
    heapnullpchaine(&p);
    EXPECT_EQ(p, nullptr);
    heapnullpchaine(&p);  // nothing held: stays null
    EXPECT_EQ(p, nullptr);
}

TEST(Heapstr, HeapadjustKeepsTheTextOfAnOversizedBlock) {
    // Room for 40 characters holds a text of five, so there is something to shrink. heapadjust
    // takes the address of p, and the delete[] below releases whatever p holds afterwards.
    char* p = heaparea(40);
    std::strcpy(p, "short");
    EXPECT_STREQ(heapadjust(&p), "short");
    delete[] p;
}

TEST(Heapstr, HeapchaffectAdoptsTheBlockAndKeepsTheOneAlreadyHeld) {
    char* p = heapnew("short");
    // After the first adoption this block belongs to p, so only p is deleted. Adopting it a second
    // time must not release the old block first, since old and new are the same.
    char* own = heapnew("mine");
    EXPECT_EQ(heapchaffect(&p, own), own);
    EXPECT_EQ(heapchaffect(&p, own), own);  // adopting the block already held keeps it
    EXPECT_STREQ(p, "mine");
    delete[] p;
}

// Matches do not overlap: in "aaa" the first "aa" becomes "b" and the search goes on behind it,
// where a single "a" is left, giving "ba". An empty new text deletes the match, and an empty old
// one changes nothing.
TEST(Heapstr, ReplacementsIgnoreCaseAndNeverSearchTheInsertedText) {
    struct {
        const char* text;
        const char* old;
        const char* nw;
        const char* all;
        const char* one;
    } cases[] = {
        {"aa", "a", "aa", "aaaa", "aaa"}, {"abcAB", "ab", "x", "xcx", "xcAB"},
        {"abc", "", "x", "abc", "abc"},   {"abc", "z", "x", "abc", "abc"},
        {"aaa", "aa", "b", "ba", "ba"},   {"abab", "ab", "", "", "ab"},
    };
    for (const auto& c : cases) {
        char* p = heapnew(c.text);
        heapreplaceall(&p, c.old, c.nw);
        EXPECT_STREQ(p, c.all) << c.text << " " << c.old;
        delete[] p;
        p = heapnew(c.text);
        heapreplaceone(&p, c.old, c.nw);
        EXPECT_STREQ(p, c.one) << c.text << " " << c.old;
        delete[] p;
    }
}

// Both arguments point into the text being replaced, so they have to be read before that block
// goes away.
TEST(Heapstr, ReplaceAllWithArgumentsInsideTheText) {
    char* p = heapnew("xaxbx");
    heapreplaceall(&p, p, p + 4);  // the whole text by its last character
    EXPECT_STREQ(p, "x");
    delete[] p;
    p = heapnew("a-b-c");
    // The pointers run to the end of the text, not just over one letter: p + 1 is "-b-c" and p + 3
    // is "-c", so "a" + "-c" remains.
    heapreplaceall(&p, p + 1, p + 3);  // "-b-c" -> "-c"
    EXPECT_STREQ(p, "a-c");
    delete[] p;
}

TEST(Heapstr, ReplacementsPastSixteenBitPositions) {
    // The matches lie behind 40000 characters, past 32767, where a position held in a short would
    // turn negative.
    std::string big(40000, 'a');
    char* p = heapnew((big + "Bxb").c_str());
    // "Bxb" behind the long run becomes "ccxcc"; removing the "x" then brings the two pairs
    // together as "cccc".
    heapreplaceall(&p, "b", "cc");
    EXPECT_EQ(std::string(p), big + "ccxcc");
    heapreplaceone(&p, "X", "");
    EXPECT_EQ(std::string(p), big + "cccc");
    // heapremplacun returns a new string and leaves p alone, which is why "cccc" is still found
    // two lines below.
    EXPECT_EQ(take(heapremplacun(p, "cc", "d")), big + "dcc");
    EXPECT_EQ(yalumot(p, "C"), 1);
    EXPECT_EQ(yalemot(p, "cccc"), 1);
    delete[] p;
}

// The joining blank appears only between two non-empty sides: "" and "b" give "b". Blanks already
// at the seam are not added to it, so "a " and " b" give "a b".
TEST(Heapstr, ConcatexteJoinsWithOneBlankAndTrimsBothEnds) {
    struct {
        const char* a;
        const char* s;
        const char* out;
    } cases[] = {{"a ", " b", "a b"}, {"", "b", "b"}, {"a", "", "a"}, {"  a  ", "  b  ", "a b"}, {"", "", ""}};
    for (const auto& c : cases) {
        char* p = heapnew(c.a);
        EXPECT_STREQ(concatexte(&p, c.s), c.out);
        delete[] p;
    }
}

// The two families treat a count of 0 in opposite ways: cutting none leaves "abc", keeping none
// leaves "". A count above the length empties the text when cutting and leaves it whole when
// keeping; a negative cut counts as 0.
TEST(Heapstr, CutsAndKeepsTakeAtMostTheWholeTextAndNothingForNoCount) {
    struct {
        void (*op)(char*, short);
        const char* in;
        short n;
        const char* out;
    } cases[] = {
        {cutleft, "ab", 3, ""},       {cutleft, "abc", 0, "abc"},  {cutleft, "abc", -2, "abc"},
        {cutleft, "abc", 1, "bc"},    {cutright, "abc", 5, ""},    {cutright, "abc", 1, "ab"},
        {cutright, "abc", 0, "abc"},  {keepleft, "abc", 2, "ab"},  {keepleft, "abc", 5, "abc"},
        {keepleft, "abc", 0, ""},     {keepright, "abc", 2, "bc"}, {keepright, "abc", 5, "abc"},
        {keepright, "abc", 0, ""},
    };
    for (const auto& c : cases) {
        char buf[16];
        std::strcpy(buf, c.in);
        c.op(buf, c.n);
        EXPECT_STREQ(buf, c.out) << c.in << " " << c.n;
    }
}

namespace {

// An edit of a caller's buffer and what it makes of one text.
struct BufferEdit {
    // The edits in these tables share this signature, so one helper can run them all.
    void (*op)(char*);
    const char* in;
    const char* out;
};

// Every case works on its own array, as the edits write in place and a string literal must not be
// written to. The array has 16 bytes, so an input may have at most 15 characters, and no edit used
// here may lengthen it beyond that.
void expectedits(const BufferEdit* cases, size_t n) {
    for (size_t i = 0; i < n; i++) {
        char buf[16];
        std::strcpy(buf, cases[i].in);
        cases[i].op(buf);
        EXPECT_STREQ(buf, cases[i].out) << "[" << cases[i].in << "]";
    }
}

}  // namespace

// yballtrim removes the inner blanks as well, turning " a b " into "ab". maxunblanc trims nothing
// away completely: it shrinks a run to one blank even at the ends, so "   a  " becomes " a ".
TEST(Heapstr, BlankEditsTrimOrShrinkTheBlanksInPlace) {
    const BufferEdit cases[] = {
        {ybltrim, "  a b ", "a b "},   {ybrtrim, "  a b  ", "  a b"}, {yballtrim, " a b ", "ab"},
        {maxunblanc, "a   b", "a b"},   {maxunblanc, "   a  ", " a "},  {maxunblanc, "", ""},
        {ybltrim, "   ", ""},           {ybrtrim, "   ", ""},
    };
    expectedits(cases, sizeof cases / sizeof *cases);
}

TEST(Heapstr, TrichaineSortsTheCharactersWithHighBytesFirst) {
    // The high byte sorts in front as it would with signed characters, where E9 is -23 and 'a' is
    // 97. The literal is split in two because a hex escape would otherwise take the following "a"
    // as a further digit.
    const BufferEdit cases[] = {{trichaine, "cab", "abc"}, {trichaine, "a\xE9", "\xE9" "a"}};
    expectedits(cases, sizeof cases / sizeof *cases);
}

TEST(Heapstr, SlashnorTurnsEveryBackslashIntoASlash) {
    const BufferEdit cases[] = {{slashnor, "a\\b\\c", "a/b/c"}};
    expectedits(cases, sizeof cases / sizeof *cases);
}

TEST(Heapstr, YbstrazEmptiesTheBufferAndReturnsIt) {
    char z[4] = "abc";
    EXPECT_EQ(ybstraz(z), z);
    EXPECT_STREQ(z, "");
}

// Removal stops at the first other character, so the inner "x" of "axbxx" stays. When a text is
// passed instead of a character, its first character counts: "xyz" strips the "x"s.
TEST(Heapstr, UnleftAndUnrightRemoveEveryLeadingOrTrailingCopyOfTheCharacter) {
    char a[16] = "axbxx";
    unright(a, 'x');
    EXPECT_STREQ(a, "axb");
    char b[16] = "xxa";
    unleft(b, "xyz");
    EXPECT_STREQ(b, "a");
    char c[16] = "xxx";
    unright(c, "x");
    EXPECT_STREQ(c, "");
    char d[16] = "abc";
    unleft(d, "");  // no character given: unchanged
    EXPECT_STREQ(d, "abc");
}

// The buffer grows in place, so the caller must have room for the width plus the NUL. A width
// below the length leaves the text alone.
TEST(Heapstr, XpaddingFillsUpToTheWidthAndNeverCuts) {
    char buf[16] = "ab";
    xpadding(buf, 5);
    EXPECT_STREQ(buf, "ab   ");
    xpadding(buf, 3);
    EXPECT_STREQ(buf, "ab   ");
}

// The text ends after the n characters written: two blanks over "ab   " leave just those two, and
// a count of -1 leaves the empty text.
TEST(Heapstr, EcrispaceAndXcopyncaracWriteNCharactersFromTheStart) {
    char buf[16] = "ab   ";
    ecrispace(buf, 2);
    EXPECT_STREQ(buf, "  ");
    xcopyncarac(buf, 3, 'z');
    EXPECT_STREQ(buf, "zzz");
    xcopyncarac(buf, -1, 'z');
    EXPECT_STREQ(buf, "");
}

TEST(Heapstr, YbstrncopyFillsTheRestOfItsCountWithNulAndReturnsItsEnd) {
    char dst[8];
    // The array is filled with 'Q' so that bytes the copy did not write can be told from the NULs
    // it did.
    std::memset(dst, 'Q', sizeof dst);
    EXPECT_EQ(ybstrncopy(dst, 3, "abcdef"), dst + 3);
    EXPECT_STREQ(dst, "abc");
    std::memset(dst, 'Q', sizeof dst);
    EXPECT_EQ(ybstrncopy(dst, 5, "ab"), dst + 5);
    EXPECT_STREQ(dst, "ab");
    // The count is 5, yet dst[5] is checked too: a NUL follows the counted characters, so the
    // destination needs n + 1 bytes.
    for (int i = 2; i <= 5; i++) EXPECT_EQ(dst[i], 0) << i;
}

// The two functions take their arguments in different orders: copyleft has the source before the
// count, strcopymax the count before the source. Both end the copy, so dst must hold the count
// plus a NUL.
TEST(Heapstr, CopyleftAndStrcopymaxCopyAtMostTheSourceAndEndTheCopy) {
    char dst[8];
    copyleft(dst, "abcdef", 4);
    EXPECT_STREQ(dst, "abcd");
    copyleft(dst, "ab", 6);  // a short source is copied up to its end, never read beyond
    EXPECT_STREQ(dst, "ab");
    strcopymax(dst, 3, "abcdef");
    EXPECT_STREQ(dst, "abc");
    strcopymax(dst, 7, "xy");
    EXPECT_STREQ(dst, "xy");
}

// Unlike heapstrover, strpoke keeps the length: at position 5 of "abcdef" just "XY" of "XYZ" fits.
// Positions count from 1, and the count includes characters that fall before the text: position 0
// with a count of 2 loses "X" and writes "Y" over "a".
TEST(Heapstr, StrpokeStaysInsideTheText) {
    struct {
        int pos;
        short n;
        const char* src;
        const char* out;
    } cases[] = {
        {5, 9, "XYZ", "abcdXY"}, {0, 2, "XYZ", "Ybcdef"}, {1, 3, "XYZ", "XYZdef"}, {7, 3, "XYZ", "abcdef"},
        {-5, 9, "XYZ", "abcdef"}, {2, 0, "XYZ", "abcdef"}, {3, 9, "", "abcdef"},
    };
    for (const auto& c : cases) {
        char buf[8] = "abcdef";
        strpoke(buf, c.pos, c.n, c.src);
        EXPECT_STREQ(buf, c.out) << c.pos << " " << c.n;
    }
    char buf[8] = "abcdef";
    // Without a count the whole source is offered; three places are left from position 4, so the
    // "W" is dropped.
    strpoke(buf, 4, "XYZW");
    EXPECT_STREQ(buf, "abcXYZ");
}

// Positions count from 0 here. The span a to b includes both ends: moving 3 to 4 before 1 carries
// "de" in front of "b" and gives "adebcf". A target equal to the length, 6, is allowed and puts
// the span at the end, while 9 is refused.
TEST(Heapstr, XmovebeforeMovesTheSpanBeforeTheTargetAndIgnoresTargetsInsideOrPastIt) {
    struct {
        short a, b, t;
        const char* out;
    } cases[] = {
        {3, 4, 1, "adebcf"}, {1, 2, 5, "adebcf"}, {0, 0, 6, "bcdefa"}, {5, 5, 0, "fabcde"},
        {2, 1, 0, "abcdef"},  // b < a
        {1, 3, 2, "abcdef"},  // t inside the span
        {1, 3, 4, "abcdef"},  // t just after the span
        {4, 7, 0, "abcdef"},  // span past the end
        {1, 2, 9, "abcdef"},  // target past the end
        {-1, 2, 4, "abcdef"},
    };
    for (const auto& c : cases) {
        char buf[8] = "abcdef";
        xmovebefore(buf, c.a, c.b, c.t);
        EXPECT_STREQ(buf, c.out) << c.a << " " << c.b << " " << c.t;
    }
}

// Insertion shifts the rest of the text within the caller's array, so that array must have room
// for both texts. Position 0 acts like 1, and one past the end appends without filling a gap.
TEST(Heapstr, XinsertPutsTheTextBeforeThePositionAndAppendsPastTheEnd) {
    struct {
        short pos;
        const char* out;
    } cases[] = {{1, "XYabc"}, {2, "aXYbc"}, {4, "abcXY"}, {9, "abcXY"}, {0, "XYabc"}};
    for (const auto& c : cases) {
        char buf[16] = "abc";
        xinsertn(buf, c.pos, "XY");
        EXPECT_STREQ(buf, c.out) << c.pos;
    }
    char buf[16] = "abc";
    xinsertc(buf, 1, "");
    EXPECT_STREQ(buf, "abc");
    // Shifting the buffer to make room overwrites the place the inserted text is read from, so
    // "bc" must be kept aside first to get "bcabc".
    xinsertc(buf, 0, buf + 1);  // inserted text taken from the buffer itself
    EXPECT_STREQ(buf, "bcabc");
}

// A count of 0 still replaces one occurrence: "abcab" with 0 becomes "xcab". A count above the
// number of matches replaces all of them, and replaced text is not searched again, so "aaaa" with
// "aa" to "a" ends at "aa".
TEST(Heapstr, XreplaceReplacesTheFirstNOccurrencesInPlace) {
    struct {
        const char* in;
        short n;
        const char* old;
        const char* nw;
        const char* out;
    } cases[] = {
        {"abcab", 5, "ab", "x", "xcx"}, {"abcab", 1, "ab", "x", "xcab"}, {"abcab", 0, "AB", "x", "xcab"},
        {"abcab", 5, "", "", "abcab"},  {"abcab", 5, "zz", "", "abcab"}, {"aaaa", 9, "aa", "a", "aa"},
        {"abab", 3, "ab", "ba", "baba"},
    };
    for (const auto& c : cases) {
        char buf[16];
        std::strcpy(buf, c.in);
        xreplace(buf, c.n, c.old, c.nw);
        EXPECT_STREQ(buf, c.out) << c.in << " " << c.old << " " << c.nw;
    }
}

TEST(Heapstr, XreplacelgokLengthensTheTextInTheRoomTheCallerHas) {
    char grow[16] = "a-b";
    xreplacelgok(grow, 1, "-", "--");  // the caller has the room
    EXPECT_STREQ(grow, "a--b");
    char self[16] = "abab";
    // The old text is the second "ab" of the buffer, which the replacement itself overwrites; it
    // has to stay known for both matches to become "c".
    xreplacelgok(self, 2, self + 2, "c");  // old taken from the buffer itself
    EXPECT_STREQ(self, "cc");
}

// xreplace works in the space the text already has, so a new text longer than the old one is
// refused: the buffer stays as it was and the reason goes into _tresimportant.
TEST(Heapstr, XreplaceRefusesLongerTextAndKeepsMessageInsideItsArea) {
    char buf[16] = "abcab";
    std::memset(_tresimportant, 0, sizeof _tresimportant);
    xreplace(buf, 5, "ab", "xyz");
    EXPECT_STREQ(buf, "abcab");
    EXPECT_STREQ(_tresimportant, "xsecureplace invalide: ab -> xyz");

    // The full message would take 23 + 2 + 4 + 200 = 229 characters. It must be cut to the size of
    // the area, with the last byte kept for the NUL.
    std::string longnew(200, 'n');
    xreplace(buf, 1, "ab", longnew.c_str());
    EXPECT_STREQ(buf, "abcab");
    EXPECT_EQ(std::strlen(_tresimportant), sizeof _tresimportant - 1);
    EXPECT_EQ(std::string(_tresimportant, 23), "xsecureplace invalide: ");
}

// The start and count are changed in place. From -1 with 4, two places lie before the text, so the
// result is start 1, count 2. From -5 with 3 the count ends at -3 rather than 0, so a caller has
// to treat every count below 1 as empty.
TEST(Heapstr, SubstrokClipsARangeToTheText) {
    struct {
        int length, start, n, rstart, rn;
    } cases[] = {{6, -1, 4, 1, 2}, {6, 5, 10, 5, 2}, {6, 7, 2, 7, 0}, {6, 2, 3, 2, 3}, {6, -5, 3, 1, -3}};
    for (const auto& c : cases) {
        int start = c.start;
        int n = c.n;
        substrok(c.length, start, n);
        EXPECT_EQ(start, c.rstart) << c.start << " " << c.n;
        EXPECT_EQ(n, c.rn) << c.start << " " << c.n;
    }
}

TEST(Heapstr, CatpremierMovesTheFirstCharacterOntoTheStringAndNothingFromAnEmptyText) {
    gstring g;
    g.set("ab");
    char s[8] = "xyz";
    catpremier(g, s);
    EXPECT_STREQ(g.adr(), "abx");
    EXPECT_STREQ(s, "yz");
    // This array holds nothing but its NUL, so moving a character out of it would touch memory
    // beyond it.
    char e[1] = "";
    catpremier(g, e);
    EXPECT_STREQ(g.adr(), "abx");
}

// "keep" in the result means that the target was not touched, because the text already had n
// leading blanks; a negative n counts as 0. In the other cases the target receives the whole
// re-indented text.
TEST(Heapstr, FixeblancsdebReindentsOnlyATextWithAnotherIndent) {
    struct {
        const char* in;
        short n;
        const char* out;
    } cases[] = {{"    x", 2, "  x"}, {"  x", 2, "keep"}, {"x", 3, "   x"}, {"  x", 0, "x"}, {"x", -1, "keep"}};
    for (const auto& c : cases) {
        gstring f;
        f.set("keep");
        fixeblancsdeb(f, c.n, c.in);
        EXPECT_STREQ(f.adr(), c.out) << "[" << c.in << "] " << c.n;
    }
    gstring deep;
    deep.set("keep");
    // With 32769 blanks the comparison must use the full count. nbreblancsdevant reports at most
    // 32767, which would look equal to the indent asked for and leave "keep" in place.
    std::string indented = std::string(32769, ' ') + "x";
    fixeblancsdeb(deep, 32767, indented.c_str());
    EXPECT_EQ(std::string(deep.adr()), std::string(32767, ' ') + "x");
    gstring own;
    own.set("     y");
    fixeblancsdeb(own, 1, own.adr());  // re-indenting its own text
    EXPECT_STREQ(own.adr(), " y");
}

TEST(Heapstr, YbstrlenCountsNullAsEmpty) {
    EXPECT_EQ(ybstrlen(nullptr), 0);
    EXPECT_EQ(ybstrlen("abc"), 3);
}

TEST(Heapstr, AnEmptyOrAllBlankTextHoldsNoCharacterOtherThanABlank) {
    EXPECT_EQ(chainevide(""), 1);
    EXPECT_EQ(chainevide("a"), 0);
    EXPECT_EQ(chainonvide("a"), 1);
    EXPECT_EQ(chainonblanc("   "), 0);
    EXPECT_EQ(chainonblanc("  a"), 1);
    EXPECT_EQ(chainonblanc(""), 0);
}

TEST(Heapstr, LeadingBlanksAreCountedInFullAndReportedWithinSixteenBits) {
    EXPECT_EQ(nbreblancsdevant("  a "), 2);
    EXPECT_EQ(nbreblancsdevant("a"), 0);
    std::string deep = std::string(40000, ' ') + "a";
    EXPECT_EQ(nbreblancsdevant(deep.c_str()), 32767);   // counted in full, reported within 16 bits
    const char* t = "  ab";
    // The result points into the given text and is not a copy, so it must not be released.
    EXPECT_EQ(sansblancsdeb(t), t + 2);
}

TEST(Heapstr, LastcharGivesZeroForTheEmptyText) {
    EXPECT_EQ(lastchar("abc"), 'c');
    EXPECT_EQ(lastchar(""), 0);
}

// yalemot compares exactly and yalumot ignores case. The empty word is never found, unlike with
// strstr, which would find it at the start.
TEST(Heapstr, AWordIsFoundExactlyOrIgnoringCaseAndAnEmptyWordNever) {
    EXPECT_EQ(yalemot("xAbc", "Ab"), 1);
    EXPECT_EQ(yalemot("xAbc", "ab"), 0);
    EXPECT_EQ(yalumot("xAbc", "ab"), 1);
    EXPECT_EQ(yalumot("abc", ""), 0);
    EXPECT_EQ(yalemot("abc", ""), 0);
}
