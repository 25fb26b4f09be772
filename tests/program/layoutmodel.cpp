// A grid's content loaded as the game loads it, laid out by the tests' own rules on the live main window.
#include "tests/program/layoutmodel.h"

#include "engine/grid.h"
#include "engine/topology.h"
#include "foundation/commafields.h"
#include "shell/catalogue.h"
#include "shell/gridpage.h"
#include "shell/userparams.h"
#include "tests/program/player.h"

// Turns a grid of the game into places on the screen that the driver can look at and click. charge
// fills the game's own grid slot and copies the cell and hexagon names; calcule measures the live
// window, passes all this to the etalon rules and keeps the plan and region that result.
// Positions, arrows and the region therefore need modeleinit, then charge, then calcule, while
// captions are ready after charge. defile and glisse change the offsets and lay out again by
// themselves.
void modeleinit() {
    grilleload(0, "X");
    globinitvocalcul();
    votabrapidite();
    topochainesdebase();
    paramdefaut();
    nomgrinit();
}

// Leaves the offsets, the plan and the region as they were, so calcule must follow before a
// position is asked for.
void disposition::charge(short n, short px, const char* etat) {
    grille = n;
    taille = px;
    gstring id;
    // The names are picked out of a local copy of the list; for n = 3 two fields are dropped and
    // the third becomes the id.
    std::string liste = _nomdegrinu.text;
    char* reste = &liste[0];
    dummydepile(reste, (short)(n - 1));
    id.depilefrom(reste);
    grilleload(0, id.text);
    g().setmodaffi(_grafficher);
    _taillechoisie = px;
    settailleprin(px);
    g().setactudatabis(etat);
    g().debutdaffichagrille();
    // Slot 0 is a filler so that cell numbers index the list directly; nbcases takes it off again.
    cases_.assign(1, "");
    for (short c = 1; c <= g().nbcells; c++) cases_.push_back(g().nomcase(c));
    hexagones_.clear();
    short h = 0;
    for (lichavo::lichanode* p = g().livovum.head; p && h < g().nbcomplete; p = p->next, h++)
        hexagones_.push_back(p->text);
    legendes_ = etalon::legendes(cases_);
}

// One grid slot serves every layout object: a charge on another one changes the givens and values
// seen through this one too.
clagripage& disposition::g() const { return _grilleram[0]; }

short disposition::nbcases() const { return (short)(cases_.size() - 1); }

void disposition::calcule() {
    RECT r;
    GetWindowRect(_jeu.principale, &r);
    POINT o = {0, 0};
    ClientToScreen(_jeu.principale, &o);
    etalon::entree e;
    e.cases = cases_;
    e.hexagones = hexagones_;
    e.taille = taille;
    HDC ecran = GetDC(nullptr);
    e.dpi = GetDeviceCaps(ecran, LOGPIXELSX);
    ReleaseDC(nullptr, ecran);
    e.dx = o.x - r.left;
    e.dy = o.y - r.top;
    e.ecranw = GetSystemMetrics(SM_CXSCREEN);
    e.ecranh = GetSystemMetrics(SM_CYSCREEN);
    e.gauche = r.left;
    e.haut = r.top;
    e.colonnebas = colonnebas();
    e.decalx = decalx;
    e.decaly = decaly;
    plan_ = etalon::calcule(e);
    // The clamped offsets replace the requested ones, so steps past an edge do not pile up and the
    // first step back takes effect at once.
    decalx = plan_.decalx;
    decaly = plan_.decaly;
    // The region as the window system builds one from those shapes: polygons in alternate mode, cut to the
    // box, with the strip and the column.
    HRGN grille = CreateRectRgn(0, 0, 0, 0);
    for (const auto& p : plan_.polygones) {
        std::vector<POINT> pts;
        for (const etalon::pt& q : p) pts.push_back(POINT{q.x, q.y});
        HRGN f = CreatePolygonRgn(pts.data(), (int)pts.size(), ALTERNATE);
        CombineRgn(grille, grille, f, RGN_OR);
        DeleteObject(f);
    }
    const etalon::rect& b = plan_.boite;
    HRGN boite = CreateRectRgn(b.x1, b.y1, b.x2, b.y2);
    // The cut must come before the strip and the column are added: both lie outside the box (the
    // column ends at dx + 80, where the box starts) and would be erased by it.
    CombineRgn(grille, grille, boite, RGN_AND);
    DeleteObject(boite);
    for (const etalon::rect* q : {&plan_.bande, &plan_.colonne}) {
        HRGN f = CreateRectRgn(q->x1, q->y1, q->x2, q->y2);
        CombineRgn(grille, grille, f, RGN_OR);
        DeleteObject(f);
    }
    // Frees the region of the previous layout. Copies of this object share the handle, which is
    // deleted with the last of them.
    region_.reset(grille, [](void* h) { DeleteObject(static_cast<HRGN>(h)); });
}

HRGN disposition::region() const { return static_cast<HRGN>(region_.get()); }

// The window's position is read afresh, so the test still holds if the window has moved since
// calcule.
bool disposition::danslaregion(POINT ecran) const {
    RECT r;
    GetWindowRect(_jeu.principale, &r);
    return PtInRegion(region(), ecran.x - r.left, ecran.y - r.top) != 0;
}

POINT disposition::centre(short cellule) const {
    const etalon::pt& c = plan_.centres[(size_t)cellule];
    return ecranclient(c.x, c.y);
}

// The slot's offset has y up and the centre y down, hence the minus.
POINT disposition::marque(short cellule, short v) const {
    const etalon::pt& c = plan_.centres[(size_t)cellule];
    etalon::pt m = etalon::decalagemarque(taille, cases_[(size_t)cellule].c_str(), v);
    return ecranclient(c.x + m.x, c.y - m.y);
}

void disposition::defile(short b) {
    etalon::defile(decalx, decaly, b);
    calcule();
}

void disposition::glisse(short dx, short dy) {
    etalon::glisse(decalx, decaly, taille, dx, dy);
    calcule();
}

POINT disposition::centrehexa(short h) const {
    const etalon::pt& c = plan_.hexas[(size_t)h];
    return ecranclient(c.x, c.y);
}

byte disposition::donnee(short cellule) const { return g().casestfixe(cellule); }

short disposition::valeur(short cellule) const { return g().getcaseval(cellule); }

std::string disposition::legende(short cellule) const { return legendes_[(size_t)cellule]; }

std::string disposition::nom() const { return g().nom.text; }

SIZE disposition::fenetre() const { return SIZE{plan_.fenetrew, plan_.fenetreh}; }

// k is not in the order of defile's commands: arrows 0, 1, 2, 3 go with commands 3, 2, 4, 5.
bool disposition::fleche(int k) const { return plan_.actives[k]; }

POINT disposition::centrefleche(int k) const {
    const etalon::rect& f = plan_.fleches[k];
    return ecranclient((f.x1 + f.x2) / 2, (f.y1 + f.y2) / 2);
}

const std::vector<etalon::controle>& colonnejeu() {
    static int bas = 0;
    static const std::vector<etalon::controle> c = etalon::colonne(true, &bas);
    return c;
}

int colonnebas() {
    int bas = 0;
    etalon::colonne(true, &bas);
    return bas;
}

POINT bouton(int index) {
    const etalon::rect& b = colonnejeu()[(size_t)index].r;
    return ecranclient((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
}

// ChildWindowFromPointEx gives the parent itself where no visible child covers the point, which is
// turned into null here; a hidden control is thus reported as absent.
HWND controle(int index) {
    const etalon::rect& b = colonnejeu()[(size_t)index].r;
    POINT p = {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2};
    HWND w = ChildWindowFromPointEx(_jeu.principale, p, CWP_SKIPINVISIBLE);
    return w == _jeu.principale ? nullptr : w;
}
