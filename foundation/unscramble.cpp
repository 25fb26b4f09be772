// Unscrambler of stored literals: substitution, half reversal and odd/even interleave, and older variants.
#include "foundation/unscramble.h"

#include <cstring>

#include "foundation/gstring.h"
#include "foundation/scalars.h"
#include "foundation/textsearch.h"
#include "foundation/traducara.h"

char _rivucrypzone[152];

namespace {

const int maxstored = 151;

int textlength(const char* text) { return text ? (int)std::strlen(text) : 0; }

}  // namespace

// The build's scrambler (tools/litscramble.cpp) applies the inverse steps with the same alphabets; the
// round-trip test of every stored literal keeps the two in step.
void rivuvigenerinit(gstring& first, gstring& second) {
    // Typographic punctuation of code page 1252: ellipsis, quotes, dashes; then euro and the caron and
    // ligature letters.
    static const char xdiv[] = "\x85\x91\x92\x93\x94\x96\x97";
    static const char minusavant[] = "\x80\x8A\x8C\x8E\x9A\x9C\x9E\x9F";
    const short dropped = 38;
    gstring run;
    first.setsuite(0x20, 0x7E);    // printable ASCII, blank included
    first.cat(run.setsuite(0xC0, 0xFF));   // accented letters
    first.cat(run.setsuite(0xA0, 0xBF));   // Latin-1 signs
    first.cat(xdiv, minusavant);
    gstring doubled;
    doubled.set(first.text, first.text);
    strinverse(doubled.text);
    second.setmid(doubled.text, (short)(dropped + 1), (short)first.len());
}

void rivuvigeneroff(char* text) {
    static clatraducara travovigoff;
    static byte pret = 0;
    if (!pret) {
        gstring first;
        gstring second;
        rivuvigenerinit(first, second);
        travovigoff.settable(second.text, first.text);
        pret = 1;
    }
    travovigoff.translat(text);
}

void inversemoities(char* text) {
    int n = textlength(text);
    if (n < 3) return;
    int half = n / 2;
    xinverselong(text, (short)half);
    xinverselong(text + half, (short)(n - half));
}

void pairimpairoff(char* text) {
    int n = textlength(text);
    if (n < 2) return;
    char local[152];
    char* copy = n < (int)sizeof local ? local : new char[n + 1];
    std::memcpy(copy, text, n + 1);
    int k = 0;
    for (int p = 1; p < n; p += 2) text[p] = copy[k++];
    for (int p = 0; p < n; p += 2) text[p] = copy[k++];
    if (copy != local) delete[] copy;
}

char* decryprivu(const char* stored) {
    _rivucrypzone[0] = 0;
    int n = textlength(stored);
    if (n > maxstored) return _rivucrypzone;
    std::memcpy(_rivucrypzone, stored ? stored : "", n + 1);
    rivuvigeneroff(_rivucrypzone);
    inversemoities(_rivucrypzone);
    pairimpairoff(_rivucrypzone);
    return _rivucrypzone;
}

const char* noncrypte(const char* text) { return text; }

// ---- Older variants ----

namespace {

// Where each of the seven bytes of a block goes in the older block formats, and the lowering of each.
const int blockorder[7] = {3, 6, 0, 4, 1, 5, 2};
const int blocklowering[7] = {1, 3, 2, 1, 3, 2, 1};
const char oldquote = '^';    // stands for the double quote in the older text format
const int namelowering = 5;   // older name format: every byte lowered by this ...
const int nameparity = 1;     // ... then raised on even positions and lowered on odd ones by this

}  // namespace

void vogridecodage(char* text) {
    int n = textlength(text);
    if (n < 7) return;
    char* out = new char[n + 1];
    int k = 0;
    int at = 0;
    for (; n - at > 6; at += 7) {
        for (int i = 0; i < 7; i++) out[k++] = text[at + blockorder[i]];
    }
    while (at < n) out[k++] = text[at++];
    out[k] = 0;
    std::memcpy(text, out, k + 1);
    delete[] out;
}

void votexdecodage(char* text) {
    int n = textlength(text);
    if (n == 0) return;
    for (int i = 0; i < n; i++) {
        if (text[i] == oldquote) text[i] = '"';
    }
    gstring out;
    int at = 0;
    for (; n - at > 6; at += 7) {
        for (int i = 0; i < 7; i++) {
            int p = blockorder[i];
            out.cat(vicara((short)(unsigned char)(text[at + p] - blocklowering[p])));
        }
    }
    for (int i = n - 1; i >= at; i--) out.cat(vicara((short)(unsigned char)text[i]));
    // The result is never longer than the text: a byte that became 0 is dropped.
    std::memcpy(text, out.text, out.len() + 1);
}

void vogridecryptenom(gstring& out, const char* stored) {
    out.set(stored ? stored : "");
    int n = out.len();
    for (int i = 0; i < n; i++) {
        int c = (unsigned char)out.text[i] - namelowering;
        c += (i % 2 == 0) ? nameparity : -nameparity;
        out.text[i] = (char)c;
    }
    strinverse(out.text);
}

void tratables(short, const char*) {}
void tratables(short, const char*, const char*) {}
void tratables(const char*) {}
void tratables(const char*, const char*) {}
void tratables(const char*, const char*, const char*) {}
