// Tests of grid geometry: hit tests, polygons, bounds, pencil-mark slots, numbering and compact texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/topology.h"
#include "tests/engine/grid_testing.h"
#include "tests/engine/gridgen.h"

namespace {

// Checks the conversions between grid cells, hexagons and lattice points and the pixels they
// occupy, in both directions. A test builds a small grid from definition strings, sets size or
// angle, asks for a position by name, then feeds that pixel to a nearest-item search and expects
// the item's number back. Expected pixels are mostly worked out for size 40, where one step right
// is (40, 0), one step up-right is (20, 35) and y grows upwards. The last tests cover row and
// column numbers and the text compaction of paths, which work on names rather than pixels.
struct GridGeometry : ::testing::Test {
    void SetUp() override { globinitvocalcul(); }
};

// A plain int pair, so that computed sums such as centre plus offset compare without narrowing.
// EXPECT_EQ needs the equality operator, and the stream operator below makes a failure print
// coordinates instead of raw bytes.
struct XY {
    int x, y;
    bool operator==(const XY& o) const { return x == o.x && y == o.y; }
};

std::ostream& operator<<(std::ostream& os, const XY& p) { return os << "(" << p.x << ", " << p.y << ")"; }

// Copies the first n points into a vector so that a whole polygon compares in one expectation. The
// array must hold at least n written points.
std::vector<XY> points(const ybpoint* p, int n) {
    std::vector<XY> out;
    for (int k = 0; k < n; k++) out.push_back({p[k].x, p[k].y});
    return out;
}

// Asks for the position by name at the grid's present size and angle, so a value taken before a
// size change no longer applies after it.
XY centre(clagririvu& g, const char* name) {
    short x, y;
    g.giveposicase(name, x, y);
    return {x, y};
}

// Entries starting with "X" define whole hexagons, the others single cells. Only the cells of the
// random figure are used, not its centres, which gives a compact core with extra cells added.
std::vector<std::string> regionwithcells(int hexagons, uint32_t seed) {
    std::vector<std::string> e;
    for (const std::string& c : gridgen::names(gridgen::compactcentres(hexagons))) e.push_back("X" + c);
    gridgen::Figure f = gridgen::randomfigure(seed, 7, 0, 25);
    e.insert(e.end(), f.cells.begin(), f.cells.end());
    return e;
}

}  // namespace

TEST_F(GridGeometry, EveryCentreFindsItsCellAtEverySizeAndAngle) {
    for (short size : {40, 50, 60, 70})
        for (short angle : {0, 30, 90}) {
            clagririvu g;
            build(g, regionwithcells(19, (uint32_t)size + angle));
            g.settaillepix(size, 0);
            g.setangle(angle);
            for (short n = 1; n <= g.nbcells; n++) {
                XY c = centre(g, g.nomcase(n));
                // The probe is the centre itself, at distance 0, so any other number means that
                // the search and the name lookup disagree on where a cell lies.
                ASSERT_EQ(g.caseproche((short)c.x, (short)c.y), n) << g.nomcase(n) << " size " << size << " angle " << angle;
            }
        }
}

TEST_F(GridGeometry, NearestCellLimitIsInclusiveAndTiesGoToTheSmallerNumber) {
    clagririvu g;
    build(g, {"X"});  // size 40: ":AB" is cell 1 at (20, 11), ":AF" cell 2 at (20, -11)
    ASSERT_EQ(centre(g, ":AB"), (XY{20, 11}));
    ASSERT_EQ(centre(g, ":AF"), (XY{20, -11}));
    struct Case {
        short x, y, cell;
    };
    // The limit is half the cell size, 20 pixels at size 40. (40, 11) is 40 - 20 = 20 away and
    // still hits, while (41, 11) is 21 away and gives 0.
    const Case cases[] = {
        {40, 11, 1},   // exactly 20 from ":AB"
        {41, 11, 0},   // one pixel farther
        {20, -31, 2},  // 20 below ":AF"
        {20, -32, 0},
        {20, 0, 1},    // 11 from both: the smaller number
        {-20, 0, 4},   // 11 from "D:AB" (4) and "D:AF" (5)
    };
    for (const Case& c : cases) EXPECT_EQ(g.caseproche(c.x, c.y), c.cell) << c.x << ", " << c.y;
}

TEST_F(GridGeometry, HitTestsAfterASizeChangeUseTheNewCentres) {
    clagririvu g;
    build(g, {"X", "XA", "XBB"});
    // Slot offsets and centres are computed at size 40 first, so that old values exist and could
    // be returned by mistake after the change to 70.
    g.calposipusertri();
    g.fautcoordentableaux();
    g.settaillepix(70, 0);
    // Slot offsets depend on the cell size, so they are computed again after it changes.
    g.calposipusertri();
    // No first paint in between: the hit tests rebuild the stored centres themselves.
    for (short n = 1; n <= g.nbcells; n++) {
        XY c = centre(g, g.nomcase(n));
        EXPECT_EQ(g.caseproche((short)c.x, (short)c.y), n) << g.nomcase(n);
    }
    short n = g.numerodelacase("BB:AB");
    XY c = centre(g, "BB:AB");
    short x, y;
    g.givepossofuser(n, 6, x, y);
    // At size 70 the sixth slot of an upward cell lies at (16, -10) from the centre. An offset
    // left over from size 40 would give (10, -5).
    EXPECT_EQ((XY{x, y}), (XY{c.x + 16, c.y - 10}));
    EXPECT_EQ(g.possiproche(n, x, y), 6);
}

TEST_F(GridGeometry, DistancesOfAWideGridDoNotWrap) {
    // A second hexagon 800 steps to the right: its cells lie near x = 32000 at size 40.
    clagririvu g;
    // 800 steps of 40 pixels put the second hexagon at x = 32000, and its cell at 32020 still fits
    // a 16-bit short, whose maximum is 32767. Coordinates are therefore valid while differences
    // between them may not fit.
    build(g, {"X", "X" + std::string(800, 'A')});
    short distant = g.numerodelacase((std::string(800, 'A') + ":AB").c_str());
    ASSERT_GT(distant, 0);
    XY c = centre(g, g.nomcase(distant));
    ASSERT_EQ(c, (XY{32020, 11}));
    EXPECT_EQ(g.caseproche((short)c.x, (short)c.y), distant);
    // 62,000 pixels from the far cells and 30,000 from the others: no cell is near.
    EXPECT_EQ(g.caseproche(-30000, 11), 0);
    // From x = -30000 to the hexagon at 32000 is 62000 pixels. Kept in 16 bits that becomes 62000
    // - 65536 = -3536, which would pass for a very near item.
    EXPECT_EQ(g.hexaproche(-30000, 0), 0);
    EXPECT_EQ(g.pointproche(-30000, 0), 0);
}

TEST_F(GridGeometry, NearestHexagonsAndPoints) {
    clagririvu g;
    build(g, {"X", "XA"});  // complete "" and "A"; partial "B" (20, 35) and "F" (20, -35)
    ASSERT_EQ(g.nbcomplete, 2);
    // The order of the partial hexagons matters: they are numbered after the two complete ones, so
    // "B" is 3 and "F" is 4 in the cases below.
    ASSERT_EQ(items(g.livopartie), (std::vector<std::string>{"B", "F"}));
    struct Case {
        short x, y, hexa, part;
    };
    // Complete hexagons are found within 40 / 6 = 6 pixels, partial ones within 40 / 4 = 10.
    // Distance is the sum of both axes: (14, 31) is 6 + 4 = 10 from "B" and still hits. hexaproche
    // gives 0 there because it reports complete hexagons only, while hexapartproche goes on to the
    // partial ones.
    const Case cases[] = {
        {0, 0, 1, 1},    {46, 0, 2, 2},  {47, 0, 0, 0},   {40, -6, 2, 2}, {20, 35, 0, 3},
        {30, 35, 0, 3},  {31, 35, 0, 0}, {20, -45, 0, 4}, {14, 31, 0, 3}, {20, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.hexaproche(c.x, c.y), c.hexa) << c.x << ", " << c.y;
        EXPECT_EQ(g.hexapartproche(c.x, c.y), c.part) << c.x << ", " << c.y;
    }
    g.fautunelivopoint();
    for (short n = 1; n <= g.nbpoints; n++) {
        short x, y;
        g.giveposipoint(g.nompoint(n), x, y);
        EXPECT_EQ(g.pointproche(x, y), n) << g.nompoint(n);
        // 6 pixels is the whole limit at size 40 and 7 is one too many. Lattice points are at
        // least 40 apart in summed distance, so the shifted probe cannot fall on a neighbour.
        EXPECT_EQ(g.pointproche(x, (short)(y + 6)), n) << g.nompoint(n);
        EXPECT_EQ(g.pointproche((short)(x - 7), y), 0) << g.nompoint(n);
    }
}

TEST_F(GridGeometry, MarkSlotsOfBothLayouts) {
    struct Case {
        short size;
        byte round;
        int ab[6][2];
        int af[6][2];
    };
    // Offsets are from the cell centre, with slots counted from left to right and top to bottom.
    // An upward cell has rows of 1, 2 and 3 marks, a downward cell 3, 2 and 1. Slot k of one is
    // slot 7 - k of the other with both signs changed: slot 2 upward is (-5, 3), slot 5 downward
    // is (5, -3). The round layout has two rows of three, the same for both cells.
    const Case cases[] = {
        {40, 0, {{0, 11}, {-5, 3}, {5, 3}, {-10, -5}, {0, -5}, {10, -5}},
         {{-10, 5}, {0, 5}, {10, 5}, {-5, -3}, {5, -3}, {0, -11}}},
        // b = 61: ux 8, uy 15, r 5.
        {70, 0, {{0, 20}, {-8, 5}, {8, 5}, {-16, -10}, {0, -10}, {16, -10}},
         {{-16, 10}, {0, 10}, {16, 10}, {-8, -5}, {8, -5}, {0, -20}}},
        {40, 1, {{-6, 4}, {0, 4}, {6, 4}, {-6, -4}, {0, -4}, {6, -4}},
         {{-6, 4}, {0, 4}, {6, 4}, {-6, -4}, {0, -4}, {6, -4}}},
    };
    for (const Case& c : cases) {
        clagririvu g;
        build(g, {"X"});
        g.settaillepix(c.size, 0);
        // The layout is computed after the size is set, because the offsets scale with it.
        if (c.round) g.calposipuserond();
        else g.calposipusertri();
        for (int k = 0; k < 6; k++) {
            EXPECT_EQ((XY{g.markoffsetsab[k][0], g.markoffsetsab[k][1]}), (XY{c.ab[k][0], c.ab[k][1]})) << c.size << " slot " << k + 1;
            EXPECT_EQ((XY{g.markoffsetsaf[k][0], g.markoffsetsaf[k][1]}), (XY{c.af[k][0], c.af[k][1]})) << c.size << " slot " << k + 1;
        }
        // Each slot of each cell is found at its own position, and not 1 + size / 6 away from all.
        for (short n = 1; n <= g.nbcells; n++)
            for (short k = 1; k <= 6; k++) {
                short x, y;
                g.givepossofuser(n, k, x, y);
                XY cc = centre(g, g.nomcase(n));
                // triaplat is true for an upward cell, which takes the ":AB" offsets.
                const int(*o)[2] = g.triaplat(n) ? c.ab : c.af;
                EXPECT_EQ((XY{x, y}), (XY{cc.x + o[k - 1][0], cc.y + o[k - 1][1]}));
                EXPECT_EQ(g.possiproche(n, x, y), k);
            }
        EXPECT_EQ(g.possiproche(1, 500, 500), 0);
    }
}

TEST_F(GridGeometry, MarkSlotLimitIsInclusive) {
    // Above the top slot of an upward cell, away from the other five: a sixth of the cell size away is
    // still that slot, one pixel more is none.
    for (short size : {40, 70}) {
        clagririvu g;
        build(g, {"X"});
        g.settaillepix(size, 0);
        g.calposipusertri();
        // Slot 1 stands alone at the top only in an upward cell. In a downward one it begins a row
        // of three, and moving up from it would test a different layout.
        ASSERT_TRUE(g.triaplat(1));
        short x, y;
        g.givepossofuser(1, 1, x, y);
        const short limit = (short)(size / 6);  // 6 at 40 px, 11 at 70 px
        struct Case {
            short dx, dy, slot;
        };
        // The last two cases split the offset over both axes. At 70 px, (5, 6) sums to 11 and
        // hits, while (-6, 6) sums to 12 and misses, although its straight-line length of about
        // 8.5 is below 11. This fixes the distance as a sum, not a straight line.
        const Case cases[] = {
            {0, limit, 1},
            {0, (short)(limit + 1), 0},
            {(short)(limit / 2), (short)(limit - limit / 2), 1},
            {(short)(-limit / 2 - 1), (short)(limit - limit / 2), 0},
        };
        for (const Case& c : cases)
            EXPECT_EQ(g.possiproche(1, (short)(x + c.dx), (short)(y + c.dy)), c.slot)
                << "size " << size << " offset " << c.dx << ", " << c.dy;
    }
}
TEST_F(GridGeometry, PencilMarksToggleAndClear) {
    clagririvu g;
    build(g, {"X"});
    g.fautunetabledescases();
    EXPECT_EQ(g.yadespossusers(), 0);
    // All 64 masks are tried with all six values. Value v owns bit v - 1, so a mask of 5 (values 1
    // and 3) becomes 7 when 2 is toggled and 5 again the second time.
    for (unsigned short m = 0; m < 64; m++)
        for (short v = 1; v <= 6; v++) {
            g.celltable[3].possuser = m;
            g.possinverse(3, v);
            EXPECT_EQ(g.celltable[3].possuser, m ^ (1 << (v - 1)));
            g.possinverse(3, v);
            EXPECT_EQ(g.celltable[3].possuser, m);
        }
    // The loop leaves cell 3 with its last mask, 63, so exactly one cell has marks here, and
    // clearing that cell must bring the answer back to 0.
    EXPECT_EQ(g.yadespossusers(), 1);
    g.razpuser(3);
    EXPECT_EQ(g.yadespossusers(), 0);
    // Marks in two cells, one of them the last, show that the general clearing goes beyond a
    // single cell and reaches the end of the table.
    g.celltable[2].possuser = 5;
    g.celltable[6].possuser = 1;
    g.razallpuser();
    EXPECT_EQ(g.yadespossusers(), 0);
}

TEST_F(GridGeometry, PolygonsOfCellsAndSmallHexagons) {
    clagririvu g;
    build(g, {"X"});
    ybpoint p[8];
    // The count includes the closing point: a triangle gives 4 points, the last equal to the
    // first, a square 5 and a hexagon 7. The array of 8 holds any of them.
    EXPECT_EQ(g.givetripoints(p, ":AF"), 4);
    EXPECT_EQ(points(p, 4), (std::vector<XY>{{0, 0}, {40, 0}, {20, -35}, {0, 0}}));
    EXPECT_EQ(g.givecasepoints(g.numerodelacase("D:AB"), p), 4);
    EXPECT_EQ(points(p, 4), (std::vector<XY>{{-40, 0}, {0, 0}, {-20, 35}, {-40, 0}}));
    // The small geometry at 40 has size 13, made even: vectors of length 14.
    EXPECT_EQ(g.givepthexapoints(100, 50, p), 7);
    // Corners start at the right, (100 + 14, 50), and go round through the upper ones first. With
    // the even length 14 the half step is exactly 7, and the height is 12.
    EXPECT_EQ(points(p, 7), (std::vector<XY>{{114, 50}, {107, 62}, {93, 62}, {86, 50}, {93, 38}, {107, 38}, {114, 50}}));
    // Square mode: a square of side 40 beside the point, above it for ":AB", below for ":AF".
    g.settaillepix(40, 1);
    EXPECT_EQ(g.givecasepoints(g.numerodelacase(":AB"), p), 5);
    EXPECT_EQ(points(p, 5), (std::vector<XY>{{20, 0}, {20, 40}, {60, 40}, {60, 0}, {20, 0}}));
    EXPECT_EQ(g.givecasepoints(g.numerodelacase("D:AF"), p), 5);
    EXPECT_EQ(points(p, 5), (std::vector<XY>{{-20, 0}, {-20, -40}, {20, -40}, {20, 0}, {-20, 0}}));
}

TEST_F(GridGeometry, BoundsOfTheCells) {
    clagririvu g;
    build(g, {"X"});
    gricadre r;
    g.posicadremax(r);
    // The frame is the outermost cell centres widened by one cell size. The leftmost centre is at
    // -20 and the highest at 24, hence -20 - 40 = -60 and 24 + 40 = 64.
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{-60, 64, 60, -64}));
    EXPECT_EQ(g.caplusagauchex(), -20);
    EXPECT_EQ(g.caplusenhauty(), 24);
    EXPECT_EQ(g.hexaplusagauchex(), 0);
    EXPECT_EQ(g.hexaplusenhauty(), 0);
    EXPECT_EQ(g.caselargeur(), 40);
    EXPECT_EQ(g.casehauteur(), 35);
    EXPECT_EQ(g.distancasepoint(":AB", ""), 31);
    // The cell centre is (-20, -11) and the point "A" is (40, 0), so the summed distance is 60 +
    // 11 = 71.
    EXPECT_EQ(g.distancasepoint("D:AF", "A"), 71);
    // A grid without cells has an empty frame.
    clagririvu none;
    build(none, {});
    ASSERT_EQ(none.nbcells, 0);
    // The frame is filled with other numbers first, so the zeros expected below must have been
    // written by the call.
    r = {1, 2, 3, 4};
    none.posicadremax(r);
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(GridGeometry, GreedyWalkToALatticePoint) {
    clagririvu g;
    build(g, {"X"});
    for (const char* target : {"", "A", "AAB", "DDE", "CCC", "EFF", "BBBBBC"}) {
        short x, y;
        g.giveposipoint(target, x, y);
        // The walk knows only the pixel position, not the path that led there, so its result is
        // compared with the normal form of the target and not with the target itself. The returned
        // text belongs to the caller, who frees it with delete[].
        char* path = g.pointnouveau(x, y);
        clavochemin c;
        c.setchemin(target);
        gstring normal;
        c.givedecompacte(normal);
        EXPECT_STREQ(path, normal.adr()) << target;
        delete[] path;
    }
}

TEST_F(GridGeometry, RowsColumnsAndCaptions) {
    struct Conv {
        const char* path;
        short x, y;
    };
    // Coordinates count half steps: A adds 2 to x, B adds 1 to x and 1 to y, so "AAB" gives 2 + 2
    // + 1 = 5 and 1. A digit is skipped, not used as a repeat count: "A2B" gives 3, not 5. What
    // follows the colon adds nothing.
    const Conv convs[] = {{"AAB", 5, 1}, {"aab", 5, 1}, {"A2B", 3, 1}, {"EF:AB", 0, -2}, {"", 0, 0}, {"DDC", -5, 1}};
    for (const Conv& c : convs) {
        EXPECT_EQ(clagririvu::positaconv('X', c.path), c.x) << c.path;
        EXPECT_EQ(clagririvu::positaconv('Y', c.path), c.y) << c.path;
        EXPECT_EQ(clagririvu::positaconv('Z', c.path), 0) << c.path;
    }
    clagririvu g;
    build(g, {"X"});
    g.fautunetabledescases();
    struct RC {
        const char* cell;
        short row, column;
    };
    // Rows count from the top and columns from the left, by cell centre. Both rows of this hexagon
    // start in the first column, so rowcolumn equals column here.
    const RC rcs[] = {{":AB", 1, 3}, {"C:AF", 1, 2}, {"D:AB", 1, 1}, {":AF", 2, 3}, {"E:AB", 2, 2}, {"D:AF", 2, 1}};
    for (const RC& rc : rcs) {
        short n = g.numerodelacase(rc.cell);
        EXPECT_EQ(g.celltable[n].row, rc.row) << rc.cell;
        EXPECT_EQ(g.celltable[n].column, rc.column) << rc.cell;
        EXPECT_EQ(g.celltable[n].rowcolumn, rc.column) << rc.cell;
    }
    EXPECT_EQ(g.nbrows, 2);
    EXPECT_EQ(g.nbcolumns, 3);
    // Three different numbers are stored by hand so that the captions show which field each one
    // prints: column with flag 1, rowcolumn with flag 0.
    g.celltable[2].row = 3;
    g.celltable[2].column = 7;
    g.celltable[2].rowcolumn = 4;
    gstring caption;
    g.ecricalignouv(caption, 1, 2, " ");
    EXPECT_STREQ(caption.adr(), "L3 C7");
    g.ecricalignouv(caption, 0, 2, "/");
    EXPECT_STREQ(caption.adr(), "L3/-P4");
}

TEST_F(GridGeometry, CompactTextsOfPathsAndCellNames) {
    struct Case {
        const char* text;
        const char* compact;
    };
    // A count is a single digit, so a longer run is cut into nines: twelve A's become "A9A3", and
    // ten become "A9A" since a lone letter gets no digit.
    const Case cases[] = {{"AAAB", "A3B"},
                          {"AAAAAAAAAAAA", "A9A3"},
                          {"AAAAAAAAAA", "A9A"},
                          {"AAAAAAAAA", "A9"},
                          {"A", "A"},
                          {"", ""},
                          {"BBCCCCDEEEEEEEEEEEEEEEEEEEF", "B2C4DE9E9EF"},
                          {"AB:AB", "AB:AB"}};
    for (const Case& c : cases) {
        char buf[64];
        std::strcpy(buf, c.text);
        clagririvu::compactechemexa(buf);
        EXPECT_STREQ(buf, c.compact) << c.text;
        gstring back;
        back.set(c.compact);
        clagririvu::decompactechemexa(back);
        EXPECT_STREQ(back.adr(), c.text) << c.compact;
    }
    // Another fill letter, and a lone letter written with "1" when no single character is given.
    char buf[32];
    std::strcpy(buf, "xAAAyAzA");
    // The text is rewritten in place and can grow when lone letters get a "1": 8 characters become
    // 9 here, so the buffer needs spare room.
    clagririvu::compaczotex(buf, 'A', 'Z', 0);
    EXPECT_STREQ(buf, "xZ3yZ1zZ1");
    std::strcpy(buf, "QQQQQQQQQQQ");
    // Eleven letters split into 9 and 2. No single letter is left over, so the '*' given for that
    // case does not appear.
    clagririvu::compaczotex(buf, 'Q', 'Q', '*');
    EXPECT_STREQ(buf, "Q9Q2");
    gstring t;
    // Only "A1" is expanded, to one 'q'. A count of 0 is not taken as a count, "B9" has another
    // letter, and the final A has no digit, so these stay as they are.
    t.set("A0A1B9A");
    clagririvu::decompaczotex(t, 'A', 'q');
    EXPECT_STREQ(t.adr(), "A0qB9A");
    // Cell names: the short suffixes of definition lines.
    std::strcpy(buf, "AAB:AB");
    clagririvu::compactricase(buf);
    EXPECT_STREQ(buf, "A2BW");
    std::strcpy(buf, "DDDDF:AF");
    clagririvu::compactricase(buf);
    EXPECT_STREQ(buf, "D4FV");
    t.set("D4FV");
    // Mode 2 expands the runs and restores the suffix, V to ":AF". Mode 1 below expands the runs
    // only and leaves the V. The text is set again in between because expansion changes it in
    // place.
    clagririvu::decompactricase(t, 2);
    EXPECT_STREQ(t.adr(), "DDDDF:AF");
    t.set("D4FV");
    clagririvu::decompactricase(t, 1);
    EXPECT_STREQ(t.adr(), "DDDDFV");
}
