// Tests of the vector tables: lattice, rectangular and polygon layouts and path positions through them.
#include "engine/vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Used only to compute expected values; M_PI is not part of standard C++.
const double kPi = 3.14159265358979323846;

// Expected end point of one table vector, without the name that the table entry also carries.
struct Entry {
    short x, y;
};

void expectentries(const clagravec& t, const Entry* e, int n) {
    // A failed ASSERT leaves this helper only, not the calling test; it is here so that the loop
    // never reads through a null table.
    ASSERT_NE(t.table, nullptr);
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(t.table[i].x, e[i].x) << "entry " << i;
        EXPECT_EQ(t.table[i].y, e[i].y) << "entry " << i;
    }
}

}  // namespace

TEST(Vectors, NewTableIsALatticeOfSizeTwenty) {
    clagravec t;
    EXPECT_EQ(t.nbvec, 6);
    EXPECT_EQ(t.half, 3);
    EXPECT_EQ(t.size, 20);
    EXPECT_EQ(t.hexagonal, 1);
    EXPECT_EQ(t.rectangular, 0);
    EXPECT_EQ(t.forhexaflag, 0);
    // Vectors 60 degrees apart, rounded to whole units: B is 20 * cos 60 = 10 and 20 * sin 60 =
    // 17.3, stored as 17.
    const Entry e[6] = {{20, 0}, {10, 17}, {-10, 17}, {-20, 0}, {-10, -17}, {10, -17}};
    expectentries(t, e, 6);
    const char* names[6] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; i++) EXPECT_STREQ(t.table[i].name, names[i]);
    t.forhexa();
    EXPECT_EQ(t.forhexaflag, 1);
    clagravec::direbase();
    clagravhexa h;
    h.machin();
    EXPECT_EQ(h.hexagonal, 1);
}

TEST(Vectors, LatticeTableFollowsSizeAndAngle) {
    clagravec t;
    t.setbase(6, 40);
    // The components are rounded to nearest, not cut: 40 * sin 60 = 34.6 becomes 35.
    const Entry e40[6] = {{40, 0}, {20, 35}, {-20, 35}, {-40, 0}, {-20, -35}, {20, -35}};
    expectentries(t, e40, 6);
    t.setangle(90);
    EXPECT_EQ(t.angle, 90.0f);
    EXPECT_EQ(t.chemin.angle, 90);
    // A quarter turn takes (x,y) to (-y,x), so B goes from (20,35) to (-35,20).
    const Entry e90[6] = {{0, 40}, {-35, 20}, {-35, -20}, {0, -40}, {35, -20}, {35, 20}};
    expectentries(t, e90, 6);
    // Positions through the member path: compact texts are understood, the suffix ignored.
    EXPECT_EQ(t.posicheminx("A2B:AF"), t.posicheminx("AAB"));
    EXPECT_EQ(t.posicheminy("A2B:AF"), t.posicheminy("AAB"));
    // Two steps of A at (0,40) and one of B at (-35,20) add up to (-35,100).
    EXPECT_EQ(t.posicheminx("AAB"), 0 + 0 - 35);
    EXPECT_EQ(t.posicheminy("AAB"), 80 + 20);
}

TEST(Vectors, SmallTablesOfTheGameSizes) {
    // Pencil-mark tables: p / 3, plus one when 3 * (p / 3) < p - 1; the member makes the unit even.
    struct {
        short cell, small, unit;
    } rows[] = {{40, 13, 14}, {50, 17, 18}, {60, 20, 20}, {70, 23, 24}};
    // For 50, 50 / 3 is 16 and 48 < 49, so the size becomes 17 and the unit 18. For 40, 39 < 39
    // fails and 13 stays, with unit 14.
    for (auto& r : rows) {
        short s = (short)(r.cell / 3);
        if (3 * (r.cell / 3) < r.cell - 1) s++;
        EXPECT_EQ(s, r.small);
        clagravec t;
        t.setbase(6, s);
        // The table keeps the requested size even when it is odd; the vectors and the member path
        // use the even unit.
        EXPECT_EQ(t.size, r.small);
        EXPECT_EQ(t.chemin.size, r.unit);
        EXPECT_EQ(t.table[0].x, r.unit);
        EXPECT_EQ(t.posicheminx("D"), -r.unit);
        EXPECT_NEAR(t.posicheminy("B"), r.unit * std::sqrt(3.0) / 2, 0.5);
    }
}

TEST(Vectors, RectangularLayout) {
    clagravec t;
    t.setbaserec(6, 10);
    EXPECT_EQ(t.rectangular, 1);
    EXPECT_EQ(t.hexagonal, 0);
    EXPECT_EQ(t.size, 10);
    // Here A is two sizes wide and B is one size across and one up, so neighbouring rows are
    // shifted by half a step.
    const Entry e0[6] = {{20, 0}, {10, 10}, {-10, 10}, {-20, 0}, {-10, -10}, {10, -10}};
    expectentries(t, e0, 6);
    EXPECT_STREQ(t.table[0].name, "");
    // Only letters count: the suffix after ":" does not, "0" and blanks are skipped, digits not expanded.
    struct {
        const char* path;
        short x, y;
    } cases[] = {
        {"AB:AF", 30, 10}, {"AAB:AB", 50, 10}, {"A2B", 30, 10}, {"A0 B", 30, 10}, {"", 0, 0},
        {"DEF", -20, -20}, {"GZ1B", 10, 10},  {"ab", 30, 10},
    };
    // "A2B" gives 20 + 10 = 30 here, whereas the lattice layout reads it as "AAB". In "GZ1B" only
    // B has an entry, which leaves (10,10).
    for (auto& k : cases) {
        EXPECT_EQ(t.posicheminx(k.path), k.x) << k.path;
        EXPECT_EQ(t.posicheminy(k.path), k.y) << k.path;
    }
    t.setangle(90);
    const Entry e90[6] = {{0, 20}, {-10, 10}, {-10, -10}, {0, -20}, {10, -10}, {10, 10}};
    expectentries(t, e90, 6);
    // A general angle: single-precision radians, rotated in double precision, truncated toward zero.
    t.setangle(30);
    const double px[6] = {20, 10, -10, -20, -10, 10}, py[6] = {0, 10, 10, 0, -10, -10};
    // The detour through float matters because the results are truncated: 20 * sin 30 sits right
    // at 10, and the last bits of the angle decide between 9 and 10.
    const double r = (double)(float)(30 * kPi / 180);
    for (int i = 0; i < 6; i++) {
        double c = std::cos(r), s = std::sin(r);
        EXPECT_EQ(t.table[i].x, (short)std::trunc(px[i] * c - py[i] * s)) << i;
        EXPECT_EQ(t.table[i].y, (short)std::trunc(py[i] * c + px[i] * s)) << i;
    }
    // The member path keeps its lattice vectors, turned with the table.
    EXPECT_EQ(t.chemin.angle, 30);
}

TEST(Vectors, TablesOtherThanSixEntries) {
    clagravec t;
    t.setbase(5, 100);
    EXPECT_EQ(t.hexagonal, 0);
    EXPECT_EQ(t.half, 2);
    for (int i = 0; i < 5; i++) {
        double a = 2 * kPi * i / 5;
        EXPECT_NEAR(t.table[i].x, 100 * std::cos(a), 0.5) << i;
        EXPECT_NEAR(t.table[i].y, 100 * std::sin(a), 0.5) << i;
        EXPECT_EQ(t.table[i].name[0], 'A' + i);
        EXPECT_EQ(t.table[i].name[1], 0);
    }
    // The second of five vectors points at 72 degrees: 100 * cos 72 = 30.9, rounded to 31.
    EXPECT_EQ(t.posicheminx("AB"), 100 + 31);
    EXPECT_EQ(t.posicheminx("F"), 0);   // no sixth entry
    t.setangle(90);
    EXPECT_EQ(t.table[0].x, 0);
    EXPECT_EQ(t.table[0].y, 100);
    EXPECT_EQ(t.table[1].x, -95);
    // Rectangular tables fill at most their entries; the angle stays across a new base.
    t.setbaserec(4, 10);
    // The 90 degrees set above still apply, so A is (0,20) and not (20,0).
    EXPECT_EQ(t.table[0].y, 20);
    t.setangle(0);
    EXPECT_EQ(t.nbvec, 4);
    EXPECT_EQ(t.posicheminx("ABEF"), 20 + 10);   // no entry for "E" and "F"
    t.setbaserec(8, 10);
    // The layout defines six vectors; entries beyond the sixth stay zero.
    EXPECT_EQ(t.table[5].x, 10);
    EXPECT_EQ(t.table[6].x, 0);
    EXPECT_EQ(t.table[7].y, 0);
    // No entries at all.
    t.setbase(0, 10);
    EXPECT_EQ(t.table, nullptr);
    EXPECT_EQ(t.posicheminx("AB"), 0);
    // Recalculating without a table must simply return; the following setbase then shows that the
    // object is still usable.
    t.gracalcul();
    t.setbase(6, 30);
    EXPECT_EQ(t.hexagonal, 1);
    EXPECT_EQ(t.posicheminx("AB"), 45);
}

TEST(Vectors, ClearAndFreetab) {
    clagravec t;
    t.setbaserec(6, 12);
    t.setangle(90);
    t.forhexa();
    t.clear();
    EXPECT_EQ(t.table, nullptr);
    EXPECT_EQ(t.nbvec, 0);
    EXPECT_EQ(t.angle, 0.0f);
    EXPECT_EQ(t.rectangular, 0);
    EXPECT_EQ(t.forhexaflag, 0);
    EXPECT_EQ(t.hexagonal, 0);
    // Clearing drops the table, the angle and the flags, but size and half keep their last values.
    EXPECT_EQ(t.size, 12);
    EXPECT_EQ(t.half, 3);
    t.setbase(6, 20);
    t.freetab();
    EXPECT_EQ(t.table, nullptr);
    EXPECT_EQ(t.hexagonal, 0);
    EXPECT_EQ(t.posicheminx("A"), 0);
}

TEST(Vectors, HexagonPointArraysUseTheMemberVectors) {
    clagravhexa h;
    h.setbase(6, 50);
    h.setangle(30);
    clavochemin ref;
    ref.settaillangle(50, 30);
    ybpoint a[19], b[19];
    // Both arrays start from the same bytes, so memcmp over the full length also catches a point
    // written by one object and not by the other.
    std::memset(a, 0, sizeof a);
    std::memset(b, 0, sizeof b);
    EXPECT_EQ(h.givehexacontour(a, 7, 9), ref.givehexacontour(b, 7, 9));
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
    EXPECT_EQ(h.givehexadiacontour(a, 7, 9), ref.givehexadiacontour(b, 7, 9));
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
    EXPECT_EQ(h.givesixtriangles(a, 7, 9), ref.givesixtriangles(b, 7, 9));
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
    EXPECT_EQ(h.givesixcentres(a, 7, 9), ref.givesixcentres(b, 7, 9));
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
    // The array still holds the result of the last call, so its first point is the first centre
    // moved by the origin's x of 7.
    EXPECT_EQ(a[0].x, 7 + h.chemin.relatcentx(1));
}
