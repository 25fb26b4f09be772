// Trace calls that do nothing, the scratch pool of wi- texts, console-key decoding and the FNTEX converter.
#include "foundation/trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/textsearch.h"

// ---- Trace ----

char _fitrace[61] = "";

namespace {
// Kept only so that dhiregetmarge can return what dhiresetmarge stored; no trace call reads it.
short margetrace = 0;
}

// Both arguments are ignored. Only the first byte of zone is set, which is enough to make it an
// empty text.
traclasse::traclasse(short, short) : bloque(0), ecrit(0), niveau(1) { zone[0] = 0; }
traclasse::~traclasse() { lignes.clear(); }
void traclasse::setfichier(const char*) {}
void traclasse::limite(short) {}
void traclasse::bloquecrire() {}
void traclasse::laissecrire() {}
void traclasse::tradhire(const char*) {}
void traclasse::tradhire(int, const char*) {}
void traclasse::tradhire(const char*, const char*) {}
void traclasse::direlicha(const lichavo&) {}
void traclasse::zoninfo() {}
void traclasse::ecrilithrace() {}

void dhire(int, const char*) {}
void dhire(int, const char*, const char*, const char*, const char*, const char*) {}
void dhire(int, const char*, const char*) {}
void dhire(const char*, const char*, const char*, const char*, const char*) {}
void dhire(const char*, const char*) {}
void dhire(const char*) {}
void bloquedire() {}
void bloquedire(const char*) {}
void laissedire() {}
void bloquedhire() {}
void laissedhire() {}
void dhiresetmarge(short n) { margetrace = n; }
short dhiregetmarge() { return margetrace; }
void cestadire(int, int, const char*) {}
void cestadire(int, int, const char*, const char*) {}
void cestadire(int, int, const char*, const char*, const char*) {}
void cestadire(int, int, const char*, const char*, const char*, const char*) {}

// Returns s, not the date, so the call can wrap a text in an expression. Year 2024, month 3, day 7
// is traced as "2024-03-07".
const char* diredate(const char* s, int y, int m, int d) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
    dhire(s, buf);
    return s;
}

void diretrait(int n, char c) {
    // The length is held to 0..32000 before the cast, since 40000 would turn negative as a short.
    char* ligne = heapline((short)(n > 0 ? (n > 32000 ? 32000 : n) : 0), c);
    dhire(ligne);
    delete[] ligne;
}

void direlistea(const char* s, const char* list) {
    char* copie = heapnew(list);
    // heapdepilemot takes fields off the text it is given, so the loop eats a private copy and
    // list stays whole. Each field is a heap block of its own, freed before the next is taken.
    while (*copie) {
        char* champ = heapdepilemot(copie);
        dhire(s, champ);
        delete[] champ;
    }
    delete[] copie;
}

const char* dirint(const char* s, int n, const char* s2) {
    // The longest int, "-2147483648", takes 11 characters and the NUL, so 16 bytes hold any value.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", n);
    dhire(s, buf, s2, "", "");
    return s;
}

int direcran(int n, const char* s) {
    // A null s prints an empty line, because printf has no defined result for a null %s.
    std::printf("%s\n", s ? s : "");
    dhire(n, s);
    return n;
}

// ---- Scratch pool ----

lichavo _lichawi;
// A mark is the element count written in decimal, as this list holds texts.
ybliste _gpilewi;
short _wiprofondeur = 0;

namespace {

// Walks the whole list at each call, as no count is kept beside it.
int comptewi() {
    int n = 0;
    for (const lichavo::lichanode* p = _lichawi.head; p; p = p->next) n++;
    return n;
}

// Adopts a heap block as the newest element and returns its text.
char* adopte(char* block) {
    // From here the pool owns the block, and wirest releases it with delete[], so it must come
    // from new[].
    _lichawi.zpush(block);
    return _lichawi.head->text;
}

// The format must take exactly one int. With the formats used here the longest result is
// "-2147483648,", 12 characters and the NUL.
char* formate(const char* format, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, n);
    return adopte(heapnew(buf));
}

// A copy of the last w characters of s (s itself when shorter).
char* derniers(char* s, int w) {
    int l = (int)std::strlen(s);
    // Moving w + 1 bytes brings the NUL along, and memmove is needed as the two ranges may
    // overlap. "12345" with w 4 moves 5 bytes from offset 1 and gives "2345".
    if (l > w) std::memmove(s, s + l - w, w + 1);
    return s;
}

char* aligne(short w, const char* s, bool droite) {
    const char* t = s ? s : "";
    int l = (int)std::strlen(t);
    // The field grows to fit a longer text, so nothing is cut and blancs cannot go negative. "abc"
    // in width 5 gets two blanks; in width 2 it stays "abc".
    int largeur = w > l ? w : l;
    char* block = new char[largeur + 1];
    int blancs = largeur - l;
    if (droite) {
        std::memset(block, ' ', blancs);
        std::memcpy(block + blancs, t, l);
    } else {
        std::memcpy(block, t, l);
        std::memset(block + l, ' ', blancs);
    }
    block[largeur] = 0;
    return adopte(block);
}

}  // namespace

void wirest(int n) {
    // A negative n would make surplus exceed the element count and pop from an empty pool.
    if (n < 0) n = 0;
    for (int surplus = comptewi() - n; surplus > 0; surplus--) delete[] _lichawi.pop();
}

// Ends the life of every pointer the producers returned. Marks in _gpilewi stay; one larger than
// the current count later frees nothing.
void wiraz() { wirest(0); }

// Pairs with wireset and may be nested. With 3 texts in the pool the mark is "3"; after two more,
// wireset frees those two and keeps the first 3.
void wimemo() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", comptewi());
    _gpilewi.push(buf);
}

void wireset() {
    if (_gpilewi.isempty()) return;
    char* marque = _gpilewi.pop();
    int n = std::atoi(marque);
    delete[] marque;
    wirest(n);
}

// Emptying happens on entry to the outermost message, not on exit, so texts outlive wimessagefin
// until the next outermost message starts.
void wimessagedebut() {
    if (_wiprofondeur <= 0) {
        _wiprofondeur = 0;
        wiraz();
    }
    _wiprofondeur++;
}

void wimessagefin() {
    // Frees nothing. The test keeps an unmatched call from driving the depth below zero.
    if (_wiprofondeur > 0) _wiprofondeur--;
}

char* wi(int n) { return formate("%d", n); }
char* wivg(int n) { return formate("%d,", n); }

char* wicara(short c) {
    char* block = new char[2];
    block[0] = (char)c;
    block[1] = 0;
    return adopte(block);
}

// Keeps the last two characters after padding: 7 gives "07" and 2024 gives "24".
char* fnc2(int n) { return derniers(formate("%02d", n), 2); }
char* fnc4(int n) { return derniers(formate("%04d", n), 4); }

char* wigauche(short w, const char* s) { return aligne(w, s, false); }
char* widroite(short w, const char* s) { return aligne(w, s, true); }

char* wizotemp(short n) {
    char* block = new char[(n > 0 ? n : 0) + 1];
    block[0] = 0;
    return adopte(block);
}

char* wizo(const char* a) { return adopte(heapnew(a)); }
char* wizo(const char* a, const char* b) { return adopte(heapnew(a, b)); }
char* wizo(const char* a, const char* b, const char* c) { return adopte(heapnew(a, b, c)); }
char* wiselon(short flag, const char* a, const char* b) { return adopte(heapnew(flag ? a : b)); }

// Walks the arguments twice, first to measure and then to copy, restarting the list because va_arg
// consumes it. Null texts count as empty, but each argument must really be a char pointer, as
// nothing converts it.
char* wizobis(int n, ...) {
    std::va_list args;
    va_start(args, n);
    size_t total = 0;
    for (short i = 0; i < n; i++) {
        const char* s = va_arg(args, const char*);
        total += s ? std::strlen(s) : 0;
    }
    va_end(args);
    char* block = new char[total + 1];
    char* w = block;
    va_start(args, n);
    for (short i = 0; i < n; i++) {
        const char* s = va_arg(args, const char*);
        size_t l = s ? std::strlen(s) : 0;
        if (l) std::memcpy(w, s, l);
        w += l;
    }
    va_end(args);
    *w = 0;
    return adopte(block);
}

// ---- Console keys ----

int touchemaju(int code, short upper) {
    if (upper && code >= 'a' && code <= 'z') return code - 'a' + 'A';
    return code;
}

// A prefixed key costs two calls of lire, and its second code is not upper-cased: 224 then 72
// gives 4072, 0 then 59 gives 1059. The offsets keep these keys apart from plain character codes.
short lectouchemieux(int (*lire)(), short upper) {
    int code = lire();
    if (code == 224) return (short)(lire() + 4000);
    if (code == 0) return (short)(lire() + 1000);
    return (short)touchemaju(code, upper);
}

// ---- Expression text ----

namespace {

const char* sautblancs(const char* p) {
    while (*p == ' ') p++;
    return p;
}

// Skips a "," separator and the blanks around it.
const char* sautseparateur(const char* p) {
    p = sautblancs(p);
    // Only one comma is taken. A second one is left for traitefntex, which rejects it as an
    // unknown item.
    if (*p == ',') p = sautblancs(p + 1);
    return p;
}

}  // namespace

// Reads item by item, appending to out: FNTEX("ab",xvg,"c") gives "ab,c". On a 0 return, out keeps
// what was converted before the bad item.
byte traitefntex(gstring& out, const char* text) {
    const char* t = text ? text : "";
    if (!debuli(t, "FNTEX(")) {
        out.set(t);
        return 1;
    }
    out.clear();
    // 6 is the length of "FNTEX(".
    const char* p = sautblancs(t) + 6;
    for (;;) {
        p = sautblancs(p);
        if (debuli(p, "xvg")) {
            out.cat(",");
            p = sautseparateur(p + 3);
        } else if (*p == '"') {
            const char* fin = std::strchr(p + 1, '"');
            // A quoted part ends at the very next double quote; there is no escape for one inside
            // it.
            if (!fin) return 0;
            size_t l = (size_t)(fin - p - 1);
            char* part = new char[l + 1];
            std::memcpy(part, p + 1, l);
            part[l] = 0;
            out.cat(part);
            delete[] part;
            p = sautseparateur(fin + 1);
        } else if (debuli(p, "vi(")) {
            const char* fin = std::strchr(p, ')');
            if (!fin) return 0;
            p = fin + 1;
        } else if (*p == ')') {
            // Success comes only through the closing parenthesis, and what follows it is not
            // examined.
            return 1;
        } else {
            // The end of the text also lands here, so a missing ")" fails instead of running past
            // the NUL.
            return 0;
        }
    }
}
