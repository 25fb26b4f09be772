// Rectangle of four 16-bit coordinates with optional corner ordering, and an angle that rotates a point.
#pragma once

#include "foundation/basetypes.h"

// Corners (x1, y1) and (x2, y2); with autoorder the whole-rectangle setters keep x1 <= x2 and y1 <= y2.
class ybrectan {
public:
    short x1;
    short y1;
    short x2;
    short y2;
    byte autoorder;

    explicit ybrectan(short order);   // all corners 0; ordering on when order > 0
    ~ybrectan();

    void setcarre(short s);           // square of side s (half-side truncated) centred on the origin
    void ordonner();
    void setxyaxyb(short ax, short ay, short bx, short by);
    void setxwid(short x, short y, short w, short h);
    void shift(short dx, short dy);
    // Single corners, never reordered.
    void setxa(short v);
    void setxb(short v);
    void setya(short v);
    void setyb(short v);
};

// The grid frame and the fixed selection square, both ordering.
extern ybrectan _blokadre;
extern ybrectan _blokselmm;

// An angle in degrees turning a point counter-clockwise (y up); exact for multiples of 90 degrees.
class sysangle {
public:
    float degrees;
    float radians;      // the rotations use this one
    float x;            // the point to rotate
    float y;
    byte rightangle;    // the right-angle shortcut is on
    short rightvalue;   // 0, 90, 180 or 270 while it is on, else 0

    sysangle();
    ~sysangle();

    void clear();                 // angle 0, shortcut off; the point is kept
    void setadeg(float d);
    void setadix(float t);        // tenths of a degree
    void setarad(float r);        // radians alone; shortcut off, degrees kept
    void setxy(float px, float py);

    float getxf() const;          // the rotated point
    float getyf() const;
    short getx() const;           // truncated toward zero, held in the 16-bit range
    short gety() const;
};
