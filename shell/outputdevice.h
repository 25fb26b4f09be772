// The output device: a borrowed device context with its resolution, sizes, millimetre units, local
// origins (y axis up) and the drawing primitives, pens, brushes, text and figures drawn through it.
#pragma once

#include <cstdint>

#include "foundation/basetypes.h"
#include "foundation/gstring.h"
#include "foundation/scalars.h"

// The device context handle, the same type as the Windows headers' own under STRICT.
typedef struct HDC__ *HDC;

class clabitmap;
class ybrectan;

// Brush description that a pen is created from: laid out like the platform's LOGBRUSH.
struct devbrushdesc {
    unsigned style;
    unsigned colour; // 0x00BBGGRR
    uintptr_t hatch;
};

// Device point (x, y) is the window pixel (locx + x, locy - y). Point lists are ybpoint arrays.
class cladevout {
  public:
    HDC hdc;               // borrowed, never released here
    devbrushdesc penbrush; // scratch of the pen setters
    gstring nomdev;
    gstring originstack;   // saved local origins: "x,y," per origin, newest first
    short dpix;
    short dpiy;
    short centrex;
    short centrey;
    short locx;
    short locy;
    short pageformat;
    byte pdfdriver;
    short feuillewpx;
    short feuillehpx;
    short feuillewmm;
    short feuillehmm;
    short pagewpx;
    short pagehpx;
    short pagewmm;
    short pagehmm;
    short utilewpx;
    short utilehpx;
    short utilewmm;
    short utilehmm;
    float scale;

    cladevout();
    ~cladevout();
    cladevout(const cladevout &) = delete;
    cladevout &operator=(const cladevout &) = delete;

    // ---- outputdevice.cpp: state and sizes, local origins, copies, conversions, turned points ----
    // State and sizes.
    void clear(); // the origin stack is kept
    void setdpi(short x, short y);
    void setfeuillepix(short w, short h);
    void setpagepix(short w, short h); // page and usable size
    void setutilemm(short w, short h, short centre);
    void centrajuste();
    void setname(const char *text);
    void setpagedevoutfmt(short code);
    void tdire();
    void mmajuste();

    // Local origins.
    void setlocal(float x, float y); // millimetres from the centre, y up
    void setlocagauche();
    void setlocadroite();
    void setlocamid();
    void locapush();
    void locapop();

    // Copies between devices.
    void copyfromall(cladevout &src);
    void copyfrompart(cladevout &src);

    // Conversions.
    short ammxtopix(float mm);
    short ammytopix(float mm);
    float apixtommx(short px);
    float apixtommy(short px);
    short logicmmx(short px);
    short logicmmy(short py);
    short poursixcent(short v);
    void incliner(short angle, ybpoint *pts, short n);
    void direpoint(const char *label, const ybpoint *pts, short n);

    // ---- outputdraw.cpp: pens and brushes, lines and shapes, text ----
    // Pens and brushes, held by _moncrayon and _mabrosse and selected into hdc.
    void setgeocrayonpix(short w, int colour);
    void setgeocrayonmilli(float w, int colour);
    void setcosmecrayon(int style, int colour);
    void setcreabrosse(int colour);
    void setcreabrossoktran(int colour); // 0x01F2F3F4: no fill
    void transpabrosse();

    // Lines, shapes and curves in device coordinates.
    void atrasegpur(short x1, short y1, short x2, short y2);
    void devepplignepix(short x1, short y1, short x2, short y2);
    void devepolygopix(short x, short y, const ybpoint *pts, short n);
    void devecourbezierpix(const ybpoint *pts, short n);
    void devellipsepix(short x, short y, short rx, short ry);
    void devecerclepix(short x, short y, short r);
    void devellipsemm(float x, float y, float rx, float ry);
    void devecerclemm(float x, float y, float r);
    void deverondrect(short x, short y, short w, short h, short r);
    void devesegmentpix(short x, short y, short angle, short len, char centred);
    void deverectanpix(short x, short y, short angle, short w, short h);
    void devetablopix(short x, short y, short ncols, short nrows, short cw, short ch, char centred);
    void devehexagopix(short x, short y, short angle, short size);
    void devetrianglepix(short x, short y, char flag, short angle, short size);

    // A box in window pixels (y down) from its left, top, right and bottom, as the platform draws boxes.
    void deverectab(short l, short t, short r, short b);

    // Text with the font already selected through _mapolice.
    void ecripixab(short x, short y, const char *text, short centred); // window pixels
    void ecripixlo(short x, short y, const char *text, short centred);
    void ecrimm(float x, float y, const char *text, short centred);

    // ---- figures.cpp: special figures, frames and sheets ----
    // Special figures.
    void deveregistredmmbon(float x, float y, float s);
    void deveregistredmmold(float x, float y, float s);
    void testcercle(short x, short y, short r, int pen, int fill);
    void deverondrectmm(float x, float y, float w, float h, float r);
    void devesegmentmm(float x, float y, short angle, float len, char centred);
    void deverectanglemm(float x, float y, short angle, float w, float h);
    void devetablomm(float x, float y, short ncols, short nrows, float cw, float ch, char centred);
    void devehexagomm(float x, float y, short angle, short size);
    void devepplignemm(float x1, float y1, float x2, float y2);
    void devenomrivumm(float x, float y, float w, float h);
    void deveflechemm(short kind, float x, float y, short angle, float len, float wid, float headlen,
                      float headwid);
    void devepyramm(float x, float y, short w, short d, short n, short s);
    void deveflechepix(short kind, short x, short y, short angle, short len, short wid, short headlen,
                       short headwid);
    void devepyrapix(short x, short y, short w, short d, short n, short s);
    void devenomrivupix(short x, short y, short w, short h);
    void devebitmap(float x, float y, short w, short h, clabitmap &bm);
    void devecodebarre(float x, float y, float a, float b, const char *widths);

    // Frames and sheets.
    void poseblokadre(ybrectan &r); // whole millimetres
    void colorepage(int c);
    void feuillecran(short guides);
};

// outputdevice.cpp: page-format label of code 1..4 ("A4VT", "A4HZ", "A5VT", "A5HZ"), else "??"; returns out.
char *formatpaglib(char *out, short code);

// outputdevice.cpp: the five devices; live drawing goes to the window device through the current-device pointer.
extern cladevout _ecrout;
extern cladevout _fenecrout;
extern cladevout _proutun;
extern cladevout _simulout;
extern cladevout _bmpout;
extern cladevout *_pdevactu;

// outputdevice.cpp: output switches: print output, bitmap output, draw without frames, the sheet-format code of the
// preview (1 to 6) and the free-colour flag of the print colour filters.
extern byte _sortimprim;
extern byte _sortiebmp;
extern byte _dessinsanscadre;
extern short _formatpagimp;
extern byte _coulibre;

// The registered sign, character 0xAE.
extern const char *_xregistered;
