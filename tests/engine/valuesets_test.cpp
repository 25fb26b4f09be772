// Tests of value sets: slot and value masks, counts and the hidden-subset sieve.
#include <gtest/gtest.h>

#include <vector>

#include "engine/grid.h"
#include "engine/valuesets.h"

namespace {

struct ValueSets : ::testing::Test {
    void SetUp() override { votabrapidite(); }
};

void setmasks(vocavaleurs& s, const std::vector<short>& masks) {
    for (short i = 0; i < (short)masks.size(); i++) s.setvapossenca(i, masks[(size_t)i]);
}

std::vector<short> masks(const vocavaleurs& s) {
    std::vector<short> out;
    for (short i = 0; i < 6; i++) out.push_back(s.givevapossenca(i));
    return out;
}

}  // namespace

TEST_F(ValueSets, SlotsValuesAndCountsOfThreeMasks) {
    vocavaleurs s;
    setmasks(s, {1, 3, 6, 0, 0, 0});
    EXPECT_EQ(s.givecaposspourva(1), 3);
    EXPECT_EQ(s.givecaposspourva(2), 6);
    EXPECT_EQ(s.givecaposspourva(3), 4);
    EXPECT_EQ(s.givecaposspourva(4), 0);
    EXPECT_EQ(s.statuval(1), 2);
    EXPECT_EQ(s.statuval(3), 1);
    EXPECT_EQ(s.statuval(4), 0);
    EXPECT_EQ(s.nbvapossentout(), 3);
    // Only the slots in use count.
    s.setcanombre(2);
    EXPECT_EQ(s.givecaposspourva(2), 2);
    EXPECT_EQ(s.statuval(3), 0);
    EXPECT_EQ(s.nbvapossentout(), 2);
}

TEST_F(ValueSets, ClearKeepsSixSlotsThatAllowNothing) {
    vocavaleurs s;
    setmasks(s, {63, 63, 63, 63, 63, 63});
    s.setnucase(2, 17);
    s.setcombicase(5);
    s.setcombival(9);
    s.setcanombre(3);
    s.clear();
    EXPECT_EQ(s.canombre, 6);
    EXPECT_EQ(s.combicase, 0);
    EXPECT_EQ(s.combival, 0);
    EXPECT_EQ(s.nucase[2], 0);
    EXPECT_EQ(masks(s), std::vector<short>(6, 0));
    EXPECT_EQ(s.nbvapossentout(), 0);
    for (short v = 1; v <= 6; v++) EXPECT_EQ(s.statuval(v), 0) << v;
}

TEST_F(ValueSets, CombinationsSelectSlotsAndValues) {
    vocavaleurs s;
    setmasks(s, {1, 2, 4, 8, 16, 32});
    s.setcombicase(0x05);   // slots 0 and 2
    EXPECT_EQ(s.nbvaposseloncombica(), 2);
    s.setcombival(0x30);    // values 5 and 6
    EXPECT_EQ(s.quicaposseloncombiva(), 0x30);
    s.setcanombre(5);       // slot 5 no longer in use
    EXPECT_EQ(s.quicaposseloncombiva(), 0x10);
    s.setcombicase(0x20);
    EXPECT_EQ(s.nbvaposseloncombica(), 0);
}

TEST_F(ValueSets, SieveNarrowsOnlyWhenValuesAndSlotsMatch) {
    struct Case {
        std::vector<short> before;
        short count, combival, m;
        short result;
        std::vector<short> after;
    };
    const Case cases[] = {
        // Values 1 and 2 have three slots: no change.
        {{3, 3, 7}, 3, 3, 3, 0, {3, 3, 7, 0, 0, 0}},
        // Values 1 and 2 only go into slots 0 and 1: slot 0 loses value 3.
        {{7, 3, 12}, 3, 3, 3, 1, {3, 3, 12, 0, 0, 0}},
        // A value of m in a single slot stops the sieve.
        {{7, 1, 12}, 3, 3, 3, 0, {7, 1, 12, 0, 0, 0}},
        // Already narrow: nothing changes and the result says so.
        {{3, 3, 12}, 3, 3, 3, 0, {3, 3, 12, 0, 0, 0}},
        // The slot set comes from the stored combination, not from m.
        {{7, 3, 12}, 3, 0, 3, 0, {7, 3, 12, 0, 0, 0}},
        // Three values in three slots of six.
        {{15, 7, 39, 48, 48, 56}, 6, 7, 7, 1, {7, 7, 7, 48, 48, 56}},
    };
    for (const Case& c : cases) {
        vocavaleurs s;
        setmasks(s, c.before);
        s.setcanombre(c.count);
        s.setcombival(c.combival);
        EXPECT_EQ(s.criblequatre(c.m), c.result) << c.before[0] << "," << c.before[1];
        EXPECT_EQ(masks(s), c.after) << c.before[0] << "," << c.before[1];
    }
}

TEST_F(ValueSets, IndexesAndSizesOutsideTheSixSlotsAreHarmless) {
    vocavaleurs s;
    setmasks(s, {1, 2, 4, 8, 16, 32});
    s.setvapossenca(6, 63);
    s.setvapossenca(-1, 63);
    s.setnucase(6, 5);
    EXPECT_EQ(s.givevapossenca(6), 0);
    EXPECT_EQ(s.givevapossenca(-1), 0);
    EXPECT_EQ(masks(s), (std::vector<short>{1, 2, 4, 8, 16, 32}));
    // A count past six reads the six slots only; values outside 1..6 have no slots.
    s.setcanombre(40);
    EXPECT_EQ(s.canombre, 6);
    EXPECT_EQ(s.nbvapossentout(), 6);
    EXPECT_EQ(s.givecaposspourva(0), 0);
    EXPECT_EQ(s.givecaposspourva(7), 0);
    EXPECT_EQ(s.statuval(-2), 0);
    s.setcanombre(-3);
    EXPECT_EQ(s.nbvapossentout(), 0);
    // Masks keep their six bits, so the lookup tables are never read past their end.
    s.setcanombre(6);
    s.setvapossenca(0, 255);
    EXPECT_EQ(s.givevapossenca(0), 63);
    s.setcombival(-1);
    s.setcombicase(-1);
    EXPECT_EQ(s.combival, 63);
    EXPECT_EQ(s.quicaposseloncombiva(), 63);
    EXPECT_EQ(s.nbvaposseloncombica(), 6);
    EXPECT_EQ(s.criblequatre(-1), 0);
}
