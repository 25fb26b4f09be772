// Tests of the rectangle with corner ordering and of the angle that rotates a point.
#include "foundation/rectangle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the rectangle's corner rules and the angle's two ways of turning a point. A rectangle
// sorts its corners only through certain setters and only when its flag is on. An angle close to a
// quarter turn is marked as such and turns the point exactly; other angles go through sine and
// cosine. The integer results are cut toward zero and held within the range of a short.
void expectrect(const ybrectan& r, short x1, short y1, short x2, short y2) {
    EXPECT_EQ(r.x1, x1);
    EXPECT_EQ(r.y1, y1);
    EXPECT_EQ(r.x2, x2);
    EXPECT_EQ(r.y2, y2);
}

}  // namespace

TEST(Rectangle, ANewRectangleHasZeroCornersAndOrdersOnlyForAPositiveArgument) {
    ybrectan a(1), b(0), c(-3), d(7);
    expectrect(a, 0, 0, 0, 0);
    EXPECT_EQ(a.autoorder, 1);
    EXPECT_EQ(b.autoorder, 0);
    EXPECT_EQ(c.autoorder, 0);
    EXPECT_EQ(d.autoorder, 1);
}

TEST(Rectangle, TheGridFrameAndTheFixedSquareOrderTheirCorners) {
    EXPECT_EQ(_blokadre.autoorder, 1);
    EXPECT_EQ(_blokselmm.autoorder, 1);
}

TEST(Rectangle, SettersOrderOnlyWhenAsked) {
    ybrectan o(1), p(0);
    o.setxyaxyb(10, 20, -5, 4);
    expectrect(o, -5, 4, 10, 20);
    p.setxyaxyb(10, 20, -5, 4);
    expectrect(p, 10, 20, -5, 4);
    p.ordonner();
    expectrect(p, -5, 4, 10, 20);
    o.setxwid(5, 6, -10, 3);
    expectrect(o, -5, 6, 5, 9);
    p.setxwid(5, 6, -10, -3);
    expectrect(p, 5, 6, -5, 3);
}

TEST(Rectangle, SingleCornersNeverReorder) {
    ybrectan o(1);
    o.setxyaxyb(0, 0, 10, 10);
    o.setxa(30);
    expectrect(o, 30, 0, 10, 10);
    o.setyb(-4);
    o.setya(8);
    o.setxb(2);
    expectrect(o, 30, 8, 2, -4);
}

TEST(Rectangle, ShiftMovesBothCornersWithoutReordering) {
    ybrectan o(1);
    o.setxa(30);
    o.setya(8);
    o.setxb(2);
    o.setyb(-4);
    o.shift(-30, 4);
    expectrect(o, 0, 12, -28, 0);
}

TEST(Rectangle, ASquareIsCentredOnTheOriginWithHalfItsSideTruncated) {
    struct {
        short s, h;
    } cases[] = {{40, 20}, {5, 2}, {1, 0}, {0, 0}, {-5, -2}};
    for (auto& k : cases) {
        ybrectan r(1);
        r.setcarre(k.s);
        expectrect(r, (short)-k.h, (short)-k.h, k.h, k.h);
    }
}

TEST(Angle, OnlyAnglesCloseToARightAngleTakeTheShortcut) {
    struct {
        float deg;
        short value;
    } shortcut[] = {{0, 0}, {90, 90}, {450, 90}, {89.8f, 90}, {89.75f, 90}, {90.7f, 90},
                    {180, 180}, {270, 270}, {-0.2f, 0}, {360, 0}, {720.1f, 0}};
    for (auto& k : shortcut) {
        sysangle a;
        a.setadeg(k.deg);
        EXPECT_EQ(a.rightangle, 1) << k.deg;
        EXPECT_EQ(a.rightvalue, k.value) << k.deg;
        EXPECT_EQ(a.degrees, k.deg);
    }
    const float general[] = {89.7f, 90.75f, -90, 30, 45, 1, 269.7f};
    for (float d : general) {
        sysangle a;
        a.setadeg(d);
        EXPECT_EQ(a.rightangle, 0) << d;
        EXPECT_EQ(a.rightvalue, 0) << d;
    }
}

TEST(Angle, RightAnglesAreExact) {
    // Exact quarter turns of a point far from the origin.
    struct {
        float deg, x, y;
    } turns[] = {{0, 12345, -321}, {90, 321, 12345}, {180, -12345, 321}, {270, -321, -12345}};
    for (auto& t : turns) {
        sysangle a;
        a.setxy(12345, -321);
        a.setadeg(t.deg);
        EXPECT_EQ(a.getxf(), t.x) << t.deg;
        EXPECT_EQ(a.getyf(), t.y) << t.deg;
    }
}

TEST(Angle, AQuarterTurnGivenInDegreesOrWithAFullTurnMoreOrInTenthsTurnsAlike) {
    sysangle a;
    a.setxy(10, 3);
    a.setadeg(90);
    EXPECT_EQ(a.getx(), -3);
    EXPECT_EQ(a.gety(), 10);
    a.setadeg(450);
    EXPECT_EQ(a.getx(), -3);
    EXPECT_EQ(a.gety(), 10);
    a.setadix(900);
    EXPECT_EQ(a.rightvalue, 90);
    EXPECT_EQ(a.getx(), -3);
    EXPECT_FLOAT_EQ(a.degrees, 90);
}

TEST(Angle, GeneralAnglesTruncateTowardZero) {
    struct {
        float deg, x, y;
        short rx, ry;
    } cases[] = {
        {60, 10, 0, 4, 8},    // 4.9999995 truncates to 4
        {30, 10, 0, 8, 5},   {45, 10, 0, 7, 7},  {-90, 10, 0, 0, -10},  // -90 takes the general path
        {135, 10, 10, -14, 0}, {89.7f, 100, 0, 0, 99},
    };
    for (auto& k : cases) {
        sysangle a;
        a.setxy(k.x, k.y);
        a.setadeg(k.deg);
        EXPECT_EQ(a.getx(), k.rx) << k.deg;
        EXPECT_EQ(a.gety(), k.ry) << k.deg;
        double r = (double)(float)(k.deg * 3.141592653589793 / 180);
        EXPECT_FLOAT_EQ(a.getxf(), (float)(k.x * std::cos(r) - k.y * std::sin(r)));
        EXPECT_FLOAT_EQ(a.getyf(), (float)(k.y * std::cos(r) + k.x * std::sin(r)));
    }
}

TEST(Angle, IntegerResultsFarOutsideTheSixteenBitRangeStayAtItsEnds) {
    sysangle b;
    b.setxy(1e6f, -1e6f);
    EXPECT_EQ(b.getx(), 32767);
    EXPECT_EQ(b.gety(), -32768);
}

TEST(Angle, AFreshAngleLeavesThePointAsItIs) {
    sysangle a;
    a.setxy(5, 7);
    EXPECT_EQ(a.getx(), 5);
    EXPECT_EQ(a.gety(), 7);
}

TEST(Angle, RadiansTurnOffTheRightAngleShortcutAndKeepTheDegrees) {
    sysangle a;
    a.setxy(5, 7);
    a.setadeg(90);
    a.setarad(0.5f);
    EXPECT_EQ(a.rightangle, 0);
    EXPECT_EQ(a.degrees, 90);
    EXPECT_EQ(a.getx(), (short)std::trunc(5 * std::cos(0.5) - 7 * std::sin(0.5)));
    EXPECT_EQ(a.gety(), (short)std::trunc(7 * std::cos(0.5) + 5 * std::sin(0.5)));
}

TEST(Angle, ClearForgetsTheAngleAndKeepsThePoint) {
    sysangle a;
    a.setxy(5, 7);
    a.setadeg(90);
    a.setarad(0.5f);
    a.clear();
    EXPECT_EQ(a.degrees, 0);
    EXPECT_EQ(a.radians, 0);
    EXPECT_EQ(a.rightangle, 0);
    EXPECT_EQ(a.getx(), 5);   // the point is kept
    EXPECT_EQ(a.gety(), 7);
}
