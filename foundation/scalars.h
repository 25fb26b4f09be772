// Small value operations, the shared ring of temporary number texts, clock and date texts.
#pragma once

#include <ctime>

#include "foundation/basetypes.h"

class lichavo;

// The ring of temporary number texts: a text lives until the ring wraps over it.
extern char _globazonint[150];
extern short _zonused;
extern char* _ptreste;

char* ptglobazecrit(short n);            // room for n bytes (restarts the ring when they do not fit)
char* ptglobazosuivante(char* text);     // closes the text just written there; returns it

char* vi(int n);
char* vi(int n, short w);                // zero-padded to w, then cut to its last w characters
char* vflo(float x);                     // "%f"
char* vilong(long long n);
char* xnombreux(int n);                  // "s" for 2 or more
char* vicara(short c);
char* vouinon(int n);                    // "oui" / "non"
char* vouinon(int n, const char* mode);  // "U": upper case, "1": first letter only

// The integer at the start of a number text, read as a comma field's integer is (blanks, minus signs,
// digits, up to the first other character): 1 with *value set when it fits an int; 0 with *value 0 when
// its digits go beyond the int range, a number then refused whole rather than wrapped into range.
byte entierlu(const char* text, int* value);

// Logical tests and comparisons.
byte azero(int n);
byte azero(short n);
byte non(int n);
byte non(short n);
byte non(char n);
byte nonzero(int n);
byte nonzero(short n);
byte shortegaux(short a, short b);
byte integaux(int a, int b);
byte estpair(int n);
byte estimpair(int n);
byte dansinter(int x, int lo, int hi);
byte dansinter(int x, int lo1, int hi1, int lo2, int hi2);
short valautre(short x, short a, short b);

// Arithmetic.
int maxint(int a, int b);
int maxint(int a, int b, int c);
int minint(int a, int b);
int minint(int a, int b, int c);
int pseudodistance(int x1, int y1, int x2, int y2);
int bndsrot(int x, int lo, int hi);
int bndslim(int x, int lo, int hi);
int modulo(int a, int b);
int divint(int a, int b);
int ybrandom(int a, int b);
float radeg(float x);
short floatopix(float x);
short nbchiffrint(int n);

// Swaps through addresses.
void swaplong(long* a, long* b);
void swapint(int* a, int* b);
void swapshort(short* a, short* b);
void swapchar(char* a, char* b);
void swapstring(char* a, char* b);       // each buffer must hold the longer text
void swapzochar(char* a, char* b, int n);

// Point arrays: same layout as the Windows point record (two 32-bit coordinates).
struct ybpoint {
    int x;
    int y;
};
void translapoint(const ybpoint* src, ybpoint* dst, short n, short dx, short dy);
void invertical(const ybpoint* src, ybpoint* dst, short n);

// Texts into caller buffers.
void chifformat(char* out, int n);                   // "%0<digits>d"; out holds 8 bytes
short strhexa(char* out, short w, int n);            // returns the number of digits written
short strhexacat(char* out, short w, int n);
void ecrita4mj(char* out, short y, short m, short d);  // "%04d%02d%02d"; out holds 9 bytes

// Clock and dates.
extern char _sysjour[9];
extern char _sysheure[7];
extern char _sysheurmi[5];
extern const char _refhexa[17];

void recupheure();
void recupheuretm(const struct tm* lt);  // the clock texts from a broken-down local time
// Mode 0 UTC, mode 1 local time; 1 when converted, else 0 with every output 0.
byte long2date(short mode, int t, int* year, int* month, int* day, int* hour, int* minute,
               int* second, int* weekday, int* yearday);
void datefromlong(char* out, short mode, int t);     // "yyyymmdd-hhmmss"; out holds 16 bytes
void newdataffi(char* out, short mode, const char* date);  // "jj-xxx-aaaa" (mode 3) or "jj-mm-aaaa"; 12 bytes
void consodate(char* out);                           // e.g. "17-DEC-2026 - 11h08"; out holds 20 bytes

// Copies of text with the marker replaced by each number from..to.
byte expansenum(lichavo& list, const char* text, const char* marker, int from, int to, short width);
byte expansannee(lichavo& list, const char* text, const char* options);

void randominit();
void globinitrandinit();
