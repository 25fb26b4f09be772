// Tests of the lattice directions and paths: vectors, reading, normal form, texts, positions, point arrays.
#include "engine/lattice.h"
#include "tests/testhelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

const double kPi = 3.14159265358979323846;

// Axial coordinates of a path in the basis A = (1, 0), B = (0, 1); C = B - A, D = -A, E = -B, F = A - B.
void axial(const int* c, long* p, long* q) {
    *p = (long)c[0] - c[2] - c[3] + c[5];
    *q = (long)c[1] + c[2] - c[4] - c[5];
}

// The decompact normal text of the point, worked out from its axial coordinates alone.
std::string oracledecompact(const int* c) {
    // The signs of p, q and p + q cut the plane into six sectors, and in each one the point is a
    // non-negative sum of two neighbouring directions. "AC" gives p = 1 - 1 = 0 and q = 1, so the
    // first branch writes one B.
    long p, q;
    axial(c, &p, &q);
    long n[6] = {0, 0, 0, 0, 0, 0};
    if (p >= 0 && q >= 0) {
        n[0] = p;
        n[1] = q;
    } else if (p < 0 && q > 0 && p + q >= 0) {
        // The C steps supply all of the negative p, and B makes up what is left of q: (-1, 2)
        // becomes one B and one C.
        n[1] = p + q;
        n[2] = -p;
    } else if (p < 0 && q > 0) {
        // With p + q below zero B is no longer needed: (-2, 1) becomes one C and one D.
        n[2] = q;
        n[3] = -p - q;
    } else if (p <= 0 && q <= 0) {
        // The origin never gets here, since the first branch takes it and leaves six zero counts,
        // hence an empty text.
        n[3] = -p;
        n[4] = -q;
    } else if (p + q <= 0) {
        // Only p > 0 with q < 0 is left for the last two branches: (1, -2) becomes one E and one F
        // here, while (2, -1) becomes one A and one F below.
        n[4] = -p - q;
        n[5] = p;
    } else {
        n[0] = p + q;
        n[5] = -q;
    }
    std::string s;
    // Letters come out in alphabetical order, so the sector between F and A reads "AF" and not
    // "FA".
    for (int i = 0; i < 6; i++) s.append((size_t)n[i], (char)('A' + i));
    return s;
}

// Steps of the path text, counted by hand from its definition.
void handcount(const std::string& s, int* c) {
    for (int i = 0; i < 6; i++) c[i] = 0;
    int last = -1;
    for (char ch : s) {
        // Only capitals count here, while setchemin also takes lower case, so texts compared
        // through this helper must be in capitals.
        if (ch >= 'A' && ch <= 'F') {
            last = ch - 'A';
            c[last]++;
        } else if (ch >= '1' && ch <= '9' && last >= 0) {
            // The letter itself has already counted one step, so a digit adds its value less one.
            // A second digit adds to the same letter again: "A23" gives 1 + 1 + 2 = 4.
            c[last] += ch - '1';
        } else {
            // "0" ends the path, as does a digit before the first letter. setchemin skips such a
            // leading digit ("3A2" is two A steps), so the two counts agree only if the text does
            // not begin with one.
            break;
        }
    }
}

std::string decompactof(const char* path) {
    clavochemin p;
    p.setchemin(path);
    gstring out;
    p.givedecompacte(out);
    // The text is copied into the returned string before the local gstring is destroyed.
    return out.adr();
}

std::string compactof(const char* path) {
    clavochemin p;
    p.setchemin(path);
    gstring out;
    p.givecompacte(out);
    return out.adr();
}

}  // namespace

TEST(Lattice, LetterTests) {
    for (int c = 0; c < 256; c++) {
        // Where char is signed, codes from 128 up become negative here, and they must still be
        // classed as neither letter nor digit.
        char ch = (char)c;
        bool letter = (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        bool digit = c >= '0' && c <= '9';
        EXPECT_EQ(estunelettrehexaf(ch), letter ? 1 : 0) << c;
        EXPECT_EQ(estuncharhexaf(ch), (letter || digit) ? 1 : 0) << c;
    }
    struct {
        short in;
        char out;
    } cases[] = {{'A', 'A'}, {'F', 'F'}, {'G', 'A'}, {'H', 'B'}, {'@', 'F'}, {'A' - 6, 'A'},
                 {'A' + 12, 'A'}, {'A' - 7, 'F'}, {'C' + 6 * 5, 'C'}, {'D' - 6 * 7, 'D'}};
    // The letter is wrapped modulo six in both directions: 'G' is one past 'F' and gives 'A',
    // while 'A' - 7 is offset -7, which wraps to 5 and gives 'F'.
    for (auto& k : cases) EXPECT_EQ(caracafbon(k.in), k.out) << k.in;
    for (short n = -20; n <= 20; n++) {
        short m = modulosix(n);
        EXPECT_GE(m, 0);
        EXPECT_LT(m, 6);
        // The C++ remainder keeps the sign of its left operand, so -1 % 6 is -1. The range checks
        // and this one together leave a single answer, for example 5 for n = -1.
        EXPECT_EQ((n - m) % 6, 0) << n;
    }
}

TEST(Lattice, VectorsAtTheGameSizes) {
    // Each row holds the size, A's x, B, then the centres of the ":AF" and ":AB" cells. At size
    // 30, B's y is 30 · sin 60° = 25.98, rounded to 26, and the ":AF" centre is ((30 + 15) / 3, (0
    // - 26) / 3) = (15, -8), with the division truncating toward zero.
    struct {
        short size, ax, bx, by, afx, afy, abx, aby;
    } rows[] = {
        {30, 30, 15, 26, 15, -8, 15, 8},   {40, 40, 20, 35, 20, -11, 20, 11},
        {50, 50, 25, 43, 25, -14, 25, 14}, {60, 60, 30, 52, 30, -17, 30, 17},
        {70, 70, 35, 61, 35, -20, 35, 20},
    };
    for (auto& r : rows) {
        clavodirections d;
        d.settaille(r.size);
        EXPECT_EQ(d.computed, 1);
        EXPECT_EQ(d.reulatx(0), r.ax);
        EXPECT_EQ(d.reulaty(0), 0);
        EXPECT_EQ(d.reulatx(1), r.bx);
        EXPECT_EQ(d.reulaty(1), r.by);
        EXPECT_EQ(d.reulatx(2), r.bx - r.ax);
        EXPECT_EQ(d.reulaty(2), r.by);
        EXPECT_EQ(d.reulatx(3), -r.ax);
        EXPECT_EQ(d.reulaty(4), -r.by);
        EXPECT_EQ(d.reulatx(5), r.ax - r.bx);
        EXPECT_EQ(d.reulaty(5), -r.by);
        EXPECT_EQ(d.relatcentx(0), r.afx);
        EXPECT_EQ(d.relatcenty(0), r.afy);
        EXPECT_EQ(d.relatcentx(1), r.abx);
        EXPECT_EQ(d.relatcenty(1), r.aby);
    }
}

TEST(Lattice, VectorsFollowTheAngleAndStayConsistent) {
    const short sizes[] = {2, 14, 30, 40, 50, 60, 70, 200};
    const short angles[] = {0, 15, 30, 45, 60, 90, 135, 180, 270, -30, 359};
    for (short s : sizes) {
        for (short a : angles) {
            clavodirections d;
            d.settaillangle(s, a);
            for (short i = 0; i < 6; i++) {
                double t = (a + 60.0 * i) * kPi / 180.0;
                // A and B are rounded once, C = B - A twice: at most one pixel from the true vector.
                EXPECT_NEAR(d.reulatx(i), s * std::cos(t), 1.01) << s << " " << a << " " << i;
                EXPECT_NEAR(d.reulaty(i), s * std::sin(t), 1.01) << s << " " << a << " " << i;
                // Exact lattice relations: i + (i+2) = i+1, and the opposite is the negation.
                EXPECT_EQ(d.reulatx(i) + d.reulatx((short)(i + 2)), d.reulatx((short)(i + 1)));
                EXPECT_EQ(d.reulaty(i) + d.reulaty((short)(i + 2)), d.reulaty((short)(i + 1)));
                // With i = 5 the indices passed in these checks reach 8, so the accessors must
                // wrap an index past 5 back onto the six directions.
                EXPECT_EQ(d.reulatx(i), -d.reulatx((short)(i + 3)));
                EXPECT_EQ(d.reulaty(i), -d.reulaty((short)(i + 3)));
            }
            // The two vectors are summed before the division by three. Dividing each one first
            // would lose a pixel: at size 40, (40 + 20) / 3 is 20, but 40 / 3 + 20 / 3 is 13 + 6 =
            // 19.
            EXPECT_EQ(d.relatcentx(1), (d.reulatx(0) + d.reulatx(1)) / 3);
            EXPECT_EQ(d.relatcenty(0), (d.reulaty(0) + d.reulaty(5)) / 3);
        }
    }
}

TEST(Lattice, OddSizeBecomesEvenAndSettersRecompute) {
    clavodirections d;
    EXPECT_EQ(d.size, 30);
    EXPECT_EQ(d.angle, 0);
    // Construction sets the size and angle but leaves the vectors uncomputed until a setter or a
    // read needs them.
    EXPECT_EQ(d.computed, 0);
    d.settaille(31);
    EXPECT_EQ(d.size, 32);
    EXPECT_EQ(d.reulatx(0), 32);
    // Damage the vectors: the next settaille(31) must compute them again.
    d.dx[0] = 999;
    d.dx[1] = 999;
    d.settaille(31);
    EXPECT_EQ(d.size, 32);
    EXPECT_EQ(d.reulatx(0), 32);
    EXPECT_EQ(d.reulatx(1), 16);
    // 32 · sin 60° is 27.7, which rounds to 28.
    EXPECT_EQ(d.reulaty(1), 28);
    // An unchanged value still recomputes.
    d.dx[0] = 999;
    d.setangle(0);
    EXPECT_EQ(d.reulatx(0), 32);
    d.setangle(90);
    EXPECT_EQ(d.reulatx(0), 0);
    EXPECT_EQ(d.reulaty(0), 32);
    d.clear();
    EXPECT_EQ(d.size, 30);
    EXPECT_EQ(d.angle, 0);
    // Vectors left over from the 90 degree setting would give 0 for A's x, so the read after clear
    // has to see this flag and compute them afresh.
    EXPECT_EQ(d.computed, 0);
    // Vectors read while not computed follow the stored size and angle.
    EXPECT_EQ(d.reulatx(0), 30);
    EXPECT_EQ(d.reulaty(1), 26);
}

TEST(Lattice, CombinationsOfVectors) {
    clavodirections d;
    d.settaille(40);
    EXPECT_EQ(d.giveabposx(2, 3), 2 * 40 + 3 * 20);
    EXPECT_EQ(d.giveabposy(2, 3), 3 * 35);
    // The third factor multiplies C = B - A, which is (-20, 35) at size 40. The y check below
    // therefore gives 0 - 35 + 2 · 35 = 35.
    EXPECT_EQ(d.giveabcx(1, 1, 1), 40 + 20 - 20);
    EXPECT_EQ(d.giveabcy(1, -1, 2), -35 + 70);
}

TEST(Lattice, ReadingPathTexts) {
    struct {
        const char* text;
        int c[6];
    } cases[] = {
        {"", {0, 0, 0, 0, 0, 0}},       {":AB", {0, 0, 0, 0, 0, 0}},     {"A0B", {1, 0, 0, 0, 0, 0}},
        {"A,B", {1, 0, 0, 0, 0, 0}},    {"A9A3", {12, 0, 0, 0, 0, 0}},   {"A23", {4, 0, 0, 0, 0, 0}},
        {"BAB", {1, 2, 0, 0, 0, 0}},    {"aAbf", {2, 1, 0, 0, 0, 1}},    {"A2B3C", {2, 3, 1, 0, 0, 0}},
        {"F1E", {0, 0, 0, 0, 1, 1}},    {"CD:AF", {0, 0, 1, 1, 0, 0}},   {"AG", {1, 0, 0, 0, 0, 0}},
        {"3A2", {2, 0, 0, 0, 0, 0}},    {"DDDAAA", {3, 0, 0, 3, 0, 0}},  {"E9", {0, 0, 0, 0, 9, 0}},
    };
    for (auto& k : cases) {
        clavochemin p;
        p.setchemin(k.text);
        EXPECT_EQ(p.counted, 1);
        // Reading only counts letters and does not reduce them: "DDDAAA" keeps three A and three D
        // until a normal form is asked for.
        EXPECT_EQ(p.normalised, 0);
        for (int i = 0; i < 6; i++) EXPECT_EQ(p.count[i], k.c[i]) << k.text << " letter " << i;
    }
}

TEST(Lattice, NormalTexts) {
    // Opposite letters cancel and two letters with one between them merge into that one: in
    // "A2B3C" an A and the C make a B, leaving one A and four B. Compact runs are split at nine,
    // so ten A read "A9A", the last one without a digit.
    struct {
        const char* text;
        const char* decompact;
        const char* compact;
    } cases[] = {
        {"", "", ""},
        {":AB", "", ""},
        {"ABD", "B", "B"},
        {"AC", "B", "B"},
        {"CA", "B", "B"},
        {"AD", "", ""},
        {"BDF", "", ""},
        {"A2B3C", "ABBBB", "AB4"},
        {"EA", "F", "F"},
        {"FA", "AF", "AF"},
        {"AF", "AF", "AF"},
        {"FFA", "AFF", "AF2"},
        {"DDDAAA", "", ""},
        {"BF", "A", "A"},
        {"CE", "D", "D"},
        {"A9A3", "AAAAAAAAAAAA", "A9A3"},
        {"AAAAAAAAAA", "AAAAAAAAAA", "A9A"},
        {"A9", "AAAAAAAAA", "A9"},
        {"E9E9F", "EEEEEEEEEEEEEEEEEEF", "E9E9F"}, {"E9E9EF", "EEEEEEEEEEEEEEEEEEEF", "E9E9EF"},
        {"CCCDDDD", "CCCDDDD", "C3D4"},
    };
    for (auto& k : cases) {
        EXPECT_EQ(decompactof(k.text), k.decompact) << k.text;
        EXPECT_EQ(compactof(k.text), k.compact) << k.text;
    }
}

TEST(Lattice, NormalFormProperties) {
    // A fixed seed makes the engine produce the same numbers on each run, so a failing trial can
    // be repeated.
    std::mt19937 rng(12345);
    clavochemin p;
    p.settaille(40);
    clavochemin again;
    again.settaille(40);
    gstring dec, com, dec2, com2;
    for (int trial = 0; trial < 3000; trial++) {
        std::string s = randompath(rng, trial < 2500 ? 12 : 200);
        int c[6];
        handcount(s, c);
        p.setchemin(s.c_str());
        // The position is taken from the raw counts, before bonchemin rewrites them. It can be
        // compared exactly afterwards because the rounded vectors still satisfy A + C = B, so a
        // reduction does not move the point by even a pixel.
        short x0 = p.valcheminx(), y0 = p.valcheminy();
        p.bonchemin();
        // Same point, at most two counts, on adjacent letters.
        EXPECT_EQ(p.valcheminx(), x0) << s;
        EXPECT_EQ(p.valcheminy(), y0) << s;
        int nonzero = 0, first = -1, second = -1;
        for (int i = 0; i < 6; i++) {
            EXPECT_GE(p.count[i], 0);
            if (p.count[i] > 0) {
                nonzero++;
                if (first < 0)
                    first = i;
                else
                    second = i;
            }
        }
        EXPECT_LE(nonzero, 2) << s;
        if (nonzero == 2) {
            // The directions form a circle, so A (0) and F (5) are neighbours too.
            EXPECT_TRUE(second == first + 1 || (first == 0 && second == 5)) << s;
        }
        p.givedecompacte(dec);
        // The expected text comes from the hand count of the original string, not from p's own
        // counts, so an error in reading or in reducing shows up here.
        EXPECT_EQ(std::string(dec.adr()), oracledecompact(c)) << s;
        p.givecompacte(com);
        // Both texts read back to the same point, and normalising again changes nothing.
        again.setchemin(dec.adr());
        again.givecompacte(com2);
        EXPECT_STREQ(com2.adr(), com.adr()) << s;
        again.setchemin(com.adr());
        again.givedecompacte(dec2);
        EXPECT_STREQ(dec2.adr(), dec.adr()) << s;
        for (int i = 0; i < 6; i++) EXPECT_EQ(again.count[i], p.count[i]);
        EXPECT_EQ(again.valcheminx(), x0);
        EXPECT_EQ(again.valcheminy(), y0);
        // Compact text: runs of at most nine, a digit only after a run of two or more.
        const char* t = com.adr();
        for (size_t i = 0; t[i]; i++) {
            if (t[i] >= '0' && t[i] <= '9') {
                // A single step has no digit and a run longer than nine is split, so neither "1"
                // nor "0" can appear.
                EXPECT_GE(t[i], '2') << t;
                EXPECT_TRUE(i > 0 && t[i - 1] >= 'A' && t[i - 1] <= 'F') << t;
            }
        }
    }
}

TEST(Lattice, CacheFlagsFollowTheTextAsked) {
    clavochemin p;
    gstring out;
    EXPECT_EQ(p.counted, 0);
    p.setchemin("A2B");
    EXPECT_EQ(p.decompactCached + p.compactCached + p.normalised, 0);
    p.givecompacte(out);
    EXPECT_STREQ(out.adr(), "A2B");
    EXPECT_EQ(p.normalised, 1);
    EXPECT_EQ(p.compactCached, 1);
    EXPECT_EQ(p.decompactCached, 0);
    // One buffer serves both forms: asking for the other form overwrites the text and swaps the
    // two cache flags, so at most one of them is set at a time.
    EXPECT_STREQ(p.text.adr(), "A2B");
    p.givedecompacte(out);
    EXPECT_STREQ(out.adr(), "AAB");
    EXPECT_EQ(p.compactCached, 0);
    EXPECT_EQ(p.decompactCached, 1);
    EXPECT_STREQ(p.text.adr(), "AAB");
    p.givegrator(out);
    EXPECT_STREQ(out.adr(), "AAB");
    // The opposite point, asked in the other form.
    p.chinverse();
    EXPECT_EQ(p.normalised + p.compactCached + p.decompactCached, 0);
    // chinverse moves each count to the opposite letter, three places on, so two A and one B
    // become two D and one E. The cached text has to be dropped with it, or the next call would
    // still return "A2B".
    EXPECT_EQ(p.count[3], 2);
    EXPECT_EQ(p.count[4], 1);
    p.givecompacte(out);
    EXPECT_STREQ(out.adr(), "D2E");
    p.setchemin("A");
    p.givedecompacte(out);
    p.chinverse();
    p.givecompacte(out);
    EXPECT_STREQ(out.adr(), "D");
    p.clear();
    EXPECT_STREQ(p.text.adr(), "");
    EXPECT_EQ(p.count[3], 1);   // clear keeps the counts
    // Since the counts survive clear, this flag and not the counts tells whether a path has been
    // read.
    EXPECT_EQ(p.counted + p.normalised, 0);
    // A longer text after a shorter one, and the reverse, in the same cached buffer.
    p.setchemin("A9A9A9B");
    p.givedecompacte(out);
    EXPECT_STREQ(out.adr(), "AAAAAAAAAAAAAAAAAAAAAAAAAAAB");
    p.setchemin("C");
    p.givedecompacte(out);
    EXPECT_STREQ(out.adr(), "C");
    EXPECT_STREQ(p.adrcompacte(), "C");
}

TEST(Lattice, AddingAndRemovingPaths) {
    clavochemin p;
    gstring out;
    p.setchemin("A2B");
    p.retirechemin("AAB");
    // Removal works on the counts alone. The normalised flag must fall, or the next text would be
    // taken from the path as it was before.
    EXPECT_EQ(p.counted, 1);
    EXPECT_EQ(p.normalised, 0);
    p.givedecompacte(out);
    EXPECT_STREQ(out.adr(), "");
    p.setchemin("B");
    p.ajoutechemin("E2F");   // B + E + E + F = E + F
    p.givedecompacte(out);
    EXPECT_STREQ(out.adr(), "EF");
    p.retirechemin("F");
    p.givedecompacte(out);
    EXPECT_STREQ(out.adr(), "E");
    p.ajoutechemin("");
    p.givecompacte(out);
    EXPECT_STREQ(out.adr(), "E");
    // Removing a path then adding it back is the identity, for random pairs.
    std::mt19937 rng(7);
    gstring before, after;
    for (int k = 0; k < 500; k++) {
        std::string a = randompath(rng, 10), b = randompath(rng, 10);
        p.setchemin(a.c_str());
        // The normal texts are compared rather than the counts, because removing and adding
        // letters can leave different raw counts for the same point.
        p.givedecompacte(before);
        p.retirechemin(b.c_str());
        p.ajoutechemin(b.c_str());
        p.givedecompacte(after);
        EXPECT_STREQ(after.adr(), before.adr()) << a << " " << b;
    }
}

TEST(Lattice, LongPathsHaveNoLengthLimit) {
    std::string a(5000, 'A');
    a += std::string(300, 'B');
    clavochemin p;
    gstring out;
    p.setchemin(a.c_str());
    p.givedecompacte(out);
    EXPECT_EQ(std::string(out.adr()), a);
    p.givecompacte(out);
    std::string expect;
    for (int i = 0; i < 5000 / 9; i++) expect += "A9";
    expect += "A5";   // 5000 = 555 * 9 + 5
    for (int i = 0; i < 300 / 9; i++) expect += "B9";
    expect += "B3";   // 300 = 33 * 9 + 3
    EXPECT_EQ(std::string(out.adr()), expect);
    p.setchemin(out.adr());
    // The 555 runs of "A9" and the final "A5" add up to 5000 again, so the compact form loses
    // nothing on long paths.
    EXPECT_EQ(p.count[0], 5000);
    EXPECT_EQ(p.count[1], 300);
    // Counts beyond the 16-bit range stop at 32767.
    std::string huge = "D" + std::string(5000, '9');
    // The letter counts one and each "9" adds eight, so this asks for 1 + 5000 · 8 = 40001 steps,
    // more than a short can hold.
    p.setchemin(huge.c_str());
    EXPECT_EQ(p.count[3], 32767);
    // Adding to a count already at the limit must leave it there and not wrap round to a negative
    // number.
    p.ajoutechemin(huge.c_str());
    EXPECT_EQ(p.count[3], 32767);
}

TEST(Lattice, PositionsOfPointsAndCellCentres) {
    // Exact at angle 0, size 30.
    clavochemin p;
    p.settaille(30);
    EXPECT_EQ(p.valducheminx("A2B"), 60 + 15);
    EXPECT_EQ(p.valducheminy("A2B"), 26);
    EXPECT_EQ(p.valducheminx("EA"), 15);   // raw counts: E + A = F
    EXPECT_EQ(p.valducheminy("EA"), -26);
    EXPECT_EQ(p.valducheminx(""), 0);
    p.setchemin("CD");
    // Argument 1 selects the ":AB" cell and 0 the ":AF" cell. C + D is (-15 - 30, 26) = (-45, 26),
    // and the centre offset (15, 8) or (15, -8) is added to it.
    EXPECT_EQ(p.valchemincasix(1), -45 + 15);
    EXPECT_EQ(p.valchemincasy(1), 26 + 8);
    EXPECT_EQ(p.valchemincasix(0), -45 + 15);
    EXPECT_EQ(p.valchemincasy(0), 26 - 8);

    // Against the true geometry: points and the centroids of their two cells, at the game's sizes and angles.
    std::mt19937 rng(99);
    const short sizes[] = {40, 50, 60, 70};
    const short angles[] = {0, 30, 45, 90, 180, 300};
    for (short s : sizes) {
        for (short a : angles) {
            clavochemin q;
            q.settaillangle(s, a);
            for (int k = 0; k < 200; k++) {
                std::string path = randompath(rng, 4);
                int c[6];
                handcount(path, c);
                double x = 0, y = 0;
                int steps = 0;
                for (int i = 0; i < 6; i++) {
                    double t = (a + 60.0 * i) * kPi / 180.0;
                    x += c[i] * s * std::cos(t);
                    y += c[i] * s * std::sin(t);
                    steps += c[i];
                }
                // Rounding errors add up along the path, by up to one pixel a step, so the
                // tolerance grows with the number of steps. The extra 1.5 covers the truncated
                // division in the cell centres.
                double tol = steps + 1.5;
                EXPECT_NEAR(q.valducheminx(path.c_str()), x, tol) << path;
                EXPECT_NEAR(q.valducheminy(path.c_str()), y, tol) << path;
                // Centroid of P, P+A, P+B (":AB") and of P, P+A, P+F (":AF").
                double ta = a * kPi / 180.0, tb = (a + 60.0) * kPi / 180.0, tf = (a - 60.0) * kPi / 180.0;
                q.setchemin(path.c_str());
                EXPECT_NEAR(q.valchemincasix(1), x + s * (std::cos(ta) + std::cos(tb)) / 3, tol) << path;
                EXPECT_NEAR(q.valchemincasy(1), y + s * (std::sin(ta) + std::sin(tb)) / 3, tol) << path;
                EXPECT_NEAR(q.valchemincasix(0), x + s * (std::cos(ta) + std::cos(tf)) / 3, tol) << path;
                EXPECT_NEAR(q.valchemincasy(0), y + s * (std::sin(ta) + std::sin(tf)) / 3, tol) << path;
            }
        }
    }
}

TEST(Lattice, PointArraysAroundAPoint) {
    clavochemin p;
    p.settaillangle(40, 30);
    const short x = 100, y = -50;
    ybpoint pts[20];
    // The fill pattern makes a write past the promised number of points visible: an untouched
    // coordinate still reads 0x55555555.
    std::memset(pts, 0x55, sizeof pts);
    EXPECT_EQ(p.givehexacontour(pts, x, y), 7);
    for (short i = 0; i < 7; i++) {
        // The seventh point repeats the first, which closes the outline.
        EXPECT_EQ(pts[i].x, x + p.reulatx((short)(i % 6)));
        EXPECT_EQ(pts[i].y, y + p.reulaty((short)(i % 6)));
    }
    EXPECT_EQ(pts[7].x, 0x55555555);   // nothing beyond the seven points

    EXPECT_EQ(p.givehexadiacontour(pts, x, y), 12);
    // This is a single stroke: the six corners and a return to corner 0 close the outline, then
    // 0-3, 4-1 and 2-5 are the diagonals, joined along the sides 3-4 and 1-2.
    const short order[12] = {0, 1, 2, 3, 4, 5, 0, 3, 4, 1, 2, 5};
    for (int i = 0; i < 12; i++) {
        EXPECT_EQ(pts[i].x, x + p.reulatx(order[i]));
        EXPECT_EQ(pts[i].y, y + p.reulaty(order[i]));
    }

    std::memset(pts, 0x55, sizeof pts);
    // The result is the number of points in one triangle, not the number written.
    EXPECT_EQ(p.givesixtriangles(pts, x, y), 4);
    for (short t = 0; t < 6; t++) {
        // The closing centre of one triangle is the opening centre of the next, hence the step of
        // three. Six triangles take 6 · 3 + 1 = 19 points, indices 0 to 18, which is why pts[19]
        // must stay untouched.
        const ybpoint* tri = pts + 3 * t;   // centre, corner t, corner t+1, centre
        EXPECT_EQ(tri[0].x, x);
        EXPECT_EQ(tri[0].y, y);
        EXPECT_EQ(tri[1].x, x + p.reulatx(t));
        EXPECT_EQ(tri[2].y, y + p.reulaty((short)(t + 1)));
        EXPECT_EQ(tri[3].x, x);
        EXPECT_EQ(tri[3].y, y);
    }
    EXPECT_EQ(pts[19].x, 0x55555555);

    EXPECT_EQ(p.givesixcentres(pts, x, y), 6);
    // The centres follow the directions round: entry 0 is the cell between A and B, and entry 5
    // the one between F and A.
    EXPECT_EQ(pts[0].x, x + p.relatcentx(1));
    EXPECT_EQ(pts[0].y, y + p.relatcenty(1));
    EXPECT_EQ(pts[5].x, x + p.relatcentx(0));
    EXPECT_EQ(pts[5].y, y + p.relatcenty(0));
    for (int t = 0; t < 6; t++) {
        // The centroid of the cell between directions t and t+1, 40 * 2/3 * cos(30) away at angle 30 + 30 + 60t.
        double r = 40 / std::sqrt(3.0), th = (30 + 30 + 60.0 * t) * kPi / 180.0;
        EXPECT_NEAR(pts[t].x, x + r * std::cos(th), 1.5) << t;
        EXPECT_NEAR(pts[t].y, y + r * std::sin(th), 1.5) << t;
    }
}

TEST(Lattice, SharedScratchPath) {
    gstring out;
    // This object is shared, so the path is set before anything is read and the result does not
    // depend on what an earlier user left in it.
    _topochemin.setchemin("ABD");
    _topochemin.givedecompacte(out);
    EXPECT_STREQ(out.adr(), "B");
}
