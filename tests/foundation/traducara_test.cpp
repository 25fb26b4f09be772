// Tests of the byte translation tables and the accent strippers.
#include "foundation/traducara.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/gstring.h"

// Checks the byte translation table by setting entries from pairs of texts or one at a time, then
// reading the table, its control flag and its inversibility, or translating a buffer in place. The
// accent strippers are run at the end on byte strings. High characters are written as hexadecimal
// escapes, so the results do not depend on the encoding of the source.
TEST(Traducara, EachCodeHasAnUnsignedASignedAndAByteView)
{
    // Adding or subtracting 256 moves between the views: -3 becomes 253 and 200 becomes -56. For
    // 300, which is no byte, the first two functions return it unchanged while goodoc wraps it to
    // 300 - 256 = 44.
    struct { short c, pos, signedview, back; } cases[] = {
        {-1, 255, -1, 255}, {-128, 128, -128, 128}, {0, 0, 0, 0}, {65, 65, 65, 65},
        {127, 127, 127, 127}, {128, 128, -128, 128}, {200, 200, -56, 200}, {255, 255, -1, 255},
        {300, 300, 44, 44}, {-3, 253, -3, 253}, {-200, 56, 56, 56},
    };
    for (auto& c : cases) {
        EXPECT_EQ(charpositif(c.c), c.pos) << c.c;
        EXPECT_EQ(charnegatoupos(c.c), c.signedview) << c.c;
        EXPECT_EQ(goodoc(c.c), c.back) << c.c;
    }
}

TEST(Traducara, ANewTableMapsEveryCodeToItself)
{
    clatraducara t;
    EXPECT_EQ(t.controle, 0);
    EXPECT_EQ(t.isinversable(), 1);
    for (int i = 0; i < 256; i++) ASSERT_EQ(t.table[i], i);
}

TEST(Traducara, SettableIgnoresTextsOfUnequalLengthsAndEmptyOrMissingOnes)
{
    clatraducara t;
    // Not even the pairs that would line up are applied: 'a' must not become 'x'.
    t.settable("ab", "xyz");   // lengths differ: nothing
    t.settable("", "");
    t.settable(nullptr, "a");
    EXPECT_EQ(t.isinversable(), 1);
    EXPECT_EQ(t.table['a'], 'a');
}

TEST(Traducara, SettableLetsTheLaterPairWinAndKeepsEarlierEntries)
{
    clatraducara t;
    // Pairs are applied from left to right, so 'a' is first set to 'x' and then to 'y'.
    t.settable("aa", "xy");    // the later pair wins
    EXPECT_EQ(t.table['a'], 'y');
    t.settable("b", "c");      // earlier entries are kept
    EXPECT_EQ(t.table['a'], 'y');
    EXPECT_EQ(t.controle, 0);
}

TEST(Traducara, AMappingFromOrToAControlCodeSetsTheFlagUntilClearOrScratch)
{
    clatraducara t;
    // Here the control code is the source of the pair; with "q" and "\n" further down it is the
    // target, and either is enough to raise the flag.
    t.settable("\t", " ");
    EXPECT_EQ(t.controle, 1);
    t.clear();
    EXPECT_EQ(t.controle, 0);
    t.settable("q", "\n");
    EXPECT_EQ(t.controle, 1);
    t.scratch();
    EXPECT_EQ(t.controle, 0);
    EXPECT_EQ(t.table['q'], 'q');
}

TEST(Traducara, HighCodesAreIndexedByTheirUnsignedValue)
{
    // Whatever the signedness of char.
    clatraducara t;
    // Where char is signed, 0xE9 reads as -23, which would index before the table if it were not
    // converted first.
    t.settable("\xE9\xFF", "e\x80");
    EXPECT_EQ(t.table[0xE9], 'e');
    EXPECT_EQ(t.table[0xFF], 0x80);
}

TEST(Traducara, ATableBuiltFromTwoTextsTranslatesByThem)
{
    clatraducara u("abc", "bca");
    char text[] = "aabbcc-d";
    // Each byte is looked up once: 'a' becomes 'b' and is not carried on to 'c'.
    u.translat(text);
    EXPECT_STREQ(text, "bbccaa-d");
}

TEST(Traducara, PokecharSetsOneEntryByItsSignedOrUnsignedCodeAndIgnoresOthers)
{
    clatraducara t;
    // -23 + 256 = 233, which is 0xE9.
    t.pokechar(-23, 'E');      // the signed view of 0xE9
    t.pokechar('x', 9);
    EXPECT_EQ(t.controle, 0);  // pokechar leaves the flag alone
    // Wrapping 300 to a byte would change entry 44, hence the check on that entry below.
    t.pokechar(300, 'z');      // no such code: nothing changes
    t.pokechar('a', -300);
    EXPECT_EQ(t.table[44], 44);
    EXPECT_EQ(t.table['a'], 'a');
    char text[] = "x\xE9y";
    t.translat(text);
    EXPECT_STREQ(text, "\tEy");
    // A null text is accepted and ignored.
    t.translat(nullptr);
}

TEST(Traducara, TranslatWithTwoTextsTranslatesByThemAndAnEmptyTextStaysEmpty)
{
    clatraducara t;
    char path[] = "ABCDEF";
    t.translat(path, "ABCDEF", "DEFABC");
    EXPECT_STREQ(path, "DEFABC");
    char empty[] = "";
    t.translat(empty);
    EXPECT_STREQ(empty, "");
}

TEST(Traducara, ATableIsInversibleOnlyWhenEveryCodeIsReachedOnce)
{
    clatraducara t;
    // Setting one entry leaves the target's own entry in place, so 'b' is now reached from both
    // 'a' and 'b'.
    t.settable("a", "b");   // b reached twice, a never
    EXPECT_EQ(t.isinversable(), 0);
    t.clear();
    t.settable("ab", "ba");
    EXPECT_EQ(t.isinversable(), 1);
    t.settable("\x01\xFE", "\xFE\x01");
    EXPECT_EQ(t.isinversable(), 1);
    // The swap still sends 'b' to 'a', so 'a' is now reached twice and code 0 no longer at all.
    t.pokechar(0, 'a');
    EXPECT_EQ(t.isinversable(), 0);
}

TEST(Traducara, GiveTraChainesListsPrintableChanges)
{
    clatraducara t;
    gstring from, to;
    // The old contents show that both outputs are emptied even when there is no change to list.
    from.set("stale");
    to.set("stale");
    t.givetrachaines(from, to);
    EXPECT_STREQ(from.adr(), "");
    EXPECT_STREQ(to.adr(), "");

    // The pairs are given as b, a but come back in code order, as "ab" and "ba".
    t.settable("ba", "ab");
    t.pokechar('c', 7);       // to a control code: not listed
    t.pokechar(5, 'q');       // from a control code: not listed
    t.pokechar(-1, 'Z');      // 0xFF, listed last
    t.givetrachaines(from, to);
    EXPECT_STREQ(from.adr(), "ab\xFF");
    EXPECT_STREQ(to.adr(), "baZ");

    // The texts rebuild the printable part of the table.
    clatraducara u;
    u.settable(from.adr(), to.adr());
    // Codes below 32 and targets below 32 are not listed, so they cannot be rebuilt: 'c', sent to
    // 7, is skipped by the test inside.
    for (int i = 32; i < 256; i++) {
        if (t.table[i] >= 32) {
            EXPECT_EQ(u.table[i], t.table[i]) << i;
        }
    }
}

TEST(Traducara, EachAccentStripperTakesTheAccentsOffItsOwnLetterCase)
{
    // Columns are the input, then the results of killmajaccents, killminaccents and
    // killtousaccents. The second row holds letters that all three leave alone. The sets differ by
    // case: 0xDA stays as it is while its lower-case form 0xFA becomes 'u'.
    struct { const char* in; const char* maj; const char* min; const char* all; } cases[] = {
        {"\xC9l\xE9onore", "El\xE9onore", "\xC9leonore", "Eleonore"},
        {"\xC7\xE7\xD9\xDA\xCD\xCC\xD3\xD2\xD1", "\xC7\xE7\xD9\xDA\xCD\xCC\xD3\xD2\xD1",
         "\xC7\xE7\xD9\xDA\xCD\xCC\xD3\xD2\xD1", "\xC7\xE7\xD9\xDA\xCD\xCC\xD3\xD2\xD1"},
        {"\xC1\xC0\xC4\xC2\xC9\xCA\xC8\xCB\xCE\xCF\xD4\xD6\xDB\xDC", "AAAAEEEEIIOOUU",
         "\xC1\xC0\xC4\xC2\xC9\xCA\xC8\xCB\xCE\xCF\xD4\xD6\xDB\xDC", "AAAAEEEEIIOOUU"},
        {"\xE1\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xED\xEE\xEF\xF3\xF4\xF6\xFA\xF9\xFB\xFC\xF1",
         "\xE1\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xED\xEE\xEF\xF3\xF4\xF6\xFA\xF9\xFB\xFC\xF1",
         "aaaaeeeeiiiooouuuun", "aaaaeeeeiiiooouuuun"},
        {"", "", "", ""},
        {"plain 123", "plain 123", "plain 123", "plain 123"},
    };
    for (auto& c : cases) {
        // The strippers write into their argument, so each one gets a fresh copy of the input.
        char a[64], b[64], d[64];
        strcpy(a, c.in);
        strcpy(b, c.in);
        strcpy(d, c.in);
        killmajaccents(a);
        killminaccents(b);
        killtousaccents(d);
        EXPECT_STREQ(a, c.maj);
        EXPECT_STREQ(b, c.min);
        EXPECT_STREQ(d, c.all);
    }
}
