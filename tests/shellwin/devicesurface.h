// A memory surface with an output device set up on it, for the drawing tests read back by pixels.
#pragma once

#include <windows.h>

#include "foundation/win_drawobjects.h"
#include "shell/outputdevice.h"
#include "tests/win/memorysurface.h"

// A 32-bit memory bitmap of w x h pixels (400 x 300 unless told) filled with one colour, and a device at
// 100 dpi whose centre and local origin are the middle pixel, (200, 150) by default.
struct DeviceSurface : Surface {
    int w, h;
    cladevout d;

    explicit DeviceSurface(COLORREF fill = RGB(255, 255, 255), int width = 400, int height = 300)
        : Surface(width, height, fill), w(width), h(height) {
        d.hdc = dc;
        d.setdpi(100, 100);
        d.setfeuillepix((short)w, (short)h);
        d.setpagepix((short)w, (short)h);
        d.centrajuste();
        d.setlocal(0, 0);
    }
    ~DeviceSurface() {
        _moncrayon.clear();
        _mabrosse.clear();
        _mapolice.clear();
    }
    DeviceSurface(const DeviceSurface &) = delete;
    DeviceSurface &operator=(const DeviceSurface &) = delete;

    // A 1-pixel pen and a solid brush.
    void ink(int pen, int fill) {
        d.setgeocrayonpix(1, pen);
        d.setcreabrosse(fill);
    }

    // The pixel of device point (x, y) from the local origin, y up.
    COLORREF dev(int x, int y) const { return GetPixel(dc, d.locx + x, d.locy - y); }
    // Pixels of colour c in window column x, or in window row y.
    int column(int x, COLORREF c) const {
        int n = 0;
        for (int y = 0; y < h; y++) n += at(x, y) == c;
        return n;
    }
    int row(int y, COLORREF c) const {
        int n = 0;
        for (int x = 0; x < w; x++) n += at(x, y) == c;
        return n;
    }
    // Bounding box of the pixels that differ from colour c, in window pixels; false when there are none.
    bool bbox(COLORREF c, RECT *r) const {
        r->left = r->top = 10000;
        r->right = r->bottom = -1;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                if (at(x, y) != c) {
                    if (x < r->left) r->left = x;
                    if (x > r->right) r->right = x;
                    if (y < r->top) r->top = y;
                    if (y > r->bottom) r->bottom = y;
                }
        return r->right >= 0;
    }
};

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
