// The window procedure on Windows: the program instance and the procedure of the one window class.
#pragma once

#include <windows.h>

#include "shell/windowproc.h"

extern HINSTANCE _globalhinst;
LRESULT CALLBACK WindProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
