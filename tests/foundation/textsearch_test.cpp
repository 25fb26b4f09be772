// Tests of searching, comparing, case folding, character edits, reversing, numbers in texts and composing.
#include "foundation/textsearch.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "foundation/gstring.h"
#include "foundation/heapstr.h"

namespace {

// One search with its two expected results: the position when case is ignored and the position
// when it counts. Positions start at 1, and 0 means not found.
struct Search {
    const char* s;
    const char* w;
    short folded;
    short exact;
};

}  // namespace

TEST(Textsearch, AWordIsFoundAtItsFirstPositionExactlyOrIgnoringAsciiCase) {
    Search cases[] = {
        {"xAbc", "ab", 2, 0}, {"xAbc", "Ab", 2, 2}, {"abc", "", 0, 0},    {"ab", "abc", 0, 0},
        {"abc", "abc", 1, 1}, {"abc", "c", 3, 3},   {"", "a", 0, 0},      {"a\xE9", "\xC9", 0, 0},
        {"aXa", "xA", 2, 0},  {"ababc", "abc", 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(potrouvumot(c.s, c.w), c.folded) << c.s << " / " << c.w;
        EXPECT_EQ(potrouvemot(c.s, c.w), c.exact) << c.s << " / " << c.w;
    }
}

TEST(Textsearch, TheLastOccurrenceIsFoundWithoutOverlapExactlyOrIgnoringCase) {
    Search cases[] = {
        {"a/b/c", "/", 4, 4}, {"abcabc", "bc", 5, 5}, {"aaa", "aa", 1, 1}, {"abc", "z", 0, 0},
        {"abcABC", "bc", 5, 2}, {"abc", "", 0, 0},    {"aaaa", "aa", 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trouvudernier(c.s, c.w), c.folded) << c.s << " / " << c.w;
        EXPECT_EQ(trouvedernier(c.s, c.w), c.exact) << c.s << " / " << c.w;
    }
}

TEST(Textsearch, PositionsBeyondSixteenBits) {
    // The word starts at position 40001, beyond the 32767 that a signed 16-bit result can hold.
    // The functions returning a position therefore give 0, while justapres returns a pointer and
    // still reaches it.
    std::string big = std::string(40000, 'a') + "key";
    EXPECT_EQ(potrouvumot(big.c_str(), "KEY"), 0);  // not representable: not found
    EXPECT_EQ(trouvedernier(big.c_str(), "key"), 0);
    EXPECT_EQ(justapres(big.c_str(), "KEY"), big.c_str() + big.size());
    EXPECT_EQ(justapres(big.c_str(), "aK"), big.c_str() + 40001);
    // The length of the text does not matter in itself; an early match is reported as usual.
    EXPECT_EQ(potrouvemot(big.c_str(), "a"), 1);
}

TEST(Textsearch, JustapresPointsJustAfterTheWordOrAtTheEndWithoutIt) {
    const char* s = "key=Value";
    EXPECT_EQ(justapres(s, "KEY="), s + 4);
    EXPECT_EQ(justapres(s, "zz"), s + std::strlen(s));  // absent: the end of the text
    char buf[8] = "ab";
    EXPECT_EQ(justapres(buf, "a"), buf + 1);
}

TEST(Textsearch, ACharacterIsFoundAtItsFirstPositionAndCounted) {
    EXPECT_EQ(ascpo("abc", 'c'), 3);
    EXPECT_EQ(ascpo("abc", 'z'), 0);
    EXPECT_EQ(ascpo("abc", 0), 0);
    EXPECT_EQ(nbaski('a', "banana"), 3);
    EXPECT_EQ(nbaski('z', "banana"), 0);
}

TEST(Textsearch, NombredevantCountsTheLeadingCharactersInTheRangesWithinSixteenBits) {
    EXPECT_EQ(nombredevant("123abc", "09"), 3);
    EXPECT_EQ(nombredevant("abc12_", _sequalphanusou), 6);
    EXPECT_EQ(nombredevant("-1", "09"), 0);
    std::string digits = std::string(40000, '7') + "x";   // a run longer than a 16-bit count
    EXPECT_EQ(nombredevant(digits.c_str(), "09"), 32767);
}

TEST(Textsearch, InseqTakesPairsOfBoundsComparedAsSignedBytes) {
    EXPECT_EQ(inseq('F', _seqcharhexa), 1);
    EXPECT_EQ(inseq('g', _seqcharhexa), 0);
    EXPECT_EQ(inseq('5', _seqcharhexa), 1);
    EXPECT_EQ(inseq('_', _sequalphanu), 0);
    EXPECT_EQ(inseq('b', "a"), 0);  // a lone low bound is no range
    EXPECT_EQ(inseq('\xE9', _sequalpha), 0);
    EXPECT_EQ(inseq('\xE9', "\x80\xFF"), 1);  // signed comparison of the bounds
}

TEST(Textsearch, VerifyAcceptsATextMadeOnlyOfTheSetsCharacters) {
    EXPECT_EQ(verify("1123", "0123456789"), 1);
    EXPECT_EQ(verify("12a", "0123456789"), 0);
    EXPECT_EQ(verify("", "0123456789"), 1);
}

TEST(Textsearch, OnlyTheTenDigitsAreDigits) {
    EXPECT_EQ(estunchiffre('0'), 1);
    EXPECT_EQ(estunchiffre('9'), 1);
    EXPECT_EQ(estunchiffre('a'), 0);
}

TEST(Textsearch, DebuliTestsAPrefixAfterTheLeadingBlanksIgnoringCase) {
    EXPECT_EQ(debuli("  Key=1", "key="), 1);
    EXPECT_EQ(debuli("ab", "abc"), 0);
    EXPECT_EQ(debuli("ab", ""), 1);
    EXPECT_EQ(debuli("", "a"), 0);
}

TEST(Textsearch, DebulideuxGivesWhichOfTwoPrefixesMatchesFirst) {
    EXPECT_EQ(debulideux("abc", "x", "AB"), 2);
    EXPECT_EQ(debulideux("abc", "a", "AB"), 1);
    EXPECT_EQ(debulideux("abc", "x", "y"), 0);
}

TEST(Textsearch, DebuliquiGivesTheNumberOfTheFirstMatchingFieldAndAnEmptyFieldMatchesAll) {
    EXPECT_EQ(debuliqui("Color=3", "size,col , color"), 2);
    EXPECT_EQ(debuliqui("Color=3", "size,x"), 0);
    EXPECT_EQ(debuliqui("Color=3", "size,,x"), 2);  // an empty field matches every text
    EXPECT_EQ(debuliqui("Color=3", ""), 0);
}

TEST(Textsearch, FinliTestsASuffixIgnoringCaseWithTrailingBlanksCounted) {
    EXPECT_EQ(finli("file.TXT", ".txt"), 1);
    EXPECT_EQ(finli("file.TXT", ""), 0);
    EXPECT_EQ(finli("a ", "a"), 0);
    EXPECT_EQ(finli("t", "txt"), 0);
}

TEST(Textsearch, DebuteRemovesTheLeadingBlanksThePrefixAndTheBlanksAfterIt) {
    struct {
        const char* in;
        const char* p;
        byte result;
        const char* out;
    } cases[] = {
        {" -  5", "-", 1, "5"}, {" -  5", "", 0, " -  5"}, {"KEY = v", "key", 1, "= v"},
        {"ab", "abc", 0, "ab"}, {"abc", "ABC", 1, ""},
    };
    for (const auto& c : cases) {
        char buf[16];
        std::strcpy(buf, c.in);
        EXPECT_EQ(debute(buf, c.p), c.result) << "[" << c.in << "] " << c.p;
        EXPECT_STREQ(buf, c.out) << "[" << c.in << "] " << c.p;
    }
    std::string indented = std::string(40000, ' ') + "key =  v";   // more leading blanks than 16 bits count
    char* big = heapnew(indented.c_str());
    EXPECT_EQ(debute(big, "KEY"), 1);
    EXPECT_STREQ(big, "=  v");
    delete[] big;
}

TEST(Textsearch, DebutequiRemovesTheFirstMatchingFieldAndAnEmptyFieldMatchesNothing) {
    char buf[32] = " width = 7";
    EXPECT_EQ(debutequi(buf, "height, width"), 2);
    EXPECT_STREQ(buf, "= 7");
    char keep[32] = "abc";
    EXPECT_EQ(debutequi(keep, ",x"), 0);  // an empty field matches nothing
    EXPECT_STREQ(keep, "abc");
    char self[32] = "ab,cd";
    EXPECT_EQ(debutequi(self, self), 1);  // the list is the text itself
    EXPECT_STREQ(self, ",cd");
}

TEST(Textsearch, EqualityIgnoresOnlyAsciiCase) {
    EXPECT_EQ(strugal("abc", "ABC"), 1);
    EXPECT_EQ(strugal("\xE9", "\xC9"), 0);
    EXPECT_EQ(strugal("ab", "abc"), 0);
    EXPECT_EQ(strugal("", ""), 1);
    EXPECT_EQ(strugal("x", "a", "X"), 1);
    EXPECT_EQ(strugal("x", "a", "b"), 0);
    EXPECT_EQ(strudiff("a", "A"), 0);
    EXPECT_EQ(strudiff("a", "b"), 1);
}

TEST(Textsearch, PlainAndNaturalOrdersRankEachPairAndOtherModesFindAllEqual) {
    struct {
        const char* a;
        const char* b;
        byte nor;
        byte alphanu;
    } cases[] = {
        {"abc", "ABD", 2, 2}, {"ab", "a", 1, 1},       {"", "", 0, 0},        {"\xE9", "z", 1, 1},
        {"a9", "a10", 1, 2},  {"a10", "a9", 2, 1},     {"a01", "a1", 2, 0},   {"a01b", "a1c", 2, 2},
        {"abc", "ABC", 0, 0}, {"x007", "x7", 2, 0},    {"2b", "10a", 1, 2},   {"a1b", "a1", 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plusgrandnor(c.a, c.b), c.nor) << c.a << " / " << c.b;
        EXPECT_EQ(plusgrandalphanu(c.a, c.b), c.alphanu) << c.a << " / " << c.b;
        EXPECT_EQ(plusgrandselon(0, c.a, c.b), c.nor);
        EXPECT_EQ(plusgrandselon(1, c.a, c.b), c.alphanu);
        EXPECT_EQ(plusgrandselon(2, c.a, c.b), 0);
        EXPECT_EQ(plusgrandselon(c.a, c.b), c.nor);  // the global mode is 0
    }
    EXPECT_EQ(_trifumodalpha, 0);
}

TEST(Textsearch, PlusgrandintRanksTwoIntsOverTheWholeRange) {
    EXPECT_EQ(plusgrandint(3, 2), 1);
    EXPECT_EQ(plusgrandint(-3, 2), 2);
    EXPECT_EQ(plusgrandint(INT_MIN, INT_MIN), 0);
}

TEST(Textsearch, CaseFoldingChangesOnlyAsciiLetters) {
    for (int c = 0; c < 256; c++) {
        char ch = (char)c;
        char up = (c >= 'a' && c <= 'z') ? (char)(c - 32) : ch;
        char low = (c >= 'A' && c <= 'Z') ? (char)(c + 32) : ch;
        EXPECT_EQ(carmaju(ch), up) << c;
        EXPECT_EQ(carminu(ch), low) << c;
    }
    char s[16] = "aZ\xE9-b";
    EXPECT_STREQ(strmaju(s), "AZ\xE9-B");
    EXPECT_STREQ(strminu(s), "az\xE9-b");
}

TEST(Textsearch, EachCharacterEditChangesOnlyTheCharactersItIsFor) {
    struct {
        void (*op)(char*);
        const char* in;
        const char* out;
    } cases[] = {
        {charkilldoubles, "abacbd", "abcd"}, {charkilldoubles, "aAa", "aA"},
        {sanspourcent, "5%%x%", "5x"},       {quotapostrophe, "l\x92" "a", "l'a"},
        {killcecedille, "gar\xE7on", "garcon"}, {decimenleve, "12.500", "12.5"},
        {decimenleve, "12.000", "12"},       {decimenleve, "100", "100"},
        {decimenleve, ".0", ""},             {decimenleve, "1..0", "1."},
        {strinverse, "abc", "cba"},          {strinverse, "", ""},
    };
    for (const auto& c : cases) {
        char buf[16];
        std::strcpy(buf, c.in);
        c.op(buf);
        EXPECT_STREQ(buf, c.out) << c.in;
    }
}

TEST(Textsearch, CharemplaceReplacesOneCharacterByAnotherGivenAsTwoOrAsAPair) {
    char a[16] = "a-b-c";
    charemplace(a, '-', '+');
    EXPECT_STREQ(a, "a+b+c");
    charemplace(a, "+_");
    EXPECT_STREQ(a, "a_b_c");
    charemplace(a, "_");  // not two characters: nothing
    EXPECT_STREQ(a, "a_b_c");
}

TEST(Textsearch, CharkillRemovesEveryCopyOfTheCharacter) {
    char a[16] = "a_b_c";
    charkill(a, '_');
    EXPECT_STREQ(a, "abc");
}

TEST(Textsearch, TranslatoldMapsEachCharacterByItsFirstMatchWithinTheShorterText) {
    char t[16] = "abcab";
    translatold(t, "abz", "xy");  // only the first two characters of from count
    EXPECT_STREQ(t, "xycxy");
    char t2[16] = "aaa";
    translatold(t2, "aa", "bc");  // the first match decides
    EXPECT_STREQ(t2, "bbb");
}

TEST(Textsearch, APluralMarkerGivesAnSFromTwoOnAndNothingBelow) {
    struct {
        const char* in;
        short n;
        const char* out;
    } cases[] = {{"mot(s)", 1, "mot"}, {"mot(s)", 2, "mots"}, {"a(s) b(s)", 0, "a b"}, {"a(s) b(s)", 5, "as bs"}};
    for (const auto& c : cases) {
        char buf[16];
        std::strcpy(buf, c.in);
        psptonombreux(buf, c.n);
        EXPECT_STREQ(buf, c.out) << c.in << " " << c.n;
    }
}

TEST(Textsearch, CaraffiShowsOnlyControlCharactersAsDots) {
    EXPECT_EQ(caraffi('\t'), '.');
    EXPECT_EQ(caraffi('\xE9'), '\xE9');
    EXPECT_EQ(caraffi(127), 127);
    EXPECT_EQ(caraffi('a'), 'a');
}

TEST(Textsearch, StringaffiCopiesExactlyNBytesWithControlBytesAsDots) {
    const char src[4] = {'a', 0, '\n', 'b'};
    char dst[8];
    std::memset(dst, 'Q', sizeof dst);
    stringaffi(src, 4, dst);
    EXPECT_STREQ(dst, "a..b");
    stringaffi(src, 0, dst);
    EXPECT_STREQ(dst, "");
}

TEST(Textsearch, AccolasciiListsTheCodesInBracesEndingWithZero) {
    gstring g;
    EXPECT_STREQ(accolascii(g, "AB"), "{65,66,0}");
    EXPECT_STREQ(accolascii(g, ""), "{0}");
    EXPECT_STREQ(accolascii(g, "\xE9"), "{233,0}");
    g.set("A");
    EXPECT_STREQ(accolascii(g, g.adr()), "{65,0}");  // its own text as the source
}

TEST(Textsearch, XinverseAndMidinverseReverseARangeOnlyInsideTheText) {
    struct {
        bool mid;
        short i, j;
        const char* out;
    } cases[] = {
        {false, 1, 3, "adcbef"}, {true, 2, 4, "adcbef"}, {false, -1, 3, "abcdef"}, {false, 1, 6, "abcdef"},
        {true, 0, 3, "abcdef"},  {true, 2, 7, "abcdef"}, {false, 0, 5, "fedcba"},  {true, 1, 6, "fedcba"},
        {false, 3, 1, "abcdef"},
    };
    for (const auto& c : cases) {
        char buf[8] = "abcdef";
        if (c.mid)
            midinverse(buf, c.i, c.j);
        else
            xinverse(buf, c.i, c.j);
        EXPECT_STREQ(buf, c.out) << c.mid << " " << c.i << " " << c.j;
    }
    char one[2] = "a";
    xinverse(one, 0, 0);
    EXPECT_STREQ(one, "a");
}

TEST(Textsearch, XinverselongReversesTheFirstNCharactersWithoutLookingForTheEnd) {
    char buf[8] = "abcdef";
    xinverselong(buf, 3);
    EXPECT_STREQ(buf, "cbadef");
    xinverselong(buf, 1);
    EXPECT_STREQ(buf, "cbadef");
    const char raw[3] = {'x', 'y', 'z'};  // no NUL needed
    char copy[3];
    std::memcpy(copy, raw, 3);
    xinverselong(copy, 3);
    EXPECT_EQ(std::string(copy, 3), "zyx");
}

TEST(Textsearch, ValdeciAndStr2intEachReadTheSignsTheirOwnWay) {
    struct {
        const char* s;
        int deci;
        int str;
    } cases[] = {
        {" + 5", 5, 5},   {"-12x", -12, -12}, {"+-5", 0, -5},  {"-+5", 0, 0},     {"", 0, 0},
        {"abc", 0, 0},    {"  42", 42, 42},   {"- 7", -7, -7}, {"+ - 3", 0, -3},  {"007", 7, 7},
        {"2147483647", 2147483647, 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(valdeci(c.s), c.deci) << "[" << c.s << "]";
        EXPECT_EQ(str2int(c.s), c.str) << "[" << c.s << "]";
    }
}

TEST(Textsearch, NumbersPastTheIntRangeWrapWithoutFault) {
    // Beyond the 32-bit range the value wraps, without undefined behaviour.
    EXPECT_EQ(valdeci("4294967297"), 1);
    EXPECT_EQ(valdeci("2147483648"), INT_MIN);
    EXPECT_EQ(str2int("-2147483648"), INT_MIN);
    EXPECT_EQ(valdeci("-4294967295"), 1);
}

TEST(Textsearch, MidvalReadsTheNumberInARangeOfTheText) {
    EXPECT_EQ(midval("xy123zz", 3, 2), 12);
    EXPECT_EQ(midval("xy123zz", 3, 9), 123);
    EXPECT_EQ(midval("xy123zz", 8, 2), 0);
    EXPECT_EQ(midval("xy123zz", 3, 0), 0);
    EXPECT_EQ(midval("-5", 1, 2), -5);
}

TEST(Textsearch, ComposerJoinsOneToSixTexts) {
    char dst[32];
    EXPECT_STREQ(composer(dst, "a"), "a");
    EXPECT_STREQ(composer(dst, "a", "b"), "ab");
    EXPECT_STREQ(composer(dst, "a", "b", "c"), "abc");
    EXPECT_STREQ(composer(dst, "a", "b", "c", "d"), "abcd");
    EXPECT_STREQ(composer(dst, "a", "b", "c", "d", "e"), "abcde");
    EXPECT_STREQ(composer(dst, "a", "", "c", "d", "e", "f"), "acdef");
}

TEST(Textsearch, DansJoinsPartsThatMayLieInsideTheString) {
    gstring g;
    EXPECT_STREQ(dans(g, "a", "b"), "ab");
    EXPECT_STREQ(dans(g, g.adr(), "c", g.adr()), "abcab");  // parts inside g
    EXPECT_STREQ(dans(g, g.adr() + 3, "-", g.adr(), "!"), "ab-abcab!");
    EXPECT_STREQ(dans(g, "x", nullptr), "x");
}

TEST(Textsearch, AtendPointsAtTheTerminatingNul) {
    char s[8] = "abc";
    EXPECT_EQ(atend(s), s + 3);
    const char* e = "";
    EXPECT_EQ(atend(e), e);
}
