// Byte translation tables and the code page 1252 accent strippers.
#include "foundation/traducara.h"

#include <cstring>

#include "foundation/gstring.h"

// Recodes single-byte texts in place through a 256-entry table that starts as the identity, and
// strips accents with two such tables. Codes are first brought into 0..255, since a negative char
// would index outside the table. Settings accumulate in a table until clear() and apply when
// translat() runs. The accent strippers hold their tables in function statics, filled on the first
// call and reused afterwards.
short charpositif(short c)
{
    return c < 0 ? (short)(c + 256) : c;
}

// 233 becomes -23, and -200 becomes 56.
short charnegatoupos(short c)
{
    if (c >= 128) c = (short)(c - 256);
    if (c < -128) c = (short)(c + 256);
    return c;
}

// Shifts by 256 once only: -1 gives 255 and 300 gives 44, but 600 gives 344, still out of range.
short goodoc(short c)
{
    if (c < 0) return (short)(c + 256);
    if (c >= 256) return (short)(c - 256);
    return c;
}

// The table index of a character as it sits in a text, whatever the signedness of char.
static inline unsigned char codeof(char c)
{
    return (unsigned char)charpositif((short)(signed char)c);
}

clatraducara::clatraducara()
{
    clear();
}

clatraducara::clatraducara(const char* from, const char* to)
{
    clear();
    settable(from, to);
}

clatraducara::~clatraducara()
{
    scratch();
}

void clatraducara::clear()
{
    controle = 0;
    for (int i = 0; i < 256; i++) table[i] = (unsigned char)i;
}

void clatraducara::scratch()
{
    clear();
}

void clatraducara::settable(const char* from, const char* to)
{
    if (from == nullptr || to == nullptr || from[0] == 0) return;
    size_t n = strlen(from);
    if (strlen(to) != n) return;
    for (size_t i = 0; i < n; i++) {
        unsigned char a = codeof(from[i]);
        unsigned char b = codeof(to[i]);
        // When a character occurs twice in from, its last pair wins.
        table[a] = b;
        if (a < 32 || b < 32) controle = 1;
    }
}

void clatraducara::pokechar(short from, short to)
{
    // Codes outside the signed and unsigned views of a byte name no entry: nothing is changed.
    if (from < -128 || from > 255 || to < -128 || to > 255) return;
    table[charpositif(from)] = (unsigned char)charpositif(to);
}

void clatraducara::translat(char* text)
{
    if (text == nullptr) return;
    // Each byte is looked up once, so a table that swaps two letters works without chaining.
    for (char* p = text; *p != 0; p++) *p = (char)table[codeof(*p)];
}

void clatraducara::translat(char* text, const char* from, const char* to)
{
    // The new pairs stay in the table after this call.
    settable(from, to);
    translat(text);
}

// True when the table is a permutation. Mapping only 'a' to 'b' fails, as 'b' is then reached
// twice and 'a' never.
byte clatraducara::isinversable()
{
    int count[256] = {0};
    for (int i = 0; i < 256; i++) count[table[i]]++;
    for (int i = 0; i < 256; i++) {
        if (count[i] != 1) return 0;
    }
    return 1;
}

void clatraducara::givetrachaines(gstring& from, gstring& to)
{
    // Codes 32..255 make at most 224 entries, plus the NUL.
    char a[225];
    char b[225];
    int n = 0;
    for (int i = 32; i < 256; i++) {
        int e = table[i];
        if (e >= 32 && e != i) {
            a[n] = (char)i;
            b[n] = (char)e;
            n++;
        }
    }
    a[n] = 0;
    b[n] = 0;
    from.set(a);
    to.set(b);
}

// Fills an accent table on its first use, then applies it.
static void appliquer(clatraducara& traccents, byte& pret, const char* avant, const char* apres, char* text)
{
    if (!pret) {
        traccents.settable(avant, apres);
        pret = 1;
    }
    traccents.translat(text);
}

void killmajaccents(char* text)
{
    static const char avant[] = "\xC1\xC0\xC4\xC2\xC9\xCA\xC8\xCB\xCE\xCF\xD4\xD6\xDB\xDC";
    static const char apres[] = "AAAAEEEEIIOOUU";
    static clatraducara traccents;
    static byte pret = 0;
    appliquer(traccents, pret, avant, apres, text);
}

void killminaccents(char* text)
{
    static const char avant[] =
        "\xE1\xE0\xE2\xE4\xE9\xE8\xEA\xEB\xED\xEE\xEF\xF3\xF4\xF6\xFA\xF9\xFB\xFC\xF1";
    static const char apres[] = "aaaaeeeeiiiooouuuun";
    static clatraducara traccents;
    static byte pret = 0;
    appliquer(traccents, pret, avant, apres, text);
}

void killtousaccents(char* text)
{
    // The order is free, since neither table produces a letter the other one changes.
    killmajaccents(text);
    killminaccents(text);
}
