// The game's layout computed by its own engine and shell code, placed on the live main window.
#include "tests/program/layoutmodel.h"

#include "engine/grid.h"
#include "engine/topology.h"
#include "foundation/commafields.h"
#include "foundation/startup.h"
#include "shell/catalogue.h"
#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/outputdevice.h"
#include "shell/userparams.h"
#include "shell/windowproc.h"
#include "shell/windowshape.h"
#include "tests/program/player.h"

// The layout of a game running in its own window is recomputed here by feeding that window's
// geometry to the shared layout globals and calling the game's layout functions. modeleinit comes
// first, then charge selects a grid and calcule lays it out; the position queries read what
// calcule left behind. A disposition owns its scroll offsets and copies them into the globals and
// back around each step. The grid and the rest of the layout are shared, so the queries describe
// the disposition last loaded and laid out.
void modeleinit() {
    grilleload(0, "X");
    globinitvocalcul();
    votabrapidite();
    topochainesdebase();
    paramdefaut();
    nomgrinit();
    _griderriere = 0; // the driver lays out the window as the game does once started
}

void disposition::charge(short n, short px, const char* etat) {
    grille = n;
    taille = px;
    gstring id;
    // A private copy is consumed, leaving the game's list intact: for n = 3 two names are dropped
    // and the third is taken as the id.
    std::string liste = _nomdegrinu.text;
    char* reste = &liste[0];
    dummydepile(reste, (short)(n - 1));
    id.depilefrom(reste);
    grilleload(0, id.text);
    g().setmodaffi(_grafficher);
    _taillechoisie = px;
    settailleprin(px);
    g().setmodaffi(_grafficher);
    g().setactudatabis(etat);
    g().debutdaffichagrille();
}

clagripage& disposition::g() const { return _grilleram[0]; }

short disposition::nbcases() const { return g().nbcells; }

void disposition::calcule() {
    RECT r;
    GetWindowRect(_jeu.principale, &r);
    POINT c = {0, 0};
    ClientToScreen(_jeu.principale, &c);
    _prinleft = (short)r.left;
    _printop = (short)r.top;
    _largecranpix = (short)GetSystemMetrics(SM_CXSCREEN);
    _hautecranpix = (short)GetSystemMetrics(SM_CYSCREEN);
    HDC ecran = GetDC(nullptr);
    screeninfo(_fenecrout, ecran, "fenetre");
    ReleaseDC(nullptr, ecran);
    // The screen's device context has just been released, so its handle must not stay behind in
    // the device record.
    _fenecrout.hdc = nullptr;
    bondevactu();
    // The offsets go in before the layout and are read back at the end, so that any change the
    // layout makes to them is kept in this object.
    _decalagrilladroite = decalx;
    _decalagrillenhaut = decaly;
    // The column first (its bottom), then the grid, then the region, as the game's paint lays them out.
    boutonplan p[bo_nombre];
    planboutons(p);
    _hwndmainwin = _jeu.principale;
    _regionprin.decalaset(_jeu.principale);
    // The region steps below build on this layout, so a zero result is reported through verifie
    // first.
    verifie(calcudispo(_regionprin.dx, _regionprin.dy) != 0, "the grid is laid out");
    crearegiongrille();
    composeregionprin();
    decalx = _decalagrilladroite;
    decaly = _decalagrillenhaut;
}

bool disposition::danslaregion(POINT ecran) const {
    RECT r;
    GetWindowRect(_jeu.principale, &r);
    // A window region is measured from the window's top left corner, not the client area's: with
    // the window at (100, 80), screen point (130, 100) is tested as (30, 20).
    return PtInRegion(_regionprin.region, ecran.x - r.left, ecran.y - r.top) != 0;
}

POINT disposition::centre(short cellule) const {
    // Device y grows upwards, so it is subtracted from locy to get a client row; ecranclient then
    // gives the screen point.
    return ecranclient(_fenecrout.locx + g().getcacentrix(cellule), _fenecrout.locy - g().getcacentry(cellule));
}

POINT disposition::marque(short cellule, short v) const {
    short x, y;
    g().givepossofuser(cellule, v, x, y);
    return ecranclient(_fenecrout.locx + x, _fenecrout.locy - y);
}

void disposition::defile(short b) {
    _decalagrilladroite = decalx;
    _decalagrillenhaut = decaly;
    decalagribouton(b);
    // The stepped offsets must be stored before calcule, which reloads the globals from these
    // members; otherwise the step would be lost.
    decalx = _decalagrilladroite;
    decaly = _decalagrillenhaut;
    calcule();
}

void disposition::glisse(short dx, short dy) {
    _decalagrilladroite = decalx;
    _decalagrillenhaut = decaly;
    decalagrisouris(dx, dy);
    decalx = _decalagrilladroite;
    decaly = _decalagrillenhaut;
    calcule();
}

POINT disposition::centrehexa(short h) const {
    return ecranclient(_fenecrout.locx + g().gethexacentrix(h), _fenecrout.locy - g().gethexacentry(h));
}

byte disposition::donnee(short cellule) const { return g().casestfixe(cellule); }

short disposition::valeur(short cellule) const { return g().getcaseval(cellule); }

std::string disposition::legende(short cellule) const {
    gstring t;
    g().ecricalignouv(t, 1, cellule, " ");
    return t.text;
}

std::string disposition::nom() const { return g().nom.text; }

SIZE disposition::fenetre() const {
    // Must precede the return, which reads the width and height globals.
    taillegrifen();
    return SIZE{_crawid, _crahgt};
}

bool disposition::fleche(int k) const {
    // The order matches k: 0 right, 1 left, 2 up, 3 down. k is used unchecked.
    const byte actives[4] = {_flechokdroite, _flechokgauche, _flechokhaut, _flechokbas};
    return actives[k] != 0;
}

POINT disposition::centrefleche(int k) const {
    // The entries are two opposite corners, x at 0 and 2, y at 1 and 3: x values 10 and 30 give
    // 20.
    return ecranclient((_posifleche[k][0] + _posifleche[k][2]) / 2, (_posifleche[k][1] + _posifleche[k][3]) / 2);
}

// The static array is refilled at each call, so the returned pointer stays valid but shows the
// latest plan.
static boutonplan* plan() {
    static boutonplan p[bo_nombre];
    planboutons(p);
    return p;
}

POINT bouton(int index) {
    const boutonplan& b = plan()[index];
    return ecranclient(b.x + b.w / 2, b.y + b.h / 2);
}

HWND controle(int index) {
    const boutonplan& b = plan()[index];
    POINT p = {b.x + b.w / 2, b.y + b.h / 2};
    // Hidden controls are skipped. Where no child lies at the point, the call returns the parent
    // itself, which is turned into null.
    HWND w = ChildWindowFromPointEx(_jeu.principale, p, CWP_SKIPINVISIBLE);
    return w == _jeu.principale ? nullptr : w;
}
