// Heap strings (new char[] blocks owned by the caller) and in-place edits of caller buffers.
#include "foundation/heapstr.h"

#include <cstring>

#include "foundation/gstring.h"
#include "foundation/textsearch.h"

// New strings start in block, which adds the byte for the NUL, and are filled by heapcopyn,
// joinparts or the function itself. Functions that take a char** build the new text first and then
// let replaceheld exchange it and release the old one. The in-place edits only move bytes within
// the caller's buffer and cannot enlarge it, so the caller must provide room wherever a text can
// grow. xreplace refuses a longer replacement and leaves its message in the shared _tresimportant,
// which the next refusal overwrites.
char _tresimportant[82];

namespace {

const char* orempty(const char* s) { return s ? s : ""; }

int slen(const char* s) { return s ? (int)std::strlen(s) : 0; }

// A block for n characters and the NUL, holding "".
char* block(int n) {
    // A negative size is taken as 0, so callers with a signed count still get a valid "".
    if (n < 0) n = 0;
    char* b = new char[(size_t)n + 1];
    b[0] = 0;
    return b;
}

// Concatenation of up to six parts in one exact-size block; null parts count as "".
char* joinparts(const char* const* parts, int count) {
    // Holds the lengths of at most six parts; a longer overload of heapnew would need more room
    // here. Measuring first gives the exact size, and the second loop reuses the lengths.
    int lens[6];
    int total = 0;
    for (int i = 0; i < count; i++) {
        lens[i] = slen(parts[i]);
        total += lens[i];
    }
    char* b = block(total);
    char* w = b;
    for (int i = 0; i < count; i++) {
        if (lens[i]) std::memcpy(w, parts[i], (size_t)lens[i]);
        w += lens[i];
    }
    *w = 0;
    return b;
}

// Heap copy of the n characters at s.
char* heapcopyn(const char* s, int n) {
    char* b = block(n);
    if (n > 0) std::memcpy(b, s, (size_t)n);
    b[n > 0 ? n : 0] = 0;
    return b;
}

// fresh must be complete before the call, since its sources may lie in the block deleted here.
void replaceheld(char** p, char* fresh) {
    char* old = *p;
    *p = fresh;
    delete[] old;
}

// The first w in s ignoring ASCII case, or null; w not empty. Works on texts of any length.
const char* foldfind(const char* s, const char* w) {
    // Each start position is tried in turn: "ab" is found in "xAbc" at index 1. With an empty w
    // the first position would match at once, which is why callers exclude it.
    for (; *s; s++) {
        int k = 0;
        while (w[k] && carmaju(s[k]) == carmaju(w[k])) k++;
        if (!w[k]) return s;
    }
    return nullptr;
}

char* foldfind(char* s, const char* w) { return const_cast<char*>(foldfind((const char*)s, w)); }

// Removes the n characters at position pos of s (in place; n within the text).
void removeat(char* s, int pos, int n) {
    int l = (int)std::strlen(s);
    // The ranges overlap, hence memmove, and the + 1 carries the NUL along. Removing 2 at position
    // 0 of "abcdef" moves 5 bytes.
    std::memmove(s + pos, s + pos + n, (size_t)(l - pos - n) + 1);
}

}  // namespace

// ---- New heap strings ----

char* heapnew(const char* s) { return heapcopyn(orempty(s), slen(s)); }

char* dup(const char* s) { return heapnew(s); }

char* heapnew(const char* a, const char* b) {
    const char* parts[2] = {a, b};
    return joinparts(parts, 2);
}

char* heapnew(const char* a, const char* b, const char* c) {
    const char* parts[3] = {a, b, c};
    return joinparts(parts, 3);
}

// Null counts as "", so a caller with fewer parts fills up with nullptr.
char* heapnew(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
    const char* parts[6] = {a, b, c, d, e, f};
    return joinparts(parts, 6);
}

char* heapnewvide() { return block(0); }

char* heaparea(short n) { return block(n); }

char* heapline(short n, char c) {
    int k = n > 0 ? n : 0;
    char* b = block(k);
    std::memset(b, c, (size_t)k);
    b[k] = 0;
    return b;
}

char* heapblank(short n) { return heapline(n, ' '); }

// n 3 and "ab" give a block for 6 characters holding "ababab". A count of 0 or less, or an empty
// s, gives "".
char* heapxrepeat(short n, const char* s) {
    int l = slen(s);
    int k = n > 0 ? n : 0;
    char* b = block(k * l);
    if (l)
        for (int i = 0; i < k; i++) std::memcpy(b + i * l, s, (size_t)l);
    b[k * l] = 0;
    return b;
}

char* heapnewleft(const char* s, short n) {
    int l = slen(s);
    int k = n < 0 ? 0 : (n < l ? n : l);
    return heapcopyn(orempty(s), k);
}

// The copy starts at l - k: for "abcdef" and n 2 that is index 4, giving "ef". A larger n takes
// the whole text.
char* heapnewright(const char* s, short n) {
    int l = slen(s);
    int k = n < 0 ? 0 : (n < l ? n : l);
    return heapcopyn(orempty(s) + (l - k), k);
}

// The first match is replaced, ASCII case ignored. "a.TXT" with ".txt" and ".c" has the match at 1
// and needs 5 - 4 + 2 = 3 characters: "a.c". Without a match the caller still gets a new block to
// own.
char* heapremplacun(const char* s, const char* old, const char* nw) {
    s = orempty(s);
    const char* hit = slen(old) ? foldfind(s, old) : nullptr;
    if (!hit) return heapnew(s);
    int at = (int)(hit - s);
    int lo = slen(old);
    int ln = slen(nw);
    int l = slen(s);
    char* b = block(l - lo + ln);
    std::memcpy(b, s, (size_t)at);
    if (ln) std::memcpy(b + at, nw, (size_t)ln);
    std::memcpy(b + at + ln, s + at + lo, (size_t)(l - at - lo) + 1);
    return b;
}

char* heapstrover(const char* s, short pos, const char* t) {
    s = orempty(s);
    t = orempty(t);
    int ls = slen(s);
    int lt = slen(t);
    // "abc" with "xy" at position 6 ends at 7, so two blanks fill the gap: "abc  xy". When t ends
    // within s, the length stays that of s.
    int end = pos + lt - 1;  // last 1-based position written
    int total = end > ls ? end : ls;
    char* b = block(total);
    std::memcpy(b, s, (size_t)ls);
    // A gap between the end of s and pos is filled with blanks.
    for (int i = ls; i < total; i++) b[i] = ' ';
    for (int k = 0; k < lt; k++) {
        int at = pos + k;  // 1-based
        // Characters that would fall before position 1 are dropped: "xy" at position 0 writes only
        // the "y".
        if (at >= 1) b[at - 1] = t[k];
    }
    b[total] = 0;
    return b;
}

// Takes the first field off buf and returns it trimmed of blanks: " ab ;cd" with ";" returns "ab"
// and leaves "cd". Without a separator the whole text is the field and buf becomes empty.
char* heapdepilautre(char* buf, char c) {
    if (!buf || !*buf) return heapnewvide();
    // strchr would find the closing NUL for c 0, and the shift below would then read behind the
    // text; so 0 means no separator.
    char* sep = c ? std::strchr(buf, c) : nullptr;
    int flen = sep ? (int)(sep - buf) : (int)std::strlen(buf);
    int from = 0;
    int to = flen;
    while (from < to && buf[from] == ' ') from++;
    while (to > from && buf[to - 1] == ' ') to--;
    char* field = heapcopyn(buf + from, to - from);
    if (sep) {
        std::memmove(buf, sep + 1, std::strlen(sep + 1) + 1);
    } else {
        buf[0] = 0;
    }
    return field;
}

// ---- Replacing the heap string held at an address ----

void heapnullpchaine(char** p) {
    delete[] *p;
    *p = nullptr;
}

// s may point into the old text, because heapnew has copied it before replaceheld runs.
char* heapchange(char** p, const char* s) {
    replaceheld(p, heapnew(s));
    return *p;
}

char* heapchangevide(char** p) {
    replaceheld(p, heapnewvide());
    return *p;
}

char* heapraz(char** p) { return heapchangevide(p); }

// Copying the text onto itself sheds spare room in the block and turns a null pointer into "".
char* heapadjust(char** p) { return heapchange(p, *p); }

// Adopts blk without copying. The same block is left alone, as it would otherwise be deleted while
// still in use; a null blk is stored as null.
char* heapchaffect(char** p, char* blk) {
    if (blk != *p) replaceheld(p, blk);
    return *p;
}

char* heapadd(char** p, const char* a) {
    replaceheld(p, heapnew(*p, a));
    return *p;
}

char* heapadd(char** p, const char* a, const char* b) {
    const char* parts[3] = {*p, a, b};
    replaceheld(p, joinparts(parts, 3));
    return *p;
}

char* heapadd(char** p, const char* a, const char* b, const char* c) {
    const char* parts[4] = {*p, a, b, c};
    replaceheld(p, joinparts(parts, 4));
    return *p;
}

// The whole result is built before the old block goes, so old and new may point into it.
void heapreplaceall(char** p, const char* old, const char* nw) {
    const char* s = orempty(*p);
    int lo = slen(old);
    // An empty old would match without advancing, and the counting loop would not end.
    if (lo == 0) return;
    int ln = slen(nw);
    int count = 0;
    // Advancing by lo makes matches disjoint. The copying loop below must step the same way, since
    // the size of the block rests on this count.
    for (const char* r = s; (r = foldfind(r, old)) != nullptr; r += lo) count++;
    if (!count) return;
    // "aXbX" with "x" and "yy" has 2 matches: 4 + 2 * (2 - 1) = 6 characters, "ayybyy".
    char* b = block(slen(s) + count * (ln - lo));
    char* w = b;
    for (const char* r = s;;) {
        const char* hit = foldfind(r, old);
        if (!hit) {
            std::strcpy(w, r);
            break;
        }
        std::memcpy(w, r, (size_t)(hit - r));
        w += hit - r;
        if (ln) std::memcpy(w, nw, (size_t)ln);
        w += ln;
        r = hit + lo;
    }
    replaceheld(p, b);
}

void heapreplaceone(char** p, const char* old, const char* nw) {
    // Without a match the held block stays the same, so pointers to it remain valid.
    if (slen(old) == 0 || !foldfind(orempty(*p), old)) return;
    replaceheld(p, heapremplacun(*p, old, nw));
}

// Joins the texts with one blank: "ab " and " cd" give "ab cd". The blanks at the seam are dropped
// before the block is sized.
char* concatexte(char** p, const char* s) {
    const char* a = orempty(*p);
    s = orempty(s);
    int la = slen(a);
    while (la > 0 && a[la - 1] == ' ') la--;
    while (*s == ' ') s++;
    int ls = slen(s);
    char* b = block(la + 1 + ls);
    std::memcpy(b, a, (size_t)la);
    b[la] = ' ';
    std::memcpy(b + la + 1, s, (size_t)ls + 1);
    // If either text is empty, the joining blank ends up at an edge and is removed here.
    ybltrim(b);
    ybrtrim(b);
    replaceheld(p, b);
    return *p;
}

// ---- In-place edits ----

void cutleft(char* s, short n) {
    if (n <= 0) return;
    int l = slen(s);
    // n is limited to the length, so a larger n empties the text.
    removeat(s, 0, n < l ? n : l);
}

void cutright(char* s, short n) {
    if (n <= 0) return;
    int l = slen(s);
    s[n < l ? l - n : 0] = 0;
}

void keepleft(char* s, short n) {
    if (n < 0) n = 0;
    if (n < slen(s)) s[n] = 0;
}

void keepright(char* s, short n) {
    if (n < 0) n = 0;
    int l = slen(s);
    // Keeping 2 of "abcdef" removes the first 4 characters.
    if (n < l) removeat(s, 0, l - n);
}

char* ybstraz(char* s) {
    s[0] = 0;
    return s;
}

void ybltrim(char* s) {
    int k = 0;
    while (s[k] == ' ') k++;
    if (k) removeat(s, 0, k);
}

void ybrtrim(char* s) {
    int l = slen(s);
    while (l > 0 && s[l - 1] == ' ') l--;
    s[l] = 0;
}

void yballtrim(char* s) { charkill(s, ' '); }

// A run at the start is reduced to one blank, not removed.
void maxunblanc(char* s) {
    char* w = s;
    for (const char* r = s; *r; r++) {
        if (*r == ' ' && w > s && w[-1] == ' ') continue;
        *w++ = *r;
    }
    *w = 0;
}

// The buffer must hold w + 1 bytes. A text that is already as wide is not cut.
void xpadding(char* s, short w) {
    int l = slen(s);
    while (l < w) s[l++] = ' ';
    s[l] = 0;
}

void ecrispace(char* s, short n) { xcopyncarac(s, n, ' '); }

void xcopyncarac(char* s, short n, char c) {
    int k = n > 0 ? n : 0;
    std::memset(s, c, (size_t)k);
    s[k] = 0;
}

void unleft(char* s, char c) {
    // With c 0 the loop below would count the closing NUL and run on behind the text.
    if (!c) return;
    int k = 0;
    while (s[k] == c) k++;
    if (k) removeat(s, 0, k);
}

void unright(char* s, char c) {
    if (!c) return;
    int l = slen(s);
    while (l > 0 && s[l - 1] == c) l--;
    s[l] = 0;
}

// Only the first character of p counts; a null or empty p gives 0 and changes nothing.
void unleft(char* s, const char* p) { unleft(s, orempty(p)[0]); }

void unright(char* s, const char* p) { unright(s, orempty(p)[0]); }

void trichaine(char* s) {
    int l = slen(s);
    for (byte moved = 1; moved;) {
        moved = 0;
        for (int i = 0; i + 1 < l; i++) {
            // The signed comparison puts codes above 127 before the ASCII ones. Equal characters
            // are not exchanged, otherwise the passes would never end.
            if ((signed char)s[i] > (signed char)s[i + 1]) {
                char t = s[i];
                s[i] = s[i + 1];
                s[i + 1] = t;
                moved = 1;
            }
        }
    }
}

void slashnor(char* s) { charemplace(s, '\\', '/'); }

// Moves one character from the front of s to the end of g. s must not be g's own text, since cat
// releases that block before cutleft shortens s.
void catpremier(gstring& g, char* s) {
    if (!s || !*s) return;
    char one[2] = {s[0], 0};
    g.cat(one);
    cutleft(s, 1);
}

// Built in a temporary first, so s may be g's own text.
void fixeblancsdeb(gstring& g, short n, const char* s) {
    s = orempty(s);
    if (n < 0 || sansblancsdeb(s) - s == n) return;
    char* pad = heapblank(n);
    // The leading blanks of s are replaced by exactly n: "   ab" with n 1 becomes " ab".
    char* fresh = heapnew(pad, sansblancsdeb(s));
    delete[] pad;
    g.affect(fresh);
}

// Fills the rest up to n with NULs and adds one more, so dst needs n + 1 bytes. The result points
// to that last NUL, not to the start.
char* ybstrncopy(char* dst, short n, const char* src) {
    int k = n > 0 ? n : 0;
    src = orempty(src);
    int i = 0;
    for (; i < k && src[i]; i++) dst[i] = src[i];
    for (; i < k; i++) dst[i] = 0;
    dst[k] = 0;
    return dst + k;
}

// A source shorter than n is copied up to its end only (never read past it).
void copyleft(char* dst, const char* src, short n) {
    int k = 0;
    src = orempty(src);
    while (k < n && src[k]) k++;
    // memmove allows src and dst to overlap, for instance when a text is shortened onto itself.
    std::memmove(dst, src, (size_t)k);
    dst[k] = 0;
}

void strcopymax(char* dst, short max, const char* src) { copyleft(dst, src, max); }

// Overwrites without changing the length: "XYZ" at position 3 of "abcd" gives "abXY", and the "Z"
// is dropped.
void strpoke(char* dst, int pos, short n, const char* src) {
    int ld = slen(dst);
    src = orempty(src);
    for (int k = 0; k < n && src[k]; k++) {
        long long at = (long long)pos + k;  // 1-based
        if (at > ld) break;
        if (at >= 1) dst[at - 1] = src[k];
    }
}

void strpoke(char* dst, int pos, const char* src) {
    int ls = slen(src);
    strpoke(dst, pos, (short)(ls < 32767 ? ls : 32767), src);
}

// Positions outside the text change nothing.
void xmovebefore(char* s, short a, short b, short t) {
    int l = slen(s);
    if (b < a || a < 0 || b >= l || t < 0 || t > l) return;
    // A target inside the range or directly behind it would leave the text as it is.
    if (t >= a && t <= b + 1) return;
    // Two neighbouring stretches change places by reversing each one and then both together.
    // Moving 3..4 of "abcdef" before 1 goes through "acbdef" and "acbedf" to "adebcf".
    if (t < a) {
        xinverse(s, t, a - 1);
        xinverse(s, a, b);
        xinverse(s, t, b);
    } else {
        xinverse(s, a, b);
        xinverse(s, b + 1, t - 1);
        xinverse(s, a, t - 1);
    }
}

// i is the number of characters in front of the insertion, limited to the text. The buffer must
// hold both lengths and the NUL.
void xinsertc(char* s, short i, const char* t) {
    int l = slen(s);
    int lt = slen(t);
    if (!lt) return;
    // t may point into s: take a copy before the text moves.
    char* copy = nullptr;
    if (t >= s && t <= s + l) {
        copy = heapnew(t);
        t = copy;
    }
    int at = i < 0 ? 0 : (i > l ? l : i);
    std::memmove(s + at + lt, s + at, (size_t)(l - at) + 1);
    std::memcpy(s + at, t, (size_t)lt);
    delete[] copy;
}

// Position 1 inserts before the first character.
void xinsertn(char* s, short pos, const char* t) { xinsertc(s, (short)(pos - 1), t); }

// Does not check for room: when nw is longer than old, the caller must have provided it. An n
// below 1 counts as one replacement.
void xreplacelgok(char* s, short n, const char* old, const char* nw) {
    if (slen(old) == 0) return;
    // old and new may point into s: work on copies.
    char* o = heapnew(old);
    char* w = heapnew(nw);
    int lo = slen(o);
    int lw = slen(w);
    int times = n > 1 ? n : 1;
    char* r = s;
    for (int k = 0; k < times; k++) {
        char* hit = foldfind(r, o);
        if (!hit) break;
        // The rest overlaps its new place, which strcpy does not allow, so it goes through a copy.
        char* tail = heapnew(hit + lo);
        std::memcpy(hit, w, (size_t)lw);
        std::strcpy(hit + lw, tail);
        delete[] tail;
        // The search goes on behind the inserted text, so an nw that contains old is not replaced
        // again.
        r = hit + lw;
    }
    delete[] o;
    delete[] w;
}

// Replaces only where the text cannot grow; otherwise s stays unchanged and the message is the
// only sign of it.
void xreplace(char* s, short n, const char* old, const char* nw) {
    if (slen(nw) <= slen(old)) {
        xreplacelgok(s, n, old, nw);
        return;
    }
    // The message is cut to what the area holds.
    const char* parts[4] = {"xsecureplace invalide: ", old, " -> ", nw};
    char* msg = joinparts(parts, 4);
    copyleft(_tresimportant, msg, (short)(sizeof _tresimportant - 1));
    delete[] msg;
}

// Clips a 1-based range to the text. Start -1 with n 5 becomes start 1 with n 3; with length 6,
// start 5 and n 4 become n 2. n can come out as 0 or less, which callers must test before copying.
void substrok(int length, int& start, int& n) {
    if (start < 1) {
        n -= 1 - start;
        start = 1;
    }
    if ((long long)start + n - 1 > length) n = length - start + 1;
}

// ---- Tests and measures ----

int ybstrlen(const char* s) { return slen(s); }

byte chainevide(const char* s) { return !s || !*s; }

byte chainonvide(const char* s) { return !chainevide(s); }

byte chainonblanc(const char* s) {
    for (s = orempty(s); *s; s++)
        if (*s != ' ') return 1;
    return 0;
}

// Counted in full (a short index would wrap on a long run), reported within the 16-bit range.
short nbreblancsdevant(const char* s) {
    s = orempty(s);
    int k = (int)(sansblancsdeb(s) - s);
    return (short)(k < 32767 ? k : 32767);
}

char* sansblancsdeb(char* s) {
    while (*s == ' ') s++;
    return s;
}

const char* sansblancsdeb(const char* s) {
    while (*s == ' ') s++;
    return s;
}

// Gives 0 for an empty or null text, so callers can compare without testing first.
char lastchar(const char* s) {
    int l = slen(s);
    return l ? s[l - 1] : 0;
}

// An empty w counts as not found, although strstr would report a match at the start.
byte yalemot(const char* s, const char* w) { return slen(w) && std::strstr(orempty(s), w); }

byte yalumot(const char* s, const char* w) { return slen(w) && foldfind(orempty(s), w); }
