// Mouse cursors on Windows: the cursor handles, made from the masks at start-up and destroyed at the end.
#pragma once

#include <windows.h>

#include "shell/cursors.h"

// Cursor handles: system arrow and hourglass, then the own ones (digit arrows 1..6, cross, bomb, small hexagon).
extern HCURSOR _hcurfleche, _hcursablier, _hcurchiffrehun, _hcurchiffredeux, _hcurchiffretrois,
    _hcurchiffrequat, _hcurchiffrecinq, _hcurchiffresix, _hcurscratcroix, _hcurscratbombe, _hcurpetithex;

void creacursouris();
void destrucursou();
