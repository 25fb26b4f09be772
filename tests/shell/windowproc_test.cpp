// Tests of the application modes and the portable steps of the window procedure's handlers.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/gridpasses.h"
#include "shell/messages.h"
#include "shell/outputdevice.h"
#include "shell/windowproc.h"

// Calls the mode setters and the small arithmetic steps behind the window handlers directly, then
// reads back the globals or return values they leave. The state is global and outlives a test, so
// the cases seed the variables they depend on, and the two that change the mode last put mode 1
// back. No window is created by the tests themselves.
TEST(WindowProcModes, SetModeClearsSubModeAndPicksTheSlot) {
    struct Case { short mode; short slot; };
    const Case cases[] = {{mo_sansgrille, 0}, {mo_jeu, 0}, {mo_regles, 1}, {mo_jeu, 0}};
    for (const Case& c : cases) {
        // Non-zero seeds, renewed for each case, so that the zeros below prove setmode cleared
        // them. The last case also checks the return from slot 1 to slot 0.
        _sousmode = 7;
        _gosolumap = 1;
        _solubitmap = 1;
        setmode(c.mode);
        EXPECT_EQ(_mode, c.mode);
        EXPECT_EQ(_sousmode, 0);
        EXPECT_EQ(_gosolumap, 0);
        EXPECT_EQ(_solubitmap, 0);
        EXPECT_EQ(_grillactu, c.slot);
        EXPECT_EQ(_ptgriactu, &_grilleram[c.slot]);
    }
}

TEST(WindowProcModes, AnyModeAndIsAMode) {
    setmode(4);
    EXPECT_TRUE(anymode(1, 4, 0, 0, 0));
    EXPECT_FALSE(anymode(1, 5, 0, 0, 0));
    // The 4 is found in third place, and 10000 closes the list. Without the 4 the next call runs
    // to that end and fails.
    EXPECT_TRUE(isamode(1, 5, 4, 10000));
    EXPECT_FALSE(isamode(1, 5, 10000));
    EXPECT_TRUE(isamode(4));
    // The ending value takes part in the comparison.
    _mode = 10001;
    EXPECT_TRUE(isamode(1, 10001));
    // Mode 0 matches nothing, not even the zeros callers pass for unused places.
    _mode = 0;
    EXPECT_FALSE(anymode(0, 0, 0, 0, 0));
    setmode(1);
}

TEST(WindowProcModes, SubModeTogglesAndSavedModesStack) {
    _sousmode = 0;
    setsousmode(3);
    EXPECT_EQ(_sousmode, 3);
    setsousmode(3);
    EXPECT_EQ(_sousmode, 0);
    _gmretour.clear();
    setmode(1);
    setmoderet(4);
    setmoderet(5);
    // The mode being left goes in front: 1 to 4 stores "1,", then 4 to 5 makes it "4,1,".
    EXPECT_STREQ(_gmretour.text, "4,1,");
    EXPECT_EQ(_mode, 5);
    setmode(1);
}

TEST(WindowProcModes, SetAppliSkipsOnlyARepeatedNonZero) {
    setappli(3);
    EXPECT_TRUE(isappli(3));
    // A marker: setappli clears it when it acts, so a surviving 1 shows that the repeated call did
    // nothing.
    _couverture = 1;
    setappli(3);   // already 3: nothing
    EXPECT_EQ(_couverture, 1);
    setappli(0);
    EXPECT_TRUE(isappli(0));
    EXPECT_EQ(_couverture, 0);
    _couverture = 1;
    setappli(0);   // zero always applies
    EXPECT_EQ(_couverture, 0);
}

TEST(WindowProcSteps, ClientPixelBecomesDevicePointWithYUp) {
    cladevout dev;
    dev.locx = 100;
    dev.locy = 300;
    short x = 0, y = 0;
    // 130 - 100 gives 30, and 300 - 250 gives 50 because y is turned over. Points left of or below
    // the origin come out negative, not clamped.
    clientversdevice(dev, 130, 250, &x, &y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 50);
    clientversdevice(dev, 90, 310, &x, &y);
    EXPECT_EQ(x, -10);
    EXPECT_EQ(y, -10);
}

TEST(WindowProcSteps, LatticePointReleaseDistance) {
    struct Case { short dx, dy, kind; };
    // As |dx| + |dy| the cases lie at 0, 5, 5, 6, 24, 25 and 25, so they bracket the two changes
    // of result, between 5 and 6 and between 24 and 25.
    const Case cases[] = {{0, 0, 2}, {3, 2, 2}, {-5, 0, 2}, {6, 0, 0}, {12, -12, 0}, {25, 0, 1}, {-13, 12, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(genreclicpoint(10, 20, (short)(10 + c.dx), (short)(20 + c.dy)), c.kind) << c.dx << "," << c.dy;
}

TEST(WindowProcSteps, MarkedPointsShiftAndARepeatClearsThem) {
    _hexadernier = _hexavantder = _hexantepen = 0;
    marquepointclic(5);
    marquepointclic(8);
    marquepointclic(2);
    EXPECT_EQ(_hexadernier, 2);
    EXPECT_EQ(_hexavantder, 8);
    EXPECT_EQ(_hexantepen, 5);
    // The marks now read 9, 2, 8 from newest to oldest, and 5 has dropped out. Repeating the
    // newest one then empties all three places.
    marquepointclic(9);
    EXPECT_EQ(_hexantepen, 8);
    marquepointclic(9);
    EXPECT_EQ(_hexadernier, 0);
    EXPECT_EQ(_hexavantder, 0);
    EXPECT_EQ(_hexantepen, 0);
}

TEST(WindowProcSteps, PagesAndSizesStayInRange) {
    EXPECT_EQ(pageregleapres(1, -1), 1);
    EXPECT_EQ(pageregleapres(9, 1), 9);
    EXPECT_EQ(pageregleapres(4, 1), 5);
    // Steps that would leave the range are refused: 70 + 10 stays 70 and 40 - 10 stays 40, just as
    // pages stop at 1 and 9.
    EXPECT_EQ(taillecommande(70, 10), 70);
    EXPECT_EQ(taillecommande(40, -10), 40);
    EXPECT_EQ(taillecommande(50, 10), 60);
    EXPECT_EQ(taillecommande(50, -10), 40);
}

TEST(WindowProcSteps, ArrowRectangleIncludesItsBounds) {
    const int r[4] = {10, 20, 30, 40};
    EXPECT_TRUE(dansfleche(10, 20, r));
    EXPECT_TRUE(dansfleche(30, 40, r));
    EXPECT_FALSE(dansfleche(9, 30, r));
    EXPECT_FALSE(dansfleche(20, 41, r));
}

TEST(WindowProcSteps, InformationSequence) {
    // Entry n - 1 belongs to step n. Step 7, past the last message, and step 0 both give 0.
    const short expected[] = {ms_info1, ms_info2, ms_info3, ms_info4, ms_info5, ms_aidefleches, 0};
    for (short n = 1; n <= 7; ++n) EXPECT_EQ(messageinfo(n), expected[n - 1]);
    EXPECT_EQ(messageinfo(0), 0);
}

TEST(WindowProcSteps, ARepaintStaysWithinOneCellsBoxOnlyWhileNothingElseAsksForOne) {
    struct Case {
        const char* steps;   // c: that cell's box, d: another cell's, a: the whole window
        short expected;      // the extent of the pending repaint
    };
    // Two different cells widen the repaint to the whole window (-1), and a cell request after a
    // whole one doesn't narrow it again.
    const Case cases[] = {{"c", 7}, {"cc", 7}, {"cd", -1}, {"ca", -1}, {"ac", -1}, {"", 0}};
    for (const Case& k : cases) {
        reaffifait();
        for (const char* s = k.steps; *s; s++) {
            if (*s == 'a')
                reaffigri();
            else
                reaffigricase(*s == 'c' ? 7 : 9);
        }
        EXPECT_EQ(_reafficase, k.expected) << k.steps;
        EXPECT_EQ(_mgridraw, k.steps[0] ? 1 : 0) << k.steps;
    }
    // A request raised without saying where redraws the whole window too.
    reaffifait();
    // The flag is raised directly, leaving the extent at 0. The cell request must not take that
    // pending repaint for its own and shrink it to cell 7.
    _mgridraw = 1;
    reaffigricase(7);
    EXPECT_EQ(_reafficase, -1);
    reaffifait();
    EXPECT_EQ(_mgridraw, 0);
    EXPECT_EQ(_reafficase, 0);
}
