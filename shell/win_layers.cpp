// Off-screen layers of the main window: creation by copy down the chain and the drop cascade.
#include "shell/win_layers.h"

#include "foundation/win_drawobjects.h"
#include "shell/gridpasses.h"
#include "shell/rulespages.h"
#include "shell/win_buttons.h"
#include "shell/windowproc.h"

HBITMAP _fenetrefond = nullptr;
HBITMAP _grillefond = nullptr;
HBITMAP _grilletout = nullptr;
byte _fenfondcreated = 0;
byte _grifondcreated = 0;
byte _gritoutcreated = 0;
int _fenfondwid = 0;
int _fenfondhgt = 0;
int _fondecran = 0xffff00;

static void clientsize(HWND window, int *w, int *h) {
    RECT r = {0, 0, 0, 0};
    GetClientRect(window, &r);
    *w = r.right - r.left;
    *h = r.bottom - r.top;
}

// Bitmaps of the layers dropped since the last paint, given again to new layers of their size: under Wine a new
// client-sized bitmap costs about a millisecond at its first drawing, a reused one nothing.
static HBITMAP _reserve[3] = {nullptr, nullptr, nullptr};

static void reserve(HBITMAP bm) {
    for (HBITMAP &r : _reserve) {
        if (!r) {
            r = bm;
            return;
        }
    }
    DeleteObject(bm);
}

// A bitmap of the stored size for a new layer, taken from the reserve when one there has that size.
static HBITMAP nouvellecouche(HDC dc) {
    for (HBITMAP &r : _reserve) {
        BITMAP b;
        if (r && GetObjectA(r, sizeof b, &b) && b.bmWidth == _fenfondwid && b.bmHeight == _fenfondhgt) {
            HBITMAP bm = r;
            r = nullptr;
            return bm;
        }
    }
    return CreateCompatibleBitmap(dc, _fenfondwid, _fenfondhgt);
}

void videreserve() {
    for (HBITMAP &r : _reserve) {
        if (r) DeleteObject(r);
        r = nullptr;
    }
}

// Copies source onto dest, both of the stored size. 0 when either could not be selected into a memory context:
// a bitmap is held by one context at a time, and a bitmap still selected elsewhere would copy nothing.
static int copielayer(HDC dc, HBITMAP dest, HBITMAP source) {
    HDC src = CreateCompatibleDC(dc);
    HDC dst = CreateCompatibleDC(dc);
    HGDIOBJ oldsrc = SelectObject(src, source);
    HGDIOBJ olddst = SelectObject(dst, dest);
    int ok = oldsrc && olddst && BitBlt(dst, 0, 0, _fenfondwid, _fenfondhgt, src, 0, 0, SRCCOPY);
    if (oldsrc) SelectObject(src, oldsrc);
    if (olddst) SelectObject(dst, olddst);
    DeleteDC(src);
    DeleteDC(dst);
    return ok ? 1 : 0;
}

int creafenetrefond(HWND window, HDC dc) {
    clientsize(window, &_fenfondwid, &_fenfondhgt);
    killfenetrefond();
    _fenetrefond = nouvellecouche(dc);
    _fenfondcreated = 1;
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, _fenetrefond);
    _mabrosse.set(mem, CreateSolidBrush(static_cast<COLORREF>(_fondecran)));
    Rectangle(mem, 0, 0, _fenfondwid, _fenfondhgt);
    _mabrosse.enduse();
    SelectObject(mem, old);
    DeleteDC(mem);
    return 1;
}

int verifenetrefond(HWND window, HDC dc) {
    int w, h, changed = 0;
    clientsize(window, &w, &h);
    if (w != _fenfondwid || h != _fenfondhgt) {
        _fenfondwid = w;
        _fenfondhgt = h;
        killfenetrefond();
        changed = 1;
    }
    if (!_fenfondcreated) creafenetrefond(window, dc);
    return changed;
}

int creagrillefond(HWND window, HDC dc) {
    if (!_fenfondcreated) creafenetrefond(window, dc);
    killgrillefond();
    _grillefond = nouvellecouche(dc);
    _grifondcreated = 1;
    return copielayer(dc, _grillefond, _fenetrefond);
}

int creagrilletout(HWND window, HDC dc) {
    if (!_fenfondcreated) creafenetrefond(window, dc);
    if (!_grifondcreated) creagrillefond(window, dc);
    // Kept while the layout stays: a reused bitmap takes the copy at a small part of a new one's cost.
    if (!_gritoutcreated) {
        _grilletout = nouvellecouche(dc);
        _gritoutcreated = 1;
    }
    return copielayer(dc, _grilletout, _grillefond);
}

void killgrilletout() {
    if (!_gritoutcreated) return;
    reserve(_grilletout);
    _grilletout = nullptr;
    _gritoutcreated = 0;
}

void killgrillefond() {
    if (_grifondcreated) {
        reserve(_grillefond);
        _grillefond = nullptr;
        _grifondcreated = 0;
    }
    killgrilletout();
}

void killfenetrefond() {
    if (_fenfondcreated) {
        reserve(_fenetrefond);
        _fenetrefond = nullptr;
        _fenfondcreated = 0;
    }
    killgrilletout();
    killgrillefond();
}

void wpaintgrillajouer() { boutaffiches(); }

void wpaintpagederegle() {
    boutaffiches();
    pagereglaffi(_reglepage);
    _grivide = 0;
}

int lancerunpaint(HWND window) {
    int r = RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE);
    reaffifait();
    return r;
}
