// Byte translation tables (256-entry code maps) and the code page 1252 accent strippers.
#pragma once

#include "foundation/basetypes.h"

class gstring;

// Views of a character code: unsigned 0..255, signed -128..127, and one step back into 0..255.
short charpositif(short c);
short charnegatoupos(short c);
short goodoc(short c);

// What each single-byte code becomes; the identity after clear().
class clatraducara {
public:
    byte controle;              // 1 once settable() mapped from or to a code below 32
    unsigned char table[256];   // entry c is the code that c becomes

    clatraducara();
    clatraducara(const char* from, const char* to);   // identity, then settable(from, to)
    ~clatraducara();

    void clear();
    void scratch();
    // Character i of from becomes character i of to; texts of different lengths change nothing.
    void settable(const char* from, const char* to);
    void pokechar(short from, short to);
    // Applies the table to the text in place, up to its NUL.
    void translat(char* text);
    void translat(char* text, const char* from, const char* to);
    byte isinversable();
    // The printable changes of the table in code order, in the form settable() takes.
    void givetrachaines(gstring& from, gstring& to);
};

// Replace accented capitals, accented small letters, or both, by their plain letters (in place).
void killmajaccents(char* text);
void killminaccents(char* text);
void killtousaccents(char* text);
