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
#include "engine/topology.h"
#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/lichavo.h"
#include "foundation/paralivo.h"

namespace {

// A point is x·A + y·B; the six directions "A".."F" as coordinate steps.
const int kdx[6] = {1, 0, -1, -1, 0, 1};
const int kdy[6] = {0, 1, 1, 0, -1, -1};

// What a name denotes: a point, a cell of either orientation, or a segment along "A", "B" or "C".
enum { kpoint = 0, kab = 1, kaf = 2, ksega = 3 };

typedef uint64_t Key;

Key keyof(int x, int y, int kind) {
    return ((Key)(uint32_t)(x + (1 << 24)) << 28) | ((Key)(uint32_t)(y + (1 << 24)) << 3) | (Key)kind;
}
int keyx(Key k) { return (int)((k >> 28) & 0x1FFFFFF) - (1 << 24); }
int keyy(Key k) { return (int)((k >> 3) & 0x1FFFFFF) - (1 << 24); }
int keykind(Key k) { return (int)(k & 7); }

char fold(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }

std::string folded(const char* s) {
    std::string r(s);
    for (char& c : r) c = fold(c);
    return r;
}

// String-list order: bytes compared after folding ASCII letters, a shorter text first.
int foldcmp(const char* a, const char* b) {
    for (;; a++, b++) {
        unsigned char ca = (unsigned char)fold(*a), cb = (unsigned char)fold(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (!ca) return 0;
    }
}

// The letter counts of the normal form: at most two adjacent directions.
void normalcounts(int x, int y, int n[6]) {
    for (int k = 0; k < 6; k++) n[k] = 0;
    if (x >= 0 && y >= 0) {
        n[0] = x;
        n[1] = y;
    } else if (x < 0 && y > 0) {
        if (x + y >= 0) {
            n[1] = x + y;
            n[2] = -x;
        } else {
            n[2] = y;
            n[3] = -x - y;
        }
    } else if (x <= 0 && y <= 0) {
        n[3] = -x;
        n[4] = -y;
    } else if (x + y >= 0) {
        n[0] = x + y;
        n[5] = -y;
    } else {
        n[4] = -x - y;
        n[5] = x;
    }
}

void appendpath(std::string& out, int x, int y) {
    int n[6];
    normalcounts(x, y, n);
    for (int k = 0; k < 6; k++) out.append((size_t)n[k], (char)('A' + k));
}

const char* const ksuffix[6] = {"", ":AB", ":AF", ":A", ":B", ":C"};

std::string nameof(Key k) {
    std::string s;
    appendpath(s, keyx(k), keyy(k));
    s += ksuffix[keykind(k)];
    return s;
}

// Reads a path text as the lattice path reader does: letters add a step, a digit 1-9 repeats the
// last letter; anything else ends the path. clean is cleared by a digit before any letter.
const char* readpath(const char* s, int& x, int& y, bool& clean) {
    x = y = 0;
    clean = true;
    int last = -1;
    for (;; s++) {
        char c = fold(*s);
        if (c >= 'A' && c <= 'F') {
            last = c - 'A';
            x += kdx[last];
            y += kdy[last];
        } else if (c >= '1' && c <= '9') {
            if (last < 0) {
                clean = false;
                continue;
            }
            x += kdx[last] * (c - '1');
            y += kdy[last] * (c - '1');
        } else {
            return s;
        }
    }
}

// The key of a name written in its decompact normal form (ASCII case ignored); false otherwise.
bool normalkey(const char* s, Key& k) {
    int x, y;
    bool clean;
    const char* rest = readpath(s, x, y, clean);
    if (!clean) return false;
    int kind = -1;
    for (int j = 0; j < 6; j++) {
        if (foldcmp(rest, ksuffix[j]) == 0) kind = j;
    }
    if (kind < 0) return false;
    k = keyof(x, y, kind);
    return foldcmp(nameof(k).c_str(), s) == 0;
}

// Names held by a list, for membership ignoring ASCII case.
struct NameSet {
    std::unordered_set<Key> keys;
    std::unordered_set<std::string> odd;   // folded texts that are not decompact normal names

    void add(const char* s) {
        Key k;
        if (normalkey(s, k)) keys.insert(k);
        else odd.insert(folded(s));
    }
    void addall(const lichavo& l) {
        for (lichavo::lichanode* n = l.head; n; n = n->next) add(n->text);
    }
    bool has(Key k) const { return keys.count(k) > 0; }
    bool has(const char* s) const {
        Key k;
        if (normalkey(s, k)) return has(k);
        return odd.count(folded(s)) > 0;
    }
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
        Key k;
        if (normalkey(item.c_str(), k) || item.empty()) {
            if (item.empty()) k = keyof(0, 0, kpoint);
            r.push_back({item, keyx(k), keyy(k), keykind(k)});
        }
        if (!comma) break;
        p = comma + 1;
    }
    return r;
}

// The point a relation is written after: coordinates when its text is a plain path, else the text.
struct Base {
    bool clean;
    int x, y;
    std::string text;
};

Base pointbase(const char* s) {
    Base b;
    bool clean;
    const char* rest = readpath(s, b.x, b.y, clean);
    b.clean = clean && *rest == 0;
    b.text = s;
    return b;
}

// A cell's point is its name without the last three characters; ab tells its orientation.
Base cellbase(const char* s, bool& ab) {
    size_t n = std::strlen(s);
    ab = n >= 3 && foldcmp(s + n - 3, ":AB") == 0;
    std::string p(s, n >= 3 ? n - 3 : 0);
    Base b = pointbase(p.c_str());
    return b;
}

// Calls fn(key) for every relative name of rels written after the base and normalised.
template <class Fn>
void forrel(const Base& b, const Rels& rels, Fn fn) {
    if (b.clean) {
        for (const Rel& r : rels) fn(keyof(b.x + r.dx, b.y + r.dy, r.kind));
        return;
    }
    gstring joined, normal;
    for (const Rel& r : rels) {
        joined.set(b.text.c_str(), r.text.c_str());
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
        std::string vab = std::string(_xtroissommetscab) + ",";
        std::string vaf = std::string(_xtroissommetscaf) + ",";
        t.vertab = relsof(vab.c_str());
        t.vertaf = relsof(vaf.c_str());
        std::string eab = std::string(_xtroiscasevoisicab) + ",";
        std::string eaf = std::string(_xtroiscasevoisicaf) + ",";
        t.edgeab = relsof(eab.c_str());
        t.edgeaf = relsof(eaf.c_str());
        t.letters = relsof("A,B,C,D,E,F,");
        t.oppogroups = relsof(_sixcasopposgspvo.adr());
        ready = true;
    }
    return t;
}

Base keybase(Key k) { return Base{true, keyx(k), keyy(k), std::string()}; }

// The list sort: ascending, equal texts in the reverse of their former order (an insertion sort
// in front of equals); the unique form then keeps the first of each equal run.
void sortlike(std::vector<std::string>& v) {
    std::stable_sort(v.begin(), v.end(),
                     [](const std::string& a, const std::string& b) { return foldcmp(a.c_str(), b.c_str()) < 0; });
    size_t i = 0;
    while (i < v.size()) {
        size_t j = i + 1;
        while (j < v.size() && foldcmp(v[i].c_str(), v[j].c_str()) == 0) j++;
        std::reverse(v.begin() + (long)i, v.begin() + (long)j);
        i = j;
    }
}

void sortunique(std::vector<std::string>& v) {
    sortlike(v);
    size_t w = 0;
    for (size_t i = 0; i < v.size(); i++) {
        if (w > 0 && foldcmp(v[w - 1].c_str(), v[i].c_str()) == 0) continue;
        if (w != i) v[w] = std::move(v[i]);
        w++;
    }
    v.resize(w);
}

std::vector<std::string> textsof(const lichavo& l) {
    std::vector<std::string> v;
    for (lichavo::lichanode* n = l.head; n; n = n->next) v.push_back(n->text);
    return v;
}

// Replaces the list's elements, pushing from the back so that filling stays linear.
void writelist(lichavo& l, const std::vector<std::string>& v) {
    l.clear();
    for (size_t i = v.size(); i > 0; i--) l.zpush(heapnew(v[i - 1].c_str()));
}

// Appends texts unless an equal one (ASCII case ignored) was appended before.
struct OnceList {
    std::vector<std::string> items;
    std::unordered_set<std::string> seen;
    void add(const std::string& s) {
        if (seen.insert(folded(s.c_str())).second) items.push_back(s);
    }
};

// The vertices of every cell, without repeats, in the order met.
std::vector<Key> vertexkeys(const lichavo& cells) {
    const Tables& t = tables();
    std::vector<Key> out;
    std::unordered_set<Key> seen;
    for (lichavo::lichanode* n = cells.head; n; n = n->next) {
        bool ab;
        Base b = cellbase(n->text, ab);
        forrel(b, ab ? t.vertab : t.vertaf, [&](Key k) {
            if (seen.insert(k).second) out.push_back(k);
        });
    }
    return out;
}

short gridcellsaround(Key point, const NameSet& cells) {
    short n = 0;
    forrel(keybase(point), tables().six, [&](Key c) { n = (short)(n + (cells.has(c) ? 1 : 0)); });
    return n;
}

}  // namespace

void topocompletecases(lichavo& cells, const lichavo& centres) {
    const Tables& t = tables();
    std::vector<std::string> out = textsof(cells);
    NameSet have;
    have.addall(cells);
    for (lichavo::lichanode* n = centres.head; n; n = n->next) {
        forrel(pointbase(n->text), t.six, [&](Key k) {
            if (have.has(k)) return;
            have.keys.insert(k);
            out.push_back(nameof(k));
        });
    }
    sortunique(out);
    writelist(cells, out);
}

void topocalculipoint(lichavo& points, const lichavo& cells) {
    std::vector<std::string> out;
    for (Key k : vertexkeys(cells)) out.push_back(nameof(k));
    sortunique(out);
    writelist(points, out);
}

void topoajoutcompartiels(lichavo& complete, lichavo& partial, const lichavo& cells) {
    NameSet cellset;
    cellset.addall(cells);
    std::vector<Key> points = vertexkeys(cells);

    std::vector<std::string> comp = textsof(complete);
    NameSet compset;
    compset.addall(complete);
    if (!compset.has(keyof(0, 0, kpoint))) {
        comp.push_back("");
        compset.keys.insert(keyof(0, 0, kpoint));
    }
    std::vector<std::string> part;
    std::unordered_set<Key> partset;
    for (Key p : points) {
        short n = gridcellsaround(p, cellset);
        if (n == 6) {
            if (compset.keys.insert(p).second) comp.push_back(nameof(p));
        } else if (n >= 3) {
            if (partset.insert(p).second) part.push_back(nameof(p));
        }
    }
    sortunique(comp);
    sortunique(part);
    writelist(complete, comp);
    writelist(partial, part);
}

void topoventilhexas(const lichavo& cells, const lichavo& points, lichavo& complete, lichavo& partial) {
    const Tables& t = tables();
    NameSet cellset;
    cellset.addall(cells);
    OnceList comp, part;
    for (lichavo::lichanode* n = points.head; n; n = n->next) {
        short count = 0;
        forrel(pointbase(n->text), t.six, [&](Key c) { count = (short)(count + (cellset.has(c) ? 1 : 0)); });
        if (count == 6) comp.add(n->text);
        else if (count >= 3) part.add(n->text);
    }
    writelist(complete, comp.items);
    writelist(partial, part.items);
}

void toponouvoisidouze(lichavo& list1, lichavo& list2, const lichavo& cells, const lichavo& complete,
                       const lichavo& partial) {
    const Tables& t = tables();
    NameSet cellset, compset, partset;
    cellset.addall(cells);
    compset.addall(complete);
    partset.addall(partial);
    std::vector<std::string> out1, out2;
    std::vector<Key> first, second;
    for (lichavo::lichanode* n = cells.head; n; n = n->next) {
        bool ab;
        Key self = 0;
        bool selfnormal = normalkey(n->text, self);
        Base b = cellbase(n->text, ab);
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
        if (!first.empty()) {
            std::string line = std::string(n->text) + ",";
            for (Key c : first) line += nameof(c) + ",";
            out1.push_back(line);
        }
        if (!second.empty()) {
            std::string line = std::string(n->text) + ",";
            for (Key c : second) line += nameof(c) + ",";
            out2.push_back(line);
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
    std::unordered_set<Key> seen;
    std::vector<std::pair<std::string, Key>> cand;
    for (lichavo::lichanode* n = complete.head; n; n = n->next) {
        forrel(pointbase(n->text), t.eighteen, [&](Key k) {
            if (cellset.has(k) || !seen.insert(k).second) return;
            cand.push_back({nameof(k), k});
        });
    }
    std::sort(cand.begin(), cand.end(), [](const std::pair<std::string, Key>& a, const std::pair<std::string, Key>& b) {
        return foldcmp(a.first.c_str(), b.first.c_str()) < 0;
    });
    std::unordered_map<Key, size_t> index;
    for (size_t i = 0; i < cand.size(); i++) index[cand[i].second] = i;
    std::vector<char> alive(cand.size(), 1);
    size_t left = cand.size();

    // Seeds: the candidates lying farthest out in each 60-degree sector.
    std::vector<Key> queue;
    for (int s = 0; s < 6 && left > 0; s++) {
        int l1 = s, l2 = (s + 1) % 6;
        long best = 0;
        size_t choice = cand.size();
        for (size_t i = 0; i < cand.size() && choice == cand.size(); i++)
            if (alive[i]) choice = i;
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
        queue.push_back(cand[choice].second);
    }

    // Flood through shared edges from the seeds.
    std::vector<std::string> ringout, holeout;
    for (size_t head = 0; head < queue.size(); head++) {
        Key k = queue[head];
        forrel(keybase(keyof(keyx(k), keyy(k), kpoint)), keykind(k) == kab ? t.edgeab : t.edgeaf, [&](Key e) {
            auto it = index.find(e);
            if (it == index.end() || !alive[it->second]) return;
            alive[it->second] = 0;
            queue.push_back(e);
        });
        ringout.push_back(nameof(k));
    }
    for (size_t i = 0; i < cand.size(); i++)
        if (alive[i]) holeout.push_back(cand[i].first);
    sortunique(ringout);
    sortunique(holeout);
    writelist(holes, holeout);
    writelist(ring, ringout);
}

namespace {

// Maximal straight runs of a set of unit segments of one direction, in list order.
std::vector<std::string> runsof(const std::unordered_set<Key>& set) {
    std::vector<std::string> runs;
    for (Key k : set) {
        int kind = keykind(k), d = kind - ksega;
        int x = keyx(k), y = keyy(k);
        if (set.count(keyof(x - kdx[d], y - kdy[d], kind))) continue;
        int len = 0;
        while (set.count(keyof(x + len * kdx[d], y + len * kdy[d], kind))) len++;
        std::string r;
        appendpath(r, x, y);
        r += ':';
        r.append((size_t)len, (char)('A' + d));
        runs.push_back(r);
    }
    sortunique(runs);
    return runs;
}

}  // namespace

void topocontourtritop(const lichavo& complete, lichavo& inner, lichavo& outline) {
    const Tables& t = tables();
    std::unordered_set<Key> in[3];
    std::unordered_map<Key, int> out[3];
    for (lichavo::lichanode* n = complete.head; n; n = n->next) {
        Base b = pointbase(n->text);
        forrel(b, t.spokes, [&](Key k) { in[keykind(k) - ksega].insert(k); });
        forrel(b, t.perimeter, [&](Key k) { out[keykind(k) - ksega][k]++; });
    }
    std::vector<std::string> innerruns, outlineruns;
    for (int d = 0; d < 3; d++) {
        // An edge that is a spoke, or on the perimeter of two hexagons, lies inside the figure.
        std::unordered_set<Key> rim;
        for (const auto& e : out[d]) {
            if (in[d].count(e.first)) continue;
            if (e.second >= 2) in[d].insert(e.first);
            if (e.second % 2) rim.insert(e.first);
        }
        std::vector<std::string> a = runsof(in[d]), b = runsof(rim);
        innerruns.insert(innerruns.end(), a.begin(), a.end());
        outlineruns.insert(outlineruns.end(), b.begin(), b.end());
    }
    writelist(inner, innerruns);
    writelist(outline, outlineruns);
}

void topotraquefauxext(lichavo& inner, lichavo& outline) {
    std::vector<std::string> in = textsof(inner), out = textsof(outline);
    std::unordered_set<std::string> spokes;
    for (const std::string& s : in) spokes.insert(folded(s.c_str()));
    std::vector<std::string> kept;
    for (const std::string& s : out)
        if (!spokes.count(folded(s.c_str()))) kept.push_back(s);
    std::vector<char> gone(kept.size(), 0);
    for (size_t i = kept.size(); i >= 2; i--) {
        if (foldcmp(kept[i - 1].c_str(), kept[i - 2].c_str()) != 0) continue;
        in.push_back(kept[i - 1]);
        gone[i - 1] = gone[i - 2] = 1;
        i--;
    }
    std::vector<std::string> rim;
    for (size_t i = 0; i < kept.size(); i++)
        if (!gone[i]) rim.push_back(kept[i]);
    sortunique(in);
    sortunique(rim);
    writelist(inner, in);
    writelist(outline, rim);
}

void topocombinetop(lichavo& runs) {
    std::vector<std::string> items = textsof(runs);
    sortlike(items);
    // Items by their start point (the text before the colon), in list order.
    std::unordered_map<std::string, std::vector<size_t>> bystart;
    for (size_t i = 0; i < items.size(); i++) {
        const char* colon = std::strchr(items[i].c_str(), ':');
        if (colon) bystart[folded(items[i].substr(0, (size_t)(colon - items[i].c_str())).c_str())].push_back(i);
    }
    std::vector<char> alive(items.size(), 1);
    for (size_t k = items.size(); k > 0; k--) {
        size_t i = k - 1;
        if (!alive[i]) continue;
        for (;;) {
            std::string flat = items[i];
            size_t colon = flat.find(':');
            if (colon != std::string::npos) flat.erase(colon, 1);
            int x, y;
            bool clean;
            readpath(flat.c_str(), x, y, clean);
            std::string end;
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
            const char* after = std::strchr(items[found].c_str(), ':');
            items[i] += after + 1;
            alive[found] = 0;
        }
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < items.size(); i++)
        if (alive[i]) out.push_back(items[i]);
    writelist(runs, out);
}

void topolisthexasvoisins(lichavo& pairs, const lichavo& complete, const lichavo& partial) {
    const Tables& t = tables();
    NameSet compset, partset;
    compset.addall(complete);
    partset.addall(partial);
    OnceList out;
    for (lichavo::lichanode* n = complete.head; n; n = n->next) {
        int letter = 0;
        forrel(pointbase(n->text), t.letters, [&](Key k) {
            if (compset.has(k)) {
                if (letter < 3) out.add(std::string("cc:") + n->text + "," + nameof(k));
            } else if (partset.has(k)) {
                out.add(std::string("cp:") + n->text + "," + nameof(k));
            }
            letter++;
        });
    }
    sortlike(out.items);
    writelist(pairs, out.items);
}

void topocrealistopposext(lichavo& lines, const lichavo& cells, const lichavo& complete) {
    tables();
    NameSet cellset;
    cellset.addall(cells);
    // The four relative cells turned 0, 60, ..., 300 degrees.
    Rels turns[6];
    gstring work;
    work.set("B:AF,D:AB,D:AF,E:AB,");
    for (int r = 0; r < 6; r++) {
        gstring item, normal;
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
    std::vector<std::string> out;
    for (lichavo::lichanode* n = complete.head; n; n = n->next) {
        Base b = pointbase(n->text);
        for (int r = 0; r < 6; r++) {
            std::vector<Key> four;
            forrel(b, turns[r], [&](Key k) { four.push_back(k); });
            if (four.size() != 4 || !cellset.has(four[0])) continue;
            std::string line;
            for (Key k : four) line += nameof(k) + ",";
            out.push_back(line);
        }
    }
    sortlike(out);
    writelist(lines, out);
}

void topocrealicasoppo(lichavo& pairs, lichavo& strictpairs, const lichavo& cells, const lichavo& complete) {
    const Tables& t = tables();
    NameSet cellset, compset;
    cellset.addall(cells);
    compset.addall(complete);
    std::vector<std::string> out, strict;
    for (lichavo::lichanode* n = complete.head; n; n = n->next) {
        std::vector<Key> names;
        forrel(pointbase(n->text), t.oppogroups, [&](Key k) { names.push_back(k); });
        if (names.size() != 18) continue;
        for (int g = 0; g < 3; g++) {
            const Key* grp = &names[6 * g];
            if (!cellset.has(grp[0]) || !cellset.has(grp[1])) continue;
            std::string line = nameof(grp[0]) + "," + nameof(grp[1]);
            out.push_back(line);
            if (compset.has(grp[2]) && compset.has(grp[3]) && compset.has(grp[4]) && compset.has(grp[5]))
                strict.push_back(line);
        }
    }
    writelist(pairs, out);
    writelist(strictpairs, strict);
}

void toporetirhexastrop(lichavo& centres, const lichavo&, const paralivo& givens) {
    const Tables& t = tables();
    std::vector<std::string> items = textsof(centres);
    std::vector<char> alive(items.size(), 1);
    // How many list elements hold each normal name (a removal leaves the other copies).
    std::unordered_map<Key, int> present;
    std::vector<Key> keys(items.size());
    std::vector<char> normal(items.size(), 0);
    for (size_t i = 0; i < items.size(); i++) {
        normal[i] = normalkey(items[i].c_str(), keys[i]) && keykind(keys[i]) == kpoint;
        if (normal[i]) present[keys[i]]++;
    }
    gstring value;
    for (size_t i = items.size(); i > 0; i--) {
        const std::string& c = items[i - 1];
        givens.getparam(value, (c + ":AB").c_str());
        if (value.notempty()) continue;
        givens.getparam(value, (c + ":AF").c_str());
        if (value.notempty()) continue;
        std::unordered_set<Key> covered;
        Base b = pointbase(c.c_str());
        forrel(b, t.letters, [&](Key nb) {
            auto it = present.find(nb);
            if (it == present.end() || it->second == 0) return;
            forrel(keybase(nb), t.six, [&](Key cell) { covered.insert(cell); });
        });
        bool all = true;
        int count = 0;
        forrel(b, t.six, [&](Key cell) {
            count++;
            if (!covered.count(cell)) all = false;
        });
        if (all && count == 6) {
            alive[i - 1] = 0;
            if (normal[i - 1]) present[keys[i - 1]]--;
        }
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < items.size(); i++)
        if (alive[i]) out.push_back(items[i]);
    writelist(centres, out);
}
