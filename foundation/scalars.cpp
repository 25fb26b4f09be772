// Small value operations, the ring of temporary number texts, clock and date texts.
#include "foundation/scalars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/textsearch.h"
#include "foundation/commafields.h"

char _globazonint[150];
short _zonused = 0;
char* _ptreste = _globazonint;

char _sysjour[9] = "aaaammjj";
char _sysheure[7] = "hhmmss";
char _sysheurmi[5] = "hhmm";
const char _refhexa[17] = "0123456789ABCDEF";

static const short ringsize = (short)sizeof(_globazonint);

// ---------------------------------------------------------------- ring

char* ptglobazecrit(short n)
{
    if (n < 1) n = 1;
    if (_zonused <= 0 || _zonused + n + 1 > ringsize) {
        _zonused = 0;
        _ptreste = _globazonint;
    }
    return _ptreste;
}

char* ptglobazosuivante(char* text)
{
    // The text was written at _ptreste; never let the count run past the area.
    int room = ringsize - _zonused;
    int l = 0;
    while (l < room && text[l] != 0) l++;
    if (l >= room) {   // unterminated within the area: close it at the last byte
        l = room - 1;
        text[l] = 0;
    }
    _zonused = (short)(_zonused + l + 1);
    _ptreste = _globazonint + _zonused;
    return text;
}

// Puts a finished text into the ring, reserving at least `reserve` bytes. A text longer than the
// reservation gets room of its own size, so it never runs past the area nor over later texts;
// a text that could not fit the whole area keeps its last characters.
static char* ringput(const char* s, short reserve)
{
    int l = (int)strlen(s);
    if (l > ringsize - 1) {
        s += l - (ringsize - 1);
        l = ringsize - 1;
    }
    short need = reserve > l + 1 ? reserve : (short)(l + 1);
    char* p = ptglobazecrit(need);
    memcpy(p, s, (size_t)l);
    p[l] = 0;
    return ptglobazosuivante(p);
}

char* vi(int n)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%d", n);
    return ringput(buf, 16);
}

char* vi(int n, short w)
{
    char digits[16];
    snprintf(digits, sizeof digits, "%d", n);
    if (w < 0) w = 0;
    if (w > ringsize - 1) w = ringsize - 1;
    char buf[152];
    int l = (int)strlen(digits);
    if (l >= w) {
        memcpy(buf, digits + (l - w), (size_t)w);   // keep the last w characters
    } else {
        memset(buf, '0', (size_t)(w - l));
        memcpy(buf + (w - l), digits, (size_t)l);
    }
    buf[w] = 0;
    return ringput(buf, 12);
}

char* vflo(float x)
{
    double d = x;
    char buf[64];
    // Spelled out so that every runtime gives the same texts.
    if (std::isnan(d)) strcpy(buf, "nan");
    else if (std::isinf(d)) strcpy(buf, d > 0 ? "inf" : "-inf");
    else snprintf(buf, sizeof buf, "%f", d);
    return ringput(buf, 21);
}

char* vilong(long long n)
{
    char buf[25];
    char rev[24];
    // Unsigned magnitude, so the most negative value has a text too.
    unsigned long long m = n < 0 ? 0ULL - (unsigned long long)n : (unsigned long long)n;
    int k = 0;
    do {
        rev[k++] = (char)('0' + (int)(m % 10));
        m /= 10;
    } while (m > 0);
    int j = 0;
    if (n < 0) buf[j++] = '-';
    while (k > 0) buf[j++] = rev[--k];
    buf[j] = 0;
    return ringput(buf, 25);
}

char* xnombreux(int n)
{
    return ringput(n >= 2 ? "s" : "", 2);
}

char* vicara(short c)
{
    char buf[2] = {(char)c, 0};
    return ringput(buf, 3);
}

char* vouinon(int n)
{
    return ringput(n == 0 ? "non" : "oui", 5);
}

char* vouinon(int n, const char* mode)
{
    char buf[4];
    strcpy(buf, n == 0 ? "non" : "oui");
    if (mode != nullptr && (strchr(mode, 'U') != nullptr || strchr(mode, 'u') != nullptr)) {
        for (char* p = buf; *p; p++) *p = (char)(*p - 'a' + 'A');
    }
    if (mode != nullptr && strchr(mode, '1') != nullptr) buf[1] = 0;
    return ringput(buf, 5);
}

// ---------------------------------------------------------------- logical tests

byte azero(int n) { return n == 0 ? 1 : 0; }
byte azero(short n) { return n == 0 ? 1 : 0; }
byte non(int n) { return n == 0 ? 1 : 0; }
byte non(short n) { return n == 0 ? 1 : 0; }
byte non(char n) { return n == 0 ? 1 : 0; }
byte nonzero(int n) { return n != 0 ? 1 : 0; }
byte nonzero(short n) { return n != 0 ? 1 : 0; }
byte shortegaux(short a, short b) { return a == b ? 1 : 0; }
byte integaux(int a, int b) { return a == b ? 1 : 0; }
byte estpair(int n) { return n % 2 == 0 ? 1 : 0; }
byte estimpair(int n) { return n % 2 != 0 ? 1 : 0; }
byte dansinter(int x, int lo, int hi) { return lo <= x && x <= hi ? 1 : 0; }

byte dansinter(int x, int lo1, int hi1, int lo2, int hi2)
{
    return dansinter(x, lo1, hi1) || dansinter(x, lo2, hi2) ? 1 : 0;
}

short valautre(short x, short a, short b) { return x == a ? b : a; }

// ---------------------------------------------------------------- arithmetic

int maxint(int a, int b) { return a > b ? a : b; }
int maxint(int a, int b, int c) { return maxint(maxint(a, b), c); }
int minint(int a, int b) { return a < b ? a : b; }
int minint(int a, int b, int c) { return minint(minint(a, b), c); }

int pseudodistance(int x1, int y1, int x2, int y2)
{
    long long dx = (long long)x1 - x2;
    long long dy = (long long)y1 - y2;
    return (int)((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy));
}

int bndsrot(int x, int lo, int hi)
{
    if (lo > hi) return lo;   // no cycle to wrap into
    // Same result as adding or subtracting the span step by step, without the loop or overflow.
    long long span = (long long)hi - lo + 1;
    long long r = ((long long)x - lo) % span;
    if (r < 0) r += span;
    return (int)(lo + r);
}

int bndslim(int x, int lo, int hi)
{
    if (x < lo) x = lo;
    if (x > hi) x = hi;
    return x;
}

// Remainder and quotient as the subtraction of 100b, 10b and b would count them; computed
// directly, since 100b overflows for large b.
int modulo(int a, int b)
{
    if (a <= 0 || b <= 0) return 0;
    return a % b;
}

int divint(int a, int b)
{
    if (b <= 0 || a < b) return 0;
    return a / b;
}

int ybrandom(int a, int b)
{
    if (b <= a) return a;   // empty range: no division by zero
    return (int)(a + (long long)rand() % ((long long)b - a));
}

float radeg(float x)
{
    return (float)(x * 3.141592653589793 / 180);
}

short floatopix(float x)
{
    double d = x;
    if (d != d) return 0;
    if (d < 0) return (short)-floatopix(-x);
    d += 0.5;
    if (d >= 32767.0) return 32767;   // outside the pixel range: the nearest 16-bit value
    return (short)(int)d;
}

short nbchiffrint(int n)
{
    char buf[16];
    return (short)snprintf(buf, sizeof buf, "%d", n);
}

byte entierlu(const char* text, int* value)
{
    *value = 0;
    const char* p = text != nullptr ? text : "";
    while (*p == ' ') p++;
    byte fits;
    const int v = champentier(p, &fits);
    if (!fits) return 0;
    *value = v;
    return 1;
}

// ---------------------------------------------------------------- swaps

void swaplong(long* a, long* b) { long t = *a; *a = *b; *b = t; }
void swapint(int* a, int* b) { int t = *a; *a = *b; *b = t; }
void swapshort(short* a, short* b) { short t = *a; *a = *b; *b = t; }
void swapchar(char* a, char* b) { char t = *a; *a = *b; *b = t; }

void swapstring(char* a, char* b)
{
    if (a == b) return;
    size_t la = strlen(a);
    size_t lb = strlen(b);
    swapzochar(a, b, (int)((la > lb ? la : lb) + 1));
}

void swapzochar(char* a, char* b, int n)
{
    for (int i = 0; i < n; i++) swapchar(a + i, b + i);
}

// ---------------------------------------------------------------- point arrays

void translapoint(const ybpoint* src, ybpoint* dst, short n, short dx, short dy)
{
    for (short i = 0; i < n; i++) {
        dst[i].x = src[i].x + dx;
        dst[i].y = src[i].y + dy;
    }
}

void invertical(const ybpoint* src, ybpoint* dst, short n)
{
    for (short i = 0; i < n; i++) {
        dst[i].x = src[i].x;
        dst[i].y = -src[i].y;
    }
}

// ---------------------------------------------------------------- texts into buffers

void chifformat(char* out, int n)
{
    int digits = nbchiffrint(n);   // 1 to 11
    out[0] = '%';
    out[1] = '0';
    int j = 2;
    if (digits >= 10) out[j++] = (char)('0' + digits / 10);
    out[j++] = (char)('0' + digits % 10);
    out[j++] = 'd';
    out[j] = 0;
}

short strhexa(char* out, short w, int n)
{
    // Digits lowest first: the digit is n & 15, the rest (n - digit) / 16.
    if (w <= 0) {
        char rev[8];
        int k = 0;
        int v = n;
        for (;;) {
            int d = v & 15;
            rev[k++] = _refhexa[d];
            v = (v - d) / 16;
            if (v <= 0 || k == 8) break;
        }
        for (int i = 0; i < k; i++) out[i] = rev[k - 1 - i];
        out[k] = 0;
        return (short)k;
    }
    int v = n;
    for (int i = w - 1; i >= 0; i--) {
        int d = v & 15;
        out[i] = _refhexa[d];
        v = (v - d) / 16;
    }
    out[w] = 0;
    return w;
}

short strhexacat(char* out, short w, int n)
{
    return strhexa(out + strlen(out), w, n);
}

void ecrita4mj(char* out, short y, short m, short d)
{
    char buf[24];
    snprintf(buf, sizeof buf, "%04d%02d%02d", (int)y, (int)m, (int)d);
    memcpy(out, buf, 8);   // out holds 9 bytes: wider values keep their first eight characters
    out[8] = 0;
}

// ---------------------------------------------------------------- clock and dates

void recupheuretm(const struct tm* lt)
{
    if (lt == nullptr) return;
    ecrita4mj(_sysjour, (short)(lt->tm_year + 1900), (short)(lt->tm_mon + 1), (short)lt->tm_mday);
    char buf[24];
    snprintf(buf, sizeof buf, "%02d%02d%02d", lt->tm_hour % 100, lt->tm_min % 100, lt->tm_sec % 100);
    memcpy(_sysheure, buf, 7);
    snprintf(buf, sizeof buf, "%02d%02d", lt->tm_hour % 100, lt->tm_min % 100);
    memcpy(_sysheurmi, buf, 5);
}

void recupheure()
{
    time_t now = time(nullptr);
    recupheuretm(localtime(&now));
}

byte long2date(short mode, int t, int* year, int* month, int* day, int* hour, int* minute,
               int* second, int* weekday, int* yearday)
{
    time_t tt = (time_t)t;
    struct tm* p = nullptr;
    if (mode == 0) p = gmtime(&tt);
    else if (mode == 1) p = localtime(&tt);
    if (p == nullptr) {   // unknown mode, or a time the runtime cannot convert
        *year = *month = *day = *hour = *minute = *second = *weekday = *yearday = 0;
        return 0;
    }
    *year = p->tm_year + 1900;
    *month = p->tm_mon + 1;
    *day = p->tm_mday;
    *hour = p->tm_hour;
    *minute = p->tm_min;
    *second = p->tm_sec;
    *weekday = p->tm_wday;
    *yearday = p->tm_yday + 1;
    return 1;
}

void datefromlong(char* out, short mode, int t)
{
    int y, mo, d, h, mi, s, wd, yd;
    out[0] = 0;
    if (!long2date(mode, t, &y, &mo, &d, &h, &mi, &s, &wd, &yd)) return;
    // Each ring text is copied at once, before the next one is produced.
    strcat(out, vi(y, 4));
    strcat(out, vi(mo, 2));
    strcat(out, vi(d, 2));
    strcat(out, "-");
    strcat(out, vi(h, 2));
    strcat(out, vi(mi, 2));
    strcat(out, vi(s, 2));
}

static const char moisabr[] = "JANFEVMARAVRMAIJUNJULAOUSEPOCTNOVDEC";

void newdataffi(char* out, short mode, const char* date)
{
    // Characters missing from a short date text read as "0".
    char d8[9] = "00000000";
    for (int i = 0; i < 8 && date != nullptr && date[i] != 0; i++) d8[i] = date[i];
    int month = -1;
    if (d8[4] >= '0' && d8[4] <= '9' && d8[5] >= '0' && d8[5] <= '9')
        month = (d8[4] - '0') * 10 + (d8[5] - '0');
    int j = 0;
    out[j++] = d8[6];
    out[j++] = d8[7];
    out[j++] = '-';
    if (mode == 3 && month >= 1 && month <= 12) {
        memcpy(out + j, moisabr + 3 * (month - 1), 3);
        j += 3;
    } else {   // other modes, and mode 3 without a month 1..12: the month number
        out[j++] = d8[4];
        out[j++] = d8[5];
    }
    out[j++] = '-';
    memcpy(out + j, d8, 4);
    j += 4;
    out[j] = 0;
}

void consodate(char* out)
{
    newdataffi(out, 3, _sysjour);
    size_t j = strlen(out);
    memcpy(out + j, " - ", 3);
    j += 3;
    out[j++] = _sysheure[0];
    out[j++] = _sysheure[1];
    out[j++] = 'h';
    out[j++] = _sysheure[2];
    out[j++] = _sysheure[3];
    out[j] = 0;
}

// ---------------------------------------------------------------- expansions

byte expansenum(lichavo& list, const char* text, const char* marker, int from, int to, short width)
{
    list.clear();
    if (text == nullptr || marker == nullptr || potrouvemot(text, marker) == 0 || to < from) return 0;
    byte made = 0;
    for (long long i = from; i <= to; i++) {
        gstring copy;
        copy.set(text);
        copy.replaceall(marker, width > 0 ? vi((int)i, width) : vi((int)i));
        list.padd(copy.adr());
        made = 1;
    }
    return made;
}

byte expansannee(lichavo& list, const char* text, const char* options)
{
    list.clear();
    if (text == nullptr || strstr(text, "<annee>") == nullptr) return 0;
    char year[5];
    memcpy(year, _sysjour, 4);
    year[4] = 0;
    int first = atoi(year);
    int last = first;
    gstring opts;
    opts.set(options);
    byte found = 0;
    for (int pass = 0; pass < 2; pass++) {
        char* buf = opts.adr();
        if (debute(buf, "deb=")) { first = depilint(buf); found = 1; }
        else if (debute(buf, "fin=")) { last = depilint(buf); found = 1; }
        else if (debute(buf, "from=")) { first = depilint(buf); found = 1; }
        else if (debute(buf, "until=")) { last = depilint(buf); found = 1; }
    }
    if (!found) return 0;
    return expansenum(list, text, "<annee>", first, last, 4);
}

// ---------------------------------------------------------------- random seed

void randominit()
{
    static byte randofait = 0;
    if (randofait == 0) {
        srand((unsigned)time(nullptr));
        randofait = 1;
    }
}

void globinitrandinit()
{
    randominit();
}
