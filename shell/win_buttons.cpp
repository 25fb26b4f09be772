// Button column on Windows: the child controls of the main window, shown, hidden and enabled by mode.
#include <windows.h>

#include "shell/catalogue.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "shell/windowproc.h"

// Creates the main window's child controls from a layout plan, then shows, hides and enables them.
// A table of pointers to the handle variables lets loops reach by layout index the same controls
// that other code reaches by name, so the table must keep the order of the bo_ indices. Creation
// stores a handle or null for each entry, and the later passes skip the nulls. _hwndmainwin and
// _bonpourcreaboutons have to be set before creation, or no usable control results.
HWND _hbtrosbif = nullptr, _hbtgriun = nullptr, _hbtgrideux = nullptr, _hbtgritrois = nullptr,
     _hbtgriquat = nullptr, _hbtgricinq = nullptr, _hboutpetit = nullptr, _hboutgros = nullptr,
     _hboutregle = nullptr, _hboutinfo = nullptr, _hbtlicolo = nullptr, _hbtdefaire = nullptr,
     _hbtfaire = nullptr, _hbtnuzero = nullptr, _hbtnumun = nullptr, _hbtnudeux = nullptr,
     _hbtnutrois = nullptr, _hbtnuquat = nullptr, _hbtnucinq = nullptr, _hbtnusix = nullptr,
     _hbtchrono = nullptr, _hboutrefixe = nullptr, _hboutsave = nullptr, _hboutquit = nullptr,
     _hboutregprec = nullptr, _hboutregsui = nullptr, _hboutfinregle = nullptr;

// The handles in the order of the layout's controls.
static HWND *const _boutonhandles[bo_nombre] = {
    &_hbtrosbif,  &_hbtgriun,   &_hbtgrideux,  &_hbtgritrois, &_hbtgriquat,   &_hbtgricinq,  &_hboutpetit,
    &_hboutgros,  &_hboutregle, &_hboutinfo,   &_hbtlicolo,   &_hbtdefaire,   &_hbtfaire,    &_hbtnuzero,
    &_hbtnumun,   &_hbtnudeux,  &_hbtnutrois,  &_hbtnuquat,   &_hbtnucinq,    &_hbtnusix,    &_hbtchrono,
    &_hboutrefixe, &_hboutsave, &_hboutquit,   &_hboutregprec, &_hboutregsui, &_hboutfinregle};

static HINSTANCE _boutinstance = nullptr;
HFONT _policeboutons = nullptr;

// A button without a font of its own writes in the system font, where under Wine "5" and "S" differ by two
// pixels and "I" looks like "[". Tahoma at 12 px, on Windows and among Wine's own faces: its "I" has
// serifs and its "5" a flat top, and every label fits its button, "+" in its 15 px too (the bold "+" does
// not). At 11 px Wine's Tahoma draws from its bitmaps, whose "5" and "S" are close again.
static HFONT creapoliceboutons() {
    return CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Tahoma");
}

// The id goes in the menu parameter, which for a child window is the identifier that comes back in
// WM_COMMAND. WS_VISIBLE is left out, so a new control stays hidden until a later ShowWindow.
static HWND creacontrole(const char *classe, int id, const char *texte, short x, short y, short w, short h) {
    if (!_bonpourcreaboutons) return nullptr;
    return CreateWindowExA(0, classe, texte, WS_CHILD | WS_BORDER, x, y, w, h, _hwndmainwin,
                           (HMENU)(INT_PTR)id, _boutinstance, nullptr);
}

HWND creabouton(int id, const char *texte, short x, short y, short w, short h) {
    return creacontrole("button", id, texte, x, y, w, h);
}

HWND creastatic(int id, const char *texte, short x, short y, short w, short h) {
    return creacontrole("static", id, texte, x, y, w, h);
}

void createwinboutons(HINSTANCE instance, int showcmd) {
    _boutinstance = instance;
    boutonplan plan[bo_nombre];
    planboutons(plan);
    if (!_policeboutons && _bonpourcreaboutons) _policeboutons = creapoliceboutons();
    for (int i = 0; i < bo_nombre; i++) {
        const boutonplan &p = plan[i];
        *_boutonhandles[i] = nullptr;
        if (!p.cree) continue;
        HWND h = p.statique ? creastatic(p.id, p.texte, p.x, p.y, p.w, p.h)
                            : creabouton(p.id, p.texte, p.x, p.y, p.w, p.h);
        *_boutonhandles[i] = h;
        if (h && p.statique) SendMessageA(h, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), 1);
        if (h && !p.statique) SendMessageA(h, WM_SETFONT, (WPARAM)_policeboutons, 1);
    }
    if (_prinafficher) {
        // The program's show command is for the main window; its controls are shown plainly.
        ShowWindow(_hwndmainwin, showcmd);
        showwinboutons(SW_SHOW);
        boutaffiches();
    }
}

static void montre(HWND h, int cmd) {
    if (h) ShowWindow(h, cmd);
}

void showwinboutons(int cmd) {
    montre(_hbtrosbif, cmd);
    if (_avechrono) montre(_hbtchrono, cmd);
    montre(_hbtlicolo, cmd);
    // With one grid or none, the grid buttons are left as they are, hidden since their creation.
    if (_grinombre > 1)
        for (int i = bo_griun; i <= bo_gricinq; i++) montre(*_boutonhandles[i], cmd);
    montre(_hboutgros, cmd);
    montre(_hboutpetit, cmd);
    montre(_hbtdefaire, cmd);
    montre(_hbtfaire, cmd);
    for (int i = bo_nuzero; i <= bo_nusix; i++) montre(*_boutonhandles[i], cmd);
    montre(_hboutregle, cmd);
    montre(_hboutinfo, cmd);
    montre(_hboutrefixe, cmd);
    montre(_hboutsave, cmd);
    montre(_hboutquit, cmd);
    // Hidden whatever cmd is; boutaffiches brings them back when etatsboutons asks for it.
    montre(_hboutregprec, SW_HIDE);
    montre(_hboutregsui, SW_HIDE);
    montre(_hboutfinregle, SW_HIDE);
}

void boutaffiches() {
    boutonetat etat[bo_nombre];
    etatsboutons(etat);
    for (int i = 0; i < bo_nombre; i++) {
        HWND h = *_boutonhandles[i];
        if (!h) continue;
        // A negative actif or montre leaves that property as it is, so the two can be changed
        // independently.
        if (etat[i].actif >= 0) EnableWindow(h, etat[i].actif);
        if (etat[i].montre >= 0) ShowWindow(h, etat[i].montre ? SW_SHOW : SW_HIDE);
    }
}

// The mark's face: Arial bold, as large as the free part of the column holds its "*"; found once.
static HFONT policeetoile(int h) {
    return CreateFontA(-h, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, "Arial");
}

// The "*" glyph's ink box in the face selected into dc, and the face's ascent.
static bool encreetoile(HDC dc, GLYPHMETRICS *gm, int *ascent) {
    const MAT2 identite = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    TEXTMETRICA tm;
    if (GetGlyphOutlineA(dc, '*', GGO_METRICS, gm, 0, nullptr, &identite) == GDI_ERROR || !GetTextMetricsA(dc, &tm))
        return false;
    *ascent = tm.tmAscent;
    return true;
}

void marquegrilleenjeu(HDC dc) {
    if (_grinombre <= 1 || _grillenjeu < 1 || _grillenjeu > 5) return;
    short x1, y1, x2, y2;
    boiteetoile(_grillenjeu, &x1, &y1, &x2, &y2);
    // The "*" of a text face stands high in its line and is small: its ink is measured and centred in the
    // box instead, at the largest size that fits.
    static int hauteur = 0;
    HFONT f = nullptr;
    GLYPHMETRICS gm;
    int ascent = 0;
    for (int h = hauteur ? hauteur : 3 * (y2 - y1) / 2; h >= 6 && !f; h--) {
        f = policeetoile(h);
        HGDIOBJ avant = SelectObject(dc, f);
        bool tient = encreetoile(dc, &gm, &ascent) && (int)gm.gmBlackBoxX <= x2 - x1 && (int)gm.gmBlackBoxY <= y2 - y1;
        SelectObject(dc, avant);
        if (tient) {
            hauteur = h;
        } else {
            DeleteObject(f);
            f = nullptr;
        }
    }
    if (!f) return;
    HGDIOBJ avant = SelectObject(dc, f);
    UINT alignement = SetTextAlign(dc, TA_LEFT | TA_TOP);
    int fond = SetBkMode(dc, TRANSPARENT);
    COLORREF couleur = SetTextColor(dc, 0xff0000);
    int x = x1 + (x2 - x1 - (int)gm.gmBlackBoxX) / 2 - gm.gmptGlyphOrigin.x;
    int y = y1 + (y2 - y1 - (int)gm.gmBlackBoxY) / 2 - (ascent - gm.gmptGlyphOrigin.y);
    TextOutA(dc, x, y, "*", 1);
    SetTextColor(dc, couleur);
    SetBkMode(dc, fond);
    SetTextAlign(dc, alignement);
    SelectObject(dc, avant);
    DeleteObject(f);
}

void killpoliceboutons() {
    if (!_policeboutons) return;
    // A font is deleted only once no control holds it.
    for (int i = 0; i < bo_nombre; i++) {
        HWND h = *_boutonhandles[i];
        if (h && IsWindow(h) && (HFONT)SendMessageA(h, WM_GETFONT, 0, 0) == _policeboutons)
            SendMessageA(h, WM_SETFONT, 0, 0);
    }
    DeleteObject(_policeboutons);
    _policeboutons = nullptr;
}
