// Mode changes and the portable steps of the window procedure's handlers.
#include "shell/windowproc.h"

#include <cstdarg>
#include <cstdlib>

#include "foundation/scalars.h"
#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/gridpasses.h"
#include "shell/messages.h"
#include "shell/outputdevice.h"

// Holds the state the window procedure's handlers share, and their steps that need no window call.
// A mode change goes through setmode, which resets what belonged to the old mode before the device
// and colours are refreshed; setmoderet first saves the mode being left. The click helpers
// convert, classify and record a point.
HWND _hwndmainwin = nullptr;
short _bloquegripaint = 0;
byte _prinafficher = 0;
gstring _goodname;
char _monclassname[10] = "DemoRIVU";
short _quicreafen = 0;
short _hexadernier = 0;
short _hexavantder = 0;
short _hexantepen = 0;
short _casactu = 1;
byte _flechaide = 1;
byte _effacetout = 1;
short _sousmode = 0;
short _application = 0;
gstring _gmretour;
short _quellefen = 0;
byte _messaboucle = 0;
int _mxdown = 0, _mydown = 0, _mxup = 0, _myup = 0;
short _screendownx = 0, _screendowny = 0, _screenupx = 0, _screenupy = 0, _screenmovex = 0, _screenmovey = 0;
gstring _grilluderval;
lichavo _faireliste;
short _faireniveau = 0;
float _kasemilli = 12;
int _chronodelai = 200;

void setmode(short m) {
    _mode = m;
    _sousmode = 0;
    _gosolumap = 0;
    _solubitmap = 0;
    // The rules pages draw through slot 1; play and the empty window through slot 0.
    relaisfixegractu(m == mo_regles ? 1 : 0);
    _mainone = 1;
    _travalivrets = 0;
    _travasimu = 0;
    bondevactu();
    bonnesdemocouleurs();
}

byte anymode(short a, short b, short c, short d, short e) {
    // Modes of 0 or less never match, so a caller with fewer than five modes can pad with 0.
    if (_mode <= 0) return 0;
    return _mode == a || _mode == b || _mode == c || _mode == d || _mode == e;
}

byte isamode(int m, ...) {
    if (_mode == m) return 1;
    if (m > 9999) return 0;
    va_list ap;
    va_start(ap, m);
    byte found = 0;
    for (;;) {
        // The list must end with a value from 10000 to 32767: the cast would turn 70000 into 4464,
        // and reading would run past the arguments.
        short v = (short)va_arg(ap, int);
        if (_mode == v) {
            found = 1;
            break;
        }
        if (v > 9999) break;
    }
    va_end(ap);
    return found;
}

void setmoderet(short m) {
    gstring old;
    old.gset(_gmretour);
    // Saved before setmode changes _mode: leaving mode 5 with "3," stored gives "5,3,".
    _gmretour.set(vi(_mode), ",", old.text);
    setmode(m);
}

void setsousmode(short s) { _sousmode = _sousmode == s ? 0 : s; }

void setappli(short n) {
    // Application 0 always goes through, so it can be used to force the reset.
    if (n != 0 && n == _application) return;
    _application = n;
    _couverture = 0;
    bondevactu();
}

byte isappli(short n) { return n == _application; }

void clientversdevice(const cladevout& dev, int px, int py, short* x, short* y) {
    *x = (short)(px - dev.locx);
    *y = (short)(dev.locy - py);
}

short genreclicpoint(short downx, short downy, short upx, short upy) {
    // The distance is the sum of both axes: (10, 10) to (13, 12) is 5, a mark; to (30, 15) it is
    // 25, a drag.
    int d = std::abs(downx - upx) + std::abs(downy - upy);
    if (d > 24) return 1;
    if (d <= 5) return 2;
    return 0;
}

void marquepointclic(short point) {
    if (point == _hexadernier) {
        _hexadernier = _hexavantder = _hexantepen = 0;
        return;
    }
    // Oldest first, or a mark would be overwritten before it is passed on. Clicks on 4, 7, 9 leave
    // 9, 7, 4.
    _hexantepen = _hexavantder;
    _hexavantder = _hexadernier;
    _hexadernier = point;
}

short pageregleapres(short page, short delta) {
    int p = page + delta;
    if (p < _reglepadeb) p = _reglepadeb;
    if (p > _reglepafin) p = _reglepafin;
    return (short)p;
}

short taillecommande(short size, short step) {
    int s = size + step;
    // Only the limit in the step's direction applies: with a maximum of 60, a size of 75 stepped
    // by -10 becomes 65, not 60.
    if (step > 0 && s > _tacasemax) s = _tacasemax;
    if (step < 0 && s < _tacasemin) s = _tacasemin;
    return (short)s;
}

byte dansfleche(int x, int y, const int rect[4]) {
    return rect[0] <= x && x <= rect[2] && rect[1] <= y && y <= rect[3];
}

short messageinfo(short n) {
    static const short suite[6] = {ms_info1, ms_info2, ms_info3, ms_info4, ms_info5, ms_aidefleches};
    return n >= 1 && n <= 6 ? suite[n - 1] : 0;
}
