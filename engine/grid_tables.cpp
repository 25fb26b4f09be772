// Derived lists and tables of a grid, each built on first need and remembered by its built flag.
#include "engine/grid.h"

#include "engine/gridtopology.h"
#include "engine/latticekeys.h"
#include "engine/topology.h"
#include "foundation/commafields.h"
#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/textsearch.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

// Builds the lists and tables of a grid when they are first needed: cells and hexagons come first
// as sorted name lists, and points, neighbours, pairs and intersections are derived from them. A
// place in a list is the number used as row index in the tables, counted from 1, so a change in a
// list makes the tables built from it stale. A build step is skipped while its flag is set, and
// the matching kill or clear step drops the data and the flag together. Names are compared through
// lattice keys where they are in normal form, and as text otherwise. The neighbour and pair tables
// exist twice, and gspcontexte points the working pointers at one of the two sets.
byte _remplissencours = 0;

// ---- lattice coordinates underneath the name lists ----

namespace {

using namespace latkeys;

// The point of a path text (a·A + b·B), read up to its first character that is not part of a path.
void pointof(const char* text, int& a, int& b) {
    bool clean;
    readpath(text, a, b, clean);
}

// The kind of cell an orientation flag names.
inline int cellkind(int up) { return up ? kab : kaf; }

// The folding is done on a copy, so the caller's text keeps its own spelling; an empty text is
// left as it is.
std::string foldcopy(const char* s) {
    std::string r(s);
    strmaju(&r[0]);
    return r;
}

// Texts kept once, ignoring ASCII case; a later text replaces an earlier equal one (as the
// list's sort followed by its removal of equal neighbours keeps the last of equal texts). A text
// in decompact normal form equals, ignoring case, only the normal text of the same lattice name,
// so those are told apart by their keys; other texts by their folded copies.
struct textset {
    std::unordered_map<std::string, size_t> at;   // folded odd text -> index in texts
    KeyMap<size_t> normals;                       // key of a normal name -> index in texts
    std::vector<std::string> texts;
    std::vector<char> upper;                      // texts[i] is the upper-case normal text

    void add(const std::string& t) {
        // A name in normal form is looked up by its key and does not enter the folded map. Because
        // has makes the same choice, a text is searched for in the map where it was stored.
        Key key;
        if (normalkey(t.data(), t.size(), key)) {
            bool fresh;
            size_t& i = normals.at(key, &fresh);
            if (fresh) {
                i = texts.size();
                texts.push_back(t);
                upper.push_back(0);
            } else {
                texts[i] = t;
                // The replacing text may be spelled in another case, so the mark drops and a later
                // addnormal for the same name may write the upper-case text again.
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
        // Coordinates beyond the key range have no usable key, so the name is built as text and
        // goes through add, which finds an equal text by its own means.
        if (!inrange(x, y)) {
            add(text());
            return;
        }
        bool fresh;
        size_t& i = normals.at(keyof(x, y, kind), &fresh);
        if (fresh) {
            i = texts.size();
            texts.push_back(text());
            upper.push_back(1);
        } else if (!upper[i]) {
            // The entry came from a list and may be in lower case: the upper-case text takes its
            // place under the same index. Once marked upper, further calls for this name build no
            // text at all.
            texts[i] = text();
            upper[i] = 1;
        }
    }
    byte has(const std::string& t) const {
        Key key;
        if (normalkey(t.data(), t.size(), key)) return normals.find(key) != nullptr;
        return at.count(foldcopy(t.c_str())) > 0;
    }
    byte hasnormal(int x, int y, int kind) const {
        // Coordinates out of range answer no even when the name is held as text. A caller that
        // then calls addnormal makes no duplicate, since add replaces the equal text.
        return inrange(x, y) && normals.find(keyof(x, y, kind)) != nullptr;
    }
    void sorted(std::vector<std::string>& out) const {
        // A copy is sorted, because the two maps refer to places in texts and would point at wrong
        // entries if that vector were reordered.
        out = texts;
        grifoldsort(out);
    }
};

// The six cells around a point, in the order of the hexagon table: :AB, C:AF, D:AB, D:AF, E:AB, :AF.
void sixcasecoords(int a, int b, int ca[6], int cb[6], int up[6]) {
    // Offsets from the point to the origin of the cell, with 1 for an :AB cell and 0 for an :AF
    // one. Around point (2,3) this gives (2,3):AB, (1,4):AF, (1,3):AB, (1,3):AF, (2,2):AB and
    // (2,3):AF.
    const int da[6] = {0, -1, -1, -1, 0, 0}, db[6] = {0, 1, 0, 0, -1, 0}, u[6] = {1, 0, 1, 0, 1, 0};
    for (int k = 0; k < 6; k++) {
        ca[k] = a + da[k];
        cb[k] = b + db[k];
        up[k] = u[k];
    }
}

void sixcases(int a, int b, Key keys[6]) {
    int ca[6], cb[6], up[6];
    sixcasecoords(a, b, ca, cb, up);
    for (int k = 0; k < 6; k++) keys[k] = keyof(ca[k], cb[k], cellkind(up[k]));
}

// The three vertices of a cell: P, P+A, then P+B (":AB") or P+F (":AF").
void troispoints(int a, int b, int up, int va[3], int vb[3]) {
    // This must agree with the offsets of sixcasecoords, as the two are inverse to one another.
    // Cell (2,3) gives (2,3), (3,3), (2,4) when up is set, and (2,3), (3,3), (3,2) when it is not.
    va[0] = a;
    vb[0] = b;
    va[1] = a + 1;
    vb[1] = b;
    va[2] = up ? a : a + 1;
    vb[2] = up ? b + 1 : b - 1;
}

std::string textecase(int a, int b, int up) {
    std::string s;
    appendpath(s, a, b);
    s += ksuffix[cellkind(up)];
    return s;
}

std::string textepoint(int a, int b) {
    std::string s;
    appendpath(s, a, b);
    return s;
}

// The keys of the list's names in normal form of the kinds wanted (only those texts are the ones a
// list search finds when it compares normal names).
void normalnames(KeySet& set, lichavo& list, bool cells) {
    set.clear();
    for (lichavo::lichanode* p = list.head; p; p = p->next) {
        int a, b, kind;
        // A name that is not in normal form is left out of the set, so such a cell does not count
        // towards the six cells of a hexagon and is not found as a neighbour.
        if (!toponormalname(p->text, std::strlen(p->text), a, b, kind)) continue;
        if (cells ? (kind == kab || kind == kaf) : kind == kpoint) set.insert(keyof(a, b, kind));
    }
}

// Every vertex of the cells (as the cell's path, plus A, plus B or F), once each, in first-seen order.
void sommets(lichavo& cells, std::vector<std::pair<int, int>>& points) {
    KeySet seen;
    for (lichavo::lichanode* p = cells.head; p; p = p->next) {
        int a, b;
        pointof(p->text, a, b);
        // The orientation is read from the name's last three characters.
        size_t len = std::strlen(p->text);
        // A name shorter than three characters, or with another ending than :AB, is treated as an
        // :AF cell.
        int up = len >= 3 && strugal(p->text + len - 3, ":AB");
        int va[3], vb[3];
        troispoints(a, b, up, va, vb);
        for (int k = 0; k < 3; k++)
            if (seen.insert(keyof(va[k], vb[k], kpoint))) points.emplace_back(va[k], vb[k]);
    }
}

// One below the largest 16-bit value, because loops run a short up to and including the count:
// with 32766 the counter stops at 32767, while a count of 32767 would leave it no value at which
// to stop.
const short kmaxcount = 32766;

}  // namespace

bool grifoldless(const std::string& x, const std::string& y) { return plusgrandnor(x.c_str(), y.c_str()) == 2; }

void grifoldsort(std::vector<std::string>& texts) {
    // Compared as folded copies, which the byte comparison of the strings orders the same way.
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const std::string& t : texts) {
        keys.push_back(t);
        strmaju(&keys.back()[0]);
    }
    std::vector<size_t> order(texts.size());
    for (size_t k = 0; k < order.size(); k++) order[k] = k;
    // Indexes are sorted instead of texts, so the original spelling survives while the folded copy
    // decides the order. The sort is stable: texts that differ in case alone stay in the order
    // they came in.
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (size_t k : order) out.push_back(std::move(texts[k]));
    texts.swap(out);
}

void griecrireliste(lichavo& list, const std::vector<std::string>& texts) {
    list.clear();
    // Pushed from the last to the first, since zpush puts a text at the head: the list then reads
    // in the order of the vector. The list receives heap copies, so the vector remains the
    // caller's.
    for (size_t k = texts.size(); k-- > 0;) list.zpush(heapnew(texts[k].c_str()));
}

// ---- base lists ----

void clagririvu::fautbasexhaustive() {
    // Works in two stages. The cell list is completed from the hexagons first, then the hexagon
    // lists are worked out from the completed cells; the second stage reads livotri again, so it
    // has to be rewritten before that.
    if (flag(bf_baselists)) return;
    indexeslost();

    // Cells: the defined ones and every cell of every complete hexagon.
    textset cells;
    // The listed cells enter before those derived from hexagons, so where both name the same cell
    // the upper-case derived text is the one kept.
    for (lichavo::lichanode* p = livotri.head; p; p = p->next) cells.add(p->text);
    for (lichavo::lichanode* p = livovum.head; p; p = p->next) {
        int a, b;
        pointof(p->text, a, b);
        int ca[6], cb[6], up[6];
        sixcasecoords(a, b, ca, cb, up);
        for (int k = 0; k < 6; k++)
            cells.addnormal(ca[k], cb[k], cellkind(up[k]), [&] { return textecase(ca[k], cb[k], up[k]); });
    }
    std::vector<std::string> celltexts;
    cells.sorted(celltexts);
    griecrireliste(livotri, celltexts);

    // Hexagons: points with six grid cells are complete, with three to five partial.
    KeySet grid;
    normalnames(grid, livotri, true);
    std::vector<std::pair<int, int>> points;
    sommets(livotri, points);
    textset complete;
    for (lichavo::lichanode* p = livovum.head; p; p = p->next) complete.add(p->text);
    if (!complete.has("")) complete.add("");
    std::vector<std::string> partial;
    for (const auto& pt : points) {
        Key keys[6];
        sixcases(pt.first, pt.second, keys);
        // Counts how many of the six cells around the point are in the grid. Three cells meeting
        // at a point give n = 3 and a partial hexagon; two cells give n = 2 and the point makes no
        // hexagon at all.
        int n = 0;
        for (int k = 0; k < 6; k++) n += grid.count(keys[k]);
        if (n == 6) {
            // A hexagon already listed is left alone so that it keeps its spelling; addnormal
            // would overwrite it with the upper-case text.
            if (!complete.hasnormal(pt.first, pt.second, kpoint))
                complete.addnormal(pt.first, pt.second, kpoint, [&] { return textepoint(pt.first, pt.second); });
        } else if (n >= 3) {
            // No duplicate check is needed here, because sommets delivers a point once.
            partial.push_back(textepoint(pt.first, pt.second));
        }
    }
    std::vector<std::string> completetexts;
    complete.sorted(completetexts);
    grifoldsort(partial);

    // Counts stay inside the 16-bit numbering: a larger grid is refused and left empty.
    if (celltexts.size() > (size_t)kmaxcount || points.size() > (size_t)kmaxcount ||
        completetexts.size() + partial.size() > (size_t)kmaxcount) {
        // Beyond the limit, the cells, givens and partial hexagons are dropped together, so no
        // list refers to a cell that is gone. The code then runs on and sets the built flag, which
        // means the refused grid is not computed again at the next call.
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
    // Complete hexagons take the numbers 1 to nbcomplete and partial ones follow. With 5 complete
    // and 3 partial, numbers 6 to 8 are partial. Code that tests h <= nbcomplete relies on this
    // order.
    nbhexas = (short)(nbcomplete + nbpartial);
    setflag(bf_baselists, 1);
    // The indexes are rebuilt from the finished lists, because a number is the place of a name
    // after sorting.
    idxtri.rebuild(livotri);
    idxvum.rebuild(livovum);
    idxpartie.rebuild(livopartie);
}

void clagririvu::videlivotri() {
    // The points are derived from the cells and go with them. The flag drops as well, so the next
    // fautbasexhaustive recreates cells from the hexagons still in livovum; cells outside those
    // hexagons do not come back.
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
    // Neither the base-list flag nor nbhexas changes here. In vidertoutsauflivovum the flag is
    // dropped a little later, through videlivotri.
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
    // Keeps livovum and nothing else of the grid's contents: the givens and the cell list go too.
    // The tables hold numbers that are places in the lists, so they cannot remain once the lists
    // are emptied.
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
    // The cell table is gone by now, so this walks no rows and just clears the flag of copied
    // givens.
    videvalcasentables();
}

// ---- lattice points ----

void clagririvu::fautunelivopoint() {
    if (flag(bf_points)) return;
    fautbasexhaustive();
    std::vector<std::pair<int, int>> points;
    // Runs over the finished cell list, so a point shared by several cells appears once. The
    // number of a point is its rank after the sort below.
    sommets(livotri, points);
    std::vector<std::string> texts;
    texts.reserve(points.size());
    for (const auto& pt : points) texts.push_back(textepoint(pt.first, pt.second));
    grifoldsort(texts);
    griecrireliste(livopoint, texts);
    idxpoint.rebuild(livopoint);
    // The cap protects the conversion to short. Base lists built by fautbasexhaustive already hold
    // the points to this limit.
    nbpoints = (short)std::min<size_t>(texts.size(), (size_t)kmaxcount);
    setflag(bf_points, 1);
}

// ---- neighbour lists ----

void clagririvu::fautunelistevoisidouble() {
    if (flag(bf_voislists)) return;
    fautbasexhaustive();
    // Writes lines of the form cell,neighbour,neighbour, for alimunetabvoidouble to read. The
    // first list takes neighbours around complete and partial hexagons, the second those around
    // complete hexagons alone, so the second line of a cell is a subset of its first.
    voislist1.clear();
    voislist2.clear();
    KeySet grid, complete, partial;
    normalnames(grid, livotri, true);
    normalnames(complete, livovum, false);
    normalnames(partial, livopartie, false);
    // The lines go to the lists as heap texts, made once each.
    std::vector<char*> lines1, lines2;
    std::vector<Key> set1, set2;
    std::string line1, line2;
    for (lichavo::lichanode* p = livotri.head; p; p = p->next) {
        int a, b;
        pointof(p->text, a, b);
        size_t len = std::strlen(p->text);
        int up = len >= 3 && strugal(p->text + len - 3, ":AB");
        // Taken before the next call, which writes a and b again.
        Key self = keyof(a, b, cellkind(up));
        int selfkind;
        bool selfnormal = toponormalname(p->text, len, a, b, selfkind) && (selfkind == kab || selfkind == kaf);
        int va[3], vb[3];
        troispoints(a, b, up, va, vb);
        set1.clear();
        set2.clear();
        line1.assign(p->text);
        line1 += ',';
        line2 = line1;
        for (int v = 0; v < 3; v++) {
            Key pk = keyof(va[v], vb[v], kpoint);
            byte full = complete.count(pk);
            // A vertex that is no hexagon centre contributes nothing. Two cells that touch just at
            // points having one or two cells are therefore not neighbours, and get no line.
            if (!full && !partial.count(pk)) continue;
            int ca[6], cb[6], cu[6];
            sixcasecoords(va[v], vb[v], ca, cb, cu);
            for (int k = 0; k < 6; k++) {
                Key ck = keyof(ca[k], cb[k], cellkind(cu[k]));
                // The cell is left out of its own neighbours. The test needs a normal name,
                // because the grid set holds normal names alone, and an equal key would otherwise
                // belong to another line of the list.
                if (selfnormal && ck == self) continue;
                if (!grid.count(ck)) continue;
                // A cell across an edge turns up around both ends of that edge, hence the search.
                // With three complete vertices, 18 places less 3 for the cell itself and 3 repeats
                // leave 12 neighbours, the number of slots in a table row.
                if (std::find(set1.begin(), set1.end(), ck) == set1.end()) {
                    set1.push_back(ck);
                    appendpath(line1, ca[k], cb[k]);
                    line1 += cu[k] ? ":AB," : ":AF,";
                }
                if (full && std::find(set2.begin(), set2.end(), ck) == set2.end()) {
                    set2.push_back(ck);
                    appendpath(line2, ca[k], cb[k]);
                    line2 += cu[k] ? ":AB," : ":AF,";
                }
            }
        }
        // A cell without neighbours gets no line, and its table row then stays at zero.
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
    // The pairs are drawn from complete and partial hexagons, so both lists must be final before
    // the call.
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
    // Reads livovum as it stands and does not ask for the base lists. A caller that needs the
    // completed hexagon list must run fautbasexhaustive first, as debutdaffichagrille does.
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
    // The rows are sized by nbcells, so the base lists must be built beforehand. Old arrays are
    // freed first, and gspcontexte at the end moves voistable to the new ones.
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
    // There are two arrays but three pointers: voistable is an alias of one of the others, so it
    // is reset without being deleted. The opposees columns live in the same rows, which is why
    // their flag falls here too.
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
    // The lists have to come first: they bring the base lists with them, and with those the
    // nbcells that sizes the tables.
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
        if (!toponormalname(t, std::strlen(t), xs[k], ys[k], kinds[k]) || !inrange(xs[k], ys[k])) {
            kinds[k] = -1;
            continue;
        }
        // The box starts out empty, with x1 below x0, and the first usable name sets all four
        // limits. Starting from zero instead would stretch the box to the origin for a grid lying
        // far away.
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
    // A flat array is used while the box is not much larger than the cell count. 100 cells in a
    // box of 20 by 15 give 300 against a limit of 5696, hence 1800 entries. Two cells 5000 steps
    // apart in both directions exceed their limit of 4128 and use the map.
    bool dense = x1 >= x0 && w * h <= 16 * (long long)top + 4096;
    std::vector<short> grid(dense ? (size_t)(w * h * 6) : 0, 0);
    KeyMap<short> sparse;
    // The place of a name in the dense rectangle, -1 outside it.
    auto slot = [&](int x, int y, int kind) -> long long {
        if (x < x0 || x > x1 || y < y0 || y > y1) return -1;
        // Six places are reserved per lattice point, for kind values 0 to 5. With x0 = y0 = 0 and
        // w = 20, point (3,2) with kind 1 lands at (2 * 20 + 3) * 6 + 1 = 259.
        return ((long long)(y - y0) * w + (x - x0)) * 6 + kind;
    };
    // Filled from the end so that, if two items share a position, the one with the lower number is
    // written last and wins.
    for (size_t k = top; k-- > 0;) {
        if (kinds[k] < 0) continue;
        if (dense) grid[(size_t)slot(xs[k], ys[k], kinds[k])] = (short)(k + 1);
        else sparse.at(keyof(xs[k], ys[k], kinds[k])) = (short)(k + 1);
    }
    // The number of the next field, as numerodelacase gives it.
    auto pop = [&](const char*& p) -> short {
        // Moves p past the field, its comma and the blanks that follow, or to the end of the text
        // when no comma is left. That movement is what ends the caller's loop, also after a
        // trailing comma.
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
        if (!toponormalname(fs, (size_t)(end - fs), x, y, kind) || !inrange(x, y))
            return idxtri.find(fs, (size_t)(end - fs));
        if (dense) {
            long long at = slot(x, y, kind);
            return at < 0 ? 0 : grid[(size_t)at];
        }
        const short* n = sparse.find(keyof(x, y, kind));
        return n ? *n : 0;
    };
    for (lichavo::lichanode* p = list.head; p; p = p->next) {
        const char* rest = p->text;
        short n = pop(rest);
        if (n <= 0 || n > nbcells) continue;   // row 0 stays empty
        short* slots = table[n].voisins;
        // The row is emptied before filling, so a second line for the same cell replaces the first
        // instead of adding to it.
        for (short k = 0; k < 12; k++) slots[k] = 0;
        while (*rest) {
            short v = pop(rest);
            if (v <= 0) continue;
            // Finds the number already present or takes the first free slot. Fields numbered 5, 9,
            // 5 leave the row as 5, 9, 0 and so on. A number that meets twelve other values is
            // dropped.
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
    // Starts from zeroed rows, row 0 included in the clearing loop. Values and possibilities held
    // in an earlier table are lost, so this is not a way to refresh a table in play.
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
    // These arrays are sized by the same nbcells and go with the cell table. The flags below cover
    // data that lived in its rows; the centres flag spans cells and hexagons, so dropping it makes
    // both be computed again.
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
    // Recomputed from the two counts, which must be settled by fautbasexhaustive before this call.
    // The new rows are zero, so the flag of inscribed cells drops below.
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
        // The buffer is as long as the whole text, so a single word taken from it fits however the
        // text is divided.
        field.assign(std::strlen(rest) + 1, 0);
        short k = 0;
        for (short i = 0; i < 6; i++) {
            depilemot(field.data(), rest);
            short n = numerodelacase(field.data());
            // A complete hexagon keeps the position of each cell around the centre. A partial one
            // packs the cells it has: numbers 0, 4, 7, 0, 9, 0 become 4, 7, 9, 0, 0, 0 with
            // nbhexcells 3, so a reader must stop at that count.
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
    // Centres are stored in both tables, so both must exist before metcoordentableaux walks them.
    fautunetabledescases();
    fautunetabledeshexas();
    metcoordentableaux();
}

void clagririvu::metcoordentableaux() {
    for (short n = 1; n <= nbcells; n++) giveposicase(nomcase(n), celltable[n].centrex, celltable[n].centrey);
    for (short h = 1; h <= nbhexas; h++) giveposipoint(nomhexa(h), hexatable[h].centrex, hexatable[h].centrey);
    // Changes when centres are filled and also when they are zeroed, so a saved copy of the
    // counter shows whether coordinates taken earlier still hold.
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
    // Without givens the three given fields are cleared at every call. With givens the copy is
    // made once, until the copied flag drops.
    if (!flag(bf_givens)) {
        zerovalcasentables();
    } else if (!flag(bf_givenscopied)) {
        mettrevalfixentables();
    }
}

void clagririvu::videvalcasentables() {
    if (flag(bf_celltable))
        for (short n = 1; n <= nbcells; n++) {
            // Just the fields that come from the givens are reset; the played value and the
            // possibilities in the row stay as they are.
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
        // A name that is not in the grid gives no positive number and is skipped, which keeps row
        // 0 free of givens. If a cell is listed twice, the later line overwrites the earlier.
        if (n <= 0) continue;
        // The copy includes the closing zero and is needed because depilint takes the number it
        // reads off the text. A line ending in =4,2 thus gives defvalue 4 at the first call and
        // levelcode 2 at the second.
        value.assign(eq + 1, eq + 1 + std::strlen(eq + 1) + 1);
        celltable[n].defvalue = (short)depilint(value.data());
        celltable[n].levelcode = (short)depilint(value.data());
        celltable[n].fixed = 1;
    }
    setflag(bf_givenscopied, 1);
    appliquerniveau();
}

void clagririvu::listefixesfromtable() {
    // The reverse of mettrevalfixentables. The list is emptied before the table is looked at, so
    // without a cell table the grid ends up with no givens and the flag down.
    videlivalcafixes();
    if (!flag(bf_celltable)) return;
    gstring value;
    for (short n = 1; n <= nbcells; n++) {
        if (!celltable[n].fixed) continue;
        value.setxdiese("#,#", celltable[n].defvalue, celltable[n].levelcode);
        givens.setparam(nomcase(n), value.adr());
    }
    // List and table now agree, so fautvalfixentables need not copy them back.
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
    // The caller owns the returned array and frees it with delete[]. The extra row lets pairs be
    // counted from 1, and an empty list still gives a valid one-row table.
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
    // A name outside the grid leaves 0 in its column. That does no harm later: ajouteoppose
    // refuses row 0, and storing 0 in a free slot leaves the slot free.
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
    // The working pointer pairtable is an alias of one of the two arrays, so it is cleared with
    // them. The opposees columns were filled from these pairs and are emptied below.
    pairtable1 = pairtable2 = pairtable = nullptr;
    setflag(bf_pairtables, 0);
    videtroiscasoppo();
}

void clagririvu::fautunetabletroisoppo() {
    if (flag(bf_opposees)) return;
    // Pairs and rows must both exist, since inscriptroiscasoppo gives up without setting its flag
    // when either is absent.
    fautunetabledeuxoppo();
    fautunetablecommune();
    inscriptroiscasoppo();
}

namespace {

void ajouteoppose(structvoi* table, short row, short other, short nbcells) {
    if (!table || row <= 0 || row > nbcells) return;
    // The first free slot of three is taken. A fourth number for the same row is dropped, and a
    // repeated one would occupy a second slot, so the lines should name a pair once.
    for (short k = 0; k < 3; k++)
        if (table[row].opposees[k] == 0) {
            table[row].opposees[k] = other;
            return;
        }
}

}  // namespace

void clagririvu::inscriptroiscasoppo() {
    // Emptied first, because a second run would otherwise append the same numbers again.
    videtroiscasoppo();
    if (!flag(bf_voistables) || !flag(bf_pairtables)) return;
    for (short r = 1; r <= nbpairs1; r++) {
        // A pair is entered from both ends: pair 3, 8 puts 8 in row 3 and 3 in row 8.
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
    // Works on the cell and hexagon lists as they stand, without building them, so the base lists
    // must be ready.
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
        // Each call takes one number off the front of the copy, so four calls fill the four
        // columns from left to right and the list's own text stays whole.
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
    // The empty parentheses set the rows to zero. The stack increment below is held to at least 1
    // so that a grid without cells does not ask for a zero step.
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
    // Only the k numbers found are sorted, which keeps the zeros at the end: 0, 12, 4, 0, 9, 0
    // becomes 4, 9, 12, 0, 0, 0. Sorting all six would bring the zeros to the front.
    std::sort(set, set + k);
}

}  // namespace

void clagririvu::creatablintersec() {
    fautunelisthexavoisins();
    nbintercc = nbintercp = 0;
    // Sorted by text, cc: lines precede cp: lines, so the first nbintercc rows come from the
    // former and the nbintercp rows after them from the latter.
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
                    // The two last matches are kept by shifting. As the first set ascends, matches
                    // 3 then 7 leave 0, 3 and then 3, 7.
                    shared[0] = shared[1];
                    shared[1] = s1[i];
                    found++;
                    break;
                }
        }
        // A pair sharing fewer than two cells gives no row and is not counted. This can happen
        // with a partial hexagon.
        if (found < 2) continue;
        for (int t = 0; t < 2; t++) {
            short* sets[2] = {s1, s2};
            for (int s = 0; s < 2; s++) {
                short* q = sets[s];
                for (int i = 0; i < 6; i++)
                    if (q[i] == shared[t]) {
                        // The rest moves left, so the order holds and the cells left over stand in
                        // the first four places. Sets 1 to 6 and 3, 4, 7, 8, 9, 10 give the row 3,
                        // 4, 1, 2, 5, 6, 7, 8, 9, 10.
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
    // The former table is freed after the rows are collected and before its pointer is
    // overwritten. The two counters filled above are not touched by this call.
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
    // Selects the second set of tables when gspwanted is set and _remplissencours is zero, and the
    // first set otherwise. The selected pointers are aliases that own nothing, so this must run
    // again after a table is created or one of the two conditions changes.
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
    // This is the same operation as the call below it; the second one finds the flags down and
    // does nothing.
    killtablevoisidouble();
    killtablecommune();
}

void clagririvu::ajoutunhexa(const char* path) {
    // A path already in the list is ignored, so a hexagon is not entered twice. Sorting shifts the
    // numbers of the hexagons after it, hence the index reset. Tables and built flags are left for
    // the caller to renew.
    if (numerodelhexa(path) > 0) return;
    livovum.paddone(path);
    livovum.trialpha();
    idxvum.reset();
}

void clagririvu::supprimunhexa(const char* path) {
    // The number is the place in the list and is valid until kill removes the entry. Clearing what
    // was derived from the old list follows the removal, so that later builds start from the
    // remaining hexagons. The givens are lost with it.
    short n = numerodelhexa(path);
    if (n <= 0) return;
    livovum.kill(n);
    idxvum.reset();
    vidertoutsauflivovum();
}
