// Tests of cell and segment names: normal forms, turns, mirrors and shifts, with geometric checks.
#include "engine/cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/lattice.h"
#include "tests/testhelpers.h"

namespace {

const double kPi = 3.14159265358979323846;

// Equal points come out as equal text: the path is parsed into steps per direction, then written
// back in its one decompact spelling, so callers can compare points as strings.
std::string normalpoint(const std::string& path) {
    clavochemin p;
    p.setchemin(path.c_str());
    gstring out;
    p.givedecompacte(out);
    return out.adr();
}

// The corners of a cell (or the two ends of a segment) written "P:XY..": P, then P plus each letter.
std::vector<std::string> cornersof(const std::string& name) {
    size_t colon = name.find(':');
    std::string p = name.substr(0, colon);
    std::vector<std::string> out{normalpoint(p)};
    // Normalising each corner makes two names of one triangle comparable. "A:EF" gives A, F and
    // AF; "F:AB" gives F, AF and A; once sorted both lists read A, AF, F.
    for (size_t i = colon + 1; i < name.size(); i++) out.push_back(normalpoint(p + name[i]));
    std::sort(out.begin(), out.end());
    return out;
}

// Exact position of a path on the unit lattice at angle 0.
void exactpos(const std::string& path, double* x, double* y) {
    clavochemin p;
    p.setchemin(path.c_str());
    *x = *y = 0;
    // Letter number i is a unit step at i times 60 degrees, with y upwards. "AC" gives (1, 0) +
    // (-0.5, 0.866) = (0.5, 0.866), the same place as "B".
    for (int i = 0; i < 6; i++) {
        *x += p.count[i] * std::cos(i * kPi / 3);
        *y += p.count[i] * std::sin(i * kPi / 3);
    }
}

// A cell written in any of its twelve ways: two adjacent letters in either order.
std::string randomcell(std::mt19937& rng) {
    std::uniform_int_distribution<int> letter(0, 5), coin(0, 1);
    int x = letter(rng);
    // The remainder by 6 pairs F with A, so the triangle between the last and the first direction
    // is drawn too.
    char a = (char)('A' + x), b = (char)('A' + (x + 1) % 6);
    std::string name = randompath(rng, 6) + ":";
    if (coin(rng)) std::swap(a, b);
    return name + a + b;
}

// A point and one direction letter. The same edge can also be named from its other end with the
// opposite letter, which is what the segment normal form has to settle.
std::string randomsegment(std::mt19937& rng) {
    std::uniform_int_distribution<int> letter(0, 5);
    return randompath(rng, 6) + ":" + (char)('A' + letter(rng));
}

std::string cellform(const char* mode, const std::string& name) {
    gstring out;
    chemieuxcase(mode, out, name.c_str());
    return out.adr();
}

std::string segform(const char* mode, const std::string& name) {
    gstring out;
    chemieuxseg(mode, out, name.c_str());
    return out.adr();
}

typedef void (*mapfn)(char*);

// The map rewrites the buffer in place. The buffer holds the name and its closing zero and nothing
// more, so a map may change letters but must not lengthen the text.
std::string mapped(mapfn f, const std::string& s, int times = 1) {
    std::vector<char> buf(s.begin(), s.end());
    buf.push_back(0);
    for (int i = 0; i < times; i++) f(buf.data());
    return buf.data();
}

}  // namespace

// The expected names follow from the corners. ":CB" has the corners origin, B and C; seen from C,
// B is one step A and the origin one step F, hence "C:AF". Names without a colon are reduced as
// plain paths ("ABD" gives "B"), and two letters that are not adjacent are sorted but kept
// ("AB:CA" gives "AB:AC").
TEST(Cells, CellNormalFormExamples) {
    struct {
        const char* mode;
        const char* name;
        const char* normal;
    } cases[] = {
        {"D", ":CB", "C:AF"},       {"D", "A:EF", "F:AB"},   {"D", "B:DE", "C:AF"},     {"D", "CA:CD", "C:AB"},
        {"D", "DD:DE", "DDD:AF"},   {"D", "D:ED", "DD:AF"},  {"D", "AD:AF", ":AF"},     {"D", "B:EF", ":AB"},
        {"C", "A2B:BA", "A2B:AB"},  {"D", "A2B:BA", "AAB:AB"}, {"C", "AAB:AF", "A2B:AF"}, {"X", "A2B:AB", "AAB:AB"},
        {"D", "ABD", "B"},          {"C", "A9A3", "A9A3"},   {"D", "", ""},             {"D", "AB:CA", "AB:AC"},
        {"D", "FA:FA", "AF:AF"},    {"D", "A:BA", "A:AB"},   {"D", "C:DC", "CD:AB"},    {"D", "A:", "A:"},
    };
    for (auto& k : cases) EXPECT_EQ(cellform(k.mode, k.name), k.normal) << k.mode << " " << k.name;
    gstring out;
    chemieuxcasedec(out, "EB:AF");
    EXPECT_STREQ(out.adr(), ":AF");
    // The in-place form, and an output that is the input.
    gstring g;
    g.set("DD:DE");
    chemieuxcasedec(g);
    EXPECT_STREQ(g.adr(), "DDD:AF");
    g.set("A2B:BA");
    // The name passed in points into g's own text, so a conversion that emptied its output before
    // it had finished reading would lose the name here.
    chemieuxcase("C", g, g.adr());
    EXPECT_STREQ(g.adr(), "A2B:AB");
}

// These functions rewrite the ending and may add one letter to the path, but leave the path
// unreduced: "AD:CB" becomes "ADC:AF" although A and D cancel. An ending of the other kind is left
// alone, so "A:D" is unchanged as a cell and becomes "AD:A" as a segment.
TEST(Cells, EndingsWithoutNormalisingThePath) {
    struct {
        const char* name;
        const char* cell;
        const char* seg;
    } cases[] = {
        {"AD:CB", "ADC:AF", "AD:CB"}, {"AD:ED", "ADD:AF", "AD:ED"}, {"B:FE", "BE:AB", "B:FE"},
        {"A:D", "A:D", "AD:A"},       {"A:E", "A:E", "AE:B"},       {"A:F", "A:F", "AF:C"},
        {"ABD", "ABD", "ABD"},        {"B:AAA", "B:AAA", "B:AAA"},  {"CC:DC", "CCD:AB", "CC:DC"},
    };
    gstring out;
    for (auto& k : cases) {
        normafincase(out, k.name);
        EXPECT_STREQ(out.adr(), k.cell) << k.name;
        normafinseg(out, k.name);
        EXPECT_STREQ(out.adr(), k.seg) << k.name;
    }
}

// A segment ending in D, E or F is renamed from its other end. "AA:E" ends at AAE, which reduces
// to AF because A plus E is F; looking back from there the direction is B, hence "AF:B".
TEST(Cells, SegmentNormalFormExamples) {
    struct {
        const char* mode;
        const char* name;
        const char* normal;
    } cases[] = {
        {"D", ":D", "D:A"},   {"D", "AD:F", "F:C"},   {"D", "B:AAA", "B:AAA"}, {"D", "AA:E", "AF:B"},
        {"C", "AAA:D", "A2:A"}, {"D", "CA:B", "B:B"}, {"D", "ABD", "B"},       {"D", "B:DD", "B:DD"},
    };
    for (auto& k : cases) EXPECT_EQ(segform(k.mode, k.name), k.normal) << k.name;
    gstring g;
    g.set("AD:F");
    chemieuxsegdec(g);
    EXPECT_STREQ(g.adr(), "F:C");
    chemieuxsegdec(g, "B:D");
    EXPECT_STREQ(g.adr(), "C:A");
}

TEST(Cells, NormalCellsAreTheSameTriangleAndStable) {
    std::mt19937 rng(2024);
    for (int k = 0; k < 3000; k++) {
        std::string name = randomcell(rng);
        std::string dec = cellform("D", name);
        std::string suffix = dec.substr(dec.find(':'));
        // Two endings are enough for all triangles: the normal point is the leftmost corner, from
        // which a triangle pointing up reads :AB and one pointing down reads :AF.
        EXPECT_TRUE(suffix == ":AB" || suffix == ":AF") << name << " -> " << dec;
        EXPECT_EQ(cornersof(dec), cornersof(name)) << name << " -> " << dec;
        EXPECT_EQ(cellform("D", dec), dec) << name;
        // The compact form names the same cell and normalises back to the decompact one.
        std::string com = cellform("C", name);
        EXPECT_EQ(cellform("D", com), dec) << name;
        EXPECT_EQ(cellform("C", dec), com) << name;
        EXPECT_EQ(cornersof(com), cornersof(name));
    }
}

TEST(Cells, NormalSegmentsAreTheSameEdgeAndStable) {
    std::mt19937 rng(77);
    for (int k = 0; k < 3000; k++) {
        std::string name = randomsegment(rng);
        std::string dec = segform("D", name);
        char last = dec.back();
        EXPECT_TRUE(last == 'A' || last == 'B' || last == 'C') << name;
        // Together with the check on the last letter, this requires exactly one letter after the
        // colon.
        EXPECT_EQ(dec[dec.size() - 2], ':');
        EXPECT_EQ(cornersof(dec), cornersof(name)) << name << " -> " << dec;
        EXPECT_EQ(segform("D", dec), dec);
        EXPECT_EQ(segform("D", segform("C", name)), dec);
    }
}

TEST(Cells, LetterMapTables) {
    struct {
        mapfn f;
        const char* target;
    } maps[] = {
        {vorotagausoixante, "BCDEFA-BCDEFA"},    {vorotagaucentvingt, "CDEFAB-CDEFAB"},
        {vorotacentquatrevingt, "DEFABC-DEFABC"}, {vosymethoriz, "DCBAFE-DCBAFE"},
        {vosymetverti, "AFEDCB-AFEDCB"},
    };
    for (auto& m : maps) {
        // The input holds both cases while the targets are all capitals: a map also turns small
        // direction letters into capitals.
        EXPECT_EQ(mapped(m.f, "ABCDEF-abcdef"), m.target);
        // Only direction letters change.
        EXPECT_EQ(mapped(m.f, ":0123456789,GZgz "), ":0123456789,GZgz ");
    }
    EXPECT_EQ(_rotavosoixanteok + _rotavocentvingtok + _rotavodemitourok + _symexaghorizok + _symexagvertiok, 5);
    EXPECT_EQ(mapped(vorotasoixantescargot, "aF:b9,G"), "BA:C9,G");
    EXPECT_EQ(mapped(vorotagausoixante, "ab:cd"), "BC:DE");
}

TEST(Cells, TurnAndMirrorExamples) {
    EXPECT_EQ(mapped(vorotagausoixante, "A:AB", 3), "D:DE");
    EXPECT_EQ(mapped(vorotacentquatrevingt, "A:AB"), "D:DE");
    // The half turn keeps the triangle right but not its name normal. From D the corners are D, DD
    // and DE; from DD, the leftmost, the other two are steps A and F.
    EXPECT_EQ(cellform("D", "D:DE"), "DD:AF");
    EXPECT_EQ(cellform("D", mapped(vosymetverti, "B:AB")), "F:AF");
    // The raw mirror keeps the order of the letters, so AB becomes DC and not CD; sorting is left
    // to the normal form checked next.
    EXPECT_EQ(mapped(vosymethoriz, "B:AB"), "C:DC");
    EXPECT_EQ(cellform("D", "C:DC"), "CD:AB");
    // P:AB turned by 60 degrees reads P':BC, normal P'C:AF.
    EXPECT_EQ(cellform("D", mapped(vorotagausoixante, "AA:AB")), "BBC:AF");
    gstring out;
    // The shift is written in front of the name as it stands. E and B cancel only when the result
    // is normalised.
    vodecalage(out, "B:AF", "E");
    EXPECT_STREQ(out.adr(), "EB:AF");
    EXPECT_EQ(cellform("D", out.adr()), ":AF");
}

TEST(Cells, SixTurnsAndDoubleMirrorsAreTheIdentity) {
    std::mt19937 rng(5);
    for (int k = 0; k < 600; k++) {
        std::string names[3] = {randompath(rng, 8), randomcell(rng), randomsegment(rng)};
        for (const std::string& n : names) {
            // No normalising is needed here: the maps replace letters one for one, so the spelling
            // itself must come back.
            EXPECT_EQ(mapped(vorotagausoixante, n, 6), n);
            EXPECT_EQ(mapped(vorotagaucentvingt, n, 3), n);
            EXPECT_EQ(mapped(vorotacentquatrevingt, n, 2), n);
            EXPECT_EQ(mapped(vosymethoriz, n, 2), n);
            EXPECT_EQ(mapped(vosymetverti, n, 2), n);
            EXPECT_EQ(mapped(vorotagausoixante, n, 2), mapped(vorotagaucentvingt, n));
            EXPECT_EQ(mapped(vorotagausoixante, n, 3), mapped(vorotacentquatrevingt, n));
            // Two mirrors make the half turn.
            EXPECT_EQ(mapped(vosymetverti, mapped(vosymethoriz, n)), mapped(vorotacentquatrevingt, n));
        }
        // On normal names too, once normalised again.
        std::string cell = cellform("D", names[1]);
        std::string turned = cell;
        // Normalising after each turn can move the point to another corner, yet the cycle must
        // close. ":AB" goes through "C:AF", "D:AB", "D:AF", "E:AB" and ":AF" back to ":AB".
        for (int i = 0; i < 6; i++) turned = cellform("D", mapped(vorotagausoixante, turned));
        EXPECT_EQ(turned, cell);
        std::string seg = segform("D", names[2]);
        std::string mirrored = segform("D", mapped(vosymethoriz, segform("D", mapped(vosymethoriz, seg))));
        EXPECT_EQ(mirrored, seg);
    }
}

// The letter maps are checked against matrices, independently of the names. The 60 degree turn,
// for instance, sends A at (1, 0) to (0.5, 0.866), which is B.
TEST(Cells, TurnsAndMirrorsMoveTheGeometry) {
    struct {
        mapfn f;
        double a, b, c, d;   // the linear map (x, y) -> (a x + b y, c x + d y)
    } maps[] = {
        {vorotagausoixante, 0.5, -std::sqrt(3.0) / 2, std::sqrt(3.0) / 2, 0.5},
        {vorotagaucentvingt, -0.5, -std::sqrt(3.0) / 2, std::sqrt(3.0) / 2, -0.5},
        {vorotacentquatrevingt, -1, 0, 0, -1},
        {vosymethoriz, -1, 0, 0, 1},
        {vosymetverti, 1, 0, 0, -1},
    };
    std::mt19937 rng(31);
    for (auto& m : maps) {
        for (int k = 0; k < 300; k++) {
            std::string cell = randomcell(rng);
            std::string moved = cellform("D", mapped(m.f, cell));
            // Every corner of the moved cell is the image of a corner of the cell.
            std::vector<std::string> from = cornersof(cell), to = cornersof(moved);
            ASSERT_EQ(from.size(), 3u);
            // With three corners on both sides and an invertible map, finding the image of each
            // corner proves that the two triangles are the same.
            ASSERT_EQ(to.size(), 3u);
            for (const std::string& c : from) {
                double x, y;
                exactpos(c, &x, &y);
                double tx = m.a * x + m.b * y, ty = m.c * x + m.d * y;
                bool found = false;
                // Corners are sorted by name, and turning changes the names, so the image has to
                // be searched for instead of taken at the same index.
                for (const std::string& t : to) {
                    double ux, uy;
                    exactpos(t, &ux, &uy);
                    // Distinct lattice points are at least one unit apart, so the tolerance
                    // absorbs rounding without letting a neighbouring corner match.
                    if (std::fabs(ux - tx) < 1e-6 && std::fabs(uy - ty) < 1e-6) found = true;
                }
                EXPECT_TRUE(found) << cell << " -> " << moved << " corner " << c;
            }
        }
    }
}

TEST(Cells, ShiftMovesByThePath) {
    std::mt19937 rng(8);
    gstring out;
    for (int k = 0; k < 500; k++) {
        std::string cell = randomcell(rng), shift = randompath(rng, 5);
        vodecalage(out, cell.c_str(), shift.c_str());
        EXPECT_EQ(std::string(out.adr()), shift + cell);
        std::string moved = cellform("D", out.adr());
        double sx, sy;
        exactpos(shift, &sx, &sy);
        std::vector<std::string> from = cornersof(cell), to = cornersof(moved);
        double fx = 0, fy = 0, tx = 0, ty = 0;
        // Sums over the three corners do not depend on their order, which the shift may change.
        // Divided by 3 they give the triangle's centre, which must move by exactly the shift.
        for (int i = 0; i < 3; i++) {
            double x, y;
            exactpos(from[(size_t)i], &x, &y);
            fx += x;
            fy += y;
            exactpos(to[(size_t)i], &x, &y);
            tx += x;
            ty += y;
        }
        EXPECT_NEAR(tx / 3, fx / 3 + sx, 1e-6) << cell << " + " << shift;
        EXPECT_NEAR(ty / 3, fy / 3 + sy, 1e-6) << cell << " + " << shift;
    }
}

TEST(Cells, LongNamesHaveNoLengthLimit) {
    std::string path(3000, 'B');
    path += std::string(1000, 'E');   // B and E cancel: 2000 B remain
    std::string cell = path + ":FE";   // sorted to :EF, which moves the point by E
    std::string dec = cellform("D", cell);
    // The ending :EF seen from E reads :AB, and that extra E cancels one more B, leaving 1999 of
    // the 2000.
    EXPECT_EQ(dec, std::string(1999, 'B') + ":AB");
    EXPECT_EQ(cornersof(dec), cornersof(cell));
    std::string com = cellform("C", cell);
    EXPECT_EQ(cellform("D", com), dec);
    gstring out;
    normafincase(out, cell.c_str());
    // Here the path is not reduced: all 4000 letters stay and the E is appended, so the output is
    // longer than the input path.
    EXPECT_EQ(std::string(out.adr()), path + "E:AB");
}
