// Per-grid topology lists. Names are mapped to lattice coordinates and looked up in hash sets, and
// lists are sorted once, so that every builder grows about linearly with the size of the grid.
#include "engine/gridtopology.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/cells.h"
#include "engine/latticekeys.h"
#include "engine/topology.h"
#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/lichavo.h"
#include "foundation/paralivo.h"
#include "foundation/textsearch.h"

namespace {

using namespace latkeys;

std::string folded(const char* s) {
    std::string r(s);
    strmaju(&r[0]);
    return r;
}

// String-list order: bytes compared after folding ASCII letters, a shorter text first.
int foldcmp(const char* a, const char* b) {
    byte order = plusgrandnor(a, b);
    return order == 2 ? -1 : order;
}

// A text being composed, grown by doubling and written in place, for lines of many names.
struct Line {
    std::vector<char> buf = std::vector<char>(256);
    size_t n = 0;

    // k more characters at the end, with at least eight bytes of slack behind them.
    char* room(size_t k) {
        if (n + k + 8 > buf.size()) buf.resize(std::max(buf.size() * 2, n + k + 8));
        char* p = buf.data() + n;
        n += k;
        return p;
    }
    void clear() { n = 0; }
    void append(const char* s, size_t k) { std::memcpy(room(k), s, k); }
    void assign(const char* s) {
        n = 0;
        append(s, std::strlen(s));
    }
    Line& operator+=(const char* s) {
        append(s, std::strlen(s));
        return *this;
    }
    Line& operator+=(char c) {
        *room(1) = c;
        return *this;
    }
    const char* data() const { return buf.data(); }
    size_t size() const { return n; }
};

void appendname(Line& out, Key k) {
    int c[6];
    normalcounts(keyx(k), keyy(k), c);
    size_t len = countsum(c), slen = ksuffixlen[keykind(k)];
    char* p = writepath(out.room(len + slen), c);
    std::memcpy(p, ksuffix[keykind(k)], slen);
}

char* heapcopy(const char* s, size_t n) {
    char* block = new char[n + 1];
    std::memcpy(block, s, n);
    block[n] = 0;
    return block;
}

char* heapname(Key k) {
    int n[6];
    normalcounts(keyx(k), keyy(k), n);
    size_t len = countsum(n), slen = ksuffixlen[keykind(k)];
    char* block = new char[len + slen + 1];
    char* p = writepath(block, n);
    std::memcpy(p, ksuffix[keykind(k)], slen + 1);
    return block;
}

// The lattice rectangle that a set of names covers.
struct Box {
    int x0 = 1, y0 = 1, x1 = 0, y1 = 0;   // empty while x0 > x1

    bool empty() const { return x0 > x1; }
    void add(Key k) {
        int x = keyx(k), y = keyy(k);
        if (empty()) {
            x0 = x1 = x;
            y0 = y1 = y;
            return;
        }
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    void add(const Box& b) {
        if (b.empty()) return;
        add(keyof(b.x0, b.y0, 0));
        add(keyof(b.x1, b.y1, 0));
    }
    Box grown(int m) const {
        Box b = *this;
        if (!empty()) {
            b.x0 -= m;
            b.y0 -= m;
            b.x1 += m;
            b.y1 += m;
        }
        return b;
    }
};

// A set of keys: a byte of six kind bits per lattice point over a reserved rectangle, where
// neighbouring names are neighbouring bytes; keys outside it go to a hash set.
// A rectangle of lattice points held densely: reserved only when it is not much larger than the count
// of names expected in it; points outside it have no cell.
struct DenseRect {
    int x0 = 0, y0 = 0, w = 0, h = 0;

    // The number of cells reserved, 0 when the rectangle is empty or too sparse.
    size_t reserve(const Box& b, size_t expected) {
        if (b.empty()) return 0;
        uint64_t bw = (uint64_t)(b.x1 - b.x0 + 1), bh = (uint64_t)(b.y1 - b.y0 + 1);
        if (bw * bh > 64 * (uint64_t)expected + 4096) return 0;
        x0 = b.x0;
        y0 = b.y0;
        w = (int)bw;
        h = (int)bh;
        return (size_t)(bw * bh);
    }
    // The cell of the point of k, or false when it lies outside.
    bool cell(Key k, size_t& i) const {
        unsigned x = (unsigned)(keyx(k) - x0), y = (unsigned)(keyy(k) - y0);
        if (x >= (unsigned)w || y >= (unsigned)h) return false;
        i = (size_t)y * (size_t)w + x;
        return true;
    }
};

struct PointSet {
    DenseRect rect;
    std::vector<uint8_t> bits;
    KeySet extra;
    bool anyextra = false;

    void reserve(const Box& b, size_t expected) {
        if (size_t n = rect.reserve(b, expected)) bits.assign(n, 0);
    }
    bool insert(Key k) {
        size_t i;
        if (rect.cell(k, i)) {
            uint8_t bit = (uint8_t)(1u << keykind(k));
            if (bits[i] & bit) return false;
            bits[i] |= bit;
            return true;
        }
        anyextra = true;
        return extra.insert(k);
    }
    bool count(Key k) const {
        size_t i;
        if (rect.cell(k, i)) return (bits[i] >> keykind(k)) & 1;
        return anyextra && extra.count(k);
    }
};

// Texts of names written once and copied after, over a reserved rectangle; names outside it are
// written each time.
struct NameCache {
    DenseRect rect;
    std::vector<uint32_t> at;   // 1 + offset in arena, per point and kind; 0 not written yet
    std::vector<uint8_t> lens;
    Line arena;

    void reserve(const Box& b, size_t expected) {
        if (size_t n = rect.reserve(b, expected)) {
            at.assign(n * 6, 0);
            lens.assign(at.size(), 0);
        }
    }
    void put(Line& out, Key k) {
        size_t i;
        if (!rect.cell(k, i)) {
            appendname(out, k);
            return;
        }
        i = i * 6 + (size_t)keykind(k);
        if (!at[i]) {
            size_t from = arena.size();
            appendname(arena, k);
            if (arena.size() - from > 255) {
                arena.n = from;
                appendname(out, k);
                return;
            }
            at[i] = (uint32_t)from + 1;
            lens[i] = (uint8_t)(arena.size() - from);
        }
        // Whole words, as the slack behind both texts allows.
        const char* from = arena.data() + at[i] - 1;
        size_t len = lens[i];
        char* to = out.room(len);
        for (size_t k = 0; k < len; k += 8) std::memcpy(to + k, from + k, 8);
    }
};

// Names held by a list, for membership ignoring ASCII case.
struct NameSet {
    PointSet keys;
    std::unordered_set<std::string> odd;   // folded texts that are not decompact normal names
    Box box;                               // of the normal names of the list
    std::vector<Key> order;                // the key of every element in list order
    std::vector<char> normal;              // whether that element is a normal name

    // The list's names, with room reserved over their rectangle and more, grown by margin.
    void addall(const lichavo& l, const Box& more = Box(), int margin = 2) {
        for (lichavo::lichanode* n = l.head; n; n = n->next) {
            Key k = 0;
            bool good = normalkey(n->text, k);
            order.push_back(k);
            normal.push_back(good);
            if (good) box.add(k);
            else odd.insert(folded(n->text));
        }
        Box room = box;
        room.add(more);
        keys.reserve(room.grown(margin), order.size() + 1);
        for (size_t i = 0; i < order.size(); i++)
            if (normal[i]) keys.insert(order[i]);
    }
    bool has(Key k) const { return keys.count(k); }
};

// A relative name of a start-up table: its text and its coordinate offset.
struct Rel {
    std::string text;
    int dx, dy, kind;
};
typedef std::vector<Rel> Rels;

// The items of a table text (every item followed by ","), each already in normal form.
Rels relsof(const char* table) {
    Rels r;
    const char* p = table;
    while (*p) {
        const char* comma = std::strchr(p, ',');
        std::string item(p, comma ? (size_t)(comma - p) : std::strlen(p));
        Key k = keyof(0, 0, kpoint);
        if (item.empty() || normalkey(item.c_str(), k)) r.push_back({item, keyx(k), keyy(k), keykind(k)});
        if (!comma) break;
        p = comma + 1;
    }
    return r;
}

// The point a relation is written after: coordinates when its text is a plain path, else the text.
struct Base {
    bool clean;
    int x, y;
    const char* text;   // the point's text, read only when it is not clean
    size_t len;
};

Base pointbase(const char* s, size_t len) {
    Base b;
    bool clean;
    const char* rest = readpath(s, b.x, b.y, clean);
    b.clean = clean && rest == s + len;
    b.text = s;
    b.len = len;
    return b;
}

Base pointbase(const char* s) { return pointbase(s, std::strlen(s)); }

// A cell's point is its name without the last three characters; ab tells its orientation.
Base cellbase(const char* s, bool& ab) {
    size_t n = std::strlen(s);
    ab = n >= 3 && strugal(s + n - 3, ":AB");
    return pointbase(s, n >= 3 ? n - 3 : 0);
}

Base keybase(Key k) { return Base{true, keyx(k), keyy(k), "", 0}; }

// Calls fn(key) for every relative name of rels written after the base and normalised.
template <class Fn>
void forrel(const Base& b, const Rels& rels, Fn fn) {
    if (b.clean) {
        for (const Rel& r : rels) fn(keyof(b.x + r.dx, b.y + r.dy, r.kind));
        return;
    }
    std::string point(b.text, b.len);
    gstring joined, normal;
    for (const Rel& r : rels) {
        joined.set(point.c_str(), r.text.c_str());
        if (r.kind >= ksega) chemieuxsegdec(normal, joined.adr());
        else chemieuxcasedec(normal, joined.adr());
        Key k;
        if (normalkey(normal.adr(), k)) fn(k);
    }
}

// The relative tables read by the builders, parsed from the start-up texts.
struct Tables {
    Rels six, eighteen, spokes, perimeter, vertab, vertaf, edgeab, edgeaf, letters, oppogroups;
};

const Tables& tables() {
    static Tables t;
    static bool ready = false;
    if (!ready) {
        topochainesdebase();
        t.six = relsof(_sixcasesdunhexa.adr());
        t.eighteen = relsof(_dixhuitvoisineshexa.adr());
        t.spokes = relsof(_sixsegminternes.adr());
        t.perimeter = relsof(_sixsegmexternes.adr());
        t.vertab = relsof((std::string(_xtroissommetscab) + ",").c_str());
        t.vertaf = relsof((std::string(_xtroissommetscaf) + ",").c_str());
        t.edgeab = relsof((std::string(_xtroiscasevoisicab) + ",").c_str());
        t.edgeaf = relsof((std::string(_xtroiscasevoisicaf) + ",").c_str());
        t.letters = relsof("A,B,C,D,E,F,");
        t.oppogroups = relsof(_sixcasopposgspvo.adr());
        ready = true;
    }
    return t;
}

// Heap texts on their way into a list.
typedef std::vector<char*> Blocks;

// A number whose order is the string-list order of the decompact normal names. A name is at most two
// runs of letters, then its suffix. A run of n letters c becomes c·2^25 + n when what follows is
// smaller than c (the suffix or the end), c·2^25 + 2^25 - 1 - n when a greater letter follows (the
// longer run is then the smaller text). The suffixes rank: none, ":A", ":AB", ":AF", ":B", ":C".
const uint64_t koddrank = ~(uint64_t)0;

uint64_t rankof(Key k) {
    static const uint64_t tail[6] = {0, 2, 3, 1, 4, 5};
    int n[6];
    normalcounts(keyx(k), keyy(k), n);
    uint64_t words[2] = {0, 0};
    int w = 0;
    for (int d = 0; d < 6; d++) {
        if (!n[d]) continue;
        words[w++] = ((uint64_t)(d + 1) << 25) | (uint64_t)n[d];
    }
    if (w == 2) words[0] = (words[0] & ~(uint64_t)0x1FFFFFF) | (0x1FFFFFF - (words[0] & 0x1FFFFFF));
    return (words[0] << 31) | (words[1] << 3) | tail[keykind(k)];
}

uint64_t rankoftext(const char* s) {
    Key k;
    return normalkey(s, k) ? rankof(k) : koddrank;
}

// The list sort: ascending, equal texts in the reverse of their former order (an insertion sort in
// front of equals). With unique set only the text put first of each equal run stays; keepfirst
// instead sorts stably and keeps the first text of each run (inserted in order unless present).
// ranks, when given, holds width numbers per text whose lexicographic order is the order of the
// texts (koddrank first when not known); without it each text is ranked as one name.
void sortlike(Blocks& v, bool unique = false, bool keepfirst = false, const std::vector<uint64_t>* ranks = nullptr,
              size_t width = 1) {
    std::vector<uint64_t> own;
    if (!ranks) {
        own.reserve(v.size());
        for (const char* s : v) own.push_back(rankoftext(s));
        ranks = &own;
        width = 1;
    }
    const uint64_t* r = ranks->data();
    auto cmp = [&](uint32_t a, uint32_t b) -> int {
        const uint64_t *ra = r + a * width, *rb = r + b * width;
        if (ra[0] == koddrank || rb[0] == koddrank) return foldcmp(v[a], v[b]);
        for (size_t i = 0; i < width; i++)
            if (ra[i] != rb[i]) return ra[i] < rb[i] ? -1 : 1;
        return 0;
    };
    std::vector<uint32_t> order(v.size());
    bool allranked = true;
    for (size_t i = 0; i < v.size() && allranked; i++) allranked = r[i * width] != koddrank;
    if (allranked) {
        // The first rank beside the position, the rest looked up only on a tie; the position
        // breaks the last ties, so the order is the stable one.
        struct Item {
            uint64_t first;
            uint32_t at;
        };
        std::vector<Item> items(v.size());
        for (size_t i = 0; i < v.size(); i++) items[i] = {r[i * width], (uint32_t)i};
        std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
            if (a.first != b.first) return a.first < b.first;
            int c = cmp(a.at, b.at);
            return c != 0 ? c < 0 : a.at < b.at;
        });
        for (size_t i = 0; i < v.size(); i++) order[i] = items[i].at;
    } else {
        for (size_t i = 0; i < order.size(); i++) order[i] = (uint32_t)i;
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return cmp(a, b) < 0; });
    }
    Blocks sorted;
    sorted.reserve(v.size());
    size_t i = 0;
    while (i < order.size()) {
        size_t j = i + 1;
        while (j < order.size() && cmp(order[i], order[j]) == 0) j++;
        if (keepfirst) {
            sorted.push_back(v[order[i]]);
            for (size_t e = i + 1; e < j; e++) delete[] v[order[e]];
            i = j;
            continue;
        }
        sorted.push_back(v[order[j - 1]]);
        for (size_t e = j - 1; e > i; e--) {
            if (unique) delete[] v[order[e - 1]];
            else sorted.push_back(v[order[e - 1]]);
        }
        i = j;
    }
    v.swap(sorted);
}

void sortunique(Blocks& v) { sortlike(v, true); }

// The same with the rank of every text already known.
void sortunique(Blocks& v, const std::vector<uint64_t>& ranks) { sortlike(v, true, false, &ranks, 1); }

// Replaces the list's elements by the blocks, pushing from the back so that filling stays linear.
void writelist(lichavo& l, Blocks& v) {
    l.clear();
    for (size_t i = v.size(); i > 0; i--) l.zpush(v[i - 1]);
    v.clear();
}

void copytexts(const lichavo& l, Blocks& v) {
    for (lichavo::lichanode* n = l.head; n; n = n->next) v.push_back(heapcopy(n->text, std::strlen(n->text)));
}

// A new name and its rank.
void pushname(Blocks& v, std::vector<uint64_t>& ranks, Key k) {
    v.push_back(heapname(k));
    ranks.push_back(rankof(k));
}

// The vertices of every cell, without repeats, in the order met.
// The ranks of a list's texts, in list order, from what the set read of them.
void ranksof(const NameSet& set, std::vector<uint64_t>& ranks) {
    for (size_t i = 0; i < set.order.size(); i++) ranks.push_back(set.normal[i] ? rankof(set.order[i]) : koddrank);
}

// The cell's point and orientation, from its key when the list holds its normal name.
Base cellbaseat(const NameSet& cellset, size_t i, const char* text, bool& ab) {
    Key k = cellset.order[i];
    if (cellset.normal[i] && (keykind(k) == kab || keykind(k) == kaf)) {
        ab = keykind(k) == kab;
        return keybase(k);
    }
    return cellbase(text, ab);
}

std::vector<Key> vertexkeys(const lichavo& cells, const NameSet& cellset) {
    const Tables& t = tables();
    std::vector<Key> out;
    PointSet seen;
    seen.reserve(cellset.box.grown(2), 1024);
    size_t i = 0;
    for (lichavo::lichanode* n = cells.head; n; n = n->next, i++) {
        bool ab;
        Base b = cellbaseat(cellset, i, n->text, ab);
        forrel(b, ab ? t.vertab : t.vertaf, [&](Key k) {
            if (seen.insert(k)) out.push_back(k);
        });
    }
    return out;
}

short gridcellsaround(const Base& point, const NameSet& cells) {
    short n = 0;
    forrel(point, tables().six, [&](Key c) { n = (short)(n + (cells.has(c) ? 1 : 0)); });
    return n;
}

}  // namespace

void topocompletecases(lichavo& cells, const lichavo& centres) {
    const Tables& t = tables();
    Blocks out;
    copytexts(cells, out);
    std::vector<Base> bases;
    Box box;
    for (lichavo::lichanode* n = centres.head; n; n = n->next) {
        bases.push_back(pointbase(n->text));
        if (bases.back().clean) box.add(keyof(bases.back().x, bases.back().y, kpoint));
    }
    NameSet have;
    have.addall(cells, box);
    std::vector<uint64_t> ranks;
    ranksof(have, ranks);
    for (const Base& b : bases) {
        forrel(b, t.six, [&](Key k) {
            if (have.keys.insert(k)) pushname(out, ranks, k);
        });
    }
    sortunique(out, ranks);
    writelist(cells, out);
}

void topocalculipoint(lichavo& points, const lichavo& cells) {
    NameSet cellset;
    cellset.addall(cells);
    Blocks out;
    std::vector<uint64_t> ranks;
    for (Key k : vertexkeys(cells, cellset)) pushname(out, ranks, k);
    sortunique(out, ranks);
    writelist(points, out);
}

void topoajoutcompartiels(lichavo& complete, lichavo& partial, const lichavo& cells) {
    NameSet cellset;
    cellset.addall(cells);
    std::vector<Key> points = vertexkeys(cells, cellset);

    Blocks comp, part;
    copytexts(complete, comp);
    NameSet compset;
    compset.addall(complete, cellset.box);
    std::vector<uint64_t> compranks, partranks;
    ranksof(compset, compranks);
    if (compset.keys.insert(keyof(0, 0, kpoint))) pushname(comp, compranks, keyof(0, 0, kpoint));
    PointSet partset;
    partset.reserve(cellset.box.grown(2), points.size() + 1);
    for (Key p : points) {
        short n = gridcellsaround(keybase(p), cellset);
        if (n == 6) {
            if (compset.keys.insert(p)) pushname(comp, compranks, p);
        } else if (n >= 3) {
            if (partset.insert(p)) pushname(part, partranks, p);
        }
    }
    sortunique(comp, compranks);
    sortunique(part, partranks);
    writelist(complete, comp);
    writelist(partial, part);
}

void topoventilhexas(const lichavo& cells, const lichavo& points, lichavo& complete, lichavo& partial) {
    NameSet cellset;
    cellset.addall(cells);
    NameSet seencomp, seenpart;
    seencomp.keys.reserve(cellset.box.grown(2), 1024);
    seenpart.keys.reserve(cellset.box.grown(2), 1024);
    Blocks comp, part;
    for (lichavo::lichanode* n = points.head; n; n = n->next) {
        short count = gridcellsaround(pointbase(n->text), cellset);
        NameSet* seen = count == 6 ? &seencomp : (count >= 3 ? &seenpart : nullptr);
        if (!seen) continue;
        Key k;
        bool fresh = normalkey(n->text, k) ? seen->keys.insert(k) : seen->odd.insert(folded(n->text)).second;
        if (fresh) (count == 6 ? comp : part).push_back(heapcopy(n->text, std::strlen(n->text)));
    }
    writelist(complete, comp);
    writelist(partial, part);
}

void toponouvoisidouze(lichavo& list1, lichavo& list2, const lichavo& cells, const lichavo& complete,
                       const lichavo& partial) {
    const Tables& t = tables();
    NameSet cellset, compset, partset;
    cellset.addall(cells);
    compset.addall(complete, cellset.box);
    partset.addall(partial, cellset.box);
    NameCache names;
    names.reserve(cellset.box.grown(2), cellset.order.size() + 1);
    Blocks out1, out2;
    std::vector<Key> first, second;
    Line line;
    size_t index = 0;
    for (lichavo::lichanode* n = cells.head; n; n = n->next, index++) {
        bool ab;
        Key self = cellset.order[index];
        bool selfnormal = cellset.normal[index] != 0;
        Base b = cellbaseat(cellset, index, n->text, ab);
        first.clear();
        second.clear();
        forrel(b, ab ? t.vertab : t.vertaf, [&](Key v) {
            bool full = compset.has(v);
            if (!full && !partset.has(v)) return;
            forrel(keybase(v), t.six, [&](Key c) {
                if ((selfnormal && c == self) || !cellset.has(c)) return;
                if (std::find(first.begin(), first.end(), c) == first.end()) first.push_back(c);
                if (full && std::find(second.begin(), second.end(), c) == second.end()) second.push_back(c);
            });
        });
        for (int pass = 0; pass < 2; pass++) {
            const std::vector<Key>& members = pass == 0 ? first : second;
            if (members.empty()) continue;
            line.assign(n->text);
            line += ',';
            for (Key c : members) {
                names.put(line, c);
                line += ',';
            }
            (pass == 0 ? out1 : out2).push_back(heapcopy(line.data(), line.size()));
        }
    }
    writelist(list1, out1);
    writelist(list2, out2);
}

void topocasesautourgri(lichavo& holes, lichavo& ring, const lichavo& cells, const lichavo& complete) {
    const Tables& t = tables();
    NameSet cellset;
    cellset.addall(cells);

    // Candidates: outside cells of the complete hexagons that are not grid cells, in list order.
    PointSet seen;
    seen.reserve(cellset.box.grown(4), 1024);
    std::vector<std::pair<char*, Key>> cand;
    for (lichavo::lichanode* n = complete.head; n; n = n->next) {
        forrel(pointbase(n->text), t.eighteen, [&](Key k) {
            if (!cellset.has(k) && seen.insert(k)) cand.push_back({heapname(k), k});
        });
    }
    std::sort(cand.begin(), cand.end(), [](const std::pair<char*, Key>& a, const std::pair<char*, Key>& b) {
        return rankof(a.second) < rankof(b.second);
    });
    KeyMap<size_t> index;
    for (size_t i = 0; i < cand.size(); i++) index.at(cand[i].second) = i;
    std::vector<char> alive(cand.size(), 1);
    size_t left = cand.size();

    // Seeds: the candidates lying farthest out in each 60-degree sector.
    std::vector<size_t> queue;
    for (int s = 0; s < 6 && left > 0; s++) {
        int l1 = s, l2 = (s + 1) % 6;
        long best = 0;
        size_t choice = 0;
        while (!alive[choice]) choice++;
        for (size_t i = cand.size(); i > 0; i--) {
            if (!alive[i - 1]) continue;
            int c[6];
            normalcounts(keyx(cand[i - 1].second), keyy(cand[i - 1].second), c);
            long score = c[l1] + c[l2];
            if (score > best) {
                best = score;
                choice = i - 1;
            }
        }
        alive[choice] = 0;
        left--;
        queue.push_back(choice);
    }

    // Flood through shared edges from the seeds; what stays is enclosed.
    for (size_t head = 0; head < queue.size(); head++) {
        Key k = cand[queue[head]].second;
        forrel(keybase(keyof(keyx(k), keyy(k), kpoint)), keykind(k) == kab ? t.edgeab : t.edgeaf, [&](Key e) {
            const size_t* i = index.find(e);
            if (!i || !alive[*i]) return;
            alive[*i] = 0;
            queue.push_back(*i);
        });
    }
    Blocks ringout, holeout;
    std::vector<uint64_t> ringranks, holeranks;
    for (size_t i : queue) {
        ringout.push_back(cand[i].first);
        ringranks.push_back(rankof(cand[i].second));
    }
    for (size_t i = 0; i < cand.size(); i++)
        if (alive[i]) {
            holeout.push_back(cand[i].first);
            holeranks.push_back(rankof(cand[i].second));
        }
    sortunique(ringout, ringranks);
    sortunique(holeout, holeranks);
    writelist(holes, holeout);
    writelist(ring, ringout);
}

namespace {

// Maximal straight runs of a set of unit segments of one direction, in list order.
void runsof(const KeySet& set, Blocks& out) {
    Blocks runs;
    std::string text;
    set.each([&](Key k) {
        int kind = keykind(k), d = kind - ksega;
        int x = keyx(k), y = keyy(k);
        if (set.count(keyof(x - kdx[d], y - kdy[d], kind))) return;
        int len = 0;
        while (set.count(keyof(x + len * kdx[d], y + len * kdy[d], kind))) len++;
        text.clear();
        appendpath(text, x, y);
        text += ':';
        text.append((size_t)len, (char)('A' + d));
        runs.push_back(heapcopy(text.data(), text.size()));
    });
    sortunique(runs);
    out.insert(out.end(), runs.begin(), runs.end());
}

}  // namespace

void topocontourtritop(const lichavo& complete, lichavo& inner, lichavo& outline) {
    const Tables& t = tables();
    KeySet in[3];
    KeyMap<int> out[3];
    for (lichavo::lichanode* n = complete.head; n; n = n->next) {
        Base b = pointbase(n->text);
        forrel(b, t.spokes, [&](Key k) { in[keykind(k) - ksega].insert(k); });
        forrel(b, t.perimeter, [&](Key k) { out[keykind(k) - ksega].at(k)++; });
    }
    Blocks innerruns, outlineruns;
    for (int d = 0; d < 3; d++) {
        // An edge that is a spoke, or on the perimeter of two hexagons, lies inside the figure.
        KeySet rim;
        out[d].each([&](Key k, int copies) {
            if (in[d].count(k)) return;
            if (copies >= 2) in[d].insert(k);
            if (copies % 2) rim.insert(k);
        });
        runsof(in[d], innerruns);
        runsof(rim, outlineruns);
    }
    writelist(inner, innerruns);
    writelist(outline, outlineruns);
}

void topotraquefauxext(lichavo& inner, lichavo& outline) {
    Blocks in, out;
    copytexts(inner, in);
    copytexts(outline, out);
    std::unordered_set<std::string> spokes;
    for (const char* s : in) spokes.insert(folded(s));
    Blocks kept;
    for (char* s : out) {
        if (spokes.count(folded(s))) delete[] s;
        else kept.push_back(s);
    }
    std::vector<char> gone(kept.size(), 0);
    for (size_t i = kept.size(); i >= 2; i--) {
        if (!strugal(kept[i - 1], kept[i - 2])) continue;
        in.push_back(kept[i - 1]);
        delete[] kept[i - 2];
        gone[i - 1] = gone[i - 2] = 1;
        i--;
    }
    Blocks rim;
    for (size_t i = 0; i < kept.size(); i++)
        if (!gone[i]) rim.push_back(kept[i]);
    sortunique(in);
    sortunique(rim);
    writelist(inner, in);
    writelist(outline, rim);
}

void topocombinetop(lichavo& runs) {
    Blocks blocks;
    copytexts(runs, blocks);
    sortlike(blocks);
    std::vector<std::string> items(blocks.begin(), blocks.end());
    for (char* b : blocks) delete[] b;
    // Items by their start point (the text before the colon), in list order.
    std::unordered_map<std::string, std::vector<size_t>> bystart;
    for (size_t i = 0; i < items.size(); i++) {
        size_t colon = items[i].find(':');
        if (colon != std::string::npos) bystart[folded(items[i].substr(0, colon).c_str())].push_back(i);
    }
    std::vector<char> alive(items.size(), 1);
    std::string flat, end;
    for (size_t k = items.size(); k > 0; k--) {
        size_t i = k - 1;
        if (!alive[i]) continue;
        for (;;) {
            flat = items[i];
            size_t colon = flat.find(':');
            if (colon != std::string::npos) flat.erase(colon, 1);
            int x, y;
            bool clean;
            readpath(flat.c_str(), x, y, clean);
            end.clear();
            appendpath(end, x, y);
            auto it = bystart.find(end);
            if (it == bystart.end()) break;
            size_t found = items.size();
            for (size_t j : it->second)
                if (alive[j] && j != i) {
                    found = j;
                    break;
                }
            if (found == items.size()) break;
            items[i] += items[found].substr(items[found].find(':') + 1);
            alive[found] = 0;
        }
    }
    Blocks out;
    for (size_t i = 0; i < items.size(); i++)
        if (alive[i]) out.push_back(heapcopy(items[i].data(), items[i].size()));
    writelist(runs, out);
}

void topolisthexasvoisins(lichavo& pairs, const lichavo& complete, const lichavo& partial) {
    const Tables& t = tables();
    NameSet compset, partset;
    compset.addall(complete);
    partset.addall(partial, compset.box);
    NameCache names;
    names.reserve(compset.box.grown(2), compset.order.size() + 1);
    Blocks out;
    std::vector<uint64_t> ranks;
    Line line;
    for (lichavo::lichanode* n = complete.head; n; n = n->next) {
        int letter = 0;
        uint64_t centre = rankoftext(n->text);
        forrel(pointbase(n->text), t.letters, [&](Key k) {
            bool full = compset.has(k);
            if ((full && letter < 3) || (!full && partset.has(k))) {
                line.assign(full ? "cc:" : "cp:");
                line += n->text;
                line += ',';
                names.put(line, k);
                out.push_back(heapcopy(line.data(), line.size()));
                // A name followed by "," orders as the name alone.
                ranks.push_back(centre == koddrank ? koddrank : (full ? 0 : 1));
                ranks.push_back(centre);
                ranks.push_back(rankof(k));
            }
            letter++;
        });
    }
    // Inserted in order unless present: the first of equal lines stays.
    sortlike(out, true, true, &ranks, 3);
    writelist(pairs, out);
}

void topocrealistopposext(lichavo& lines, const lichavo& cells, const lichavo& complete) {
    tables();
    NameSet cellset;
    cellset.addall(cells);
    NameCache names;
    names.reserve(cellset.box.grown(3), cellset.order.size() + 1);
    // The four relative cells turned 0, 60, ..., 300 degrees.
    Rels turns[6];
    gstring work, normal;
    work.set("B:AF,D:AB,D:AF,E:AB,");
    for (int r = 0; r < 6; r++) {
        const char* p = work.adr();
        while (*p) {
            const char* comma = std::strchr(p, ',');
            std::string raw(p, (size_t)(comma - p));
            chemieuxcasedec(normal, raw.c_str());
            Key k;
            if (normalkey(normal.adr(), k)) turns[r].push_back({raw, keyx(k), keyy(k), keykind(k)});
            p = comma + 1;
        }
        vorotagausoixante(work.adr());
    }
    Blocks out;
    std::vector<uint64_t> ranks;
    Line line;
    std::vector<Key> four;
    for (lichavo::lichanode* n = complete.head; n; n = n->next) {
        Base b = pointbase(n->text);
        for (int r = 0; r < 6; r++) {
            four.clear();
            forrel(b, turns[r], [&](Key k) { four.push_back(k); });
            if (four.size() != 4 || !cellset.has(four[0])) continue;
            line.clear();
            for (Key k : four) {
                names.put(line, k);
                line += ',';
                ranks.push_back(rankof(k));
            }
            out.push_back(heapcopy(line.data(), line.size()));
        }
    }
    // No cell name begins another, so the lines order as their sequences of names.
    sortlike(out, false, false, &ranks, 4);
    writelist(lines, out);
}

void topocrealicasoppo(lichavo& pairs, lichavo& strictpairs, const lichavo& cells, const lichavo& complete) {
    const Tables& t = tables();
    NameSet cellset, compset;
    cellset.addall(cells);
    compset.addall(complete, cellset.box);
    NameCache texts;
    texts.reserve(cellset.box.grown(3), cellset.order.size() + 1);
    Blocks out, strict;
    std::vector<Key> names;
    Line line;
    for (lichavo::lichanode* n = complete.head; n; n = n->next) {
        names.clear();
        forrel(pointbase(n->text), t.oppogroups, [&](Key k) { names.push_back(k); });
        if (names.size() != 18) continue;
        for (int g = 0; g < 3; g++) {
            const Key* grp = &names[6 * g];
            if (!cellset.has(grp[0]) || !cellset.has(grp[1])) continue;
            line.clear();
            texts.put(line, grp[0]);
            line += ',';
            texts.put(line, grp[1]);
            out.push_back(heapcopy(line.data(), line.size()));
            if (compset.has(grp[2]) && compset.has(grp[3]) && compset.has(grp[4]) && compset.has(grp[5]))
                strict.push_back(heapcopy(line.data(), line.size()));
        }
    }
    writelist(pairs, out);
    writelist(strictpairs, strict);
}

void toporetirhexastrop(lichavo& centres, const lichavo&, const paralivo& givens) {
    const Tables& t = tables();
    std::vector<const char*> items;
    for (lichavo::lichanode* n = centres.head; n; n = n->next) items.push_back(n->text);
    std::vector<char> alive(items.size(), 1);
    // How many list elements hold each normal name (a removal leaves the other copies).
    KeyMap<int> present;
    std::vector<Key> keys(items.size());
    std::vector<char> normal(items.size(), 0);
    for (size_t i = 0; i < items.size(); i++) {
        normal[i] = normalkey(items[i], keys[i]) && keykind(keys[i]) == kpoint;
        if (normal[i]) present.at(keys[i])++;
    }
    bool anygiven = givens.head != nullptr;
    gstring value;
    std::string name;
    std::vector<Key> covered;   // at most the 36 cells of six neighbours
    for (size_t i = items.size(); i > 0; i--) {
        const char* c = items[i - 1];
        if (anygiven) {
            name.assign(c);
            name += ":AB";
            givens.getparam(value, name.c_str());
            if (value.notempty()) continue;
            name.assign(c);
            name += ":AF";
            givens.getparam(value, name.c_str());
            if (value.notempty()) continue;
        }
        covered.clear();
        Base b = pointbase(c);
        forrel(b, t.letters, [&](Key nb) {
            const int* copies = present.find(nb);
            if (!copies || *copies == 0) return;
            forrel(keybase(nb), t.six, [&](Key cell) { covered.push_back(cell); });
        });
        bool all = true;
        int count = 0;
        forrel(b, t.six, [&](Key cell) {
            count++;
            if (std::find(covered.begin(), covered.end(), cell) == covered.end()) all = false;
        });
        if (all && count == 6) {
            alive[i - 1] = 0;
            if (normal[i - 1]) present.at(keys[i - 1])--;
        }
    }
    Blocks out;
    for (size_t i = 0; i < items.size(); i++)
        if (alive[i]) out.push_back(heapcopy(items[i], std::strlen(items[i])));
    writelist(centres, out);
}

bool toponormalname(const char* s, size_t n, int& x, int& y, int& kind) { return normalname(s, n, x, y, kind); }
