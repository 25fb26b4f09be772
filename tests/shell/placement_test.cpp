// Tests of the start-up placement: a saved window position brought back into the work area.
#include <gtest/gtest.h>

#include "shell/buttons.h"
#include "shell/windowshape.h"

// Each axis is limited on its own: left must lie between the area's left edge minus 26 and its
// right edge minus 136, top between the area's top and its bottom minus 547. Here that gives
// -26..1144 and 0..437.
TEST(Placement, TheCaptionAndTheButtonColumnComeBackIntoTheWorkArea) {
    // Column 40 px from the client's left, bottom at 505; offsets 6, 32. The strip that must show spans
    // window x 26..136 and y 0..547. Work area 0..1280 x 0..984 (a task bar of 40 px below).
    _xprembou = 40;
    _ysuibou = 505;
    struct Case {
        const char* quoi;
        short left, top;
        short wantleft, wanttop;
    };
    // The left, right and bottom limits are each tried exactly and one pixel beyond. The last rows
    // reach the ends of the short range, where a sum such as 32767 + 136 no longer fits in a
    // short.
    const Case cases[] = {
        {"on screen, kept as saved", 60, 60, 60, 60},
        {"on screen at the corner", -26, 0, -26, 0},
        {"the grid part past the right edge still counts as shown", 1144, 437, 1144, 437},
        {"off the left edge", -27, 60, -26, 60},
        {"off the top", 300, -5, 300, 0},
        {"off the right edge", 1145, 60, 1144, 60},
        {"off the bottom", 300, 438, 300, 437},
        {"huge", 32000, 32000, 1144, 437},
        {"largest", 32767, 32767, 1144, 437},
        {"very negative", -32768, -32768, -26, 0},
    };
    for (const Case& c : cases) {
        short left = c.left, top = c.top;
        ramenedanstravail(&left, &top, 6, 32, 0, 0, 1280, 984);
        EXPECT_EQ(left, c.wantleft) << c.quoi;
        EXPECT_EQ(top, c.wanttop) << c.quoi;
    }
}

TEST(Placement, AWorkAreaAwayFromTheOriginOrTooSmallKeepsTheCaption) {
    _xprembou = 40;
    _ysuibou = 505;
    struct Case {
        const char* quoi;
        int wl, wt, wr, wb;
        short left, top;
        short wantleft, wanttop;
    };
    // In an area smaller than the strip the two limits cross, and the left or top one must win:
    // 400 - 547 = -147 is above 0, so top becomes 0; 100 - 136 = -36 is left of -26, so left
    // becomes -26.
    const Case cases[] = {
        {"second monitor to the right", 1280, 0, 2560, 1024, 1500, 100, 1500, 100},
        {"task bar on the left and at the top", 60, 30, 1280, 1024, 0, 0, 34, 30},
        {"too short for the column: the caption stays on screen", 0, 0, 800, 400, 100, 200, 100, 0},
        {"too narrow for the strip: its left end stays on screen", 0, 0, 100, 768, 500, 100, -26, 100},
    };
    for (const Case& c : cases) {
        short left = c.left, top = c.top;
        ramenedanstravail(&left, &top, 6, 32, c.wl, c.wt, c.wr, c.wb);
        EXPECT_EQ(left, c.wantleft) << c.quoi;
        EXPECT_EQ(top, c.wanttop) << c.quoi;
    }
}

TEST(Placement, AWindowBroughtBackIsShownWholeWhereItFits) {
    // A window of 402 x 552 in a work area 0..1280 x 0..984.
    struct Case {
        const char* quoi;
        short left, top, w, h;
        short wantleft, wanttop;
    };
    // Here the whole window counts, not the strip: the largest left is 1280 - 402 = 878 and the
    // largest top 984 - 552 = 432. A width of 1400 would give -120, so the left edge wins with 0.
    const Case cases[] = {
        {"whole already, kept", 100, 50, 402, 552, 100, 50},
        {"past the right and bottom edges", 1144, 437, 402, 552, 878, 432},
        {"past the left and top edges", -30, -8, 402, 552, 0, 0},
        {"wider and taller than the area: its top-left corner stays", 500, 500, 1400, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        short left = c.left, top = c.top;
        ramenetout(&left, &top, c.w, c.h, 0, 0, 1280, 984);
        EXPECT_EQ(left, c.wantleft) << c.quoi;
        EXPECT_EQ(top, c.wanttop) << c.quoi;
    }
}
