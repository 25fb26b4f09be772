// The output device's state, sizes, millimetre conversions, local origins and point rotation.
#include "shell/outputdevice.h"

#include <cmath>
#include <cstring>

#include "foundation/commafields.h"
#include "foundation/heapstr.h"
#include "foundation/rectangle.h"

// Keeps each device's resolution, pixel sizes and local origin, and converts between millimetres
// and pixels. The size setters end in mmajuste, which clips page and usable area to the sheet and
// derives the millimetre sizes from the pixels. Drawing positions start from the centre, which
// changes only through centrajuste, clear or a copy, so a new page size alone does not move it.
cladevout _ecrout;
cladevout _fenecrout;
cladevout _proutun;
cladevout _simulout;
cladevout _bmpout;
cladevout *_pdevactu = &_fenecrout;

byte _sortimprim = 0;
byte _sortiebmp = 0;
byte _dessinsanscadre = 0;
short _formatpagimp = 0;
byte _coulibre = 0;

const char *_xregistered = "\xae";

namespace {

// Truncates toward zero and keeps the low 16 bits of the integer; a value that is not a number or is
// infinite (a zero resolution or scale) gives 0 instead of an undefined conversion.
short lowshort(long double v) {
    if (!std::isfinite(v)) return 0;
    // The remainder is taken before the cast so that it fits a long: 70000 gives 4464, while 40000
    // wraps to -25536.
    long double t = std::fmod(std::trunc(v), 65536.0L);
    long n = static_cast<long>(t);
    return static_cast<short>(static_cast<unsigned short>(n & 0xffff));
}

// Truncates, so 2480 px at 300 dpi gives 209, not 210. The resolution must not be zero; mmajuste
// checks that before calling.
short pixtomm(short px, short dpi) {
    return static_cast<short>(static_cast<int>(px * 25.4 / dpi));
}

} // namespace

cladevout::cladevout() : hdc(nullptr), penbrush{0, 0, 0} {
    clear();
}

cladevout::~cladevout() {
}

void cladevout::clear() {
    hdc = nullptr;
    centrex = 0;
    centrey = 0;
    locx = 0;
    locy = 0;
    // Zeroed before setdpi, because that call runs mmajuste, which already compares these sizes.
    feuillewpx = feuillehpx = feuillewmm = feuillehmm = 0;
    pagewpx = pagehpx = pagewmm = pagehmm = 0;
    utilewpx = utilehpx = utilewmm = utilehmm = 0;
    setdpi(300, 300);
    setfeuillepix(0, 0);
    setpagepix(0, 0);
    scale = 1.0f;
    pageformat = 0;
    pdfdriver = 0;
    nomdev.set("");
}

void cladevout::setdpi(short x, short y) {
    dpix = x;
    dpiy = y;
    mmajuste();
}

// Set the sheet before the page: a smaller sheet cuts page and usable area down, and a larger one
// does not bring them back.
void cladevout::setfeuillepix(short w, short h) {
    feuillewpx = w;
    feuillehpx = h;
    mmajuste();
}

void cladevout::setpagepix(short w, short h) {
    pagewpx = w;
    pagehpx = h;
    utilewpx = w;
    utilehpx = h;
    mmajuste();
}

// The millimetres stay as given and the pixels follow from them with scale applied. Nothing is
// clipped to the sheet until mmajuste next runs.
void cladevout::setutilemm(short w, short h, short centre) {
    utilewmm = w;
    utilehmm = h;
    utilewpx = ammxtopix(w);
    utilehpx = ammytopix(h);
    if (centre != 0) centrajuste();
    tdire();
}

void cladevout::centrajuste() {
    centrex = static_cast<short>(utilewpx / 2);
    centrey = static_cast<short>(utilehpx / 2);
    // Here the usable area is measured from the bottom of the sheet: sheet 3508 and usable 3400
    // give 3508 - 1700 = 1808.
    if (pdfdriver) centrey = static_cast<short>(feuillehpx - centrey);
}

// A later name without the word leaves pdfdriver at 1; clear resets it.
void cladevout::setname(const char *text) {
    nomdev.set(text ? text : "");
    if (yalumot(nomdev.text, "pdfcreator")) {
        pdfdriver = 1;
        centrajuste();
    }
}

void cladevout::setpagedevoutfmt(short code) {
    pageformat = code;
}

void cladevout::tdire() {
}

void cladevout::mmajuste() {
    if (dpix <= 0 || dpiy <= 0) return;
    if (pagewpx > feuillewpx) pagewpx = feuillewpx;
    if (pagehpx > feuillehpx) pagehpx = feuillehpx;
    if (utilewpx > feuillewpx) utilewpx = feuillewpx;
    if (utilehpx > feuillehpx) utilehpx = feuillehpx;
    pagewmm = pixtomm(pagewpx, dpix);
    pagehmm = pixtomm(pagehpx, dpiy);
    feuillewmm = pixtomm(feuillewpx, dpix);
    feuillehmm = pixtomm(feuillehpx, dpiy);
    utilewmm = pixtomm(utilewpx, dpix);
    utilehmm = pixtomm(utilehpx, dpiy);
}

char *formatpaglib(char *out, short code) {
    static const char *const labels[] = {"A4VT", "A4HZ", "A5VT", "A5HZ"};
    std::strcpy(out, code >= 1 && code <= 4 ? labels[code - 1] : "??");
    return out;
}

// Window pixels grow downwards, so y is subtracted: with centre (1000, 1000), 300 dpi and scale 1,
// (25.4, 25.4) gives (1300, 700).
void cladevout::setlocal(float x, float y) {
    locx = static_cast<short>(centrex + ammxtopix(x));
    locy = static_cast<short>(centrey - ammytopix(y));
}

void cladevout::setlocagauche() {
    locx = 0;
}

void cladevout::setlocadroite() {
    locx = utilewpx;
}

void cladevout::setlocamid() {
    locx = static_cast<short>(utilewpx / 2);
}

// The new origin goes in front of the old text: (10, 20) pushed on "5,6," gives "10,20,5,6,".
void cladevout::locapush() {
    gstring saved;
    saved.set(vi(locx), ",");
    saved.cat(vi(locy), ",", originstack.text);
    originstack.swapwith(saved);
}

void cladevout::locapop() {
    // x is read before y, the order in which locapush wrote them.
    locx = static_cast<short>(depilint(originstack.text));
    locy = static_cast<short>(depilint(originstack.text));
    originstack.set(originstack.text); // back to a block of exactly its size
}

// What both copies take: the context, the name, the resolution and the centre.
static void copydevicehead(cladevout &dst, const cladevout &src) {
    dst.hdc = src.hdc;
    dst.nomdev.set(src.nomdev.text);
    dst.dpix = src.dpix;
    dst.centrex = src.centrex;
    dst.dpiy = src.dpiy;
    dst.centrey = src.centrey;
}

void cladevout::copyfromall(cladevout &src) {
    copydevicehead(*this, src);
    pdfdriver = src.pdfdriver;
    setfeuillepix(src.feuillewpx, src.feuillehpx);
    // setpagepix also resets the usable size to the page, so the source's own usable sizes are
    // restored after it.
    setpagepix(src.pagewpx, src.pagehpx);
    utilewpx = src.utilewpx;
    utilehpx = src.utilehpx;
    utilewmm = src.utilewmm;
    utilehmm = src.utilehmm;
    scale = src.scale;
}

// The pixel sizes stay this device's own; their millimetres are recomputed for the copied
// resolution.
void cladevout::copyfrompart(cladevout &src) {
    copydevicehead(*this, src);
    mmajuste();
}

short cladevout::ammxtopix(float mm) {
    return lowshort(static_cast<long double>(dpix) * mm * scale / static_cast<long double>(25.4f));
}

short cladevout::ammytopix(float mm) {
    return lowshort(static_cast<long double>(dpiy) * mm * scale / static_cast<long double>(25.4f));
}

float cladevout::apixtommx(short px) {
    // Print output leaves scale out here, although ammxtopix applies it in every case.
    if (_sortimprim) return static_cast<float>(px * 25.4 / dpix);
    return static_cast<float>(px * 25.4 / (dpix * static_cast<double>(scale)));
}

float cladevout::apixtommy(short px) {
    if (_sortimprim) return static_cast<float>(px * 25.4 / dpiy);
    return static_cast<float>(px * 25.4 / (dpiy * static_cast<double>(scale)));
}

short cladevout::logicmmx(short px) {
    return lowshort(apixtommx(static_cast<short>(px - centrex)));
}

short cladevout::logicmmy(short py) {
    return lowshort(apixtommy(static_cast<short>(centrey - py)));
}

short cladevout::poursixcent(short v) {
    // Rescales a length counted at 600 dpi; the added half rounds positive values, so 5 at 300 dpi
    // gives 3.
    float f = static_cast<float>(v) * dpix / 600.0f + 0.5f;
    return lowshort(f);
}

// Turns the points in place around (0, 0), so callers give them relative to the pivot. Both
// coordinates are loaded before either is overwritten.
void cladevout::incliner(short angle, ybpoint *pts, short n) {
    if (pts == nullptr || n <= 0) return;
    sysangle a;
    a.setadeg(angle);
    for (short i = 0; i < n; i++) {
        a.setxy(static_cast<float>(pts[i].x), static_cast<float>(pts[i].y));
        pts[i].x = a.getx();
        pts[i].y = a.gety();
    }
}

void cladevout::direpoint(const char *, const ybpoint *, short) {
}
