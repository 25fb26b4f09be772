// Tests of the number-text ring, scalar operations, clock and date texts.
#include "foundation/scalars.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "foundation/lichavo.h"

namespace {

// Puts the ring in a chosen state: the fill count _zonused and the write pointer _ptreste must
// describe the same place, so both are set together. The bytes already in _globazonint are left
// alone, which lets a test look at older texts after a restart.
void ringat(short used)
{
    _zonused = used;
    _ptreste = _globazonint + used;
}

// Counts the terminator too: p + strlen(p) is the address of the NUL, and the strict comparison
// demands that it lies within the area. The size comes from sizeof, so _globazonint has to stay an
// array here and not become a pointer.
bool inring(const char* p)
{
    return p >= _globazonint && p + strlen(p) < _globazonint + sizeof(_globazonint);
}

// Remainder and quotient by subtracting 100b, 10b and b, in 64 bits.
void subtractref(int a, int b, long long* rest, long long* quot)
{
    *rest = 0;
    *quot = 0;
    // Zero and negative operands give rest 0 and quotient 0. This is a convention of modulo and
    // divint, not C++ arithmetic: -7 % 3 would be -1.
    if (a <= 0 || b <= 0) return;
    // 64 bits are needed because 100 * b leaves the int range once b exceeds 21474836.
    long long r = a, q = 0;
    const long long steps[3] = {100, 10, 1};
    for (long long s : steps) {
        // Example 12345 by 7: 700 goes 17 times (rest 445, q 1700), 70 goes 6 times (rest 25, q
        // 1760), 7 goes 3 times, leaving rest 4 and q 1763. The larger steps come first to keep
        // the loop count low for big quotients.
        while (r >= s * b) {
            r -= s * b;
            q += s;
        }
    }
    *rest = r;
    *quot = q;
}

// Sets the clock texts to a day of the year 2001.
void setclockyear2001()
{
    struct tm lt = {};
    lt.tm_year = 101;
    lt.tm_mon = 5;
    lt.tm_mday = 1;
    recupheuretm(&lt);
}

} // namespace

TEST(Scalars, RingTextsFollowOneAnother)
{
    ringat(0);
    char* a = vi(123);
    char* b = vi(-45);
    char* c = vouinon(0);
    EXPECT_EQ(a, _globazonint);
    // Three characters and a NUL take 4 bytes, so the texts start at 0, 4 and 8 and the fill count
    // ends at 12. vouinon takes its place in the same ring as vi.
    EXPECT_EQ(b, a + 4);
    EXPECT_EQ(c, b + 4);
    EXPECT_STREQ(a, "123");
    EXPECT_STREQ(b, "-45");
    EXPECT_STREQ(c, "non");
    EXPECT_EQ(_zonused, 12);
    EXPECT_EQ(_ptreste, _globazonint + 12);
}

TEST(Scalars, RingRestartRule)
{
    // A 16-byte request at 134 does not fit (134 + 16 + 1 > 150); at 133 it does.
    ringat(134);
    EXPECT_EQ(vi(7), _globazonint);
    ringat(133);
    EXPECT_EQ(vi(7), _globazonint + 133);
    // The 16 bytes are only a request. What gets counted is the text written: 133 + "7" + NUL =
    // 135.
    EXPECT_EQ(_zonused, 135);

    // Texts are laid one after another until the next request no longer fits behind them.
    ringat(0);
    EXPECT_EQ(vi(1), _globazonint);
    char* prev = nullptr;
    char* p = nullptr;
    short usedbefore = 0;
    // "1" and its NUL take 2 bytes and each seven-digit text takes 8, so text k starts at 2 + 8k.
    // The one for k = 16 starts at 130 and ends the fill at 138; then 138 + 16 + 1 = 155 exceeds
    // 150 and k = 17 restarts at the front. The bound of 40 merely ends the loop if no restart
    // happens.
    for (int k = 0; k < 40; k++) {
        usedbefore = _zonused;
        p = vi(1000000 + k);
        // Leaving before prev is updated keeps prev on the last text written in the tail, 1000016.
        if (p == _globazonint) break;
        prev = p;
    }
    ASSERT_EQ(p, _globazonint);
    EXPECT_GT(usedbefore + 16 + 1, 150);
    EXPECT_LE(usedbefore, 150);
    EXPECT_EQ(p[7], 0);
    EXPECT_STREQ(prev, "1000016");   // the tail text survives the restart that skipped the rest
}

TEST(Scalars, AReservationByHandAdvancesTheRingByTheTextWritten)
{
    ringat(20);
    char* p = ptglobazecrit(10);
    EXPECT_EQ(p, _globazonint + 20);
    strcpy(p, "abc");
    EXPECT_EQ(ptglobazosuivante(p), p);
    EXPECT_EQ(_zonused, 24);
    EXPECT_EQ(_ptreste, _globazonint + 24);
}

TEST(Scalars, ATextLeftWithoutItsNulIsClosedAtTheLastByteOfTheRing)
{
    ringat(140);
    char* p = ptglobazecrit(5);
    ASSERT_EQ(p, _globazonint + 140);
    memset(p, 'x', 10);
    ptglobazosuivante(p);
    EXPECT_EQ(_zonused, 150);
    EXPECT_EQ(strlen(p), 9u);
    EXPECT_EQ(vi(1), _globazonint);   // nothing fits behind a full area
}

TEST(Scalars, AWideTextNearTheEndRestartsTheRingInsteadOfRunningPastIt)
{
    char expect[64];
    snprintf(expect, sizeof expect, "%f", (double)3e38f);
    ASSERT_GT(strlen(expect), 40u);
    ringat(128);
    char* big = vflo(3e38f);
    EXPECT_TRUE(inring(big));
    EXPECT_STREQ(big, expect);
    EXPECT_LE(_zonused, 150);
}

TEST(Scalars, AWideTextLeavesTheTextBeforeItAndTheNextTextLandsBehindIt)
{
    char expect[64];
    snprintf(expect, sizeof expect, "%f", (double)3e38f);
    ringat(0);
    char* before = vi(123);
    char* wide = vflo(-3e38f);
    char* after = vi(9);
    EXPECT_STREQ(before, "123");
    EXPECT_EQ(wide[0], '-');
    EXPECT_STREQ(wide + 1, expect);
    EXPECT_EQ(after, wide + strlen(wide) + 1);
}

TEST(Scalars, WidthsBeyondTheRingAreCutToItKeepingTheLastDigits)
{
    ringat(70);
    char* w = vi(5, 300);
    EXPECT_TRUE(inring(w));
    EXPECT_EQ(strlen(w), 149u);
    EXPECT_EQ(w[148], '5');
    EXPECT_EQ(std::string(w, 148), std::string(148, '0'));
    char* n = vi(42, 20);
    EXPECT_TRUE(inring(n));
    EXPECT_STREQ(n, "00000000000000000042");
}

TEST(Scalars, AnInfiniteFloatReadsInf)
{
    EXPECT_STREQ(vflo(std::numeric_limits<float>::infinity()), "inf");
}

TEST(Scalars, APaddedNumberTextIsCutToItsLastWDigits)
{
    struct { int n; short w; const char* text; } padded[] = {
        {7, 3, "007"}, {12345, 3, "345"}, {5, 0, ""}, {0, 1, "0"}, {2026, 4, "2026"},
        {9, 11, "00000000009"}, {-5, 3, "0-5"}, {INT_MAX, 11, "02147483647"},
    };
    for (auto& c : padded) EXPECT_STREQ(vi(c.n, c.w), c.text) << c.n << " " << c.w;
}

TEST(Scalars, IntAndFloatTextsTakeTheirPrintfForms)
{
    EXPECT_STREQ(vi(0), "0");
    EXPECT_STREQ(vi(INT_MIN), "-2147483648");
    EXPECT_STREQ(vflo(0.0f), "0.000000");
    EXPECT_STREQ(vflo(-2.5f), "-2.500000");
    EXPECT_STREQ(vflo(12345.25f), "12345.250000");
}

TEST(Scalars, LongTextsCoverTheWholeSignedRange)
{
    EXPECT_STREQ(vilong(0), "0");
    EXPECT_STREQ(vilong(-1), "-1");
    EXPECT_STREQ(vilong(1234567890123LL), "1234567890123");
    EXPECT_STREQ(vilong(LLONG_MAX), "9223372036854775807");
    EXPECT_STREQ(vilong(LLONG_MIN), "-9223372036854775808");
}

TEST(Scalars, ThePluralEndingIsAnSFromTwoOn)
{
    EXPECT_STREQ(xnombreux(1), "");
    EXPECT_STREQ(xnombreux(0), "");
    EXPECT_STREQ(xnombreux(2), "s");
    EXPECT_STREQ(xnombreux(-3), "");
}

TEST(Scalars, VicaraGivesTheCharacterOfACodeAndNothingForZero)
{
    EXPECT_STREQ(vicara(65), "A");
    EXPECT_STREQ(vicara(0), "");
    EXPECT_STREQ(vicara(-23), "\xE9");
}

TEST(Scalars, VouinonIsUpperCasedOrCutToOneLetterOnRequest)
{
    EXPECT_STREQ(vouinon(3), "oui");
    EXPECT_STREQ(vouinon(0, "U1"), "N");
    EXPECT_STREQ(vouinon(3, "u"), "OUI");
    EXPECT_STREQ(vouinon(3, "x1"), "o");
    EXPECT_STREQ(vouinon(0, ""), "non");
}

// A number text read whole or refused whole: never wrapped into the int range.
TEST(Scalars, NumberTextsReadWithinTheIntRange)
{
    struct { const char* text; byte ok; int value; } cases[] = {
        {"12", 1, 12}, {" 12 ,7", 1, 12}, {"12abc", 1, 12}, {"abc", 1, 0}, {"", 1, 0}, {"-", 1, 0},
        {"- 12", 1, -12}, {"--5", 1, 5}, {"+5", 1, 0}, {"3.3", 1, 3},
        {"2147483647", 1, 2147483647}, {"-2147483648", 1, INT_MIN}, {"0000000000002147483647", 1, 2147483647},
        {"2147483648", 0, 0}, {"-2147483649", 0, 0}, {"4294967301", 0, 0}, {"4294967296", 0, 0},
        {"99999999999999999999999", 0, 0}, {"--2147483648", 0, 0},
    };
    for (auto& c : cases) {
        int v = 77;
        EXPECT_EQ(entierlu(c.text, &v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    int v = 77;
    EXPECT_EQ(entierlu(nullptr, &v), 1);
    EXPECT_EQ(v, 0);
}

TEST(Scalars, ZeroTestsHoldForZeroAloneInEveryForm)
{
    EXPECT_EQ(azero(0), 1);
    EXPECT_EQ(azero((short)-1), 0);
    EXPECT_EQ(non('\0'), 1);
    EXPECT_EQ(non('a'), 0);
    EXPECT_EQ(non((short)0), 1);
    EXPECT_EQ(non(5), 0);
    EXPECT_EQ(nonzero(INT_MIN), 1);
    EXPECT_EQ(nonzero((short)0), 0);
}

TEST(Scalars, EqualityTestsCompareBothValuesWithTheirSigns)
{
    EXPECT_EQ(shortegaux(3, 3), 1);
    EXPECT_EQ(integaux(3, -3), 0);
}

TEST(Scalars, ParityIgnoresTheSignOverTheWholeRange)
{
    EXPECT_EQ(estpair(-4), 1);
    EXPECT_EQ(estimpair(-3), 1);
    EXPECT_EQ(estpair(INT_MIN), 1);
    EXPECT_EQ(estimpair(INT_MAX), 1);
    EXPECT_EQ(estpair(0), 1);
}

TEST(Scalars, DansinterHoldsWithinEitherIntervalBoundsIncluded)
{
    EXPECT_EQ(dansinter(5, 5, 9), 1);
    EXPECT_EQ(dansinter(10, 5, 9), 0);
    EXPECT_EQ(dansinter(20, 1, 3, 15, 20), 1);
    EXPECT_EQ(dansinter(7, 1, 3, 15, 20), 0);
}

TEST(Scalars, ValautreGivesTheOtherValueOfThePairAndTheFirstForAStranger)
{
    EXPECT_EQ(valautre(4, 4, 9), 9);
    EXPECT_EQ(valautre(9, 4, 9), 4);
    EXPECT_EQ(valautre(1, 4, 9), 4);
}

TEST(Scalars, MaxAndMinTakeTheLargestAndTheSmallestOfTwoOrThree)
{
    EXPECT_EQ(maxint(3, -7), 3);
    EXPECT_EQ(maxint(3, 9, -1), 9);
    EXPECT_EQ(minint(3, -7), -7);
    EXPECT_EQ(minint(3, 9, -1), -1);
}

TEST(Scalars, PseudodistanceAddsTheDistancesAlongBothAxes)
{
    EXPECT_EQ(pseudodistance(1, 2, 4, -2), 7);
}

TEST(Scalars, BndslimRaisesToTheLowBoundThenLowersToTheHighOne)
{
    EXPECT_EQ(bndslim(5, 10, 0), 0);
    EXPECT_EQ(bndslim(-5, 0, 10), 0);
    EXPECT_EQ(bndslim(50, 0, 10), 10);
}

TEST(Scalars, BndsrotWrapsCyclicallyOverTheWholeIntRange)
{
    // Cyclic wrapping against the step-by-step definition, in 64 bits.
    struct { int x, lo, hi; } rot[] = {
        {370, 0, 359}, {-1, 0, 359}, {720, 0, 359}, {5, 1, 6}, {0, 1, 6}, {-13, 1, 6}, {7, 7, 7},
        {INT_MIN, 0, 359}, {INT_MAX, 0, 359}, {INT_MAX, INT_MIN, INT_MAX}, {INT_MIN, -5, 5},
        {INT_MAX, INT_MIN, -1}, {INT_MIN, 1, INT_MAX},
    };
    for (auto& c : rot) {
        long long span = (long long)c.hi - c.lo + 1, x = c.x;
        while (x < c.lo) x += span;
        while (x > c.hi) x -= span;
        EXPECT_EQ(bndsrot(c.x, c.lo, c.hi), x) << c.x << " " << c.lo << " " << c.hi;
    }
    EXPECT_EQ(bndsrot(370, 0, 359), 10);
    EXPECT_EQ(bndsrot(-1, 0, 359), 359);
    EXPECT_EQ(bndsrot(5, 9, 2), 9);   // no cycle: the low bound
}

TEST(Scalars, ModuloAndDivisionOverTheFullRange)
{
    EXPECT_EQ(modulo(7, 3), 1);
    EXPECT_EQ(modulo(-7, 3), 0);
    EXPECT_EQ(divint(7, 3), 2);
    EXPECT_EQ(divint(3, 3), 1);
    EXPECT_EQ(divint(2, 3), 0);

    const int as[] = {INT_MIN, -7, -1, 0, 1, 2, 99, 100, 101, 999, 1000, 12345, 2147483600,
                      INT_MAX - 1, INT_MAX};
    // Several divisors sit on either side of an int overflow: 100 * 21474836 = 2147483600 fits but
    // 100 * 21474837 does not, and 10 * 214748364 fits but 10 * 214748365 does not. Doubling
    // 1073741824 overflows as well.
    const int bs[] = {INT_MIN, -3, 0, 1, 2, 3, 7, 10, 99, 100, 101, 21474836, 21474837, 100000000,
                      214748364, 214748365, 1073741824, INT_MAX - 1, INT_MAX};
    for (int a : as) {
        for (int b : bs) {
            long long rest, quot;
            subtractref(a, b, &rest, &quot);
            EXPECT_EQ(modulo(a, b), rest) << a << " mod " << b;
            EXPECT_EQ(divint(a, b), quot) << a << " div " << b;
        }
    }
    srand(12345);
    for (int i = 0; i < 2000; i++) {
        // rand() may deliver as few as 15 bits, so two draws are joined and the sign bit is
        // cleared. Shifting b right by 0 to 23 varies its size, which gives both small and large
        // quotients; a b of 0 is covered by the reference.
        int a = (int)(((unsigned)rand() << 16) ^ (unsigned)rand()) & INT_MAX;
        int b = ((int)(((unsigned)rand() << 16) ^ (unsigned)rand()) & INT_MAX) >> (rand() % 24);
        long long rest, quot;
        subtractref(a, b, &rest, &quot);
        ASSERT_EQ(modulo(a, b), rest) << a << " mod " << b;
        ASSERT_EQ(divint(a, b), quot) << a << " div " << b;
    }
}

TEST(Scalars, RandomDrawsStayInRange)
{
    for (int i = 0; i < 500; i++) {
        int r = ybrandom(-3, 4);
        ASSERT_GE(r, -3);
        ASSERT_LE(r, 3);
    }
    EXPECT_EQ(ybrandom(5, 5), 5);   // empty range
    EXPECT_EQ(ybrandom(5, 2), 5);
    int big = ybrandom(INT_MIN, INT_MAX);
    EXPECT_GE(big, INT_MIN);
}

TEST(Scalars, TheGeneratorIsSeededOncePerRun)
{
    randominit();
    srand(42);
    int a = rand();
    srand(42);
    randominit();   // already seeded: must not seed again
    globinitrandinit();
    EXPECT_EQ(rand(), a);
}

TEST(Scalars, FloatsRoundToPixelsHalfAwayFromZeroWithinSixteenBits)
{
    struct { float x; short p; } cases[] = {
        {2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {0.49999997f, 0}, {1.4f, 1}, {-1.6f, -2},
        {32767.4f, 32767}, {-32767.4f, -32767}, {1e9f, 32767}, {-1e9f, -32767},
    };
    for (auto& c : cases) EXPECT_EQ(floatopix(c.x), c.p) << c.x;
}

TEST(Scalars, DegreesTurnIntoRadians)
{
    EXPECT_FLOAT_EQ(radeg(180.0f), 3.14159265f);
    EXPECT_FLOAT_EQ(radeg(-90.0f), -1.5707963f);
}

TEST(Scalars, NbchiffrintCountsTheCharactersOfTheDecimalTextWithItsSign)
{
    EXPECT_EQ(nbchiffrint(0), 1);
    EXPECT_EQ(nbchiffrint(-12), 3);
    EXPECT_EQ(nbchiffrint(INT_MIN), 11);
}

TEST(Scalars, ValueSwapsExchangeTheTwoValues)
{
    long la = 1, lb = 2;
    int ia = 3, ib = 4;
    short sa = 5, sb = 6;
    char ca = 'x', cb = 'y';
    swaplong(&la, &lb);
    swapint(&ia, &ib);
    swapshort(&sa, &sb);
    swapchar(&ca, &cb);
    EXPECT_EQ(la, 2);
    EXPECT_EQ(ib, 3);
    EXPECT_EQ(sa, 6);
    EXPECT_EQ(cb, 'x');
}

TEST(Scalars, SwapstringExchangesTextsOfDifferentLengths)
{
    char a[10] = "abc";
    char b[10] = "wxyz12";
    swapstring(a, b);
    EXPECT_STREQ(a, "wxyz12");
    EXPECT_STREQ(b, "abc");
}

TEST(Scalars, SwapzocharExchangesNBytesAndNothingForNone)
{
    char a[10] = "wxyz12";
    char b[10] = "abc";
    swapzochar(a, b, 2);
    EXPECT_STREQ(a, "abyz12");
    EXPECT_STREQ(b, "wxc");
    swapzochar(a, b, 0);
    swapzochar(a, b, -4);
    EXPECT_STREQ(a, "abyz12");
}

TEST(Scalars, TranslapointShiftsEveryPointEvenInPlace)
{
    ybpoint pts[3] = {{1, 2}, {-3, 4}, {5, -6}};
    ybpoint out[3];
    translapoint(pts, out, 3, 10, -1);
    EXPECT_EQ(out[1].x, 7);
    EXPECT_EQ(out[1].y, 3);
    translapoint(pts, pts, 2, -1, 1);   // in place, first two only
    EXPECT_EQ(pts[0].x, 0);
    EXPECT_EQ(pts[1].y, 5);
    EXPECT_EQ(pts[2].x, 5);
}

TEST(Scalars, InverticalMirrorsThePointsInTheXAxis)
{
    ybpoint pts[3] = {{0, 3}, {-4, 5}, {5, -6}};
    ybpoint out[3];
    invertical(pts, out, 3);
    EXPECT_EQ(out[0].y, -3);
    EXPECT_EQ(out[2].y, 6);
    EXPECT_EQ(out[2].x, 5);
}

TEST(Scalars, AHexadecimalTextHasExactlyItsWidthOrTheShortestForm)
{
    struct { short w; int n; const char* text; } hex[] = {
        {0, 255, "FF"}, {4, 255, "00FF"}, {1, 255, "F"}, {0, 0, "0"}, {0, INT_MAX, "7FFFFFFF"},
        {8, -1, "FFFFFFFF"}, {2, -2, "FE"}, {3, 0x1ABCD, "BCD"}, {0, -1, "F"},
    };
    for (auto& c : hex) {
        char out[16] = "junk";
        EXPECT_EQ(strhexa(out, c.w, c.n), (short)strlen(c.text));
        EXPECT_STREQ(out, c.text) << c.w << " " << c.n;
    }
}

TEST(Scalars, StrhexacatAppendsTheHexadecimalText)
{
    char buf[20] = "x=";
    EXPECT_EQ(strhexacat(buf, 2, 10), 2);
    EXPECT_STREQ(buf, "x=0A");
}

TEST(Scalars, ChifformatPadsToTheCharactersOfTheNumberWithItsSign)
{
    char fmt[8];
    chifformat(fmt, 345);
    EXPECT_STREQ(fmt, "%03d");
    chifformat(fmt, -12);
    EXPECT_STREQ(fmt, "%03d");
}

TEST(Scalars, Ecrita4mjWritesAnEightDigitDate)
{
    char d[9];
    ecrita4mj(d, 2019, 12, 5);
    EXPECT_STREQ(d, "20191205");
    ecrita4mj(d, 7, 1, 2);
    EXPECT_STREQ(d, "00070102");
}

TEST(Scalars, ACalendarTimeSplitsIntoItsUtcDateAndTime)
{
    int y, mo, d, h, mi, s, wd, yd;
    ASSERT_EQ(long2date(0, 0, &y, &mo, &d, &h, &mi, &s, &wd, &yd), 1);
    EXPECT_EQ(y * 10000 + mo * 100 + d, 19700101);
    EXPECT_EQ(h + mi + s, 0);
    EXPECT_EQ(wd, 4);   // a Thursday
    EXPECT_EQ(yd, 1);
    ASSERT_EQ(long2date(0, INT_MAX, &y, &mo, &d, &h, &mi, &s, &wd, &yd), 1);
    EXPECT_EQ(y * 10000 + mo * 100 + d, 20380119);
    EXPECT_EQ(h * 10000 + mi * 100 + s, 31407);
    EXPECT_EQ(wd, 2);
    EXPECT_EQ(yd, 19);
    ASSERT_EQ(long2date(0, 951782400 + 86399, &y, &mo, &d, &h, &mi, &s, &wd, &yd), 1);
    EXPECT_EQ(mo * 100 + d, 229);   // 29 February 2000, 23:59:59
    EXPECT_EQ(yd, 60);
}

TEST(Scalars, ACalendarTimeSplitsInLocalTimeAndAnotherModeGivesZeros)
{
    int y, mo, d, h, mi, s, wd, yd;
    EXPECT_EQ(long2date(1, 86400 * 400, &y, &mo, &d, &h, &mi, &s, &wd, &yd), 1);
    EXPECT_EQ(long2date(2, 0, &y, &mo, &d, &h, &mi, &s, &wd, &yd), 0);
    EXPECT_EQ(y + mo + d + h + mi + s + wd + yd, 0);
}

TEST(Scalars, DatefromlongGivesTheDateDashTimeTextOrNothing)
{
    char out[16];
    datefromlong(out, 0, 0);
    EXPECT_STREQ(out, "19700101-000000");
    datefromlong(out, 0, 1576492200);
    EXPECT_STREQ(out, "20191216-103000");
    datefromlong(out, 5, 0);
    EXPECT_STREQ(out, "");
    // Before 1970 some runtimes cannot convert: then the text is empty, never garbage.
    datefromlong(out, 0, -1);
    EXPECT_TRUE(strcmp(out, "19691231-235959") == 0 || out[0] == 0) << out;
}

TEST(Scalars, DateTextsSpellTheMonthInMode3AndGiveItsNumberOtherwise)
{
    struct { short mode; const char* date; const char* text; } dates[] = {
        {3, "20191225", "25-DEC-2019"}, {1, "20191225", "25-12-2019"}, {3, "20260105", "05-JAN-2026"},
        {3, "20260815", "15-AOU-2026"}, {0, "20260815", "15-08-2026"}, {3, "20261399", "99-13-2026"},
        {3, "2026", "00-00-2026"},
    };
    for (auto& c : dates) {
        char out[12];
        newdataffi(out, c.mode, c.date);
        EXPECT_STREQ(out, c.text) << c.date;
    }
}

TEST(Scalars, TheClockTextsAndTheStartUpDateComeFromTheLocalTime)
{
    struct tm lt = {};
    lt.tm_year = 126;
    lt.tm_mon = 11;
    lt.tm_mday = 17;
    lt.tm_hour = 11;
    lt.tm_min = 8;
    lt.tm_sec = 5;
    recupheuretm(&lt);
    EXPECT_STREQ(_sysjour, "20261217");
    EXPECT_STREQ(_sysheure, "110805");
    EXPECT_STREQ(_sysheurmi, "1108");
    char c[20];
    consodate(c);
    EXPECT_STREQ(c, "17-DEC-2026 - 11h08");
}

TEST(Scalars, TheRealClockGivesDigitsOnly)
{
    recupheure();   // the real clock: digits only, in range
    EXPECT_EQ(strlen(_sysjour), 8u);
    EXPECT_EQ(strspn(_sysjour, "0123456789"), 8u);
    EXPECT_EQ(strspn(_sysheure, "0123456789"), 6u);
    EXPECT_EQ(strncmp(_sysheure, _sysheurmi, 4), 0);
}

TEST(Scalars, ExpansenumMakesOneTextPerNumberInPlaceOfTheMarker)
{
    lichavo list;
    list.padd("old");
    EXPECT_EQ(expansenum(list, "f<n>-<N>.txt", "<n>", 8, 10, 2), 1);
    ASSERT_EQ(list.effectif(), 3);
    EXPECT_STREQ(list.adr(1), "f08-08.txt");
    EXPECT_STREQ(list.adr(3), "f10-10.txt");
    EXPECT_EQ(expansenum(list, "a<n>", "<n>", 9, 10, 0), 1);
    EXPECT_STREQ(list.adr(2), "a10");
}

TEST(Scalars, ExpansenumWithoutTheExactMarkerOrARangeGivesNothing)
{
    lichavo list;
    list.padd("old");
    EXPECT_EQ(expansenum(list, "a<N>", "<n>", 1, 3, 0), 0);   // the marker is looked for exactly
    EXPECT_EQ(list.effectif(), 0);
    EXPECT_EQ(expansenum(list, "a<n>", "<n>", 3, 1, 0), 0);
    EXPECT_EQ(expansenum(list, "a<n>", "", 1, 3, 0), 0);
}

TEST(Scalars, ExpansenumReachesTheTopOfTheIntRange)
{
    lichavo list;
    EXPECT_EQ(expansenum(list, "<n>", "<n>", INT_MAX - 1, INT_MAX, 0), 1);
    EXPECT_EQ(list.effectif(), 2);
}

TEST(Scalars, ExpansanneeTakesItsYearsFromTheOptionsAndTheCurrentYear)
{
    lichavo list;
    setclockyear2001();
    EXPECT_EQ(expansannee(list, "log<annee>.txt", "fin=2003,deb=2001"), 1);
    ASSERT_EQ(list.effectif(), 3);
    EXPECT_STREQ(list.adr(1), "log2001.txt");
    EXPECT_STREQ(list.adr(3), "log2003.txt");
    EXPECT_EQ(expansannee(list, "<annee>", " UNTIL= 2002"), 1);
    ASSERT_EQ(list.effectif(), 2);
    EXPECT_STREQ(list.adr(2), "2002");
    EXPECT_EQ(expansannee(list, "<annee>", "from=1999"), 1);
    EXPECT_EQ(list.effectif(), 3);
}

TEST(Scalars, ExpansanneeWithoutAnOptionOrAMarkerGivesNothing)
{
    lichavo list;
    setclockyear2001();
    list.padd("old");
    EXPECT_EQ(expansannee(list, "log<annee>", ""), 0);
    EXPECT_EQ(list.effectif(), 0);
    EXPECT_EQ(expansannee(list, "log<annee>", "x=1"), 0);
    EXPECT_EQ(expansannee(list, "log", "deb=2000"), 0);
    EXPECT_EQ(list.effectif(), 0);
}
