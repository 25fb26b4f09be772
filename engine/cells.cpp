// Cell and segment names: normal forms, letter maps for turns and mirrors, and shifts of names.
#include "engine/cells.h"

#include <cstring>

#include "engine/lattice.h"
#include "foundation/heapstr.h"

// Turns, mirrors and normalises lattice names purely as text. A turn or mirror fills its letter
// map on first use, then translates the name in place without normalising it. A normal form copies
// the name into one shared scratch buffer and rewrites its ending there; the full forms then pass
// the path through _topochemin and join it to the suffix in the output. The maps, the scratch
// buffer and _topochemin are shared and unlocked, so calls must not overlap between threads.
clatraducara _rotavosoixante;
clatraducara _rotavocentvingt;
clatraducara _rotavodemitour;
clatraducara _symexaghoriz;
clatraducara _symexagverti;
byte _rotavosoixanteok = 0;
byte _rotavocentvingtok = 0;
byte _rotavodemitourok = 0;
byte _symexaghorizok = 0;
byte _symexagvertiok = 0;

namespace {

// Targets pair with this text position by position, so they need the same 13 characters, with the
// dash kept in the middle.
const char ksource[] = "ABCDEF-abcdef";

// One scratch buffer reused by every normal form; it only grows.
char* _scratch = nullptr;
size_t _scratchroom = 0;

// Room for n characters and the terminator, doubled from 64: n = 200 needs 201 and gets 256.
// Growth drops the old contents, so pointers from earlier calls become invalid.
char* scratchfor(size_t n) {
    if (n + 1 > _scratchroom) {
        size_t room = _scratchroom ? _scratchroom : 64;
        while (room < n + 1) room *= 2;
        delete[] _scratch;
        _scratch = new char[room];
        _scratchroom = room;
    }
    return _scratch;
}

// out = a followed by b, reusing out's buffer when its text is long enough. Neither may point into out.
void setjoined(gstring& out, const char* a, size_t na, const char* b, size_t nb) {
    size_t n = na + nb;
    // The current text's length is the only measure of room used here, so a buffer that once held
    // more may still be replaced.
    char* w = (out.text && std::strlen(out.text) >= n) ? out.text : out.affect(new char[n + 1]);
    std::memcpy(w, a, na);
    std::memcpy(w + na, b, nb);
    w[n] = 0;
}

// Copies name into the scratch buffer with room for `extra` more characters; returns its length.
size_t copyname(const char* name, size_t extra, char** buf) {
    // A null name is treated as an empty one.
    if (!name) name = "";
    size_t n = std::strlen(name);
    *buf = scratchfor(n + extra);
    std::memcpy(*buf, name, n + 1);
    return n;
}

// Replaces the last `oldlen` characters of buf (length n) by rep; returns the new length.
size_t replaceend(char* buf, size_t n, size_t oldlen, const char* rep) {
    size_t r = std::strlen(rep);
    // The extra byte copied is the terminator. The text may grow by r - oldlen, which the caller
    // must have reserved through copyname.
    std::memcpy(buf + n - oldlen, rep, r + 1);
    return n - oldlen + r;
}

inline bool endswith3(const char* buf, size_t n, char a, char b) {
    return n >= 3 && buf[n - 3] == ':' && buf[n - 2] == a && buf[n - 1] == b;
}

// Sorted suffix and orientation rewritten in the scratch buffer; returns the length.
size_t cellends(const char* name, char** out) {
    // One spare character is enough, since each rewrite below makes the name one letter longer.
    char* buf;
    size_t n = copyname(name, 1, &buf);
    char* colon = std::strchr(buf, ':');
    if (colon) {
        // Sorting first lets four tests cover both letter orders. The same triangle is then named
        // from another of its corners: "A:CB" becomes "A:BC", then "AC:AF". One rewrite is enough,
        // as each result ends in ":AB" or ":AF".
        trichaine(colon + 1);
        if (endswith3(buf, n, 'B', 'C'))
            n = replaceend(buf, n, 3, "C:AF");
        else if (endswith3(buf, n, 'C', 'D'))
            n = replaceend(buf, n, 3, "D:AB");
        else if (endswith3(buf, n, 'D', 'E'))
            n = replaceend(buf, n, 3, "D:AF");
        else if (endswith3(buf, n, 'E', 'F'))
            n = replaceend(buf, n, 3, "E:AB");
    }
    *out = buf;
    return n;
}

size_t segends(const char* name, char** out) {
    char* buf;
    size_t n = copyname(name, 1, &buf);
    // Requires exactly one letter after the colon, so runs stay as written. The segment is renamed
    // from its other end: "B:E" becomes "BE:B".
    if (n >= 2 && buf[n - 2] == ':') {
        char c = buf[n - 1];
        if (c == 'D')
            n = replaceend(buf, n, 2, "D:A");
        else if (c == 'E')
            n = replaceend(buf, n, 2, "E:B");
        else if (c == 'F')
            n = replaceend(buf, n, 2, "F:C");
    }
    *out = buf;
    return n;
}

// out = the normal path of buf (read up to its first non-path character), then buf from its first colon on.
void normalpathandsuffix(const char* mode, gstring& out, const char* buf, size_t n) {
    const char* colon = std::strchr(buf, ':');
    // Without a colon the suffix starts at the terminator and is empty, so a point yields its path
    // alone.
    const char* suffix = colon ? colon : buf + n;
    _topochemin.setchemin(buf);
    // Only the exact text "C" selects the compact path; null or a longer text such as "CC" gives
    // the decompact one.
    byte compact = (mode && mode[0] == 'C' && mode[1] == 0) ? 1 : 0;
    const char* path = compact ? _topochemin.adrcompacte() : _topochemin.adrdecompacte();
    setjoined(out, path, std::strlen(path), suffix, (size_t)(buf + n - suffix));
}

// The first target wins: once ready is set, later calls leave the table alone.
void maponce(clatraducara& table, byte& ready, const char* target) {
    if (!ready) {
        table.settable(ksource, target);
        ready = 1;
    }
}

// out must hold sizeof ksource bytes. Two steps give "CDEFAB-CDEFAB", because each step also
// upper-cases the second half.
void turnedsource(char* out, int sixties) {
    std::memcpy(out, ksource, sizeof ksource);
    for (int i = 0; i < sixties; i++) vorotasoixantescargot(out);
}

}  // namespace

// ---- Letter maps ----

void vorotasoixantescargot(char* text) {
    if (!text) return;
    for (char* p = text; *p; p++) {
        char c = *p;
        if (c >= 'a' && c <= 'f') c = (char)(c - 'a' + 'A');
        // "F" passes "G" to caracafbon, which has to wrap it to "A". Other characters, such as
        // colons and dashes, stay unchanged.
        if (c >= 'A' && c <= 'F') *p = caracafbon((short)(c + 1));
    }
}

void vorotagausoixante(char* name) {
    // The flag is tested here as well as in maponce, to avoid building the target again on each
    // call. A null name only prepares the map.
    if (!_rotavosoixanteok) {
        char target[sizeof ksource];
        turnedsource(target, 1);
        maponce(_rotavosoixante, _rotavosoixanteok, target);
    }
    if (name) _rotavosoixante.translat(name);
}

void vorotagaucentvingt(char* name) {
    if (!_rotavocentvingtok) {
        char target[sizeof ksource];
        turnedsource(target, 2);
        maponce(_rotavocentvingt, _rotavocentvingtok, target);
    }
    if (name) _rotavocentvingt.translat(name);
}

// Endings can leave the normal form: "A:AB" becomes "D:DE", which chemieuxcase must still rewrite.
void vorotacentquatrevingt(char* name) {
    if (!_rotavodemitourok) {
        char target[sizeof ksource];
        turnedsource(target, 3);
        maponce(_rotavodemitour, _rotavodemitourok, target);
    }
    if (name) _rotavodemitour.translat(name);
}

void vosymethoriz(char* name) {
    // Swaps A with D, B with C, and E with F.
    maponce(_symexaghoriz, _symexaghorizok, "DCBAFE-DCBAFE");
    if (name) _symexaghoriz.translat(name);
}

void vosymetverti(char* name) {
    // Keeps A and D, and swaps B with F and C with E.
    maponce(_symexagverti, _symexagvertiok, "AFEDCB-AFEDCB");
    if (name) _symexagverti.translat(name);
}

// ---- Cells ----

void normafincase(gstring& out, const char* name) {
    char* buf;
    size_t n = cellends(name, &buf);
    setjoined(out, buf, n, "", 0);
}

// The ending is settled before the path because the rewrite may add a letter to the path: ":CB"
// becomes "C:AF", and that "C" must take part in the normal path.
void chemieuxcase(const char* mode, gstring& out, const char* name) {
    char* buf;
    size_t n = cellends(name, &buf);
    normalpathandsuffix(mode, out, buf, n);
}

void chemieuxcasedec(gstring& out, const char* name) { chemieuxcase("D", out, name); }

// Passing the string's own text is possible because cellends copies it to the scratch buffer
// before the output is written.
void chemieuxcasedec(gstring& name) { chemieuxcase("D", name, name.text); }

// ---- Segments ----

void normafinseg(gstring& out, const char* name) {
    char* buf;
    size_t n = segends(name, &buf);
    setjoined(out, buf, n, "", 0);
}

// Same order as for cells: segends can lengthen the path, so the path is normalised afterwards.
void chemieuxseg(const char* mode, gstring& out, const char* name) {
    char* buf;
    size_t n = segends(name, &buf);
    normalpathandsuffix(mode, out, buf, n);
}

void chemieuxsegdec(gstring& out, const char* name) { chemieuxseg("D", out, name); }

void chemieuxsegdec(gstring& name) { chemieuxseg("D", name, name.text); }

// ---- Shift ----

void vodecalage(gstring& out, const char* name, const char* shift) {
    // Shift "B" and name "A:AB" give "BA:AB"; a null argument counts as empty.
    out.set(shift ? shift : "", name ? name : "");
}
