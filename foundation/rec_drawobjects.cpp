// The drawing-object wrappers' part in the native build: objects, fonts, texts and bitmap copies recorded on
// recording surfaces instead of drawn.
#include "foundation/rec_drawobjects.h"

#include <algorithm>
#include <deque>
#include <map>

#include "foundation/drawcalc.h"

// Drawing calls end as entries in a list instead of pixels. A device context here is the address
// of a live surface, found through a registry that surfaces join when built and leave when
// destroyed. The wrappers create objects in a shared pool and select them into a surface's slots,
// and a drawn step copies the pen and brush it finds there. A bitmap loads by number once
// recresource has given its size, so that call must come before the load.
std::vector<short> _recloads;

namespace {

// Kept for the whole run and never destroyed, so that global wrappers released at exit still find them.
std::deque<recobject> &pool() {
    // Handles are plain pointers to elements, so the container must not move them: a deque keeps
    // its elements in place when it grows at the end, where a vector would not.
    static std::deque<recobject> *p = new std::deque<recobject>;
    return *p;
}
std::vector<recsurface *> &surfaces() {
    static std::vector<recsurface *> *s = new std::vector<recsurface *>;
    return *s;
}
std::map<short, ybpoint> &resources() {
    static std::map<short, ybpoint> *r = new std::map<short, ybpoint>;
    return *r;
}

// The defaults of every surface, shared like the platform's stock objects.
recobject *stock(char kind, int colour) {
    recobject *o = recnew(kind);
    // This mark makes drawdelete leave the object alone and keeps it out of the recalive count.
    o->stock = 1;
    o->colour = colour;
    o->width = 1;
    o->style = 0;
    o->face = "System";
    return o;
}
recobject *defaultpen() {
    // Built on first use, so a surface constructed during static initialisation already finds its
    // default; surfaces then share the same object.
    static recobject *o = stock('P', 0x000000);
    return o;
}
recobject *defaultbrush() {
    static recobject *o = stock('B', 0xffffff);
    return o;
}
recobject *defaultfont() {
    static recobject *o = stock('F', 0);
    return o;
}
recobject *defaultbitmap() {
    static recobject *o = stock('M', 0);
    return o;
}

recobject **slotof(recsurface &s, char kind) {
    switch (kind) {
    case 'P': return &s.pen;
    case 'B': return &s.brush;
    case 'F': return &s.font;
    // Any kind other than pen, brush or font lands in the bitmap slot.
    default: return &s.bitmap;
    }
}

byte selectedsomewhere(const recobject *o) {
    // A destroyed surface has left the registry, so what it had selected no longer holds an object
    // back.
    for (recsurface *s : surfaces())
        if (s->pen == o || s->brush == o || s->font == o || s->bitmap == o) return 1;
    return 0;
}

// Records a bitmap copy of the block (xs, ys, ws, hs) of o to (xd, yd, wd, hd) on dc; 0 without a surface.
byte copie(HDC dc, const recobject *o, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs) {
    recsurface *s = recsurfaceof(dc);
    if (s == nullptr) return 0;
    recstep &st = s->add('I');
    st.pts = {{xd, yd}, {wd, hd}, {xs, ys}, {ws, hs}};
    // The resource number is copied, so the step stays readable after the bitmap is deleted.
    st.resource = o->resource;
    return 1;
}

} // namespace

// ---- Surfaces and objects ----

recsurface::recsurface()
    : pen(defaultpen()), brush(defaultbrush()), font(defaultfont()), bitmap(defaultbitmap()), centred(0) {
    surfaces().push_back(this);
}

recsurface::~recsurface() {
    std::vector<recsurface *> &all = surfaces();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// The handle is the surface's own address; recsurfaceof compares it with the live surfaces before
// anything is read through it.
HDC recsurface::dc() { return reinterpret_cast<HDC>(this); }

recstep &recsurface::add(char kind) {
    // The returned reference points into a vector, so the caller must fill the step before the
    // next add, which may move the steps.
    steps.emplace_back();
    recstep &st = steps.back();
    st.kind = kind;
    // Copies, not pointers: selecting or deleting objects later does not alter a step already
    // recorded.
    st.pen = *pen;
    st.brush = *brush;
    if (kind == 'T') st.font = *font;
    return st;
}

std::vector<recstep> recsurface::of(char kind) const {
    std::vector<recstep> found;
    for (const recstep &st : steps)
        if (st.kind == kind) found.push_back(st);
    return found;
}

recsurface *recsurfaceof(HDC dc) {
    for (recsurface *s : surfaces())
        if (s->dc() == dc) return s;
    return nullptr;
}

recobject *recnew(char kind) {
    pool().emplace_back();
    recobject *o = &pool().back();
    o->kind = kind;
    return o;
}

// The cast is unchecked, so the handle must come from recnew; null stays null.
recobject *recobjectof(HGDIOBJ h) { return static_cast<recobject *>(h); }

int recalive(char kind) {
    int n = 0;
    for (const recobject &o : pool()) n += o.kind == kind && o.alive && !o.stock;
    return n;
}

// Giving a number again replaces its size, but bitmaps already loaded keep theirs, since loading
// copies it.
void recresource(short n, short w, short h) { resources()[n] = ybpoint{w, h}; }

// ---- The selecting wrappers' platform part ----

HGDIOBJ drawselect(HDC dc, HGDIOBJ obj) {
    recsurface *s = recsurfaceof(dc);
    recobject *o = recobjectof(obj);
    // Null tells the caller that nothing was selected; otherwise the object replaced is returned,
    // so that it can be selected back later.
    if (s == nullptr || o == nullptr || !o->alive) return nullptr;
    recobject **slot = slotof(*s, o->kind);
    recobject *old = *slot;
    *slot = o;
    return old;
}

// As on the platform, an object still selected into a surface is not deleted.
void drawdelete(HGDIOBJ obj) {
    recobject *o = recobjectof(obj);
    // An object refused because it is selected stays alive: select another in its place first,
    // then call again.
    if (o == nullptr || o->stock || selectedsomewhere(o)) return;
    o->alive = 0;
}

HINSTANCE moduleprogramme() {
    // Only the address matters: it is non-null and unique, which is enough for loadbmpressource to
    // recognise the module.
    static char module;
    return reinterpret_cast<HINSTANCE>(&module);
}

// ---- clapolice ----

void clapolice::create(short h, short w, short esc, short italic, short weight, const char *face) {
    offsetx = offsety = 0;
    recobject *o = recnew('F');
    // A std::string cannot be built from a null pointer, hence the empty name.
    o->face = face ? face : "";
    o->height = h;
    o->charwidth = w;
    o->escapement = esc;
    o->weight = weight;
    o->italic = italic ? 1 : 0;
    set(reinterpret_cast<HFONT>(o));
}

void clapolice::setcentrage(short c) {
    // Alignment belongs to the surface and print reads it there, so wrappers sharing a surface
    // share the last setting.
    if (recsurface *s = recsurfaceof(hdc)) s->centred = c ? 1 : 0;
    centred = c ? 1 : 0;
}

void clapolice::print(short x, short y, const char *s) {
    recsurface *surface = recsurfaceof(hdc);
    if (surface == nullptr) return;
    recstep &st = surface->add('T');
    st.pts = {{x, y}};
    st.text = s;
    st.textcolour = textcolour;
    st.opaque = opaque;
    // With a transparent background the colour plays no part, so 0 is recorded whatever the
    // wrapper holds.
    st.backcolour = opaque ? backcolour : 0;
    st.centred = surface->centred;
}

// ---- clabitmap ----

void clabitmap::calcupix() {
    recobject *o = recobjectof(bitmap);
    width = o ? o->width : 0;
    height = o ? o->height : 0;
    // Set even without a bitmap; the known size is then 0 by 0.
    sizeknown = 1;
}

byte clabitmap::blitimage(HDC dc, short xd, short yd, short w, short h, short xs, short ys) {
    recobject *o = recobjectof(bitmap);
    if (o == nullptr || !o->alive) return 0;
    hdc = dc;
    // The same w and h serve as destination and source size, so the copy is at scale one.
    return copie(dc, o, xd, yd, w, h, xs, ys, w, h);
}

byte clabitmap::stretchimage(HDC dc, short xd, short yd, short wd, short hd, short xs, short ys, short ws,
                             short hs) {
    recobject *o = recobjectof(bitmap);
    if (o == nullptr || !o->alive) return 0;
    hdc = dc;
    return copie(dc, o, xd, yd, wd, hd, xs, ys, ws, hs);
}

// ---- claminibitmap ----

// The native build has no bitmap files and no system images: nothing is loaded.
byte claminibitmap::loadfibmp(const char *) {
    clear();
    return 0;
}

byte claminibitmap::loadimageoem(short, short) {
    clear();
    return 0;
}

// Only the program's own module holds resources, those given to recresource.
byte claminibitmap::loadbmpressource(short n, HINSTANCE inst) {
    clear();
    // Noted before the lookup, so requests that fail are listed too.
    _recloads.push_back(n);
    auto found = resources().find(n);
    if (inst != moduleprogramme() || found == resources().end()) return 0;
    recobject *o = recnew('M');
    o->width = static_cast<short>(found->second.x);
    o->height = static_cast<short>(found->second.y);
    o->resource = n;
    bitmap = reinterpret_cast<HBITMAP>(o);
    // Must precede recupdim, which gives a size of 0 by 0 while loaded is off.
    loaded = 1;
    recupdim();
    return loaded;
}

void claminibitmap::recupdim() {
    recobject *o = loaded ? recobjectof(bitmap) : nullptr;
    width = o ? o->width : 0;
    height = o ? o->height : 0;
}

byte claminibitmap::bitblt(HDC dc, int xd, int yd, int w, int h, int xs, int ys) {
    if (!loaded) return 0;
    // The block is settled against the bitmap's size before copying, so destination and source
    // sizes both take the result.
    blocentier(&w, &h, width, height);
    return copie(dc, recobjectof(bitmap), xd, yd, w, h, xs, ys, w, h);
}

byte claminibitmap::stretchblt(HDC dc, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs) {
    if (!loaded) return 0;
    // Only the source block is settled against the bitmap; the destination size is recorded as
    // asked.
    blocentier(&ws, &hs, width, height);
    return copie(dc, recobjectof(bitmap), xd, yd, wd, hd, xs, ys, ws, hs);
}
