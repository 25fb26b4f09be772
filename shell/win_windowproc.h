// The entry on Windows: the start-up before the message loop, the program instance and the procedure of
// the one window class.
#pragma once

#include <windows.h>

#include "shell/windowproc.h"

extern HINSTANCE _globalhinst;
// The main window was maximised or minimised since it was last restored.
extern byte _horsnormale;
LRESULT CALLBACK WindProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// How the start-up runs: as the program, or for a test of the game's windows.
struct demarrage {
    const char* titre;       // the main window's title; nullptr: the program's name
    const char* parametres;  // the parameter file's name; nullptr: the program's name + ".TXT"
    byte gardenom;           // the program-file-name guard runs (it may start the program again and end this run)
    byte seule;              // one copy per folder: a second copy brings the first one's window forward and ends
};
// The start-up up to the message loop, in its fixed order, ending with the loop marked as running.
// nullptr when it completed; else the failure ("Window Registration Failed!" or "Window Creation Failed!"),
// which the caller shows.
const char* demarrejeu(HINSTANCE instance, int showcmd, const demarrage& comment);
