// Splash window on Windows: its handle, its creation, painting, showing and closing.
#pragma once

#include <windows.h>

#include "shell/splash.h"

extern HWND _fenetredem;  // the splash window
extern byte _visiblune;   // the splash is visible

int creatimadem(int showcmd);
// Destroys the splash window; the handle and the visible flag are cleared with it.
int fermeimadem();
void paintune(HDC dc);
int paintimmediat();
void paintimademarre(PAINTSTRUCT *ps);
int showimadem(short show);
