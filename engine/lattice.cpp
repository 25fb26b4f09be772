// Lattice directions and paths: vectors, reading path texts, the normal form, path texts and positions.
#include "engine/lattice.h"

#include <cmath>
#include <cstring>

#include "foundation/scalars.h"

// Turns paths of direction letters into six step counts, and those counts into a normal form,
// texts and pixel positions. Paths are read or added as counts, bonchemin reduces them, and
// adrcompacte or adrdecompacte writes the reduced counts into the one buffer both text forms
// share. Flags record which form the buffer holds, so code that changes the counts must clear
// them. Positions multiply the counts by direction vectors, which calcupix derives from size and
// angle, on first read if need be.
clavochemin _topochemin;

namespace {

const char kletters[] = "ABCDEF";

// Direction index of a letter "A".."F" / "a".."f", or -1.
inline int letterindex(char c) {
    if (c >= 'A' && c <= 'F') return c - 'A';
    if (c >= 'a' && c <= 'f') return c - 'a';
    return -1;
}

inline short saturate16(int v) {
    if (v > 32767) return 32767;
    if (v < -32768) return -32768;
    return (short)v;
}

// Reads a path text into six counts (0..32767 each). A digit before any letter adds nothing.
void readcounts(const char* path, short* out) {
    int c[6] = {0, 0, 0, 0, 0, 0};
    int last = -1;
    if (path) {
        for (const char* p = path; *p; p++) {
            int d = letterindex(*p);
            if (d >= 0) {
                if (c[d] < 32767) c[d]++;
                last = d;
            } else if (*p >= '1' && *p <= '9') {
                if (last >= 0) {
                    // The letter itself already counted one step, so "A3" gives 1 + 2 = 3. Digits
                    // are taken one by one, not as a decimal number: "A23" gives 1 + 1 + 2 = 4. A
                    // '0' ends the path.
                    c[last] += *p - '1';
                    if (c[last] > 32767) c[last] = 32767;
                }
            } else {
                break;
            }
        }
    }
    for (int i = 0; i < 6; i++) out[i] = (short)c[i];
}

// Room for n characters in g's buffer: the current one when its text is at least that long, else a new one.
char* roomfor(gstring& g, size_t n) {
    // The length of the current text is the only capacity known here, so after emptytext any
    // non-empty text gets a new buffer. The caller must write the terminating 0.
    if (g.text && std::strlen(g.text) >= n) return g.text;
    return g.affect(new char[n + 1]);
}

// Writes "" into g without allocating when it has a buffer.
void emptytext(gstring& g) {
    if (g.text)
        g.text[0] = 0;
    else
        g.clear();
}

}  // namespace

// ---- Letter tests ----

byte estunelettrehexaf(char c) { return letterindex(c) >= 0 ? 1 : 0; }

// Accepts '0' as well, although readcounts stops at it.
byte estuncharhexaf(char c) { return (letterindex(c) >= 0 || (c >= '0' && c <= '9')) ? 1 : 0; }

char caracafbon(short c) {
    int v = c;
    // Case is not folded: 'G' wraps to 'A', but 'a' is 32 codes above 'A' and 32 % 6 = 2, so it
    // becomes 'C'.
    if (v > 'F') v = 'A' + (v - 'A') % 6;
    if (v < 'A') v = 'F' - ('F' - v) % 6;
    return (char)v;
}

// Always 0..5, negative values included, so that it can index the six directions.
short modulosix(short n) { return (short)(((n % 6) + 6) % 6); }

// ---- clavodirections ----

clavodirections::clavodirections() {
    for (int i = 0; i < 6; i++) dx[i] = dy[i] = 0;
    centreX[0] = centreX[1] = centreY[0] = centreY[1] = 0;
    clear();
}

clavodirections::~clavodirections() { clear(); }

// The old vectors stay in place; computed = 0 makes the getters rebuild them before use.
void clavodirections::clear() {
    size = 30;
    angle = 0;
    computed = 0;
}

void clavodirections::scratch() { clear(); }

void clavodirections::settaille(short newsize) {
    if (newsize != size) {
        size = newsize;
        computed = 0;
    }
    calcupix();
}

void clavodirections::setangle(short newangle) {
    if (newangle != angle) {
        angle = newangle;
        computed = 0;
    }
    calcupix();
}

void clavodirections::settaillangle(short newsize, short newangle) {
    if (newsize != size) {
        size = newsize;
        computed = 0;
    }
    if (newangle != angle) {
        angle = newangle;
        computed = 0;
    }
    calcupix();
}

void clavodirections::calcupix() {
    // An odd size moves up to the next even one, 31 to 32, except 32767, which drops to 32766 to
    // stay within a short. The stored size can therefore differ from the one passed in.
    if (size & 1) size = saturate16(size + 1 > 32767 ? size - 1 : size + 1);
    const long double twopi = 6.283185307179586;
    float r1 = (float)((long double)angle / (long double)360.0f * twopi);
    float r2 = (float)(((long double)angle + (long double)60.0f) / (long double)360.0f * twopi);
    dx[0] = floatopix((float)(std::cos((double)r1) * size));
    dy[0] = floatopix((float)(std::sin((double)r1) * size));
    dx[1] = floatopix((float)(std::cos((double)r2) * size));
    dy[1] = floatopix((float)(std::sin((double)r2) * size));
    // C is derived as B - A from the rounded vectors instead of being rounded on its own. That
    // keeps A + C = B exact in pixels, the identity bonchemin relies on. With A = (30, 0) and B =
    // (15, 26), C is (-15, 26).
    dx[2] = (short)(dx[1] - dx[0]);
    dy[2] = (short)(dy[1] - dy[0]);
    // D, E and F are exact negatives of A, B and C, so a step and its opposite cancel without a
    // rounding remainder.
    for (int i = 0; i < 3; i++) {
        dx[i + 3] = (short)-dx[i];
        dy[i + 3] = (short)-dy[i];
    }
    // A cell's centre is the mean of its three corners, one of which is the point itself at (0,
    // 0), hence the sum of two vectors over 3. The division truncates toward zero: with A = (30,
    // 0) and F = (15, -26) the offset is (15, -8).
    centreX[0] = (short)((dx[0] + dx[5]) / 3);
    centreY[0] = (short)((dy[0] + dy[5]) / 3);
    centreX[1] = (short)((dx[0] + dx[1]) / 3);
    centreY[1] = (short)((dy[0] + dy[1]) / 3);
    computed = 1;
}

short clavodirections::reulatx(short i) {
    if (!computed) calcupix();
    return dx[modulosix(i)];
}

short clavodirections::reulaty(short i) {
    if (!computed) calcupix();
    return dy[modulosix(i)];
}

short clavodirections::relatcentx(short k) {
    if (!computed) calcupix();
    return centreX[k ? 1 : 0];
}

short clavodirections::relatcenty(short k) {
    if (!computed) calcupix();
    return centreY[k ? 1 : 0];
}

// Coefficients may be negative. The sum is formed in int and then narrowed, so the result has to
// fit in 16 bits.
short clavodirections::giveabposx(short a, short b) { return (short)(a * reulatx(0) + b * reulatx(1)); }

short clavodirections::giveabposy(short a, short b) { return (short)(a * reulaty(0) + b * reulaty(1)); }

short clavodirections::giveabcx(short a, short b, short c) {
    return (short)(a * reulatx(0) + b * reulatx(1) + c * reulatx(2));
}

short clavodirections::giveabcy(short a, short b, short c) {
    return (short)(a * reulaty(0) + b * reulaty(1) + c * reulaty(2));
}

// ---- clavochemin ----

clavochemin::clavochemin() : counted(0), normalised(0), decompactCached(0), compactCached(0) {
    for (int i = 0; i < 6; i++) count[i] = 0;
}

clavochemin::~clavochemin() { scratch(); }

// Hides the base class's clear, so size, angle and vectors survive. The counts survive too, and
// the next text request normalises them again.
void clavochemin::clear() {
    emptytext(text);
    counted = normalised = decompactCached = compactCached = 0;
}

void clavochemin::scratch() {
    clear();
    text.scratch();
}

void clavochemin::setchemin(const char* path) { comptechemin(path); }

void clavochemin::comptechemin(const char* path) {
    readcounts(path, count);
    counted = 1;
    // The path has been read completely by now, so it may point into this object's own text. A
    // null path gives zero counts, which is the origin.
    emptytext(text);
    normalised = decompactCached = compactCached = 0;
}

void clavochemin::bonchemin() {
    if (normalised) return;
    // Worked in int: a combination can briefly exceed one count's 16-bit range.
    int c[6];
    // Two identities drive the reduction: opposite letters cancel (A + D = 0), and letters two
    // apart merge into the one between (A + C = B). For "AAACE", A and C merge to leave A2 B1 E1,
    // E and A merge to leave A1 B1 F1, then F and B merge into A, giving "AA".
    for (int i = 0; i < 6; i++) c[i] = count[i];
    // Every change lowers the total of the counts, so the passes end; each pass takes whole runs at once.
    for (;;) {
        bool changed = false;
        for (int i = 0; i < 3; i++) {
            int m = c[i] < c[i + 3] ? c[i] : c[i + 3];
            if (m > 0) {
                c[i] -= m;
                c[i + 3] -= m;
                changed = true;
            }
        }
        for (int i = 0; i < 6; i++) {
            int j = (i + 2) % 6;
            int m = c[i] < c[j] ? c[i] : c[j];
            if (m > 0) {
                c[i] -= m;
                c[j] -= m;
                c[(i + 1) % 6] += m;
                changed = true;
            }
        }
        // A pass without change means no opposite pair and no pair two apart is left, so at most
        // two counts are non-zero and their letters are adjacent.
        if (!changed) break;
    }
    for (int i = 0; i < 6; i++) count[i] = saturate16(c[i]);
    normalised = 1;
    decompactCached = compactCached = 0;
}

void clavochemin::chinverse() {
    for (int i = 0; i < 3; i++) {
        short t = count[i];
        count[i] = count[i + 3];
        count[i + 3] = t;
    }
    // The old text is left in the buffer, marked stale by the flags. Its length still tells
    // roomfor how much space there is, so "AAB" can be overwritten by "DDE" without an allocation.
    normalised = decompactCached = compactCached = 0;
}

void clavochemin::ajoutechemin(const char* path) {
    short add[6];
    readcounts(path, add);
    // Counts are only summed here: "AB" plus "D" holds A, B and D until bonchemin cancels A
    // against D.
    for (int i = 0; i < 6; i++) count[i] = saturate16(count[i] + add[i]);
    counted = 1;
    emptytext(text);
    normalised = decompactCached = compactCached = 0;
}

void clavochemin::retirechemin(const char* path) {
    short sub[6];
    readcounts(path, sub);
    // Subtracting a step adds one in the opposite direction, so removing "A" raises the count of D
    // and no count goes below zero.
    for (int i = 0; i < 6; i++) count[i] = saturate16(count[i] + sub[(i + 3) % 6]);
    counted = 1;
    emptytext(text);
    normalised = decompactCached = compactCached = 0;
}

// The letters "A" to "F" in order; "A" and "F" count as adjacent and "A" still comes first ("AFF").
const char* clavochemin::adrcompacte() {
    bonchemin();
    if (!compactCached) {
        size_t n = 0;
        for (int i = 0; i < 6; i++) {
            int k = count[i];
            // Must match what the loop below writes: two characters per full run of 9, then one
            // for a remainder of 1 or two for a larger one. A count of 20 takes 4 + 2 = 6
            // characters, "A9A9A2"; 19 takes 5, "A9A9A".
            n += (size_t)(k / 9) * 2 + (k % 9 == 0 ? 0 : (k % 9 == 1 ? 1 : 2));
        }
        char* out = roomfor(text, n);
        char* w = out;
        for (int i = 0; i < 6; i++) {
            int k = count[i];
            while (k > 0) {
                int run = k < 9 ? k : 9;
                *w++ = kletters[i];
                if (run > 1) *w++ = (char)('0' + run);
                k -= run;
            }
        }
        *w = 0;
        compactCached = 1;
        // The buffer no longer holds the decompact form, and a pointer obtained earlier from
        // adrdecompacte must not be used as such.
        decompactCached = 0;
    }
    return text.text;
}

const char* clavochemin::adrdecompacte() {
    bonchemin();
    if (!decompactCached) {
        size_t n = 0;
        // One character per step, without digits; the origin gives an empty text.
        for (int i = 0; i < 6; i++) n += (size_t)count[i];
        char* out = roomfor(text, n);
        char* w = out;
        for (int i = 0; i < 6; i++) {
            std::memset(w, kletters[i], (size_t)count[i]);
            w += count[i];
        }
        *w = 0;
        decompactCached = 1;
        compactCached = 0;
    }
    return text.text;
}

void clavochemin::givecompacte(gstring& out) {
    const char* t = adrcompacte();
    // When out is this object's own text, the result is already in place and must not be copied
    // onto itself.
    if (out.text != t) out.set(t);
}

void clavochemin::givedecompacte(gstring& out) {
    const char* t = adrdecompacte();
    if (out.text != t) out.set(t);
}

void clavochemin::givegrator(gstring& out) { givedecompacte(out); }

short clavochemin::valcheminx() {
    int s = 0;
    // The counts need not be normalised: the vectors satisfy the same identities as bonchemin, so
    // cancelling and merging steps does not move the point.
    for (int i = 0; i < 6; i++) s += count[i] * reulatx((short)i);
    return (short)s;
}

short clavochemin::valcheminy() {
    int s = 0;
    for (int i = 0; i < 6; i++) s += count[i] * reulaty((short)i);
    return (short)s;
}

short clavochemin::valchemincasix(short k) { return (short)(valcheminx() + relatcentx(k)); }

short clavochemin::valchemincasy(short k) { return (short)(valcheminy() + relatcenty(k)); }

short clavochemin::valducheminx(const char* path) {
    // Replaces the path held so far. A following valcheminy gives the other coordinate of the same
    // path without reading it again.
    setchemin(path);
    return valcheminx();
}

short clavochemin::valducheminy(const char* path) {
    setchemin(path);
    return valcheminy();
}

short clavochemin::givehexacontour(ybpoint* points, short x, short y) {
    // The raw arrays are passed on below, bypassing the getters that would compute them on demand.
    if (!computed) calcupix();
    return givehexacontourxy(dx, dy, points, x, y);
}

short clavochemin::givehexadiacontour(ybpoint* points, short x, short y) {
    if (!computed) calcupix();
    return givehexadiacontourxy(dx, dy, points, x, y);
}

short clavochemin::givesixtriangles(ybpoint* points, short x, short y) {
    if (!computed) calcupix();
    return givesixtrianglesxy(dx, dy, points, x, y);
}

short clavochemin::givesixcentres(ybpoint* points, short x, short y) {
    if (!computed) calcupix();
    return givesixcentresxy(dx, dy, points, x, y);
}

// ---- Point arrays ----

short givehexacontourxy(const short* vx, const short* vy, ybpoint* points, short x, short y) {
    // The seventh point repeats the first, closing the outline.
    for (int i = 0; i <= 6; i++) {
        points[i].x = x + vx[i % 6];
        points[i].y = y + vy[i % 6];
    }
    return 7;
}

short givehexadiacontourxy(const short* vx, const short* vy, ybpoint* points, short x, short y) {
    // Joined in order, the points trace the outline and then the three diagonals 0-3, 4-1 and 2-5
    // in one unbroken line, going over edges 3-4 and 1-2 a second time to reach the next diagonal.
    static const int order[12] = {0, 1, 2, 3, 4, 5, 0, 3, 4, 1, 2, 5};
    for (int i = 0; i < 12; i++) {
        points[i].x = x + vx[order[i]];
        points[i].y = y + vy[order[i]];
    }
    return 12;
}

short givesixtrianglesxy(const short* vx, const short* vy, ybpoint* points, short x, short y) {
    for (int t = 0; t < 6; t++) {
        points[3 * t].x = x;
        points[3 * t].y = y;
        points[3 * t + 1].x = x + vx[t];
        points[3 * t + 1].y = y + vy[t];
        points[3 * t + 2].x = x + vx[(t + 1) % 6];
        points[3 * t + 2].y = y + vy[(t + 1) % 6];
    }
    // Each triangle starts at the centre, so the four points from 3 * t form a closed triangle,
    // the fourth being the start of the next one. This extra point closes the last.
    points[18].x = x;
    points[18].y = y;
    return 4;
}

// Centre of the cell between directions t and t+1: a third of the two vectors, truncated like the stored
// offsets (t 0 gives the ":AB" offset, t 5 the ":AF" one).
short givesixcentresxy(const short* vx, const short* vy, ybpoint* points, short x, short y) {
    for (int t = 0; t < 6; t++) {
        // The division is done before x is added, so the truncation does not depend on where the
        // hexagon lies.
        points[t].x = x + (vx[t] + vx[(t + 1) % 6]) / 3;
        points[t].y = y + (vy[t] + vy[(t + 1) % 6]) / 3;
    }
    return 6;
}
