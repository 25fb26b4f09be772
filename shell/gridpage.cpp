// The grid placed on a device: life and copies, positions, sizes, display modes, building with its cache, levels.
#include "shell/gridpage.h"

#include "foundation/commafields.h"
#include "foundation/heapstr.h"
#include "foundation/rectangle.h"
#include "foundation/scalars.h"
#include "shell/outputdevice.h"

clagripage _grilleram[16];
clagripage* _ptgriactu = &_grilleram[0];
short _grillactu = 0;
// Name and comma of the grid metgrillenhexa built last; one value shared by all slots.
gstring _grilledeja;
byte _pagecentrale = 0;
byte _doublacinq = 0;
byte _gosolumap = 0;
byte _journasolout = 0;

namespace {

// The seven level codes, level 1 to level 7.
const short levelcodes[7] = {75, 80, 85, 90, 95, 100, 120};

}  // namespace

// ---- life, copies and identity ----

clagripage::clagripage() : device(nullptr), indicedev(0) { clear(); }

clagripage::~clagripage() { clear(); }

// The device pointer and indicedev are left alone, so a cleared page still knows its device
// although its slot numbers return to 0.
void clagripage::clear() {
    nom.clear();
    listetravail.clear();
    paramtravail.clear();
    textecopie1.clear();
    listecopie.clear();
    textecopie2.clear();
    paramfond.clear();
    paramgrille.clear();
    deflist.clear();
    indice = 0;
    indicegri = 0;
    posx = posy = solx = soly = libx = liby = 0.0f;
    sizemm = 0;
    sizepx = 15;
    digitpx = 10;
    angle = 0;   // the base keeps its own angle
    wantedlevel = 100;
    displaymode = 6;
}

void clagripage::copygfrom(clagripage& source) {
    // Must precede clear, which would otherwise wipe the very data about to be copied.
    if (&source == this) return;
    clear();
    setnom(source.nom.text);
    textecopie1.set(source.textecopie1.text);
    textecopie2.set(source.textecopie2.text);
    paramgrille.mergeclean(source.paramgrille);
    paramfond.mergeclean(source.paramfond);
    deflist.mergekeep(source.deflist);
    // Sizes are copied as plain numbers; the base geometry follows when metgrillenhexa calls
    // settaillepix. Positions, device and slot numbers are not copied, so positions are 0 after
    // the copy.
    sizemm = source.sizemm;
    sizepx = source.sizepx;
    digitpx = source.digitpx;
    setangle(source.angle);
    wantedlevel = source.wantedlevel;
    displaymode = source.displaymode;
}

void clagripage::setnom(const char* text) {
    // Stored here first, then the base receives the stored text, so both hold the same name.
    nom.set(text);
    clagririvu::setnom(nom.text);
}

void clagripage::setdevice(short n, cladevout* dev) {
    indicedev = indice = indicegri = n;
    device = dev;
}

// Unlike setdevice, this leaves indicedev as it was.
void clagripage::setindice(short n) { indice = indicegri = n; }

void clagripage::setgrillactu(short n) {
    // Number and pointer change together; code reading one relies on the other naming the same
    // grid.
    _grillactu = n;
    _ptgriactu = this;
}

// ---- positions and placement ----

void clagripage::setposmm(float x, float y) {
    posx = x;
    posy = y;
}

void clagripage::setallpos(float x, float y, float sx, float sy, float lx, float ly) {
    posx = x;
    posy = y;
    solx = sx;
    soly = sy;
    libx = lx;
    liby = ly;
}

void clagripage::setallpos(const char* list) {
    gstring buf;
    // Works on a copy because each number read is popped off the text. The order matches what
    // getallpos writes, so its result can be read back.
    buf.set(list);
    float v[6];
    for (float& f : v) f = depilefloat(buf.text);
    setallpos(v[0], v[1], v[2], v[3], v[4], v[5]);
}

char* clagripage::getallpos() const {
    gstring out;
    const float v[6] = {posx, posy, solx, soly, libx, liby};
    for (float f : v) out.cat(vflo(f), ",");
    // The result is a heap string that passes to the caller.
    return heapnew(out.text);
}

void clagripage::movegrille(short x, short y) {
    cladevout& dev = *_pdevactu;
    // Window pixels become distances from the device centre, with y turned over: around a centre
    // of 400,300 the point 500,250 lies 100 px right and 50 px up.
    setposmm(dev.apixtommx((short)(x - dev.centrex)), dev.apixtommy((short)(dev.centrey - y)));
}

void clagripage::setangle(short a) {
    // An unchanged angle does not reach the base, which matters after clear: only this class's
    // angle is reset there.
    if (a == angle) return;
    angle = a;
    clagririvu::setangle(a);
}

byte griproche(float a, float b) {
    // The difference must stay strictly below 3 either way: -72.5 counts as close to -75, -72 does
    // not.
    float d = a - b;
    return (d < 3.0f && d > -3.0f) ? 1 : 0;
}

void clagripage::setlocagrille(cladevout& dev) {
    // The plain position is set first and stands unless the page is central and the grid lies near
    // one of the two side positions.
    dev.setlocal(posx, posy);
    if (!_pagecentrale) return;
    byte left = griproche(posx, -75.0f);
    byte right = griproche(posx, 75.0f);
    if (_doublacinq) {
        if (left || right) dev.setlocamid();
    } else if (left) {
        dev.setlocagauche();
    } else if (right) {
        dev.setlocadroite();
    }
}

void clagripage::setlocagrisol(cladevout& dev) { dev.setlocal(solx, soly); }

void clagripage::setlocagrilib(cladevout& dev) { dev.setlocal(libx, liby); }

void clagripage::setlocagrideux(short flag, cladevout& dev) {
    // The solution position is used only when flag is set and neither solution-output switch is
    // on.
    if (_gosolumap || _journasolout || flag == 0)
        setlocagrille(dev);
    else
        setlocagrisol(dev);
}

void clagripage::cadreblocsel(cladevout& dev) {
    gricadre r;
    posicadremax(r);
    // Edges are converted to millimetres and cut to whole numbers; ya takes the bottom edge and yb
    // the top one.
    _blokadre.setxa((short)dev.apixtommx((short)r.left));
    _blokadre.setxb((short)dev.apixtommx((short)r.right));
    _blokadre.setya((short)dev.apixtommy((short)r.bottom));
    _blokadre.setyb((short)dev.apixtommy((short)r.top));
}

// ---- sizes ----

void clagripage::settaillemmpix(short mm, short px) {
    sizepx = px;
    sizemm = mm;
    // Digits take 55 percent of the cell size: 40 px gives 22.
    digitpx = (short)(px * 0.55);
    settaillepix(px, displaymode == 9);
}

void clagripage::settaillemilli(short first, float mm) {
    (void)first;
    // Reads the page's own device, which is null after construction, so setdevice has to come
    // first.
    short px = device->ammxtopix(mm);
    settaillemmpix((short)mm, px);
    // The whole-number size loses its fraction, so the exact one is kept beside it: 12.5 leaves
    // sizemm at 12 and sizemmf at 12.5.
    sizemmf = mm;
    charpx = px;
}

// ---- display mode ----

void clagripage::setmodaffi(short m) {
    // Only modes 6 and 8 trigger a position calculation; the others just record the mode.
    displaymode = m;
    if (m == 6)
        calposipusertri();
    else if (m == 8)
        calposipuserond();
}

byte clagripage::testaffi(short m) const { return displaymode == m; }

byte clagripage::testaffi(short m1, short m2) const { return displaymode == m1 || displaymode == m2; }

// ---- building and levels ----

void clagripage::metgrillenhexa() {
    gstring key;
    key.set(nom.text, ",");
    byte built = 0;
    // A grid with a new name is built from its definition list; the same name again keeps the
    // tables and only resets the play.
    if (!key.uqual(_grilledeja.text)) {
        _grilledeja.gset(key);
        setfromgrivecdef(deflist);
        built = 1;
    } else {
        // Kept tables, not kept play: the grid starts from its givens as a new build does, and its loader
        // reads the play state onto it.
        if (flag(bf_celltable)) retourafixe();
        razallpuser();
    }
    fixenivoulu(wantedlevel);
    // Goes straight to the base, because setangle of this class would return early on an unchanged
    // angle and leave the base with its old one.
    clagririvu::setangle(angle);
    settaillepix(sizepx, displaymode == 9);
    // Runs only after a real build, once level, angle and size are in place.
    if (built) chargelistablo(deflist);
}

// The reverse of building: the definition is recreated from the grid into deflines and then
// replaces deflist.
void clagripage::veclitogrille() {
    deflist.clear();
    lichavo unused;
    recreegrivecdef(unused);
    deflist.mergekeep(deflines);
}

void clagripage::setnidem(short level) { bonsniveaux(level); }

void clagripage::fixedifficulte(short code) {
    wantedlevel = code;
    // Direction 0 moves no step; the call just passes the code through the level check and applies
    // it.
    diffichange(0);
}

short clagripage::diffichange(short direction) {
    short code = wantedlevel;
    for (int p = 0; p < 7; p++) {
        if (levelcodes[p] != wantedlevel) continue;
        // Steps stop at both ends: '+' takes 80 to 85 but leaves 120 at 120. A code not in the
        // table matches nothing and goes on unchanged.
        if (direction == '+') code = levelcodes[p < 6 ? p + 1 : 6];
        if (direction == '-') code = levelcodes[p > 0 ? p - 1 : 0];
        break;
    }
    // The level kept is the one fixenivoulu returns, which may differ from the one asked for.
    wantedlevel = fixenivoulu(code);
    fautappliquerniveau();
    return wantedlevel;
}

short clagripage::libgriniveaubis(gstring& text, short kind, byte flag) { return libniveaubis(text, kind, flag); }

// ---- parameters ----

char* clagripage::recupparam(const char* name) const {
    // The grid's own parameters win over the background ones; a name found in neither gives an
    // empty string, and the heap copy belongs to the caller.
    gstring value;
    if (paramgrille.paramexiste(name))
        paramgrille.getparam(value, name);
    else if (paramfond.paramexiste(name))
        paramfond.getparam(value, name);
    return heapnew(value.text);
}

void clagripage::tdire() const {
    gstring alias;
    paramgrille.getparam(alias, "alias");
}
