// Main window region, placement and metrics through the window system.
#include <windows.h>

#include <vector>

#include "shell/buttons.h"
#include "shell/gridpage.h"
#include "shell/outputdevice.h"
#include "shell/splash.h"
#include "shell/win_layers.h"
#include "shell/windowproc.h"
#include "shell/windowshape.h"

// Works out the shape and place of the main window. recalcureg leads: it measures the frame, lays
// out and positions the window, builds the grid's region in _hexaregion, then joins it with the
// caption strip and button column into _regionprin. That order matters, since the shapes use the
// frame offsets and the device centre set by the steps before. appliqueregprin then hands the
// window a copy, and _fenetreregion remembers who has it so that an unchanged region is not
// applied again.
clawinregion _regionprin;
clawinregion _hexaregion;
// The window that already wears the present _regionprin; nullptr makes the next appliqueregprin
// set it.
HWND _fenetreregion = nullptr;
// Set when ramenefenetre moved the start position; mainwinposornot consumes it once, when the full
// size can be used.
byte _fenetreramenee = 0;

static short sh(int v) { return static_cast<short>(v); }

clawinregion::clawinregion(HWND window) : region(nullptr), dx(6), dy(32), created(0) {
    vieuxclear();
    if (window) decalaset(window);
}

clawinregion::~clawinregion() { kill(); }

// Region coordinates count from the window's outer corner, drawing from the client corner; dx, dy
// is the gap. A window at (100, 100) whose client area starts at (108, 131) gives 8 and 31.
void clawinregion::decalaset(HWND window) {
    RECT wr = {0, 0, 0, 0};
    POINT o = {0, 0};
    GetWindowRect(window, &wr);
    ClientToScreen(window, &o);
    dx = sh(o.x - wr.left);
    dy = sh(o.y - wr.top);
}

void clawinregion::add(HRGN other) { CombineRgn(region, region, other, RGN_OR); }

void clawinregion::intersec(HRGN other) { CombineRgn(region, region, other, RGN_AND); }

// Takes ownership: the shape is merged into region and the handle deleted, so the caller must not
// use it afterwards.
void clawinregion::addcreate(HRGN other) {
    add(other);
    DeleteObject(other);
}

void clawinregion::addellipse(short x, short y, short w, short h) {
    addcreate(CreateEllipticRgn(x - w / 2, y - h / 2, x + w / 2, y + h / 2));
}

void clawinregion::addrectanglen(short x, short y, short w, short h) {
    addcreate(CreateRectRgn(x, y, x + w, y + h));
}

void clawinregion::addrectanglec(short x, short y, short w, short h) {
    addcreate(CreateRectRgn(x - w / 2, y - h / 2, x + w / 2, y + h / 2));
}

// The cast needs ybpoint to have the memory layout of POINT, two 32-bit integers, x first.
void clawinregion::addpolygone(const ybpoint *pts, short n) {
    if (n <= 0) return;
    addcreate(CreatePolygonRgn(reinterpret_cast<const POINT *>(pts), n, ALTERNATE));
}

void clawinregion::move(short x, short y) { OffsetRgn(region, x, y); }

// Overwrites the handle without deleting it, so a region still held must go through kill first.
// The empty region is needed because CombineRgn only writes into an existing one.
void clawinregion::vieuxclear() {
    region = CreateRectRgn(0, 0, 0, 0);
    created = 1;
}

void clawinregion::nouvoclear() {
    kill();
    nouvocreate();
}

void clawinregion::nouvocreate() {
    if (!created) vieuxclear();
}

void clawinregion::kill() {
    if (created && region) DeleteObject(region);
    region = nullptr;
    created = 0;
}

void clawinpix::sethd(HWND window) {
    RECT wr = {0, 0, 0, 0}, cr = {0, 0, 0, 0};
    POINT o = {0, 0};
    GetWindowRect(window, &wr);
    GetClientRect(window, &cr);
    ClientToScreen(window, &o);
    wintop = sh(wr.top);
    winleft = sh(wr.left);
    winwid = sh(wr.right - wr.left);
    winhgt = sh(wr.bottom - wr.top);
    decaly = sh(o.y - wr.top);
    decalx = sh(o.x - wr.left);
    clitop = sh(cr.top);
    clileft = sh(cr.left);
    cliwid = sh(cr.right - cr.left);
    clihgt = sh(cr.bottom - cr.top);
}

void getsizefenetre(HWND window) {
    RECT r = {0, 0, 0, 0};
    GetClientRect(window, &r);
    _largeurfenetre = sh(r.right - r.left);
    _hauteurfenetre = sh(r.bottom - r.top);
    _xmidfenetre = sh(_largeurfenetre / 2);
    _ymidfenetre = sh(_hauteurfenetre / 2);
}

void recalcureg(HWND window) {
    _grilleram[_grillactu].fautcoordentableaux();
    windecalagautres(window);
    killfenetrefond();
    calcuposiregion();
    crearegiongrille();
    composeregionprin();
    // Set last: while it is still 0, the positioning done inside calcuposiregion leaves a pending
    // _fenetreramenee for a later call.
    _posiregok = 1;
}

void calcuposiregion() {
    if (calcudispo(_regionprin.dx, _regionprin.dy)) setgriwinposition(_hwndmainwin);
}

// The union of the regions, which are deleted; the list must not be empty.
static HRGN unionpaires(std::vector<HRGN> &parts) {
    // With five parts, step 1 joins 0+1 and 2+3, step 2 joins 0+2, and step 4 joins 0+4; part 0
    // then holds everything.
    for (size_t pas = 1; pas < parts.size(); pas *= 2)
        for (size_t i = 0; i + pas < parts.size(); i += 2 * pas) {
            CombineRgn(parts[i], parts[i], parts[i + pas], RGN_OR);
            DeleteObject(parts[i + pas]);
        }
    return parts[0];
}

void crearegiongrille() {
    clagripage &g = _grilleram[_grillactu];
    cladevout &dev = *_pdevactu;
    g.fautcoordentableaux();
    _hexaregion.nouvoclear();
    if (_hwndmainwin) _hexaregion.decalaset(_hwndmainwin);
    short dx = _hexaregion.dx, dy = _hexaregion.dy;
    // Without both tables the region stays empty, and the main region is just the strip and the
    // column.
    if (!g.flag(clagririvu::bf_celltable) || !g.flag(clagririvu::bf_hexatable)) return;
    short p = g.sizepx;
    short x, y;
    if (g.testaffi(8)) {
        for (short c = 1; c <= g.nbcells; c++) {
            pointregionwin(dev, g.getcacentrix(c), g.getcacentry(c), dx, dy, &x, &y);
            _hexaregion.addellipse(x, y, sh(8 * p / 10), sh(8 * p / 10));
        }
        for (short h = 1; h <= g.nbhexas; h++) {
            // Points up to nbcomplete get a full disc, later ones a small dot: for a size of 40
            // the diameters are 40 and 8, against 32 for cells.
            short d = h <= g.nbcomplete ? p : sh(p / 5);
            pointregionwin(dev, g.gethexacentrix(h), g.gethexacentry(h), dx, dy, &x, &y);
            _hexaregion.addellipse(x, y, d, d);
        }
    } else {
        // Joined in pairs, then pairs of pairs: each union stays small, where adding one hexagon at a time
        // to the whole grown region costs the size of that region every time.
        std::vector<HRGN> parts;
        // Six corners plus the first repeated; polyregionhexa fills the buffer and returns 7
        // before CreatePolygonRgn reads it.
        ybpoint pts[7];
        for (short h = 1; h <= g.nbcomplete; h++)
            parts.push_back(CreatePolygonRgn(reinterpret_cast<const POINT *>(pts),
                                             polyregionhexa(g, dev, h, dx, dy, pts), ALTERNATE));
        if (!parts.empty()) _hexaregion.addcreate(unionpaires(parts));
    }
    ybpoint t[4];
    // Both arrows of an axis go in as soon as either can scroll, so reaching one end does not
    // change their part of the region.
    if (_flechokdroite || _flechokgauche) {
        translapoint(_grifledroite, t, 4, dx, dy);
        _hexaregion.addpolygone(t, 4);
        translapoint(_griflegauche, t, 4, dx, dy);
        _hexaregion.addpolygone(t, 4);
    }
    if (_flechokhaut || _flechokbas) {
        translapoint(_griflehaut, t, 4, dx, dy);
        _hexaregion.addpolygone(t, 4);
        translapoint(_griflebas, t, 4, dx, dy);
        _hexaregion.addpolygone(t, 4);
    }
    // Cuts away whatever scrolling pushed outside the grid's box, including hexagons that would
    // lie under the button column.
    HRGN cut = CreateRectRgn(dx + _margauche, dy, dx + _margauche + _besoingrigauche + _besoingridroite,
                             dy + _besoingrihaut + _besoingribas);
    _hexaregion.intersec(cut);
    DeleteObject(cut);
}

void composeregionprin() {
    short dx = _regionprin.dx, dy = _regionprin.dy;
    HRGN all = CreateRectRgn(dx + _xprembou - 20, 0, dx + _xprembou - 20 + 110, dy);
    // The column ends at dx + _xprembou + 40, which is where the grid's box starts, as _margauche
    // is _xprembou + 40.
    HRGN col = CreateRectRgn(dx + _xprembou - 10, dy, dx + _xprembou - 10 + 50, dy + _ysuibou + 10);
    // taillegrifen reads this bottom edge to keep the window tall enough for the buttons.
    _fenetrebouthgt = sh(dy + _ysuibou + 10);
    CombineRgn(all, all, col, RGN_OR);
    DeleteObject(col);
    CombineRgn(all, all, _hexaregion.region, RGN_OR);
    // An equal layout keeps the region the window has: applying it again would redraw the whole window.
    if (!EqualRgn(all, _regionprin.region)) _fenetreregion = nullptr;
    // The window keeps only copies of this region (see appliqueregprin), so the old one is ours.
    _regionprin.kill();
    _regionprin.vieuxclear();
    _regionprin.addcreate(all);
}

void appliqueregprin(HWND window) {
    // Applying a region redraws the whole window, its buttons included: not when it already has this one.
    if (window == _fenetreregion) return;
    // The window system takes ownership of the region it is given: hand it a copy, so that the
    // region kept here stays valid for the next paint.
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(copy, _regionprin.region, nullptr, RGN_COPY);
    // On success the system owns the copy. On failure it is still ours to delete, and
    // _fenetreregion stays as it was, so the next call tries again.
    if (SetWindowRgn(window, copy, TRUE))
        _fenetreregion = window;
    else
        DeleteObject(copy);
}

void calcuregmini(HWND window) {
    _posiregok = 1;
    windecalagautres(window);
    _regionprin.addellipse(sh(_demleft + _demwid / 2), sh(_demtop + _demhgt / 2), 30, 30);
    // The disc changed the region, so forget who has it; otherwise appliqueregprin could return
    // early.
    _fenetreregion = nullptr;
    appliqueregprin(window);
}

void windecalagautres(HWND window) { _regionprin.decalaset(window); }

// The work area of the monitor nearest to a screen rectangle.
static bool zonetravail(RECT vue, RECT *work) {
    MONITORINFO m;
    // GetMonitorInfo fails unless the structure's size is filled in first.
    m.cbSize = sizeof m;
    if (!GetMonitorInfoA(MonitorFromRect(&vue, MONITOR_DEFAULTTONEAREST), &m)) return false;
    *work = m.rcWork;
    return true;
}

void mainwinposornot() {
    UINT show = _prinafficher ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    short dx = _regionprin.dx, dy = _regionprin.dy;
    if (_mode == mo_regles) {
        // Client size plus frame, the bottom border taken as thick as a side one: 800 x 600 with
        // dx 8 and dy 31 gives 816 x 639.
        SetWindowPos(_hwndmainwin, HWND_TOP, _prinleft, _printop, 2 * dx + _fenetreglewid,
                     dy + _fenetreglehgt + dx, show);
        return;
    }
    taillegrifen();
    if (_fenetreramenee && _posiregok && !_griderriere) {
        // The window's size is known only now, at the first layout after a position was brought back.
        _fenetreramenee = 0;
        RECT work;
        if (zonetravail({_craleft, _cratop, _craleft + _crawid, _cratop + _crahgt}, &work)) {
            // First the whole window is brought in, then the strip and column get the last word if
            // it does not fit. A left of 1500 with width 980 on a work area 0..1920 becomes 940.
            // taillegrifen must run again because _craleft and _cratop are copies of the position
            // just changed.
            ramenetout(&_prinleft, &_printop, _crawid, _crahgt, work.left, work.top, work.right, work.bottom);
            ramenedanstravail(&_prinleft, &_printop, dx, dy, work.left, work.top, work.right, work.bottom);
            taillegrifen();
        }
    }
    SetWindowPos(_hwndmainwin, HWND_TOP, _craleft, _cratop, _crawid, _crahgt, show);
}

void setgriwinposition(HWND) {
    // SetWindowPos sends messages to the window procedure before it returns, so the block must
    // surround it; a counter lets blocks nest.
    _bloquegripaint++;
    mainwinposornot();
    _bloquegripaint--;
}

// Only hides; showing is left to the SWP_SHOWWINDOW flag in mainwinposornot.
void mainwinshowornot() {
    if (!_prinafficher) ShowWindow(_hwndmainwin, SW_HIDE);
}

void getwinposition(HWND window, const RECT *moving) {
    RECT r = {0, 0, 0, 0};
    if (moving)
        r = *moving;
    else
        GetWindowRect(window, &r);
    // Only the corner is kept, as the size comes from the layout.
    _prinleft = sh(r.left);
    _printop = sh(r.top);
}

void ramenefenetre() {
    boutonplan plan[bo_nombre];
    planboutons(plan);   // the column's bottom, before the buttons exist
    short dx = _regionprin.dx, dy = _regionprin.dy;
    RECT work;
    // The window's size is not used here: the rectangle reaches just to the strip's right edge
    // (-20 + 110 = 90) and the column's bottom.
    if (!zonetravail({_prinleft, _printop, _prinleft + dx + _xprembou + 90, _printop + dy + _ysuibou + 10}, &work))
        return;
    short left = _prinleft, top = _printop;
    ramenedanstravail(&_prinleft, &_printop, dx, dy, work.left, work.top, work.right, work.bottom);
    _fenetreramenee = left != _prinleft || top != _printop;
}

void fenetraffiregle(HWND window) {
    // A null region gives back the full rectangle. _mode must already be mo_regles, or
    // mainwinposornot would use the grid's size.
    SetWindowRgn(window, nullptr, TRUE);
    _fenetreregion = nullptr;
    mainwinposornot();
}
