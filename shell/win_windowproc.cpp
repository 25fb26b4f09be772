// The window procedure shared by the main and splash windows: messages, commands, clicks and the paint.
#include <windows.h>

#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/rectangle.h"
#include "foundation/scalars.h"
#include "foundation/startup.h"
#include "foundation/textsearch.h"
#include "foundation/trace.h"
#include "foundation/unscramble.h"
#include "foundation/win_drawobjects.h"
#include "foundation/win_startup.h"
#include "foundation/xtexts.h"
#include "shell/catalogue.h"
#include "shell/chronos.h"
#include "shell/commands.h"
#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/gridpasses.h"
#include "shell/messages.h"
#include "shell/outputdevice.h"
#include "shell/playcontroller.h"
#include "shell/rulespages.h"
#include "shell/sound.h"
#include "shell/undo.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "shell/win_chronos.h"
#include "shell/win_cursors.h"
#include "shell/win_layers.h"
#include "shell/win_splash.h"
#include "shell/win_windowproc.h"
#include "shell/windowshape.h"

HINSTANCE _globalhinst = nullptr;
byte _horsnormale = 0;

namespace {

// The chronometer timer of the main window.
const UINT_PTR minuteriechrono = 1;

// Kinds of box of boitemessage.
enum { bm_ok = 0, bm_ouinon = 1, bm_okannule = 2 };

// Message n of the current language in a box of the given kind.
byte boitemessage(short n, short kind, unsigned int style, const char* a = "", const char* b = "") {
    gstring text;
    createmsg(text, n, a, b);
    if (kind == bm_ouinon) return winboxouinon(text.text, style);
    if (kind == bm_okannule) return winboxokcancel(text.text, style);
    winvalider(text.text, style);
    return 1;
}

// The device point of a client position, on the current output device.
void pointdevice(LPARAM lparam, int* px, int* py, short* x, short* y) {
    *px = (short)LOWORD(lparam);
    *py = (short)HIWORD(lparam);
    clientversdevice(*_pdevactu, *px, *py, x, y);
}

// A command refused while another one runs, typically one whose box is open.
void refus() {
    bip(800, 5);
    bip(1200, 5);
}

// Set by "X" around the close message it sends: that close runs inside the command's own guard.
byte _fermeparx = 0;

// The close question. The pause ends with the box whatever the answer, so that none stays open.
void fermeture(HWND window) {
    chronometrer(0);
    if (boitemessage(ms_quitte, bm_ouinon, sb_stopdeuxieme)) DestroyWindow(window);
    chronometrer(1);
}

// The close box, like a command, waits for the running command: one close question at a time, and
// none over another box.
void fermeturegardee(HWND window) {
    byte parx = _fermeparx;
    _fermeparx = 0;   // a close arriving while this question is open is the player's, not "X"'s
    if (parx) {
        fermeture(window);
    } else if (_boutignore > 0) {
        refus();
    } else {
        boutonbloquer();
        fermeture(window);
        boutonlaisser();
    }
}

// Minimised, the window is the system's icon: no splash is left over from the start, and no region cuts
// the icon's title away (the next paint shapes the window again). A minimised game is not played.
void reduite(HWND window) {
    pauseicone(1);
    if (_visiblune) {
        ShowWindow(_fenetredem, SW_HIDE);
        _visiblune = 0;
    }
    SetWindowRgn(window, nullptr, TRUE);
    _fenetreregion = nullptr;
}

// Restored after it was maximised or minimised, the window goes back to the place the system kept for it,
// which a layout made meanwhile did not set (it placed the maximised or minimised window): the next paint
// lays it out and places it again.
// Only the window's own states count: SIZE_MAXSHOW and SIZE_MAXHIDE tell of other windows.
void etatfenetre(HWND window, WPARAM genre) {
    if (genre == SIZE_MINIMIZED) reduite(window);
    if (genre == SIZE_RESTORED || genre == SIZE_MAXIMIZED) pauseicone(0);
    if (genre == SIZE_MINIMIZED || genre == SIZE_MAXIMIZED) {
        _horsnormale = 1;
    } else if (genre == SIZE_RESTORED && _horsnormale) {
        _horsnormale = 0;
        _posiregok = 0;
        if (_prinafficher) lancerunpaint(window);
    }
}

void sequenceinfo() {
    chronometrer(0);
    gstring cells;
    cells.set(vi(_grilleram[0].nbcells));
    for (short n = 1; n <= 6; n++) {
        short msg = messageinfo(n);
        if (n == 6) {
            boitemessage(msg, bm_ok, sb_information);
            break;
        }
        byte ok = msg == ms_info1
                      ? boitemessage(msg, bm_okannule, sb_information, _grilleram[0].nom.text, cells.text)
                      : boitemessage(msg, bm_okannule, sb_information);
        if (!ok) break;
    }
    chronometrer(1);
}

void changetaille(short step) {
    _taillechoisie = taillecommande(_taillechoisie, step);
    reaffigri();
    _raffiboutons = 1;
    settailleprin(_taillechoisie);
    killfenetrefond();
    _ptgriactu->setmodaffi(_ptgriactu->displaymode);
}

void pagesregle(HWND window) {
    if (_mode == mo_regles) {
        if (_grillenjeu >= 1) {
            _mgridraw = grillecharger(window, _grillenjeu, "", 0);
            // The parked copy gives every cell, so the saved text's lines that the load queued would only
            // bring back values erased since the save.
            _listepossuval.clear();
            _ptgriactu->setactudatabis(_grilluderval.text);
            setmode(mo_jeu);
            _boutondefaire.setfrom(_faireniveau, _faireliste);
            showwinboutons(SW_SHOW);
            // The load's resume ended the visit's pause: a second one here would end the pause of a box
            // still open.
        } else {
            setmode(mo_sansgrille);
            _boutondefaire.clear();
        }
        reaffigri();
        return;
    }
    _contraffi = 0;
    if (_grillenjeu >= 1) {
        chronometrer(0);
        _ptgriactu->getactudata(3, _grilluderval);
        _faireniveau = _boutondefaire.moveto(_faireliste);
    }
    _reglepage = _reglepadeb;
    setmode(mo_regles);
    _flechokdroite = _flechokgauche = _flechokhaut = _flechokbas = 0;
    showwinboutons(SW_HIDE);
    fenetraffiregle(window);
    reaffigri();
}

void commande(HWND window, short id) {
    switch (id) {
    case cm_flechegauche: case cm_flechedroite: case cm_flechehaut: case cm_flechebas: decalagribouton(id); break;
    case cm_nucinq: nombreclic(5); break;
    case cm_nudeux: nombreclic(2); break;
    case cm_defaire: coupdefaire(0); reaffigri(); break;
    case cm_faire: coupdefaire(1); reaffigri(); break;
    case cm_gros: changetaille(10); break;
    case cm_info: sequenceinfo(); break;
    case cm_petit: changetaille(-10); break;
    case cm_nuquat: nombreclic(4); break;
    case cm_quit:
        _fermeparx = 1;
        SendMessageA(_hwndmainwin, WM_CLOSE, 0, 0);
        _fermeparx = 0;
        break;
    case cm_regle: pagesregle(window); break;
    case cm_regprec: _reglepage = pageregleapres(_reglepage, -1); reaffigri(); break;
    case cm_regsui: _reglepage = pageregleapres(_reglepage, 1); reaffigri(); break;
    case cm_refixe:
        chronometrer(0);
        if (boitemessage(ms_refixe, bm_ouinon, sb_exclamationdeuxieme)) {
            _ptgriactu->retourafixe();
            reaffigri();
            _boutondefaire.clear();
            if (_grillenjeu >= 0 && _grillenjeu < 6) _resolutime[_grillenjeu].clear();
        }
        chronometrer(1);
        break;
    case cm_save: sauvegrillenjeu(); break;
    case cm_nusix: nombreclic(6); break;
    case cm_nutrois: nombreclic(3); break;
    case cm_numun: nombreclic(1); break;
    case cm_nuzero: nombreclic(0); break;
    case cm_gricinq: _mgridraw = grillecharger(window, 5, "", 1); break;
    case cm_grideux: _mgridraw = grillecharger(window, 2, "", 1); break;
    case cm_griquat: _mgridraw = grillecharger(window, 4, "", 1); break;
    case cm_gritrois: _mgridraw = grillecharger(window, 3, "", 1); break;
    case cm_griun: _mgridraw = grillecharger(window, 1, "", 1); break;
    case cm_rosbif:
        _globish = 1 - _globish;
        langueboites();
        chronometrer(0);
        winvalider(_globish ? "English" : noncrypte("Fran\xe7" "ais"), sb_information);
        chronometrer(1);
        break;
    default: break;   // the text controls' id and the unnamed ids do nothing
    }
}

void mouvement(LPARAM lparam) {
    static gstring gruplico;
    fixecursouris(1);
    if (_mode == mo_regles) return;
    pointdevice(lparam, &_mxdown, &_mydown, &_screenmovex, &_screenmovey);
    short cell = _ptgriactu->caseproche(_screenmovex, _screenmovey);
    gstring caption;
    if (cell > 0) _ptgriactu->ecricalignouv(caption, 1, cell, _xblanc);
    if (!strugal(caption.text, gruplico.text)) {
        gruplico.gset(caption);
        if (_hbtlicolo) SetWindowTextA(_hbtlicolo, gruplico.text);
    }
    if (cell > 0)
        _souronhexa = 0;
    else
        _souronhexa = _ptgriactu->hexapartproche(_screenmovex, _screenmovey) > 0 ? 1 : 0;
}

void clicgauche(LPARAM lparam) {
    pointdevice(lparam, &_mxup, &_myup, &_screenupx, &_screenupy);
    const byte actives[4] = {_flechokdroite, _flechokgauche, _flechokhaut, _flechokbas};
    const short boutons[4] = {cm_flechedroite, cm_flechegauche, cm_flechehaut, cm_flechebas};
    byte pris = 0;
    for (short k = 0; k < 4; k++) {
        if (actives[k] && dansfleche(_mxup, _myup, _posifleche[k])) {
            decalagribouton(boutons[k]);
            pris = 1;
        }
    }
    if (pris) return;
    short cell = _ptgriactu->caseproche(_screendownx, _screendowny);
    short point = _ptgriactu->pointproche(_screendownx, _screendowny);
    if (_mode != mo_jeu) return;
    if (cell > 0) {
        _casactu = cell;
        reaffigricase(cell);
        _ptgriactu->ajustepossicase();
        posevaleur();
        return;
    }
    if (point <= 0) return;
    short genre = genreclicpoint(_screendownx, _screendowny, _screenupx, _screenupy);
    if (genre == 1) {
        decalagrisouris((short)(_screenupx - _screendownx), (short)(_screenupy - _screendowny));
    } else if (genre == 2) {
        marquepointclic(point);
        reaffigri();
    }
}

void clicdroit(LPARAM lparam) {
    _mxup = (short)LOWORD(lparam);
    _myup = (short)HIWORD(lparam);
    clientversdevice(*_pdevactu, _mxdown, _mydown, &_screendownx, &_screendowny);
    if (_mode != mo_jeu) return;
    short cell = _ptgriactu->caseproche(_screendownx, _screendowny);
    if (cell <= 0) return;
    _casactu = cell;
    reaffigricase(cell);
    structcase& c = _ptgriactu->celltable[cell];
    if (_cavipozerini == 0 && c.possuser == 0) {
        c.possuser = 63;
        return;
    }
    short n = _ptgriactu->possiproche(cell, _screendownx, _screendowny);
    if (n > 0) {
        _ptgriactu->possinverse(cell, n);
        reaffigricase(cell);
    }
}

// The background pass drawn into a new grid-background layer, after something dropped it.
void fondgrille(HWND window, HDC paintdc) {
    cladevout& dev = *_pdevactu;
    creagrillefond(window, paintdc);
    HDC mem = CreateCompatibleDC(paintdc);
    HGDIOBJ old = SelectObject(mem, _grillefond);
    dev.hdc = mem;
    _grilleram[0].dessingrifond(dev, 0, 0xff0000, 0xff0000);
    // Released here, so that the full layer can be made as its copy.
    SelectObject(mem, old);
    DeleteDC(mem);
}

// The finishing pass and, in play, the marked lattice points, drawn into the context of dev.
void finition(cladevout& dev) {
    if (_mode != mo_regles)
        _grilleram[0].dessingrifin(dev, 0, 0xff0000, 0xff0000);
    else
        reglefincrochet(dev);
    _grilleram[0].setlocagrideux(0, dev);
    if (_mode == mo_jeu) {
        hexaplacer(_hexantepen, 0x00a5ff);
        hexaplacer(_hexavantder, 0x00ff00);
        hexaplacer(_hexadernier, 0x0000ff);
    }
}

// The three layers composed off screen, in contexts compatible with the screen's, and the window's region applied.
void couches(HWND window, HDC ecran) {
    cladevout& dev = *_pdevactu;
    if (!_grifondcreated) fondgrille(window, ecran);
    creagrilletout(window, ecran);
    HDC memtout = CreateCompatibleDC(ecran);
    HGDIOBJ oldtout = SelectObject(memtout, _grilletout);
    dev.hdc = memtout;
    finition(dev);
    dev.hdc = ecran;
    SelectObject(memtout, oldtout);
    DeleteDC(memtout);
    videreserve();
    if (_griderriere) {
        _griderriere = 0;
        taillegrifen();
    }
    if (_mode != mo_regles) appliqueregprin(window); // the rules pages keep the whole client area
}

// The full layer copied to the paint context; the splash hidden and the main window shown.
void montrecouches(HWND window, HDC paintdc) {
    HDC memtout = CreateCompatibleDC(paintdc);
    HGDIOBJ oldtout = SelectObject(memtout, _grilletout);
    BitBlt(paintdc, 0, 0, _fenfondwid, _fenfondhgt, memtout, 0, 0, SRCCOPY);
    SelectObject(memtout, oldtout);
    DeleteDC(memtout);
    if (_visiblune) {
        ShowWindow(_fenetredem, SW_HIDE);
        _visiblune = 0;
    }
    ShowWindow(window, SW_SHOW);
}

// One cell's box of the full layer made again: the grid background copied back over it, then what the finishing
// pass and the marked points draw there, clipped to it; then the box is copied to the window.
void couchescase(HDC windowdc, short cell) {
    cladevout& dev = *_pdevactu;
    _grilleram[0].setlocagrideux(0, dev);
    short l, t, r, b;
    boitecase(_grilleram[0], dev, cell, &l, &t, &r, &b);
    l = l < 0 ? (short)0 : l;
    t = t < 0 ? (short)0 : t;
    r = r > _fenfondwid ? (short)_fenfondwid : r;
    b = b > _fenfondhgt ? (short)_fenfondhgt : b;
    if (l >= r || t >= b) return;  // the box lies outside the layers
    HDC memfond = CreateCompatibleDC(windowdc);
    HDC memtout = CreateCompatibleDC(windowdc);
    HGDIOBJ oldfond = SelectObject(memfond, _grillefond);
    HGDIOBJ oldtout = SelectObject(memtout, _grilletout);
    BitBlt(memtout, l, t, r - l, b - t, memfond, l, t, SRCCOPY);
    SelectObject(memfond, oldfond);
    DeleteDC(memfond);
    IntersectClipRect(memtout, l, t, r, b);
    _zonelimitee = 1;
    _zonegauche = l;
    _zonehaut = t;
    _zonedroite = r;
    _zonebas = b;
    dev.hdc = memtout;
    finition(dev);
    _zonelimitee = 0;
    SelectClipRgn(memtout, nullptr);
    // Left of the grid the window shows the button column, which the layer does not hold.
    short g = l > _margauche ? l : _margauche;
    if (g < r) BitBlt(windowdc, g, t, r - g, b - t, memtout, g, t, SRCCOPY);
    dev.hdc = windowdc;
    SelectObject(memtout, oldtout);
    DeleteDC(memtout);
}

// The button column's background, the current value, the version, the level and the grid-in-play mark.
void colonnejeu() {
    cladevout& dev = *_pdevactu;
    dev.setgeocrayonpix(1, 0);
    dev.setcreabrosse(0xffff00);
    dev.deverectab((short)(_xprembou - 10), 0, (short)(_xprembou + 40), (short)(_ysuibou + 10));
    // A new font replaces the selected one, so each is selected once made.
    dev.setpolice(24, 8, 0, 0, 600, "Times New Roman", 0xff00ff);
    dev.ecripixab(_bt3x, _bt3y, vi(_nombractu), 1);
    dev.setpolice(16, 5, 0, 0, 600, "Arial", 0xff0000);
    gstring texte;
    texte.set("V.", vi(_proversion));
    texte.cat(".", vi(_sousversion));
    dev.ecripixab((short)(_gr6x + 5), _versy, texte.text, 1);
    gstring niveau;
    _grilleram[0].libgriniveaubis(niveau, 11, 0);
    texte.set("Niv.", niveau.text);
    dev.ecripixab((short)(_gr6x + 5), _gr6y, texte.text, 1);
    dev.finpolice();
    marquegrilleenjeu(dev.hdc);
}

// Grid slot 0 bound to the current device, as every paint does before drawing.
void liegrille() {
    clagripage& g = _grilleram[0];
    g.indicedev = 0;
    g.setindice(0);
    g.setdevice(0, _pdevactu);
    g.sizemmf = _kasemilli;
    g.charpx = _pdevactu->ammxtopix(_kasemilli);
}

// The layout, the layers and the window's region are made before the paint context is taken: that context then
// covers the window as it now stands (after a layout the copy of the layers is not cut to the area the window had
// before, which tore the frames of a new layout) and is not made again for a region applied after it. Until then
// the screen's context is the model of the layers and of the devices.
void peinture(HWND window) {
    sablierdeb();
    HDC ecran = GetDC(nullptr);
    getalldevice(ecran);
    byte disposition = !_posiregok;
    if (disposition) {
        // The window's own pending area is taken back before it is placed (Wine places a window that has one
        // several times slower) and asked again once it stands, so that the paint context covers all of it.
        RedrawWindow(window, nullptr, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
        recalcureg(window);
        _griderriere = 0;
        taillegrifen();
        mainwinposornot();
    }
    bondevactu();
    _pdevactu->hdc = ecran;
    if (_effacetout) {
        _effacetout = 0;
        verifenetrefond(window, ecran);
    }
    liegrille();
    if (_messaboucle) couches(window, ecran);
    ReleaseDC(nullptr, ecran);
    if (disposition) RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    _pdevactu->hdc = dc;
    if (_messaboucle) montrecouches(window, dc);
    if (_mode == mo_regles)
        wpaintpagederegle();
    else
        wpaintgrillajouer();
    if (_mode == mo_jeu) colonnejeu();
    ShowWindow(window, SW_SHOW);
    EndPaint(window, &ps);
    sablierfin();
    if (_flechaide && (_flechokdroite || _flechokgauche || _flechokhaut || _flechokbas)) {
        _flechaide = 0;
        chronometrer(0);
        boitemessage(ms_aidefleches, bm_ok, sb_information);
        chronometrer(1);
    }
    if (_bravo) {
        // Cleared first: a paint inside the box's own message loop must not announce it again.
        _bravo = 0;
        bip(800, 80);
        bip(1200, 35);
        bip(1600, 35);
        chronometrer(0);
        boitemessage(ms_bravo, bm_ok, sb_information, vi(_grillenjeu));
        chronometrer(1);   // ends the pause; a solved grid does not run again
    }
}

// Whether the box of the cell alone can be painted: the last paint left the layout, the region and the layers as
// they stand, the window shows, and nothing wider than the cell waits to be drawn or announced.
byte peutpeindrecase(HWND window, short cell) {
    byte fleche = _flechokdroite || _flechokgauche || _flechokhaut || _flechokbas;
    return cell > 0 && cell <= _grilleram[0].nbcells && _messaboucle && _mode == mo_jeu && _posiregok &&
           !_griderriere && !_effacetout && _devoutok && _fenetreregion == window && _gritoutcreated && !_visiblune &&
           !_bravo && !_contraffi && !(_flechaide && fleche) && IsWindowVisible(window) && !IsIconic(window) &&
           !GetUpdateRect(window, nullptr, FALSE);
}

// The repaint of one cell's box, drawn at once through the window's own context rather than by a paint message:
// under Wine BeginPaint on the shaped window costs milliseconds whatever the area, GetDC microseconds while the
// region stays. 0 when it cannot be done so.
byte peinturecase(HWND window, short cell) {
    if (!peutpeindrecase(window, cell)) return 0;
    sablierdeb();
    // A cached context of the window, whose visible region (costly to compute on the shaped window) stays valid from
    // one click to the next. The buttons are not left out of it (which would cost more each time it is made
    // again for a new region): the box lies right of the button column.
    HDC dc = GetDCEx(window, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    bondevactu();
    _pdevactu->hdc = dc;
    liegrille();
    couchescase(dc, cell);
    wpaintgrillajouer();
    ReleaseDC(window, dc);
    sablierfin();
    return 1;
}

// Pointer and button messages: they act only for the main window.
byte messagesouris(UINT message) {
    return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
           message == WM_RBUTTONDOWN || message == WM_RBUTTONUP;
}

// The kind of window of one call.
short genrefenetre(HWND window) {
    if (window == nullptr) return fe_aucune;
    if (window == _hwndmainwin) return fe_principale;
    if (window == _fenetredem) return fe_demarrage;
    return fe_autre;
}

}  // namespace

LRESULT CALLBACK WindProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    wigardemessage garde;
    // The handlers decide from this call's kind, not from _quellefen, which nested messages change.
    const short quelle = genrefenetre(window);
    _quellefen = quelle;
    if (messagesouris(message) && quelle != fe_principale) return DefWindowProcA(window, message, wparam, lparam);
    LRESULT result = 0;
    switch (message) {
    case WM_CREATE:
        if (_quicreafen == fe_principale) {
            getsizefenetre(window);
            _devoutok = 0;
            retourcentre();
            if (_avechrono) SetTimer(window, minuteriechrono, _chronodelai, nullptr);
        }
        _quicreafen = fe_autre;
        result = 1;
        break;
    case WM_DESTROY:
        if (quelle == fe_principale) {
            KillTimer(window, minuteriechrono);
            destrucursou();
            killpoliceboutons();
            killpolicechrono();
            PostQuitMessage(0);
            _hwndmainwin = nullptr;
        }
        break;
    case WM_PAINT:
        if (quelle == fe_demarrage) {
            PAINTSTRUCT ps;
            paintimademarre(&ps);
        }
        else if (quelle == fe_principale)
            peinture(window);
        else
            return DefWindowProcA(window, message, wparam, lparam);
        result = 1;
        break;
    case WM_CLOSE:
        if (quelle == fe_demarrage) {
            if (_visiblune) fermeimadem();
        } else if (quelle == fe_principale) {
            fermeturegardee(window);
        }
        break;
    case WM_ERASEBKGND: break;
    case WM_SETCURSOR: result = 1; break;
    case WM_COMMAND:
        if (HIWORD(wparam) == 0) {
            if (_boutignore > 0) {
                refus();
            } else {
                boutonbloquer();
                commande(window, (short)LOWORD(wparam));
                boutonlaisser();
            }
        }
        break;
    case WM_TIMER:
        if (LOWORD(wparam) == minuteriechrono) affichronocourt();
        break;
    case WM_MOUSEMOVE: mouvement(lparam); break;
    case WM_LBUTTONDOWN:
        pointdevice(lparam, &_mxdown, &_mydown, &_screendownx, &_screendowny);
        result = 1;
        break;
    case WM_LBUTTONUP:
        clicgauche(lparam);
        result = 1;
        break;
    case WM_RBUTTONDOWN:
        _mxdown = (short)LOWORD(lparam);
        _mydown = (short)HIWORD(lparam);
        result = 1;
        break;
    case WM_RBUTTONUP: clicdroit(lparam); break;
    case WM_SIZE:
        if (quelle == fe_principale) etatfenetre(window, wparam);
        return DefWindowProcA(window, message, wparam, lparam);
    case WM_MOVING:
        // The remembered position is the main window's; the splash moves on its own.
        if (quelle == fe_principale) getwinposition(window, reinterpret_cast<const RECT*>(lparam));
        result = 1;
        break;
    default: return DefWindowProcA(window, message, wparam, lparam);
    }
    // Not for a main window destroyed by this message (its WM_DESTROY clears the handle).
    if (_mgridraw && quelle == fe_principale && window == _hwndmainwin && _bloquegripaint == 0) {
        short cell = _reafficase;
        reaffifait();
        if (_prinafficher && !peinturecase(_hwndmainwin, cell)) lancerunpaint(_hwndmainwin);
    }
    return result;
}
