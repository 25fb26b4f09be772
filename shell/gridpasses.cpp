// Grid drawing passes, portable side: switches, the outline's bounding box and the current-slot choice.
#include "shell/gridpasses.h"

#include "shell/gridpage.h"
#include "shell/outputdevice.h"

// Holds the switches shared by the grid passes and the outline's bounding box, which gricadreclear
// restarts and passepar widens point by point. The two slot functions forward to _grilleram and
// ignore a number outside 0..15.
byte _topcouleurs = 1;
byte _grillant = 0;
byte _solubitmap = 0;
byte _contourseul = 0;
byte _grivide = 0;
byte _afficalipos = 0;
byte _afficalisys = 0;
byte _afficavecto = 0;
byte _avecpoint = 0;
byte _sanzinternes = 0;
byte _sanzexternes = 1;
byte _transpagrille = 0;
byte _gricavazy = 1;

short _gricaleft = 0;
short _gricaright = 0;
short _gricatop = 0;
short _gricabot = 0;
byte _gricaya = 0;

byte _zonelimitee = 0;
short _zonegauche = 0;
short _zonehaut = 0;
short _zonedroite = 0;
short _zonebas = 0;

void gricadreclear() { _gricaya = 0; }

void passepar(short x, short y) {
    // The first point after a clear overwrites all four sides, so values left from an earlier
    // outline never widen the box.
    if (!_gricaya) {
        _gricaleft = _gricaright = x;
        _gricabot = _gricatop = y;
        _gricaya = 1;
        return;
    }
    if (x < _gricaleft) _gricaleft = x;
    if (x > _gricaright) _gricaright = x;
    if (y < _gricabot) _gricabot = y;
    if (y > _gricatop) _gricatop = y;
}

byte danszone(int l, int t, int r, int b) {
    if (!_zonelimitee) return 1;
    return l < _zonedroite && r >= _zonegauche && t < _zonebas && b >= _zonehaut;
}

void boitecase(clagripage& g, const cladevout& dev, short cell, short* l, short* t, short* r, short* b) {
    // The value's digit reaches about a third of a cell size from the centre, the pencil marks under half of it.
    short d = (short)(3 * g.sizepx / 4);
    int x = dev.locx + g.getcacentrix(cell), y = dev.locy - g.getcacentry(cell);
    *l = (short)(x - d);
    *t = (short)(y - d);
    *r = (short)(x + d + 1);
    *b = (short)(y + d + 1);
}

void relaisfixegractu(short n) {
    if (n < 0 || n >= 16) return;
    _grilleram[n].setgrillactu(n);
}

void hexaminimal(short n) {
    if (n < 0 || n >= 16) return;
    _grilleram[n].generhexajeu(1);
}
