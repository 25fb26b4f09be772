// Speed indexes of the grid model, internal to the engine: a name index over a string list of the grid
// and a bucket index for nearest-item searches. They change no result, only how fast it is found.
#pragma once

#include "foundation/basetypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class lichavo;

// Name-to-number index over one string list of the grid: texts in list order and a
// case-insensitive hash from text to 1-based position (the first one for repeated texts).
// It holds pointers into the list's element texts, so it is rebuilt after every change of the list
// (grid_model.cpp).
struct grilistindex {
    std::vector<const char*> items;   // items[n - 1] = element n
    std::vector<uint64_t> hashes;     // of each item, ASCII case folded
    std::vector<uint32_t> lengths;    // of each item
    std::vector<uint32_t> slots;      // open addressing over the hashes: item index + 1, 0 empty
    byte valid = 0;
    unsigned stamp = 0;               // changes at every rebuild and reset, in every index

    void rebuild(lichavo& list);      // from the list's current elements
    void reset();                     // forget everything (valid 0)
    short find(const char* text) const;           // 1-based position, 0 when absent
    short find(const char* text, size_t n) const; // the same for the n characters at text
    const char* item(short n) const;               // element n, "" outside 1..count
    short count() const { return (short)items.size(); }
};

// Items by pixel position in square buckets, for nearest-item searches that give the same item as a
// scan in number order: the first at the smallest Manhattan distance, none beyond the limit (grid_hittest.cpp).
struct grinearindex {
    unsigned built = 0;               // the generation of the positions it holds, 0 when none
    int x0 = 0, y0 = 0, side = 1, nx = 0, ny = 0;
    std::vector<int> xs, ys;          // position of item k at [k - 1]
    std::vector<int> start;           // bucket b holds ids[start[b] .. start[b + 1])
    std::vector<short> ids;           // item numbers, ascending within a bucket

    void build(const std::vector<int>& x, const std::vector<int>& y, int bucketside, unsigned generation);
    short nearest(int x, int y, int limit) const;
};
