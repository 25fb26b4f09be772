// Tests of the colour tints, the rotated-text offset and the whole-bitmap block rule.
#include "foundation/drawcalc.h"

#include <gtest/gtest.h>

TEST(DrawCalc, ALightTintSetsTheBitsOf0x999999) {
    EXPECT_EQ(clair(0xFF0000), 0xFF9999);
    EXPECT_EQ(clair(0), 0x999999);
    EXPECT_EQ(clair(0x123456), 0x9BBDDF);
}

TEST(DrawCalc, ADarkShadeKeepsOnlyTheBitsOf0x777777) {
    EXPECT_EQ(fonce(0xFFFFFF), 0x777777);
    EXPECT_EQ(fonce(0x89ABCD), 0x012345);
    EXPECT_EQ(fonce(0x888888), 0);
}

TEST(DrawCalc, AGreyLevelIsItsPercentageOfDarknessInEveryChannel) {
    struct Cas {
        short p;
        int colour;
    };
    const Cas cas[] = {
        {0, 0xFFFFFF}, {100, 0}, {50, 0x7F7F7F}, {1, 0xFCFCFC}, {99, 0x020202}, {33, 0xAAAAAA},
    };
    for (const Cas &c : cas) EXPECT_EQ(nuancegris(c.p), c.colour) << c.p;
}

TEST(DrawCalc, AGreyLevelOutsideZeroToHundredKeepsEachChannelInItsOwnByte) {
    // Beyond 0..100 each channel keeps to its own byte: (100 + 10) * 255 / 100 = 280, low byte 24.
    EXPECT_EQ(nuancegris(-10), 0x181818);
    EXPECT_EQ(nuancegris(150), 0x818181); // -127 on its low byte
}

TEST(DrawCalc, TheTextOffsetTurnsWithTheEscapementAndTruncatesTowardZero) {
    struct Cas {
        short h, esc, ox, oy;
    };
    const Cas cas[] = {
        {20, 0, 0, 10},     {7, 0, 0, 3}, // integer half
        {20, 900, -10, 0},                // a right angle is exact
        {20, 1800, 0, -10}, {20, 2700, 10, 0},
        {20, 450, -8, 8},  // enlarged to 12, then cos and sine truncated toward zero
        {20, 300, -6, 10}, // (0, 12) at 30 degrees: (-6, 10.39)
        {7, 450, -2, 2},   // 3 * 1.2 = 3.6 truncates to 3 before the turn
        {20, -900, 0, 10}, // a negative escapement is not turned
        {20, -450, 0, 12}, // but still enlarged off the right angles
        {21, 3600, 0, 10}, // a full turn is a right angle
    };
    for (const Cas &c : cas) {
        short ox = 99, oy = 99;
        decalagetexte(c.h, c.esc, &ox, &oy);
        EXPECT_EQ(ox, c.ox) << c.h << " " << c.esc;
        EXPECT_EQ(oy, c.oy) << c.h << " " << c.esc;
    }
}

TEST(DrawCalc, WholeBitmapOnlyForZeroByZero) {
    struct Cas {
        int w, h, ew, eh;
    };
    const Cas cas[] = {{0, 0, 8, 6}, {10, 0, 10, 0}, {0, 4, 0, 4}, {3, 2, 3, 2}};
    for (const Cas &c : cas) {
        int w = c.w, h = c.h;
        blocentier(&w, &h, 8, 6);
        EXPECT_EQ(w, c.ew);
        EXPECT_EQ(h, c.eh);
    }
}
