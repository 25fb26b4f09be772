// Button column on Windows: the child controls of the main window, shown, hidden and enabled by mode.
#include <windows.h>

#include "shell/catalogue.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "shell/windowproc.h"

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
    for (int i = 0; i < bo_nombre; i++) {
        const boutonplan &p = plan[i];
        *_boutonhandles[i] = nullptr;
        if (!p.cree) continue;
        HWND h = p.statique ? creastatic(p.id, p.texte, p.x, p.y, p.w, p.h)
                            : creabouton(p.id, p.texte, p.x, p.y, p.w, p.h);
        *_boutonhandles[i] = h;
        if (h && p.statique) SendMessageA(h, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), 1);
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
        if (etat[i].actif >= 0) EnableWindow(h, etat[i].actif);
        if (etat[i].montre >= 0) ShowWindow(h, etat[i].montre ? SW_SHOW : SW_HIDE);
    }
}
