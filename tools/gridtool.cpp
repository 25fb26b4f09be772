// Grid design tool: prints the catalogue's grids with their solutions and ratings, and designs new grids.
//
//   gridtool [table] [file]                            one row per catalogue grid of the file
//   gridtool solution ID [file]                        the solution of grid ID: one line per cell, its
//       number, name and value, "given" for the givens at the grid's level
//   gridtool design ID SHAPE SIZE SYM TIER SEED [TRIES]
//       SHAPE hex (SIZE = radius in hexagons) or blob (SIZE = number of hexagons, SYM = 1, 2, 3 or 6
//       fold symmetry); TIER the hardest technique allowed (1 naked single .. 5 triple); prints the
//       catalogue lines of grid ID.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "foundation/gstring.h"
#include "tools/gridsolver.h"

#ifndef HEXA_GRIDS_FILE
#define HEXA_GRIDS_FILE "resources/grids.lit"
#endif

namespace {

const int kmaxline = 151;

// ---- table ----

int table(const char* path) {
    cataloguefile file;
    if (!file.read(path)) {
        for (const std::string& e : file.errors) std::fprintf(stderr, "%s: %s\n", path, e.c_str());
        if (file.entries.empty()) return 1;
    }
    int faults = 0;
    std::map<std::string, rating> ratings;
    std::printf("%-8s %5s %3s %5s %6s %5s %6s %9s  %s\n", "id", "level", "eff", "lines", "maxlen", "cells",
                "givens", "solutions", "rating");
    for (const catalogueentry& e : _catalogue) {
        std::vector<std::string> lines = file.lines(e.id);
        size_t longest = 0;
        for (const std::string& l : lines) longest = std::max(longest, l.size());
        clagririvu g;
        cataloguebuild(g, lines, e.level);
        gridrule rule;
        rule.fromgrid(g);
        std::vector<int> shown = gridshown(g);
        int givens = (int)std::count_if(shown.begin(), shown.end(), [](int v) { return v > 0; });
        solveresult sr = solvecount(rule, shown, 2);
        rating r = raterate(rule, shown);
        ratings[e.id] = r;
        bool ok = (int)lines.size() == e.lines && longest <= (size_t)kmaxline && sr.solutions == 1 && sr.complete;
        if (!ok) faults++;
        std::printf("%-8s %5d %3d %5d %6d %5d %6d %9s  %s%s\n", e.id, e.level, g.effectivelevel, (int)lines.size(),
                    (int)longest, g.nbcells, givens, sr.complete ? std::to_string(sr.solutions).c_str() : "?",
                    r.text().c_str(), ok ? "" : "  <-- fault");
    }
    std::vector<std::string> buttons = file.buttons();
    std::printf("buttons:");
    for (size_t k = 0; k < buttons.size(); k++) {
        auto it = ratings.find(buttons[k]);
        std::printf(" Gr%d=%s (%s)", (int)k + 1, buttons[k].c_str(),
                    it == ratings.end() ? "not in the catalogue" : it->second.text().c_str());
    }
    std::printf("\n");
    return faults ? 1 : 0;
}

// ---- solution ----

int solution(const char* id, const char* path) {
    cataloguefile file;
    const catalogueentry* entry = cataloguefind(id);
    if (!entry || !file.read(path)) {
        std::fprintf(stderr, "%s: no grid %s\n", path, id);
        return 1;
    }
    clagririvu g;
    cataloguebuild(g, file.lines(entry->id), entry->level);
    gridrule rule;
    rule.fromgrid(g);
    std::vector<int> shown = gridshown(g);
    solveresult sr = solvecount(rule, shown, 2);
    if (sr.solutions != 1 || !sr.complete) {
        std::fprintf(stderr, "grid %s has no single solution\n", entry->id);
        return 1;
    }
    for (int i = 0; i < rule.nbcells; i++)
        std::printf("%d %s %d%s\n", i + 1, rule.names[i].c_str(), sr.first[i], shown[i] > 0 ? " given" : "");
    return 0;
}

// ---- shapes: sets of hexagon centres x·A + y·B ----

struct point {
    int x, y;
    bool operator<(const point& o) const { return x != o.x ? x < o.x : y < o.y; }
};

const point kdirs[6] = {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};

point turn60(point p) { return {-p.y, p.x + p.y}; }

std::vector<point> shapehex(int radius) {
    std::vector<point> out;
    for (int x = -radius; x <= radius; x++)
        for (int y = -radius; y <= radius; y++)
            if (std::abs(x + y) <= radius) out.push_back({x, y});
    return out;
}

// Grows a connected set of centres from the origin, with sym-fold symmetry around it; places with
// more neighbours already in the set are likelier, which keeps the figure compact.
std::vector<point> shapeblob(int count, int sym, uint32_t seed) {
    std::mt19937 rng(seed);
    std::set<point> in{{0, 0}};
    int turns = 6 / (sym == 2 || sym == 3 || sym == 6 ? sym : 1);
    while ((int)in.size() < count) {
        std::vector<point> frontier;
        std::vector<double> weight;
        std::set<point> seen;
        for (const point& p : in)
            for (const point& d : kdirs) {
                point q{p.x + d.x, p.y + d.y};
                if (in.count(q) || !seen.insert(q).second) continue;
                int around = 0;
                for (const point& e : kdirs) around += (int)in.count({q.x + e.x, q.y + e.y});
                frontier.push_back(q);
                weight.push_back((double)around * around * around);
            }
        std::discrete_distribution<size_t> pick(weight.begin(), weight.end());
        point q = frontier[pick(rng)];
        for (int k = 0; k < 6; k++) {
            if (k % turns == 0) in.insert(q);
            q = turn60(q);
        }
    }
    return {in.begin(), in.end()};
}

std::string pathof(point p) {
    std::string s;
    s.append((size_t)std::max(p.x, 0), 'A');
    s.append((size_t)std::max(-p.x, 0), 'D');
    s.append((size_t)std::max(p.y, 0), 'B');
    s.append((size_t)std::max(-p.y, 0), 'E');
    return s;
}

// ---- writing the catalogue lines ----

// The cell element of a named cell ("AAB:AB") with its value: compact path, W or V, value letter, status J.
std::string cellelement(const std::string& name, int value) {
    size_t colon = name.find(':');
    clavochemin p;
    p.setchemin(name.substr(0, colon).c_str());
    gstring compact;
    p.givecompacte(compact);
    std::string out = compact.adr();
    out += name.compare(colon, 3, ":AB") == 0 ? 'W' : 'V';
    out += (char)('O' + value);
    out += 'J';
    return out;
}

struct token {
    std::string text;
    int code;
};

// Lines of at most width bytes: every line opens with the "%" field of its first token's code and
// repeats it where the code changes.
std::vector<std::string> pack(const std::vector<token>& tokens, int width) {
    std::vector<std::string> lines;
    std::string line;
    int code = -1;
    for (const token& t : tokens) {
        std::string add = (t.code != code || line.empty()) ? "%" + std::to_string(t.code) + "," + t.text : t.text;
        if (!line.empty() && (int)(line.size() + 1 + add.size()) > width) {
            lines.push_back(line);
            line.clear();
            add = "%" + std::to_string(t.code) + "," + t.text;
        }
        line += (line.empty() ? "" : ",") + add;
        code = t.code;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Exactly count lines of at most kmaxline bytes, as even as the greedy packing allows; empty when
// the tokens do not fit.
std::vector<std::string> packlines(const std::vector<token>& tokens, int count) {
    int width = 16;
    while (width <= kmaxline && (int)pack(tokens, width).size() > count) width++;
    if (width > kmaxline) return {};
    std::vector<std::string> lines = pack(tokens, width);
    while ((int)lines.size() < count) {
        // Split the longest line at a field boundary near its middle, repeating its level field.
        size_t longest = 0;
        for (size_t k = 1; k < lines.size(); k++)
            if (lines[k].size() > lines[longest].size()) longest = k;
        std::string l = lines[longest];
        size_t cut = l.find(',', l.size() / 2);
        if (cut == std::string::npos) return {};
        std::string head = l.substr(0, cut), tail = l.substr(cut + 1);
        if (tail[0] != '%') {
            size_t pct = head.rfind('%');
            tail = head.substr(pct, head.find(',', pct) - pct) + "," + tail;
        }
        lines[longest] = head;
        lines.insert(lines.begin() + (long)longest + 1, tail);
    }
    return lines;
}

// ---- designing ----

struct design {
    std::vector<int> givens;
    std::vector<int> removed;   // cells in the order they were emptied
    rating r;
};

// Empties cells in order while the techniques up to tier still finish the grid.
void carveorder(const gridrule& rule, design& d, const std::vector<int>& order, int tier) {
    for (int c : order) {
        if (!d.givens[(size_t)c]) continue;
        std::vector<int> trial = d.givens;
        trial[(size_t)c] = 0;
        if (raterate(rule, trial, tier).solved) {
            d.givens.swap(trial);
            d.removed.push_back(c);
        }
    }
    d.r = raterate(rule, d.givens);
}

design carve(const gridrule& rule, const std::vector<int>& solution, int tier, uint32_t seed) {
    std::mt19937 rng(seed);
    design d;
    d.givens = solution;
    std::vector<int> order((size_t)rule.nbcells);
    for (int c = 0; c < rule.nbcells; c++) order[(size_t)c] = c;
    std::shuffle(order.begin(), order.end(), rng);
    carveorder(rule, d, order, tier);
    return d;
}

// A second pass with harder techniques over the givens a first pass left.
design carve(const gridrule& rule, design d, int tier) {
    std::vector<int> order;
    for (int c = 0; c < rule.nbcells; c++)
        if (d.givens[(size_t)c]) order.push_back(c);
    std::reverse(order.begin(), order.end());
    carveorder(rule, d, order, tier);
    return d;
}

int designgrid(int argc, char** argv) {
    if (argc < 8) {
        std::fprintf(stderr, "usage: gridtool design ID SHAPE SIZE SYM TIER SEED [TRIES]\n");
        return 2;
    }
    const catalogueentry* entry = cataloguefind(argv[2]);
    if (!entry) {
        std::fprintf(stderr, "%s is not a catalogue id\n", argv[2]);
        return 2;
    }
    std::string shape = argv[3];
    int size = std::atoi(argv[4]), sym = std::atoi(argv[5]), tier = std::atoi(argv[6]);
    uint32_t seed = (uint32_t)std::strtoul(argv[7], nullptr, 10);
    int tries = argc > 8 ? std::atoi(argv[8]) : 8;

    std::vector<point> centres = shape == "hex" ? shapehex(size) : shapeblob(size, sym, seed);
    std::vector<std::string> lines;
    for (const point& p : centres) lines.push_back("X" + pathof(p));
    clagririvu g;
    cataloguebuild(g, lines, entry->level);
    gridrule rule;
    rule.fromgrid(g);
    short effcode = g.effectivecode;

    std::vector<int> solution;
    if (!solvefill(rule, {}, seed, solution)) {
        std::fprintf(stderr, "no full solution found\n");
        return 1;
    }
    design best;
    bool found = false;
    for (int t = 0; t < tries; t++) {
        design d = carve(rule, solution, std::min(tier, (int)tech_hiddensingle), seed * 7919u + (uint32_t)t);
        if (tier > tech_hiddensingle) d = carve(rule, d, tier);
        std::fprintf(stderr, "try %d: givens %d, %s\n", t, (int)(rule.nbcells - d.removed.size()),
                     d.r.text().c_str());
        if (d.r.tier == tier && (!found || best.r < d.r)) {
            best = d;
            found = true;
        }
    }
    if (!found) {
        std::fprintf(stderr, "no try needed technique %d\n", tier);
        return 1;
    }

    // Level codes: the givens get the played code; the emptied cells are spread over the lower
    // codes in the order they were emptied, so every lower level shows a superset of givens.
    std::vector<int> lower;
    for (short level = 1; level <= 6; level++)
        if (clagririvu::sixtocent(level) < effcode) lower.push_back(clagririvu::sixtocent(level));
    std::vector<int> code((size_t)rule.nbcells, effcode);
    for (size_t k = 0; k < best.removed.size(); k++)
        code[(size_t)best.removed[k]] = lower.empty() ? 0 : lower[k * lower.size() / best.removed.size()];
    std::vector<token> tokens;
    for (int c = 0; c < rule.nbcells; c++)
        tokens.push_back({cellelement(rule.names[(size_t)c], solution[(size_t)c]), code[(size_t)c]});
    std::stable_sort(tokens.begin(), tokens.end(), [](const token& a, const token& b) { return a.code > b.code; });
    std::vector<std::string> out = packlines(tokens, entry->lines);
    if (out.empty()) {
        std::fprintf(stderr, "%d cells do not fit in %d lines\n", rule.nbcells, entry->lines);
        return 1;
    }

    // Read back through the loader: same cells, same givens, one solution.
    clagririvu back;
    cataloguebuild(back, out, entry->level);
    gridrule backrule;
    backrule.fromgrid(back);
    std::vector<int> shown = gridshown(back);
    if (backrule.names != rule.names || shown != best.givens || solvecount(backrule, shown).solutions != 1) {
        std::fprintf(stderr, "the written lines do not read back (%d/%d cells, givens %s)\n", (int)backrule.names.size(),
                     (int)rule.names.size(), shown == best.givens ? "same" : "differ");
        return 1;
    }
    size_t bytes = 0;
    for (const std::string& l : out) bytes += l.size();
    std::printf("# %s: %s %d sym %d tier %d seed %u tries %d; %d cells, %d givens, level %d (effective %d), %s; %d bytes\n",
                entry->id, shape.c_str(), size, sym, tier, seed, tries, rule.nbcells,
                (int)(rule.nbcells - best.removed.size()), entry->level, back.effectivelevel, best.r.text().c_str(),
                (int)bytes);
    std::string key = cataloguekey(entry->id);
    for (const std::string& l : out) std::printf("%s[] = %s\n", key.c_str(), l.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    globinitvocalcul();
    _interdimini = 1;   // the game's defaults switch the opposite-cell rule off
    if (argc >= 2 && std::strcmp(argv[1], "design") == 0) return designgrid(argc, argv);
    const char* path = HEXA_GRIDS_FILE;
    if (argc >= 3 && std::strcmp(argv[1], "solution") == 0) return solution(argv[2], argc >= 4 ? argv[3] : path);
    if (argc >= 2 && std::strcmp(argv[1], "table") == 0) {
        if (argc >= 3) path = argv[2];
    } else if (argc >= 2) {
        path = argv[1];
    }
    return table(path);
}
