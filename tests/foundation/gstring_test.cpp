// Tests of the owned text string gstring and of the named constant texts.
#include "foundation/gstring.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/xtexts.h"
#include "tests/testhelpers.h"

namespace {

}  // namespace

// A fresh string already has readable text: adr() is non-null and points at a NUL, so it can go to
// a C function before the first set. After scratch(), by contrast, adr() is null.
TEST(Gstring, NewHoldsEmptyText) {
    gstring g;
    EXPECT_EQ(g.len(), 0);
    EXPECT_EQ(g.isempty(), 1);
    EXPECT_EQ(g.notempty(), 0);
    ASSERT_NE(g.adr(), nullptr);
    EXPECT_STREQ(g.adr(), "");
}

TEST(Gstring, SetJoinsItsPartsAndANullPartCountsAsEmpty) {
    gstring g;
    EXPECT_STREQ(g.set("abc"), "abc");
    // adr() and the public field text must be the same pointer, since code elsewhere reads g.text
    // directly.
    EXPECT_EQ(g.adr(), g.text);
    EXPECT_STREQ(g.set(nullptr), "");
    EXPECT_STREQ(g.set("a", nullptr), "a");
    EXPECT_STREQ(g.set(nullptr, "b", "c"), "bc");
}

TEST(Gstring, SetselonTakesTheFirstTextWhenTheFlagIsSetAndTheSecondOtherwise) {
    gstring g;
    EXPECT_STREQ(g.setselon(1, "yes", "no"), "yes");
    EXPECT_STREQ(g.setselon(0, "yes", "no"), "no");
}

// In the second gset source and target are the same string, so the text has to survive the
// replacement of the block it is read from.
TEST(Gstring, GsetCopiesAnotherStringOrItself) {
    gstring g;
    gstring h;
    h.set("other");
    EXPECT_STREQ(g.gset(h), "other");
    EXPECT_STREQ(g.gset(g), "other");
}

TEST(Gstring, ClearLeavesTheEmptyText) {
    gstring g;
    g.set("other");
    EXPECT_STREQ(g.clear(), "");
}

// The arguments point into the very block that the call replaces or extends, so a method has to
// build its new text before it gives up the old block. The steps build on one another: "abcd"
// gives "cd" + "abcd" = "cdabcd", which cat then doubles.
TEST(Gstring, SetAndCatFromOwnText) {
    gstring g;
    g.set("abcd");
    EXPECT_STREQ(g.set(g.adr()), "abcd");
    EXPECT_STREQ(g.set(g.adr() + 2, g.adr()), "cdabcd");
    EXPECT_STREQ(g.cat(g.adr()), "cdabcdcdabcd");
    g.set("ab");
    // Both pointers are taken before the call, and both parts must read as the "ab" held at that
    // moment: "ab" + "ab" + "-" + "ab" gives "abab-ab". Appending part by part in place would let
    // the third part see text that has already grown.
    EXPECT_STREQ(g.cat(g.adr(), "-", g.adr()), "abab-ab");
    g.set("xy");
    EXPECT_STREQ(g.catselon(1, g.adr(), "no"), "xyxy");
    g.set("hello");
    // Positions count from 1, so 2 and 3 select "ell" out of "hello", which is then appended to
    // it.
    g.catmid(g.adr(), 2, 3);
    EXPECT_STREQ(g.adr(), "helloell");
    g.set("abc");
    g.setmid(g.adr(), 2, 5);  // release-first in principle: made safe
    EXPECT_STREQ(g.adr(), "bc");
    g.set("a#b");
    EXPECT_STREQ(g.setxdiese(g.adr(), 9), "a9b");
    g.set("ab");
    EXPECT_STREQ(g.setrepet(3, g.adr()), "ababab");
}

// The calls accumulate on one string, so their order matters: each expected text contains the
// former one. A null part adds nothing, and catselon with a flag of 0 appends its second text,
// "y".
TEST(Gstring, CatAppendsItsPartsInOrderAndSkipsNullOnes) {
    gstring g;
    EXPECT_STREQ(g.cat("ab"), "ab");
    EXPECT_STREQ(g.cat(nullptr), "ab");
    EXPECT_STREQ(g.cat("c", nullptr), "abc");
    EXPECT_STREQ(g.cat(nullptr, "d", "e"), "abcde");
    EXPECT_STREQ(g.catselon(0, "x", "y"), "abcdey");
}

namespace {

// Ranges of a text and the characters they take.
const struct MidCase {
    const char* s;
    // The start counts from 1. A range that begins before the text loses the places in front of
    // it: start 0 with n 3 covers 0, 1 and 2, of which 1 and 2 exist, giving "ab". A count of zero
    // or less selects nothing.
    short start, n;
    const char* out;
} kmidcases[] = {
    {"abcdef", 2, 3, "bcd"}, {"abcdef", 5, 9, "ef"}, {"abcdef", 7, 1, ""}, {"abcdef", 6, 1, "f"},
    {"abcdef", 1, 0, ""},    {"abcdef", 2, -1, ""},  {"", 1, 3, ""},      {"abcdef", 0, 3, "ab"},
};

}  // namespace

TEST(Gstring, CatmidAppendsAtMostNCharactersFromTheStartAndNothingPastTheEnd) {
    for (const MidCase& c : kmidcases) {
        gstring g;
        // The "<" shows that catmid keeps what the string held, also in the cases whose range is
        // empty.
        g.set("<");
        g.catmid(c.s, c.start, c.n);
        EXPECT_EQ(std::string(g.adr()), std::string("<") + c.out) << c.s << " " << c.start << " " << c.n;
    }
}

TEST(Gstring, SetmidReplacesTheWholeTextByTheRange) {
    for (const MidCase& c : kmidcases) {
        gstring g;
        // A non-empty old text is needed here: with an empty range, a setmid that merely returned
        // early would leave "<old>" behind.
        g.set("<old>");
        g.setmid(c.s, c.start, c.n);
        EXPECT_STREQ(g.adr(), c.out);
    }
}

TEST(Gstring, SetmangeMovesTheFirstNCharactersOfTheBufferIntoTheString) {
    // A count above the length takes the whole text and empties the buffer (10 of six characters);
    // a negative one counts as 0 and leaves the buffer alone.
    struct {
        short n;
        const char* got;
        const char* left;
    } cases[] = {{2, "ab", "cdef"}, {0, "", "abcdef"}, {10, "abcdef", ""}, {-3, "", "abcdef"}};
    for (const auto& c : cases) {
        // The buffer is made anew for every case because setmange cuts the characters it takes off
        // its front.
        char buf[16] = "abcdef";
        gstring g;
        g.set("old");
        g.setmange(buf, c.n);
        EXPECT_STREQ(g.adr(), c.got) << c.n;
        EXPECT_STREQ(buf, c.left) << c.n;
    }
    // Here the string is both the buffer that loses its first characters and the target that
    // receives them. The moved part "abc" has to win over the remainder "def".
    gstring self;
    self.set("abcdef");
    self.setmange(self.adr(), 3);  // its own text as the buffer
    EXPECT_STREQ(self.adr(), "abc");
}

// Both bounds belong to the run, and their order gives its direction; equal bounds give one
// character.
TEST(Gstring, SetsuiteRunsThroughTheCodesUpOrDown) {
    gstring g;
    EXPECT_STREQ(g.setsuite('a', 'e'), "abcde");
    EXPECT_STREQ(g.setsuite('e', 'a'), "edcba");
    EXPECT_STREQ(g.setsuite('q', 'q'), "q");
    EXPECT_EQ(g.len(), 1);
    // With 255 as the upper bound, a loop counter of one byte would wrap to 0 and never pass the
    // end. Starting at 1 keeps the NUL out, so len() can count all 255 characters.
    g.setsuite(1, 255);
    EXPECT_EQ(g.len(), 255);
    // Where char is signed, code 255 reads as -1, hence the cast before the comparison.
    EXPECT_EQ((unsigned char)g.cara(255), 255);
}

TEST(Gstring, SetrepetRepeatsTheTextNTimesAndGivesNothingForNoneOrNull) {
    gstring g;
    EXPECT_STREQ(g.setrepet(3, "ab"), "ababab");
    EXPECT_STREQ(g.setrepet(-1, "ab"), "");
    EXPECT_STREQ(g.setrepet(0, "ab"), "");
    EXPECT_STREQ(g.setrepet(4, nullptr), "");
}

// One number fills the first "#" and leaves the later ones: "#x#" with 5 gives "5x#". The value
// -32768 is the longest a short can print, six characters in place of one mark. With two numbers
// and a single mark the second number is dropped.
TEST(Gstring, SetxdieseReplacesTheFirstOneOrTwoMarksByNumbers) {
    struct {
        const char* model;
        short a;
        const char* out;
    } one[] = {{"#x#", 5, "5x#"}, {"abc", 7, "abc"}, {"#", -32768, "-32768"}, {"n=#.", 0, "n=0."}, {"", 1, ""}};
    gstring g;
    for (const auto& c : one) EXPECT_STREQ(g.setxdiese(c.model, c.a), c.out) << c.model;
    EXPECT_STREQ(g.setxdiese("a#b#c", 3, -2), "a3b-2c");
    EXPECT_STREQ(g.setxdiese("#-#-#", 1, 2), "1-2-#");
    EXPECT_STREQ(g.setxdiese("#", 1, 2), "1");
    EXPECT_STREQ(g.setxdiese(nullptr, 1), "");
    g.set("#:#");
    // The model is the string's own text, so it must still be readable while the longer result
    // "10:20" is built.
    EXPECT_STREQ(g.setxdiese(g.adr(), 10, 20), "10:20");
}

TEST(Gstring, AnAreaGivesRoomToWriteThroughTheAddressAndKeepsTheText) {
    gstring g;
    // The size given to setarea leaves out the NUL: room for 4 means that 5 bytes may be written,
    // as the memcpy below does.
    char* p = g.setarea(4);
    EXPECT_STREQ(p, "");
    std::memcpy(p, "wxyz", 5);
    EXPECT_EQ(g.len(), 4);
    // The address is taken again because the enlarged area need not be the old block. The next
    // copy starts at offset 4, over the old NUL, and brings its own, which makes 4 + 3 characters.
    p = g.addarea(3);
    EXPECT_STREQ(p, "wxyz");
    std::memcpy(p + 4, "123", 4);
    EXPECT_STREQ(g.adr(), "wxyz123");
}

// paddingcara uses the first character of its pad text, so ".-" fills with dots. An empty pad text
// offers no character and leaves the string as it is, even below the width.
TEST(Gstring, PaddingFillsUpToTheWidthWithItsCharacterAndNeverCuts) {
    gstring g;
    struct {
        const char* in;
        short w;
        const char* pad;
        const char* out;
    } cases[] = {
        {"ab", 5, " ", "ab   "}, {"abcdef", 5, " ", "abcdef"}, {"ab", 2, " ", "ab"},
        {"ab", 4, ".-", "ab.."}, {"ab", 6, "", "ab"},           {"", 3, "0", "000"},
    };
    for (const auto& c : cases) {
        g.set(c.in);
        if (std::strcmp(c.pad, " ") == 0)
            g.padding(c.w);
        else
            g.paddingcara(c.pad, c.w);
        EXPECT_STREQ(g.adr(), c.out) << c.in << " " << c.w << " [" << c.pad << "]";
    }
}

TEST(Gstring, AddncaracAppendsNCopiesAndNothingForNoneOrFewer) {
    gstring g;
    g.set("a");
    g.addncarac(3, 'z');
    EXPECT_STREQ(g.adr(), "azzz");
    g.addncarac(0, 'z');
    g.addncarac(-2, 'z');
    EXPECT_STREQ(g.adr(), "azzz");
}

TEST(Gstring, AffectAdoptsTheBlockWithoutCopyingAndKeepsItsOwn) {
    gstring g;
    // Once affect has taken this block, the string is responsible for it; that is why the test
    // never deletes it.
    char* block = new char[4];
    std::strcpy(block, "own");
    EXPECT_EQ(g.affect(block), block);
    EXPECT_STREQ(g.adr(), "own");
    EXPECT_EQ(g.affect(g.adr()), block);  // adopting its own block keeps it
    EXPECT_STREQ(g.adr(), "own");
    // Adopting null leaves the empty text, not a null address as scratch() does.
    EXPECT_STREQ(g.affect(nullptr), "");
}

// The field before the comma is trimmed on both sides, and the rest loses its leading blank too: "
// a , b,c" gives "a" and leaves "b,c". Without a comma the whole buffer is the field. An empty
// buffer keeps giving "".
TEST(Gstring, DepilefromPopsTheTrimmedFirstFieldOffTheBuffer) {
    char buf[32] = " a , b,c";
    gstring g;
    EXPECT_STREQ(g.depilefrom(buf), "a");
    EXPECT_STREQ(buf, "b,c");
    char one[8] = "abc";
    EXPECT_STREQ(g.depilefrom(one), "abc");
    EXPECT_STREQ(one, "");
    EXPECT_STREQ(g.depilefrom(one), "");
    g.set("first,second");
    // The popped field must win over the remainder "second", although both come from the same
    // block.
    g.depilefrom(g.adr());  // its own text as the buffer
    EXPECT_STREQ(g.adr(), "first");
}

// The byte E9 must come through unchanged, whatever a locale-dependent conversion would make of
// it.
TEST(Gstring, DepilufromUpperCasesOnlyTheLettersAToZ) {
    gstring g;
    char up[16] = " aBc\xE9 ,x";
    EXPECT_STREQ(g.depilufrom(up), "ABC\xE9");
    EXPECT_STREQ(up, "x");
}

TEST(Gstring, TrimsRemoveTheBlanksOfOneSideInPlace) {
    gstring g;
    g.set("  a b  ");
    // ltrim has to move the characters down within the block; advancing the pointer would change
    // this address.
    char* before = g.adr();
    g.ltrim();
    EXPECT_STREQ(g.adr(), "a b  ");
    g.rtrim();
    EXPECT_STREQ(g.adr(), "a b");
    EXPECT_EQ(g.adr(), before);  // in place
}

// The search resumes behind the inserted text. With "a" replaced by "aa" in "aa", rescanning would
// find new matches without end; instead the two original letters give "aaaa". An empty old text
// matches nothing.
TEST(Gstring, ReplacementsIgnoreCaseAndNeverSearchTheInsertedText) {
    gstring g;
    struct {
        const char* text;
        const char* old;
        const char* nw;
        const char* all;
        const char* one;
    } cases[] = {
        {"aa", "a", "aa", "aaaa", "aaa"}, {"abcAB", "ab", "x", "xcx", "xcAB"}, {"abc", "", "x", "abc", "abc"},
        {"abcb", "B", "yy", "ayycyy", "ayycb"}, {"abc", "q", "x", "abc", "abc"},
    };
    for (const auto& c : cases) {
        g.set(c.text);
        g.replaceall(c.old, c.nw);
        EXPECT_STREQ(g.adr(), c.all) << c.text << " " << c.old;
        g.set(c.text);
        g.replaceone(c.old, c.nw);
        EXPECT_STREQ(g.adr(), c.one) << c.text << " " << c.old;
    }
}

TEST(Gstring, ReplacementsTakeTheirTextsFromTheStringsOwnText) {
    gstring g;
    g.set("a,b,c");
    g.replaceall(g.adr() + 1, "");  // old taken from its own text
    EXPECT_STREQ(g.adr(), "a");
    g.set("x-y");
    // The new text is the whole string as it was before the change: "x" + "x-y" + "y" gives
    // "xx-yy".
    g.replaceone("-", g.adr());
    EXPECT_STREQ(g.adr(), "xx-yy");
}

TEST(Gstring, CaraGivesTheCharacterAtAPositionAndZeroOutsideTheText) {
    gstring g;
    g.set("  Key=1");
    EXPECT_EQ(g.len(), 7);
    EXPECT_EQ(g.cara(0), 0);
    EXPECT_EQ(g.cara(8), 0);
    EXPECT_EQ(g.cara(7), '1');
    EXPECT_EQ(g.cara(1), ' ');
}

// debut skips the string's leading blanks before it compares, so "key=" matches "  Key=1". uqual
// does not skip them, so "key=1" is unequal. The empty prefix matches.
TEST(Gstring, DebutSkipsLeadingBlanksAndUqualComparesTheWholeTextIgnoringCase) {
    gstring g;
    g.set("  Key=1");
    EXPECT_EQ(g.debut("key="), 1);
    EXPECT_EQ(g.debut(""), 1);
    EXPECT_EQ(g.debut("value"), 0);
    EXPECT_EQ(g.uqual("  KEY=1"), 1);
    EXPECT_EQ(g.uqual("key=1"), 0);
}

// Places outside the text are clipped off, not shifted inside: start -1 with n 4 covers -1, 0, 1
// and 2, leaving "ab". Start -9 with n 3 ends before the text and gives nothing.
TEST(Gstring, SubstringClipsTheRangeToTheTextAndLeavesTheStringAlone) {
    gstring g;
    g.set("abcdef");
    struct {
        int start, n;
        const char* out;
    } cases[] = {{-1, 4, "ab"}, {5, 10, "ef"}, {7, 2, ""}, {2, 3, "bcd"}, {1, 6, "abcdef"}, {3, 0, ""}, {-9, 3, ""}};
    for (const auto& c : cases) EXPECT_EQ(take(g.substring(c.start, c.n)), c.out) << c.start << " " << c.n;
    EXPECT_STREQ(g.adr(), "abcdef");
}

TEST(Gstring, GdupGivesACopyInABlockOfItsOwn) {
    gstring g;
    g.set("abcdef");
    char* copy = g.gdup();
    EXPECT_NE(copy, g.adr());
    EXPECT_STREQ(copy, "abcdef");
    // The copy belongs to the caller and is released with delete[].
    delete[] copy;
}

TEST(Gstring, SwapsExchangeTheBlocksWithoutCopying) {
    gstring a;
    gstring b;
    a.set("one");
    b.set("two");
    // The address, not the text, is compared after the swap; equal texts alone would not show that
    // the blocks changed hands.
    char* pa = a.adr();
    a.swapwith(b);
    EXPECT_STREQ(a.adr(), "two");
    EXPECT_EQ(b.adr(), pa);
    swapgstring(a, b);
    EXPECT_STREQ(a.adr(), "one");
    EXPECT_STREQ(b.adr(), "two");
}

TEST(Gstring, AScratchedStringReadsAsEmptyUntilASetOrCatGivesItAText) {
    gstring g;
    g.set("abc");
    g.scratch();
    EXPECT_EQ(g.adr(), nullptr);
    EXPECT_EQ(g.len(), 0);
    EXPECT_EQ(g.isempty(), 1);
    EXPECT_EQ(g.cara(1), 0);
    EXPECT_STREQ(g.set("x"), "x");
    g.scratch();
    EXPECT_STREQ(g.cat("y"), "y");
    g.scratch();
    EXPECT_STREQ(g.clear(), "");
    g.scratch();
    g.scratch();  // a second scratch releases nothing further
    EXPECT_EQ(g.adr(), nullptr);
}  // destruction after scratch

TEST(Gstring, WriteEndsTheLineWithCrLfAndFilinputReadsItBackWithoutTrailingBlanks) {
    const char* path = "gstring_test_lines.txt";
    // Binary mode keeps the C library from translating line ends, so the CR and LF written are the
    // bytes found in the file.
    FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    gstring g;
    g.set("first  ");
    EXPECT_EQ(g.write(f), 1);
    g.set("second");
    EXPECT_EQ(g.write(f), 1);
    std::fclose(f);

    f = std::fopen(path, "rb");
    ASSERT_NE(f, nullptr);
    // The flag stays 0 for the last line because its CR LF is still there to end it; the read
    // after it returns the empty text and sets the flag to 1.
    byte eof = 0;
    EXPECT_STREQ(g.filinput(f, &eof), "first");  // trailing blanks cut
    EXPECT_EQ(eof, 0);
    EXPECT_STREQ(g.filinput(f, &eof), "second");
    EXPECT_EQ(eof, 0);
    EXPECT_STREQ(g.filinput(f, &eof), "");
    EXPECT_EQ(eof, 1);
    std::fclose(f);

    f = std::fopen(path, "rb");
    char raw[32] = {0};
    // One byte is held back so that the zero-filled array still ends in a NUL.
    size_t got = std::fread(raw, 1, sizeof raw - 1, f);
    std::fclose(f);
    // The blanks after "first" are in the file, so it is filinput that cuts them, not write.
    EXPECT_EQ(std::string(raw, got), "first  \r\nsecond\r\n");
    std::remove(path);
}

TEST(Gstring, EveryNamedConstantTextHoldsItsCharacters) {
    struct {
        const char* value;
        const char* expected;
    } cases[] = {
        {_xvide, ""},      {_xblanc, " "},   {_x2blancs, "  "},  {_x3blancs, "   "},  {_xvg, ","},
        {_x2vg, ",,"},     {_xpvg, ";"},     {_xegal, "="},      {_xtiret, "-"},      {_xplus, "+"},
        {_xpoint, "."},    {_xdiese, "#"},   {_xpourcent, "%"},  {_xpardeb, "("},     {_xparfin, ")"},
        {_xsquote, "'"},   {_xdquote, "\""}, {_x2pts, ":"},      {_xfleche, " -> "},  {_xgfleche, " <- "},
        {_xlf, "\n"},      {_x2lf, "\n\n"},  {_xcrlf, "\r\n"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.value, c.expected);
    // The euro text is a single byte, 0x80 as in Windows-1252, not the three bytes of UTF-8. The
    // cast avoids a negative value where char is signed.
    EXPECT_EQ(std::strlen(_xeuro), 1u);
    EXPECT_EQ((unsigned char)_xeuro[0], 0x80);
}
