// Small containers of 16-bit values and bit sets.
#include "foundation/shortcontainers.h"

#include <cstring>

#include "foundation/gstring.h"
#include "foundation/scalars.h"

// Holds 16-bit values in an owned stack and in views over callers' arrays, and keeps sets of bits.
// The stack allocates and frees its own array as values are pushed and popped at either end. A
// view never allocates: it is pointed at an array first, then treats 0 as an empty slot, so
// removals close the gap and put a 0 at the end. Bit sets turn a bit number into a byte index and
// a mask before touching either a caller's bytes or their own 32-bit word.
flagfield _flagada(6);

// ---------------------------------------------------------------------------------------------
// pileshort

pileshort::pileshort() : items(nullptr), top(0), capacity(0), step(1) {}

pileshort::pileshort(short n) : items(nullptr), top(0), capacity(0), step(n < 1 ? 1 : n) {}

pileshort::~pileshort() { clear(); }

// The step falls back to 1 only when storage was held, so a step chosen before the first push
// survives, while one chosen earlier must be set again after emptying a used stack.
void pileshort::clear() {
    if (capacity > 0) {
        delete[] items;
        step = 1;
    }
    items = nullptr;
    top = 0;
    capacity = 0;
}

void pileshort::setinc(short n) { step = n; }

void pileshort::copyfrom(const pileshort& src) {
    if (&src == this) return;
    // Clearing comes before the fields are copied because it resets top, capacity and step.
    clear();
    top = src.top;
    capacity = src.capacity;
    step = src.step;
    if (capacity > 0) {
        items = new short[capacity];
        std::memcpy(items, src.items, sizeof(short) * capacity);
    }
}

// Moves the stored values into a new array of newcapacity shorts, at offset shift (0 or 1).
void pileshort::resize(int newcapacity, int shift) {
    // The new array must hold at least top + shift values. With shift 1, slot 0 is left unset for
    // the caller to fill.
    short* grown = new short[newcapacity];
    for (int k = 0; k < top; k++) grown[k + shift] = items[k];
    delete[] items;
    items = grown;
    capacity = newcapacity;
}

// A step below 1 (set through setinc) still grows by one element, so a push always has room.
void pileshort::pushfin(short v) {
    if (top >= capacity) resize(capacity + (step < 1 ? 1 : step), 0);
    items[top] = v;
    top++;
}

void pileshort::pushdeb(short v) {
    if (top >= capacity) {
        resize(capacity + (step < 1 ? 1 : step), 1);
    } else {
        // Values move from the top down, so none is overwritten before it has been copied.
        for (int k = top; k > 0; k--) items[k] = items[k - 1];
    }
    items[0] = v;
    top++;
}

void pileshort::shrinkafterpop() {
    int s = step < 1 ? 1 : step;
    // One step is released only when a free slot remains afterwards, and capacity never drops
    // below one step. With step 10 and capacity 30, popping down to 20 values keeps the array; at
    // 19 it shrinks to 20, so the next push needs no growth.
    if (top < capacity - s && capacity - s >= s) resize(capacity - s, 0);
}

short pileshort::popfin() {
    if (top <= 0) return 0;
    short v = items[top - 1];
    top--;
    shrinkafterpop();
    return v;
}

short pileshort::popdeb() {
    if (top <= 0) return 0;
    short v = items[0];
    for (int k = 1; k < top; k++) items[k - 1] = items[k];
    top--;
    shrinkafterpop();
    return v;
}

short pileshort::valdefin() const { return top > 0 ? items[top - 1] : 0; }

// ---------------------------------------------------------------------------------------------
// shortabunedim

shortabunedim::shortabunedim() : data(nullptr), nbelem(0), lo(0), hi(0), nulval(0) {}

shortabunedim::~shortabunedim() {}

void shortabunedim::setontab(short l, short h, short* p) {
    data = p;
    lo = l;
    hi = h;
    // The count is worked out as an int; a reversed range such as 0..-1 gives 0 elements, and the
    // loops then do nothing.
    int n = h - l + 1;
    nbelem = (short)(n < 0 ? 0 : n);
}

void shortabunedim::setontab(short n, short* p) { setontab(0, (short)(n - 1), p); }

void shortabunedim::setraztab(short n, short* p) {
    setontab(n, p);
    raz();
}

void shortabunedim::setzeronul(short v) { nulval = v; }

void shortabunedim::raz() { remplir(0); }

void shortabunedim::remplir(short v) {
    for (int k = 0; k < nbelem; k++) data[k] = v;
}

void shortabunedim::croissant(short s) {
    for (int k = 0; k < nbelem; k++) data[k] = (short)(s + k);
}

void shortabunedim::copierdepuis(const short* src) {
    for (int k = 0; k < nbelem; k++) data[k] = src[k];
}

void shortabunedim::inverser() {
    for (int a = 0, b = nbelem - 1; a < b; a++, b--) swapshort(&data[a], &data[b]);
}

// Sorts upwards in place by stepping back after each swap. For 3,1,2: the first swap gives 1,3,2,
// the next gives 1,2,3, then k walks to the end. Equal values are not swapped, and the cost can
// grow with the square of the count.
void shortabunedim::tribu() {
    int k = 1;
    while (k < nbelem) {
        if (data[k - 1] > data[k]) {
            swapshort(&data[k - 1], &data[k]);
            if (k > 1) k--;
        } else {
            k++;
        }
    }
}

// Packs the nonzero values to the front in their order, then fills with zeros: 0,5,0,7 becomes
// 5,7,0,0. Writing in place works because w never passes k.
void shortabunedim::zerofin() {
    int w = 0;
    for (int k = 0; k < nbelem; k++)
        if (data[k] != 0) data[w++] = data[k];
    for (; w < nbelem; w++) data[w] = 0;
}

void shortabunedim::setval(short i, short v) {
    if (i >= lo && i <= hi && nbelem > 0) data[i - lo] = v;
}

short shortabunedim::getval(short i) const {
    if (i >= lo && i <= hi && nbelem > 0) return data[i - lo];
    return 0;
}

void shortabunedim::removeat(short k) {
    // k must lie within 0..nbelem-1; the callers check this, since the last slot is zeroed without
    // a test.
    for (int j = k + 1; j < nbelem; j++) data[j - 1] = data[j];
    data[nbelem - 1] = 0;
}

void shortabunedim::supprimexi(short i) {
    if (i >= lo && i <= hi && nbelem > 0) removeat((short)(i - lo));
}

byte shortabunedim::existe(short v) const { return rangun(v) > 0 ? 1 : 0; }

short shortabunedim::nboccur(short v) const {
    short n = 0;
    for (int k = 0; k < nbelem; k++)
        if (data[k] == v) n++;
    return n;
}

short shortabunedim::nbnonzero() const {
    short n = 0;
    for (int k = 0; k < nbelem; k++)
        if (data[k] != 0) n++;
    return n;
}

// The rank counts from 1 so that 0 can mean absent. Searching for 0 itself gives the first empty
// slot.
short shortabunedim::rangun(short v) const {
    for (int k = 0; k < nbelem; k++)
        if (data[k] == v) return (short)(k + 1);
    return 0;
}

short shortabunedim::rangxi(short v) const {
    short r = rangun(v);
    // With lo 5, a value of rank 3 has index 7. When the range includes index 0, a result of 0 can
    // also mean absent, so existe has to tell the two apart.
    return r > 0 ? (short)(lo + r - 1) : 0;
}

// Takes the first empty slot; when there is none, the value is dropped without notice.
void shortabunedim::add(short v) {
    for (int k = 0; k < nbelem; k++)
        if (data[k] == 0) {
            data[k] = v;
            return;
        }
}

// The scan ends at the first empty slot, so duplicates are detected only among the values packed
// before it.
void shortabunedim::addone(short v) {
    for (int k = 0; k < nbelem; k++) {
        if (data[k] == v) return;
        if (data[k] == 0) {
            data[k] = v;
            return;
        }
    }
}

byte shortabunedim::supprimuneval(short v) {
    short r = rangun(v);
    if (r == 0) return 0;
    removeat((short)(r - 1));
    return 1;
}

void shortabunedim::supprimetouteval(short v) {
    zerofin();
    int w = 0;
    for (int k = 0; k < nbelem; k++)
        if (data[k] != v) data[w++] = data[k];
    for (; w < nbelem; w++) data[w] = 0;
}

// Removing the value first frees the last slot, so the push that follows shifts out only a 0 and
// loses no other value.
byte shortabunedim::valaudebut(short v) {
    if (!supprimuneval(v)) return 0;
    push(v);
    return 1;
}

// Shifts everything one place up; on a full view the last value falls off.
void shortabunedim::push(short v) {
    if (nbelem <= 0) return;
    for (int k = nbelem - 1; k > 0; k--) data[k] = data[k - 1];
    data[0] = v;
}

short shortabunedim::pop() {
    if (nbelem <= 0) return 0;
    short v = data[0];
    removeat(0);
    return v;
}

// Makes five swaps per element, each starting from where the previous one ended. It relies on
// bndsrot bringing every sum back into 0..n-1, as the results are used directly as indexes.
void shortabunedim::melanger() {
    if (nbelem < 2) return;
    int n = nbelem;
    int p = 0;
    for (int k = 0; k < 5 * n; k++) {
        int a = bndsrot(p + ybrandom(0, n - 1), 0, n - 1);
        int b = bndsrot(a + ybrandom(0, n - 1), 0, n - 1);
        swapshort(&data[a], &data[b]);
        p = b;
    }
}

void shortabunedim::melangeraout() {
    int n = nbelem;
    if (n < 1) return;
    // Up to five elements are reordered through a shuffled list of 5 * n numbers, from which those
    // of n and above are then removed. For n = 3, numbers 0 to 14 are shuffled and 3 to 14
    // removed, leaving an order of 0, 1 and 2. The array of 25 fits the largest case.
    if (n <= 5) {
        short order[25];
        shortabunedim tmp;
        tmp.setraztab((short)(5 * n), order);
        // Adding 0 changes nothing, as 0 marks an empty slot. The later numbers fill all slots but
        // the last, whose remaining 0 serves as number 0.
        for (int k = 0; k < 5 * n; k++) tmp.add((short)k);
        tmp.melanger();
        for (int k = n; k < 5 * n; k++) tmp.supprimuneval((short)k);
        short old[5];
        for (int k = 0; k < n; k++) old[k] = data[k];
        for (int k = 0; k < n; k++) data[k] = old[order[k]];
        return;
    }
    int p = 0;
    for (int k = 0; k < 5 * n; k++) {
        int a, b;
        // Draws again until the two positions differ, so every swap involves two elements. This
        // can end because a single element was handled above.
        do {
            a = bndsrot(p + ybrandom(0, n), 0, n - 1);
            b = bndsrot(a + ybrandom(0, n), 0, n - 1);
            p = b;
        } while (a == b);
        swapshort(&data[a], &data[b]);
    }
}

void shortabunedim::lister(gstring& out) const {
    out.clear();
    for (int k = 0; k < nbelem; k++) out.cat(vi(data[k]), ",");
}

void shortabunedim::dire(const char*) const {}

// ---------------------------------------------------------------------------------------------
// flagfield

flagfield::flagfield(short n)
    : nbits((unsigned short)(n < 1 ? 1 : (n > 1000 ? 1000 : n))),
      base(1), last(0), byteindex(0), mask(0), invmask(0), own(0) {
    setbase(1);
}

flagfield::~flagfield() {
    nbits = 0;
    own = 0;
}

// A negative base would leave bit numbers that map before the first byte: only 1 and 0 exist.
void flagfield::setbase(short b) {
    // Changing the base renumbers the bits without moving them: the bit called 1 in base 1 is
    // called 0 in base 0.
    base = b > 0 ? 1 : 0;
    last = (short)(base + nbits - 1);
}

// Leaves its result in fields shared by all the bit methods, so even reading a bit changes the
// object. In base 1, bit 10 gives byte 1, mask 2 and inverse mask 253; in base 0, bit 9 gives the
// same. Callers check the range first.
void flagfield::pomasque(short i) {
    int p = base == 0 ? i + 1 : i;
    byteindex = (short)((p - 1) / 8);
    mask = (short)(1 << ((p - 1) % 8));
    invmask = (short)(255 - mask);
}

byte flagfield::inrange(short i) const { return i >= base && i <= last ? 1 : 0; }

// The own word holds 32 bits: positions 1 to 32.
byte flagfield::inown(short i) const {
    int p = base == 0 ? i + 1 : i;
    return inrange(i) && p <= 32 ? 1 : 0;
}

// The caller's area must hold (nbits + 7) / 8 bytes, so 10 bits need 2.
void flagfield::seton(short i, byte* buf) {
    if (!inrange(i)) return;
    pomasque(i);
    buf[byteindex] = (byte)(buf[byteindex] | mask);
}

void flagfield::setoff(short i, byte* buf) {
    if (!inrange(i)) return;
    pomasque(i);
    buf[byteindex] = (byte)(buf[byteindex] & invmask);
}

byte flagfield::val(short i, const byte* buf) {
    if (!inrange(i)) return 0;
    pomasque(i);
    return (buf[byteindex] & mask) ? 1 : 0;
}

short flagfield::combien(const byte* buf) {
    short n = 0;
    // Counting through val leaves out the padding bits that setall also sets in the last byte.
    for (short i = base; i <= last; i++) n = (short)(n + val(i, buf));
    return n;
}

void flagfield::clear(byte* buf) { std::memset(buf, 0, (nbits + 7) / 8); }

void flagfield::setall(byte* buf) { std::memset(buf, 255, (nbits + 7) / 8); }

// Joins the numbers of the set bits with "-"; reads bits through the given test.
template <class Test>
static char* joinbits(short first, short last, Test isset) {
    // Six characters per set bit are enough: a number has at most four digits, plus a dash. The
    // caller must release the result with delete[]; an empty set gives an empty text.
    int len = 0;
    for (short i = first; i <= last; i++)
        if (isset(i)) len += 6;
    char* out = new char[len + 1];
    int w = 0;
    for (short i = first; i <= last; i++) {
        if (!isset(i)) continue;
        if (w > 0) out[w++] = '-';
        const char* t = vi(i);
        while (*t) out[w++] = *t++;
    }
    out[w] = 0;
    return out;
}

char* flagfield::xliste(const byte* buf) {
    return joinbits(base, last, [&](short i) { return val(i, buf) != 0; });
}

void flagfield::seton(short i) {
    if (!inown(i)) return;
    pomasque(i);
    // Bit 10 in base 1 has byte index 1 and mask 2, so it becomes 2 << 8 in the word. Numbers
    // beyond the 32nd position are ignored.
    own |= (unsigned int)mask << (8 * byteindex);
}

void flagfield::setoff(short i) {
    if (!inown(i)) return;
    pomasque(i);
    own &= ~((unsigned int)mask << (8 * byteindex));
}

byte flagfield::val(short i) {
    if (!inown(i)) return 0;
    pomasque(i);
    return (own >> (8 * byteindex)) & (unsigned int)mask ? 1 : 0;
}

short flagfield::combien() {
    short n = 0;
    for (short i = base; i <= last; i++) n = (short)(n + val(i));
    return n;
}

void flagfield::clear() { own = 0; }

void flagfield::setall() {
    int bytes = (nbits + 7) / 8;
    // Whole bytes are filled, so 6 bits give 0xFF. Four bytes or more take the constant, because
    // shifting a 32-bit value by 32 is undefined.
    own = bytes >= 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1u;
}

char* flagfield::xliste() {
    return joinbits(base, last, [&](short i) { return val(i) != 0; });
}

unsigned int flagfield::valong() {
    // Drops the padding bits for good, so 6 bits after setall read 0x3F. The test avoids an
    // undefined shift by 32.
    if (nbits < 32) own &= (1u << nbits) - 1u;
    return own;
}
