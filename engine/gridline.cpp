// Reading and writing one grid-definition element.
#include "engine/gridline.h"

#include <string>

#include "foundation/lichavo.h"
#include "foundation/scalars.h"
#include "foundation/textsearch.h"

// Converts one grid element between its text and its fields. setfromlignecond parses both the
// short form with W or V and the long form with :AB or :AF, and givelignecourt writes them, so
// their letter codes must change together. The path is kept in pathText, which the give functions
// compact or expand in place, so asking for text can alter the element's stored path.
clagridefiligne::clagridefiligne() { clear(); }

clagridefiligne::~clagridefiligne() { scratch(); }

void clagridefiligne::clear() {
    pathText.clear();
    value = 0;
    number = 0;
    status = 0;
    hexagon = 0;
    cell = 0;
    altValueLetter = 0;
    orientationAB = 0;
}

void clagridefiligne::scratch() {
    clear();
    pathText.scratch();
}

namespace {

const char* skipblanks(const char* p) {
    while (*p == ' ') p++;
    return p;
}

byte pathchar(char c) { return (c >= 'A' && c <= 'F') || (c >= '0' && c <= '9'); }

// Decimal integer with an optional leading "-", kept within the 16-bit range.
short readnumber(const char* p) {
    bool negative = false;
    if (*p == '-') {
        negative = true;
        p++;
    }
    int n = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        n = n * 10 + (*p - '0');
        // Clamped at every digit, so a long run of digits cannot overflow n; "-99999" gives
        // -32767.
        if (n > 32767) n = 32767;
    }
    return (short)(negative ? -n : n);
}

}  // namespace

void clagridefiligne::setfromlignecond(const char* element) {
    // Fields the text does not mention must not survive from an earlier element. "XABBWQL%90"
    // gives hexagon 1, path ABB, orientationAB 1, value 2, status 2 and number 90.
    clear();
    std::string e(element ? element : "");
    strmaju(&e[0]);
    const char* p = e.c_str();

    const char* q = skipblanks(p);
    if (*q == 'X') {
        hexagon = 1;
        p = skipblanks(q + 1);
    }

    const char* run = p;
    while (pathchar(*p)) p++;
    std::string path(run, (size_t)(p - run));
    pathText.set(path.c_str());
    setchemin(path.c_str());

    p = skipblanks(p);
    if (*p == 'W' || *p == 'V') {
        cell = 1;
        orientationAB = *p == 'W' ? 1 : 0;
        p = skipblanks(p + 1);
        if (*p) {
            // This character is consumed even when it lies in neither range; value then stays 0.
            char v = *p++;
            if (v >= 'J' && v <= 'O') {
                value = (short)(v - 'J' + 1);
                altValueLetter = 1;
            } else if (v >= 'P' && v <= 'U') {
                value = (short)(v - 'P' + 1);
            }
        }
        // The status is the distance from 'J', and its letter has to be there before a '%' number
        // can be read.
        if (*p) status = (short)((unsigned char)*p++ - 'J');
        p = skipblanks(p);
        if (*p == '%') number = readnumber(skipblanks(p + 1));
    } else if (p[0] == ':' && p[1] == 'A' && (p[2] == 'B' || p[2] == 'F')) {
        cell = 1;
        orientationAB = p[2] == 'B' ? 1 : 0;
    }
}

void clagridefiligne::compactechem() { givecompacte(pathText); }

void clagridefiligne::decompactechem() { givedecompacte(pathText); }

void clagridefiligne::givelivohex(gstring& out) {
    if (!hexagon) {
        out.clear();
        return;
    }
    decompactechem();
    out.gset(pathText);
}

void clagridefiligne::givelivocase(gstring& out) {
    if (!cell) {
        out.clear();
        return;
    }
    // Leaves pathText expanded, not just the output.
    decompactechem();
    out.set(pathText.adr(), orientationAB ? ":AB" : ":AF");
}

// A cell without a value is written in the long form, which reads back as a cell without value.
void clagridefiligne::givelignecourt(gstring& out) {
    compactechem();
    out.set(hexagon ? "X" : "", pathText.adr());
    if (!cell) return;
    // Here status and number are left out of the text as well.
    if (value < 1 || value > 6) {
        out.cat(orientationAB ? ":AB" : ":AF");
        return;
    }
    // Value 2 with status 2 gives "QL". Numbers below 50 are not written and read back as 0.
    char letters[3] = {(char)('O' + value), (char)('J' + status), 0};
    out.cat(orientationAB ? "W" : "V", letters);
    if (number >= 50) out.cat("%", vi(number));
}

void clagridefiligne::majlicha(lichavo& list, short n) {
    gstring line;
    givelignecourt(line);
    list.modif(n, line.adr());
}

byte clagridefiligne::hexaseul() const { return hexagon && !cell ? 1 : 0; }

short clagridefiligne::centrecasix() {
    int corner = orientationAB ? 1 : 5;
    // The mean of three corners, one of them the path's own point with offset 0, so only two
    // offsets are summed before dividing by 3. centrecasy must choose the same corner, 1 or 5, for
    // the two coordinates to belong together.
    return (short)(valcheminx() + (reulatx(0) + reulatx((short)corner)) / 3);
}

short clagridefiligne::centrecasy() {
    int corner = orientationAB ? 1 : 5;
    return (short)(valcheminy() + (reulaty(0) + reulaty((short)corner)) / 3);
}
