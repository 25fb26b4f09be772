// Grid design library: catalogue file, loader split, rule tables, exact solver and technique rater.
#include "tools/gridsolver.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

#include "foundation/gstring.h"

// ---- catalogue ----

const catalogueentry _catalogue[10] = {
    {"1814-13", 4, 11}, {"1803-27", 5, 12}, {"1904-2", 5, 12}, {"1805-10", 6, 15}, {"1728-1", 6, 21},
    {"1251-1", 2, 5},   {"1251-2", 3, 6},   {"1251-3", 4, 6},  {"1222-65", 5, 5},  {"1239-1", 6, 13},
};

namespace {

// Folds a to z to capitals and compares bytes exactly otherwise. The end test comes after the
// equality test, so a shorter string fails on its terminator: "%0" and "%05" differ at the third
// byte.
bool foldsame(const char* a, const char* b) {
    for (;; a++, b++) {
        char x = (*a >= 'a' && *a <= 'z') ? (char)(*a - 32) : *a;
        char y = (*b >= 'a' && *b <= 'z') ? (char)(*b - 32) : *b;
        if (x != y) return false;
        if (!x) return true;
    }
}

std::string trimmed(const std::string& s) {
    // A string made up of whitespace has no first kept character and must return here, before the
    // subtraction below works on npos.
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

inline int bitcount(int m) { return __builtin_popcount((unsigned)m); }

}  // namespace

// The result points into the static table, so it stays valid for the whole run and must not be
// freed.
const catalogueentry* cataloguefind(const char* id) {
    for (const catalogueentry& e : _catalogue)
        if (foldsame(e.id, id)) return &e;
    return nullptr;
}

// The case of letters is kept, unlike in cataloguefind, so a key matches the file only when the id
// is spelled as in the table: "1814-13" gives "grid_1814_13".
std::string cataloguekey(const char* id) {
    std::string key = "grid_";
    for (const char* p = id; *p; p++) key += (*p == '-') ? '_' : *p;
    return key;
}

// ---- catalogue file ----

bool cataloguefile::read(const char* path) {
    // Clearing first lets one object read several files without mixing their entries.
    entries.clear();
    gridnames.clear();
    errors.clear();
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        errors.push_back(std::string("cannot open ") + path);
        return false;
    }
    std::string line;
    int number = 0;
    auto take = [&]() {
        // Blank and comment lines are counted too, so the reported numbers match the file.
        number++;
        std::string t = trimmed(line);
        line.clear();
        if (t.empty() || t[0] == '#') return;
        // The first '=' splits the line; any later one stays in the text.
        size_t eq = t.find('=');
        if (eq == std::string::npos) {
            errors.push_back("line " + std::to_string(number) + ": no '='");
            return;
        }
        std::string name = trimmed(t.substr(0, eq));
        std::string text = trimmed(t.substr(eq + 1));
        if (name == "gridnames") {
            // A repeated gridnames line replaces the earlier one, whereas repeated "[]" lines
            // accumulate.
            gridnames = text;
        } else if (name.size() > 2 && name.compare(name.size() - 2, 2, "[]") == 0) {
            // The second trim accepts a space before the brackets, so "key [] = x" is stored under
            // "key". A bare "[]" fails the length test above and is reported as an unknown name.
            entries.push_back({trimmed(name.substr(0, name.size() - 2)), text, number});
        } else {
            errors.push_back("line " + std::to_string(number) + ": unknown name " + name);
        }
    };
    // An int is needed to tell EOF apart from a byte of value 255.
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c == '\n') take();
        else line += (char)c;
    }
    // A last line without a newline has not been taken by the loop yet.
    if (!line.empty()) take();
    std::fclose(f);
    // Malformed lines make the result false but the good entries stay, so a caller may report the
    // errors and still use them.
    return errors.empty();
}

// An id with no lines in the file gives an empty vector, not an error.
std::vector<std::string> cataloguefile::lines(const char* id) const {
    std::string key = cataloguekey(id);
    std::vector<std::string> out;
    for (const entry& e : entries)
        if (e.key == key) out.push_back(e.text);
    return out;
}

std::vector<std::string> cataloguefile::buttons() const {
    std::vector<std::string> out;
    std::string rest = gridnames;
    size_t p;
    while (!rest.empty()) {
        p = rest.find(',');
        out.push_back(trimmed(rest.substr(0, p)));
        // substr with npos has just taken the whole remainder, so the loop must stop before p + 1
        // wraps to 0. "a,,b" gives an empty middle item, while a trailing comma adds none because
        // rest is then empty.
        if (p == std::string::npos) break;
        rest = rest.substr(p + 1);
    }
    return out;
}

// ---- loader split and build ----

void cataloguesplit(const char* line, lichavo& deflist) {
    // The splitter moves a non-const pointer through the text, so it works on a private copy that
    // includes the terminator the loop stops on.
    std::vector<char> buffer(line, line + std::strlen(line) + 1);
    // The suffix lives for one call, so a level field does not carry over to the next stored line;
    // each line has to repeat the one it needs.
    gstring field, suffix;
    char* rest = buffer.data();
    while (*rest) {
        field.depilefrom(rest);
        const char* f = field.adr();
        if (f[0] == '%') {
            if (foldsame(f, "%0")) suffix.clear();
            else suffix.set(f);
        } else if (f[0] == '#') {
            // The comment ends at its own field; the fields after it are still read.
            continue;
        } else {
            deflist.padd(f, suffix.adr());
        }
    }
}

void cataloguebuild(clagririvu& g, const std::vector<std::string>& lines, short level) {
    lichavo deflist;
    // The fields of all lines go into one list before the build, so a definition may be spread
    // over lines in any split.
    for (const std::string& l : lines) cataloguesplit(l.c_str(), deflist);
    g.setfromgrivecdef(deflist);
    g.fixenivoulu(100);
    if (level > 0) g.bonsniveaux(level);
    g.fautappliquerniveau();
    g.ajustepossicase();
}

// ---- rule tables ----

void gridrule::fromgrid(clagririvu& g) {
    // Both tables must exist before celltable names and hexatable rows are read below.
    g.fautunetabledescases();
    g.fautunetablecasesdeshexas();
    nbcells = g.nbcells;
    groups.clear();
    complete.clear();
    names.clear();
    for (short n = 1; n <= g.nbcells; n++) names.emplace_back(g.nomcase(n));
    for (short h = 1; h <= g.nbhexas; h++) {
        const structhexa& row = g.hexatable[h];
        std::vector<int> cells;
        // Entries of 0 or less mean no cell there; the others drop by one to become 0-based.
        for (short k = 0; k < 6; k++)
            if (row.cells[k] > 0) cells.push_back(row.cells[k] - 1);
        if (cells.size() < 3) continue;
        // groups and complete grow together and share an index, which is no longer the engine's
        // row number once a row has been skipped.
        complete.push_back(cells.size() == 6 ? 1 : 0);
        groups.push_back(cells);
    }
    neighbours.assign((size_t)nbcells, {});
    for (const auto& cells : groups)
        for (int a : cells)
            for (int b : cells)
                if (a != b) neighbours[(size_t)a].push_back(b);
    // Two cells may share several groups, so duplicates are removed. The sorted order is required
    // by the binary search in commonneighbours.
    for (auto& n : neighbours) {
        std::sort(n.begin(), n.end());
        n.erase(std::unique(n.begin(), n.end()), n.end());
    }
}

// Needs at least nbcells values. Zero and negative values count as empty.
bool gridrule::consistent(std::vector<int>& values) const {
    for (int c = 0; c < nbcells; c++) {
        if (values[(size_t)c] <= 0) continue;
        for (int n : neighbours[(size_t)c])
            if (values[(size_t)n] == values[(size_t)c]) return false;
    }
    return true;
}

std::vector<int> griddefined(clagririvu& g) {
    g.fautunetabledescases();
    g.fautvalfixentables();
    std::vector<int> out((size_t)g.nbcells, 0);
    for (short n = 1; n <= g.nbcells; n++) out[(size_t)n - 1] = g.celltable[n].defvalue;
    return out;
}

// Differs from griddefined in that a cell with a value that is not fixed is reported as 0.
std::vector<int> gridshown(clagririvu& g) {
    g.fautunetabledescases();
    std::vector<int> out((size_t)g.nbcells, 0);
    for (short n = 1; n <= g.nbcells; n++)
        if (g.celltable[n].fixed) out[(size_t)n - 1] = g.celltable[n].value;
    return out;
}

// ---- solving state shared by the solver and the rater ----

namespace {

// A filled cell keeps the single bit of its value in cand, and empty equals the number of zeros in
// val. Once bad is set, nothing but start clears it. Copying the struct is a full snapshot, which
// the search and the trials rely on.
struct state {
    std::vector<int> val;    // 0 empty, 1..6
    std::vector<int> cand;   // candidate mask of each cell
    bool bad = false;
    int empty = 0;
};

// Callers must test the return value: givens that clash return false while s.bad is still false.
bool start(const gridrule& rule, const std::vector<int>& givens, state& s) {
    s.val.assign((size_t)rule.nbcells, 0);
    s.cand.assign((size_t)rule.nbcells, 63);
    s.bad = false;
    s.empty = rule.nbcells;
    std::vector<int> g(givens);
    // Short givens are padded with empty cells, so an empty vector stands for an empty grid.
    g.resize((size_t)rule.nbcells, 0);
    if (!rule.consistent(g)) return false;
    for (int c = 0; c < rule.nbcells; c++) {
        int v = g[(size_t)c];
        if (v < 1 || v > 6) continue;
        s.val[(size_t)c] = v;
        s.cand[(size_t)c] = 1 << (v - 1);
        s.empty--;
        // A filled neighbour keeps its own bit, because the consistency check above ruled out
        // equal values. A given of 3 clears bit 2, mask 4, in its neighbours.
        for (int n : rule.neighbours[(size_t)c]) s.cand[(size_t)n] &= ~(1 << (v - 1));
    }
    for (int c = 0; c < rule.nbcells; c++)
        if (s.val[(size_t)c] == 0 && s.cand[(size_t)c] == 0) s.bad = true;
    return !s.bad;
}

// The cell must be empty on entry, or the count of empty cells goes wrong. Whether v is still a
// candidate of c is not checked; a clash shows up as bad, through an equal neighbour or one left
// without candidates.
void place(const gridrule& rule, state& s, int c, int v) {
    int bit = 1 << (v - 1);
    s.val[(size_t)c] = v;
    s.cand[(size_t)c] = bit;
    s.empty--;
    for (int n : rule.neighbours[(size_t)c]) {
        if (s.val[(size_t)n] == v) s.bad = true;
        if (s.val[(size_t)n] == 0) {
            s.cand[(size_t)n] &= ~bit;
            if (s.cand[(size_t)n] == 0) s.bad = true;
        }
    }
}

// Cells that are neighbours of every cell of the set (the set excluded).
std::vector<int> commonneighbours(const gridrule& rule, const std::vector<int>& set) {
    // The set must not be empty, since its first cell supplies the neighbours that the others then
    // filter.
    std::vector<int> out;
    for (int n : rule.neighbours[(size_t)set[0]]) {
        bool all = true;
        for (size_t k = 1; k < set.size() && all; k++) {
            const auto& nb = rule.neighbours[(size_t)set[k]];
            all = std::binary_search(nb.begin(), nb.end(), n);
        }
        if (all && std::find(set.begin(), set.end(), n) == set.end()) out.push_back(n);
    }
    return out;
}

// Removes the bits of mask from the empty cells listed; true when some candidate went.
bool eliminate(state& s, const std::vector<int>& cells, int mask) {
    bool changed = false;
    for (int c : cells) {
        if (s.val[(size_t)c] || !(s.cand[(size_t)c] & mask)) continue;
        s.cand[(size_t)c] &= ~mask;
        // Emptying a cell still counts as a change, so callers have to look at bad after a true
        // result.
        if (s.cand[(size_t)c] == 0) s.bad = true;
        changed = true;
    }
    return changed;
}

// The mask must not be 0, for which the builtin is undefined. Mask 8 has three trailing zeros and
// gives value 4.
int lowestvalue(int mask) { return __builtin_ctz((unsigned)mask) + 1; }

// The empty cells of hexagon h that still allow v; false when v is already placed in it.
bool places(const gridrule& rule, const state& s, size_t h, int v, std::vector<int>& where) {
    where.clear();
    // When the value turns out to be present, where may hold a partial list, so it is meaningful
    // after a true result.
    bool present = false;
    for (int c : rule.groups[h]) {
        if (s.val[(size_t)c] == v) present = true;
        else if (!s.val[(size_t)c] && (s.cand[(size_t)c] & (1 << (v - 1)))) where.push_back(c);
    }
    return !present;
}

// Places one value that has a single place left in a hexagon: 1 when placed, 0 when there is
// none, -1 when a value has no place left.
int hiddensingle(const gridrule& rule, state& s) {
    std::vector<int> where;
    for (size_t h = 0; h < rule.groups.size(); h++) {
        // A partial group need not contain every value, so a single remaining place proves nothing
        // there.
        if (!rule.complete[h]) continue;
        for (int v = 1; v <= 6; v++) {
            if (!places(rule, s, h, v, where)) continue;
            if (where.empty()) return -1;
            if (where.size() == 1) {
                place(rule, s, where[0], v);
                // The placement can take the last candidate of a neighbour, which is reported as a
                // contradiction at once.
                return s.bad ? -1 : 1;
            }
        }
    }
    return 0;
}

// The places of a value missing from a hexagon: every cell seeing all of them loses the value.
// True when some candidate went.
bool pointing(const gridrule& rule, state& s) {
    // One of the listed places must hold the value, so a cell that sees all of them cannot. If 4
    // fits only cells a and b of a hexagon, a cell of another group that neighbours both loses 4.
    // A single place is left to hiddensingle.
    std::vector<int> where;
    for (size_t h = 0; h < rule.groups.size(); h++) {
        if (!rule.complete[h]) continue;
        for (int v = 1; v <= 6; v++)
            if (places(rule, s, h, v, where) && where.size() >= 2 &&
                eliminate(s, commonneighbours(rule, where), 1 << (v - 1)))
                return true;
    }
    return false;
}

// Naked and hidden singles, and the places of a value missing from a hexagon taking it from every
// cell that sees all of them, until nothing changes; false on a contradiction.
bool propagate(const gridrule& rule, state& s) {
    // Each round fills a cell or removes a candidate, so the loop ends. The steps remove only what
    // no solution can contain, which keeps the solution count exact.
    bool changed = true;
    while (changed && !s.bad) {
        changed = false;
        for (int c = 0; c < rule.nbcells && !s.bad; c++) {
            if (s.val[(size_t)c]) continue;
            int m = s.cand[(size_t)c];
            if (m == 0) s.bad = true;
            else if (bitcount(m) == 1) {
                place(rule, s, c, lowestvalue(m));
                changed = true;
            }
        }
        // Cheap naked singles are exhausted before the hexagon scans run.
        if (changed || s.bad) continue;
        int hidden = hiddensingle(rule, s);
        if (hidden < 0) s.bad = true;
        changed = hidden > 0 || pointing(rule, s);
    }
    return !s.bad;
}

struct searcher {
    const gridrule& rule;
    int limit;
    long maxnodes;
    std::mt19937* rng;   // null: deterministic order
    solveresult result;

    void run(state s) {
        // result is shared by the whole recursion, so reaching the limit or running out of nodes
        // stops every level as it unwinds.
        if (result.solutions >= limit || !result.complete) return;
        // The count is raised before the test: with maxnodes 20000 the 20001st node stops the
        // search and marks it incomplete.
        if (++result.nodes > maxnodes) {
            result.complete = false;
            return;
        }
        if (!propagate(rule, s)) return;
        if (s.empty == 0) {
            if (result.solutions++ == 0) result.first = s.val;
            return;
        }
        // 7 is above any candidate count. After propagate each empty cell has at least two
        // candidates, so a best cell exists, and choosing the fewest keeps the branching small.
        int best = -1, bestcount = 7;
        std::vector<int> ties;
        for (int c = 0; c < rule.nbcells; c++) {
            if (s.val[(size_t)c]) continue;
            int k = bitcount(s.cand[(size_t)c]);
            if (k < bestcount) {
                bestcount = k;
                best = c;
                ties.assign(1, c);
            } else if (k == bestcount && rng) {
                ties.push_back(c);
            }
        }
        if (rng) best = ties[(*rng)() % ties.size()];
        std::vector<int> values;
        for (int v = 1; v <= 6; v++)
            if (s.cand[(size_t)best] & (1 << (v - 1))) values.push_back(v);
        if (rng) std::shuffle(values.begin(), values.end(), *rng);
        for (int v : values) {
            // Every value starts from an untouched copy. The branches give the same cell different
            // values, so no solution is counted twice.
            state next = s;
            place(rule, next, best, v);
            if (!next.bad) run(next);
            if (result.solutions >= limit || !result.complete) return;
        }
    }
};

}  // namespace

solveresult solvecount(const gridrule& rule, const std::vector<int>& givens, int limit, long maxnodes) {
    searcher sr{rule, limit, maxnodes, nullptr, {}};
    state s;
    // Contradictory givens return 0 solutions with complete still true, since there is nothing to
    // search.
    if (!start(rule, givens, s)) return sr.result;
    sr.run(s);
    return sr.result;
}

bool solvefill(const gridrule& rule, const std::vector<int>& givens, uint32_t seed, std::vector<int>& out) {
    // The generator is created once outside the loop, so each attempt continues its sequence and
    // explores another order instead of repeating the one that ran out of nodes.
    std::mt19937 rng(seed);
    for (int attempt = 0; attempt < 50; attempt++) {
        searcher sr{rule, 1, 20000, &rng, {}};
        state s;
        // Failure here depends on the givens alone, so another attempt could not help. out is left
        // unchanged on every failure.
        if (!start(rule, givens, s)) return false;
        sr.run(s);
        if (sr.result.solutions == 1) {
            out = sr.result.first;
            return true;
        }
        if (sr.result.complete) return false;   // searched everything: no solution
    }
    return false;
}

// ---- technique rater ----

const char* techniquename(int tier) {
    static const char* const names[8] = {"none",         "naked single", "hidden single", "intersection",
                                         "pair",         "triple",       "trial",         "search"};
    return (tier >= 0 && tier <= 7) ? names[tier] : "?";
}

std::string rating::text() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s%d %s, score %ld", solved ? "T" : "unsolved T", tier,
                  techniquename(tier), score);
    return buffer;
}

namespace {

// Indexed by tier. Four naked singles and one pair score 4 * 1 + 10 = 14.
const long kcost[8] = {0, 1, 2, 5, 10, 20, 50, 200};

struct rater {
    const gridrule& rule;

    // One step with the simplest technique that makes progress: its tier, 0 when stuck,
    // -1 on a contradiction.
    int step(state& s, int maxtier, rating* r) {
        if (s.bad) return -1;
        // All naked singles of a sweep form one step, and a placement may expose another single
        // further along the same sweep. They are scored here by number; the harder techniques are
        // scored by raterate, one use per step.
        int placed = 0;
        for (int c = 0; c < rule.nbcells; c++) {
            if (s.val[(size_t)c]) continue;
            int m = s.cand[(size_t)c];
            if (m == 0) return -1;
            if (bitcount(m) == 1) {
                place(rule, s, c, lowestvalue(m));
                if (s.bad) return -1;
                placed++;
            }
        }
        if (placed) {
            // Trials pass null so that their hypothetical placements do not enter the score.
            if (r) {
                r->uses[tech_nakedsingle] += placed;
                r->score += placed * kcost[tech_nakedsingle];
            }
            return tech_nakedsingle;
        }
        if (maxtier < tech_hiddensingle) return 0;
        if (int t = hiddensingle(rule, s)) return t < 0 ? -1 : tech_hiddensingle;
        if (maxtier < tech_intersection) return 0;
        if (pointing(rule, s)) return s.bad ? -1 : tech_intersection;
        if (maxtier < tech_pair) return 0;
        if (subsets(s, 2)) return s.bad ? -1 : tech_pair;
        if (maxtier < tech_triple) return 0;
        if (subsets(s, 3)) return s.bad ? -1 : tech_triple;
        if (maxtier < tech_trial) return 0;
        if (trial(s)) return s.bad ? -1 : tech_trial;
        return 0;
    }

    // Naked subsets in any group (their values leave every cell seeing all of them) and hidden
    // subsets in hexagons (the cells keep only those values).
    bool subsets(state& s, int k) {
        for (size_t h = 0; h < rule.groups.size(); h++) {
            std::vector<int> open;
            int present = 0;
            for (int c : rule.groups[h]) {
                if (s.val[(size_t)c]) present |= 1 << (s.val[(size_t)c] - 1);
                else open.push_back(c);
            }
            int n = (int)open.size();
            // With no more than k open cells, a subset would leave no other open cell in the group
            // to take values from.
            if (n <= k) continue;
            // Each bit of pick selects one open cell. A group has at most six cells, so there are
            // at most 64 picks.
            for (int pick = 0; pick < (1 << n); pick++) {
                if (bitcount(pick) != k) continue;
                std::vector<int> set;
                int mask = 0;
                for (int i = 0; i < n; i++)
                    if (pick & (1 << i)) {
                        set.push_back(open[(size_t)i]);
                        mask |= s.cand[(size_t)open[(size_t)i]];
                    }
                // k cells whose candidates together make k values use up those values. For k = 2,
                // two cells with {2,5} give mask 18, and every cell seeing both loses 2 and 5. In
                // a triple, {1,2}, {2,3} and {1,3} qualify too, as only the union counts.
                if (bitcount(mask) == k && eliminate(s, commonneighbours(rule, set), mask)) return true;
            }
            if (!rule.complete[h]) continue;
            int missing = 63 & ~present;
            for (int values = 1; values < 64; values++) {
                if ((values & missing) != values || bitcount(values) != k) continue;
                std::vector<int> where;
                for (int c : open)
                    if (s.cand[(size_t)c] & values) where.push_back(c);
                // k values confined to k cells leave no room there for others. If 3 and 6 fit just
                // two cells, values is 36, and a cell with {1,3,6}, mask 37, becomes 36.
                if ((int)where.size() != k) continue;
                bool changed = false;
                for (int c : where)
                    if (s.cand[(size_t)c] & ~values) {
                        // Each listed cell holds at least one of the values, so this cannot empty
                        // it and bad needs no update.
                        s.cand[(size_t)c] &= values;
                        changed = true;
                    }
                if (changed) return true;
            }
        }
        return false;
    }

    // A candidate whose placement leads, by the techniques below trial, to a contradiction.
    bool trial(state& s) {
        // Cells with the fewest candidates are tried first. Counts start at 2 because step has
        // already placed every cell with one.
        for (int want = 2; want <= 6; want++)
            for (int c = 0; c < rule.nbcells; c++) {
                if (s.val[(size_t)c] || bitcount(s.cand[(size_t)c]) != want) continue;
                for (int v = 1; v <= 6; v++) {
                    if (!(s.cand[(size_t)c] & (1 << (v - 1)))) continue;
                    state t = s;
                    place(rule, t, c, v);
                    int res = t.bad ? -1 : 1;
                    while (res > 0 && t.empty > 0) res = step(t, tech_triple, nullptr);
                    // Only a contradiction is used. A trial that gets stuck, or even fills the
                    // grid, says nothing about the other candidates and is dropped.
                    if (res < 0) {
                        // The cell had at least two candidates, so one remains.
                        s.cand[(size_t)c] &= ~(1 << (v - 1));
                        return true;
                    }
                }
            }
        return false;
    }
};

}  // namespace

rating raterate(const gridrule& rule, const std::vector<int>& givens, int maxtier) {
    rating r;
    state s;
    if (!start(rule, givens, s)) return r;
    r.empty = s.empty;
    rater rt{rule};
    while (s.empty > 0) {
        // step has no branch for search, so the limit is capped at trial and search is handled
        // after the loop.
        int t = rt.step(s, std::min(maxtier, (int)tech_trial), &r);
        // 0 means stuck and -1 a contradiction; both leave cells empty, so the grid is not
        // reported as solved by these techniques.
        if (t <= 0) break;
        if (t > tech_nakedsingle) {
            r.uses[t]++;
            r.score += kcost[t];
        }
        r.tier = std::max(r.tier, t);
    }
    if (s.bad) return r;
    if (s.empty > 0 && maxtier >= tech_search) {
        // Only the filled values are passed on; the solver derives its own candidates again. A
        // count other than 1 returns the rating unsolved, with the tier and score reached so far.
        solveresult sr = solvecount(rule, s.val, 2);
        if (sr.solutions != 1) return r;
        r.tier = tech_search;
        r.uses[tech_search]++;
        // Search is charged per cell still empty: 10 cells add 2000.
        r.score += kcost[tech_search] * s.empty;
        // The found values are not copied into s; zeroing the count is what marks the grid solved
        // below.
        s.empty = 0;
    }
    // Givens that already fill the grid skip the loop and come out solved at tier 0.
    r.solved = s.empty == 0;
    return r;
}
