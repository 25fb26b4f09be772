// Mouse cursors on Windows: the cursors made from the masks, and SetCursor.
#include "shell/win_cursors.h"

#include "shell/platform.h"

// Nine cursors built from the _formescursouris masks join two system ones; creacursouris fills the
// handles, cursourisortie picks one by kind, and destrucursou releases the nine.
HCURSOR _hcurfleche = nullptr, _hcursablier = nullptr, _hcurchiffrehun = nullptr, _hcurchiffredeux = nullptr,
        _hcurchiffretrois = nullptr, _hcurchiffrequat = nullptr, _hcurchiffrecinq = nullptr,
        _hcurchiffresix = nullptr, _hcurscratcroix = nullptr, _hcurscratbombe = nullptr, _hcurpetithex = nullptr;

// The own cursors in the order of _formescursouris.
static HCURSOR *const _curpropres[9] = {&_hcurchiffrehun,   &_hcurchiffredeux, &_hcurchiffretrois,
                                        &_hcurchiffrequat,  &_hcurchiffrecinq, &_hcurchiffresix,
                                        &_hcurscratcroix,   &_hcurscratbombe,  &_hcurpetithex};

void creacursouris() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // System cursors are shared and must not be destroyed, so these two stay out of _curpropres.
    _hcurfleche = LoadCursor(nullptr, IDC_ARROW);
    _hcursablier = LoadCursor(nullptr, IDC_WAIT);
    for (int i = 0; i < 9; i++) {
        const cursourisforme &f = _formescursouris[i];
        *_curpropres[i] = CreateCursor(instance, f.hotx, f.hoty, 32, 32, f.planand, f.planxor);
    }
}

void destrucursou() {
    for (int i = 0; i < 9; i++) {
        // Clearing the handle lets a second call pass over it instead of destroying it twice.
        if (*_curpropres[i]) DestroyCursor(*_curpropres[i]);
        *_curpropres[i] = nullptr;
    }
}

void cursourisortie(short kind) {
    HCURSOR c = nullptr;
    // The two system kinds are tested first because _curpropres does not hold them.
    if (kind == cu_fleche) c = _hcurfleche;
    else if (kind == cu_sablier) c = _hcursablier;
    else
        for (int i = 0; i < 9; i++)
            if (_formescursouris[i].kind == kind) c = *_curpropres[i];
    // A kind with no match, or whose cursor was not created, leaves c null, and SetCursor then
    // removes the pointer from the screen.
    SetCursor(c);
}
