// Tests of the cursors: the masks' shapes, the choice of the cursor, the hourglass nesting, the timer, the filters.
#include <gtest/gtest.h>

#include <string>

#include "foundation/chrono.h"
#include "shell/cursors.h"
#include "shell/drawsettings.h"
#include "shell/gridpasses.h"
#include "shell/outputdevice.h"
#include "shell/playcontroller.h"
#include "shell/windowproc.h"
#include "tests/shell/shell_testing.h"

namespace {

// Checks the cursor shapes bit by bit, then which cursor is chosen and when it is set, and last
// the interval timer and the colour filters. The shape tests rest on bit, which reads a 32 by 32
// plane of 4 bytes a row, leftmost pixel in the high bit: x 10, y 2 is byte 9, shifted by 5. pixel
// combines the two planes and opaque bounds the result. The cursor tests work through globals:
// _cursourimontre tells the kind last set, and _cursourinombre grows with each setting, which
// reveals even a repeat of the same kind.
byte bit(const byte *plane, int x, int y) { return (byte)((plane[y * 4 + x / 8] >> (7 - x % 8)) & 1); }
// 't' transparent, 'b' black, 'w' white, 'i' inverted.
char pixel(const cursourisforme &f, int x, int y) {
    // An AND bit of 1 keeps the screen, which an XOR bit of 1 then inverts; an AND bit of 0 clears
    // it, and the XOR bit picks white or black.
    byte a = bit(f.planand, x, y), o = bit(f.planxor, x, y);
    return a ? (o ? 'i' : 't') : (o ? 'w' : 'b');
}

struct Box {
    // The start values lie outside 0 to 31, so the first pixel found replaces all four edges. An
    // empty region keeps them and gives a width of -1 - 99 + 1 = -99.
    int left = 99, top = 99, right = -1, bottom = -1, count = 0;
};
// Bounding box of the non-transparent pixels inside a region.
Box opaque(const cursourisforme &f, int x0, int y0, int x1, int y1) {
    // Both corners belong to the region: 13,20 to 17,24 covers 5 by 5, or 25 pixels.
    Box b;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            if (pixel(f, x, y) != 't') {
                b.count++;
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

TEST(CursorMasks, NoPixelIsInvertedAndTheLastThreeAreBlackOnly) {
    for (const cursourisforme &f : _formescursouris)
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) {
                ASSERT_NE(pixel(f, x, y), 'i') << f.kind << " at " << x << "," << y;
                // With an XOR plane of zeros a pixel can only be black or transparent. Kinds 1 to
                // 6 are exempt because their arrow is filled white.
                if (f.kind > 6) {
                    ASSERT_EQ(bit(f.planxor, x, y), 0) << f.kind;
                }
            }
}

TEST(CursorMasks, DigitArrowsHaveTheArrowAtTheHotSpotAndTheirDigitBesideIt) {
    for (int d = 1; d <= 6; d++) {
        SCOPED_TRACE("digit " + std::to_string(d));
        const cursourisforme &f = _formescursouris[d - 1];
        EXPECT_EQ(f.kind, d);
        EXPECT_EQ(f.hotx, 1);
        EXPECT_EQ(f.hoty, 1);
        EXPECT_EQ(pixel(f, 1, 1), 'b'); // the tip
        // Columns 0 to 13 hold the arrow and 14 to 31 the digit, so each box measures one of them
        // without the other.
        Box arrow = opaque(f, 0, 0, 13, 31);
        EXPECT_EQ(arrow.left, 1);
        EXPECT_EQ(arrow.top, 1);
        EXPECT_LE(arrow.right - arrow.left + 1, 12);
        EXPECT_GE(arrow.bottom - arrow.top + 1, 20);
        EXPECT_LE(arrow.bottom - arrow.top + 1, 23);
        EXPECT_EQ(pixel(f, 3, 6), 'w'); // filled white inside its outline
        Box digit = opaque(f, 14, 0, 31, 31);
        EXPECT_GE(digit.left, 15);
        EXPECT_LE(digit.right, 25);
        EXPECT_GE(digit.top, 6);
        EXPECT_LE(digit.bottom, 19);
        for (int y = 0; y < 32; y++)
            for (int x = 14; x < 32; x++) ASSERT_NE(pixel(f, x, y), 'w');
        // strokes two pixels thick: every black pixel of the digit has a black horizontal and vertical neighbour
        for (int y = 6; y <= 19; y++)
            for (int x = 15; x <= 25; x++)
                if (pixel(f, x, y) == 'b') {
                    // Both directions are needed: a vertical stroke one pixel wide has black above
                    // or below it but none at its side, and fails here.
                    EXPECT_TRUE(pixel(f, x - 1, y) == 'b' || pixel(f, x + 1, y) == 'b') << x << "," << y;
                    EXPECT_TRUE(pixel(f, x, y - 1) == 'b' || pixel(f, x, y + 1) == 'b') << x << "," << y;
                }
    }
    // the six digits differ from each other
    for (int a = 0; a < 6; a++)
        for (int b = a + 1; b < 6; b++)
            EXPECT_NE(std::string((const char *)_formescursouris[a].planand, 128),
                      std::string((const char *)_formescursouris[b].planand, 128))
                << a + 1 << " and " << b + 1;
}

TEST(CursorMasks, CrossBombAndHexagonSitAroundTheirHotSpots) {
    struct {
        int slot;
        short kind, hotx, hoty;
        int minwide, maxwide;
    } cases[] = {{6, cu_croix, 16, 16, 16, 20}, {7, cu_bombe, 15, 22, 15, 32}, {8, cu_petithex, 16, 16, 21, 23}};
    for (const auto &c : cases) {
        const cursourisforme &f = _formescursouris[c.slot];
        SCOPED_TRACE("kind " + std::to_string(f.kind));
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.hotx, c.hotx);
        EXPECT_EQ(f.hoty, c.hoty);
        Box b = opaque(f, 0, 0, 31, 31);
        EXPECT_GE(b.right - b.left + 1, c.minwide);
        EXPECT_LE(b.right - b.left + 1, c.maxwide);
        EXPECT_LE(b.left, c.hotx);
        EXPECT_GE(b.right, c.hotx);
        EXPECT_LE(b.top, c.hoty);
        EXPECT_GE(b.bottom, c.hoty);
    }
    // the cross is thin: centre black, the pixels beside the diagonal transparent
    EXPECT_EQ(pixel(_formescursouris[6], 16, 16), 'b');
    // Same row as the centre but four columns to its left, where a thin diagonal has already moved
    // four rows away.
    EXPECT_EQ(pixel(_formescursouris[6], 12, 16), 't');
    // the bomb is dense at its hot spot; the hexagon's diagonals cross at its centre
    EXPECT_EQ(opaque(_formescursouris[7], 13, 20, 17, 24).count, 25);
    EXPECT_EQ(pixel(_formescursouris[8], 16, 16), 'b');
    Box hex = opaque(_formescursouris[8], 0, 0, 31, 31);
    EXPECT_EQ(hex.bottom - hex.top + 1, 21);
}

struct Cursor : ::testing::Test {
    // In mo_regles the arrow would win over the current value, so tests start in play.
    void SetUp() override { _mode = mo_jeu; }
};

TEST_F(Cursor, FirstRuleThatHoldsChoosesTheCursor) {
    // Most rows leave the lower conditions set, so the result proves the precedence: hourglass,
    // rules arrow, small hexagon, bomb, then the value, where 0 gives the cross and 4 gives kind
    // 4. The last row leaves the three flags at 0 for later tests.
    struct {
        short sable, mode;
        byte hexa, efface;
        short valeur, kind;
    } cases[] = {
        {1, mo_regles, 1, 1, 3, cu_sablier}, {0, mo_regles, 1, 1, 3, cu_fleche},
        {0, mo_jeu, 1, 1, 3, cu_petithex},   {0, mo_jeu, 0, 1, 3, cu_bombe},
        {0, mo_jeu, 0, 0, 0, cu_croix},      {0, mo_jeu, 0, 0, 4, 4},
        {0, mo_sansgrille, 0, 0, 6, 6},
    };
    for (const auto &c : cases) {
        _sabletat = c.sable;
        _mode = c.mode;
        _souronhexa = c.hexa;
        _sourefface = c.efface;
        _nombractu = c.valeur;
        EXPECT_EQ(choixcursouris(), c.kind) << "case giving " << c.kind;
    }
}

TEST_F(Cursor, UnforcedRefreshSetsTheCursorOnlyWhenItsKindChanges) {
    _nombractu = 0;
    // Forced, so the cursor is known whatever an earlier test left.
    fixecursouris(1);
    EXPECT_EQ(_cursourimontre, cu_croix);
    long n = _cursourinombre;
    fixecursouris(0);
    EXPECT_EQ(_cursourinombre, n);
    fixecursouris(1);
    EXPECT_EQ(_cursourinombre, n + 1);
    _nombractu = 4;
    fixecursouris(0);
    EXPECT_EQ(_cursourinombre, n + 2);
    EXPECT_EQ(_cursourimontre, 4);
}

TEST_F(Cursor, NestedHourglassBracketsKeepTheHourglassUntilTheOutermostEnds) {
    _nombractu = 2;
    fixecursouris(1);
    sablierdeb();
    EXPECT_EQ(_cursourimontre, cu_sablier);
    sablierdeb();
    // Without the hourglass this mode would give the arrow, so the check below shows that the open
    // bracket wins even over a forced refresh.
    _mode = mo_regles;
    fixecursouris(1); // a pointer move inside the bracket
    EXPECT_EQ(_cursourimontre, cu_sablier);
    _mode = mo_jeu;
    sablierfin();
    EXPECT_EQ(_sabletat, 1);
    EXPECT_EQ(_cursourimontre, cu_sablier);
    sablierfin();
    EXPECT_EQ(_sabletat, 0);
    // No fixecursouris call comes between: the outermost sablierfin itself puts back the cursor
    // for value 2.
    EXPECT_EQ(_cursourimontre, 2);
    sablierfin(); // unbalanced end
    EXPECT_EQ(_sabletat, 0);
    sablierdeb();
    EXPECT_EQ(_cursourimontre, cu_sablier); // the next bracket still shows the hourglass
    sablierfin();
}

unsigned int _faketick = 0;
unsigned int faketick() { return _faketick; }

TEST(IntervalTimer, GivesOneAtMostOncePerInterval) {
    settickssource(faketick);
    // 512 ticks before the wrap: adding 999 lands on 487, yet the unsigned difference is still
    // 999.
    _faketick = 0xfffffe00u; // the difference survives the tick count wrapping
    clatimespecial t;
    EXPECT_EQ(t.cestbon(1000), 0);
    _faketick += 999;
    EXPECT_EQ(t.cestbon(1000), 0);
    _faketick += 1;
    EXPECT_EQ(t.cestbon(1000), 1);
    // Answering 1 started a new interval, so 500 ticks later it is not yet due.
    _faketick += 500;
    EXPECT_EQ(t.cestbon(1000), 0);
    // clear restarts the interval: 1499 ticks have passed since the last 1, but only 999 since
    // clear.
    t.clear();
    _faketick += 999;
    EXPECT_EQ(t.cestbon(1000), 0);
    // The tick source is global, and the fake one would otherwise stay installed for later tests.
    settickssource(nullptr);
}

TEST(ColourFilters, MonochromeOutputOnlyWhenColoursAreNeitherForcedNorFree) {
    byte top = _topcouleurs, libre = _coulibre, imprim = _sortimprim, bmp = _sortiebmp, gris = _flagris,
         grillant = _grillant;
    int contour = _griscontour;
    // Differs from black, white and the test colour, so each result shows which rule produced it.
    _griscontour = 0x777777;
    // Colours pass unchanged if forced or free, or if output goes neither to print nor to bitmap.
    // Otherwise the background turns white, and the line takes _griscontour when gris and grillant
    // are both 1, else black.
    struct {
        byte top, libre, imprim, bmp, gris, grillant;
        int ligne, fond;
    } cases[] = {
        {1, 0, 1, 0, 1, 1, 0x123456, 0x123456}, {0, 1, 1, 0, 1, 1, 0x123456, 0x123456},
        {0, 0, 0, 0, 1, 1, 0x123456, 0x123456}, {0, 0, 1, 0, 1, 1, 0x777777, 0xffffff},
        {0, 0, 0, 1, 1, 0, 0, 0xffffff},         {0, 0, 0, 1, 0, 1, 0, 0xffffff},
    };
    for (const auto &c : cases) {
        _topcouleurs = c.top;
        _coulibre = c.libre;
        _sortimprim = c.imprim;
        _sortiebmp = c.bmp;
        _flagris = c.gris;
        _grillant = c.grillant;
        EXPECT_EQ(ybccaaa(0x123456), c.ligne);
        EXPECT_EQ(ybcfaaa(0x123456), c.fond);
    }
    _topcouleurs = top, _coulibre = libre, _sortimprim = imprim, _sortiebmp = bmp, _flagris = gris,
    _grillant = grillant, _griscontour = contour;
}

} // namespace
