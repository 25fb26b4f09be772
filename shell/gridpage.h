// The grid placed on an output device: the grid model with its id, device, positions, sizes and display mode.
#pragma once

#include "engine/grid.h"
#include "foundation/basetypes.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/paralivo.h"

class cladevout;

// Display modes: 6 triangles (every loaded grid), 7 small discs with links, 8 large discs, 9 squares,
// 10 hexagons around the cell centres.
class clagripage : public clagririvu {
public:
    gstring nom;              // the grid's id, also given to the base
    cladevout* device;        // borrowed
    lichavo listetravail;     // constructed and cleared only
    paralivo paramtravail;    // constructed and cleared only
    short indicedev;          // slot index given to setdevice; not read
    short indice;             // slot index given to setdevice and setindice; not read
    short indicegri;          // the slot's own index in _grilleram, for the functions that read a slot
    gstring textecopie1;      // copied by copygfrom only
    lichavo listecopie;       // constructed and cleared only
    gstring textecopie2;      // copied by copygfrom only
    paralivo paramfond;       // searched second by recupparam
    paralivo paramgrille;     // searched first by recupparam; holds "alias"
    lichavo deflist;          // definition tokens (token + level suffix) the grid is built from
    float posx, posy;         // grid position in mm from the device centre, y up
    float solx, soly;         // solution position in mm
    float libx, liby;         // third position in mm
    short sizemm;             // cell size in mm as last given to settaillemmpix
    short sizepx;             // cell size in px, the base's pixel size
    float sizemmf = 0;        // character size in mm
    short charpx = 0;         // character size in px
    short digitpx;            // height of the value digits: trunc(0.55 x sizepx)
    short wantedlevel;        // wanted difficulty code, 75..120
    short angle;              // degrees
    short displaymode;        // 6..10
    byte symbolsflag = 0;     // bitmap symbols instead of digits
    byte lettersflag = 0;     // letters instead of digits
    byte thinflag = 0;        // thin lines in mm

    clagripage();
    ~clagripage();

    // ---- gridpage.cpp: life and identity, positions, sizes, display mode, building and levels, parameters ----
    // Life, copies and identity.
    void clear();
    void copygfrom(clagripage& source);   // the source's two parameter lists end empty
    void setnom(const char* text);
    void setdevice(short n, cladevout* dev);
    void setindice(short n);
    void setgrillactu(short n);           // this slot, number n, becomes the current grid

    // Positions (mm, y up, from the device centre) and placement of the device's local origin.
    void setposmm(float x, float y);
    void setallpos(float x, float y, float sx, float sy, float lx, float ly);
    void setallpos(const char* list);     // six comma fields in the same order
    char* getallpos() const;              // heap text: six numbers, each followed by ","
    void movegrille(short x, short y);    // window pixel of the current device, y down
    void setangle(short a);
    void setlocagrille(cladevout& dev);
    void setlocagrisol(cladevout& dev);
    void setlocagrilib(cladevout& dev);
    void setlocagrideux(short flag, cladevout& dev);
    void cadreblocsel(cladevout& dev);    // the grid's frame in whole mm into _blokadre

    // Sizes.
    void settaillemmpix(short mm, short px);
    void settaillemilli(short first, float mm);   // first is not used

    // Display mode.
    void setmodaffi(short m);
    byte testaffi(short m) const;
    byte testaffi(short m1, short m2) const;

    // Building and levels.
    void metgrillenhexa();                // built from deflist unless it is the grid built last, which
                                          // then goes back to its givens without marks
    void veclitogrille();                 // deflist rewritten from the current grid
    void setnidem(short level);
    void fixedifficulte(short code);
    short diffichange(short direction);   // '+' one level up, '-' one down, else the same level
    short libgriniveaubis(gstring& text, short kind, byte flag);

    // Parameters.
    char* recupparam(const char* name) const;   // heap text, "" when neither list has the key
    void tdire() const;

    // ---- pencilmarks.cpp: the player's pencil-mark digits of one cell on the current device ----
    void affipossofuser(short cell);

    // ---- griddrawing.cpp: the drawing passes ----
    // The two drawing passes on a device. The background pass draws the cell fills
    // and borders and the holes, and opens a drawing bracket (origin pushed, _grillant, hourglass) that
    // the finishing pass, which draws values, marks, dots, lines, outline and arrows, closes.
    void dessingrifond(cladevout& dev, short solution, int linkcolour, int colour2);
    void dessingrifin(cladevout& dev, short solution, int colour1, int colour2);
    // Closed triangles of the listed cells on the current device: 2 px pen, solid fill.
    void trianglintex(lichavo& list, int pencolour, int fillcolour);
    // Inner segments, outline and its frame in display mode 6; slot is not read.
    void dessincontourtritop(short slot, short solution, short width, int colour);
};

// griddrawing.cpp: closes the drawing bracket that the background pass opened (the origin popped,
// _grillant cleared, the hourglass ended); the finishing pass ends with it, and a paint that skips that
// pass calls it.
void fincrochetgrille(cladevout& dev);
// griddrawing.cpp: one character at the centre of a cell of grid, at page's digit size times scale; slot is not read.
void grichiffroulettres(short slot, clagripage* page, clagririvu* grid, cladevout& dev, int colour, short cell,
                        char character, float scale, short angle);

// gridpage.cpp: 1 when a and b are less than 3 apart.
byte griproche(float a, float b);

// gridpage.cpp: the sixteen grid slots; slot 0 is the grid on screen.
extern clagripage _grilleram[16];
// The current slot and its number.
extern clagripage* _ptgriactu;
extern short _grillactu;
// The id of the grid built last followed by ",": one key for all slots.
extern gstring _grilledeja;
// Page-centred placement and forced grid position; nothing sets them except setmode, which clears _gosolumap.
extern byte _pagecentrale;
extern byte _doublacinq;
extern byte _gosolumap;
extern byte _journasolout;
