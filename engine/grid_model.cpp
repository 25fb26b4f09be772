// The grid object: construction, reset, geometry settings, cell records, lookups and the older table code.
#include "engine/grid.h"

#include "engine/cells.h"
#include "engine/gridline.h"
#include "foundation/heapstr.h"
#include "foundation/textsearch.h"

#include <cstdint>
#include <cstring>

// ---- list indexes ----

namespace {

// Every rebuild or reset of any index takes the next stamp, so a stamp is never seen twice.
unsigned _indexstamps = 0;

// Eight bytes of a text with the ASCII lower-case letters made upper case, all at once.
inline uint64_t foldword(uint64_t w) {
    const uint64_t ones = 0x0101010101010101ull, high = 0x8080808080808080ull;
    // With the top bit of each byte cleared, the two additions below cannot carry into the next
    // byte. Adding 0x1F sets the top bit from 'a' (0x61) on, adding 0x05 sets it from 0x7B, just
    // past 'z'.
    uint64_t t = w & ~high;
    uint64_t atleasta = t + ones * (0x80 - 'a');
    uint64_t abovez = t + ones * (0x80 - 'z' - 1);
    // The ~w term drops bytes of 0x80 and above, whose top bit was removed for the test, so
    // accented letters are not folded.
    uint64_t lower = atleasta & ~abovez & ~w & high;
    // Shifting the marker 0x80 by two gives 0x20, the case bit: 'a' 0x61 becomes 'A' 0x41.
    return w ^ (lower >> 2);
}

// The word of bytes [k, k + 8) of a text of n bytes, zero past its end.
inline uint64_t wordat(const char* s, size_t k, size_t n) {
    uint64_t w = 0;
    if (n - k >= 8) std::memcpy(&w, s + k, 8);
    else std::memcpy(&w, s + k, n - k);
    return w;
}

uint64_t foldhashof(const char* s, size_t n) {
    // The length enters the seed because the last word is padded with zeros, and the padding alone
    // would not tell apart texts of different lengths.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    for (size_t k = 0; k < n; k += 8) {
        h ^= foldword(wordat(s, k, n));
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    return h;
}

// Both texts must be n bytes long; the callers compare the lengths first.
bool foldsame(const char* a, const char* b, size_t n) {
    for (size_t k = 0; k < n; k += 8)
        if (foldword(wordat(a, k, n)) != foldword(wordat(b, k, n))) return false;
    return true;
}

}  // namespace

void grilistindex::rebuild(lichavo& list) {
    reset();
    // Keeps pointers into the list nodes, not copies, so the index must be reset whenever the list
    // changes. The n-th node becomes item n.
    for (lichavo::lichanode* p = list.head; p; p = p->next) items.push_back(p->text);
    // Positions beyond the 16-bit range are not addressable; the builder keeps grids below it.
    size_t top = items.size() < 32767 ? items.size() : 32766;
    // A power of two lets a mask replace the modulo, and a size of at least 2 * top + 2 leaves
    // over half of the slots empty, so that probing meets an empty slot. Ten items need 22 and get
    // 32 slots.
    size_t size = 16;
    while (size < 2 * top + 2) size *= 2;
    slots.assign(size, 0);
    hashes.resize(top);
    lengths.resize(top);
    for (size_t k = 0; k < top; k++) {
        size_t n = std::strlen(items[k]);
        lengths[k] = (uint32_t)n;
        hashes[k] = foldhashof(items[k], n);
        // The first of equal texts keeps the place.
        for (size_t i = (size_t)hashes[k] & (size - 1);; i = (i + 1) & (size - 1)) {
            if (!slots[i]) {
                // Stored as position plus one, so that 0 can mean an empty slot.
                slots[i] = (uint32_t)k + 1;
                break;
            }
            size_t j = slots[i] - 1;
            // A later equal text gets no slot: find returns the first one's number, while item
            // still reaches both.
            if (hashes[j] == hashes[k] && lengths[j] == n && foldsame(items[j], items[k], n)) break;
        }
    }
    valid = 1;
    // A new stamp even for an unchanged list, so a holder of an earlier stamp, such as
    // pointproche, recomputes what it derived.
    stamp = ++_indexstamps;
}

void grilistindex::reset() {
    stamp = ++_indexstamps;
    items.clear();
    hashes.clear();
    lengths.clear();
    slots.clear();
    valid = 0;
}

short grilistindex::find(const char* text) const { return text ? find(text, std::strlen(text)) : 0; }

// Returns the item number from 1, or 0 when the text is absent. Probing follows the same steps as
// rebuild, so the first empty slot proves that the text was not stored. ASCII case is ignored.
short grilistindex::find(const char* text, size_t n) const {
    if (!text || slots.empty()) return 0;
    uint64_t h = foldhashof(text, n);
    size_t mask = slots.size() - 1;
    for (size_t i = (size_t)h & mask;; i = (i + 1) & mask) {
        uint32_t s = slots[i];
        if (!s) return 0;
        size_t j = s - 1;
        if (hashes[j] == h && lengths[j] == n && foldsame(items[j], text, n)) return (short)s;
    }
}

const char* grilistindex::item(short n) const {
    if (n < 1 || (size_t)n > items.size()) return "";
    return items[(size_t)n - 1];
}

// ---- construction and reset ----

clagririvu::clagririvu()
    : hexatable(nullptr), celltable(nullptr), intertable(nullptr), pairtable1(nullptr), pairtable2(nullptr),
      pairtable(nullptr), opposexttable(nullptr), voistable1(nullptr), voistable2(nullptr), voistable(nullptr),
      nukatable1(nullptr), nukatable2(nullptr), nbcomplete(0), nbpartial(0), nbhexas(0), nbcells(0), nbpoints(0),
      nbinter(0), nbintercc(0), nbintercp(0), nbpairs1(0), nbpairs2(0), nbpairs(0), nbopposext(0), pixelsize(40),
      gridangle(0), wantedcode(100), effectivecode(100), appliedcode(0), levelsettled(0), declassoffset(0),
      nbrows(0), nbcolumns(0), requestedlevel(6), effectivelevel(6), displayedlevel(0), squaremode(0),
      candadjusted(0), twelverule(1), gspwanted(0), gspinforce(0) {
    std::memset(markoffsetsab, 0, sizeof markoffsetsab);
    std::memset(markoffsetsaf, 0, sizeof markoffsetsaf);
    std::memset(builtflags, 0, sizeof builtflags);
    clear('C');
}

clagririvu::~clagririvu() {
    clear('N');
    killtablopposext();
    killtabnuka();
}

// Mode 'C' suits a new object: it clears the built flags without releasing anything, so tables in
// use would be lost. Mode 'N' empties the lists through videlivovumtotale while the counts are
// still in place. The rest of the reset is shared, and other modes get that part alone.
void clagririvu::clear(short mode) {
    if (mode == 'C') {
        voistable = nullptr;
        pairtable = nullptr;
        std::memset(builtflags, 0, sizeof builtflags);
        requestedlevel = 6;
        effectivelevel = 6;
    } else if (mode == 'N') {
        videlivovumtotale();
    }
    squaremode = 0;
    nbrows = nbcolumns = 0;
    nbcomplete = nbpartial = nbhexas = nbcells = nbpoints = 0;
    nbinter = nbintercc = nbintercp = 0;
    nbpairs1 = nbpairs2 = 0;
    nbopposext = 0;
    twelverule = 1;
    voistable = nullptr;
    pairtable = nullptr;
    gspinforce = gspwanted = 0;
    gridname.set("");
    candadjusted = 0;
    gridangle = 0;
    declassoffset = 0;
    levelsettled = 0;
    wantedcode = effectivecode = 100;
    appliedcode = 0;
    pixelsize = 40;
    settaillepix(40, 0);
}

void clagririvu::setnom(const char* name) { gridname.set(name); }

void clagririvu::settaillepix(short size, byte square) {
    pixelsize = size;
    squaremode = square;
    geretaille();
}

void clagririvu::setangle(short a) {
    gridangle = a;
    clavodirections::setangle(a);
    maingeo.setangle(a);
    smallgeo.setangle(a);
    geretaille();
}

void clagririvu::geretaille() {
    if (squaremode) {
        maingeo.setbaserec(6, pixelsize);
    } else {
        maingeo.setbase(6, pixelsize);
        short s = (short)(pixelsize / 3);
        // Rounds the third to the nearest: 40 gives 13 with remainder 1, while 41 leaves remainder
        // 2 and goes up to 14.
        if (pixelsize - 3 * s == 2) s++;
        smallgeo.setbase(6, s);
    }
    maingeo.forhexa();
    smallgeo.forhexa();
    // The stored centres belong to the old geometry, so they are dropped here; fautcoordentableaux
    // provides them again on the next request.
    if (flag(bf_hexatable)) supprimecoordentableaux();
}

clavochemin* clagririvu::vochemad() { return &maingeo.chemin; }

// ---- list access ----

const char* clagririvu::nomcase(short n) {
    // The index is rebuilt at the first use after a reset. The text returned belongs to the list
    // and should not be kept across a change to it.
    if (!idxtri.valid) idxtri.rebuild(livotri);
    return idxtri.item(n);
}

// Numbers run through the complete hexagons first, then the partial ones: with nbcomplete = 7,
// hexagon 9 is item 2 of livopartie.
const char* clagririvu::nomhexa(short h) {
    if (h <= nbcomplete) {
        if (!idxvum.valid) idxvum.rebuild(livovum);
        return idxvum.item(h);
    }
    if (!idxpartie.valid) idxpartie.rebuild(livopartie);
    return idxpartie.item((short)(h - nbcomplete));
}

const char* clagririvu::nompoint(short n) {
    if (!idxpoint.valid) idxpoint.rebuild(livopoint);
    return idxpoint.item(n);
}

void clagririvu::indexeslost() {
    idxtri.reset();
    idxvum.reset();
    idxpartie.reset();
    idxpoint.reset();
}

short clagririvu::numerodelacase(const char* name) {
    if (!idxtri.valid) idxtri.rebuild(livotri);
    return idxtri.find(name);
}

short clagririvu::numerodelhexa(const char* path) {
    if (!idxvum.valid) idxvum.rebuild(livovum);
    return idxvum.find(path);
}

// Whether the name holds ":AB" (ASCII case ignored) at a position a 16-bit word search reports, as
// potrouvumot(name, ":AB") > 0 does; only the colons are visited, since names are long paths.
byte clagririvu::triaplat(const char* name) {
    if (!name) return 0;
    // The test of p[1] guards the read of p[2]: when the colon ends the text, p[1] is the
    // terminator, the test fails and nothing behind it is read.
    for (const char* p = std::strchr(name, ':'); p; p = std::strchr(p + 1, ':'))
        if ((p[1] | 0x20) == 'a' && (p[2] | 0x20) == 'b') return p - name < 32767;
    return 0;
}

byte clagririvu::triaplat(short n) { return triaplat(nomcase(n)); }

// ---- records ----

void clagririvu::casevaluclear(short n) {
    structcase& c = celltable[n];
    c.value = 0;
    c.fixed = 0;
    // Six low bits set: the six values are all still possible. The marks in possuser are not
    // touched here; razpuser and razallpuser clear those.
    c.valuposs = 63;
    c.defvalue = 0;
    c.levelcode = 0;
}

void clagririvu::casetoutclear(short n) {
    casevaluclear(n);
    structcase& c = celltable[n];
    c.centrex = c.centrey = 0;
    // The centres have changed, so the nearest-cell and nearest-hexagon indexes built for the
    // former generation must not be used again.
    centresgen++;
    c.row = c.column = c.rowcolumn = 0;
    if (flag(bf_voisins)) {
        for (short k = 0; k < 3; k++) {
            if (voistable1) voistable1[n].opposees[k] = 0;
            if (voistable2) voistable2[n].opposees[k] = 0;
        }
    }
}

short clagririvu::nombrevapossencase(short n) {
    unsigned m = celltable[n].valuposs;
    // A mask with bits above the six values is not counted and gives 0.
    if (m > 63) return 0;
    short k = 0;
    // m & (m - 1) removes the lowest set bit, so the loop runs once per candidate: 41 (101001 in
    // binary) gives 3.
    for (; m; m &= m - 1) k++;
    return k;
}

// ---- older table code ----

void clagririvu::veclitotableaux(short mode) {
    // Mode 16 adds the cells of the definition lines to livotri, mode 17 writes their values into
    // celltable. Mode 17 looks cells up by name, so the list must be complete and the table
    // created before it runs.
    if (mode != 16 && mode != 17) return;
    clagridefiligne line;
    gstring copy, name;
    for (lichavo::lichanode* p = deflines.head; p; p = p->next) {
        // Works on a copy, because strmaju changes the text in place and the definition lines must
        // stay as they were.
        copy.set(p->text);
        strmaju(copy.adr());
        line.setfromlignecond(copy.adr());
        if (!line.cell) continue;
        line.givelivocase(name);
        if (mode == 16) {
            // An insertion can shift the numbers of the cells, so the index is dropped and the
            // next lookup rebuilds it.
            if (livotri.pinsertone(name.adr())) idxtri.reset();
            nbcells = livotri.effectif();
        } else {
            short n = numerodelacase(name.adr());
            if (n <= 0 || !flag(bf_celltable) || n > nbcells) continue;
            structcase& c = celltable[n];
            // Status 1 locks the cell without setting a value, 2 sets the value and 3 does both.
            // The given and its level code are stored whatever the status.
            if (line.status >= 2) c.value = line.value;
            if (line.status & 1) c.fixed = 1;
            c.levelcode = line.number;
            c.defvalue = line.value;
        }
    }
}

void clagririvu::tableauxinit() {
    if (!flag(bf_hexatable)) return;
    // One entry more than there are hexagons, because numbering starts at 1 and entry 0 exists as
    // well.
    std::memset(hexatable, 0, sizeof(structhexa) * (size_t)(nbhexas + 1));
    videtoucases();
    if (flag(bf_celltable))
        for (short n = 0; n <= nbcells; n++) casetoutclear(n);
    razallpuser();
}

void clagririvu::tableauxredim() {
    // The old tables go first, before the pointers are replaced by those of the new ones.
    tableauxkill();
    creatabledescasesvide();
    creatabledeshexasvide();
    creatabnuka();
    killtablecommune();
    candadjusted = 0;
    tableauxinit();
    declassecalc();
}

void clagririvu::tableauxkill() {
    if (flag(bf_hexatable)) {
        killtabledescases();
        killtabledeshexas();
        killtabnuka();
        killtablecommune();
        candadjusted = 0;
    }
    finmoderempli();
}

void clagririvu::videtoucases() {
    if (flag(bf_celltable))
        for (short n = 0; n <= nbcells; n++) casevaluclear(n);
    gspwanted = 0;
    gspcontexte();
}

void clagririvu::formecourte(char* buffer) {
    if (!buffer) return;
    char* p = std::strstr(buffer, ":AB");
    if (p) {
        *p = 'W';
        // The three characters become one in place, so the text shrinks by two and fits its
        // buffer; the + 1 moves the terminating zero along. "AB:AB" becomes "ABW".
        std::memmove(p + 1, p + 3, std::strlen(p + 3) + 1);
    }
    p = std::strstr(buffer, ":AF");
    if (p) {
        *p = 'V';
        std::memmove(p + 1, p + 3, std::strlen(p + 3) + 1);
    }
}

void clagririvu::formecourte(gstring& text) {
    text.replaceone(":AB", "W");
    text.replaceone(":AF", "V");
}

void clagririvu::formelongue(gstring& text) {
    text.replaceone("W", ":AB");
    text.replaceone("V", ":AF");
}

// Brings the grid from its lists to filled tables. The order matters: the lists must be complete
// before tableauxredim sizes the tables from them, and the hexagon rows need the cell list for
// looking up numbers.
void clagririvu::completableaux() {
    fautbasexhaustive();
    tableauxredim();
    // Discards the centres before asking for them, so that they are computed for the new tables.
    supprimecoordentableaux();
    fautcoordentableaux();
    videtoucases();
    gstring name, cellname;
    for (short h = 1; h <= nbhexas; h++) {
        const char* centre = nomhexa(h);
        structhexa& row = hexatable[h];
        short k = 0;
        for (short i = 0; i < 6; i++) {
            // The suffix names the sector between two successive letters, the last wrapping round:
            // i = 0 gives ":AB" and i = 5 gives ":FA". chemieuxcasedec then supplies the name used
            // for the lookup.
            char suffix[4] = {':', (char)('A' + i), (char)('A' + (i + 1) % 6), 0};
            name.set(centre, suffix);
            chemieuxcasedec(cellname, name.adr());
            short n = numerodelacase(cellname.adr());
            if (h <= nbcomplete) {
                // In a complete hexagon the index is the sector, so the result keeps its place; in
                // a partial one the cells found are packed at the front and k counts them.
                row.cells[i] = n;
            } else if (n > 0) {
                row.cells[k++] = n;
            }
        }
        row.nbhexcells = h <= nbcomplete ? 6 : k;
    }
    setflag(bf_hexcells, 1);
    // Must precede the values read by veclitotableaux, which it would otherwise wipe out.
    videtoucases();
    veclitotableaux(17);
    calnulignuser();
}
