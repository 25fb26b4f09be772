// Main window layout arithmetic: extents, window size, scroll offsets, arrows and region shapes.
#include "shell/windowshape.h"

#include "engine/lattice.h"
#include "foundation/rectangle.h"
#include "foundation/startup.h"
#include "shell/appstate.h"
#include "shell/buttons.h"
#include "shell/commands.h"
#include "shell/gridpage.h"
#include "shell/outputdevice.h"
#include "shell/splash.h"

// Works out the main window's layout from the size of the current grid. calcudispo leads: it
// measures the grid, calcubesoins derives window size and the pixels that do not fit,
// decalaccordfleches limits the scroll offsets to those pixels, and calcufleches places the
// arrows. The scroll handlers only change the offsets and mark the layout stale, so the limits
// take effect at the next layout. The remaining functions place a window in the work area or
// convert grid points to window pixels.
clawinpix _clawinprin;

short _largeurfenetre = 0;
short _hauteurfenetre = 0;
short _xmidfenetre = 0;
short _ymidfenetre = 0;
byte _posiregok = 0;
short _margauche = 0;
short _besoingrigauche = 0, _besoingridroite = 0, _besoingrihaut = 0, _besoingribas = 0;
short _centregrillx = 0, _centregrilly = 0;
short _fenetregriwid = 980, _fenetregrihgt = 820;
short _fenetrebouthgt = 800;
short _maxifenlarg = 3000, _maxifenhaut = 1600;
short _manquedroite = 0, _manquebas = 0;
float _decalagrilladroite = 0.0f;
float _decalagrillenhaut = 0.0f;
byte _flechokdroite = 0, _flechokgauche = 0, _flechokhaut = 0, _flechokbas = 0;
ybpoint _grifledroite[4], _griflegauche[4], _griflehaut[4], _griflebas[4];
int _posifleche[4][4];
short _craleft = 0, _cratop = 0, _crawid = 0, _crahgt = 0;
short _prinleft = 60, _printop = 60;
short _fenetreglewid = 800, _fenetreglehgt = 600;
byte _griderriere = 1;

clawinpix::clawinpix() { clear(); }

void clawinpix::clear() {
    wintop = winleft = winwid = winhgt = 0;
    decaly = decalx = 0;
    clitop = clileft = cliwid = clihgt = 0;
}

static short pixsize() { return _grilleram[_grillactu].sizepx; }

static short sh(int v) { return static_cast<short>(v); }

// The arrows' size for the window the grid needs: an arrow is 2 K long across its axis and 2 k4 deep, and
// stands k2 from the edge of the grid's view.
struct taillefleche {
    int k, k2, k4;
};
static taillefleche tailleflechesfenetre() {
    int k = (_fenetregriwid + _fenetregrihgt) / 40;
    return taillefleche{k, k / 2, k / 4};
}

// The shortest view of the grid, along either axis, that holds both arrows of that axis with more than half
// an arrow's depth between them: a limit of the screen never brings them closer, whatever the window's
// position.
static int vueminifleches() {
    taillefleche t = tailleflechesfenetre();
    return 2 * t.k2 + 3 * t.k4 + 1;
}

void calcubesoins(short gauche, short droite, short haut, short bas, short dx, short dy) {
    _besoingrigauche = gauche;
    _besoingridroite = droite;
    _besoingrihaut = haut;
    _besoingribas = bas;
    _margauche = sh(_xprembou + 40);
    _centregrillx = sh(_margauche + _besoingrigauche);
    _centregrilly = _besoingrihaut;
    _fenetregriwid = sh(_margauche + _besoingrigauche + _besoingridroite + 2 * dx);
    _fenetregrihgt = sh(_besoingrihaut + _besoingribas + dy + dx);
    _maxifenhaut = sh(_hautecranpix - _printop - 30);
    _maxifenlarg = sh(_largecranpix - _prinleft);
    // Near or past the screen's edge the view keeps room for its arrows; the rest lies past the edge.
    int vue = vueminifleches();
    if (_maxifenhaut < dy + dx + vue) _maxifenhaut = sh(dy + dx + vue);
    if (_maxifenlarg < _margauche + 2 * dx + vue) _maxifenlarg = sh(_margauche + 2 * dx + vue);
    int bas2 = _fenetregrihgt - _maxifenhaut;
    int droite2 = _fenetregriwid - _maxifenlarg;
    _manquebas = sh(bas2 > 0 ? bas2 : 0);
    _manquedroite = sh(droite2 > 0 ? droite2 : 0);
}

byte calcudispo(short dx, short dy) {
    clagripage &g = _grilleram[_grillactu];
    g.fautcoordentableaux();
    if (!g.flag(clagririvu::bf_hexatable)) return 0;
    cladevout &dev = *_pdevactu;
    g.cadreblocsel(dev);
    // Left and bottom are taken as distances from the grid's origin, so their sign is dropped
    // before calcubesoins adds them up.
    short gauche = dev.ammxtopix(_blokadre.x1);
    short bas = dev.ammxtopix(_blokadre.y1);
    calcubesoins(sh(gauche < 0 ? -gauche : gauche), dev.ammxtopix(_blokadre.x2),
                 dev.ammxtopix(_blokadre.y2), sh(bas < 0 ? -bas : bas), dx, dy);
    // Must follow calcubesoins, which sets the missing sizes, and precede the centre, which uses
    // the limited offsets.
    decalaccordfleches();
    short p = pixsize();
    // Offsets are in cells, hence the product with the cell size: 40 px and -2.5 cells move the
    // centre 100 px left. The vertical one is subtracted because client y grows downwards.
    dev.centrex = sh(_centregrillx + static_cast<int>(p * _decalagrilladroite));
    dev.centrey = sh(_centregrilly - static_cast<int>(p * _decalagrillenhaut));
    dev.setlocal(0, 0);
    calcufleches();
    return 1;
}

void decalaccordfleches() {
    // Held as float so that the limits below keep their fraction of a cell.
    float p = pixsize();
    _flechokdroite = _flechokgauche = 0;
    if (_manquedroite == 0 || p <= 0) {
        _decalagrilladroite = 0.0f;
    } else {
        // With 100 px missing and cells of 40 px the limit is -2.5, so an offset of -4 becomes
        // -2.5. The left arrow is then on, and the right one off because the end is reached.
        float mini = -_manquedroite / p;
        if (_decalagrilladroite > 0) _decalagrilladroite = 0;
        if (_decalagrilladroite < mini) _decalagrilladroite = mini;
        _flechokgauche = _decalagrilladroite < 0;
        _flechokdroite = _decalagrilladroite > mini;
    }
    _flechokhaut = _flechokbas = 0;
    if (_manquebas == 0 || p <= 0) {
        _decalagrillenhaut = 0.0f;
    } else {
        // Mirror of the horizontal case with a positive range: 128 px missing at 40 px a cell
        // allows 0 to 3.2, and at 0 only the down arrow is on.
        float maxi = _manquebas / p;
        if (_decalagrillenhaut < 0) _decalagrillenhaut = 0;
        if (_decalagrillenhaut > maxi) _decalagrillenhaut = maxi;
        _flechokhaut = _decalagrillenhaut > 0;
        _flechokbas = _decalagrillenhaut < maxi;
    }
}

static void setrect(int row, int x1, int y1, int x2, int y2) {
    _posifleche[row][0] = x1;
    _posifleche[row][1] = y1;
    _posifleche[row][2] = x2;
    _posifleche[row][3] = y2;
}

static void settri(ybpoint *t, int ax, int ay, int bx, int by, int cx, int cy) {
    t[0] = {ax, ay};
    t[1] = {bx, by};
    t[2] = {cx, cy};
    t[3] = t[0];
}

void calcufleches() {
    taillefleche t = tailleflechesfenetre();
    int k = t.k, k2 = t.k2, k4 = t.k4;
    int mx = _margauche + (_besoingrigauche + _besoingridroite - _manquedroite) / 2;
    int my = (_besoingrihaut + _besoingribas - _manquebas) / 2;
    // Across a view shorter than an arrow is long, the arrow moves in along the grid's box, to which the
    // window's region is cut, instead of losing its end there.
    if (mx - k < _margauche) mx = _margauche + k;
    if (my - k < 0) my = k;
    int xr = _margauche + _besoingrigauche + _besoingridroite - (_manquedroite + k2);
    setrect(0, xr - k4, my - k, xr + k4, my + k);
    int *r = _posifleche[0];
    settri(_grifledroite, r[0], r[1], r[0], r[3], r[2], (r[1] + r[3]) / 2);
    int xl = _margauche + k2;
    setrect(1, xl - k4, my - k, xl + k4, my + k);
    r = _posifleche[1];
    settri(_griflegauche, r[2], r[1], r[2], r[3], r[0], (r[1] + r[3]) / 2);
    int yu = k2;
    setrect(2, mx - k, yu - k4, mx + k, yu + k4);
    r = _posifleche[2];
    settri(_griflehaut, r[2], r[3], r[0], r[3], (r[0] + r[2]) / 2, r[1]);
    int yd = _besoingrihaut + _besoingribas - (_manquebas + k2);
    setrect(3, mx - k, yd - k4, mx + k, yd + k4);
    r = _posifleche[3];
    settri(_griflebas, r[2], r[1], r[0], r[1], (r[0] + r[2]) / 2, r[3]);
}

static void repaintdemande() {
    _posiregok = 0;
    _mgridraw = 1;
}

void decalagribouton(short b) {
    // The grid moves against the arrow: left adds a cell, which shifts the grid right and uncovers
    // its left part. The range is not checked here.
    switch (b) {
    case cm_flechegauche: _decalagrilladroite += 1; break;
    case cm_flechedroite: _decalagrilladroite -= 1; break;
    case cm_flechehaut: _decalagrillenhaut -= 1; break;
    case cm_flechebas: _decalagrillenhaut += 1; break;
    default: break;
    }
    repaintdemande();
}

void decalagrisouris(short dx, short dy) {
    float p = pixsize();
    if (p > 0) {
        // Pixels become fractions of a cell, so -20 px at 40 px a cell adds -0.5. A positive dy
        // moves the grid up.
        _decalagrilladroite += dx / p;
        _decalagrillenhaut += dy / p;
    }
    repaintdemande();
}

void decalimites() {}

void taillegrifen() {
    // In this case the rectangle lies 10 px inside the _dem one on all four sides, hence 20 off
    // the width and height.
    if (_griderriere) {
        _craleft = sh(_demleft + 10);
        _cratop = sh(_demtop + 10);
        _crawid = sh(_demwid - 20);
        _crahgt = sh(_demhgt - 20);
        return;
    }
    _craleft = _prinleft;
    _cratop = _printop;
    _crawid = _fenetregriwid;
    // The height is the largest of the three needs: 700, 938 and 800 + 15 give 938.
    short h = _ysuibou;
    if (_fenetregrihgt > h) h = _fenetregrihgt;
    if (_fenetrebouthgt + 15 > h) h = sh(_fenetrebouthgt + 15);
    _crahgt = h;
}

// The least move that brings [a, b) inside [lo, hi); the start wins when the span is too short.
static int rentre(int a, int b, int lo, int hi) {
    int d = 0;
    if (b > hi) d = hi - b;
    // Tested after the end so that the start has the last word: [50, 350) in [0, 200) first gets
    // -150, then -50, and begins at 0.
    if (a + d < lo) d = lo - a;
    return d;
}

void ramenedanstravail(short *left, short *top, short dx, short dy, int wl, int wt, int wr, int wb) {
    // The caption strip and the button column in window px, as the main region has them.
    int x1 = dx + _xprembou - 20, x2 = x1 + 110;
    // The vertical span starts at the window's own top, so the caption is included and wins when
    // space is short.
    int y2 = dy + _ysuibou + 10;
    *left = sh(*left + rentre(*left + x1, *left + x2, wl, wr));
    *top = sh(*top + rentre(*top, *top + y2, wt, wb));
}

void ramenetout(short *left, short *top, short w, short h, int wl, int wt, int wr, int wb) {
    *left = sh(*left + rentre(*left, *left + w, wl, wr));
    *top = sh(*top + rentre(*top, *top + h, wt, wb));
}

void pointregionwin(cladevout &dev, short x, short y, short dx, short dy, short *wx, short *wy) {
    *wx = sh(dx + dev.locx + x);
    *wy = sh(dy + dev.locy - y);
}

short polyregionhexa(clagripage &g, cladevout &dev, short h, short dx, short dy, ybpoint pts[7]) {
    clavodirections dirs;
    // Multiplied before dividing to lose less in integers: a size of 33 gives 39.
    dirs.settaillangle(sh(12 * g.sizepx / 10), 0);
    short cx, cy;
    pointregionwin(dev, g.gethexacentrix(h), g.gethexacentry(h), dx, dy, &cx, &cy);
    // The y component is subtracted because the vectors point up while window pixels run down.
    for (short i = 0; i < 6; i++) pts[i] = {cx + dirs.reulatx(i), cy - dirs.reulaty(i)};
    pts[6] = pts[0];
    return 7;
}
