// Off-screen layers of the main window: creation by copy down the chain and the drop cascade.
#include "shell/win_layers.h"

#include "foundation/win_drawobjects.h"
#include "shell/gridpasses.h"
#include "shell/rulespages.h"
#include "shell/win_buttons.h"
#include "shell/windowproc.h"

// Keeps three bitmaps of the client size, each copied from the one beneath, so that a repaint can
// restart from the highest layer still standing. The created flags decide what exists: the crea
// functions first build the lower layers that are missing, and the kill functions drop a layer
// together with those copied from it. The paint in win_windowproc.cpp draws the grid onto these
// copies, then copies the full layer to the window.
HBITMAP _fenetrefond = nullptr;
HBITMAP _grillefond = nullptr;
HBITMAP _grilletout = nullptr;
byte _fenfondcreated = 0;
byte _grifondcreated = 0;
byte _gritoutcreated = 0;
int _fenfondwid = 0;
int _fenfondhgt = 0;
// A COLORREF holds blue, green and red from the high byte down: 0xffff00 is blue 255, green 255,
// red 0, a cyan.
int _fondecran = 0xffff00;

static void clientsize(HWND window, int *w, int *h) {
    RECT r = {0, 0, 0, 0};
    GetClientRect(window, &r);
    *w = r.right - r.left;
    *h = r.bottom - r.top;
}

// A new layer of the stored size holding a copy of source.
static HBITMAP copielayer(HDC dc, HBITMAP source) {
    HBITMAP bm = CreateCompatibleBitmap(dc, _fenfondwid, _fenfondhgt);
    HDC src = CreateCompatibleDC(dc);
    HDC dst = CreateCompatibleDC(dc);
    HGDIOBJ oldsrc = SelectObject(src, source);
    HGDIOBJ olddst = SelectObject(dst, bm);
    BitBlt(dst, 0, 0, _fenfondwid, _fenfondhgt, src, 0, 0, SRCCOPY);
    // GDI lets a bitmap be selected into only one context at a time, so both are released here for
    // the next copy or DeleteObject.
    SelectObject(src, oldsrc);
    SelectObject(dst, olddst);
    DeleteDC(src);
    DeleteDC(dst);
    return bm;
}

int creafenetrefond(HWND window, HDC dc) {
    clientsize(window, &_fenfondwid, &_fenfondhgt);
    killfenetrefond();
    _fenetrefond = CreateCompatibleBitmap(dc, _fenfondwid, _fenfondhgt);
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
    // Also reached when the size is the same but the layer was dropped; the result is then still
    // 0.
    if (!_fenfondcreated) creafenetrefond(window, dc);
    return changed;
}

int creagrillefond(HWND window, HDC dc) {
    if (!_fenfondcreated) creafenetrefond(window, dc);
    killgrillefond();
    _grillefond = copielayer(dc, _fenetrefond);
    _grifondcreated = 1;
    return 1;
}

int creagrilletout(HWND window, HDC dc) {
    killgrilletout();
    if (!_fenfondcreated) creafenetrefond(window, dc);
    // Tested after the window background, because making that one drops the grid background and
    // clears this flag.
    if (!_grifondcreated) creagrillefond(window, dc);
    _grilletout = copielayer(dc, _grillefond);
    _gritoutcreated = 1;
    return 1;
}

void killgrilletout() {
    if (!_gritoutcreated) return;
    DeleteObject(_grilletout);
    _grilletout = nullptr;
    _gritoutcreated = 0;
}

void killgrillefond() {
    if (_grifondcreated) {
        DeleteObject(_grillefond);
        _grillefond = nullptr;
        _grifondcreated = 0;
    }
    killgrilletout();
}

void killfenetrefond() {
    if (_fenfondcreated) {
        DeleteObject(_fenetrefond);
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
    // Without RDW_UPDATENOW this only marks the whole client area; the drawing comes with a later
    // WM_PAINT.
    int r = RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE);
    _mgridraw = 0;
    return r;
}
