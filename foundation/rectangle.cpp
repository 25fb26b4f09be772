// Rectangle with optional corner ordering, and the angle that rotates a point (exact at right angles).
#include "foundation/rectangle.h"

#include <cmath>

#include "foundation/scalars.h"

// Keeps rectangles in 16-bit coordinates and turns a point about the origin. Setting a whole
// rectangle by corners or by size reorders it when the flag is on, while moving it or changing one
// coordinate does not. An angle set in degrees also fixes the radians and decides whether the
// right-angle shortcut applies; the getters then compute the rotated point afresh from the stored
// point on each call.
ybrectan _blokadre(1);
ybrectan _blokselmm(1);

// ---- ybrectan ----

ybrectan::ybrectan(short order) : x1(0), y1(0), x2(0), y2(0), autoorder(order > 0 ? 1 : 0) {}

ybrectan::~ybrectan() {}

void ybrectan::setcarre(short s) {
    // For s = 5, h is 2 and the corners are (-2, -2) and (2, 2), a span of 4.
    short h = (short)(s / 2);
    x1 = y1 = (short)-h;
    x2 = y2 = h;
}

void ybrectan::ordonner() {
    // Each axis is swapped on its own: (5, 1)-(2, 9) becomes (2, 1)-(5, 9).
    if (x2 < x1) swapshort(&x1, &x2);
    if (y2 < y1) swapshort(&y1, &y2);
}

void ybrectan::setxyaxyb(short ax, short ay, short bx, short by) {
    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    if (autoorder) ordonner();
}

void ybrectan::setxwid(short x, short y, short w, short h) {
    x1 = x;
    x2 = (short)(x + w);
    y1 = y;
    y2 = (short)(y + h);
    // With ordering on, a negative size extends the other way: x = 10 and w = -4 give x1 = 6 and
    // x2 = 10.
    if (autoorder) ordonner();
}

void ybrectan::shift(short dx, short dy) {
    x1 = (short)(x1 + dx);
    x2 = (short)(x2 + dx);
    y1 = (short)(y1 + dy);
    y2 = (short)(y2 + dy);
}

void ybrectan::setxa(short v) { x1 = v; }
void ybrectan::setxb(short v) { x2 = v; }
void ybrectan::setya(short v) { y1 = v; }
void ybrectan::setyb(short v) { y2 = v; }

// ---- sysangle ----

sysangle::sysangle() : degrees(0), radians(0), x(0), y(0), rightangle(0), rightvalue(0) { clear(); }

sysangle::~sysangle() { clear(); }

void sysangle::clear() {
    degrees = radians = 0;
    rightangle = 0;
    rightvalue = 0;
}

void sysangle::setadeg(float d) {
    degrees = d;
    radians = radeg(d);
    // Truncated after a quarter degree, so 89.75 up to 90.75 counts as 90. Angles far outside the int range
    // cannot be right angles here.
    double k0 = (double)d + 0.25;
    // Matches no right angle, so it stands for angles out of range and for NaN, which fails both
    // comparisons below.
    int k = -1;
    // Whole turns are removed: 450 gives 450.25, then 450, then 90.
    if (k0 > -2e9 && k0 < 2e9) k = bndsrot((int)k0, 0, 359);
    if (k == 0 || k == 90 || k == 180 || k == 270) {
        rightangle = 1;
        rightvalue = (short)k;
    } else {
        rightangle = 0;
        rightvalue = 0;
    }
}

void sysangle::setadix(float t) { setadeg(t / 10); }

void sysangle::setarad(float r) {
    radians = r;
    // The getters test the shortcut first, so left on it would hide the new radians.
    rightangle = 0;
    rightvalue = 0;
}

void sysangle::setxy(float px, float py) {
    x = px;
    y = py;
}

float sysangle::getxf() const {
    // Swapping and negating avoids the rounding of cos and sin: at 90 degrees the point (3, 4)
    // gives exactly x = -4 here and y = 3 in getyf.
    if (rightangle) {
        switch (rightvalue) {
            case 90: return -y;
            case 180: return -x;
            case 270: return y;
            default: return x;
        }
    }
    double r = radians;
    return (float)((double)x * std::cos(r) - (double)y * std::sin(r));
}

float sysangle::getyf() const {
    if (rightangle) {
        switch (rightvalue) {
            case 90: return x;
            case 180: return -y;
            case 270: return -x;
            default: return y;
        }
    }
    double r = radians;
    return (float)((double)y * std::cos(r) + (double)x * std::sin(r));
}

namespace {

// Truncation toward zero into the 16-bit range (a NaN gives 0).
short truncshort(float v) {
    // NaN is the one value unequal to itself. It and the range limits are handled before the cast,
    // because converting a float that does not fit an int is undefined.
    if (!(v == v)) return 0;
    if (v >= 32767.0f) return 32767;
    if (v <= -32768.0f) return -32768;
    return (short)(int)v;
}

}  // namespace

short sysangle::getx() const { return truncshort(getxf()); }

short sysangle::gety() const { return truncshort(getyf()); }
