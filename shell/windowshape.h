// Main window shape: layout from the grid's size, scroll offsets and arrows, the window region and
// the window's placement on the screen.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/scalars.h"

typedef struct HWND__ *HWND;
typedef struct HRGN__ *HRGN;
struct tagRECT;
class clagripage;
class cladevout;

// A window region under construction, in window pixels, with the window-to-client offsets.
// Every added shape is a temporary region combined in, then deleted (Windows build only).
class clawinregion {
  public:
    HRGN region;
    short dx;     // client area's left minus the window's left
    short dy;     // client area's top minus the window's top (caption and border)
    byte created; // 1 while region holds a handle made here

    explicit clawinregion(HWND window = nullptr); // without a window dx = 6, dy = 32
    ~clawinregion();
    clawinregion(const clawinregion &) = delete;
    clawinregion &operator=(const clawinregion &) = delete;

    void decalaset(HWND window);
    void add(HRGN other);      // this OR other; other unchanged
    void intersec(HRGN other); // this AND other
    void addcreate(HRGN other); // add, then other is deleted
    void addellipse(short x, short y, short w, short h);    // centred on (x, y)
    void addrectanglen(short x, short y, short w, short h); // top-left corner (x, y)
    void addrectanglec(short x, short y, short w, short h); // centred on (x, y)
    void addpolygone(const ybpoint *pts, short n);          // alternate fill
    void move(short x, short y);
    void vieuxclear(); // new empty region; the old handle is left to whoever owns it now
    void nouvoclear(); // kill, then nouvocreate
    void nouvocreate(); // new empty region unless one is held
    void kill();
};

// Window metrics: window rectangle on the screen, client offset, client rectangle.
class clawinpix {
  public:
    short wintop, winleft, winwid, winhgt;
    short decaly, decalx;
    short clitop, clileft, cliwid, clihgt;

    clawinpix();
    void clear();
    void sethd(HWND window); // Windows build only
};

extern clawinregion _regionprin; // the main window's region
extern clawinregion _hexaregion; // its grid part
// The window that holds a copy of _regionprin as its region; null after the region changed or was
// removed, so that the next paint applies it (Windows build only).
extern HWND _fenetreregion;
// The saved position had to be brought back at start-up: the first layout shows the whole window if it can.
extern byte _fenetreramenee;
extern clawinpix _clawinprin;

// Client width and height and their halves; the layout and region are valid.
extern short _largeurfenetre;
extern short _hauteurfenetre;
extern short _xmidfenetre;
extern short _ymidfenetre;
extern byte _posiregok;
// Layout, pixels unless said.
extern short _margauche;
extern short _besoingrigauche, _besoingridroite, _besoingrihaut, _besoingribas;
extern short _centregrillx, _centregrilly;
extern short _fenetregriwid, _fenetregrihgt;
extern short _fenetrebouthgt;
extern short _maxifenlarg, _maxifenhaut;
extern short _manquedroite, _manquebas;
extern float _decalagrilladroite; // cells, 0 or negative
extern float _decalagrillenhaut;  // cells, 0 or positive
extern byte _flechokdroite, _flechokgauche, _flechokhaut, _flechokbas;
// Arrow triangles in client pixels, closed (fourth point = first).
extern ybpoint _grifledroite[4], _griflegauche[4], _griflehaut[4], _griflebas[4];
// Arrow hit rectangles {x1, y1, x2, y2}, rows right, left, up, down.
extern int _posifleche[4][4];
extern short _craleft, _cratop, _crawid, _crahgt;
extern short _prinleft, _printop;
extern short _fenetreglewid, _fenetreglehgt;
extern byte _griderriere;

// Portable layout steps.
// Grid extents (px) to margins, origin, window size and missing sizes; dx, dy are the client offsets.
void calcubesoins(short gauche, short droite, short haut, short bas, short dx, short dy);
// Layout of the current grid on the current device without placing the window: 1 when laid out,
// 0 when the grid has no hexagon table.
byte calcudispo(short dx, short dy);
void decalaccordfleches();
void calcufleches();
void decalagribouton(short b);
void decalagrisouris(short dx, short dy);
void decalimites();
void taillegrifen();
// Moves a main window whose top-left corner is (*left, *top) so that its caption strip and button column
// lie in the work area (screen px, right and bottom excluded), by the least distance; a position that
// shows them is kept as it is, and the caption wins when the area is too small for both. dx, dy are
// the client offsets.
void ramenedanstravail(short *left, short *top, short dx, short dy, int wl, int wt, int wr, int wb);
// Moves a window of w by h px whose top-left corner is (*left, *top) by the least distance that puts it
// whole in the work area; where it is too large, its top-left corner stays in the area.
void ramenetout(short *left, short *top, short w, short h, int wl, int wt, int wr, int wb);
// Closed polygon of complete hexagon h of g in window pixels: centre, six vectors of 12/10 of the
// cell size, the first point repeated; returns 7.
short polyregionhexa(clagripage &g, cladevout &dev, short h, short dx, short dy, ybpoint pts[7]);
// A grid point (x, y up, from the grid's origin) in window pixels.
void pointregionwin(cladevout &dev, short x, short y, short dx, short dy, short *wx, short *wy);

// Windows side.
void getsizefenetre(HWND window);
void recalcureg(HWND window);
void calcuposiregion();
void crearegiongrille();
void composeregionprin();
void appliqueregprin(HWND window);
void calcuregmini(HWND window);
void windecalagautres(HWND window);
void mainwinposornot();
void setgriwinposition(HWND window);
void mainwinshowornot();
// The window's left and top, or those of the rectangle a move is going to (WM_MOVING's).
void getwinposition(HWND window, const tagRECT *moving = nullptr);
// At start-up: the saved position brought back into the work area of the nearest monitor.
void ramenefenetre();
void fenetraffiregle(HWND window);
