// Searching, comparing, ASCII case folding, character edits, reversing, numbers in texts and composing.
#pragma once

#include "foundation/basetypes.h"

class gstring;

// Character ranges: pairs lo, hi (signed byte comparison).
extern const char _sequalpha[];       // "AZaz"
extern const char _sequalphanu[];     // "AZaz09"
extern const char _sequalphanusou[];  // "AZaz09__"
extern const char _seqlettrehexa[];   // "AFaf"
extern const char _seqcharhexa[];     // "AFaf09"

// Sort mode of plusgrandselon(a, b); always 0.
extern short _trifumodalpha;

// Searching: 1-based positions, 0 when nothing is found.
short potrouvumot(const char* s, const char* w);     // ASCII case ignored
short potrouvemot(const char* s, const char* w);     // exact
short trouvudernier(const char* s, const char* w);
short trouvedernier(const char* s, const char* w);
char* justapres(char* s, const char* w);             // just after the first w; s's end when absent
const char* justapres(const char* s, const char* w);
short ascpo(const char* s, char c);
short nbaski(char c, const char* s);
short nombredevant(const char* s, const char* ranges);
byte inseq(char c, const char* ranges);
byte verify(const char* s, const char* set);
byte estunchiffre(char c);

// Prefixes and suffixes (ASCII case ignored).
byte debuli(const char* s, const char* p);
byte debulideux(const char* s, const char* p, const char* q);
short debuliqui(const char* s, const char* list);
byte finli(const char* s, const char* p);
byte debute(char* s, const char* p);
short debutequi(char* s, const char* list);

// Equality and order: 1 when the first is greater, 2 when smaller, 0 when equal.
byte strugal(const char* a, const char* b);
byte strugal(const char* a, const char* b, const char* c);
byte strudiff(const char* a, const char* b);
byte plusgrandnor(const char* a, const char* b);
byte plusgrandalphanu(const char* a, const char* b);
byte plusgrandint(int a, int b);
byte plusgrandselon(short mode, const char* a, const char* b);
byte plusgrandselon(const char* a, const char* b);

// Case, characters and printable forms (in place unless said).
char carmaju(char c);
char carminu(char c);
char* strmaju(char* s);
char* strminu(char* s);
void charemplace(char* s, char a, char b);
void charemplace(char* s, const char* p);
void translatold(char* s, const char* from, const char* to);
void charkill(char* s, char c);
void charkilldoubles(char* s);
void sanspourcent(char* s);
void quotapostrophe(char* s);
void killcecedille(char* s);
void decimenleve(char* s);
void psptonombreux(char* s, short n);
char caraffi(char c);
void stringaffi(const char* src, short n, char* dst);   // dst needs n + 1 bytes
char* accolascii(gstring& g, const char* s);

// Reversing in place.
void strinverse(char* s);
void xinverse(char* s, short i, short j);     // 0-based positions
void midinverse(char* s, short i, short j);   // 1-based positions
void xinverselong(char* s, short n);

// Numbers read from texts.
int valdeci(const char* s);
int str2int(const char* s);
int midval(const char* s, short pos, short n);

// Composing into a caller buffer (sized by the caller, parts not null and not overlapping dst).
char* composer(char* dst, const char* a);
char* composer(char* dst, const char* a, const char* b);
char* composer(char* dst, const char* a, const char* b, const char* c);
char* composer(char* dst, const char* a, const char* b, const char* c, const char* d);
char* composer(char* dst, const char* a, const char* b, const char* c, const char* d, const char* e);
char* composer(char* dst, const char* a, const char* b, const char* c, const char* d, const char* e,
               const char* f);
// Composing into a gstring; the parts may point into g.
char* dans(gstring& g, const char* a, const char* b);
char* dans(gstring& g, const char* a, const char* b, const char* c);
char* dans(gstring& g, const char* a, const char* b, const char* c, const char* d);
char* atend(char* s);
const char* atend(const char* s);
