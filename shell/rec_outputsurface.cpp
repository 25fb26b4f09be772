// The output device's back end in the native build: pens, brushes and figures recorded on a recording
// surface, in window pixels.
#include "shell/outputsurface.h"

#include "foundation/rec_drawobjects.h"
#include "shell/outputdevice.h"

namespace {

// Turns back end calls into data that can be inspected: pens and brushes become recobject records
// cast to the platform's handle types, and figures become entries of the recording surface found
// from dc, each with a kind letter and its points. The pointer form of figure skips null or empty
// input and hands a vector to the other form.
HPEN pen(const devbrushdesc &b, short w, int style) {
    recobject *o = recnew('P');
    o->colour = static_cast<int>(b.colour);
    o->width = w;
    o->style = style;
    return reinterpret_cast<HPEN>(o);
}

void figure(HDC dc, char kind, std::vector<ybpoint> pts) {
    // A dc with no recording surface drops the figure silently.
    if (recsurface *s = recsurfaceof(dc)) s->add(kind).pts = std::move(pts);
}

void figure(HDC dc, char kind, const ybpoint *pts, short n) {
    // The points are copied, so the caller may release its array right after the call.
    if (pts != nullptr && n > 0) figure(dc, kind, std::vector<ybpoint>(pts, pts + n));
}

} // namespace

// Style -1 marks a geometric pen.
HPEN surfcrayongeo(const devbrushdesc &b, short w) { return pen(b, w, -1); }

HPEN surfcrayoncosme(const devbrushdesc &b, int style) { return pen(b, 1, style); }

HBRUSH surfbrosse(int colour) {
    recobject *o = recnew('B');
    o->colour = colour;
    return reinterpret_cast<HBRUSH>(o);
}

HBRUSH surfbrossecreuse() {
    // Built on the first call and shared by all later ones, unlike surfbrosse, which makes a new
    // object each time.
    static recobject *hollow = [] {
        recobject *o = recnew('B');
        o->stock = 1;
        o->hollow = 1;
        return o;
    }();
    return reinterpret_cast<HBRUSH>(hollow);
}

void surfligne(HDC dc, int x1, int y1, int x2, int y2) { figure(dc, 'L', {{x1, y1}, {x2, y2}}); }

void surfpolygone(HDC dc, const ybpoint *pts, short n) { figure(dc, 'G', pts, n); }

void surfpolyligne(HDC dc, const ybpoint *pts, short n) { figure(dc, 'P', pts, n); }

void surfbezier(HDC dc, const ybpoint *pts, short n) { figure(dc, 'Z', pts, n); }

void surfellipse(HDC dc, int l, int t, int r, int b) { figure(dc, 'E', {{l, t}, {r, b}}); }

void surfrondrect(HDC dc, int l, int t, int r, int b, int round) {
    // The rounding travels as a third point, stored in both x and y.
    figure(dc, 'R', {{l, t}, {r, b}, {round, round}});
}

void surfrectangle(HDC dc, int l, int t, int r, int b) { figure(dc, 'K', {{l, t}, {r, b}}); }
