// The drawing-object wrappers' part that calls the Windows GDI: selecting and deleting objects, fonts,
// text, bitmap copies and loads, and the wait cursor.
#include "foundation/win_drawobjects.h"

#include <cstring>

#include "foundation/drawcalc.h"

// Draws text and bitmaps through the Windows GDI, loads bitmaps, and swaps the pointer for the
// wait cursor. Every bitmap copy takes the same path: the bitmap is selected into a temporary
// memory context, copied to the target, then released by putting the old object back and deleting
// the context. The loaders set the handle, the flag and the size that later copies rely on. The
// cursor functions share one saved cursor, so cursouriwait must come before a restore.
HCURSOR _cursourisave = nullptr;
// Number of cursouriset calls not yet matched by cursourifin.
short _cursouriforme = 0;

HGDIOBJ drawselect(HDC dc, HGDIOBJ obj) { return SelectObject(dc, obj); }

// The object must no longer be selected in a device context, or Windows refuses to delete it.
void drawdelete(HGDIOBJ obj) { DeleteObject(obj); }

// A null name gives the module of the running executable, even when called from a DLL. The handle
// is not counted, so it needs no release.
HINSTANCE moduleprogramme() { return GetModuleHandleA(nullptr); }

// ---- clapolice ----

void clapolice::create(short h, short w, short esc, short italic, short weight, const char *face) {
    // esc is in tenths of a degree: 900 makes the text run upwards.
    offsetx = offsety = 0;
    set(CreateFontA(h, w, esc, 0, weight, italic ? TRUE : FALSE, FALSE, FALSE, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face));
}

// Applies to the context held in hdc at this moment. Once centred, the x given to print is the
// middle of the text, not its left edge.
void clapolice::setcentrage(short c) {
    SetTextAlign(hdc, c ? TA_CENTER | TA_TOP : TA_LEFT | TA_TOP);
    centred = c ? 1 : 0;
}

// Colours and background mode are sent before each text, so a changed field takes effect at the
// next print. s must not be null.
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

// ---- clabitmap ----

namespace {

void dimensions(HBITMAP b, short *w, short *h) {
    BITMAP bm;
    // GetObjectA returns the number of bytes it filled, so a handle that is no bitmap fails the
    // comparison and gives 0 x 0.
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
    // Covers both a null bitmap and a refused selection. The context is deleted here, so a caller
    // that gets null has nothing to release.
    if (!*old) {
        DeleteDC(mem);
        return nullptr;
    }
    return mem;
}

void finmemoire(HDC mem, HGDIOBJ old) {
    // The old object goes back first, which frees the bitmap to be selected elsewhere or deleted.
    SelectObject(mem, old);
    DeleteDC(mem);
}

} // namespace

void clabitmap::calcupix() {
    dimensions(bitmap, &width, &height);
    // Set even when the result is 0 x 0.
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
    // When shrinking, this mode combines dropped pixels with the kept ones by AND, which favours
    // black over white.
    SetStretchBltMode(dc, BLACKONWHITE);
    BOOL ok = StretchBlt(dc, xd, yd, wd, hd, mem, xs, ys, ws, hs, SRCCOPY);
    finmemoire(mem, old);
    return ok ? 1 : 0;
}

// ---- claminibitmap ----

byte claminibitmap::loadfibmp(const char *path) {
    // The previous bitmap goes first, so a failed load leaves the object empty, not holding the
    // old image.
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
    // 'C' loads a cursor, 'I' an icon, and any other kind a bitmap.
    UINT type = kind == 'C' ? IMAGE_CURSOR : kind == 'I' ? IMAGE_ICON : IMAGE_BITMAP;
    bitmap = (HBITMAP)LoadImageA(nullptr, MAKEINTRESOURCEA((unsigned short)number), type, 0, 0, LR_SHARED);
    loaded = bitmap ? 1 : 0;
    // LR_SHARED handles belong to the system and must not be destroyed; this flag records that.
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
    // Without a loaded image null is passed on, so memoire fails and the method returns 0.
    HDC mem = memoire(dc, loaded ? bitmap : nullptr, &old);
    if (!mem) return 0;
    // w and h go by address with the bitmap's size, so the copy uses what blocentier leaves in
    // them.
    blocentier(&w, &h, width, height);
    BOOL ok = BitBlt(dc, xd, yd, w, h, mem, xs, ys, SRCCOPY);
    finmemoire(mem, old);
    return ok ? 1 : 0;
}

byte claminibitmap::stretchblt(HDC dc, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs) {
    HGDIOBJ old;
    HDC mem = memoire(dc, loaded ? bitmap : nullptr, &old);
    if (!mem) return 0;
    // Only the source size is passed; the target size wd, hd stays as given.
    blocentier(&ws, &hs, width, height);
    BOOL ok = StretchBlt(dc, xd, yd, wd, hd, mem, xs, ys, ws, hs, SRCCOPY);
    finmemoire(mem, old);
    return ok ? 1 : 0;
}

// ---- Wait cursor ----

void cursouriwait() { _cursourisave = SetCursor(LoadCursorA(nullptr, IDC_WAIT)); }

void cursourirest() { SetCursor(_cursourisave); }

// The handle is ignored and the pointer does not change; only the nesting count rises.
void cursouriset(HICON) { _cursouriforme++; }

void cursourifin() {
    if (_cursouriforme > 0) {
        _cursouriforme--;
        // Only the outermost call restores the cursor: after two cursouriset calls the first
        // cursourifin just counts down. Extra calls do nothing.
        if (_cursouriforme == 0) SetCursor(_cursourisave);
    }
}
