// File names and paths: splitting into unit, directory, name and extension, rebuilding, joining.
#include "foundation/filename.h"

#include <cstdio>
#include <cstring>

#include "foundation/commafields.h"
#include "foundation/directories.h"
#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/textfile.h"
#include "foundation/textsearch.h"

namespace {

// Paths are taken apart into the four parts of gnomdefinor and put together again on demand.
// setcomplet works on a heap copy, cuts off the unit, then the directory, and leaves the rest to
// setfichex. givefinom goes the other way: it follows a model, adds separators generously and lets
// slashunique and pointsaufparent reduce the doubles. The versions for a caller's area build a
// gstring first and pass it through copiezone. givefitemponom uses the object itself as its work
// area, so the name and extension held before are lost.
const short kunitroom = 8;   // bytes of gnomdefinor::unit

// Length of the unit prefix (up to and including the first ":"), or 0 when there is none that fits.
int longunite(const char* s) {
    // For "C:/x" the ":" is at index 1, so n is 2. A prefix of 8 or more gives 0, because unit
    // must also hold the NUL.
    const char* p = std::strchr(s, ':');
    if (!p) return 0;
    int n = (int)(p - s) + 1;
    return n < kunitroom ? n : 0;
}

// Runs of "." become one, except a component that is exactly ".." (parent directory), kept intact.
void pointsaufparent(char* s) {
    char* w = s;
    for (char* r = s; *r;) {
        if (*r != '.') {
            *w++ = *r++;
            continue;
        }
        char* e = r;
        while (*e == '.') e++;
        // Both ends are tested, so "a/../b..c" becomes "a/../b.c": the first run is a whole
        // component, the second lies inside a name. Three dots between separators still become
        // one.
        bool debutcomp = (r == s) || r[-1] == '/' || r[-1] == '\\';
        bool fincomp = (*e == 0) || *e == '/' || *e == '\\';
        if (e - r == 2 && debutcomp && fincomp) *w++ = '.';
        *w++ = '.';
        r = e;
    }
    *w = 0;
}

// Copies a finished text into a caller's area, refusing what does not fit.
byte copiezone(char* out, short room, const char* s) {
    if (!out || room <= 0) return 0;
    size_t n = std::strlen(s);
    // The NUL counts too: 7 characters need a room of 8.
    if (n + 1 > (size_t)room) {
        out[0] = 0;
        return 0;
    }
    std::memcpy(out, s, n + 1);
    return 1;
}

}  // namespace

// ---- gnomdefinor ----

gnomdefinor::gnomdefinor() { unit[0] = 0; }

// scratch leaves null pointers, so the destructors of the gstring members that run afterwards have
// nothing left to delete.
gnomdefinor::~gnomdefinor() { scratch(); }

void gnomdefinor::clear() {
    unit[0] = 0;
    rep.clear();
    fichier.clear();
    extension.clear();
}

// unit keeps its value here; only the three heap blocks go. A later set or clear gives the parts a
// text again.
void gnomdefinor::scratch() {
    rep.scratch();
    fichier.scratch();
    extension.scratch();
}

// Example: "c:\dir\a.b.c" gives unit "C:", rep "/dir/", fichier "a" and extension ".b,c". Parts
// that the path lacks end up empty because of the clear at the start.
void gnomdefinor::setcomplet(const char* path) {
    clear();
    char* copie = heapnew(path);
    slashnor(copie);
    char* reste = copie;
    int nu = longunite(copie);
    if (nu > 0) {
        std::memcpy(unit, copie, nu);
        unit[nu] = 0;
        strmaju(unit);
        reste += nu;
    }
    const char* dernier = std::strrchr(reste, '/');
    if (dernier) {
        int nr = (int)(dernier - reste) + 1;
        // The directory is ended by a temporary NUL on the first character of the name, which must
        // be put back before setfichex reads it.
        char save = reste[nr];
        reste[nr] = 0;
        rep.set(reste);
        reste[nr] = save;
        reste += nr;
    }
    setfichex(reste);
    delete[] copie;
}

void gnomdefinor::setfichex(const char* name) {
    char* copie = heapnew(name);
    // With the dots turned into commas, the first comma field is the name and what stays in copie
    // is the extension. A comma already in the name therefore splits it as well.
    charemplace(copie, '.', ',');
    char* champ = new char[std::strlen(copie) + 1];
    depilemot(champ, copie);
    fichier.set(champ);
    delete[] champ;
    if (*copie)
        extension.set(".", copie);
    else
        extension.clear();
    delete[] copie;
}

// Leading blanks are skipped for the test only. "txt" becomes ".txt", while an empty or null text
// gives an empty extension without a dot.
void gnomdefinor::setextension(const char* text) {
    const char* s = sansblancsdeb(text ? text : "");
    if (*s == 0 || *s == '.')
        extension.set(text);
    else
        extension.set(".", text);
}

// The unit is copied in the case given, whereas setcomplet upper-cases it. Without a unit nu is 0
// and unit becomes "".
void gnomdefinor::setunirep(const char* directory) {
    const char* d = directory ? directory : "";
    int nu = longunite(d);
    std::memcpy(unit, d, nu);
    unit[nu] = 0;
    rep.set(d + nu);
    // An empty directory stays empty (the current one) rather than becoming the root.
    if (rep.notempty() && lastchar(rep.text) != '/') rep.cat("/");
}

void gnomdefinor::setrepactu() {
    gstring actu;
    repertactu(actu);
    setunirep(actu.text);
}

void gnomdefinor::givefinom(gstring& out, const char* model) const {
    const char* m = model ? model : "";
    byte ur = potrouvumot(m, "UR") > 0;
    byte rf = potrouvumot(m, "RF") > 0;
    byte fx = potrouvumot(m, "FX") > 0;
    // This releases the old block of out, so model must not point into it.
    out.clear();
    for (; *m; m++) {
        switch (carmaju(*m)) {
        case 'U':
            if (unit[0]) {
                out.cat(unit);
                if (ur) out.cat("/");
            }
            break;
        case 'R':
            if (rep.notempty()) {
                out.cat(rep.text);
                if (rf) out.cat("/");
            }
            break;
        case 'F':
            out.cat(fichier.text);
            if (fx) out.cat(".");
            break;
        case 'X':
            out.cat(extension.text);
            break;
        default:
            break;
        }
    }
    slashunique(out.text);
    pointsaufparent(out.text);
}

byte gnomdefinor::ecrifinom(char* out, short room, const char* model) const {
    gstring g;
    givefinom(g, model);
    return copiezone(out, room, g.text);
}

// Upper-cased here because setunirep may have stored a small letter; 0 means no unit.
char gnomdefinor::lettredunite() const { return unit[0] ? carmaju(unit[0]) : 0; }

short gnomdefinor::givefitemponom(gstring& out, short start, const char* model) {
    const char* m = model ? model : "";
    out.clear();
    const char* diese = std::strchr(m, '#');
    const char* point = std::strchr(m, '.');
    const char* coupe = diese ? diese : point;
    size_t avant = coupe ? (size_t)(coupe - m) : std::strlen(m);
    const char* apres = diese ? diese + 1 : (point ? point : "");
    size_t lapres = std::strlen(apres);
    // The 12 extra bytes hold the number (at most five digits) and the NUL.
    char* candidat = new char[avant + lapres + 12];
    gstring nom;
    short resultat = 0;
    // A start below 1 counts as 1, and the upper limit keeps i within a short.
    for (int i = start > 1 ? start : 1; i <= 32759; i++) {
        std::memcpy(candidat, m, avant);
        int nchiffres = std::snprintf(candidat + avant, 12, "%d", i);
        std::memcpy(candidat + avant + nchiffres, apres, lapres + 1);
        // Unit and directory stay, so the search runs in the directory of this object. "T#.tmp"
        // tries "T1.tmp", "T2.tmp" and so on.
        setfichex(candidat);
        givefinom(nom, "URFX");
        if (!fichexiste(nom.text)) {
            out.gset(nom);
            resultat = (short)i;
            break;
        }
    }
    delete[] candidat;
    return resultat;
}

short gnomdefinor::givefitemponom(gstring& out, const char* model) { return givefitemponom(out, 1, model); }

void gnomdefinor::dire() const {}

// ---- Joining and separators ----

void composefi(gstring& out, const char* directory, const char* name) {
    char* d = heapnew(directory);
    char* n = heapnew(name);
    ybltrim(d);
    ybrtrim(d);
    ybltrim(n);
    ybrtrim(n);
    // The test comes after trimming, so a blank directory gives the name alone and not "/name".
    if (*d)
        out.set(d, "/", n);
    else
        out.set(n);
    delete[] d;
    delete[] n;
    slashnor(out.text);
    slashunique(out.text);
    pointsaufparent(out.text);
}

byte composefi(char* out, short room, const char* directory, const char* name) {
    gstring g;
    composefi(g, directory, name);
    return copiezone(out, room, g.text);
}

// The caller owns the block and releases it with delete[].
char* heapcomposefi(const char* directory, const char* name) {
    gstring g;
    composefi(g, directory, name);
    char* block = new char[ybstrlen(directory) + ybstrlen(name) + 3 + 1];
    std::strcpy(block, g.text);   // the joined text is never longer than both parts and one "/"
    return block;
}

// The comparison is with the last character written, so a "/" next to a backslash stays as two
// characters, and a leading "//" is reduced too.
void slashunique(char* s) {
    if (!s) return;
    char* w = s;
    for (char* r = s; *r; r++)
        if (!((*r == '/' || *r == '\\') && w > s && w[-1] == *r)) *w++ = *r;
    *w = 0;
}

// Unlike pointsaufparent, this also turns a ".." component into ".".
void pointunique(char* s) {
    if (!s) return;
    char* w = s;
    for (char* r = s; *r; r++)
        if (!(*r == '.' && w > s && w[-1] == '.')) *w++ = *r;
    *w = 0;
}

void slashanti(char* s) {
    if (s) charemplace(s, '/', '\\');
}

// A path that ends in a separator gives "". The ":" does not separate, so "C:a.txt" comes back
// whole.
void nomficourt(gstring& out, const char* path) {
    const char* p = path ? path : "";
    const char* debut = p;
    for (const char* r = p; *r; r++)
        if (*r == '/' || *r == '\\') debut = r + 1;
    out.set(debut);
}

void givelidapourfi(gstring& out) {
    recupheure();
    out.set("A,DATE=", _sysjour, "-");
    out.cat(_sysheure);
}
