// String list lichavo: linked list of owned heap texts, sort modes, callbacks, comma texts and files.
#include "foundation/lichavo.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "foundation/commafields.h"
#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/textfile.h"
#include "foundation/textsearch.h"

// Under the address sanitizer a node in the free chain stays poisoned, so a use after release is caught.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define NODEPOISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define NODEUNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define NODEPOISON(p, n) ((void)(p), (void)(n))
#define NODEUNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

short toshort(int n) {
    return static_cast<short>(n > SHRT_MAX ? SHRT_MAX : n);
}

// Whether an element equals s ignoring ASCII case, wherever it stands (also past a 16-bit position).
bool holds(const lichavo& l, const char* s) {
    for (const lichavo::lichanode* p = l.head; p; p = p->next)
        if (strugal(p->text, s ? s : "")) return true;
    return false;
}

// Nodes come from blocks of many nodes and go back to a free chain: the grid's lists make and drop
// tens of thousands of nodes, and a heap allocation for each was a large part of the cost. Blocks are kept
// for the life of the program (reachable from nodeblocks), so lists destroyed at exit are safe.
struct nodeblock {
    nodeblock* prev;
    lichavo::lichanode nodes[1024];
};

nodeblock* nodeblocks = nullptr;
lichavo::lichanode* freenodes = nullptr;

lichavo::lichanode* newnode(char* text, lichavo::lichanode* next) {
    if (!freenodes) {
        nodeblock* b = new nodeblock;
        b->prev = nodeblocks;
        nodeblocks = b;
        const size_t n = sizeof b->nodes / sizeof b->nodes[0];
        for (size_t i = 0; i + 1 < n; i++) b->nodes[i].next = &b->nodes[i + 1];
        b->nodes[n - 1].next = nullptr;
        freenodes = &b->nodes[0];
        NODEPOISON(b->nodes, sizeof b->nodes);
    }
    lichavo::lichanode* p = freenodes;
    NODEUNPOISON(p, sizeof *p);
    freenodes = p->next;
    p->text = text;
    p->next = next;
    return p;
}

lichavo::lichanode* nodeat(lichavo::lichanode* head, short n) {
    if (n < 1) return nullptr;
    lichavo::lichanode* p = head;
    for (int i = 1; p && i < n; i++) p = p->next;
    return p;
}

void freenode(lichavo::lichanode* p) {
    p->text = nullptr;
    p->next = freenodes;
    freenodes = p;
    NODEPOISON(p, sizeof *p);
}

}  // namespace

lichavo::lichavo() : head(nullptr), trimode(0), reserve(0), tail(nullptr) {}

lichavo::~lichavo() { clear(); }

void lichavo::clear() {
    while (head) {
        lichanode* next = head->next;
        delete[] head->text;
        freenode(head);
        head = next;
    }
    tail = nullptr;
}

void lichavo::scratch() { clear(); }

// ---- Adding ----

void lichavo::padd(const char* s) { zadd(heapnew(s)); }
void lichavo::padd(const char* a, const char* b) { zadd(heapnew(a, b)); }
void lichavo::padd(const char* a, const char* b, const char* c) { zadd(heapnew(a, b, c)); }
void lichavo::paddvide() { zadd(heapnewvide()); }

void lichavo::zadd(char* block) {
    lichanode* node = newnode(block, nullptr);
    if (tail)
        tail->next = node;
    else
        head = node;
    tail = node;
}

byte lichavo::paddone(const char* s) {
    if (holds(*this, s)) return 0;
    padd(s);
    return 1;
}

byte lichavo::zaddone(char* block) {
    if (holds(*this, block)) {
        delete[] block;
        return 0;
    }
    zadd(block);
    return 1;
}

void lichavo::ppush(const char* s) { zpush(heapnew(s)); }

void lichavo::zpush(char* block) {
    head = newnode(block, head);
    if (!tail) tail = head;
}

void lichavo::pinsert(const char* s) { zinsert(heapnew(s)); }

void lichavo::zinsert(char* block) {
    lichanode* node = newnode(block, nullptr);
    if (!head || quigrand(block, head->text) != 1) {
        node->next = head;
        head = node;
        if (!tail) tail = node;
        return;
    }
    lichanode* p = head;
    while (p->next && quigrand(block, p->next->text) == 1) p = p->next;
    node->next = p->next;
    p->next = node;
    if (p == tail) tail = node;
}

byte lichavo::pinsertone(const char* s) {
    if (holds(*this, s)) return 0;
    pinsert(s);
    return 1;
}

byte lichavo::zinsertone(char* block) {
    if (holds(*this, block)) {
        delete[] block;
        return 0;
    }
    zinsert(block);
    return 1;
}

void lichavo::pinsert(short n, const char* s) { zinsert(n, heapnew(s)); }

void lichavo::zinsert(short n, char* block) {
    // A position below 2 (including 0 and negatives) puts the block in front.
    if (!head || n < 2) {
        zpush(block);
        return;
    }
    lichanode* p = head;
    for (int i = 1; i < n - 1 && p->next; i++) p = p->next;
    p->next = newnode(block, p->next);
    if (p == tail) tail = p->next;
}

void lichavo::settrimode(short mode) { trimode = mode; }

byte lichavo::quigrand(const char* a, const char* b) const {
    if (trimode == 0) return plusgrandnor(a, b);
    if (trimode == 1) return plusgrandalphanu(a, b);
    return 0;
}

// ---- Removing ----

char* lichavo::pop() {
    if (!head) return heapnewvide();
    lichanode* node = head;
    char* t = node->text;
    head = node->next;
    if (!head) tail = nullptr;
    freenode(node);
    return t;
}

void lichavo::gpopto(gstring& g) { g.affect(pop()); }

void lichavo::xpopto(char* buf) {
    char* t = pop();
    std::strcpy(buf, t);
    delete[] t;
}

byte lichavo::xpopto(char* buf, int room) {
    if (room <= 0) return 0;
    if (head && std::strlen(head->text) >= static_cast<size_t>(room)) {
        buf[0] = 0;
        return 0;
    }
    xpopto(buf);
    return 1;
}

void lichavo::kill(short n) {
    if (n >= 1) killnode(nodeat(head, n));
}

void lichavo::killnode(lichanode* node) {
    if (!node) return;
    lichanode* prev = nullptr;
    lichanode* p = head;
    for (; p && p != node; p = p->next) prev = p;
    if (!p) return;
    if (prev)
        prev->next = p->next;
    else
        head = p->next;
    if (p == tail) tail = prev;
    delete[] p->text;
    freenode(p);
}

void lichavo::killast() {
    if (!head) return;
    lichanode* prev = nullptr;
    for (lichanode* p = head; p->next; p = p->next) prev = p;
    delete[] tail->text;
    freenode(tail);
    if (prev)
        prev->next = nullptr;
    else
        head = nullptr;
    tail = prev;
}

short lichavo::killvides() {
    int count = 0;
    lichanode** link = &head;
    tail = nullptr;
    while (*link) {
        lichanode* p = *link;
        if (p->text[0] == 0) {
            *link = p->next;
            delete[] p->text;
            freenode(p);
        } else {
            count++;
            tail = p;
            link = &p->next;
        }
    }
    return toshort(count);
}

// Removing each element equal to its predecessor from the end gives the same list as this forward pass:
// equality ignoring ASCII case is transitive, so the first of every run stays.
void lichavo::killdoubles() {
    for (lichanode* p = head; p && p->next;) {
        lichanode* q = p->next;
        if (strugal(q->text, p->text)) {
            p->next = q->next;
            if (q == tail) tail = p;
            delete[] q->text;
            freenode(q);
        } else {
            p = q;
        }
    }
}

void lichavo::maxunevide() {
    for (lichanode* p = head; p && p->next;) {
        lichanode* q = p->next;
        if (p->text[0] == 0 && q->text[0] == 0) {
            p->next = q->next;
            if (q == tail) tail = p;
            delete[] q->text;
            freenode(q);
        } else {
            p = q;
        }
    }
}

void lichavo::trikilldoubles() {
    trialpha();
    killdoubles();
}

// ---- Reading and finding ----

char* lichavo::adr(short n) const {
    lichanode* p = nodeat(head, n);
    return p ? p->text : nullptr;
}

short lichavo::effectif() const {
    int n = 0;
    for (lichanode* p = head; p; p = p->next) n++;
    return toshort(n);
}

byte lichavo::isempty() const { return head ? 0 : 1; }
byte lichavo::notempty() const { return head ? 1 : 0; }

short lichavo::trouvexact(const char* s) const {
    int n = 1;
    for (lichanode* p = head; p && n <= SHRT_MAX; p = p->next, n++)
        if (strugal(p->text, s ? s : "")) return static_cast<short>(n);
    return 0;
}

short lichavo::trouvedeb(const char* s) const {
    int n = 1;
    for (lichanode* p = head; p && n <= SHRT_MAX; p = p->next, n++)
        if (debuli(p->text, s ? s : "")) return static_cast<short>(n);
    return 0;
}

short lichavo::pluslongue() const {
    int m = 0;
    for (lichanode* p = head; p; p = p->next) {
        int l = static_cast<int>(std::strlen(p->text));
        if (l > m) m = l;
    }
    return toshort(m);
}

int lichavo::totalong(short extra) const {
    int t = 0;
    for (lichanode* p = head; p; p = p->next) t += static_cast<int>(std::strlen(p->text)) + extra;
    return t;
}

byte lichavo::tribon() const {
    for (lichanode* p = head; p && p->next; p = p->next)
        if (quigrand(p->text, p->next->text) == 1) return 0;
    return 1;
}

// ---- Changing elements in place ----

void lichavo::modif(short n, const char* s) {
    lichanode* p = nodeat(head, n);
    if (!p) return;
    char* copy = heapnew(s);
    delete[] p->text;
    p->text = copy;
}

void lichavo::ltrim(short n) {
    if (lichanode* p = nodeat(head, n)) ybltrim(p->text);
}

void lichavo::rtrim(short n) {
    if (lichanode* p = nodeat(head, n)) ybrtrim(p->text);
}

void lichavo::replaceall(short n, const char* old, const char* nw) {
    if (lichanode* p = nodeat(head, n)) heapreplaceall(&p->text, old, nw);
}

void lichavo::replaceone(short n, const char* old, const char* nw) {
    if (lichanode* p = nodeat(head, n)) heapreplaceone(&p->text, old, nw);
}

void lichavo::padding(short n, short w) {
    lichanode* p = nodeat(head, n);
    if (!p) return;
    size_t l = std::strlen(p->text);
    if (w <= 0 || l >= static_cast<size_t>(w)) return;
    char* r = new char[static_cast<size_t>(w) + 1];
    std::memcpy(r, p->text, l);
    std::memset(r + l, ' ', static_cast<size_t>(w) - l);
    r[w] = 0;
    delete[] p->text;
    p->text = r;
}

void lichavo::swap(short i, short j) {
    lichanode* a = nodeat(head, i);
    lichanode* b = nodeat(head, j);
    if (!a || !b) return;
    char* t = a->text;
    a->text = b->text;
    b->text = t;
}

// ---- Order ----

namespace {

// An element to sort: its node and, for the plain order, its first sixteen bytes folded as that order
// compares them, most significant first, so that most comparisons read no text.
struct atrier {
    unsigned long long debut, suite;
    lichavo::lichanode* node;
};

// Eight bytes of s from offset at, folded, zeros after the end; fin tells whether the end was met.
unsigned long long huitplies(const char* s, int at, bool& fin) {
    unsigned long long k = 0;
    for (int i = at; i < at + 8; i++) {
        fin = fin || s[i] == 0;
        k = (k << 8) | (fin ? 0u : static_cast<unsigned char>(carmaju(s[i])));
    }
    return k;
}

atrier pourtrier(lichavo::lichanode* p, short mode) {
    atrier a{0, 0, p};
    if (mode != 0) return a;
    bool fin = false;
    a.debut = huitplies(p->text, 0, fin);
    if (!fin) a.suite = huitplies(p->text, 8, fin);
    return a;
}

// 1 when a sorts before b in the plain order. Equal first sixteen bytes that hold the end of the text
// (a zero last byte) are equal texts.
bool avantplie(const atrier& a, const atrier& b) {
    if (a.debut != b.debut) return a.debut < b.debut;
    if (a.suite != b.suite) return a.suite < b.suite;
    if ((a.suite & 0xFF) == 0) return false;
    return plusgrandnor(a.node->text + 16, b.node->text + 16) == 2;
}

}  // namespace

// Sorted insertion puts each element in front of the first earlier one that it does not sort after, so
// the list ends ascending with equal elements in the reverse of their former order: that is a stable
// sort of the reversed list, done here on an array in n log n comparisons instead of n squared.
void lichavo::trialpha() {
    if (!head || !head->next) return;
    std::vector<atrier> v;
    for (lichanode* p = head; p; p = p->next) v.push_back(pourtrier(p, trimode));
    std::reverse(v.begin(), v.end());
    if (trimode == 0)
        std::stable_sort(v.begin(), v.end(), avantplie);
    else if (trimode == 1)
        std::stable_sort(v.begin(), v.end(), [this](const atrier& a, const atrier& b) {
            return quigrand(a.node->text, b.node->text) == 2;
        });
    // The texts move, the chain stays: a chain walked in the order its nodes were made is walked fast.
    std::vector<char*> t(v.size());
    for (size_t i = 0; i < v.size(); i++) t[i] = v[i].node->text;
    size_t i = 0;
    for (lichanode* p = head; p; p = p->next) p->text = t[i++];
}

void lichavo::inversion() {
    tail = head;
    lichanode* done = nullptr;
    while (head) {
        lichanode* next = head->next;
        head->next = done;
        done = head;
        head = next;
    }
    head = done;
}

void lichavo::inversion(short a, short b) {
    int from = a < 1 ? 1 : a;
    int count = effectif();
    int to = b > count ? count : b;
    if (from >= to) return;
    std::vector<lichanode*> run;
    lichanode* p = nodeat(head, static_cast<short>(from));
    for (int i = from; i <= to; i++, p = p->next) run.push_back(p);
    for (size_t i = 0, j = run.size() - 1; i < j; i++, j--) {
        char* t = run[i]->text;
        run[i]->text = run[j]->text;
        run[j]->text = t;
    }
}

// ---- Per-element callbacks ----

byte lichavo::parunekill(lichaunefn fn) {
    byte removed = 0;
    for (short n = effectif(); n >= 1; n--) {
        gstring g;
        g.set(adr(n));
        if (fn(g) == 1) {
            kill(n);
            removed = 1;
        } else {
            modif(n, g.text);
        }
    }
    return removed;
}

void lichavo::parunekeepdec(lichaunefn fn) {
    for (short n = effectif(); n >= 1; n--) {
        gstring g;
        g.set(adr(n));
        fn(g);
        modif(n, g.text);
    }
}

void lichavo::parunekeepcroi(lichaunefn fn) {
    // An int counter: a short one would wrap at a count of 32,767 and never end.
    int count = effectif();
    for (int n = 1; n <= count; n++) {
        gstring g;
        g.set(adr(static_cast<short>(n)));
        fn(g);
        modif(static_cast<short>(n), g.text);
    }
}

byte lichavo::pardeuxkill(lichadeuxfn fn) {
    byte removed = 0;
    int n = effectif() - 1;
    while (n >= 1) {
        // After both elements of the last pair went, the pair below is the last one left.
        int count = effectif();
        if (n > count - 1) n = count - 1;
        if (n < 1) break;
        gstring a, b;
        a.set(adr(static_cast<short>(n)));
        b.set(adr(static_cast<short>(n + 1)));
        short c = fn(a, b);
        if (c >= 2) {
            kill(static_cast<short>(n + 1));
            removed = 1;
            c = static_cast<short>(c - 2);
        } else {
            modif(static_cast<short>(n + 1), b.text);
        }
        if (c > 0) {
            kill(static_cast<short>(n));
            removed = 1;
        } else {
            modif(static_cast<short>(n), a.text);
        }
        if (c > 2) n--;
        n--;
    }
    return removed;
}

void lichavo::pardeuxkeep(lichadeuxfn fn) {
    for (short n = static_cast<short>(effectif() - 1); n >= 1; n--) {
        gstring a, b;
        a.set(adr(n));
        b.set(adr(static_cast<short>(n + 1)));
        fn(a, b);
        modif(static_cast<short>(n + 1), b.text);
        modif(n, a.text);
    }
}

// ---- Between lists ----

void lichavo::mergeclean(lichavo& other) {
    if (&other == this || !other.head) return;
    if (tail)
        tail->next = other.head;
    else
        head = other.head;
    tail = other.tail;
    other.head = other.tail = nullptr;
}

void lichavo::mergekeep(const lichavo& other) {
    // The copies end at other's last node as it stood: merging a list into itself doubles it once.
    const lichanode* end = other.tail;
    for (const lichanode* p = other.head; p; p = p->next) {
        padd(p->text);
        if (p == end) break;
    }
}

void lichavo::movesi(lichavo& other, lichatestfn fn) {
    lichanode** link = &head;
    tail = nullptr;
    while (lichanode* p = *link) {
        if (&other != this && fn(p->text)) {
            *link = p->next;
            p->next = nullptr;
            if (other.tail)
                other.tail->next = p;
            else
                other.head = p;
            other.tail = p;
        } else {
            tail = p;
            link = &p->next;
        }
    }
}

void lichavo::moveitemto(lichavo& other, short n) {
    char* t = adr(n);
    if (!t) return;
    char* copy = heapnew(t);
    kill(n);
    other.zadd(copy);
}

void lichavo::swapwith(lichavo& other) {
    lichanode* t = head;
    head = other.head;
    other.head = t;
    t = tail;
    tail = other.tail;
    other.tail = t;
}

void swaplicha(lichavo& a, lichavo& b) { a.swapwith(b); }

short lichaselec(short mode, lichavo& a, const lichavo& b, lichavo* c) {
    int count = 0;
    for (short n = a.effectif(); n >= 1; n--) {
        bool held = holds(b, a.adr(n));
        if (held != ((mode & 1) != 0)) continue;
        count++;
        char* copy = heapnew(a.adr(n));
        if (mode & 2) a.kill(n);
        if (c) {
            if (mode & 4)
                c->pinsertone(copy);
            else
                c->padd(copy);
        }
        delete[] copy;
    }
    return toshort(count);
}

// ---- With comma texts ----

void lichavo::copytogstring(gstring& g) const {
    char* r = new char[static_cast<size_t>(totalong(1)) + 1];
    char* w = r;
    for (lichanode* p = head; p; p = p->next) {
        size_t l = std::strlen(p->text);
        std::memcpy(w, p->text, l);
        w += l;
        *w++ = ',';
    }
    *w = 0;
    g.affect(r);
}

void lichavo::movetogstring(gstring& g) {
    copytogstring(g);
    clear();
}

void lichavo::setfromgskill(gstring& g) {
    clear();
    if (!g.text) return;
    while (*g.text) zadd(heapdepilemot(g.text));
}

void lichavo::setfromgskeep(const gstring& g) {
    gstring copy;
    copy.set(g.text);
    setfromgskill(copy);
}

// ---- With files ----

// The lines are gathered apart and joined to the list only once the file was read to its end: the part
// of a file read before a failure is not the file.
static byte addfromfile(lichavo& list, const char* path, bool keepempty) {
    lecteurfichier f(path);
    if (!f.ouvert()) return 0;
    lichavo lines;
    byte eof = 0;
    while (!eof) {
        char* line = f.ligne(&eof);
        if (keepempty || *line)
            lines.zadd(line);
        else
            delete[] line;
    }
    if (f.echec()) return 0;
    list.mergeclean(lines);
    return 1;
}

byte lichavo::addfromfilebkill(const char* path) { return addfromfile(*this, path, false); }

byte lichavo::addfromfilebkeep(const char* path) { return addfromfile(*this, path, true); }

byte lichavo::copytofile(FILE* file) const {
    if (!file) return 0;
    for (lichanode* p = head; p; p = p->next)
        if (!ecriligne(file, p->text)) return 0;
    return 1;
}

byte lichavo::copytofile(const char* path) const {
    FILE* f = nullptr;
    openout(&f, path);
    if (!f) return 0;
    byte ok = copytofile(f);
    if (std::fclose(f) != 0) ok = 0;
    return ok;
}

// The list is emptied only when every line was written, so a failed write loses nothing.
byte lichavo::movetofile(FILE* file) {
    if (!copytofile(file)) return 0;
    clear();
    return 1;
}

byte lichavo::movetofile(const char* path) {
    if (!copytofile(path)) return 0;
    clear();
    return 1;
}

byte lichavo::poptofile(FILE* file) {
    if (!ecriligne(file, head ? head->text : "")) return 0;
    if (head) kill(1);
    return 1;
}

// ---- Trace: the trace facility writes nothing ----

void lichavo::direlisteb(const char* title) const {
    char* model = heapnew("//", title, "  ");
    direlistea(model);
    delete[] model;
}

void lichavo::direlistea(const char* model) const { direleger(model); }

void lichavo::direleger(const char*) const {}
