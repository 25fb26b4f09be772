// The owned text string gstring: one heap block holding a NUL-terminated text, and its operations.
#include "foundation/gstring.h"

#include <cstring>

#include "foundation/commafields.h"
#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/textfile.h"
#include "foundation/textsearch.h"

// Every new text is built in full before the old block is released, so that a text argument pointing
// into this gstring's own text stays readable while it is copied. That holds for every operation here,
// also those whose callers are told not to pass their own text.

namespace {

// Nearly every change of a text builds a new block with the heapstr helpers and hands it to
// affect, which alone decides when the old block is released. Trimming edits the block in place,
// and the replace calls lend the address of text so that the helper can exchange it. After scratch
// the pointer is null; reading then goes through orempty or helpers that count null as "". Any
// change may move the text, so a pointer taken earlier must not be kept.
const char* orempty(const char* s) { return s ? s : ""; }

// Heap copy of the n characters at s.
char* copyn(const char* s, int n) {
    // n is not checked: callers pass a count that is not negative and lies within s.
    char* b = new char[(size_t)n + 1];
    std::memcpy(b, s, (size_t)n);
    b[n] = 0;
    return b;
}

}  // namespace

gstring::gstring() : text(heapnewvide()) {}

gstring::~gstring() { scratch(); }

char* gstring::clear() { return affect(heapnewvide()); }

// A second call deletes null, which does nothing, and a later set or cat makes the object usable
// again.
void gstring::scratch() {
    delete[] text;
    text = nullptr;
}

// ---- Setting ----

char* gstring::set(const char* s) { return affect(heapnew(s)); }

char* gstring::set(const char* a, const char* b) { return affect(heapnew(a, b)); }

char* gstring::set(const char* a, const char* b, const char* c) { return affect(heapnew(a, b, c)); }

char* gstring::gset(const gstring& g) { return set(g.text); }

char* gstring::setselon(byte flag, const char* a, const char* b) { return set(flag ? a : b); }

void gstring::setmid(const char* s, short start, short n) {
    gstring t;
    t.catmid(s, start, n);
    // After the exchange t holds the old block and releases it on return, so s may lie in this
    // text.
    swapwith(t);
}

void gstring::setmange(char* buf, short n) {
    int l = ybstrlen(buf);
    int k = n < l ? n : l;
    if (k <= 0) {
        clear();
        return;
    }
    // The order matters: copy first, since cutleft shifts buf, and affect last, since buf may be
    // this very text. "abcdef" with n 2 leaves "ab" here and "cdef" in buf.
    char* fresh = copyn(buf, k);
    cutleft(buf, (short)k);
    affect(fresh);
}

char* gstring::setrepet(short n, const char* s) { return affect(heapxrepeat(n, s)); }

char* gstring::setsuite(short a, short b) {
    int step = a <= b ? 1 : -1;
    // From 70 down to 65, step is -1 and count is (-5) * (-1) + 1 = 6. The cap of 32767 is what
    // heaparea can take as a short.
    int count = (b - a) * step + 1;
    char* fresh = heaparea((short)(count < 32767 ? count : 32767));
    int k = 0;
    for (int c = a; k < count && k < 32767; c += step) fresh[k++] = (char)c;
    fresh[k] = 0;
    return affect(fresh);
}

// Only the first "#" is replaced; a model without one is stored as it is.
char* gstring::setxdiese(const char* model, short a) {
    model = orempty(model);
    const char* hash = std::strchr(model, '#');
    if (!hash) return set(model);
    char* head = copyn(model, (int)(hash - model));
    char* fresh = heapnew(head, vi(a), hash + 1);
    delete[] head;
    return affect(fresh);
}

// The first pass uses up the first "#", so b lands on the next one.
char* gstring::setxdiese(const char* model, short a, short b) {
    gstring t;
    t.setxdiese(model, a);
    return setxdiese(t.text, b);
}

char* gstring::setarea(short n) { return affect(heaparea(n)); }

// Takes ownership, so block must come from new char[]. Null becomes "", and the block already held
// is left alone instead of being deleted under the pointer.
char* gstring::affect(char* block) {
    if (!block) block = heapnewvide();
    if (block != text) {
        delete[] text;
        text = block;
    }
    return text;
}

// ---- Appending ----

char* gstring::cat(const char* s) { return affect(heapnew(text, s)); }

char* gstring::cat(const char* a, const char* b) { return affect(heapnew(text, a, b)); }

char* gstring::cat(const char* a, const char* b, const char* c) {
    return affect(heapnew(text, a, b, c, nullptr, nullptr));
}

char* gstring::catselon(byte flag, const char* a, const char* b) { return cat(flag ? a : b); }

// start counts from 1. On "abcdef", start 5 and n 4 are clipped to "ef"; start 0 and n 3 give
// "ab".
void gstring::catmid(const char* s, short start, short n) {
    int l = ybstrlen(s);
    int from = start;
    int count = n;
    substrok(l, from, count);
    if (from > l || count <= 0) return;
    char* part = copyn(s + from - 1, count);
    affect(heapnew(text, part));
    delete[] part;
}

void gstring::addncarac(short n, char c) {
    if (n <= 0) return;
    int l = len();
    // The length is read before this call, and text must be read again after it because the block
    // changes.
    addarea(n);
    std::memset(text + l, c, (size_t)n);
    text[l + n] = 0;
}

void gstring::padding(short w) { paddingcara(" ", w); }

// w is the total width, not the number added, and only the first character of p is used.
void gstring::paddingcara(const char* p, short w) {
    if (chainevide(p)) return;
    int l = len();
    if (l >= w) return;
    addncarac((short)(w - l), p[0]);
}

// The old NUL is copied along, so the text stays valid while the extra room is still unfilled.
char* gstring::addarea(short n) {
    int l = len();
    char* fresh = new char[(size_t)l + (n > 0 ? n : 0) + 1];
    std::memcpy(fresh, orempty(text), (size_t)l + 1);
    return affect(fresh);
}

// ---- Popping and reading ----

char* gstring::depilefrom(char* buf) { return affect(heapdepilemot(buf)); }

char* gstring::depilufrom(char* buf) { return affect(heapdepilumot(buf)); }

char* gstring::filinput(FILE* file, byte* eof) { return affect(heaplinput(file, eof)); }

// ---- Changing in place ----

void gstring::ltrim() {
    if (text) ybltrim(text);
}

void gstring::rtrim() {
    if (text) ybrtrim(text);
}

void gstring::replaceall(const char* old, const char* nw) {
    if (text) heapreplaceall(&text, old, nw);
}

void gstring::replaceone(const char* old, const char* nw) {
    if (text) heapreplaceone(&text, old, nw);
}

// ---- Queries ----

char* gstring::adr() const { return text; }

int gstring::len() const { return ybstrlen(text); }

byte gstring::isempty() const { return chainevide(text); }

byte gstring::notempty() const { return chainonvide(text); }

char gstring::cara(int i) const {
    if (i < 1 || i > len()) return 0;
    return text[i - 1];
}

byte gstring::uqual(const char* s) const { return strugal(orempty(text), orempty(s)); }

byte gstring::debut(const char* s) const { return debuli(orempty(text), orempty(s)); }

// The caller owns the result, which is a new "" when nothing is left after clipping.
char* gstring::substring(int start, int n) const {
    int l = len();
    substrok(l, start, n);
    if (n <= 0 || start > l) return heapnewvide();
    return copyn(text + start - 1, n);
}

char* gstring::gdup() const { return heapnew(text); }

byte gstring::write(FILE* file) const { return ecriligne(file, orempty(text)); }

// Pointers into either text stay valid but now belong to the other object.
void gstring::swapwith(gstring& g) {
    char* t = text;
    text = g.text;
    g.text = t;
}

void swapgstring(gstring& a, gstring& b) { a.swapwith(b); }
