// Tests of the 16-bit value containers and bit sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "foundation/gstring.h"
#include "foundation/shortcontainers.h"

namespace {

// Copies the live values only; the storage between top and capacity is left out because its
// content means nothing.
std::vector<short> stackvalues(const pileshort& s) {
    return std::vector<short>(s.items, s.items + s.top);
}

// A view does not own its values, so this copy lets a test compare them in one go.
std::vector<short> viewvalues(const shortabunedim& v) {
    return std::vector<short>(v.data, v.data + v.nbelem);
}

}  // namespace

TEST(Shortcontainers, PileshortGrowsAndShrinksByStep) {
    pileshort s;
    EXPECT_EQ(s.step, 1);
    // With step 1 each push past the capacity adds one place. Shrinking lags behind: at top 2 the
    // capacity stays 3, and it drops to 2 when top reaches 1. The spare step avoids a reallocation
    // when pushes and pops alternate.
    s.pushfin(1);
    s.pushfin(2);
    s.pushfin(3);
    EXPECT_EQ(s.capacity, 3);
    EXPECT_EQ(s.popfin(), 3);
    EXPECT_EQ(s.top, 2);
    EXPECT_EQ(s.capacity, 3);
    EXPECT_EQ(s.popfin(), 2);
    EXPECT_EQ(s.top, 1);
    EXPECT_EQ(s.capacity, 2);
    EXPECT_EQ(s.popfin(), 1);
    EXPECT_EQ(s.top, 0);
    EXPECT_EQ(s.capacity, 1);
}

TEST(Shortcontainers, PileshortLargerStepNeverShrinksBelowOneStep) {
    pileshort s(4);
    // Nine values need three steps of 4, so the capacity is 12. Emptying from the front returns
    // storage as well, but one step of 4 is kept.
    for (short v = 1; v <= 9; v++) s.pushfin(v);
    EXPECT_EQ(s.capacity, 12);
    while (s.top > 0) s.popdeb();
    EXPECT_EQ(s.capacity, 4);
    EXPECT_EQ(s.step, 4);
}

TEST(Shortcontainers, PileshortStepBelowOneIsOne) {
    pileshort zero(0), negative(-3);
    EXPECT_EQ(zero.step, 1);
    EXPECT_EQ(negative.step, 1);
}

TEST(Shortcontainers, PileshortValdefinReadsTheLastValueAndZeroWhenEmpty) {
    pileshort s;
    EXPECT_EQ(s.valdefin(), 0);
    s.pushfin(1);
    s.pushfin(2);
    s.pushdeb(7);
    s.pushdeb(8);
    EXPECT_EQ(s.valdefin(), 2);
}

TEST(Shortcontainers, PileshortFrontOperationsMoveTheOtherValuesAlong) {
    pileshort s;
    s.pushfin(1);
    s.pushfin(2);
    s.pushdeb(7);
    EXPECT_EQ(stackvalues(s), (std::vector<short>{7, 1, 2}));
    s.pushdeb(8);  // front insert without growth after a shrink-free state
    EXPECT_EQ(stackvalues(s), (std::vector<short>{8, 7, 1, 2}));
    EXPECT_EQ(s.popdeb(), 8);
    EXPECT_EQ(stackvalues(s), (std::vector<short>{7, 1, 2}));
}

TEST(Shortcontainers, PileshortPopOnEmptyGivesZero) {
    pileshort s;
    // 0 is also a legal value, so a caller that must tell an empty stack from a stored 0 has to
    // look at top. Popping never takes top below 0, and the stack stays usable afterwards.
    EXPECT_EQ(s.popfin(), 0);
    EXPECT_EQ(s.popdeb(), 0);
    EXPECT_EQ(s.top, 0);
    EXPECT_EQ(s.capacity, 0);
    s.pushfin(5);
    EXPECT_EQ(s.popfin(), 5);
    EXPECT_EQ(s.popfin(), 0);
    EXPECT_EQ(s.popdeb(), 0);
    EXPECT_EQ(s.top, 0);
}

TEST(Shortcontainers, PileshortClearWithoutStorageKeepsTheStep) {
    pileshort never(5);
    never.clear();
    EXPECT_EQ(never.step, 5);  // no storage yet: the step stays
}

TEST(Shortcontainers, PileshortCopyHoldsTheValuesInAnArrayOfItsOwn) {
    pileshort s(3);
    s.pushfin(4);
    s.pushfin(5);
    pileshort c;
    c.copyfrom(s);
    EXPECT_EQ(stackvalues(c), (std::vector<short>{4, 5}));
    EXPECT_EQ(c.capacity, 3);
    EXPECT_EQ(c.step, 3);
    EXPECT_NE(c.items, s.items);
    s.clear();
    EXPECT_EQ(stackvalues(c), (std::vector<short>{4, 5}));
}

TEST(Shortcontainers, PileshortClearFreesTheArrayAndPutsTheStepBackToOne) {
    pileshort s(3);
    s.pushfin(4);
    s.pushfin(5);
    s.clear();
    EXPECT_EQ(s.step, 1);
    EXPECT_EQ(s.top, 0);
    EXPECT_EQ(s.items, nullptr);
}

TEST(Shortcontainers, AViewReadsAndWritesOnlyInsideItsIndexRange) {
    short a[3] = {4, 5, 6};
    shortabunedim v;
    v.setontab(1, 3, a);
    EXPECT_EQ(v.nbelem, 3);
    EXPECT_EQ(v.getval(1), 4);
    EXPECT_EQ(v.getval(0), 0);
    EXPECT_EQ(v.getval(4), 0);
    EXPECT_EQ(v.rangxi(6), 3);
    EXPECT_EQ(v.rangun(6), 3);
    EXPECT_EQ(v.rangun(9), 0);
    v.setval(0, 99);
    v.setval(4, 99);
    EXPECT_EQ(viewvalues(v), (std::vector<short>{4, 5, 6}));
}

TEST(Shortcontainers, SupprimexiRemovesOneIndexAndZeroesTheLastElement) {
    short a[3] = {4, 5, 6};
    shortabunedim v;
    v.setontab(1, 3, a);
    v.supprimexi(2);
    EXPECT_EQ(viewvalues(v), (std::vector<short>{4, 6, 0}));
}

TEST(Shortcontainers, AZeroBasedViewGivesIndexZeroForAMatchInTheFirstElement) {
    short b[3] = {4, 5, 6};
    shortabunedim v;
    v.setontab(3, b);
    EXPECT_EQ(v.lo, 0);
    EXPECT_EQ(v.rangxi(4), 0);  // first element of a 0-based view
    EXPECT_EQ(v.rangxi(5), 1);
}

TEST(Shortcontainers, SupprimunevalRemovesTheFirstMatchOrNothingAndSaysWhich) {
    short b[3] = {4, 5, 6};
    shortabunedim v;
    v.setontab(3, b);
    EXPECT_EQ(v.supprimuneval(9), 0);
    EXPECT_EQ(viewvalues(v), (std::vector<short>{4, 5, 6}));
    EXPECT_EQ(v.supprimuneval(4), 1);
    EXPECT_EQ(viewvalues(v), (std::vector<short>{5, 6, 0}));
}

TEST(Shortcontainers, AddFillsTheFirstZeroAndAddoneStopsAtTheValueWhenItComesFirst) {
    struct Case {
        std::vector<short> start;
        short value;
        std::vector<short> afteradd, afteraddone;
    };
    const Case cases[] = {
        {{3, 5, 0}, 5, {3, 5, 5}, {3, 5, 0}},
        {{3, 0, 5}, 5, {3, 5, 5}, {3, 5, 5}},
        {{1, 2, 3}, 4, {1, 2, 3}, {1, 2, 3}},
        {{0, 0, 0}, 7, {7, 0, 0}, {7, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<short> x = c.start, y = c.start;
        shortabunedim v, w;
        v.setontab((short)x.size(), x.data());
        w.setontab((short)y.size(), y.data());
        v.add(c.value);
        w.addone(c.value);
        EXPECT_EQ(x, c.afteradd);
        EXPECT_EQ(y, c.afteraddone);
    }
}

TEST(Shortcontainers, AViewCountsAValueAndTheNonZeroElements) {
    short a[5] = {2, 0, 2, 9, 0};
    shortabunedim v;
    v.setontab(5, a);
    EXPECT_EQ(v.nboccur(2), 2);
    EXPECT_EQ(v.nbnonzero(), 3);
    EXPECT_EQ(v.existe(9), 1);
    EXPECT_EQ(v.existe(8), 0);
}

TEST(Shortcontainers, ZerofinPacksTheNonZeroValuesToTheFrontInTheirOrder) {
    short a[4] = {0, 3, 0, 2};
    shortabunedim v;
    v.setontab(4, a);
    v.zerofin();
    EXPECT_EQ(viewvalues(v), (std::vector<short>{3, 2, 0, 0}));
}

TEST(Shortcontainers, SupprimetoutevalRemovesEveryCopyOfTheValue) {
    short a[4] = {3, 2, 0, 0};
    shortabunedim v;
    v.setontab(4, a);
    v.supprimetouteval(3);
    EXPECT_EQ(viewvalues(v), (std::vector<short>{2, 0, 0, 0}));
}

TEST(Shortcontainers, TribuSortsAscendingAsSignedValuesAndInverserReverses) {
    short b[7] = {5, -2, 9, 5, 0, -7, 1};
    shortabunedim v;
    v.setontab(7, b);
    v.tribu();
    EXPECT_EQ(viewvalues(v), (std::vector<short>{-7, -2, 0, 1, 5, 5, 9}));
    v.inverser();
    EXPECT_EQ(viewvalues(v), (std::vector<short>{9, 5, 5, 1, 0, -2, -7}));
}

TEST(Shortcontainers, CroissantCountsUpFromItsStart) {
    short b[7] = {9, 5, 5, 1, 0, -2, -7};
    shortabunedim v;
    v.setontab(7, b);
    v.croissant(10);
    EXPECT_EQ(viewvalues(v), (std::vector<short>{10, 11, 12, 13, 14, 15, 16}));
}

TEST(Shortcontainers, ValaudebutMovesAPresentValueToTheFrontAndNothingElse) {
    short b[7] = {10, 11, 12, 13, 14, 15, 16};
    shortabunedim v;
    v.setontab(7, b);
    EXPECT_EQ(v.valaudebut(14), 1);
    EXPECT_EQ(viewvalues(v), (std::vector<short>{14, 10, 11, 12, 13, 15, 16}));
    EXPECT_EQ(v.valaudebut(99), 0);
}

TEST(Shortcontainers, AsAQueuePopTakesTheFirstValueAndPushPutsOneInFront) {
    short b[7] = {14, 10, 11, 12, 13, 15, 16};
    shortabunedim v;
    v.setontab(7, b);
    EXPECT_EQ(v.pop(), 14);
    EXPECT_EQ(viewvalues(v), (std::vector<short>{10, 11, 12, 13, 15, 16, 0}));
    v.push(1);
    EXPECT_EQ(viewvalues(v), (std::vector<short>{1, 10, 11, 12, 13, 15, 16}));
}

TEST(Shortcontainers, CopyingFillingAndZeroingCoverTheWholeView) {
    short b[7] = {1, 10, 11, 12, 13, 15, 16};
    shortabunedim v;
    v.setontab(7, b);
    const short src[7] = {7, 6, 5, 4, 3, 2, 1};
    v.copierdepuis(src);
    EXPECT_EQ(viewvalues(v), (std::vector<short>{7, 6, 5, 4, 3, 2, 1}));
    v.remplir(4);
    EXPECT_EQ(v.nboccur(4), 7);
    short c[3] = {1, 2, 3};
    v.setraztab(3, c);
    EXPECT_EQ(viewvalues(v), (std::vector<short>{0, 0, 0}));
}

TEST(Shortcontainers, ListerWritesEachValueFollowedByACommaAndNothingForAnEmptyView) {
    short a[3] = {12, -3, 0};
    shortabunedim v;
    v.setontab(3, a);
    gstring out;
    out.set("old");
    v.lister(out);
    EXPECT_STREQ(out.adr(), "12,-3,0,");
    shortabunedim empty;
    empty.lister(out);
    EXPECT_STREQ(out.adr(), "");
}

// Every shuffle is a permutation of what the view held.
TEST(Shortcontainers, ShufflesKeepTheValues) {
    std::srand(12345);
    for (int n = 0; n <= 12; n++) {
        for (int round = 0; round < 20; round++) {
            std::vector<short> a(n), b(n);
            // Distinct values from 100 up: after sorting, place k must hold 100 + k, so a lost
            // value, a doubled one or a stray 0 shows. n = 0 covers a view with no elements.
            for (int k = 0; k < n; k++) a[k] = b[k] = (short)(100 + k);
            shortabunedim v, w;
            v.setontab((short)n, a.data());
            w.setontab((short)n, b.data());
            v.melanger();
            w.melangeraout();
            std::vector<short> sa = a, sb = b;
            std::sort(sa.begin(), sa.end());
            std::sort(sb.begin(), sb.end());
            for (int k = 0; k < n; k++) {
                EXPECT_EQ(sa[k], 100 + k);
                EXPECT_EQ(sb[k], 100 + k);
            }
        }
    }
}

// The shuffles' draws: two elements are exchanged by melanger only when a second draw is non-zero,
// which ybrandom(0, 1) never gives; the thorough shuffle mixes every size.
TEST(Shortcontainers, MelangerLeavesTwoElementsInPlace) {
    std::srand(7);
    short two[2] = {1, 2};
    shortabunedim v;
    v.setontab(2, two);
    for (int k = 0; k < 50; k++) v.melanger();
    EXPECT_EQ(two[0], 1);
    EXPECT_EQ(two[1], 2);
}

TEST(Shortcontainers, MelangeraoutMovesTheFirstElementOfEverySizeOften) {
    std::srand(7);
    for (int n = 2; n <= 8; n++) {
        int firstmoved = 0;
        for (int round = 0; round < 200; round++) {
            std::vector<short> a(n);
            for (int k = 0; k < n; k++) a[k] = (short)(k + 1);
            shortabunedim w;
            w.setontab((short)n, a.data());
            w.melangeraout();
            if (a[0] != 1) firstmoved++;
        }
        EXPECT_GT(firstmoved, 40) << n;
    }
}

TEST(Shortcontainers, AFlagfieldCountsItsBitsFromOne) {
    flagfield f(6);
    EXPECT_EQ(f.base, 1);
    EXPECT_EQ(f.last, 6);
}

TEST(Shortcontainers, FlagfieldBitsOnABufferAreSetReadCountedListedAndCleared) {
    flagfield f(6);
    byte buf[1] = {0};
    f.seton(1, buf);
    f.seton(3, buf);
    f.seton(6, buf);
    EXPECT_EQ(buf[0], 0x25);
    char* list = f.xliste(buf);
    EXPECT_STREQ(list, "1-3-6");
    delete[] list;
    EXPECT_EQ(f.combien(buf), 3);
    EXPECT_EQ(f.val(3, buf), 1);
    EXPECT_EQ(f.val(2, buf), 0);
    f.setoff(3, buf);
    EXPECT_EQ(f.val(3, buf), 0);
    f.clear(buf);
    list = f.xliste(buf);
    EXPECT_STREQ(list, "");
    delete[] list;
}

TEST(Shortcontainers, FlagfieldWithBaseZeroPutsBitZeroInTheLowestBitOfTheFirstByte) {
    flagfield f(6);
    byte buf[1] = {0};
    f.setbase(0);
    EXPECT_EQ(f.last, 5);
    f.seton(0, buf);
    EXPECT_EQ(buf[0], 1);
    EXPECT_EQ(f.byteindex, 0);
    EXPECT_EQ(f.mask, 1);
    EXPECT_EQ(f.invmask, 254);
}

TEST(Shortcontainers, AFlagfieldHoldsOneToAThousandBits) {
    flagfield big(2000);
    EXPECT_EQ(big.nbits, 1000);
    EXPECT_EQ(big.last, 1000);
    flagfield tiny(0);
    EXPECT_EQ(tiny.nbits, 1);
}

TEST(Shortcontainers, FlagfieldSetallAndClearWriteTheFieldsWholeBytesAndNoMore) {
    flagfield f(12);
    byte buf[3] = {0, 0, 0x5A};
    f.setall(buf);
    EXPECT_EQ(buf[0], 255);
    EXPECT_EQ(buf[1], 255);  // spare bits of the last byte included
    EXPECT_EQ(buf[2], 0x5A);
    EXPECT_EQ(f.combien(buf), 12);
    f.clear(buf);
    EXPECT_EQ(buf[1], 0);
    EXPECT_EQ(buf[2], 0x5A);
}

TEST(Shortcontainers, FlagfieldBitsPastEightGoToTheNextByteFromItsLowestBit) {
    flagfield f(12);
    byte buf[3] = {0, 0, 0x5A};
    f.pomasque(9);
    EXPECT_EQ(f.byteindex, 1);
    EXPECT_EQ(f.mask, 1);
    f.seton(12, buf);
    EXPECT_EQ(buf[1], 0x08);
}

// Bit numbers outside the field touch nothing, on a buffer or in the own word.
TEST(Shortcontainers, FlagfieldIgnoresBitsOutsideTheField) {
    flagfield f(6);
    byte buf[4] = {0, 0, 0, 0};
    const short outside[] = {0, -1, 7, 8, 9, 40, -300};
    for (short i : outside) {
        f.seton(i, buf);
        f.seton(i);
        EXPECT_EQ(f.val(i, buf), 0) << i;
        EXPECT_EQ(f.val(i), 0) << i;
    }
    EXPECT_EQ(buf[0] | buf[1] | buf[2] | buf[3], 0);
    EXPECT_EQ(f.own, 0u);
    buf[0] = 0xFF;
    f.setoff(7, buf);
    f.setoff(0, buf);
    EXPECT_EQ(buf[0], 0xFF);
}

TEST(Shortcontainers, FlagfieldOwnWordHoldsOnlyTheFirstThirtyTwoBits) {
    flagfield wide(100);
    wide.seton(32);
    wide.seton(33);
    wide.seton(64);
    EXPECT_EQ(wide.own, 0x80000000u);
    EXPECT_EQ(wide.val(33), 0);
    wide.setbase(0);
    wide.seton(31);
    wide.seton(32);
    EXPECT_EQ(wide.own, 0x80000000u);
    char* list = wide.xliste();
    EXPECT_STREQ(list, "31");
    delete[] list;
}

TEST(Shortcontainers, FlagfieldBaseBelowOneIsZeroAndAboveOneIsOne) {
    flagfield f(6);
    f.setbase(-4);
    EXPECT_EQ(f.base, 0);
    EXPECT_EQ(f.last, 5);
    f.setbase(9);
    EXPECT_EQ(f.base, 1);
    EXPECT_EQ(f.last, 6);
}

TEST(Shortcontainers, FlagfieldValongAndCountKeepToTheBitsOfTheField) {
    flagfield f(6);
    f.own = 0xFFFFFFFFu;
    EXPECT_EQ(f.valong(), 63u);
    EXPECT_EQ(f.combien(), 6);
    f.setall();
    EXPECT_EQ(f.own, 0xFFu);
    EXPECT_EQ(f.valong(), 63u);
}

TEST(Shortcontainers, FlagfieldBitsOfTheOwnWordAreSetListedAndCleared) {
    flagfield f(6);
    f.own = 0xFFFFFFFFu;
    f.clear();
    EXPECT_EQ(f.own, 0u);
    f.seton(2);
    f.seton(5);
    EXPECT_EQ(f.own, 0x12u);
    char* list = f.xliste();
    EXPECT_STREQ(list, "2-5");
    delete[] list;
    f.setoff(2);
    EXPECT_EQ(f.val(2), 0);
    EXPECT_EQ(f.val(5), 1);
}

TEST(Shortcontainers, AThirtyTwoBitFlagfieldUsesTheWholeOwnWord) {
    flagfield full(32);
    full.setall();
    EXPECT_EQ(full.valong(), 0xFFFFFFFFu);
    EXPECT_EQ(full.combien(), 32);
}

TEST(Shortcontainers, TheCellColouringFlagfieldHasSixBits) {
    EXPECT_EQ(_flagada.nbits, 6);
}
