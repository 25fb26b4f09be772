// Pen, brush, font and bitmap wrappers: the pattern of owning, selecting and releasing one object, the
// text offset and colours, without any call of the platform.
#include "foundation/drawobjects.h"

#include "foundation/drawcalc.h"

clacrayon _moncrayon;
clabrosse _mabrosse;
clapolice _mapolice;
clabitmap _bmsymbo;
claminibitmap _pagereg1;
claminibitmap _pagereg2;
claminibitmap _pagereg3;
claminibitmap _pagereg4;
claminibitmap _pagereg5;
claminibitmap _pagereg6;
claminibitmap _pagereg7;
claminibitmap _pagereg8;
claminibitmap _pagereg9;

// ---- The pattern shared by the four selecting wrappers ----

namespace {

// Selects obj into dc. The object replaced is kept only at the first selection that worked: a failed
// one (null object or context) returns no object, and keeping that would leave every later object
// selected at release, where it could not be deleted.
void prendre(HDC &hdc, HGDIOBJ obj, HGDIOBJ &previous, byte &selected, HDC dc) {
    hdc = dc;
    HGDIOBJ old = drawselect(dc, obj);
    if (!selected && old) {
        previous = old;
        selected = 1;
    }
}

void rendre(HDC hdc, HGDIOBJ previous, byte selected) {
    if (selected) drawselect(hdc, previous);
}

template <class H> void liberer(H &obj, byte &owned) {
    if (owned) {
        drawdelete(obj);
        owned = 0;
    }
    obj = nullptr;
}

} // namespace

// ---- clacrayon ----

clacrayon::clacrayon() : hdc(nullptr), pen(nullptr), previous(nullptr), owned(0), selected(0) {}
clacrayon::~clacrayon() { clear(); }

void clacrayon::set(HPEN h) {
    clear();
    pen = h;
    owned = 1;
}
void clacrayon::set(HDC dc, HPEN h) {
    set(h);
    useon(dc);
}
void clacrayon::useon(HDC dc) { prendre(hdc, pen, previous, selected, dc); }
void clacrayon::enduse() { rendre(hdc, previous, selected); }
void clacrayon::clear() {
    enduse();
    liberer(pen, owned);
}

// ---- clabrosse ----

clabrosse::clabrosse() : brush(nullptr), previous(nullptr), hdc(nullptr), selected(0), owned(0) {}
clabrosse::~clabrosse() { clear(); }

void clabrosse::set(HBRUSH h) {
    clear();
    brush = h;
    owned = 1;
}
void clabrosse::set(HDC dc, HBRUSH h) {
    set(h);
    useon(dc);
}
void clabrosse::useon(HDC dc) { prendre(hdc, brush, previous, selected, dc); }
void clabrosse::enduse() { rendre(hdc, previous, selected); }
void clabrosse::clear() {
    enduse();
    liberer(brush, owned);
}

// ---- clapolice ----

clapolice::clapolice()
    : font(nullptr), previous(nullptr), hdc(nullptr), textcolour(0), backcolour(0xFFFFFF), selected(0),
      owned(0), opaque(1), centred(0), offsetx(0), offsety(0) {}
clapolice::~clapolice() { clear(); }

void clapolice::set(HFONT h) {
    clear();
    font = h;
    owned = 1;
}
void clapolice::set(HDC dc, HFONT h) {
    set(h);
    useon(dc);
}
void clapolice::useon(HDC dc) { prendre(hdc, font, previous, selected, dc); }
void clapolice::enduse() { rendre(hdc, previous, selected); }
void clapolice::clear() {
    enduse();
    liberer(font, owned);
}

void clapolice::createbis(short h, short w, short esc, short italic, short weight, const char *face) {
    create(h, w, esc, italic, weight, face);
    decalagetexte(h, esc, &offsetx, &offsety);
}

void clapolice::colorandback(int text, int back) {
    textcolour = text;
    backcolour = back;
    opaque = 1;
}

void clapolice::colornoback(int text) {
    textcolour = text;
    opaque = 0;
}

void clapolice::printpix(short x, short y, const char *s) {
    setcentrage(centred);
    print((short)(x + offsetx), (short)(y - offsety), s);
}

// ---- clabitmap ----

clabitmap::clabitmap()
    : bitmap(nullptr), previous(nullptr), hdc(nullptr), width(0), height(0), sizeknown(0), selected(0),
      owned(0) {}
clabitmap::~clabitmap() { clear(); }

void clabitmap::set(HBITMAP h) {
    clear();
    bitmap = h;
    owned = 1;
    sizeknown = 0;
}
void clabitmap::set(HDC dc, HBITMAP h) {
    set(h);
    useon(dc);
}
void clabitmap::useon(HDC dc) { prendre(hdc, bitmap, previous, selected, dc); }
void clabitmap::enduse() { rendre(hdc, previous, selected); }
void clabitmap::clear() {
    enduse();
    liberer(bitmap, owned);
    sizeknown = 0;
}

// ---- claminibitmap ----

claminibitmap::claminibitmap() : bitmap(nullptr), width(0), height(0), loaded(0), shared(0) { clear(); }
claminibitmap::~claminibitmap() { scratch(); }

void claminibitmap::clear() {
    // A shared system image belongs to the system: deleting it would break its other users.
    if (loaded && !shared) drawdelete(bitmap);
    bitmap = nullptr;
    loaded = 0;
    shared = 0;
    width = height = 0;
}

void claminibitmap::scratch() { clear(); }
