// Tests under Wine of a cell's pencil-mark digits, read back by pixels.
#include <gtest/gtest.h>

#include <windows.h>

#include "shell/gridpage.h"
#include "shell/userparams.h"
#include "tests/shell/shell_testing.h"
#include "tests/shellwin/devicesurface.h"

namespace {

struct PencilDigits : ::testing::Test {
    DeviceSurface s;
    clagripage g;
    void SetUp() override {
        onehexagon(g);
        g.settaillemmpix(0, 70);
        g.setmodaffi(6);
        _pdevactu = &s.d;
    }
    // The window pixel where the digit of mark slot v of the cell goes: its top centre, lifted by d.
    POINT slot(short cell, short v, short d) {
        short x, y;
        g.givepossofuser(cell, v, x, y);
        return POINT{s.d.locx + x, s.d.locy - (y + d)};
    }
};

TEST_F(PencilDigits, NoMarkDrawsNothing) {
    _taillechoisie = 70;
    g.affipossofuser(1);
    RECT r;
    EXPECT_FALSE(s.bbox(kWhite, &r));
}

TEST_F(PencilDigits, AllSixMarksAreWrittenInTheTextColourOnly) {
    struct {
        short size, lift;
    } sizes[] = {{40, 5}, {50, 6}, {60, 8}, {70, 9}};
    for (const auto& c : sizes) {
        DeviceSurface fresh;
        // A new surface for each size keeps the ink of the previous size out of the bounding box.
        _pdevactu = &fresh.d;
        _taillechoisie = c.size;
        // Bit v - 1 stands for mark v, so 63 (binary 111111) sets marks 1 to 6.
        g.celltable[2].possuser = 63;
        g.affipossofuser(2);
        RECT r;
        ASSERT_TRUE(fresh.bbox(kWhite, &r)) << c.size;
        // Every pixel drawn is the text colour on the untouched background.
        for (int y = r.top; y <= r.bottom; y++)
            for (int x = r.left; x <= r.right; x++) {
                COLORREF p = fresh.at(x, y);
                ASSERT_TRUE(p == kWhite || p == kBlue) << c.size << " at " << x << "," << y;
            }
    }
}

TEST_F(PencilDigits, OneMarkIsOneDigitCentredOnItsSlotAndLifted) {
    struct {
        short size, lift;
    } sizes[] = {{40, 5}, {70, 9}};
    // Blue pixels per mark value, index 0 unused; only size 70 is counted, so the totals compare
    // digits of one size.
    int blues[7] = {};
    for (const auto& c : sizes) {
        _taillechoisie = c.size;
        for (short v = 1; v <= 6; v++) {
            DeviceSurface fresh;
            _pdevactu = &fresh.d;
            g.celltable[4].possuser = (unsigned short)(1u << (v - 1));
            g.affipossofuser(4);
            POINT p = slot(4, v, c.lift);
            RECT r;
            ASSERT_TRUE(fresh.bbox(kWhite, &r)) << c.size << " " << v;
            // The limit scales with the cell: 7 pixels at size 40, 10 at size 70.
            EXPECT_LE(r.right - r.left, c.size / 8 + 2) << c.size << " " << v;   // one narrow digit
            EXPECT_LE(abs((r.left + r.right) / 2 - p.x), 2) << c.size << " " << v;
            EXPECT_GE(r.top, p.y) << c.size << " " << v;
            EXPECT_LE(r.top - p.y, c.size / 8) << c.size << " " << v;
            if (c.size == 70)
                for (int y = 0; y < 300; y++)
                    for (int x = 0; x < 400; x++) blues[v] += fresh.at(x, y) == kBlue;
        }
    }
    // Each value has its own digit.
    EXPECT_NE(blues[1], blues[3]);
    EXPECT_NE(blues[1], blues[4]);
}

}  // namespace
