// Pen, brush, font and bitmap wrappers that own one drawing object each, the loaded-bitmap copier and the
// wait cursor; the platform's part of them is in win_drawobjects.cpp (GDI) or rec_drawobjects.cpp (recording).
#pragma once

#include "foundation/basetypes.h"

// Handles of the platform's drawing objects, the same types as the Windows headers' own under STRICT.
typedef struct HDC__ *HDC;
typedef struct HPEN__ *HPEN;
typedef struct HBRUSH__ *HBRUSH;
typedef struct HFONT__ *HFONT;
typedef struct HBITMAP__ *HBITMAP;
typedef struct HINSTANCE__ *HINSTANCE;
typedef struct HICON__ *HICON;
typedef HICON HCURSOR;
typedef void *HGDIOBJ;

// Each wrapper owns the one object it last received and deletes it when it receives the next, when it is
// cleared or destroyed. useon selects it into a device context; the object replaced at the first use is
// kept for the wrapper's whole life and put back by enduse into the context used last.

class clacrayon {
  public:
    HDC hdc;
    HPEN pen;
    HGDIOBJ previous;
    byte owned;
    byte selected;

    clacrayon();
    ~clacrayon();
    clacrayon(const clacrayon &) = delete;
    clacrayon &operator=(const clacrayon &) = delete;

    void set(HPEN h);
    void set(HDC dc, HPEN h);
    void useon(HDC dc);
    void enduse();
    void clear();
};

class clabrosse {
  public:
    HBRUSH brush;
    HGDIOBJ previous;
    HDC hdc;
    byte selected;
    byte owned;

    clabrosse();
    ~clabrosse();
    clabrosse(const clabrosse &) = delete;
    clabrosse &operator=(const clabrosse &) = delete;

    void set(HBRUSH h);
    void set(HDC dc, HBRUSH h);
    void useon(HDC dc);
    void enduse();
    void clear();
};

class clapolice {
  public:
    HFONT font;
    HGDIOBJ previous;
    HDC hdc;
    int textcolour; // 0x00BBGGRR
    int backcolour;
    byte selected;
    byte owned;
    byte opaque;   // text written on an opaque background of backcolour
    byte centred;  // alignment top centre, else top left
    short offsetx; // text offset made by createbis, added by printpix
    short offsety;

    clapolice();
    ~clapolice();
    clapolice(const clapolice &) = delete;
    clapolice &operator=(const clapolice &) = delete;

    void set(HFONT h);
    void set(HDC dc, HFONT h);
    void useon(HDC dc);
    void enduse();
    void clear();

    // Escapement in tenths of a degree; weight 200, 600...; ANSI character set. createbis also sets the
    // offset that centres the text vertically on the point given to printpix.
    void create(short h, short w, short esc, short italic, short weight, const char *face);
    void createbis(short h, short w, short esc, short italic, short weight, const char *face);
    void colorandback(int text, int back);
    void colornoback(int text);
    void setcentrage(short c);
    void print(short x, short y, const char *s);    // window pixels; alignment and offset untouched
    void printpix(short x, short y, const char *s); // alignment re-applied, at (x + offsetx, y - offsety)
};

class clabitmap {
  public:
    HBITMAP bitmap;
    HGDIOBJ previous;
    HDC hdc;
    short width;
    short height;
    byte sizeknown;
    byte selected;
    byte owned;

    clabitmap();
    ~clabitmap();
    clabitmap(const clabitmap &) = delete;
    clabitmap &operator=(const clabitmap &) = delete;

    void set(HBITMAP h);
    void set(HDC dc, HBITMAP h);
    void useon(HDC dc);
    void enduse();
    void clear();

    void calcupix();
    // Copies through a memory context compatible with dc; 0 when the copy failed, also when the bitmap
    // could not be selected there (none held, or still selected into another context by useon).
    byte blitimage(HDC dc, short xd, short yd, short w, short h, short xs, short ys);
    byte stretchimage(HDC dc, short xd, short yd, short wd, short hd, short xs, short ys, short ws, short hs);
};

// A bitmap loaded from a file, a bitmap resource or a shared system image, copied onto a context through a
// memory context: nothing is selected into the caller's context.
class claminibitmap {
  public:
    HBITMAP bitmap; // for a shared cursor or icon, that handle
    short width;
    short height;
    byte loaded; // an image is held
    byte shared; // it is a shared system image, which is never deleted

    claminibitmap();
    ~claminibitmap();
    claminibitmap(const claminibitmap &) = delete;
    claminibitmap &operator=(const claminibitmap &) = delete;

    void clear();
    void scratch();
    byte loadfibmp(const char *path);
    byte loadbmpressource(short n, HINSTANCE inst);
    // kind 'C' a cursor, 'I' an icon, any other letter a bitmap; the image held before is released first.
    byte loadimageoem(short kind, short number);
    void recupdim();
    // w = h = 0 (ws = hs = 0) copies the whole bitmap; 1 when the copy succeeded.
    byte bitblt(HDC dc, int xd, int yd, int w, int h, int xs, int ys);
    byte stretchblt(HDC dc, int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs);
};

// The shared pen, brush and font of all drawing, the symbols bitmap and the nine rules pictures.
extern clacrayon _moncrayon;
extern clabrosse _mabrosse;
extern clapolice _mapolice;
extern clabitmap _bmsymbo;
extern claminibitmap _pagereg1;
extern claminibitmap _pagereg2;
extern claminibitmap _pagereg3;
extern claminibitmap _pagereg4;
extern claminibitmap _pagereg5;
extern claminibitmap _pagereg6;
extern claminibitmap _pagereg7;
extern claminibitmap _pagereg8;
extern claminibitmap _pagereg9;

// Wait cursor (Windows build only): the cursor it replaced, and a nesting count of cursouriset and
// cursourifin.
extern HCURSOR _cursourisave;
extern short _cursouriforme;

void cursouriwait();       // hourglass shown, the replaced cursor saved
void cursourirest();       // the saved cursor shown again
void cursouriset(HICON c); // one more level; the shown cursor is not changed
void cursourifin();        // one level less; at 0 the saved cursor is shown again

// The platform's part of the selecting wrappers: obj selected into dc, returning the object of its kind it
// replaced (null when nothing was selected); obj deleted (a stock object stays).
HGDIOBJ drawselect(HDC dc, HGDIOBJ obj);
void drawdelete(HGDIOBJ obj);
// The program's own module, whose bitmap resources the rules pictures are loaded from.
HINSTANCE moduleprogramme();
