// Derived lists and tables of a grid, each built on first need and remembered by its built flag.
#include "engine/grid.h"

#include "engine/gridtopology.h"
#include "engine/topology.h"
#include "foundation/commafields.h"
#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/textsearch.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

byte _remplissencours = 0;

// ---- lattice coordinates underneath the name lists ----
// A point is a·A + b·B; the six directions A..F are (1,0), (0,1), (-1,1), (-1,0), (0,-1), (1,-1).

namespace {

const int kda[6] = {1, 0, -1, -1, 0, 1};
const int kdb[6] = {0, 1, 1, 0, -1, -1};

inline unsigned char upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? (unsigned char)(c - 32) : c; }


const char* grilitchemin(const char* text, int& a, int& b) {
    a = b = 0;
    int last = -1;
    const char* p = text;
    for (; *p; p++) {
        unsigned char c = upper((unsigned char)*p);
        if (c >= 'A' && c <= 'F') {
            last = c - 'A';
            a += kda[last];
            b += kdb[last];
        } else if (c >= '1' && c <= '9') {
            if (last >= 0) {
                a += kda[last] * (c - '1');
                b += kdb[last] * (c - '1');
            }
        } else {
            break;
        }
    }
    return p;
}

void griecritchemin(int a, int b, std::string& out) {
    // Of the two runs of a path one is often empty: the library's fill-append is skipped for it.
    auto put = [&out](char letter, int n) {
        if (n > 0) out.append((size_t)n, letter);
    };
    if (a >= 0 && b >= 0) {
        put('A', a);
        put('B', b);
    } else if (a < 0 && b > 0) {
        if (b >= -a) {
            put('B', b + a);
            put('C', -a);
        } else {
            put('C', b);
            put('D', -a - b);
        }
    } else if (a <= 0 && b <= 0) {
        put('D', -a);
        put('E', -b);
    } else {  // a > 0, b < 0
        if (a >= -b) {
            put('A', a + b);
            put('F', -b);
        } else {
            put('E', -b - a);
            put('F', a);
        }
    }
}

long long grikey(int a, int b, int kind) {
    return ((((long long)(a + (1 << 20))) << 22 | (long long)(b + (1 << 20))) << 2) | (long long)kind;
}

// kind 2: point; 1: ":AB" cell; 0: ":AF" cell; -1: neither (or not in normal form). Only the
// normal text of a name is addressable through its coordinates.
int grilitnom(const char* text, int& a, int& b) {
    int kind;
    if (!toponormalname(text, std::strlen(text), a, b, kind)) return -1;
    return kind == 0 ? 2 : kind == 1 ? 1 : kind == 2 ? 0 : -1;
}


std::string foldcopy(const char* s) {
    std::string r(s);
    for (char& c : r) c = (char)upper((unsigned char)c);
    return r;
}

// Texts kept once, ignoring ASCII case; a later text replaces an earlier equal one (as the
// list's sort followed by its removal of equal neighbours keeps the last of equal texts). A text
// in decompact normal form equals, ignoring case, only the normal text of the same lattice name,
// so those are told apart by their coordinates; other texts by their folded copies.
struct textset {
    std::unordered_map<std::string, size_t> at;   // folded odd text -> index in texts
    std::vector<long long> slots = std::vector<long long>(16, -1);   // normal names, open addressing
    std::vector<size_t> slotindex = std::vector<size_t>(16, 0);
    size_t used = 0;
    std::vector<std::string> texts;
    std::vector<char> upper;                      // texts[i] is the upper-case normal text

    static long long namekey(int x, int y, int kind) {
        return ((((long long)(x + (1 << 20))) << 22 | (long long)(y + (1 << 20))) << 3) | (long long)kind;
    }
    static bool normal(const std::string& t, long long& key) {
        int x, y, kind;
        if (!toponormalname(t.data(), t.size(), x, y, kind)) return false;
        if (x <= -(1 << 19) || x >= (1 << 19) || y <= -(1 << 19) || y >= (1 << 19)) return false;
        key = namekey(x, y, kind);
        return true;
    }
    // The place of key: its index, or where it goes (found false).
    size_t& slotof(long long key, bool& found) {
        if ((used + 1) * 2 > slots.size()) {
            std::vector<long long> oldkeys(slots.size() * 2, -1);
            std::vector<size_t> oldindex(slots.size() * 2, 0);
            oldkeys.swap(slots);
            oldindex.swap(slotindex);
            used = 0;
            for (size_t i = 0; i < oldkeys.size(); i++) {
                if (oldkeys[i] < 0) continue;
                bool f;
                slotof(oldkeys[i], f) = oldindex[i];
            }
        }
        size_t mask = slots.size() - 1;
        unsigned long long h = (unsigned long long)key * 0x9E3779B97F4A7C15ull;
        for (size_t i = (size_t)(h ^ (h >> 29)) & mask;; i = (i + 1) & mask) {
            if (slots[i] == key) {
                found = true;
                return slotindex[i];
            }
            if (slots[i] < 0) {
                slots[i] = key;
                used++;
                found = false;
                return slotindex[i];
            }
        }
    }
    bool findkey(long long key, size_t& index) const {
        size_t mask = slots.size() - 1;
        unsigned long long h = (unsigned long long)key * 0x9E3779B97F4A7C15ull;
        for (size_t i = (size_t)(h ^ (h >> 29)) & mask;; i = (i + 1) & mask) {
            if (slots[i] == key) {
                index = slotindex[i];
                return true;
            }
            if (slots[i] < 0) return false;
        }
    }
    void add(const std::string& t) {
        long long key;
        if (normal(t, key)) {
            bool found;
            size_t& i = slotof(key, found);
            if (!found) {
                i = texts.size();
                texts.push_back(t);
                upper.push_back(0);
            } else {
                texts[i] = t;
                upper[i] = 0;
            }
            return;
        }
        std::string f = foldcopy(t.c_str());
        auto it = at.find(f);
        if (it == at.end()) {
            at.emplace(f, texts.size());
            texts.push_back(t);
            upper.push_back(0);
        } else {
            texts[it->second] = t;
        }
    }
    // Adds the upper-case normal text of a lattice name, built only when it is not there yet.
    template <class Text>
    void addnormal(int x, int y, int kind, Text text) {
        if (x <= -(1 << 19) || x >= (1 << 19) || y <= -(1 << 19) || y >= (1 << 19)) {
            add(text());
            return;
        }
        bool found;
        size_t& i = slotof(namekey(x, y, kind), found);
        if (!found) {
            i = texts.size();
            texts.push_back(text());
            upper.push_back(1);
        } else if (!upper[i]) {
            texts[i] = text();
            upper[i] = 1;
        }
    }
    byte has(const std::string& t) const {
        long long key;
        size_t i;
        if (normal(t, key)) return findkey(key, i);
        return at.count(foldcopy(t.c_str())) > 0;
    }
    byte hasnormal(int x, int y, int kind) const {
        size_t i;
        if (x <= -(1 << 19) || x >= (1 << 19) || y <= -(1 << 19) || y >= (1 << 19)) return 0;
        return findkey(namekey(x, y, kind), i);
    }
    void sorted(std::vector<std::string>& out) const {
        out = texts;
        grifoldsort(out);
    }
};

// The six cells around a point, in the order of the hexagon table: :AB, C:AF, D:AB, D:AF, E:AB, :AF.
void sixcases(int a, int b, long long keys[6]) {
    keys[0] = grikey(a, b, 1);
    keys[1] = grikey(a - 1, b + 1, 0);
    keys[2] = grikey(a - 1, b, 1);
    keys[3] = grikey(a - 1, b, 0);
    keys[4] = grikey(a, b - 1, 1);
    keys[5] = grikey(a, b, 0);
}

void sixcasecoords(int a, int b, int ca[6], int cb[6], int up[6]) {
    const int da[6] = {0, -1, -1, -1, 0, 0}, db[6] = {0, 1, 0, 0, -1, 0}, u[6] = {1, 0, 1, 0, 1, 0};
    for (int k = 0; k < 6; k++) {
        ca[k] = a + da[k];
        cb[k] = b + db[k];
        up[k] = u[k];
    }
}

// The three vertices of a cell: P, P+A, then P+B (":AB") or P+F (":AF").
void troispoints(int a, int b, int up, int va[3], int vb[3]) {
    va[0] = a;
    vb[0] = b;
    va[1] = a + 1;
    vb[1] = b;
    va[2] = up ? a : a + 1;
    vb[2] = up ? b + 1 : b - 1;
}

std::string textecase(int a, int b, int up) {
    std::string s;
    griecritchemin(a, b, s);
    s += up ? ":AB" : ":AF";
    return s;
}

std::string textepoint(int a, int b) {
    std::string s;
    griecritchemin(a, b, s);
    return s;
}

// A set of coordinate keys by open addressing (the keys are never negative, -1 marks a free slot).
struct keyset {
    std::vector<long long> slots = std::vector<long long>(16, -1);
    size_t used = 0;
    static size_t slotof(long long k, size_t mask) {
        unsigned long long h = (unsigned long long)k * 0x9E3779B97F4A7C15ull;
        return (size_t)(h ^ (h >> 29)) & mask;
    }
    void clear() {
        slots.assign(16, -1);
        used = 0;
    }
    // True when k was not there yet.
    bool insert(long long k) {
        if ((used + 1) * 2 > slots.size()) {
            std::vector<long long> old(slots.size() * 2, -1);
            old.swap(slots);
            used = 0;
            for (long long o : old)
                if (o >= 0) insert(o);
        }
        size_t mask = slots.size() - 1;
        for (size_t i = slotof(k, mask);; i = (i + 1) & mask) {
            if (slots[i] == k) return false;
            if (slots[i] < 0) {
                slots[i] = k;
                used++;
                return true;
            }
        }
    }
    size_t count(long long k) const {
        size_t mask = slots.size() - 1;
        for (size_t i = slotof(k, mask);; i = (i + 1) & mask) {
            if (slots[i] == k) return 1;
            if (slots[i] < 0) return 0;
        }
    }
};

// Grid cells by coordinates (only the texts in normal form, which are the ones a list search
// finds when it compares normal names).
struct cellkeys {
    keyset set;
    void build(lichavo& cells) {
        set.clear();
        for (lichavo::lichanode* p = cells.head; p; p = p->next) {
            int a, b;
            int kind = grilitnom(p->text, a, b);
            if (kind == 0 || kind == 1) set.insert(grikey(a, b, kind));
        }
    }
    byte has(long long k) const { return set.count(k) > 0; }
};

struct pointkeys {
    keyset set;
    void build(lichavo& points) {
        set.clear();
        for (lichavo::lichanode* p = points.head; p; p = p->next) {
            int a, b;
            if (grilitnom(p->text, a, b) == 2) set.insert(grikey(a, b, 2));
        }
    }
    byte has(long long k) const { return set.count(k) > 0; }
};

// Every vertex of the cells (as the cell's path, plus A, plus B or F), once each, in first-seen order.
void sommets(lichavo& cells, std::vector<std::pair<int, int>>& points) {
    keyset seen;
    for (lichavo::lichanode* p = cells.head; p; p = p->next) {
        int a, b;
        const char* rest = grilitchemin(p->text, a, b);
        // The orientation is read from the name's last three characters.
        size_t len = std::strlen(p->text);
        int up = len >= 3 && strugal(p->text + len - 3, ":AB");
        (void)rest;
        int va[3], vb[3];
        troispoints(a, b, up, va, vb);
        for (int k = 0; k < 3; k++)
            if (seen.insert(grikey(va[k], vb[k], 2))) points.emplace_back(va[k], vb[k]);
    }
}

const short kmaxcount = 32766;

}  // namespace

bool grifoldless(const std::string& x, const std::string& y) {
    size_t n = std::min(x.size(), y.size());
    for (size_t k = 0; k < n; k++) {
        unsigned char p = upper((unsigned char)x[k]), q = upper((unsigned char)y[k]);
        if (p != q) return p < q;
    }
    return x.size() < y.size();
}

void grifoldsort(std::vector<std::string>& texts) {
    // Compared as folded copies, which the byte comparison of the strings orders the same way.
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const std::string& t : texts) {
        keys.push_back(t);
        for (char& c : keys.back()) c = (char)upper((unsigned char)c);
    }
    std::vector<size_t> order(texts.size());
    for (size_t k = 0; k < order.size(); k++) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (size_t k : order) out.push_back(std::move(texts[k]));
    texts.swap(out);
}

void griecrireliste(lichavo& list, const std::vector<std::string>& texts) {
    list.clear();
    for (size_t k = texts.size(); k-- > 0;) list.zpush(heapnew(texts[k].c_str()));
}

// ---- base lists ----

void clagririvu::fautbasexhaustive() {
    if (flag(bf_baselists)) return;
    indexeslost();

    // Cells: the defined ones and every cell of every complete hexagon.
    textset cells;
    for (lichavo::lichanode* p = livotri.head; p; p = p->next) cells.add(p->text);
    for (lichavo::lichanode* p = livovum.head; p; p = p->next) {
        int a, b;
        grilitchemin(p->text, a, b);
        int ca[6], cb[6], up[6];
        sixcasecoords(a, b, ca, cb, up);
        for (int k = 0; k < 6; k++)
            cells.addnormal(ca[k], cb[k], up[k] ? 1 : 2, [&] { return textecase(ca[k], cb[k], up[k]); });
    }
    std::vector<std::string> celltexts;
    cells.sorted(celltexts);
    griecrireliste(livotri, celltexts);

    // Hexagons: points with six grid cells are complete, with three to five partial.
    cellkeys grid;
    grid.build(livotri);
    std::vector<std::pair<int, int>> points;
    sommets(livotri, points);
    textset complete;
    for (lichavo::lichanode* p = livovum.head; p; p = p->next) complete.add(p->text);
    if (!complete.has("")) complete.add("");
    std::vector<std::string> partial;
    for (const auto& pt : points) {
        long long keys[6];
        sixcases(pt.first, pt.second, keys);
        int n = 0;
        for (int k = 0; k < 6; k++) n += grid.has(keys[k]);
        if (n == 6) {
            if (!complete.hasnormal(pt.first, pt.second, 0))
                complete.addnormal(pt.first, pt.second, 0, [&] { return textepoint(pt.first, pt.second); });
        } else if (n >= 3) {
            partial.push_back(textepoint(pt.first, pt.second));
        }
    }
    std::vector<std::string> completetexts;
    complete.sorted(completetexts);
    grifoldsort(partial);

    // Counts stay inside the 16-bit numbering: a larger grid is refused and left empty.
    if (celltexts.size() > (size_t)kmaxcount || points.size() > (size_t)kmaxcount ||
        completetexts.size() + partial.size() > (size_t)kmaxcount) {
        celltexts.clear();
        completetexts.assign(1, std::string());
        partial.clear();
        livotri.clear();
        givens.clear();
        setflag(bf_givens, 0);
    }
    griecrireliste(livovum, completetexts);
    griecrireliste(livopartie, partial);

    nbcells = (short)celltexts.size();
    nbcomplete = (short)completetexts.size();
    nbpartial = (short)partial.size();
    nbhexas = (short)(nbcomplete + nbpartial);
    setflag(bf_baselists, 1);
    idxtri.rebuild(livotri);
    idxvum.rebuild(livovum);
    idxpartie.rebuild(livopartie);
}

void clagririvu::videlivotri() {
    livotri.clear();
    idxtri.reset();
    videlivopoint();
    nbcells = 0;
    setflag(bf_baselists, 0);
}

void clagririvu::videlivopoint() {
    livopoint.clear();
    idxpoint.reset();
    nbpoints = 0;
    setflag(bf_points, 0);
}

void clagririvu::videlivopartie() {
    livopartie.clear();
    idxpartie.reset();
    nbpartial = 0;
}

void clagririvu::videlivovumtotale() {
    vidertoutsauflivovum();
    livovum.clear();
    idxvum.reset();
    nbhexas = 0;
    nbcomplete = 0;
    setflag(bf_baselists, 0);
}

void clagririvu::vidertoutsauflivovum() {
    killtablecommune();
    killtabledescases();
    killtabledeshexas();
    killtabledeuxoppo();
    killtablevoisidouble();
    killtablintersec();
    killtablopposext();   // built from the cell list too: it must not outlive it
    videlicasesautour();
    videlisegmentour();
    videlistevoisidouble();
    videlisthexavoisins();
    videlivalcafixes();
    videlivopartie();
    videlivopoint();
    videlivotri();
    videvalcasentables();
}

// ---- lattice points ----

void clagririvu::fautunelivopoint() {
    if (flag(bf_points)) return;
    fautbasexhaustive();
    std::vector<std::pair<int, int>> points;
    sommets(livotri, points);
    std::vector<std::string> texts;
    texts.reserve(points.size());
    for (const auto& pt : points) texts.push_back(textepoint(pt.first, pt.second));
    grifoldsort(texts);
    griecrireliste(livopoint, texts);
    idxpoint.rebuild(livopoint);
    nbpoints = (short)std::min<size_t>(texts.size(), (size_t)kmaxcount);
    setflag(bf_points, 1);
}

// ---- neighbour lists ----

void clagririvu::fautunelistevoisidouble() {
    if (flag(bf_voislists)) return;
    fautbasexhaustive();
    voislist1.clear();
    voislist2.clear();
    cellkeys grid;
    grid.build(livotri);
    pointkeys complete, partial;
    complete.build(livovum);
    partial.build(livopartie);
    // The lines go to the lists as heap texts, made once each.
    std::vector<char*> lines1, lines2;
    std::vector<long long> set1, set2;
    std::string line1, line2;
    for (lichavo::lichanode* p = livotri.head; p; p = p->next) {
        int a, b;
        grilitchemin(p->text, a, b);
        size_t len = std::strlen(p->text);
        int up = len >= 3 && strugal(p->text + len - 3, ":AB");
        long long self = grikey(a, b, up);
        int selfkind = grilitnom(p->text, a, b);
        int va[3], vb[3];
        troispoints(a, b, up, va, vb);
        set1.clear();
        set2.clear();
        line1.assign(p->text);
        line1 += ',';
        line2 = line1;
        for (int v = 0; v < 3; v++) {
            long long pk = grikey(va[v], vb[v], 2);
            byte full = complete.has(pk);
            if (!full && !partial.has(pk)) continue;
            int ca[6], cb[6], cu[6];
            sixcasecoords(va[v], vb[v], ca, cb, cu);
            for (int k = 0; k < 6; k++) {
                long long ck = grikey(ca[k], cb[k], cu[k]);
                if ((selfkind == 0 || selfkind == 1) && ck == self) continue;
                if (!grid.has(ck)) continue;
                if (std::find(set1.begin(), set1.end(), ck) == set1.end()) {
                    set1.push_back(ck);
                    griecritchemin(ca[k], cb[k], line1);
                    line1 += cu[k] ? ":AB," : ":AF,";
                }
                if (full && std::find(set2.begin(), set2.end(), ck) == set2.end()) {
                    set2.push_back(ck);
                    griecritchemin(ca[k], cb[k], line2);
                    line2 += cu[k] ? ":AB," : ":AF,";
                }
            }
        }
        if (!set1.empty()) lines1.push_back(heapnew(line1.c_str()));
        if (!set2.empty()) lines2.push_back(heapnew(line2.c_str()));
    }
    for (size_t k = lines1.size(); k-- > 0;) voislist1.zpush(lines1[k]);
    for (size_t k = lines2.size(); k-- > 0;) voislist2.zpush(lines2[k]);
    setflag(bf_voislists, 1);
}

void clagririvu::videlistevoisidouble() {
    voislist1.clear();
    voislist2.clear();
    setflag(bf_voislists, 0);
}

// ---- lists of the drawing and of the older operations ----

void clagririvu::fautunelisthexavoisins() {
    if (flag(bf_hexapairs)) return;
    fautbasexhaustive();
    topolisthexasvoisins(hexapairs, livovum, livopartie);
    setflag(bf_hexapairs, 1);
}

void clagririvu::videlisthexavoisins() {
    hexapairs.clear();
    setflag(bf_hexapairs, 0);
}

void clagririvu::fautdeslistesegtour() {
    if (flag(bf_segruns)) return;
    topocontourtritop(livovum, segruns1, segruns2);
    setflag(bf_segruns, 1);
}

void clagririvu::videlisegmentour() {
    segruns1.clear();
    segruns2.clear();
    setflag(bf_segruns, 0);
}

void clagririvu::fautdeslistescasautour() {
    if (flag(bf_around)) return;
    topocasesautourgri(holecells, ringcells, livotri, livovum);
    setflag(bf_around, 1);
}

void clagririvu::videlicasesautour() {
    holecells.clear();
    ringcells.clear();
    setflag(bf_around, 0);
}

// ---- neighbour tables ----

void clagririvu::fautunetablecommune() {
    if (!flag(bf_voistables)) creatablecommune();
}

void clagririvu::creatablecommune() {
    killtablecommune();
    // Row 0 exists and stays zero: a name outside the grid gives number 0 and writes nothing.
    voistable1 = new structvoi[(size_t)nbcells + 1];
    voistable2 = new structvoi[(size_t)nbcells + 1];
    std::memset(voistable1, 0, sizeof(structvoi) * ((size_t)nbcells + 1));
    std::memset(voistable2, 0, sizeof(structvoi) * ((size_t)nbcells + 1));
    setflag(bf_voistables, 1);
    gspcontexte();
}

void clagririvu::killtablecommune() {
    if (flag(bf_voistables) || flag(bf_voisins)) {
        delete[] voistable1;
        delete[] voistable2;
        setflag(bf_opposees, 0);
        setflag(bf_voisins, 0);
        setflag(bf_voistables, 0);
        voistable = voistable2 = voistable1 = nullptr;
    }
}

void clagririvu::killtablevoisidouble() { killtablecommune(); }

void clagririvu::fautunetablevoisidouble() {
    if (flag(bf_voisins)) return;
    fautunelistevoisidouble();
    fautunetablecommune();
    creatablevoisidouble();
}

void clagririvu::creatablevoisidouble() {
    fautunetablecommune();
    alimunetabvoidouble(voistable1, voislist1);
    alimunetabvoidouble(voistable2, voislist2);
    setflag(bf_voisins, 1);
    gspcontexte();
}

void clagririvu::alimunetabvoidouble(structvoi* table, lichavo& list) {
    if (!table) return;
    // The line's comma fields, each trimmed of blanks, walked in place; the blanks after a comma
    // belong to no field.
    if (!idxtri.valid) idxtri.rebuild(livotri);
    // Numbers of the cells by lattice position: a field in normal form equals, ignoring case, only
    // the element of the same position, so this gives what the list search gives. Other fields go
    // through the name index.
    size_t top = std::min<size_t>(idxtri.items.size(), (size_t)kmaxcount);
    std::vector<int> xs(top), ys(top), kinds(top, -1);
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    for (size_t k = 0; k < top; k++) {
        const char* t = idxtri.items[k];
        if (!toponormalname(t, std::strlen(t), xs[k], ys[k], kinds[k])) {
            kinds[k] = -1;
            continue;
        }
        if (x1 < x0) {
            x0 = x1 = xs[k];
            y0 = y1 = ys[k];
        }
        x0 = std::min(x0, xs[k]);
        x1 = std::max(x1, xs[k]);
        y0 = std::min(y0, ys[k]);
        y1 = std::max(y1, ys[k]);
    }
    long long w = x1 - x0 + 1, h = y1 - y0 + 1;
    bool dense = x1 >= x0 && w * h <= 16 * (long long)top + 4096;
    std::vector<short> grid(dense ? (size_t)(w * h * 6) : 0, 0);
    std::unordered_map<long long, short> sparse;
    auto slot = [&](int x, int y, int kind) -> long long {
        if (dense) {
            if (x < x0 || x > x1 || y < y0 || y > y1) return -1;
            return ((long long)(y - y0) * w + (x - x0)) * 6 + kind;
        }
        return grikey(x, y, 0) * 8 + kind;
    };
    for (size_t k = top; k-- > 0;) {
        if (kinds[k] < 0) continue;
        long long at = slot(xs[k], ys[k], kinds[k]);
        if (dense) grid[(size_t)at] = (short)(k + 1);
        else sparse[at] = (short)(k + 1);
    }
    // The number of the next field, as numerodelacase gives it.
    auto pop = [&](const char*& p) -> short {
        const char* comma = std::strchr(p, ',');
        const char* end = comma ? comma : p + std::strlen(p);
        const char* fs = p;
        while (fs < end && *fs == ' ') fs++;
        while (end > fs && end[-1] == ' ') end--;
        if (comma) {
            p = comma + 1;
            while (*p == ' ') p++;
        } else {
            p += std::strlen(p);
        }
        int x, y, kind;
        if (!toponormalname(fs, (size_t)(end - fs), x, y, kind)) return idxtri.find(fs, (size_t)(end - fs));
        long long at = slot(x, y, kind);
        if (dense) return at < 0 ? 0 : grid[(size_t)at];
        auto it = sparse.find(at);
        return it == sparse.end() ? 0 : it->second;
    };
    for (lichavo::lichanode* p = list.head; p; p = p->next) {
        const char* rest = p->text;
        short n = pop(rest);
        if (n <= 0 || n > nbcells) continue;   // row 0 stays empty
        short* slots = table[n].voisins;
        for (short k = 0; k < 12; k++) slots[k] = 0;
        while (*rest) {
            short v = pop(rest);
            if (v <= 0) continue;
            for (short k = 0; k < 12; k++) {
                if (slots[k] == v) break;
                if (slots[k] == 0) {
                    slots[k] = v;
                    break;
                }
            }
        }
    }
}

// ---- cell and hexagon tables ----

void clagririvu::fautunetabledescases() {
    if (flag(bf_celltable)) return;
    fautbasexhaustive();
    creatabledescasesvide();
}

void clagririvu::creatabledescasesvide() {
    killtabledescases();
    celltable = new structcase[(size_t)nbcells + 1];
    std::memset(celltable, 0, sizeof(structcase) * ((size_t)nbcells + 1));
    setflag(bf_celltable, 1);
    for (short n = 0; n <= nbcells; n++) casetoutclear(n);
    calnulibase();
    razallpuser();
}

void clagririvu::killtabledescases() {
    if (!flag(bf_celltable)) return;
    delete[] celltable;
    celltable = nullptr;
    setflag(bf_celltable, 0);
    killtabnuka();
    setflag(bf_givenscopied, 0);
    setflag(bf_centres, 0);
    appliedcode = 0;
}

void clagririvu::fautunetabledeshexas() {
    if (!flag(bf_hexatable)) creatabledeshexasvide();
}

void clagririvu::creatabledeshexasvide() {
    killtabledeshexas();
    nbhexas = (short)(nbcomplete + nbpartial);
    hexatable = new structhexa[(size_t)nbhexas + 1];
    std::memset(hexatable, 0, sizeof(structhexa) * ((size_t)nbhexas + 1));
    setflag(bf_hexatable, 1);
    setflag(bf_hexcells, 0);
}

void clagririvu::killtabledeshexas() {
    if (!flag(bf_hexatable)) return;
    delete[] hexatable;
    hexatable = nullptr;
    setflag(bf_hexatable, 0);
    setflag(bf_centres, 0);
    setflag(bf_hexcells, 0);
}

void clagririvu::fautunetablecasesdeshexas() {
    if (flag(bf_hexcells)) return;
    fautunetabledeshexas();
    inscripcasesdeshexas();
}

void clagririvu::inscripcasesdeshexas() {
    videtablecasesdeshexas();
    if (!flag(bf_hexatable)) return;
    gstring around;
    std::vector<char> field;
    for (short h = 1; h <= nbhexas; h++) {
        topocasespotcethexa(around, nomhexa(h));
        structhexa& row = hexatable[h];
        char* rest = around.adr();
        field.assign(std::strlen(rest) + 1, 0);
        short k = 0;
        for (short i = 0; i < 6; i++) {
            depilemot(field.data(), rest);
            short n = numerodelacase(field.data());
            if (h <= nbcomplete) row.cells[i] = n;
            else if (n > 0) row.cells[k++] = n;
        }
        row.nbhexcells = h <= nbcomplete ? 6 : k;
    }
    setflag(bf_hexcells, 1);
}

void clagririvu::videtablecasesdeshexas() {
    if (flag(bf_hexatable))
        for (short h = 1; h <= nbhexas; h++)
            for (short i = 0; i < 6; i++) hexatable[h].cells[i] = 0;
    setflag(bf_hexcells, 0);
}

void clagririvu::fautcoordentableaux() {
    if (flag(bf_centres)) return;
    fautunetabledescases();
    fautunetabledeshexas();
    metcoordentableaux();
}

void clagririvu::metcoordentableaux() {
    for (short n = 1; n <= nbcells; n++) giveposicase(nomcase(n), celltable[n].centrex, celltable[n].centrey);
    for (short h = 1; h <= nbhexas; h++) giveposipoint(nomhexa(h), hexatable[h].centrex, hexatable[h].centrey);
    centresgen++;
    setflag(bf_centres, 1);
}

void clagririvu::supprimecoordentableaux() {
    if (flag(bf_celltable))
        for (short n = 1; n <= nbcells; n++) celltable[n].centrex = celltable[n].centrey = 0;
    if (flag(bf_hexatable))
        for (short h = 1; h <= nbhexas; h++) hexatable[h].centrex = hexatable[h].centrey = 0;
    centresgen++;
    setflag(bf_centres, 0);
}

// ---- givens in the cell table ----

void clagririvu::fautvalfixentables() {
    if (!flag(bf_givens)) {
        zerovalcasentables();
    } else if (!flag(bf_givenscopied)) {
        mettrevalfixentables();
    }
}

void clagririvu::videvalcasentables() {
    if (flag(bf_celltable))
        for (short n = 1; n <= nbcells; n++) {
            celltable[n].levelcode = 0;
            celltable[n].defvalue = 0;
            celltable[n].fixed = 0;
        }
    setflag(bf_givenscopied, 0);
}

void clagririvu::zerovalcasentables() {
    fautunetabledescases();
    videvalcasentables();
}

void clagririvu::mettrevalfixentables() {
    fautunetabledescases();
    videvalcasentables();
    std::vector<char> value;
    std::string name;
    for (lichavo::lichanode* p = givens.head; p; p = p->next) {
        const char* eq = std::strchr(p->text, '=');
        if (!eq) continue;   // a line without "=" names no cell
        name.assign(p->text, (size_t)(eq - p->text));
        short n = numerodelacase(name.c_str());
        if (n <= 0) continue;
        value.assign(eq + 1, eq + 1 + std::strlen(eq + 1) + 1);
        celltable[n].defvalue = (short)depilint(value.data());
        celltable[n].levelcode = (short)depilint(value.data());
        celltable[n].fixed = 1;
    }
    setflag(bf_givenscopied, 1);
    appliquerniveau();
}

void clagririvu::listefixesfromtable() {
    videlivalcafixes();
    if (!flag(bf_celltable)) return;
    gstring value;
    for (short n = 1; n <= nbcells; n++) {
        if (!celltable[n].fixed) continue;
        value.setxdiese("#,#", celltable[n].defvalue, celltable[n].levelcode);
        givens.setparam(nomcase(n), value.adr());
    }
    setflag(bf_givenscopied, 1);
    setflag(bf_givens, 1);
}

void clagririvu::videlivalcafixes() {
    givens.clear();
    setflag(bf_givens, 0);
}

// ---- tables of the older operations ----

void clagririvu::fautunetabledeuxoppo() {
    if (!flag(bf_pairtables)) creatabledeuxoppo();
}

namespace {

// A table of pair rows (row 0 zero), rows filled by the caller.
short (*tablepaires(lichavo& lines, short& count))[2] {
    count = lines.effectif();
    short(*table)[2] = new short[(size_t)count + 1][2];
    std::memset(table, 0, sizeof(short[2]) * ((size_t)count + 1));
    return table;
}

}  // namespace

void clagririvu::creatabledeuxoppo() {
    killtabledeuxoppo();
    lichavo lines1, lines2;
    topocrealicasoppo(lines1, lines2, livotri, livovum);
    lichavo* sources[2] = {&lines1, &lines2};
    short(*tables[2])[2] = {nullptr, nullptr};
    short counts[2] = {0, 0};
    for (int t = 0; t < 2; t++) {
        tables[t] = tablepaires(*sources[t], counts[t]);
        short r = 1;
        std::vector<char> work, field;
        for (lichavo::lichanode* p = sources[t]->head; p && r <= counts[t]; p = p->next, r++) {
            work.assign(p->text, p->text + std::strlen(p->text) + 1);
            field.assign(work.size(), 0);
            depilemot(field.data(), work.data());
            tables[t][r][0] = numerodelacase(field.data());
            depilemot(field.data(), work.data());
            tables[t][r][1] = numerodelacase(field.data());
        }
    }
    pairtable1 = tables[0];
    pairtable2 = tables[1];
    nbpairs1 = counts[0];
    nbpairs2 = counts[1];
    setflag(bf_pairtables, 1);
    gspcontexte();
}

void clagririvu::killtabledeuxoppo() {
    if (!flag(bf_pairtables)) return;
    delete[] pairtable1;
    delete[] pairtable2;
    pairtable1 = pairtable2 = pairtable = nullptr;
    setflag(bf_pairtables, 0);
    videtroiscasoppo();
}

void clagririvu::fautunetabletroisoppo() {
    if (flag(bf_opposees)) return;
    fautunetabledeuxoppo();
    fautunetablecommune();
    inscriptroiscasoppo();
}

namespace {

void ajouteoppose(structvoi* table, short row, short other, short nbcells) {
    if (!table || row <= 0 || row > nbcells) return;
    for (short k = 0; k < 3; k++)
        if (table[row].opposees[k] == 0) {
            table[row].opposees[k] = other;
            return;
        }
}

}  // namespace

void clagririvu::inscriptroiscasoppo() {
    videtroiscasoppo();
    if (!flag(bf_voistables) || !flag(bf_pairtables)) return;
    for (short r = 1; r <= nbpairs1; r++) {
        ajouteoppose(voistable1, pairtable1[r][0], pairtable1[r][1], nbcells);
        ajouteoppose(voistable1, pairtable1[r][1], pairtable1[r][0], nbcells);
    }
    for (short r = 1; r <= nbpairs2; r++) {
        ajouteoppose(voistable2, pairtable2[r][0], pairtable2[r][1], nbcells);
        ajouteoppose(voistable2, pairtable2[r][1], pairtable2[r][0], nbcells);
    }
    setflag(bf_opposees, 1);
}

void clagririvu::videtroiscasoppo() {
    if (flag(bf_voistables))
        for (short n = 1; n <= nbcells; n++)
            for (short k = 0; k < 3; k++) voistable1[n].opposees[k] = voistable2[n].opposees[k] = 0;
    setflag(bf_opposees, 0);
}

void clagririvu::fautunetablopposext() {
    if (flag(bf_opposext)) return;
    lichavo lines;
    topocrealistopposext(lines, livotri, livovum);
    creatablecasopposext(lines);
}

void clagririvu::creatablecasopposext(lichavo& list) {
    killtablopposext();
    nbopposext = list.effectif();
    opposexttable = new short[(size_t)nbopposext + 1][4];
    std::memset(opposexttable, 0, sizeof(short[4]) * ((size_t)nbopposext + 1));
    setflag(bf_opposext, 1);
    short r = 1;
    std::vector<char> work;
    for (lichavo::lichanode* p = list.head; p && r <= nbopposext; p = p->next, r++) {
        work.assign(p->text, p->text + std::strlen(p->text) + 1);
        for (short k = 0; k < 4; k++) opposexttable[r][k] = (short)depilint(work.data());
    }
}

void clagririvu::killtablopposext() {
    if (!flag(bf_opposext)) return;
    delete[] opposexttable;
    opposexttable = nullptr;
    nbopposext = 0;
    setflag(bf_opposext, 0);
}

void clagririvu::fautunetabnuka() {
    if (!flag(bf_nuka)) creatabnuka();
}

void clagririvu::creatabnuka() {
    killtabnuka();
    nukatable1 = new short[(size_t)nbcells + 1]();
    nukatable2 = new short[(size_t)nbcells + 1]();
    nukastack.setinc(nbcells > 0 ? nbcells : 1);
    setflag(bf_nuka, 1);
}

void clagririvu::killtabnuka() {
    if (!flag(bf_nuka)) return;
    delete[] nukatable1;
    delete[] nukatable2;
    nukatable1 = nukatable2 = nullptr;
    nukastack.clear();
    setflag(bf_nuka, 0);
}

void clagririvu::fautunetablintersec() {
    if (!flag(bf_intertable)) creatablintersec();
}

namespace {

// Cell numbers around a centre (names outside the grid dropped), sorted ascending.
void casesautour(clagririvu& g, const char* centre, short set[6]) {
    gstring around;
    topocasespotcethexa(around, centre);
    char* rest = around.adr();
    std::vector<char> field(std::strlen(rest) + 1, 0);
    short k = 0;
    for (short i = 0; i < 6; i++) set[i] = 0;
    for (short i = 0; i < 6; i++) {
        depilemot(field.data(), rest);
        short n = g.numerodelacase(field.data());
        if (n > 0) set[k++] = n;
    }
    std::sort(set, set + k);
}

}  // namespace

void clagririvu::creatablintersec() {
    fautunelisthexavoisins();
    nbintercc = nbintercp = 0;
    hexapairs.trialpha();
    std::vector<std::string> rows;
    std::vector<char> work, field;
    for (lichavo::lichanode* p = hexapairs.head; p; p = p->next) {
        const char* text = p->text;
        byte partial = 0;
        if (debuli(text, "cc:")) text += 3;
        else if (debuli(text, "cp:")) {
            text += 3;
            partial = 1;
        }
        work.assign(text, text + std::strlen(text) + 1);
        field.assign(work.size(), 0);
        depilemot(field.data(), work.data());
        std::string first(field.data());
        depilemot(field.data(), work.data());
        std::string second(field.data());
        short s1[6], s2[6];
        casesautour(*this, first.c_str(), s1);
        casesautour(*this, second.c_str(), s2);
        // Shared cells: the last two of the first set found in the second.
        short shared[2] = {0, 0};
        int found = 0;
        for (int i = 0; i < 6; i++) {
            if (s1[i] == 0) continue;
            for (int j = 0; j < 6; j++)
                if (s2[j] == s1[i]) {
                    shared[0] = shared[1];
                    shared[1] = s1[i];
                    found++;
                    break;
                }
        }
        if (found < 2) continue;
        for (int t = 0; t < 2; t++) {
            short* sets[2] = {s1, s2};
            for (int s = 0; s < 2; s++) {
                short* q = sets[s];
                for (int i = 0; i < 6; i++)
                    if (q[i] == shared[t]) {
                        for (int j = i; j < 5; j++) q[j] = q[j + 1];
                        q[5] = 0;
                        break;
                    }
            }
        }
        short lo = std::min(shared[0], shared[1]), hi = std::max(shared[0], shared[1]);
        std::string row = std::to_string(lo) + "," + std::to_string(hi) + ",";
        for (int i = 0; i < 4; i++) row += std::to_string(s1[i]) + ",";
        for (int i = 0; i < 4; i++) row += std::to_string(s2[i]) + ",";
        rows.push_back(row);
        if (partial) nbintercp++;
        else nbintercc++;
    }
    killtablintersec();
    nbinter = (short)rows.size();
    intertable = new short[(size_t)nbinter + 1][10];
    std::memset(intertable, 0, sizeof(short[10]) * ((size_t)nbinter + 1));
    setflag(bf_intertable, 1);
    for (short r = 1; r <= nbinter; r++) {
        work.assign(rows[(size_t)r - 1].begin(), rows[(size_t)r - 1].end());
        work.push_back(0);
        for (short k = 0; k < 10; k++) intertable[r][k] = (short)depilint(work.data());
    }
}

void clagririvu::killtablintersec() {
    if (!flag(bf_intertable)) return;
    delete[] intertable;
    intertable = nullptr;
    setflag(bf_intertable, 0);
}

short clagririvu::gspcontexte() {
    gspinforce = gspwanted && !_remplissencours;
    if (gspinforce) {
        voistable = voistable2;
        pairtable = pairtable2;
        nbpairs = nbpairs2;
    } else {
        voistable = voistable1;
        pairtable = pairtable1;
        nbpairs = nbpairs1;
    }
    return nbpairs;
}

// ---- editing steps used by the table code and the hexagon editor ----

void clagririvu::finmoderempli() {
    killtabledeuxoppo();
    killtablopposext();
    killtablintersec();
    killtablevoisidouble();
    killtablecommune();
}

void clagririvu::ajoutunhexa(const char* path) {
    if (numerodelhexa(path) > 0) return;
    livovum.paddone(path);
    livovum.trialpha();
    idxvum.reset();
}

void clagririvu::supprimunhexa(const char* path) {
    short n = numerodelhexa(path);
    if (n <= 0) return;
    livovum.kill(n);
    idxvum.reset();
    vidertoutsauflivovum();
}
