// Parameter list paralivo: name=value lines looked up by key (ASCII case ignored) or by position.
#include "foundation/paralivo.h"

#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/commafields.h"
#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/textsearch.h"

namespace {

// The key text name + "=" as a new heap string.
char* keytext(const char* name) { return heapnew(name, "="); }

// Sum without signed overflow: values wrap like the stored counters they are.
int wrapadd(int a, int b) {
    // Unsigned arithmetic is defined modulo 2^32, so 2147483647 plus 1 comes back as -2147483648.
    return static_cast<int>(static_cast<unsigned int>(a) + static_cast<unsigned int>(b));
}

// The text folded as keys compare: ASCII letters upper-cased.
std::string pliee(const char* s, size_t n) {
    // The explicit length lets premieres fold just the part of a line before its "=".
    std::string k(s, n);
    for (char& c : k) c = carmaju(c);
    return k;
}

// A 16-bit position: past 32,767 a line has none.
short positioncourte(int n) { return n > 32767 ? 0 : static_cast<short>(n); }

}  // namespace

paralivo::paralivo() { lichavo::clear(); }

paralivo::~paralivo() { lichavo::clear(); }

void paralivo::clear() { lichavo::clear(); }

// ---- By key ----

paralivo::lichanode* paralivo::lignede(const char* name, int* n) const {
    // The "=" belongs to the key, so looking up "port" does not stop at "portable=1". The first
    // match wins; later lines with the same key stay hidden from lookups.
    char* key = keytext(name);
    int k = 1;
    lichanode* p = head;
    for (; p && !debuli(p->text, key); p = p->next) k++;
    delete[] key;
    // Positions count from 1 and 0 means absent; the int keeps positions beyond the 16-bit range
    // exact.
    if (n) *n = p ? k : 0;
    return p;
}

short paralivo::xipara(const char* name) const {
    int n = 0;
    lignede(name, &n);
    return positioncourte(n);
}

byte paralivo::paramexiste(const char* name) const { return lignede(name, nullptr) ? 1 : 0; }

short paralivo::conombre(const char* name) const {
    char* key = keytext(name);
    int count = 0;
    for (lichanode* p = head; p; p = p->next)
        if (debuli(p->text, key)) count++;
    delete[] key;
    // Duplicates count too, since setunilipara and merge can add a key that is already there; the
    // result stops at 32767.
    return static_cast<short>(count > 32767 ? 32767 : count);
}

void paralivo::setparam(const char* name, const char* value) {
    // The new line is built before the old text is released, so name and value may point into the
    // line being replaced.
    char* line = heapnew(name, "=", value);
    if (lichanode* p = lignede(name, nullptr)) {
        delete[] p->text;
        // The line keeps its node and position, and further lines with the same key are left as
        // they were.
        p->text = line;
    } else {
        zinsert(line);
    }
}

void paralivo::setbparam(const char* a, const char* b, const char* value) {
    char* name = heapnew(a, b);
    setparam(name, value);
    delete[] name;
}

void paralivo::setival(const char* name, int n) { setparam(name, vi(n)); }

void paralivo::addival(const char* name, int n) { setparam(name, vi(wrapadd(getival(name), n))); }

void paralivo::incremival(const char* name) { addival(name, 1); }

void paralivo::killparam(const char* name) {
    // Removal goes by node, so it also reaches a line past position 32767; one call drops one
    // line.
    if (lichanode* line = lignede(name, nullptr)) killnode(line);
}

short paralivo::getparam(gstring& out, const char* name) const {
    int n = 0;
    lichanode* line = lignede(name, &n);
    if (!line) {
        out.set("");
        return 0;
    }
    char* key = keytext(name);
    char* value = heapnew(line->text);
    // The key is taken off a private copy because the list's own line must stay whole. The copy is
    // then handed to out, so only key is deleted here.
    debute(value, key);
    out.affect(value);
    delete[] key;
    // A line past 32767 still fills out but returns 0, so 0 alone does not prove the name is
    // absent; paramexiste does tell.
    return positioncourte(n);
}

short paralivo::getbparam(gstring& out, const char* a, const char* b) const {
    char* name = heapnew(a, b);
    short n = getparam(out, name);
    delete[] name;
    return n;
}

int paralivo::getival(const char* name) const {
    gstring value;
    getparam(value, name);
    return depilint(value.text);
}

// ---- By position ----

short paralivo::getparam(gstring& out, short n) const {
    const char* line = adr(n);
    if (!line) {
        out.set("");
        return 0;
    }
    const char* eq = std::strchr(line, '=');
    // Only the first "=" separates: "a=b=c" gives "b=c". A line without "=" is given whole.
    out.set(eq ? eq + 1 : line);
    return n;
}

void paralivo::getcode(gstring& out, short n) const {
    const char* line = adr(n);
    const char* eq = line ? std::strchr(line, '=') : nullptr;
    if (!eq) {
        out.set("");
        return;
    }
    // For "Size=12" the "=" is at offset 4, so the code is "Size".
    char* code = heapnewleft(line, static_cast<short>(eq - line));
    out.affect(code);
}

void paralivo::getdeux(gstring& name, gstring& value, short n) const {
    const char* line = adr(n);
    const char* eq = line ? std::strchr(line, '=') : nullptr;
    if (!eq) {
        name.set("");
        value.set("");
        return;
    }
    name.affect(heapnewleft(line, static_cast<short>(eq - line)));
    value.set(eq + 1);
}

int paralivo::getival(short n) const {
    const char* line = adr(n);
    const char* eq = line ? std::strchr(line, '=') : nullptr;
    // Unlike getparam by position, a line without "=" is not read as a value.
    if (!eq) return 0;
    char* value = heapnew(eq + 1);
    int v = depilint(value);
    delete[] value;
    return v;
}

// ---- Whole lines and lists ----

void paralivo::setunilipara(const char* line) { pinsert(line); }

void paralivo::setmultipara(const char* text) {
    char* work = heapnew(text);
    // A text of blanks alone becomes empty here and adds no line.
    ybrtrim(work);
    while (*work) zinsert(heapdepilemot(work));
    delete[] work;
}

// The copies go to the end, unsorted, so for a shared key the line already here still answers
// lookups.
void paralivo::merge(const lichavo& other) { mergekeep(other); }

void paralivo::killtoudata(const char* value) {
    gstring v;
    // Going down keeps the positions still to visit valid, since kill shifts only the later ones.
    for (short n = effectif(); n >= 1; n--) {
        getparam(v, n);
        if (strugal(v.text, value ? value : "")) kill(n);
    }
}

void paralivo::giveall(const char* prefix, lichavo& list) const {
    // The copies end at this list's last node as it stood, so giving a list to itself ends.
    const lichanode* end = tail;
    for (const lichanode* p = head; p; p = p->next) {
        // With prefix "net." the line "port=80" is added as "net.port=80".
        list.padd(prefix, p->text);
        if (p == end) break;
    }
}

// A line belongs to a name without "=" exactly when the text between its leading blanks and its first "="
// is that name, ASCII case ignored; a name holding "=" is looked up on its own.
void paralivo::premieres(paralivo& out, const lichavo& names) const {
    // Names differing only in case fold to one entry, and a single pass over the lines serves them
    // all.
    std::unordered_set<std::string> wanted;
    std::vector<const char*> others;
    for (const lichanode* n = names.head; n; n = n->next) {
        if (std::strchr(n->text, '='))
            others.push_back(n->text);
        else
            wanted.insert(pliee(n->text, std::strlen(n->text)));
    }
    for (const lichanode* p = head; p && !wanted.empty(); p = p->next) {
        const char* s = sansblancsdeb(p->text);
        const char* eq = std::strchr(s, '=');
        if (!eq) continue;
        auto it = wanted.find(pliee(s, static_cast<size_t>(eq - s)));
        if (it == wanted.end()) continue;
        out.padd(p->text);
        // Erasing the name lets only its first line through, the one lignede would find, and ends
        // the pass once every name is served.
        wanted.erase(it);
    }
    // These come after the others, in the order of names.
    for (const char* name : others)
        if (const lichanode* line = lignede(name, nullptr)) out.padd(line->text);
}

void paralivo::tdire(const char*) const {}
