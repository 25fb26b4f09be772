// Splash window: the borderless panel with the product's name and edition shown at start and while a grid loads.
#pragma once

#include "foundation/basetypes.h"

// The splash window's rectangle, screen pixels.
extern int _demleft;
extern int _demtop;
extern int _demwid;
extern int _demhgt;

#ifdef _WIN32
typedef struct HWND__ *HWND;
typedef struct HDC__ *HDC;
typedef struct tagPAINTSTRUCT PAINTSTRUCT;

extern HWND _fenetredem;  // the splash window
extern byte _visiblune;   // the splash is visible
// Cursor handles: system arrow and hourglass, then the own ones (digit arrows 1..6, cross, bomb, small hexagon).
typedef struct HICON__ *HICON;
typedef HICON HCURSOR;
extern HCURSOR _hcurfleche, _hcursablier, _hcurchiffrehun, _hcurchiffredeux, _hcurchiffretrois,
    _hcurchiffrequat, _hcurchiffrecinq, _hcurchiffresix, _hcurscratcroix, _hcurscratbombe, _hcurpetithex;

int creatimadem(int showcmd);
// Destroys the splash window; the handle and the visible flag are cleared with it.
int fermeimadem();
void paintune(HDC dc);
int paintimmediat();
void paintimademarre(PAINTSTRUCT *ps);
int showimadem(short show);

void creacursouris();
void destrucursou();
#endif
