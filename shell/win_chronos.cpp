// The chronometer control's text, rewritten only when the time shown changes, in a face narrow enough for it.
#include <windows.h>

#include <cstring>

#include "foundation/gstring.h"
#include "shell/chronos.h"
#include "shell/platform.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "shell/win_chronos.h"

// The control writes in the standard GUI face. A time too wide for its 48 px (from 10 hours on, "12h 05mn"
// wrapped and only "12h" showed) is written in Arial at the same height, narrowed as little as the text
// allows: Wine draws its standard face at this size from bitmaps, which turn to smudges when narrowed. One
// such face is held at a time, chosen again when the text's length changes or it no longer fits.
static HFONT _policechrono = nullptr;
static int _longueurpolice = -1; // the length of the text the face was chosen for

static HFONT policestandard() { return (HFONT)GetStockObject(DEFAULT_GUI_FONT); }

// Arial at the standard face's height, of that character width (0: its own).
static HFONT policeetroite(int largeur) {
    LOGFONTA lf;
    GetObjectA(policestandard(), sizeof lf, &lf);
    lf.lfWidth = largeur;
    lf.lfWeight = FW_NORMAL;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    lstrcpynA(lf.lfFaceName, "Arial", LF_FACESIZE);
    return CreateFontIndirectA(&lf);
}

static int largeurtexte(HDC dc, HFONT police, const char* text) {
    HGDIOBJ avant = SelectObject(dc, police);
    SIZE s = {0, 0};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &s);
    SelectObject(dc, avant);
    return s.cx;
}

// The widest face that shows the text on one line in the control's client width: the standard one, or
// Arial narrowed character width by character width.
static HFONT choisitpolice(HDC dc, const char* text, int place) {
    HFONT standard = policestandard();
    if (largeurtexte(dc, standard, text) <= place) return standard;
    HFONT f = policeetroite(0);
    if (largeurtexte(dc, f, text) <= place) return f;
    HGDIOBJ avant = SelectObject(dc, f);
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, avant);
    for (int largeur = tm.tmAveCharWidth - 1;; largeur--) {
        DeleteObject(f);
        f = policeetroite(largeur);
        if (largeur <= 1 || largeurtexte(dc, f, text) <= place) return f;
    }
}

static void ajustepolice(const char* text) {
    RECT c;
    GetClientRect(_hbtchrono, &c);
    HDC dc = GetDC(_hbtchrono);
    HFONT tenue = _policechrono ? _policechrono : policestandard();
    bool garde = (int)strlen(text) == _longueurpolice && largeurtexte(dc, tenue, text) <= c.right;
    HFONT police = garde ? tenue : choisitpolice(dc, text, c.right);
    ReleaseDC(_hbtchrono, dc);
    _longueurpolice = (int)strlen(text);
    // The text written next redraws the control.
    if ((HFONT)SendMessageA(_hbtchrono, WM_GETFONT, 0, 0) != police) SendMessageA(_hbtchrono, WM_SETFONT, (WPARAM)police, 0);
    if (_policechrono && _policechrono != police) DeleteObject(_policechrono);
    _policechrono = police == policestandard() ? nullptr : police;
}

byte ecritchrono(const char* text) {
    if (!_hbtchrono || !IsWindow(_hbtchrono)) return 0;
    ajustepolice(text);
    return SetWindowTextA(_hbtchrono, text) ? 1 : 0;
}

void affichronocourt() {
    static gstring grup;   // the text last written into the control
    if (!_avechrono) return;
    chronoachanger(grup, ecritchrono);
}

void killpolicechrono() {
    if (!_policechrono) return;
    if (_hbtchrono && IsWindow(_hbtchrono)) SendMessageA(_hbtchrono, WM_SETFONT, (WPARAM)policestandard(), 0);
    DeleteObject(_policechrono);
    _policechrono = nullptr;
    _longueurpolice = -1;
}
