// The main window's three off-screen layers (window background, grid background, full grid), each
// made by copying the one below, and the two small paint steps.
#pragma once

#include <windows.h>

#include "foundation/basetypes.h"

// A layer exists only when every layer below it exists; all are _fenfondwid x _fenfondhgt.
extern HBITMAP _fenetrefond;
extern HBITMAP _grillefond;
extern HBITMAP _grilletout;
extern byte _fenfondcreated;
extern byte _grifondcreated;
extern byte _gritoutcreated;
extern int _fenfondwid;
extern int _fenfondhgt;
extern int _fondecran; // window background colour

int creafenetrefond(HWND window, HDC dc);
int verifenetrefond(HWND window, HDC dc); // 1 when the client size had changed
int creagrillefond(HWND window, HDC dc);
int creagrilletout(HWND window, HDC dc);
void killgrilletout();
void killgrillefond();  // and the full layer
void killfenetrefond(); // and both layers above it
// Paint step of modes 1 and 4: the button column's states are refreshed.
void wpaintgrillajouer();
int lancerunpaint(HWND window);
