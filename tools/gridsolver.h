// Grid design library: the catalogue file reader and loader split, an exact solver and a technique rater.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/grid.h"

// ---- the built-in catalogue: ids, levels and line counts ----

struct catalogueentry {
    const char* id;
    short level;
    short lines;
};

extern const catalogueentry _catalogue[10];
const catalogueentry* cataloguefind(const char* id);   // ASCII case ignored; null when absent

// The key of a grid in the catalogue file: "grid_" and the id with "-" replaced by "_".
std::string cataloguekey(const char* id);

// ---- the catalogue file: "key[] = line" lines, "gridnames = ids", "#" comments ----

struct cataloguefile {
    struct entry {
        std::string key;    // without the "[]"
        std::string text;   // the definition line, trimmed
        int linenumber;     // 1-based line of the file
    };
    std::vector<entry> entries;   // in file order
    std::string gridnames;        // the text after "gridnames ="
    std::vector<std::string> errors;

    bool read(const char* path);  // false when the file cannot be opened or a line is malformed
    std::vector<std::string> lines(const char* id) const;   // the definition lines of a grid, in order
    std::vector<std::string> buttons() const;               // the ids of gridnames
};

// The loader split of one stored line: comma fields trimmed; a "%" field sets the level suffix of
// the fields after it ("%0" clears it), a "#" field is a comment, every other field (an empty one
// too) is appended followed by the suffix.
void cataloguesplit(const char* line, lichavo& deflist);

// Builds a grid from its definition lines the way the game loads it: split, build, settle the
// level, apply it to the cell table and compute the candidates. level 0 leaves the level unsettled.
void cataloguebuild(clagririvu& g, const std::vector<std::string>& lines, short level);

// ---- the rule of a grid, taken from the engine's tables ----

// Cells are numbered 0..nbcells-1 (engine number - 1). A group is the set of grid cells around
// one lattice point where at least three of them meet; in a complete group (a hexagon) every
// value appears once, in a partial group values only differ.
struct gridrule {
    int nbcells = 0;
    std::vector<std::vector<int>> groups;
    std::vector<char> complete;
    std::vector<std::vector<int>> neighbours;   // the cells sharing a group with each cell, sorted
    std::vector<std::string> names;             // the engine's cell names

    void fromgrid(clagririvu& g);               // needs the grid built; builds its tables
    bool consistent(std::vector<int>& values) const;   // no two filled neighbours share a value
};

// The defined values (0 = none) and the shown values (the givens after the level) of a grid.
std::vector<int> griddefined(clagririvu& g);
std::vector<int> gridshown(clagririvu& g);

// ---- exact solver ----

struct solveresult {
    int solutions = 0;              // 0, 1 or 2 (2 means "two or more")
    bool complete = true;           // false when the node limit stopped the search
    long nodes = 0;
    std::vector<int> first;         // the first solution found
};

// Counts the solutions of the givens (0 = empty) up to limit, visiting at most maxnodes nodes.
solveresult solvecount(const gridrule& rule, const std::vector<int>& givens, int limit = 2,
                       long maxnodes = 5000000);

// A random full solution of an empty grid (or of the givens); false when none was found.
bool solvefill(const gridrule& rule, const std::vector<int>& givens, uint32_t seed, std::vector<int>& out);

// ---- technique rater ----

enum techniquetier {
    tech_nakedsingle = 1,    // a cell with one candidate
    tech_hiddensingle = 2,   // a value with one place in a hexagon
    tech_intersection = 3,   // a hexagon's places of a value all seen by other cells
    tech_pair = 4,           // two cells holding two values, or two values confined to two cells
    tech_triple = 5,         // the same with three
    tech_trial = 6,          // a candidate whose trial ends in a contradiction
    tech_search = 7          // none of the above finishes the grid
};

const char* techniquename(int tier);

struct rating {
    bool solved = false;     // finished by the techniques up to the limit
    int tier = 0;            // hardest technique needed
    long score = 0;          // sum of the costs of the steps
    int uses[8] = {0};       // steps per technique
    int empty = 0;           // empty cells at the start

    bool operator<(const rating& o) const { return tier != o.tier ? tier < o.tier : score < o.score; }
    std::string text() const;
};

// Solves the givens as a person would, always with the simplest technique that makes progress,
// using techniques up to maxtier. With maxtier tech_search the result is always solved when the
// givens have exactly one solution.
rating raterate(const gridrule& rule, const std::vector<int>& givens, int maxtier = tech_search);
