// Comma fields and comma lists: pops, typed pops, field location, list operations, and ybliste.
#include "foundation/commafields.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/lichavo.h"
#include "foundation/textsearch.h"

namespace {

// Counts and offsets reported as 16-bit values; texts beyond that range are outside the design.
short toshort(int n) {
    // Only the upper end is capped, since callers pass lengths, offsets and counts that are not
    // negative. A plain cast would turn 40000 into -25536; here it becomes 32767.
    return static_cast<short>(n > SHRT_MAX ? SHRT_MAX : n);
}

// Only the 26 plain letters change. Accented bytes pass through as they are, whatever the locale,
// so comparisons built on this still tell accented upper and lower case apart.
char asciiupper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Equality of n bytes ignoring ASCII case.
bool uequaln(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; i++)
        if (asciiupper(a[i]) != asciiupper(b[i])) return false;
    return true;
}

// First occurrence of w in s ignoring ASCII case; null when absent or when w is empty.
const char* ufind(const char* s, const char* w) {
    size_t lw = std::strlen(w);
    if (lw == 0) return nullptr;
    // The remaining length is tested before the comparison, so uequaln never reads past the
    // terminating NUL.
    for (; *s; s++)
        if (std::strlen(s) >= lw && uequaln(s, w, lw)) return s;
    return nullptr;
}

// The core of every pop. The field goes to out (room for strlen(buf) + 1 bytes, not overlapping buf);
// buf keeps what followed the first comma.
void popfield(char* out, char* buf, bool trim, bool upper, bool keepblanks) {
    // Example with trim set: " ab , cd" gives "ab" in out and leaves "cd" in buf, or " cd" when
    // keepblanks is set.
    char* comma = std::strchr(buf, ',');
    size_t flen = comma ? static_cast<size_t>(comma - buf) : std::strlen(buf);
    const char* fs = buf;
    const char* fe = buf + flen;
    if (trim) {
        while (fs < fe && *fs == ' ') fs++;
        while (fe > fs && fe[-1] == ' ') fe--;
    }
    size_t n = static_cast<size_t>(fe - fs);
    // The field must be copied out before buf is shifted below, because fs and fe point into buf.
    std::memmove(out, fs, n);
    out[n] = 0;
    if (upper)
        for (size_t i = 0; i < n; i++) out[i] = asciiupper(out[i]);
    // "a," and "a" both leave buf empty, so a loop that runs while *buf is set ends the same way
    // with or without a final comma.
    if (comma) {
        char* rest = comma + 1;
        if (!keepblanks)
            while (*rest == ' ') rest++;
        // The rest slides left over its own bytes, NUL included, so the two ranges may overlap and
        // memcpy would not do.
        std::memmove(buf, rest, std::strlen(rest) + 1);
    } else {
        buf[0] = 0;
    }
}

char* heappop(char* buf, bool trim, bool upper, bool keepblanks) {
    // The worst case is a text without a comma, where the field is the whole of buf. The caller
    // frees the result with delete[].
    char* out = new char[std::strlen(buf) + 1];
    popfield(out, buf, trim, upper, keepblanks);
    return out;
}

int fieldvalue(const char* p) {
    byte fits;
    return champentier(p, &fits);
}

// End of the field starting at p: its comma or the terminating NUL.
char* fieldend(char* p) {
    while (*p && *p != ',') p++;
    return p;
}

// Offset of field n (n <= 1: 0; the length when the text has fewer than n - 1 commas).
int fieldoffset(int n, const char* s) {
    // The loop stops just after comma n - 1. For "ab,cd,ef" and n = 3 the commas are at 2 and 5,
    // so the result is 6.
    int i = 0;
    for (int commas = 0; commas < n - 1; i++) {
        if (!s[i]) return i;
        if (s[i] == ',') commas++;
    }
    return i;
}

// Field order of triliste: upper-cased a-z, comma or end as 0, bytes signed.
int trilisteorder(const char* a, const char* b) {
    for (;; a++, b++) {
        // Since the end counts as 0, "ab" sorts before "abc". Bytes from 0x80 up are negative here
        // and sort before the end of a field, so they come ahead of plain letters too.
        signed char x = (*a == ',') ? 0 : static_cast<signed char>(asciiupper(*a));
        signed char y = (*b == ',') ? 0 : static_cast<signed char>(asciiupper(*b));
        if (x != y) return x > y ? 1 : -1;
        if (x == 0) return 0;
    }
}

void reverse(char* from, char* to) {
    std::reverse(from, to);
}

// scratch() leaves text null. Methods that change the list in place come through here first, so
// that they work on an owned, writable empty string.
char* ownedtext(char*& text) {
    if (!text) text = heapnewvide();
    return text;
}

}  // namespace

int champentier(const char* p, byte* fits) {
    bool neg = false;
    while (*p == '-') {
        neg = !neg;
        p++;
        while (*p == ' ') p++;
    }
    // The magnitude modulo 2^32 gives the wrapped value; the exact one, while it is counted, tells
    // whether it fits (2^31 does, negated).
    const unsigned long long limite = neg ? 2147483648ULL : 2147483647ULL;
    unsigned long long exact = 0;
    unsigned int v = 0;
    *fits = 1;
    for (; *p >= '0' && *p <= '9'; p++) {
        const unsigned int digit = static_cast<unsigned int>(*p - '0');
        v = v * 10u + digit;
        if (*fits) {
            exact = exact * 10 + digit;
            if (exact > limite) *fits = 0;
        }
    }
    if (neg) v = 0u - v;
    return static_cast<int>(v);
}

// ---- Pops ----

char* depilemot(char* dst, char* buf) {
    // The three flags are trim, upper and keepblanks, in that order, here and in the heap forms
    // below.
    popfield(dst, buf, true, false, false);
    return dst;
}

char* depilemotbkeep(char* dst, char* buf) {
    popfield(dst, buf, true, false, true);
    return dst;
}

char* depilumot(char* dst, char* buf) {
    popfield(dst, buf, true, true, false);
    return dst;
}

char* depilumotbkeep(char* dst, char* buf) {
    popfield(dst, buf, true, true, true);
    return dst;
}

char* depilemotbkeepall(char* dst, char* buf) {
    popfield(dst, buf, false, false, true);
    return dst;
}

char* heapdepilemot(char* buf) { return heappop(buf, true, false, false); }
char* heapdepilemotbkeep(char* buf) { return heappop(buf, true, false, true); }
char* heapdepilumot(char* buf) { return heappop(buf, true, true, false); }
char* heapdepilumotbkeep(char* buf) { return heappop(buf, true, true, true); }

// ---- Typed pops and skips ----

int depilint(char* buf) {
    // The whole field is consumed whatever it holds: "12abc,7" returns 12 and leaves "7".
    char* field = heapdepilemot(buf);
    int v = fieldvalue(field);
    delete[] field;
    return v;
}

float depilefloat(char* buf) {
    char* field = heapdepilemot(buf);
    // atof follows the decimal point of the current C locale and gives 0 when the field does not
    // start with a number.
    float v = static_cast<float>(std::atof(field));
    delete[] field;
    return v;
}

byte depilugal(char* buf, const char* s) {
    char* field = heapdepilemot(buf);
    // The field is gone from buf whether or not it matched. A null s compares as the empty string.
    byte r = strugal(field, s ? s : "");
    delete[] field;
    return r ? 1 : 0;
}

void dummydepile(char* buf, short n) {
    if (n <= 0) return;
    char* p = buf;
    for (int commas = 0; *p; p++) {
        // Cutting just after comma n drops n fields: "a,b,c" with n = 2 leaves "c". With fewer
        // than n commas the loop runs out and the text is emptied.
        if (*p == ',' && ++commas == n) {
            p++;
            std::memmove(buf, p, std::strlen(p) + 1);
            return;
        }
    }
    buf[0] = 0;
}

int recupint(char* buf) {
    // Unlike depilint, this takes no comma: " 12,5" returns 12 and leaves ",5". Without digits the
    // result is 0, yet the leading blanks are still removed.
    char* p = buf;
    while (*p == ' ') p++;
    unsigned int v = 0;
    while (*p >= '0' && *p <= '9') v = v * 10u + static_cast<unsigned int>(*p++ - '0');
    std::memmove(buf, p, std::strlen(p) + 1);
    return static_cast<int>(v);
}

// ---- Locating and measuring ----

short nbdepilable(const char* s) {
    if (!s) return 0;
    int len = static_cast<int>(std::strlen(s));
    while (len > 0 && s[len - 1] == ' ') len--;
    if (len == 0) return 0;
    int commas = 0;
    for (int i = 0; i < len; i++)
        if (s[i] == ',') commas++;
    // "a,b" has one comma and "a,b, " has two once its final blank is ignored; both count as 2
    // fields. A lone "," counts as 1.
    return toshort(s[len - 1] == ',' ? commas : commas + 1);
}

short ybstrlenvg(const char* s) {
    if (!s) return 0;
    return toshort(static_cast<int>(std::strcspn(s, ",")));
}

short idebchamp(short n, const char* s) {
    return toshort(fieldoffset(n, s));
}

char* pdebchamp(short n, char* s) {
    return s + fieldoffset(n, s);
}

const char* pdebchamp(short n, const char* s) {
    return s + fieldoffset(n, s);
}

short posivirgule(short n, const char* s) {
    if (n < 1) return 0;
    int commas = 0;
    // The 1-based position of the comma is also the 0-based offset of the field after it: "ab,cd"
    // with n = 1 gives 3, where "cd" starts.
    for (int i = 0; s[i]; i++)
        if (s[i] == ',' && ++commas == n) return toshort(i + 1);
    return 0;
}

// ---- First fields ----

byte strugalvg(const char* a, const char* b) {
    for (;; a++, b++) {
        // A comma and the NUL both read as 0, so "ab,x" equals "AB". The loop cannot run past
        // either field, since two zeros return at once.
        char x = (*a == ',') ? 0 : asciiupper(*a);
        char y = (*b == ',') ? 0 : asciiupper(*b);
        if (x != y) return 0;
        if (x == 0) return 1;
    }
}

byte plusgrandvg(const char* a, const char* b) {
    // The first fields are copied out because plusgrandselon is handed whole strings and would
    // otherwise get the rest of each list as well.
    char* fa = heapnewleft(a, ybstrlenvg(a));
    char* fb = heapnewleft(b, ybstrlenvg(b));
    byte r = plusgrandselon(fa, fb);
    delete[] fa;
    delete[] fb;
    return r;
}

// ---- Whole lists ----

byte dansliste(const char* list, const char* s) {
    // If s occurs nowhere in the list, no field can equal it, so the walk over the fields is
    // skipped.
    if (!list || !s || !*s || !ufind(list, s)) return 0;
    size_t ls = std::strlen(s);
    const char* p = list;
    for (;;) {
        const char* e = p;
        while (*e && *e != ',') e++;
        const char* fs = p;
        const char* fe = e;
        while (fs < fe && *fs == ' ') fs++;
        while (fe > fs && fe[-1] == ' ') fe--;
        // Fields are trimmed but s is not: "CD" is found in "ab, cd ,e", while an s with a blank
        // at either end, or with a comma inside, never matches.
        if (static_cast<size_t>(fe - fs) == ls && uequaln(fs, s, ls)) return 1;
        if (!*e) return 0;
        p = e + 1;
    }
}

byte enlister(char** p, const char* s) {
    ownedtext(*p);
    if (dansliste(*p, s)) return 0;
    // A list whose final comma is missing gets it back first, so its last item stays whole.
    const char* q = *p + std::strlen(*p);
    while (q > *p && q[-1] == ' ') q--;
    // "a,b" and "a,b," both become "a,b,c," when "c" is added.
    if (q > *p && q[-1] != ',')
        heapadd(p, ",", s, ",");
    else
        heapadd(p, s, ",");
    return 1;
}

void concaliste(char** p, const char* s) {
    const char* old = *p ? *p : "";
    const char* add = s ? s : "";
    size_t lo = std::strlen(old);
    while (lo > 0 && old[lo - 1] == ' ') lo--;
    while (*add == ' ') add++;
    size_t la = std::strlen(add);
    // "a,b  " joined with "  c" gives "a,b,c". The comma depends on the old text alone, so it is
    // added even when s is empty.
    bool comma = lo > 0 && old[lo - 1] != ',';
    // The result is built in full before *p is freed, so s may point into the old list.
    char* r = new char[lo + (comma ? 1 : 0) + la + 1];
    std::memcpy(r, old, lo);
    size_t n = lo;
    if (comma) r[n++] = ',';
    std::memcpy(r + n, add, la);
    r[n + la] = 0;
    ybltrim(r);
    ybrtrim(r);
    delete[] *p;
    *p = r;
}

void triliste(char* s) {
    // The walk compares neighbours: it steps forward when they are in order, and after an exchange
    // steps back to see whether the smaller field must go further left.
    char* k = s;          // start of field k
    int index = 1;
    for (;;) {
        char* e1 = fieldend(k);
        if (*e1 != ',' || e1[1] == 0) return;   // no field k + 1
        char* k2 = e1 + 1;
        // The test must stay strict. Exchanging equal fields would lose their order, and with
        // "a,a,a" the walk would step back and forth without end.
        if (trilisteorder(k, k2) > 0) {
            char* e2 = fieldend(k2);
            // Reversing each field and then the whole span exchanges them without a buffer, even
            // when their lengths differ: "dc,ab" becomes "cd,ba", then "ab,dc".
            reverse(k, e1);
            reverse(k2, e2);
            reverse(k, e2);
            if (index > 1) {
                char* b = k - 1;   // the comma before field k
                while (b > s && b[-1] != ',') b--;
                k = b;
                index--;
            } else {
                // There is no field to the left to compare with, so k moves to the field just
                // shifted right, which now starts after the shorter or longer one that took its
                // place.
                k = k + (e2 - k2) + 1;
                index++;
            }
        } else {
            k = k2;
            index++;
        }
    }
}

void listechange(char* s, short a, short b) {
    if (a > b) std::swap(a, b);
    // A null text counts 0 fields and so stops here too. Both fields exist beyond this point, with
    // a before b, which the reversals below need.
    if (a == b || a < 1 || nbdepilable(s) < b) return;
    char* fa = s + fieldoffset(a, s);
    char* ea = fieldend(fa);
    char* fb = s + fieldoffset(b, s);
    char* eb = fieldend(fb);
    // The text between the fields is reversed twice and so keeps its order: "ab,c,de" with 1 and 3
    // becomes "ba,c,ed", then "de,c,ab".
    reverse(fa, ea);
    reverse(fb, eb);
    reverse(ea, fb);
    reverse(fa, eb);
}

void sansvirgufin(char* s) {
    int len = static_cast<int>(std::strlen(s));
    while (len > 0 && s[len - 1] == ' ') len--;
    // Only one comma goes: "a,," becomes "a,". Without a final comma the trailing blanks stay as
    // well.
    if (len > 0 && s[len - 1] == ',') s[len - 1] = 0;
}

// ---- ybliste ----

ybliste::ybliste() : text(heapnewvide()) {}

ybliste::~ybliste() { delete[] text; }

void ybliste::scratch() {
    // Unlike clear, this leaves no string at all. virgule, add and pop make a new one through
    // ownedtext.
    delete[] text;
    text = nullptr;
}

void ybliste::clear() {
    delete[] text;
    text = heapnewvide();
}

void ybliste::virgule() {
    ownedtext(text);
    // An empty list gets no comma, since that comma would count as an empty first item.
    if (*text && lastchar(text) != ',') heapadd(&text, ",");
}

void ybliste::listinit(const char* s) {
    // The old text is freed before s is read, so s must not point into this list.
    clear();
    listadd(s);
}

void ybliste::listadd(const char* s) {
    // The first call closes an unfinished last item, the second closes what was added. s may be a
    // list itself: "a" with "c,d" added gives "a,c,d,".
    virgule();
    heapadd(&text, s);
    virgule();
}

void ybliste::add(const char* s) {
    ownedtext(text);
    // This relies on the text already ending in a comma; otherwise s would run on from the last
    // item. listadd does not need that.
    heapadd(&text, s, ",");
}

void ybliste::addone(const char* s) {
    if (!dansliste(text, s)) add(s);
}

void ybliste::push(const char* s) {
    // The new text is complete before the old one is freed, so s may point into it.
    char* r = heapnew(s, ",", text);
    delete[] text;
    text = r;
}

char* ybliste::pop() {
    return heappop(ownedtext(text), false, false, true);
}

void ybliste::gpopto(gstring& g) {
    g.affect(pop());
}

void ybliste::xpopto(char* buf) {
    popfield(buf, ownedtext(text), false, false, true);
}

byte ybliste::xpopto(char* buf, int room) {
    ownedtext(text);
    if (room <= 0) return 0;
    // room includes the NUL: 4 bytes take "abc" but not "abcd". An empty list pops "" and returns
    // 1, so a 1 does not prove that there was an item.
    if (std::strcspn(text, ",") >= static_cast<size_t>(room)) {
        buf[0] = 0;
        return 0;
    }
    popfield(buf, text, false, false, true);
    return 1;
}

char* ybliste::get(short n) const {
    const char* t = text ? text : "";
    // Without this test, a number past the end would still be located, at the end of the text. For
    // n <= 1 an empty list simply yields an empty copy.
    if (n > 1 && effectif() < n) return heapnewvide();
    const char* f = pdebchamp(n, t);
    size_t l = std::strcspn(f, ",");
    char* item = new char[l + 1];
    std::memcpy(item, f, l);
    item[l] = 0;
    return item;
}

void ybliste::mergeclean(ybliste& other) {
    // Merging a list into itself would pop each item and append it again for ever.
    if (&other == this) return;
    while (other.text && *other.text) {
        char* item = other.pop();
        add(item);
        delete[] item;
    }
}

byte ybliste::glicomp(short a, short b) const {
    const char* t = text ? text : "";
    // An item number past the end locates the terminating NUL, so it compares as an empty field.
    return plusgrandvg(pdebchamp(a, t), pdebchamp(b, t));
}

void ybliste::gliswap(short a, short b) {
    listechange(ownedtext(text), a, b);
}

short ybliste::effectif() const { return nbdepilable(text); }
byte ybliste::isempty() const { return effectif() == 0 ? 1 : 0; }
byte ybliste::notempty() const { return effectif() != 0 ? 1 : 0; }
int ybliste::len() const { return text ? static_cast<int>(std::strlen(text)) : 0; }
char* ybliste::adr() const { return text; }
char* ybliste::getall() const { return heapnew(text); }

byte ybliste::trouvexact(const char* s) {
    // The final comma is put in even when nothing is found, because the search below looks for
    // items closed by a comma.
    virgule();
    if (!s || !*s) return 0;
    char* inner = heapnew(",", s, ",");
    char* first = heapnew(s, ",");
    // The first item has no comma before it, so it needs its own test. Inner items must match with
    // their blanks, unlike in dansliste.
    byte found = (ufind(text, inner) || debuli(text, first)) ? 1 : 0;
    delete[] inner;
    delete[] first;
    return found;
}

void ybliste::remove(const char* s) {
    virgule();
    if (!s || !*s) return;
    char* inner = heapnew(",", s, ",");
    char* first = heapnew(s, ",");
    // One occurrence goes per call, and inner items are tried before the first: removing "a" from
    // "a,b,a," leaves "a,b,".
    const char* at = ufind(text, inner);
    if (at) {
        // Keep the comma before the item; cut the item and the comma after it.
        char* from = text + (at - text) + 1;
        char* after = from + std::strlen(s) + 1;
        std::memmove(from, after, std::strlen(after) + 1);
    } else if (debuli(text, first)) {
        char* after = sansblancsdeb(text) + std::strlen(s) + 1;
        std::memmove(text, after, std::strlen(after) + 1);
    }
    delete[] inner;
    delete[] first;
}

void ybliste::trialpha() {
    // This also covers a null text, which counts no items and must not reach the loop below.
    if (effectif() < 2) return;
    lichavo sorted;
    while (*text) sorted.zinsert(pop());
    // Rebuilding through add closes each item with a comma, even if the last one had none before.
    clear();
    while (sorted.notempty()) {
        char* item = sorted.pop();
        add(item);
        delete[] item;
    }
}

void ybliste::tdire(const char*) const {}
