// Pen, brush, font and bitmap wrappers, the loaded-bitmap copier and the wait cursor, on the Windows GDI.
#include "foundation/win_drawobjects.h"

#include <cstring>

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

HCURSOR _cursourisave = nullptr;
short _cursouriforme = 0;

// ---- The pattern shared by the four selecting wrappers ----

namespace {

// Selects obj into dc. The object replaced is kept only at the first selection that worked: a failed
// one (null object or context) returns no object, and keeping that would leave every later object
// selected at release, where it could not be deleted.
void prendre(HDC &hdc, HGDIOBJ obj, HGDIOBJ &previous, byte &selected, HDC dc) {
    hdc = dc;
    HGDIOBJ old = SelectObject(dc, obj);
    if (!selected && old) {
        previous = old;
        selected = 1;
    }
}

void rendre(HDC hdc, HGDIOBJ previous, byte selected) {
    if (selected) SelectObject(hdc, previous);
}

template <class H> void liberer(H &obj, byte &owned) {
    if (owned) {
        DeleteObject(obj);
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

void clapolice::create(short h, short w, short esc, short italic, short weight, const char *face) {
    offsetx = offsety = 0;
    set(CreateFontA(h, w, esc, 0, weight, italic ? TRUE : FALSE, FALSE, FALSE, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face));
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

void clapolice::setcentrage(short c) {
    SetTextAlign(hdc, c ? TA_CENTER | TA_TOP : TA_LEFT | TA_TOP);
    centred = c ? 1 : 0;
}

void clapolice::print(short x, short y, const char *s) {
    if (opaque) {
        SetBkMode(hdc, OPAQUE);
        SetBkColor(hdc, (COLORREF)backcolour);
    } else {
        SetBkMode(hdc, TRANSPARENT);
    }
    SetTextColor(hdc, (COLORREF)textcolour);
    TextOutA(hdc, x, y, s, (int)strlen(s));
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

namespace {

void dimensions(HBITMAP b, short *w, short *h) {
    BITMAP bm;
    if (b && GetObjectA(b, sizeof bm, &bm) == (int)sizeof bm) {
        *w = (short)bm.bmWidth;
        *h = (short)bm.bmHeight;
    } else {
        *w = *h = 0;
    }
}

// A memory context compatible with dc holding b, or null when b cannot be selected there (no bitmap, not
// a bitmap, or a bitmap still selected into another context). *old receives the object to put back.
HDC memoire(HDC dc, HBITMAP b, HGDIOBJ *old) {
    HDC mem = CreateCompatibleDC(dc);
    if (!mem) return nullptr;
    *old = b ? SelectObject(mem, b) : nullptr;
    if (!*old) {
        DeleteDC(mem);
        return nullptr;
    }
    return mem;
}

void finmemoire(HDC mem, HGDIOBJ old) {
    SelectObject(mem, old);
    DeleteDC(mem);
}

} // namespace

void clabitmap::calcupix() {
    dimensions(bitmap, &width, &height);
    sizeknown = 1;
}

byte clabitmap::blitimage(HDC dc, short xd, short yd, short w, short h, short xs, short ys) {
    HGDIOBJ old;
    HDC mem = memoire(dc, bitmap, &old);
    if (!mem) return 0;
    hdc = dc;
    BOOL ok = BitBlt(dc, xd, yd, w, h, mem, xs, ys, SRCCOPY);
    finmemoire(mem, old);
    return ok ? 1 : 0;
}

byte clabitmap::stretchimage(HDC dc, short xd, short yd, short wd, short hd, short xs, short ys, short ws,
                             short hs) {
    HGDIOBJ old;
    HDC mem = memoire(dc, bitmap, &old);
    if (!mem) return 0;
    hdc = dc;
    SetStretchBltMode(dc, BLACKONWHITE);
    BOOL ok = StretchBlt(dc, xd, yd, wd, hd, mem, xs, ys, ws, hs, SRCCOPY);
    finmemoire(mem, old);
    return ok ? 1 : 0;
}

// ---- claminibitmap ----

claminibitmap::claminibitmap() : bitmap(nullptr), width(0), height(0), loaded(0), shared(0) { clear(); }
claminibitmap::~claminibitmap() { scratch(); }

void claminibitmap::clear() {
    // A shared system image belongs to the system: deleting it would break its other users.
    if (loaded && !shared) DeleteObject(bitmap);
    bitmap = nullptr;
    loaded = 0;
    shared = 0;
    width = height = 0;
}

void claminibitmap::scratch() { clear(); }

byte claminibitmap::loadfibmp(const char *path) {
    clear();
    bitmap = (HBITMAP)LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0,
                                 LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS);
    loaded = bitmap ? 1 : 0;
    recupdim();
    return loaded;
}

byte claminibitmap::loadbmpressource(short n, HINSTANCE inst) {
    clear();
    bitmap = (HBITMAP)LoadImageA(inst, MAKEINTRESOURCEA(n), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR);
    loaded = bitmap ? 1 : 0;
    recupdim();
    return loaded;
}

byte claminibitmap::loadimageoem(short kind, short number) {
    clear(); // a bitmap held before would otherwise leak
    UINT type = kind == 'C' ? IMAGE_CURSOR : kind == 'I' ? IMAGE_ICON : IMAGE_BITMAP;
    bitmap = (HBITMAP)LoadImageA(nullptr, MAKEINTRESOURCEA((unsigned short)number), type, 0, 0, LR_SHARED);
    loaded = bitmap ? 1 : 0;
    shared = loaded;
    recupdim();
    return loaded;
}

void claminibitmap::recupdim() {
    if (loaded) {
        dimensions(bitmap, &width, &height); // 0 x 0 for a cursor or an icon
    } else {
        width = height = 0;
    }
}

byte claminibitmap::bitblt(HDC dc, int xd, int yd, int w, int h, int xs, int ys) {
    HGDIOBJ old;
    HDC mem = memoire(dc, loaded ? bitmap : nullptr, &old);
    if (!mem) return 0;
    blocentier(&w, &h, width, height);
    BOOL ok = BitBlt(dc, xd, yd, w, h, mem, xs, ys, SRCCOPY);
    finmemoire(mem, old);
    return ok ? 1 : 0;
}

byte claminibitmap::stretchblt(HDC dc, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs) {
    HGDIOBJ old;
    HDC mem = memoire(dc, loaded ? bitmap : nullptr, &old);
    if (!mem) return 0;
    blocentier(&ws, &hs, width, height);
    BOOL ok = StretchBlt(dc, xd, yd, wd, hd, mem, xs, ys, ws, hs, SRCCOPY);
    finmemoire(mem, old);
    return ok ? 1 : 0;
}

// ---- Wait cursor ----

void cursouriwait() { _cursourisave = SetCursor(LoadCursorA(nullptr, IDC_WAIT)); }

void cursourirest() { SetCursor(_cursourisave); }

void cursouriset(HICON) { _cursouriforme++; }

void cursourifin() {
    if (_cursouriforme > 0) {
        _cursouriforme--;
        if (_cursouriforme == 0) SetCursor(_cursourisave);
    }
}
