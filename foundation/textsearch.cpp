// Searching, comparing, ASCII case folding, character edits, reversing, numbers in texts and composing.
#include "foundation/textsearch.h"

#include <cstring>

#include "foundation/commafields.h"
#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/scalars.h"

// Each two characters are the inclusive bounds of one range, in the form inseq reads: "AZaz"
// accepts A to Z and a to z.
const char _sequalpha[] = "AZaz";
const char _sequalphanu[] = "AZaz09";
// A single character is written as a range with equal bounds, hence the doubled underscore.
const char _sequalphanusou[] = "AZaz09__";
const char _seqlettrehexa[] = "AFaf";
const char _seqcharhexa[] = "AFaf09";

// Mode read by the two-argument plusgrandselon: 0 compares with plusgrandnor, 1 with
// plusgrandalphanu. With another value every pair counts as equal.
short _trifumodalpha = 0;

namespace {

const char* orempty(const char* s) { return s ? s : ""; }

// 1-based position of the first w in s, as an int so that no position wraps; 0 when none.
int findword(const char* s, const char* w, byte fold) {
    s = orempty(s);
    w = orempty(w);
    int n = ybstrlen(w);
    int m = ybstrlen(s);
    // An empty word is never found. This test also keeps m - n from being negative in the loop
    // below.
    if (n == 0 || n > m) return 0;
    for (int start = 0; start <= m - n; start++) {
        int k = 0;
        if (fold) {
            while (k < n && carmaju(s[start + k]) == carmaju(w[k])) k++;
        } else {
            while (k < n && s[start + k] == w[k]) k++;
        }
        if (k == n) return start + 1;
    }
    return 0;
}

// The search resumes after the whole of the previous match, so overlapping matches are not seen:
// "aa" in "aaa" gives 1, not 2.
int findlast(const char* s, const char* w, byte fold) {
    int pos = findword(s, w, fold);
    if (!pos) return 0;
    int n = ybstrlen(w);
    for (;;) {
        int q = findword(s + pos - 1 + n, w, fold);
        if (!q) return pos;
        // q counts from the end of the previous match. For "ab" in "abcab", pos is 1 and q is 2
        // within "cab", which gives 1 + 2 - 1 + 2 = 4.
        pos = pos + n - 1 + q;
    }
}

// A position beyond what a 16-bit result holds counts as not found.
short position16(int pos) { return pos <= 32767 ? (short)pos : 0; }

byte isdigit09(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at s as an int, wrapping beyond the 32-bit range instead of overflowing.
int digitsvalue(const char* s) {
    unsigned int v = 0;
    while (isdigit09(*s)) v = v * 10u + (unsigned int)(*s++ - '0');
    return (int)v;
}

// Negating as unsigned keeps the most negative int defined, since it has no positive counterpart.
int negate(int v) { return (int)(0u - (unsigned int)v); }

// Removes, in place, every character for which drop holds.
template <class Pred>
void killwhere(char* s, Pred drop) {
    // The write position never passes the read position, so one pass closes the gaps without a
    // second buffer.
    char* w = s;
    for (const char* r = s; *r; r++)
        if (!drop(*r)) *w++ = *r;
    *w = 0;
}

// Number of the first comma field of list for which test(s, field) holds; 0 when none.
template <class Test>
short firstfield(const char* list, Test test) {
    // The fields are taken off a private copy, so the caller's list stays whole. An empty list
    // gives 0 without a call to test.
    char* buf = heapnew(list);
    short found = 0;
    for (short k = 1; *buf; k++) {
        char* field = heapdepilemot(buf);
        byte hit = test(field);
        // Freed before the result is looked at, so that leaving the loop on a hit leaks nothing.
        delete[] field;
        if (hit) {
            found = k;
            break;
        }
    }
    delete[] buf;
    return found;
}

}  // namespace

// ---- Searching ----

short potrouvumot(const char* s, const char* w) { return position16(findword(s, w, 1)); }

short potrouvemot(const char* s, const char* w) { return position16(findword(s, w, 0)); }

// Only the last match counts: if it lies beyond 32767 the result is 0, even when an earlier one is
// within reach.
short trouvudernier(const char* s, const char* w) { return position16(findlast(s, w, 1)); }

short trouvedernier(const char* s, const char* w) { return position16(findlast(s, w, 0)); }

// Returns a pointer into s, not a copy: for "=" in "key=val", at is 4 and the result points to
// "val". When w is not found it points to the terminator, so the caller reads an empty text. The
// position stays an int, so the 16-bit limit does not apply.
char* justapres(char* s, const char* w) {
    int at = findword(s, w, 1);
    return at ? s + at - 1 + ybstrlen(w) : s + ybstrlen(s);
}

const char* justapres(const char* s, const char* w) {
    int at = findword(s, w, 1);
    return at ? s + at - 1 + ybstrlen(w) : s + ybstrlen(s);
}

short ascpo(const char* s, char c) {
    // The null character is refused because strchr would find the terminator and report it as a
    // position.
    if (!c || !s) return 0;
    const char* hit = std::strchr(s, c);
    return hit ? (short)(hit - s + 1) : 0;
}

short nbaski(char c, const char* s) {
    short k = 0;
    if (c)
        for (s = orempty(s); *s; s++)
            if (*s == c) k++;
    return k;
}

// Length of the leading run of characters within the ranges, capped at 32767: "12ab" with "09"
// gives 2.
short nombredevant(const char* s, const char* ranges) {
    int k = 0;
    for (s = orempty(s); s[k] && inseq(s[k], ranges); k++) {
    }
    return (short)(k < 32767 ? k : 32767);
}

// Both sides compare as signed bytes, so a byte above 127 is negative and falls outside the ASCII
// ranges. A last character without a partner is ignored.
byte inseq(char c, const char* ranges) {
    signed char x = (signed char)c;
    for (const char* r = orempty(ranges); r[0] && r[1]; r += 2)
        if ((signed char)r[0] <= x && x <= (signed char)r[1]) return 1;
    return 0;
}

// Here set lists single characters, not ranges as in inseq. An empty s passes whatever the set.
byte verify(const char* s, const char* set) {
    set = orempty(set);
    for (s = orempty(s); *s; s++)
        if (!std::strchr(set, *s)) return 0;
    return 1;
}

byte estunchiffre(char c) { return isdigit09(c); }

// ---- Prefixes and suffixes ----

byte debuli(const char* s, const char* p) {
    // Leading blanks are skipped in s only; those of p must match. An empty p matches every text.
    s = sansblancsdeb(orempty(s));
    for (p = orempty(p); *p; p++, s++)
        if (!*s || carmaju(*s) != carmaju(*p)) return 0;
    return 1;
}

byte debulideux(const char* s, const char* p, const char* q) {
    if (debuli(s, p)) return 1;
    if (debuli(s, q)) return 2;
    return 0;
}

// The first matching field wins, not the longest: "abcd" with the list "ab,abc" gives 1.
short debuliqui(const char* s, const char* list) {
    return firstfield(list, [s](const char* field) { return debuli(s, field); });
}

byte finli(const char* s, const char* p) {
    int ls = ybstrlen(s);
    int lp = ybstrlen(p);
    // Unlike debuli, an empty p is refused. The length test keeps s + ls - lp inside the text.
    if (lp == 0 || lp > ls) return 0;
    return strugal(s + ls - lp, p);
}

// On a match, cuts the leading blanks, the prefix and the spaces after it from s in place: "  Get
// x" with "get" leaves "x". Otherwise s is untouched.
byte debute(char* s, const char* p) {
    if (chainevide(p) || !debuli(s, p)) return 0;
    char* rest = sansblancsdeb(s) + ybstrlen(p);
    while (*rest == ' ') rest++;
    // The two areas overlap, which memmove allows; the added 1 carries the terminator along.
    std::memmove(s, rest, std::strlen(rest) + 1);
    return 1;
}

// debute changes s only on a match and firstfield stops there, so at most one prefix is removed.
short debutequi(char* s, const char* list) {
    return firstfield(list, [s](const char* field) { return debute(s, field); });
}

// ---- Equality and order ----

byte strugal(const char* a, const char* b) {
    a = orempty(a);
    b = orempty(b);
    for (;; a++, b++) {
        if (carmaju(*a) != carmaju(*b)) return 0;
        if (!*a) return 1;
    }
}

byte strugal(const char* a, const char* b, const char* c) { return strugal(a, b) || strugal(a, c); }

byte strudiff(const char* a, const char* b) { return !strugal(a, b); }

// Returns 1 when a is greater, 2 when b is, 0 when equal. Bytes compare as unsigned, so those
// above 127 come after ASCII, and a text comes after its own prefixes.
byte plusgrandnor(const char* a, const char* b) {
    a = orempty(a);
    b = orempty(b);
    for (int i = 0;; i++) {
        unsigned char x = (unsigned char)carmaju(a[i]);
        unsigned char y = (unsigned char)carmaju(b[i]);
        if (x > y) return 1;
        if (x < y) return 2;
        if (!x) return 0;
    }
}

// Same results as plusgrandnor, but digit runs compare by value: for "file10" and "file9", the 9
// is read as 09, and 1 against 0 returns 1. No number is built, so long runs cannot overflow.
byte plusgrandalphanu(const char* a, const char* b) {
    a = orempty(a);
    b = orempty(b);
    int i = 0;
    int j = 0;
    for (;;) {
        unsigned char x = (unsigned char)carmaju(a[i]);
        unsigned char y = (unsigned char)carmaju(b[j]);
        if (isdigit09((char)x) && isdigit09((char)y)) {
            int la = 0;
            int lb = 0;
            while (isdigit09(a[i + la])) la++;
            while (isdigit09(b[j + lb])) lb++;
            int l = la > lb ? la : lb;
            // The shorter run counts as led by zeros, so the runs compare by value.
            for (int k = 0; k < l; k++) {
                char dx = k < l - la ? '0' : a[i + k - (l - la)];
                char dy = k < l - lb ? '0' : b[j + k - (l - lb)];
                if (dx > dy) return 1;
                if (dx < dy) return 2;
            }
            // Each index advances by its own run length, as the runs may differ. "a07" and "a7"
            // therefore compare as equal.
            i += la;
            j += lb;
            continue;
        }
        if (x > y) return 1;
        if (x < y) return 2;
        if (!x) return 0;
        i++;
        j++;
    }
}

byte plusgrandint(int a, int b) { return a > b ? 1 : (a < b ? 2 : 0); }

byte plusgrandselon(short mode, const char* a, const char* b) {
    if (mode == 0) return plusgrandnor(a, b);
    if (mode == 1) return plusgrandalphanu(a, b);
    return 0;
}

byte plusgrandselon(const char* a, const char* b) { return plusgrandselon(_trifumodalpha, a, b); }

// ---- Case, characters and printable forms ----

char carmaju(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }

char carminu(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }

char* strmaju(char* s) {
    for (char* r = s; *r; r++) *r = carmaju(*r);
    return s;
}

char* strminu(char* s) {
    for (char* r = s; *r; r++) *r = carminu(*r);
    return s;
}

void charemplace(char* s, char a, char b) {
    if (!a) return;
    for (; *s; s++)
        if (*s == a) *s = b;
}

// p is a pair, the character to replace and its replacement; with another length s is left alone.
void charemplace(char* s, const char* p) {
    if (ybstrlen(p) == 2) charemplace(s, p[0], p[1]);
}

void translatold(char* s, const char* from, const char* to) {
    int lf = ybstrlen(from);
    int lt = ybstrlen(to);
    int k = lf < lt ? lf : lt;
    for (; *s; s++) {
        for (int i = 0; i < k; i++) {
            if (*s == from[i]) {
                *s = to[i];
                // Stops a replaced character from being translated again: with from "ab" and to
                // "bc", an a becomes b, not c.
                break;
            }
        }
    }
}

void charkill(char* s, char c) {
    if (c) killwhere(s, [c](char x) { return x == c; });
}

// Keeps the first occurrence of each character, adjacent or not: "abcab" becomes "abc".
void charkilldoubles(char* s) {
    for (char* r = s; *r; r++) charkill(r + 1, *r);
}

void sanspourcent(char* s) { charkill(s, '%'); }

void quotapostrophe(char* s) { charemplace(s, (char)146, (char)39); }

void killcecedille(char* s) { charemplace(s, (char)231, 'c'); }

void decimenleve(char* s) {
    // Without a dot the text is left alone, so the zeros of "100" are not taken for decimals.
    if (!std::strchr(s, '.')) return;
    unright(s, '0');
    if (lastchar(s) == '.') cutright(s, 1);
}

void psptonombreux(char* s, short n) { xreplace(s, 999, "(s)", n >= 2 ? "s" : ""); }

// The unsigned cast keeps bytes above 127 as they are; without it, a signed char would turn them
// into dots.
char caraffi(char c) { return (unsigned char)c < 32 ? '.' : c; }

// Takes exactly n bytes, a null byte becoming a dot rather than ending the copy. dst needs room
// for n + 1 bytes.
void stringaffi(const char* src, short n, char* dst) {
    int k = n > 0 ? n : 0;
    for (int i = 0; i < k; i++) dst[i] = caraffi(src[i]);
    dst[k] = 0;
}

// Built in a temporary, so s may be g's own text.
char* accolascii(gstring& g, const char* s) {
    gstring t;
    t.set("{");
    // The unsigned cast writes bytes above 127 as positive numbers. "AB" gives {65,66,0}.
    for (s = orempty(s); *s; s++) t.cat(vi((unsigned char)*s), ",");
    t.cat("0}");
    g.swapwith(t);
    return g.adr();
}

// ---- Reversing ----

void strinverse(char* s) { xinverselong(s, (short)ybstrlen(s)); }

// Positions count from 0 and both ends are included; a range outside the text changes nothing.
void xinverse(char* s, short i, short j) {
    int l = ybstrlen(s);
    if (l < 2 || i < 0 || j < 0 || j >= l) return;
    for (; i < j; i++, j--) {
        char t = s[i];
        s[i] = s[j];
        s[j] = t;
    }
}

// The same with positions counted from 1: "abcdef" with 2 and 4 becomes "adcbef".
void midinverse(char* s, short i, short j) {
    if (ybstrlen(s) < 2 || i < 1 || j > ybstrlen(s)) return;
    xinverse(s, (short)(i - 1), (short)(j - 1));
}

// Reverses the first n bytes without looking for a terminator, so the caller must make sure that s
// holds them.
void xinverselong(char* s, short n) {
    for (int i = 0, j = n - 1; i < j; i++, j--) {
        char t = s[i];
        s[i] = s[j];
        s[j] = t;
    }
}

// ---- Numbers read from texts ----

int valdeci(const char* s) {
    // One sign is accepted, with blanks before and after it, and reading stops at the first
    // non-digit: "- 12abc" gives -12. Without digits the result is 0.
    s = sansblancsdeb(orempty(s));
    byte minus = 0;
    if (*s == '+' || *s == '-') {
        minus = *s == '-';
        s = sansblancsdeb(s + 1);
    }
    int v = digitsvalue(s);
    return minus ? negate(v) : v;
}

int str2int(const char* s) {
    s = sansblancsdeb(orempty(s));
    // A plus may come before a minus here: "+-5" gives -5, where valdeci gives 0.
    if (*s == '+') s = sansblancsdeb(s + 1);
    byte minus = 0;
    if (*s == '-') {
        minus = 1;
        s = sansblancsdeb(s + 1);
    }
    int v = digitsvalue(s);
    return minus ? negate(v) : v;
}

int midval(const char* s, short pos, short n) {
    int l = ybstrlen(s);
    if (pos < 1) pos = 1;
    if (pos > l || n <= 0) return 0;
    // The copy limits the reading to n characters: "AB-12C" with pos 3 and n 3 gives -12.
    char* part = heapnewleft(s + pos - 1, n);
    int v = valdeci(part);
    delete[] part;
    return v;
}

// ---- Composing ----

char* composer(char* dst, const char* a) {
    // dst must have room for all the parts and their terminator. The longer overloads start from
    // this copy, so dst must not be one of the parts, and no part may be null.
    std::strcpy(dst, a);
    return dst;
}

char* composer(char* dst, const char* a, const char* b) {
    std::strcat(composer(dst, a), b);
    return dst;
}

char* composer(char* dst, const char* a, const char* b, const char* c) {
    std::strcat(composer(dst, a, b), c);
    return dst;
}

char* composer(char* dst, const char* a, const char* b, const char* c, const char* d) {
    std::strcat(composer(dst, a, b, c), d);
    return dst;
}

char* composer(char* dst, const char* a, const char* b, const char* c, const char* d, const char* e) {
    std::strcat(composer(dst, a, b, c, d), e);
    return dst;
}

char* composer(char* dst, const char* a, const char* b, const char* c, const char* d, const char* e,
               const char* f) {
    std::strcat(composer(dst, a, b, c, d, e), f);
    return dst;
}

char* dans(gstring& g, const char* a, const char* b) { return g.set(a, b); }

char* dans(gstring& g, const char* a, const char* b, const char* c) { return g.set(a, b, c); }

char* dans(gstring& g, const char* a, const char* b, const char* c, const char* d) {
    // The new string is handed to g and not freed here.
    return g.affect(heapnew(a, b, c, d, nullptr, nullptr));
}

char* atend(char* s) { return s + std::strlen(s); }

const char* atend(const char* s) { return s + std::strlen(s); }
