// Button column on Windows: the handles of the child controls, their creation and their refresh by mode.
#pragma once

#include <windows.h>

#include "shell/buttons.h"

extern HWND _hbtrosbif, _hbtgriun, _hbtgrideux, _hbtgritrois, _hbtgriquat, _hbtgricinq, _hboutpetit,
    _hboutgros, _hboutregle, _hboutinfo, _hbtlicolo, _hbtdefaire, _hbtfaire, _hbtnuzero, _hbtnumun,
    _hbtnudeux, _hbtnutrois, _hbtnuquat, _hbtnucinq, _hbtnusix, _hbtchrono, _hboutrefixe, _hboutsave,
    _hboutquit, _hboutregprec, _hboutregsui, _hboutfinregle;

// The push buttons' font, made with the column and deleted with the main window.
extern HFONT _policeboutons;

HWND creabouton(int id, const char *texte, short x, short y, short w, short h);
HWND creastatic(int id, const char *texte, short x, short y, short w, short h);
void createwinboutons(HINSTANCE instance, int showcmd);
void showwinboutons(int cmd);
void boutaffiches();
// The mark of the grid in play beside its grid button, drawn on the column's background.
void marquegrilleenjeu(HDC dc);
// The main window is going: the buttons give up their font, which is deleted.
void killpoliceboutons();
