// The recording surface of the native build: what the drawing-object wrappers and the output device draw
// into in place of a device context, the objects they create, and every figure and text drawn, in order.
#pragma once

#include <string>
#include <vector>

#include "foundation/basetypes.h"
#include "foundation/drawobjects.h"
#include "foundation/scalars.h"

// A pen, brush, font or bitmap made by the native build; its handles point to one of these. Objects are
// never freed: a deleted one is marked dead, so a figure drawn with it still shows which it was.
struct recobject {
    char kind = 0;         // 'P' pen, 'B' brush, 'F' font, 'M' bitmap
    byte stock = 0;        // a stock object (the hollow brush, a surface's defaults): never deleted
    byte alive = 1;
    int colour = 0;        // pen or brush, 0x00BBGGRR
    byte hollow = 0;       // brush: the hollow brush
    short width = 0;       // pen: pixels; bitmap: pixels
    int style = -1;        // pen: the style given to the cosmetic pen, -1 for the geometric round pen
    std::string face;      // font, with its height, width, escapement (tenths of a degree) and weight
    short height = 0;
    short charwidth = 0;
    short escapement = 0;
    short weight = 0;
    byte italic = 0;
    short resource = 0;    // bitmap: the resource it was loaded from; bitmap height in height
};

// One figure or text, with the objects selected when it was drawn; points are window pixels, y down.
// 'L' line (two points), 'G' polygon, 'P' polyline, 'Z' Bezier chain, 'E' ellipse, 'R' rounded rectangle
// and 'K' rectangle (box corners: left top, right bottom; for 'R' a third point holds the rounding),
// 'T' text at one point, 'I' bitmap copy (destination corner and size, source corner and size).
struct recstep {
    char kind = 0;
    std::vector<ybpoint> pts;
    recobject pen;
    recobject brush;
    recobject font;        // texts only, as it was selected
    std::string text;
    int textcolour = 0;
    int backcolour = 0;
    byte opaque = 0;
    byte centred = 0;      // alignment top centre, else top left
    short resource = 0;    // bitmap copies: the bitmap's resource
};

// A surface in place of a device context: its selected objects, alignment and the steps drawn on it.
class recsurface {
  public:
    recobject *pen;
    recobject *brush;
    recobject *font;
    recobject *bitmap;
    byte centred;
    std::vector<recstep> steps;

    recsurface();
    ~recsurface();
    recsurface(const recsurface &) = delete;
    recsurface &operator=(const recsurface &) = delete;

    HDC dc();                          // this surface as a device context
    recstep &add(char kind);           // a new step with the objects selected now
    std::vector<recstep> of(char kind) const;
};

// The surface of dc, or null for a null context or one that is not a live surface.
recsurface *recsurfaceof(HDC dc);
// A new object of the kind, alive, owned by the caller through its handle.
recobject *recnew(char kind);
recobject *recobjectof(HGDIOBJ h);
// Objects of the kind created and not deleted yet.
int recalive(char kind);

// Bitmap resources the program holds in the native build: resource n is a bitmap of w x h pixels.
void recresource(short n, short w, short h);
// The resource numbers loaded so far, in order.
extern std::vector<short> _recloads;
