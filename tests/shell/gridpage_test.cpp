// Tests of the grid placed on a device: defaults, copies, positions and placement, sizes, modes, build cache, levels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/rectangle.h"
#include "shell/gridpage.h"
#include "shell/outputdevice.h"
#include "tests/shell/shell_testing.h"

namespace {

using texts = std::vector<std::string>;

// One hexagon whose six cells carry the level codes 75, 100, 120, 90, none and 85.
const texts kgivens = {"X", "WPJ%75", "VQJ%100", "CVRJ%120", "DWSJ%90", "DVTJ", "EWUJ%85"};

// Replaces the list instead of adding to it, so a test can give the same grid a second definition
// without entries left from the first.
void filldeflist(clagripage& g, const texts& tokens) {
    g.deflist.clear();
    for (const std::string& t : tokens) g.deflist.padd(t.c_str());
}

struct GridPage : ::testing::Test {
    // Runs before each TEST_F of this fixture. The griproche test needs none of it, since that
    // function gets all it works on as arguments, and so is a plain TEST.
    void SetUp() override { globinitvocalcul(); }
};

// A device of 800 x 600 px centred at (400, 300); at 254 dpi one pixel is 0.1 mm.
void setupdevice(cladevout& dev, short dpi) {
    dev.setdpi(dpi, dpi);
    dev.setfeuillepix(800, 600);
    dev.setpagepix(800, 600);
    dev.centrajuste();
}

// Each field gets a value other than its default before clear(), so the checks can tell a field
// that was reset from one that was kept.
TEST_F(GridPage, ClearSetsTheDefaultsAndKeepsDeviceCharacterSizesAndFlags) {
    clagripage g;
    cladevout dev;
    EXPECT_EQ(g.device, nullptr);
    EXPECT_EQ(g.sizemmf, 0.0f);
    EXPECT_EQ(g.charpx, 0);
    EXPECT_EQ(g.indicedev, 0);
    EXPECT_EQ(g.symbolsflag + g.lettersflag + g.thinflag, 0);

    g.setnom("1251-1");
    // One call sets three indices to 3. After clear() only indicedev still holds it, along with
    // the device pointer; indice and indicegri are back to 0.
    g.setdevice(3, &dev);
    g.paramgrille.padd("alias=x");
    g.deflist.padd("X");
    g.setallpos(1, 2, 3, 4, 5, 6);
    g.settaillemmpix(4, 50);
    g.setangle(60);
    g.wantedlevel = 85;
    g.displaymode = 8;
    g.sizemmf = 12;
    g.charpx = 47;
    g.thinflag = g.lettersflag = g.symbolsflag = 1;
    g.clear();

    EXPECT_STREQ(g.nom.text, "");
    EXPECT_TRUE(g.paramgrille.isempty());
    EXPECT_TRUE(g.deflist.isempty());
    EXPECT_EQ(g.indice, 0);
    EXPECT_EQ(g.indicegri, 0);
    EXPECT_EQ(g.indicedev, 3);
    // getallpos() hands over an array the caller must release with delete[]. Its text has six
    // decimals per number and a comma after every number, the last one included.
    char* pos = g.getallpos();
    EXPECT_STREQ(pos, "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,");
    delete[] pos;
    EXPECT_EQ(g.sizemm, 0);
    // The defaults 15 and 10 are set separately: the digit height that settaillemmpix derives from
    // a cell size would give 8 for 15 px.
    EXPECT_EQ(g.sizepx, 15);
    EXPECT_EQ(g.digitpx, 10);
    EXPECT_EQ(g.angle, 0);
    EXPECT_EQ(g.gridangle, 60);   // the base is not told
    EXPECT_EQ(g.wantedlevel, 100);
    EXPECT_EQ(g.displaymode, 6);
    EXPECT_EQ(g.device, &dev);
    EXPECT_EQ(g.sizemmf, 12.0f);
    EXPECT_EQ(g.charpx, 47);
    EXPECT_EQ(g.thinflag + g.lettersflag + g.symbolsflag, 3);
}

// The digit height is 55 % of the cell size with the fraction dropped: 50 px gives 27.5, kept as
// 27, and 70 px gives 38.5, kept as 38. The same size also reaches the base as pixelsize.
TEST_F(GridPage, CellSizesGiveTheDigitHeightAndTheBasePixelSize) {
    struct {
        short px, digit;
    } cases[] = {{40, 22}, {50, 27}, {60, 33}, {70, 38}};
    for (const auto& c : cases) {
        clagripage g;
        g.settaillemmpix(0, c.px);
        EXPECT_EQ(g.sizepx, c.px);
        EXPECT_EQ(g.digitpx, c.digit) << c.px;
        EXPECT_EQ(g.sizemm, 0);
        EXPECT_EQ(g.pixelsize, c.px);
        EXPECT_EQ(g.squaremode, 0);
    }
    clagripage g;
    // The mode is written straight into the field, so it is settaillemmpix that carries it to the
    // base: squaremode becomes 1 for mode 9, where the default mode 6 gave 0 above.
    g.displaymode = 9;
    g.settaillemmpix(3, 50);
    EXPECT_EQ(g.squaremode, 1);
    EXPECT_EQ(g.sizemm, 3);
}

TEST_F(GridPage, SizesInMillimetresGoThroughTheDevice) {
    clagripage g;
    cladevout dev;
    setupdevice(dev, 254);
    g.setdevice(2, &dev);
    EXPECT_EQ(g.indicedev + g.indice + g.indicegri, 6);
    // At 0.1 mm a pixel, 12.5 mm make 125 px. sizemm ends as the whole number 12 while sizemmf
    // keeps the fraction, and the digit height is 55 % of 125, 68.75, kept as 68. The 99 shows up
    // in none of the results.
    g.settaillemilli(99, 12.5f);
    EXPECT_EQ(g.sizepx, 125);
    EXPECT_EQ(g.pixelsize, 125);
    EXPECT_EQ(g.charpx, 125);
    EXPECT_EQ(g.sizemm, 12);
    EXPECT_EQ(g.sizemmf, 12.5f);
    EXPECT_EQ(g.digitpx, 68);
    // Changes the grid's two indices together but not indicedev, which stays at the 2 given with
    // the device.
    g.setindice(5);
    EXPECT_EQ(g.indice, 5);
    EXPECT_EQ(g.indicegri, 5);
    EXPECT_EQ(g.indicedev, 2);
}

// Copying changes the source: its two parameter lists end up empty, so they cannot be read from it
// or copied a second time. The definition list stays whole on both sides.
TEST_F(GridPage, CopyMovesTheParameterListsAndCopiesTheRest) {
    clagripage src, dst;
    src.setnom("1904-2");
    src.paramgrille.padd("alias=a");
    src.paramfond.padd("fond=b");
    src.deflist.padd("X");
    src.deflist.padd("XA%90");
    src.settaillemmpix(2, 60);
    src.setangle(120);
    src.wantedlevel = 95;
    src.displaymode = 10;
    src.setallpos(1, 2, 3, 4, 5, 6);
    // Old entries in the target show that its lists are replaced, not extended.
    dst.paramgrille.padd("old=1");
    dst.deflist.padd("old");
    // The qualified call turns only the base and leaves the page's own angle at 0. The 120 found
    // in gridangle later therefore shows that the copied angle reached the base.
    dst.clagririvu::setangle(60);

    dst.copygfrom(src);
    EXPECT_STREQ(dst.nom.text, "1904-2");
    EXPECT_STREQ(dst.gridname.text, "1904-2");
    EXPECT_EQ(items(dst.paramgrille), (texts{"alias=a"}));
    EXPECT_EQ(items(dst.paramfond), (texts{"fond=b"}));
    EXPECT_TRUE(src.paramgrille.isempty());
    EXPECT_TRUE(src.paramfond.isempty());
    EXPECT_EQ(items(dst.deflist), (texts{"X", "XA%90"}));
    EXPECT_EQ(items(src.deflist), (texts{"X", "XA%90"}));
    EXPECT_EQ(dst.sizemm, 2);
    EXPECT_EQ(dst.sizepx, 60);
    EXPECT_EQ(dst.digitpx, 33);
    EXPECT_EQ(dst.angle, 120);
    EXPECT_EQ(dst.gridangle, 120);
    EXPECT_EQ(dst.wantedlevel, 95);
    EXPECT_EQ(dst.displaymode, 10);
    EXPECT_EQ(dst.posx, 0.0f);   // positions are not copied

    // A source at angle 0 leaves the base's angle as it was.
    clagripage flat, other;
    other.clagririvu::setangle(240);
    other.copygfrom(flat);
    EXPECT_EQ(other.angle, 0);
    EXPECT_EQ(other.gridangle, 240);
}

// setangle compares with the page's own angle, not with the base's gridangle. Here the page is at
// 0 and the base at 300, so setangle(0) changes nothing, while 180 differs and reaches both. Code
// that turns the base directly cannot count on setangle(0) to bring it back.
TEST_F(GridPage, SetangleWithTheCurrentAngleLeavesTheBase) {
    clagripage g;
    g.clagririvu::setangle(300);
    g.setangle(0);
    EXPECT_EQ(g.gridangle, 300);
    g.setangle(180);
    EXPECT_EQ(g.angle, 180);
    EXPECT_EQ(g.gridangle, 180);
}

TEST_F(GridPage, PositionsFromAListAndBack) {
    clagripage g;
    // The numbers fill posx, posy, solx, soly, libx and liby in that order. A blank after a comma
    // is skipped, an empty field counts as 0 and an exponent is read, so 5e1 is 50. The fractions
    // used are exact in binary, which lets the checks compare floats with plain equality.
    g.setallpos("1.5, -2,3.25,,5e1,-0.125");
    EXPECT_EQ(g.posx, 1.5f);
    EXPECT_EQ(g.posy, -2.0f);
    EXPECT_EQ(g.solx, 3.25f);
    EXPECT_EQ(g.soly, 0.0f);
    EXPECT_EQ(g.libx, 50.0f);
    EXPECT_EQ(g.liby, -0.125f);
    char* pos = g.getallpos();
    EXPECT_STREQ(pos, "1.500000,-2.000000,3.250000,0.000000,50.000000,-0.125000,");
    delete[] pos;
    // A list that is too short sets the remaining positions to 0 instead of leaving them: posy was
    // -2 and liby -0.125 before this call.
    g.setallpos("7");
    EXPECT_EQ(g.posx, 7.0f);
    EXPECT_EQ(g.posy, 0.0f);
    EXPECT_EQ(g.liby, 0.0f);
    g.setposmm(-3, 4);
    EXPECT_EQ(g.posx, -3.0f);
    EXPECT_EQ(g.posy, 4.0f);
    EXPECT_EQ(g.solx, 0.0f);
}

TEST_F(GridPage, MovegrilleTakesAWindowPixelOfTheCurrentDevice) {
    cladevout dev;
    setupdevice(dev, 254);
    // movegrille takes no device argument and converts through this pointer, so it has to be set
    // first.
    _pdevactu = &dev;
    clagripage g;
    g.movegrille(500, 200);   // 100 px right of and 100 px above the centre
    EXPECT_FLOAT_EQ(g.posx, 10.0f);
    EXPECT_FLOAT_EQ(g.posy, 10.0f);
    // The position is replaced, not shifted: 50 px left of the centre gives -5 mm, where adding to
    // the earlier 10 would give 5. Window y grows downward and posy upward, so 100 px below the
    // centre is -10.
    g.movegrille(350, 400);
    EXPECT_FLOAT_EQ(g.posx, -5.0f);
    EXPECT_FLOAT_EQ(g.posy, -10.0f);
}

// The distance must be less than 3 on either side: -75 and -72 are exactly 3 apart and fail, -75
// and -72.5 are 2.5 apart and pass. The sign counts, so 75 and -75 are far apart.
TEST(GridPageNear, GriprocheIsStrictlyWithinThree) {
    struct {
        float a, b;
        byte want;
    } cases[] = {{-75, -72, 0}, {-75, -72.5f, 1}, {-75, -78, 0}, {-75, -77.9f, 1}, {75, 75, 1}, {75, -75, 0}};
    for (const auto& c : cases) EXPECT_EQ(griproche(c.a, c.b), c.want) << c.a << " " << c.b;
}

// With _pagecentrale set, an x near -75 or 75 mm snaps to the left or right edge of the 800 px
// page, or to its middle, 400, when _doublacinq is set too. For instance -74 mm would convert to
// about 109 px but is placed at 0. An x of -72 is exactly 3 away and is converted as usual, as is
// -75 when _pagecentrale is off.
TEST_F(GridPage, LocalOriginAtTheGridPositionAndThePageCentredPlacements) {
    struct {
        byte centred, doubled;
        float x;
        short wantx;   // -1: the position converted from the centre
    } cases[] = {
        {0, 0, -75, -1}, {1, 0, -74, 0}, {1, 0, 76, 800}, {1, 0, 30, -1},
        {1, 1, -73, 400}, {1, 1, 77.5f, 400}, {1, 1, 0, -1}, {1, 0, -72, -1},
    };
    for (const auto& c : cases) {
        cladevout dev;
        setupdevice(dev, 100);
        clagripage g;
        g.setposmm(c.x, 10);
        _pagecentrale = c.centred;
        _doublacinq = c.doubled;
        g.setlocagrille(dev);
        // The expected value uses the device's own conversion, so its rounding is the same on both
        // sides of the check.
        short want = c.wantx >= 0 ? c.wantx : (short)(400 + dev.ammxtopix(c.x));
        EXPECT_EQ(dev.locx, want) << c.x << " " << (int)c.centred << (int)c.doubled;
        // Only x snaps. The y position is converted in each row: 10 mm at 100 dpi are 39.37 px,
        // taken as 39, upward from the centre at 300.
        EXPECT_EQ(dev.locy, 300 - 39) << c.x;
    }
}

TEST_F(GridPage, TheSolutionAndThirdPositionsAndTheChoiceBetweenThem) {
    cladevout dev;
    setupdevice(dev, 254);
    clagripage g;
    g.setallpos(1, 2, 3, 4, 5, 6);
    // The second pair, 3 and 4 mm, lands 30 px right of and 40 px above the centre, at (430, 260).
    // The third pair does the same with 5 and 6 mm.
    g.setlocagrisol(dev);
    EXPECT_EQ(dev.locx, 430);
    EXPECT_EQ(dev.locy, 260);
    g.setlocagrilib(dev);
    EXPECT_EQ(dev.locx, 450);
    EXPECT_EQ(dev.locy, 240);
    struct {
        short flag;
        byte solumap, solout;
        short wantx;
    } cases[] = {{0, 0, 0, 410}, {1, 0, 0, 430}, {1, 1, 0, 410}, {1, 0, 1, 410}, {7, 0, 0, 430}};
    for (const auto& c : cases) {
        _gosolumap = c.solumap;
        _journasolout = c.solout;
        // Any flag other than 0 picks the solution position, 7 as well as 1, unless _gosolumap or
        // _journasolout is set; then the grid position is used. The x alone tells them apart: 410
        // for the grid, 430 for the solution.
        g.setlocagrideux(c.flag, dev);
        EXPECT_EQ(dev.locx, c.wantx) << c.flag << (int)c.solumap << (int)c.solout;
    }
}

TEST_F(GridPage, TheFrameInWholeMillimetresTruncatedTowardZero) {
    clagripage g;
    build(g, kgivens);
    g.settaillemmpix(0, 40);
    cladevout dev;
    setupdevice(dev, 254);   // 0.1 mm a pixel
    gricadre r;
    g.posicadremax(r);
    // Negative edges are needed for the test to mean anything: -57 / 10 gives -5 when truncated
    // but -6 when rounded down, while for positive values both agree.
    ASSERT_LT(r.left, 0);
    ASSERT_LT(r.bottom, 0);
    // The frame is a global, so it is zeroed first to keep values from earlier use out of the
    // checks.
    _blokadre.setxyaxyb(0, 0, 0, 0);
    g.cadreblocsel(dev);
    EXPECT_EQ(_blokadre.x1, r.left / 10);   // integer division: toward zero
    EXPECT_EQ(_blokadre.x2, r.right / 10);
    EXPECT_EQ(_blokadre.y1, r.bottom / 10);
    EXPECT_EQ(_blokadre.y2, r.top / 10);
    _blokadre.setcarre(40);
}

TEST_F(GridPage, DisplayModesSetTheirPencilMarkLayouts) {
    clagripage g, tri, round;
    // All three grids have the same cells and size. tri and round get their layouts by direct
    // calls and serve as references for what setmodaffi produces in g.
    for (clagripage* p : {&g, &tri, &round}) {
        build(*p, {"X"});
        p->settaillemmpix(0, 50);
    }
    tri.calposipusertri();
    round.calposipuserond();
    // If the two layouts were equal, the comparisons below would pass whichever one a mode had
    // chosen.
    ASSERT_NE(std::memcmp(tri.markoffsetsab, round.markoffsetsab, sizeof tri.markoffsetsab), 0);

    g.setmodaffi(8);
    EXPECT_EQ(std::memcmp(g.markoffsetsab, round.markoffsetsab, sizeof g.markoffsetsab), 0);
    EXPECT_EQ(std::memcmp(g.markoffsetsaf, round.markoffsetsaf, sizeof g.markoffsetsaf), 0);
    for (short m : {7, 9, 10}) {
        g.setmodaffi(m);
        EXPECT_EQ(g.displaymode, m);
        EXPECT_EQ(std::memcmp(g.markoffsetsab, round.markoffsetsab, sizeof g.markoffsetsab), 0) << m;
    }
    // Going back to 6 after the round modes shows that the triangular layout is computed again,
    // not just left from the build.
    g.setmodaffi(6);
    EXPECT_EQ(std::memcmp(g.markoffsetsab, tri.markoffsetsab, sizeof g.markoffsetsab), 0);
    EXPECT_EQ(std::memcmp(g.markoffsetsaf, tri.markoffsetsaf, sizeof g.markoffsetsaf), 0);

    EXPECT_EQ(g.testaffi(6), 1);
    EXPECT_EQ(g.testaffi(8), 0);
    // With two arguments the answer is 1 when the current mode, 6 here, is either of them.
    EXPECT_EQ(g.testaffi(8, 6), 1);
    EXPECT_EQ(g.testaffi(7, 9), 0);
}

TEST_F(GridPage, BuildingTheGridBuiltLastIsSkipped) {
    clagripage& g = _grilleram[0];
    g.clear();
    g.setnom("Essai-a");
    filldeflist(g, {"X"});
    g.wantedlevel = 90;
    // Level and size are written to the page's fields only; metgrillenhexa is what hands them to
    // the base, as wantedcode and pixelsize.
    g.sizepx = 40;
    g.metgrillenhexa();
    EXPECT_STREQ(_grilledeja.text, "Essai-a,");
    EXPECT_EQ(g.nbcells, 6);
    EXPECT_EQ(g.pixelsize, 40);
    EXPECT_EQ(g.wantedcode, 90);

    // The same name in other letter case, with another list: not rebuilt, but the settings reach the base.
    g.setnom("ESSAI-A");
    // Built, this list would give 10 cells, as it does further down under the name Essai-b. The
    // count staying at 6 is what shows that the build was skipped.
    filldeflist(g, {"X", "XA"});
    g.wantedlevel = 80;
    g.sizepx = 50;
    g.angle = 60;
    g.displaymode = 9;
    // Set to 1 to show that a skipped build still marks the level as not settled, so the new
    // wanted level gets applied later.
    g.levelsettled = 1;
    g.metgrillenhexa();
    EXPECT_EQ(g.nbcells, 6);
    EXPECT_STREQ(_grilledeja.text, "Essai-a,");
    EXPECT_EQ(g.wantedcode, 80);
    EXPECT_EQ(g.levelsettled, 0);
    EXPECT_EQ(g.gridangle, 60);
    EXPECT_EQ(g.pixelsize, 50);
    EXPECT_EQ(g.squaremode, 1);

    // One key for every slot: another slot with that name is not built.
    clagripage& k = _grilleram[3];
    k.clear();
    k.setnom("essai-a");
    filldeflist(k, {"X"});
    k.metgrillenhexa();
    // The key holds the name alone, not the slot or the list. A slot that was never filled
    // therefore stays empty when its name is the one built last.
    EXPECT_EQ(k.nbcells, 0);

    // Another name builds.
    g.setnom("Essai-b");
    g.angle = 0;
    g.displaymode = 6;
    g.metgrillenhexa();
    EXPECT_STREQ(_grilledeja.text, "Essai-b,");
    EXPECT_EQ(g.nbcells, 10);
    g.clear();
    // The slots are shared by the whole test program, so this one is emptied in both its parts:
    // the page's clear() and the base's own, reached by its qualified name.
    g.clagririvu::clear('N');
    k.clear();
}

// A step moves to the neighbouring code and stops at 75 and 120; between 100 and 120 there is
// nothing. A level that is no code, such as 93, stays put, and so does any level when the
// direction is neither '+' nor '-'. The level is applied in all these cases, even without a step.
TEST_F(GridPage, DifficultyStepsStayWithinTheCodesAndApplyTheLevel) {
    struct {
        short from;
        short direction;
        short want;
    } cases[] = {
        {75, '-', 75}, {75, '+', 80},  {95, '+', 100}, {100, '+', 120}, {120, '+', 120},
        {120, '-', 100}, {90, 0, 90}, {90, 'x', 90},  {93, '+', 93},   {93, '-', 93},
    };
    for (const auto& c : cases) {
        clagripage g;
        build(g, kgivens);
        g.fautappliquerniveau();   // the cell table with its level codes: the grid holds level-7 data
        g.wantedlevel = c.from;
        EXPECT_EQ(g.diffichange(c.direction), c.want) << c.from << " " << c.direction;
        EXPECT_EQ(g.wantedlevel, c.want);
        EXPECT_EQ(g.appliedcode, g.effectivecode) << c.from;
        EXPECT_EQ(g.levelsettled, 1);
    }
    // Without level-7 data, 120 falls back to 100.
    clagripage g;
    // No cell carries 120 here, unlike in kgivens.
    build(g, {"X", "WPJ%75", "VQJ%95"});
    g.fautappliquerniveau();
    g.wantedlevel = 100;
    EXPECT_EQ(g.diffichange('+'), 100);
    EXPECT_EQ(g.wantedlevel, 100);
}

TEST_F(GridPage, FixedifficulteAppliesTheCodeWithoutAStep) {
    clagripage g;
    build(g, kgivens);
    g.fautappliquerniveau();
    g.fixedifficulte(95);
    EXPECT_EQ(g.wantedlevel, 95);
    // Counting the codes from 75 as 1, 95 is the fifth.
    EXPECT_EQ(g.requestedlevel, 5);
    EXPECT_EQ(g.appliedcode, g.effectivecode);
    g.setnidem(2);
    EXPECT_EQ(g.requestedlevel, 2);
    EXPECT_EQ(g.levelsettled, 1);
    gstring text;
    // The text follows the level just set by setnidem, not the 95 fixed before it.
    EXPECT_EQ(g.libgriniveaubis(text, 11, 0), 2);
    EXPECT_STREQ(text.text, "2");
}

TEST_F(GridPage, VeclitogrilleRewritesTheDefinitionListFromTheGrid) {
    clagripage g;
    build(g, kgivens);
    g.deflist.padd("stale");
    g.veclitogrille();
    texts list = items(g.deflist);
    EXPECT_EQ(list, items(g.deflines));
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(list.empty());
    for (const std::string& t : list) EXPECT_NE(t, "stale");
    // Built again from the rewritten list, the grid is the same.
    clagripage again;
    lichavo lines;
    lines.mergekeep(g.deflist);
    again.setfromgrivecdef(lines);
    EXPECT_EQ(again.nbcells, g.nbcells);
    EXPECT_EQ(items(again.livotri), items(g.livotri));
}

TEST_F(GridPage, ParametersOfTheGridBeforeThoseOfTheBackground) {
    clagripage g;
    g.paramgrille.padd("alias=one");
    g.paramgrille.padd("  Both=grid");
    g.paramfond.padd("both=background");
    g.paramfond.padd("fond=two");
    struct {
        const char* name;
        const char* want;
    } cases[] = {{"alias", "one"}, {"BOTH", "grid"}, {"fond", "two"}, {"none", ""}};
    for (const auto& c : cases) {
        // The name is matched without regard to letter case or to blanks before the stored one,
        // and the grid's list wins: "BOTH" finds "  Both=grid" before the background's entry. An
        // unknown name gives an empty text, which is also the caller's to delete.
        char* v = g.recupparam(c.name);
        EXPECT_STREQ(v, c.want) << c.name;
        delete[] v;
    }
    g.tdire();
    EXPECT_EQ(g.paramgrille.effectif(), 2);
}

TEST_F(GridPage, SetgrillactuMakesTheSlotCurrent) {
    // The argument is the slot's own index, so that the pointer and the number name the same grid.
    _grilleram[4].setgrillactu(4);
    EXPECT_EQ(_ptgriactu, &_grilleram[4]);
    EXPECT_EQ(_grillactu, 4);
    _grilleram[0].setgrillactu(0);
    EXPECT_EQ(_ptgriactu, &_grilleram[0]);
    EXPECT_EQ(_grillactu, 0);
}

}  // namespace
