// Splash window on Windows: the start-up panel shown at start and while a grid loads.
#include <windows.h>

#include <cstdio>

#include "foundation/drawcalc.h"
#include "shell/catalogue.h"
#include "shell/win_splash.h"
#include "shell/windowproc.h"

// Creates, paints, shows and destroys the splash window. _fenetredem tells whether the window
// exists and _visiblune whether it may be painted, since a hidden splash is kept for the next
// load. Painting goes through paintune, reached from WM_PAINT by paintimademarre or at once by
// paintimmediat.
HWND _fenetredem = nullptr;
byte _visiblune = 0;

// The product's web address shown under its name (a reserved domain until the product has its own).
static const char _demadresse[] = "www.hexapuzzle.example";

int creatimadem(int) {
    // Set before the creation because WM_CREATE arrives inside CreateWindowExA, and WindProc reads
    // this kind there before resetting it.
    _quicreafen = fe_demarrage;
    _fenetredem = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, _monclassname, "", WS_POPUP | WS_BORDER,
                                  _demleft, _demtop, _demwid, _demhgt, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (!_fenetredem) return 0;
    ShowWindow(_fenetredem, SW_SHOW); // the program's show command is the main window's
    // Must precede UpdateWindow, which sends WM_PAINT directly: paintimademarre draws nothing
    // while the flag is 0.
    _visiblune = 1;
    UpdateWindow(_fenetredem);
    return 1;
}

int fermeimadem() {
    if (!_fenetredem) return 0;
    // The handle is cleared only afterwards, so that WindProc still recognises the splash during
    // WM_DESTROY.
    BOOL fait = DestroyWindow(_fenetredem);
    _fenetredem = nullptr;
    _visiblune = 0;
    return fait ? 1 : 0;
}

void paintune(HDC dc) {
    if (!_visiblune) return;
    RECT r;
    GetClientRect(_fenetredem, &r);
    HBRUSH brosse = CreateSolidBrush((COLORREF)clair(0xff0000));
    FillRect(dc, &r, brosse);
    HFONT police = CreateFontA(40, 20, 0, 0, 600, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Times New Roman");
    HGDIOBJ avant = SelectObject(dc, police);
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0);
    char titre[32];
    int n = std::snprintf(titre, sizeof titre, "RIVU %d", (int)_demonumero);
    TextOutA(dc, _demwid / 2, _demhgt / 5, titre, n);
    TextOutA(dc, _demwid / 2, _demhgt / 2, _demadresse, (int)(sizeof _demadresse - 1));
    // The font has to leave the context before it can be deleted.
    SelectObject(dc, avant);
    DeleteObject(police);
    DeleteObject(brosse);
}

int paintimmediat() {
    if (!_visiblune || !_fenetredem) return 0;
    // Draws without waiting for a paint message, as a load may keep the message loop from running.
    HDC dc = GetDC(_fenetredem);
    paintune(dc);
    ReleaseDC(_fenetredem, dc);
    return 1;
}

void paintimademarre(PAINTSTRUCT *ps) {
    if (!_visiblune) return;
    BeginPaint(_fenetredem, ps);
    paintune(ps->hdc);
    EndPaint(_fenetredem, ps);
    showimadem(1);
}

int showimadem(short show) {
    if (!_fenetredem) return 0;
    if (show) return ShowWindow(_fenetredem, SW_SHOW);
    return SetWindowPos(_fenetredem, HWND_TOP, _demleft, _demtop, _demwid, _demhgt, SWP_HIDEWINDOW);
}
