// Lattice names as numbers, for the grid's list builders: direction steps, the path reader, the normal form
// and its text, one key per point, cell or segment, and an open-addressing map and set of keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace latkeys {

// A point is x·A + y·B; the six directions "A".."F" as coordinate steps.
inline constexpr int kdx[6] = {1, 0, -1, -1, 0, 1};
inline constexpr int kdy[6] = {0, 1, 1, 0, -1, -1};

// What a name denotes: a point, a cell of either orientation, or a segment along "A", "B" or "C".
enum { kpoint = 0, kab = 1, kaf = 2, ksega = 3, ksegb = 4, ksegc = 5 };
// The suffix of each kind ("", ":AB", ":AF", ":A", ":B", ":C") and its length.
extern const char* const ksuffix[6];
extern const size_t ksuffixlen[6];

// The direction 0..5 of a letter "A".."F" or "a".."f"; -1 for any other character.
inline int direction(char c) {
    unsigned d = (unsigned)((c | 0x20) - 'a');
    return d < 6 ? (int)d : -1;
}

// Reads a path text as the lattice path does: a letter adds a step, a digit 1-9 repeats the last letter,
// anything else ends the path, whose end is returned. clean is cleared by a digit before any letter.
const char* readpath(const char* s, int& x, int& y, bool& clean);

// The letter counts of the normal form of the point (x, y): at most two adjacent directions.
inline void normalcounts(int x, int y, int n[6]) {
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

inline size_t countsum(const int n[6]) { return (size_t)(n[0] + n[1] + n[2] + n[3] + n[4] + n[5]); }

// Writes the letters of the counts at p, "A" to "F" in order; returns the end.
inline char* writepath(char* p, const int n[6]) {
    for (int k = 0; k < 6; k++) {
        if (!n[k]) continue;
        std::memset(p, 'A' + k, (size_t)n[k]);
        p += n[k];
    }
    return p;
}
// Appends the decompact normal text of the point (x, y).
void appendpath(std::string& out, int x, int y);

// The coordinates and kind of the n characters at s when they are a name in decompact normal form,
// ASCII case ignored.
bool normalname(const char* s, size_t n, int& x, int& y, int& kind);

// One key per lattice name: its coordinates, each within 2^24 of the origin, and its kind.
typedef uint64_t Key;
inline constexpr int krange = 1 << 24;

inline bool inrange(int x, int y) { return x > -krange && x < krange && y > -krange && y < krange; }
inline Key keyof(int x, int y, int kind) {
    return ((Key)(uint32_t)(x + krange) << 28) | ((Key)(uint32_t)(y + krange) << 3) | (Key)kind;
}
inline int keyx(Key k) { return (int)((k >> 28) & 0x1FFFFFF) - krange; }
inline int keyy(Key k) { return (int)((k >> 3) & 0x1FFFFFF) - krange; }
inline int keykind(Key k) { return (int)(k & 7); }

// The key of a text in decompact normal form whose point lies in the key's range; false otherwise.
bool normalkey(const char* s, size_t n, Key& k);
bool normalkey(const char* s, Key& k);

// Open-addressing hash map from keys to small values; no allocation per element.
template <class V>
struct KeyMap {
    static constexpr Key kempty = ~(Key)0;
    std::vector<Key> keys;
    std::vector<V> values;
    size_t count = 0;

    KeyMap() : keys(16, kempty), values(16) {}
    static size_t slot(Key k, size_t mask) {
        k ^= k >> 31;
        k *= 0x9E3779B97F4A7C15ull;
        k ^= k >> 29;
        return (size_t)k & mask;
    }
    void clear() {
        keys.assign(16, kempty);
        values.assign(16, V());
        count = 0;
    }
    void grow() {
        std::vector<Key> oldkeys(keys.size() * 2, kempty);
        std::vector<V> oldvalues(values.size() * 2);
        oldkeys.swap(keys);
        oldvalues.swap(values);
        count = 0;
        for (size_t i = 0; i < oldkeys.size(); i++)
            if (oldkeys[i] != kempty) at(oldkeys[i]) = oldvalues[i];
    }
    // The value of k, inserted with V() when absent; inserted tells which.
    V& at(Key k, bool* inserted = nullptr) {
        if ((count + 1) * 2 > keys.size()) grow();
        size_t mask = keys.size() - 1;
        for (size_t i = slot(k, mask);; i = (i + 1) & mask) {
            if (keys[i] == k) {
                if (inserted) *inserted = false;
                return values[i];
            }
            if (keys[i] == kempty) {
                keys[i] = k;
                values[i] = V();
                count++;
                if (inserted) *inserted = true;
                return values[i];
            }
        }
    }
    const V* find(Key k) const {
        size_t mask = keys.size() - 1;
        for (size_t i = slot(k, mask);; i = (i + 1) & mask) {
            if (keys[i] == k) return &values[i];
            if (keys[i] == kempty) return nullptr;
        }
    }
    template <class Fn>
    void each(Fn fn) const {
        for (size_t i = 0; i < keys.size(); i++)
            if (keys[i] != kempty) fn(keys[i], values[i]);
    }
};

struct KeySet {
    KeyMap<char> map;

    void clear() { map.clear(); }
    // True when k was not there yet.
    bool insert(Key k) {
        bool fresh;
        map.at(k, &fresh);
        return fresh;
    }
    bool count(Key k) const { return map.find(k) != nullptr; }
    template <class Fn>
    void each(Fn fn) const {
        map.each([&](Key k, char) { fn(k); });
    }
};

}  // namespace latkeys
