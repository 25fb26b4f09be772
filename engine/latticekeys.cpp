// Lattice names as numbers: the path reader, the normal-form writer and the reader of normal names.
#include "engine/latticekeys.h"

#include <cstring>

namespace latkeys {

const char* const ksuffix[6] = {"", ":AB", ":AF", ":A", ":B", ":C"};
const size_t ksuffixlen[6] = {0, 3, 3, 2, 2, 2};

const char* readpath(const char* s, int& x, int& y, bool& clean) {
    x = y = 0;
    clean = true;
    int last = -1;
    for (;; s++) {
        int d = direction(*s);
        if (d >= 0) {
            last = d;
            x += kdx[last];
            y += kdy[last];
        } else if (*s >= '1' && *s <= '9') {
            if (last < 0) {
                clean = false;
                continue;
            }
            x += kdx[last] * (*s - '1');
            y += kdy[last] * (*s - '1');
        } else {
            return s;
        }
    }
}

void appendpath(std::string& out, int x, int y) {
    int n[6];
    normalcounts(x, y, n);
    size_t old = out.size();
    out.resize(old + countsum(n));
    writepath(&out[old], n);
}

// The normal form is its letters in alphabetical order with the counts of normalcounts, then a suffix,
// so one pass over the text decides.
bool normalname(const char* s, size_t len, int& x, int& y, int& kind) {
    int n[6] = {0, 0, 0, 0, 0, 0};
    int last = 0;
    const char* p = s;
    const char* end = s + len;
    while (p < end) {
        int d = direction(*p);
        if (d < 0) break;
        if (d < last) return false;
        last = d;
        // The run of this letter, eight bytes at a time: with bit 0x20 set, only the letter in
        // either case matches it.
        const uint64_t pattern = 0x0101010101010101ull * (uint64_t)(unsigned char)('a' + d);
        // Bytes past the end read as 0, which never matches. The first byte is the lowest.
        static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the run scan reads words little-endian");
        size_t run = 0;
        for (;;) {
            size_t left = (size_t)(end - (p + run));
            uint64_t w = 0;
            if (left >= 8) std::memcpy(&w, p + run, 8);
            else
                for (size_t i = 0; i < left; i++) w |= (uint64_t)(unsigned char)p[run + i] << (8 * i);
            uint64_t diff = (w | 0x2020202020202020ull) ^ pattern;
            if (!diff) {
                run += 8;
                continue;
            }
            run += (size_t)(__builtin_ctzll(diff) / 8);
            break;
        }
        n[d] += (int)run;
        p += run;
    }
    // The suffix, its letters in either case: none, ":AB", ":AF", ":A", ":B" or ":C".
    size_t rest = (size_t)(end - p);
    if (rest == 0) {
        kind = kpoint;
    } else if (p[0] != ':') {
        return false;
    } else if (rest == 3 && direction(p[1]) == 0 && (direction(p[2]) == 1 || direction(p[2]) == 5)) {
        kind = direction(p[2]) == 1 ? kab : kaf;
    } else if (rest == 2 && direction(p[1]) >= 0 && direction(p[1]) <= 2) {
        kind = ksega + direction(p[1]);
    } else {
        return false;
    }
    x = y = 0;
    for (int d = 0; d < 6; d++) {
        x += kdx[d] * n[d];
        y += kdy[d] * n[d];
    }
    int m[6];
    normalcounts(x, y, m);
    for (int d = 0; d < 6; d++)
        if (m[d] != n[d]) return false;
    return true;
}

bool normalkey(const char* s, size_t n, Key& k) {
    int x, y, kind;
    if (!normalname(s, n, x, y, kind) || !inrange(x, y)) return false;
    k = keyof(x, y, kind);
    return true;
}

bool normalkey(const char* s, Key& k) { return normalkey(s, std::strlen(s), k); }

}  // namespace latkeys
