// Tests of the output device's figures on the recording back end: what reaches the platform, and where.
#include <gtest/gtest.h>

#include "foundation/drawobjects.h"
#include "foundation/rec_drawobjects.h"
#include "shell/outputdevice.h"

TEST(OutputDeviceRec, ABoxInWindowPixelsIgnoresTheLocalOriginAndTakesThePenAndBrushSelected) {
    recsurface s;
    cladevout d;
    d.hdc = s.dc();
    d.setdpi(100, 100);
    d.setfeuillepix(400, 300);
    d.setpagepix(400, 300);
    d.setlocal(37, 120);   // device points would move; window pixels do not
    d.setgeocrayonpix(1, 0);
    d.setcreabrosse(0xffff00);
    d.deverectab(5, 0, 55, 290);
    std::vector<recstep> boxes = s.of('K');
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].pts.size(), 2u);
    EXPECT_EQ(boxes[0].pts[0].x, 5);
    EXPECT_EQ(boxes[0].pts[0].y, 0);
    EXPECT_EQ(boxes[0].pts[1].x, 55);
    EXPECT_EQ(boxes[0].pts[1].y, 290);
    EXPECT_EQ(boxes[0].pen.colour, 0);
    EXPECT_EQ(boxes[0].pen.width, 1);
    EXPECT_EQ(boxes[0].brush.colour, 0xffff00);
    _moncrayon.clear();
    _mabrosse.clear();
}
