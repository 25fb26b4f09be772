// Drawing settings: the colour presets, the cell background and value-character rules, the current
// device, the position-record reader, the rules pages' pens and brushes, the highlight of a clicked
// hexagon and the grid setter.
#include "shell/drawsettings.h"

#include <cstring>

#include "foundation/commafields.h"
#include "foundation/drawcalc.h"
#include "foundation/shortcontainers.h"
#include "shell/appstate.h"
#include "shell/catalogue.h"
#include "shell/cellsizes.h"
#include "shell/gridpage.h"
#include "shell/gridpasses.h"
#include "shell/windowshape.h"

// Start values are the live colours; the presets write them again at start-up.
int _griscontour = 0xff0000;
int _cjeutourcase = 0xff0000;
int _grisinterne = 0xff9999;
int _grisfondcase = 0x99ffff;
int _grischiffrefixe = 0x000000;
int _grischiffrejoue = 0xff00ff;
int _grisvingt = 0xcccccc;
int _grispapier = 0xb2b2b2;
int _grisquatvingt = 0x333333;

byte _mainone = 0;
byte _travalivrets = 0;
byte _travasimu = 0;
byte _pourpresentation = 0;
byte _journalout = 0;
byte _grinoire = 0;
byte _grigrise = 0;
byte _bleuchiffrok = 0;
byte _pasolencours = 0;
byte _couverture = 0;
byte _flableu = 1;
byte _flagris = 1;

int _reglebrocou = 0;
int _reglecraycou = 0;
byte _devoutok = 0;
const char* _alphajeu = "AVENIR";
byte _aidacceptees = 0;
short _xorigine = 0;
short _yorigine = 0;

// Both value colours at once.
static void chiffres(int c) {
    // Given and played values share one colour in the booklet presets; the screen play preset
    // below sets the two apart.
    _grischiffrefixe = c;
    _grischiffrejoue = c;
}

// This preset works on top of the colours already in place. In booklet mode with neither a black,
// grey nor blue flag set, or outside booklet mode when the play branch does not apply, the
// outline, fills and value colours stay as the caller left them.
void bonnesdemocouleurs() {
    _grispapier = 0xb2b2b2;
    _grisquatvingt = nuancegris(80);
    if (_travalivrets) {
        if ((_sortimprim || _sortiebmp) && (_pourpresentation || _journalout)) {
            _griscontour = 0x000000;
            chiffres(0xff0000);
            _grisfondcase = 0xffffff;
            _grisinterne = 0xff9999;
        } else {
            // The black or grey choice comes first and the blue flag is tested after it, so grey
            // with blue values keeps the grey outline and white cells while digits and holes turn
            // blue.
            if (_grinoire) {
                chiffres(0x000000);
                _griscontour = 0x000000;
                _grisinterne = _grispapier;
                _grisfondcase = 0xffffff;
            } else if (_grigrise) {
                chiffres(_grisquatvingt);
                _griscontour = _grisquatvingt;
                _grisinterne = _grispapier;
                _grisfondcase = 0xffffff;
            }
            if (_bleuchiffrok) {
                chiffres(0xff0000);
                _grisinterne = 0xff9999;
            }
        }
    } else if (!_travasimu && _mainone) {
        _griscontour = 0xff0000;
        _grischiffrefixe = 0x000000;
        _grischiffrejoue = 0xff00ff;
        _grisinterne = 0xff9999;
        _grisfondcase = 0x99ffff;
    }
    // Done last so that cell borders follow whichever outline colour was settled above; a border
    // colour set before the call does not survive it.
    _cjeutourcase = _griscontour;
}

// The first matching case decides outline and holes: black output, then grey, then print or bitmap
// output, then the plain grey fallback. bonnesdemocouleurs then has the last word, so in screen
// play these choices are replaced by its own.
void grisoubleu() {
    _grischiffrefixe = 0x000000;
    _grischiffrejoue = 0xff00ff;
    _cjeutourcase = 0x000000;
    _grisfondcase = _mainone ? 0x99ffff : 0xffffff;
    if (_pasolencours || _journasolout || _grinoire) {
        _griscontour = 0x000000;
        _grisinterne = 0xffffff;
    } else if (_grigrise) {
        _griscontour = _grisquatvingt;
        _grisinterne = _grispapier;
    } else if (_sortimprim || _sortiebmp) {
        // Both flags start at 1, and blue is tested first, so grey is reached only once _flableu
        // has been cleared.
        if (_flableu) {
            _griscontour = _grisquatvingt;
            _grisinterne = 0xff9999;
        } else if (_flagris) {
            _griscontour = _grisquatvingt;
            _grisinterne = _grispapier;
        } else {
            _griscontour = 0x000000;
            _grisinterne = _grispapier;
        }
    } else {
        _griscontour = _grisquatvingt;
        _grisinterne = _grispapier;
    }
    // This must stay ahead of bonnesdemocouleurs, which copies the outline colour into the cell
    // borders.
    if (_couverture) _griscontour = 0x000000;
    bonnesdemocouleurs();
}

void grisoubleubis() { grisoubleu(); }

// The assignments after grisoubleu are deliberate repeats: that call may have changed value and
// fill colours and has made the borders equal to the outline. Here the borders end up black while
// the outline keeps the colour grisoubleu left.
void jeucouleurs() {
    _grisvingt = 0xcccccc;
    _grisquatvingt = nuancegris(80);
    grisoubleu();
    _grischiffrefixe = 0x000000;
    _grischiffrejoue = 0xff00ff;
    _grisfondcase = 0x99ffff;
    _cjeutourcase = 0x000000;
}

int coulfondecase(short slot, short cell, int colour) {
    if (!_mainone || !_aidacceptees) return colour;
    // The slot is checked before it indexes the 16 entries of _grilleram, and the cell table
    // before any cell is looked up; cells count from 1.
    if (slot < 0 || slot > 15) return colour;
    clagripage& g = _grilleram[slot];
    if (!g.celltable || cell < 1 || cell > g.nbcells) return colour;
    if (!g.casestvide(cell)) return colour;
    // The eraser tests the bit of value 1.
    short bit = _nombractu > 0 ? _nombractu : 1;
    // The candidates of the cell come as a bit mask in one byte, and the test asks for the bit of
    // the current value.
    byte mask = (byte)g.getvaluposs(cell);
    return _flagada.val(bit, &mask) ? 0x7fff7f : colour;
}

char boncarac(short slot, short v) {
    // Value 3 gives 'E' in letters mode and '3' otherwise. Zero falls through to '0' even in
    // letters mode, since the word has no letter for it.
    if (slot >= 0 && slot <= 15 && _grilleram[slot].lettersflag && v > 0 && v <= 6)
        return _alphajeu[v - 1];
    return (char)('0' + v);
}

void bondevactu() {
    _pdevactu = &_fenecrout;
    _fenecrout.scale = 1.0f;
}

void retourcentre() {
    _xorigine = _xmidfenetre;
    _yorigine = _ymidfenetre;
}

// Fields are popped from text in order, so text is shortened for the caller. With divisor 2,
// "xya,100,40,30," gives x 50, y 20 and a 30: the angle is not divided. For another keyword no
// third number is popped, and whatever follows stays in text.
void depilexya(short* x, short* y, short* a, short divisor, char* text) {
    short d = divisor < 1 ? 1 : divisor;
    char* keyword = heapdepilumot(text);
    *x = (short)(depilint(text) / d);
    *y = (short)(depilint(text) / d);
    *a = std::strcmp(keyword, "XYA") == 0 ? (short)depilint(text) : 0;
    // The keyword is a heap string owned here, so it is released once the comparison is done.
    delete[] keyword;
}

void deviceinfo(HDC, const char*) {}

void traquinfo(HDC) {}

void reglebrosse(int colour) {
    _reglebrocou = colour;
    _pdevactu->setcreabrosse(colour);
}

void reglecrayon(short width, int colour) {
    _reglecraycou = colour;
    _pdevactu->setgeocrayonpix(width, colour);
}

void reglecrayomilli(float width, int colour) {
    _reglecraycou = colour;
    _pdevactu->setgeocrayonmilli(width, colour);
}

// The position and the point's path come from slot 0, while pixel size and display mode are read
// from _ptgriactu further down the chain, so the outline fits the grid only when slot 0 is the
// current grid.
void hexaplacer(short n, int colour) {
    clagripage& g = _grilleram[0];
    if (n < 1 || n > g.nbhexas + 50) return;
    _pdevactu->transpabrosse();
    // A width counted in cells of 40 px but given in millimetres: 1 mm for every cell size in play.
    short w = (short)(g.sizepx / 40);
    reglecrayomilli((float)(w < 1 ? 1 : w), colour);
    g.fautunelivopoint();
    const char* path = g.nompoint(n);
    short size = (short)(_pdevactu->apixtommx(g.sizepx) + 0.5f);
    reglerivumm((short)g.posx, (short)g.posy, path, size);
}

void reglerivumm(short x, short y, const char* path, short) {
    reglerivupix(_pdevactu->ammxtopix(x), _pdevactu->ammytopix(y), path, _ptgriactu->sizepx);
}

// The offset of the lattice point within the grid is added to the shift, both in pixels. In mode 8
// the radius is 0.88 of the pixel size, rounded: size 40 gives 35.
void reglerivupix(short x, short y, const char* path, short) {
    short p = _ptgriactu->sizepx;
    short px = 0, py = 0;
    _ptgriactu->giveposipoint(path, px, py);
    px = (short)(px + x);
    py = (short)(py + y);
    if (_ptgriactu->displaymode == 8)
        _pdevactu->devecerclepix(px, py, (short)(0.88 * p + 0.5));
    else
        _pdevactu->devehexagopix(px, py, 0, p);
}

// The print colours are set after the load and stay in force on return, as does _grivide; a caller
// that goes on to draw another grid has to set its own.
void reglegrille(short x, short y, short angle, const char* id, short size, short, byte novalues) {
    grilleload(1, id);
    settaillegrille(1, _pdevactu->ammxtopix(size));
    _griscontour = 0x000000;
    _grischiffrefixe = _grischiffrejoue = 0xff0000;
    _grisfondcase = 0xffffff;
    _grisinterne = 0xff9999;
    clagripage& g = _grilleram[1];
    g.setangle(angle);
    g.setallpos(x, y, 115, y, 120, y);
    _grivide = novalues;
    // The two passes go together: the first pushes the device origin and starts the hourglass, the
    // second undoes both.
    g.dessingrifond(*_pdevactu, 0, 0, 0xff00ff);
    g.dessingrifin(*_pdevactu, 0, 0, 0xff00ff);
    g.setallpos(0, 0, 0, 0, 0, 0);
}
