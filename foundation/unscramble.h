// Run-time unscrambling of the literals stored scrambled in the program, and the marker of plain literals.
#pragma once

#include "foundation/basetypes.h"

class gstring;

// Receives the input of decryprivu and holds its result: at most 151 characters and the NUL.
extern char _rivucrypzone[152];

// The plain text of a stored literal, in _rivucrypzone (valid until the next call). An input longer than
// 151 bytes, or a null one, gives "".
char* decryprivu(const char* stored);
// A literal kept plain: returned unchanged, so that plain and stored literals read alike where used.
const char* noncrypte(const char* text);

// The three steps of decryprivu, each in place on a NUL-terminated text.
void rivuvigeneroff(char* text);    // substitution through the table built from the two alphabets
void inversemoities(char* text);    // each half reversed (the longer half second)
void pairimpairoff(char* text);     // input characters to the odd positions first, then the even ones
// The two alphabets: the second is a permutation of the first.
void rivuvigenerinit(gstring& first, gstring& second);

// Older unscramblers, kept for texts of earlier editions.
void vogridecryptenom(gstring& out, const char* stored);
void vogridecodage(char* text);     // blocks of seven bytes reordered
void votexdecodage(char* text);     // blocks of seven bytes lowered and reordered, the rest reversed
// Table setups of earlier editions; they do nothing now.
void tratables(short n, const char* a);
void tratables(short n, const char* a, const char* b);
void tratables(const char* a);
void tratables(const char* a, const char* b);
void tratables(const char* a, const char* b, const char* c);
