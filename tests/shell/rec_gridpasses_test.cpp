// Tests of the two grid drawing passes on a recording surface: what is drawn, in which order, colour,
// pen, brush and font.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/rec_drawobjects.h"
#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/gridpasses.h"
#include "shell/outputdevice.h"
#include "shell/playcontroller.h"
#include "shell/userparams.h"
#include "shell/windowproc.h"
#include "shell/windowshape.h"
#include "tests/shell/shell_testing.h"

namespace {

const int kFill = 0x99ffff;   // live cell fill
const int kBorder = 0xff0000; // live cell border, inner lines and outline
const int kHole = 0xff9999;
const int kPlayed = 0xff00ff;
const int kGiven = 0x000000;
const int kMarks = 0xff0000;  // pencil marks: blue
const int kRed = 0x0000ff;
const int kGrey = 0xcccccc;   // inactive arrows

// A device at 100 dpi on a 400 x 300 recording surface, centre and local origin at (200, 150).
struct RecDevice {
    recsurface s;
    cladevout d;
    RecDevice() {
        d.hdc = s.dc();
        d.setdpi(100, 100);
        d.setfeuillepix(400, 300);
        d.setpagepix(400, 300);
        d.centrajuste();
        d.setlocal(0, 0);
    }
    ~RecDevice() {
        _moncrayon.clear();
        _mabrosse.clear();
        _mapolice.clear();
    }
    // Window pixel of device point (x, y).
    ybpoint win(int x, int y) const { return {d.locx + x, d.locy - y}; }
};

bool same(const ybpoint& a, const ybpoint& b) { return a.x == b.x && a.y == b.y; }

struct GridPassesRec : ::testing::Test {
    RecDevice r;
    void SetUp() override {
        _mainone = 1;
        jeucouleurs();
        bonnesdemocouleurs();
        _taillechoisie = 60;
        _mode = mo_sansgrille;
        _pdevactu = &r.d;
    }
    // Slot 0 holds the grid of the given elements with cells of px pixels at the device centre, its
    // candidates computed as before every click in play (which builds the neighbour table in use).
    clagripage& grid(const std::vector<std::string>& elements, short px) {
        clagripage& g = _grilleram[0];
        g.clear();
        globinitvocalcul();
        build(g, elements);
        g.fautunetabledescases();
        g.ajustepossicase();
        g.settaillemmpix(0, px);
        g.setmodaffi(6);
        g.setgrillactu(0);
        return g;
    }
    void bothpasses(clagripage& g) {
        g.dessingrifond(r.d, 0, 0xff0000, 0xff0000);
        g.dessingrifin(r.d, 0, 0xff0000, 0xff0000);
    }
    // The cell's polygon as the background pass must place it, in window pixels.
    std::vector<ybpoint> cellpolygon(clagripage& g, short i) const {
        ybpoint pts[7];
        short k = g.givecasepoints(i, pts);
        std::vector<ybpoint> out;
        for (short j = 0; j < k; j++) out.push_back(r.win(pts[j].x, pts[j].y));
        return out;
    }
};

bool samepoints(const std::vector<ybpoint>& a, const std::vector<ybpoint>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (!same(a[i], b[i])) return false;
    return true;
}

TEST_F(GridPassesRec, BackgroundFillsAndBordersEveryCellInCellOrderAndLeavesTheBracketOpen) {
    clagripage& g = grid({"X"}, 60);
    g.dessingrifond(r.d, 0, 0xff0000, 0xff0000);
    ASSERT_EQ(g.nbcells, 6);
    std::vector<recstep> polys = r.s.of('G');
    ASSERT_EQ(polys.size(), 6u); // no hole in one hexagon, the outside ring switched off
    for (short i = 1; i <= 6; i++) {
        const recstep& p = polys[i - 1];
        SCOPED_TRACE(i);
        EXPECT_TRUE(samepoints(p.pts, cellpolygon(g, i)));
        EXPECT_EQ(p.brush.colour, kFill);
        EXPECT_EQ(p.brush.hollow, 0);
        EXPECT_EQ(p.pen.colour, kBorder);
        EXPECT_EQ(p.pen.width, 1);
    }
    EXPECT_EQ(r.s.steps.size(), 6u);
    EXPECT_EQ(_grillant, 1);
    EXPECT_STRNE(r.d.originstack.text, "");
    g.dessingrifin(r.d, 0, 0xff0000, 0xff0000);
    EXPECT_EQ(_grillant, 0);
    EXPECT_STREQ(r.d.originstack.text, "");
}

TEST_F(GridPassesRec, RingGridDrawsItsHolesFirstThenItsCells) {
    // Twelve hexagons two steps from the origin enclose the six cells around it.
    clagripage& g = grid({"XAA", "XAB", "XBB", "XBC", "XCC", "XCD", "XDD", "XDE", "XEE", "XEF", "XFF", "XFA"}, 40);
    g.dessingrifond(r.d, 0, 0xff0000, 0xff0000);
    short holes = g.holecells.effectif();
    ASSERT_GT(holes, 0);
    std::vector<recstep> polys = r.s.of('G');
    ASSERT_EQ(polys.size(), (size_t)(holes + g.nbcells));
    for (short k = 1; k <= holes; k++) {
        const recstep& p = polys[k - 1];
        SCOPED_TRACE(g.holecells.adr(k));
        ybpoint tri[4];
        short n = g.givetripoints(tri, g.holecells.adr(k));
        std::vector<ybpoint> want;
        for (short j = 0; j < n; j++) want.push_back(r.win(tri[j].x, tri[j].y));
        EXPECT_TRUE(samepoints(p.pts, want));
        EXPECT_EQ(p.brush.colour, kHole);
        EXPECT_EQ(p.pen.colour, kHole);
        EXPECT_EQ(p.pen.width, 2);
    }
    for (short i = 1; i <= g.nbcells; i++) {
        const recstep& p = polys[holes + i - 1];
        EXPECT_TRUE(samepoints(p.pts, cellpolygon(g, i))) << i;
        EXPECT_EQ(p.brush.colour, kFill) << i;
    }
    g.dessingrifin(r.d, 0, 0xff0000, 0xff0000);
}

// Cell 1 holds a played 3, cell 2 a given 5, cell 3 the pencil marks 1, 3 and 6, cell 4 a played 2 with
// marks that must stay hidden.
void withvalues(clagripage& g) {
    g.celltable[1].value = 3;
    g.celltable[2].value = 5;
    g.celltable[2].fixed = 1;
    g.celltable[3].possuser = 1 | 4 | 32;
    g.celltable[4].value = 2;
    g.celltable[4].possuser = 63;
}

TEST_F(GridPassesRec, ValuesAreCentredOnTheirCellsInPlayedOrGivenColour) {
    struct scene {
        byte mainone;
        std::map<short, std::pair<std::string, int>> values; // cell -> text, colour
    };
    const scene scenes[] = {
        {1, {{1, {"3", kPlayed}}, {2, {"5", kGiven}}, {4, {"2", kPlayed}}}},
        {0, {{2, {"5", kGiven}}}}, // without screen play only the given shows
    };
    for (const scene& sc : scenes) {
        SCOPED_TRACE((int)sc.mainone);
        RecDevice rd;
        _pdevactu = &rd.d;
        _mainone = sc.mainone;
        clagripage& g = grid({"X"}, 60);
        g.dessingrifond(rd.d, 0, 0xff0000, 0xff0000);
        withvalues(g);
        g.dessingrifin(rd.d, 0, 0xff0000, 0xff0000);
        std::vector<recstep> digits;
        for (const recstep& t : rd.s.of('T'))
            if (t.font.height == g.digitpx) digits.push_back(t);
        ASSERT_EQ(digits.size(), sc.values.size());
        size_t k = 0;
        for (const auto& v : sc.values) {
            const recstep& t = digits[k++];
            SCOPED_TRACE(v.first);
            EXPECT_EQ(t.text, v.second.first);
            EXPECT_EQ(t.textcolour, v.second.second);
            EXPECT_EQ(t.font.face, "Arial");
            EXPECT_EQ(t.font.height, 33); // 0.55 x 60
            EXPECT_EQ(t.font.charwidth, 16);
            EXPECT_EQ(t.font.weight, 200);
            EXPECT_EQ(t.font.italic, 0);
            EXPECT_EQ(t.opaque, 0);
            EXPECT_EQ(t.centred, 1);
            // Top centre half the height above the cell centre: the digit is centred on it.
            ybpoint c = rd.win(g.getcacentrix(v.first), g.getcacentry(v.first));
            EXPECT_TRUE(same(t.pts[0], ybpoint{c.x, c.y - 16})) << t.pts[0].x << ", " << t.pts[0].y;
        }
    }
}

TEST_F(GridPassesRec, PencilMarksOfEmptyCellsAreBlueDigitsInTheirSlots) {
    struct scene {
        const char* what;
        byte contraffi;
        short mode;
        byte marks; // cell 3's marks are drawn
    };
    const scene scenes[] = {
        {"play", 0, 1, 1},
        {"neighbour links", 1, 1, 0},
        {"rules pages", 0, 5, 0},
    };
    for (const scene& sc : scenes) {
        SCOPED_TRACE(sc.what);
        RecDevice rd;
        _pdevactu = &rd.d;
        _contraffi = sc.contraffi;
        _mode = sc.mode;
        clagripage& g = grid({"X"}, 60);
        g.dessingrifond(rd.d, 0, 0xff0000, 0xff0000);
        withvalues(g);
        g.dessingrifin(rd.d, 0, 0xff0000, 0xff0000);
        std::vector<recstep> marks;
        for (const recstep& t : rd.s.of('T'))
            if (t.font.height == 15) marks.push_back(t); // 60 / 4
        if (!sc.marks) {
            EXPECT_TRUE(marks.empty());
            continue;
        }
        ASSERT_EQ(marks.size(), 3u); // cell 4 holds a value: its marks stay hidden
        const short v[3] = {1, 3, 6};
        for (int k = 0; k < 3; k++) {
            const recstep& t = marks[k];
            SCOPED_TRACE(v[k]);
            EXPECT_EQ(t.text, std::string(1, (char)('0' + v[k])));
            EXPECT_EQ(t.textcolour, kMarks);
            EXPECT_EQ(t.font.face, "Arial");
            EXPECT_EQ(t.font.charwidth, 7);
            EXPECT_EQ(t.opaque, 0);
            short x, y;
            g.givepossofuser(3, v[k], x, y);
            EXPECT_TRUE(same(t.pts[0], rd.win(x, y + 8))) << t.pts[0].x << ", " << t.pts[0].y;
        }
    }
}

TEST_F(GridPassesRec, NeighbourLinksJoinEachPairOnceInGreen) {
    _contraffi = 1;
    clagripage& g = grid({"X"}, 60);
    bothpasses(g);
    std::vector<std::pair<short, short>> pairs;
    for (short i = 1; i <= g.nbcells; i++)
        for (short k = 0; k < 12; k++) {
            short n = g.casevoisine(i, k);
            if (n > 0 && n < i) pairs.push_back({i, n});
        }
    ASSERT_FALSE(pairs.empty());
    std::vector<recstep> green;
    for (const recstep& l : r.s.of('L'))
        if (l.pen.colour == 0x00ff00) green.push_back(l);
    ASSERT_EQ(green.size(), pairs.size());
    for (size_t k = 0; k < pairs.size(); k++) {
        ybpoint a = r.win(g.getcacentrix(pairs[k].first), g.getcacentry(pairs[k].first));
        ybpoint b = r.win(g.getcacentrix(pairs[k].second), g.getcacentry(pairs[k].second));
        EXPECT_TRUE(same(green[k].pts[0], a) && same(green[k].pts[1], b)) << k;
    }
}

// Lines of the given pen width, in order.
std::vector<recstep> lines(const recsurface& s, short width) {
    std::vector<recstep> out;
    for (const recstep& l : s.of('L'))
        if (l.pen.width == width) out.push_back(l);
    return out;
}

TEST_F(GridPassesRec, OutlineIsAClosedLoopInsideItsOnePixelFrame) {
    clagripage& g = grid({"X"}, 60);
    bothpasses(g);
    std::vector<recstep> outline = lines(r.s, 6); // 60 / 12 + 1
    ASSERT_GE(outline.size(), 3u);
    std::map<std::pair<int, int>, int> ends;
    int left = 1 << 20, right = -(1 << 20), top = 1 << 20, bottom = -(1 << 20);
    for (const recstep& l : outline) {
        EXPECT_EQ(l.pen.colour, kBorder);
        for (const ybpoint& p : l.pts) {
            ends[{p.x, p.y}]++;
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
    }
    // Closed: every end is shared by exactly two lines.
    for (const auto& e : ends) EXPECT_EQ(e.second, 2) << e.first.first << ", " << e.first.second;
    // The frame: a hollow rectangle in a 1 px blue pen around the outline's ends.
    std::vector<recstep> polys = r.s.of('G');
    ASSERT_FALSE(polys.empty());
    const recstep& frame = polys.back();
    ASSERT_EQ(frame.pts.size(), 5u);
    EXPECT_EQ(frame.brush.hollow, 1);
    EXPECT_EQ(frame.pen.width, 1);
    EXPECT_EQ(frame.pen.colour, 0xff0000);
    int fl = 1 << 20, fr = -(1 << 20), ft = 1 << 20, fb = -(1 << 20);
    for (const ybpoint& p : frame.pts) {
        fl = std::min(fl, p.x), fr = std::max(fr, p.x);
        ft = std::min(ft, p.y), fb = std::max(fb, p.y);
    }
    EXPECT_NEAR(fl, left, 1);
    EXPECT_NEAR(fr, right, 1);
    EXPECT_NEAR(ft, top, 1);
    EXPECT_NEAR(fb, bottom, 1);
}

TEST_F(GridPassesRec, FinishingPassDrawsValuesThenDotsThenInnerLinesOutlineFrameAndArrows) {
    const ybpoint right[4] = {{380, 140}, {395, 150}, {380, 160}, {380, 140}};
    const ybpoint left[4] = {{20, 140}, {5, 150}, {20, 160}, {20, 140}};
    for (int k = 0; k < 4; k++) _grifledroite[k] = right[k], _griflegauche[k] = left[k];
    _flechokgauche = 1;
    clagripage& g = grid({"X"}, 60);
    g.dessingrifond(r.d, 0, 0xff0000, 0xff0000);
    size_t background = r.s.steps.size();
    withvalues(g);
    g.dessingrifin(r.d, 0, 0xff0000, 0xff0000);
    // The sequence of kinds the finishing pass drew, runs of one kind and pen width merged.
    std::string seq;
    for (size_t k = background; k < r.s.steps.size(); k++) {
        const recstep& st = r.s.steps[k];
        std::string item = st.kind == 'L' ? "L" + std::to_string(st.pen.width) : std::string(1, st.kind);
        if (seq.size() < item.size() || seq.compare(seq.size() - item.size(), item.size(), item) != 0)
            seq += item;
    }
    EXPECT_EQ(seq, "TEL1L6G"); // texts, dots, inner lines, outline, then the frame and the arrows
    // The hexagon-centre dot: 2 px at 100 dpi, black pen, white brush.
    std::vector<recstep> dots = r.s.of('E');
    ASSERT_EQ(dots.size(), 1u);
    ybpoint c = r.win(g.gethexacentrix(1), g.gethexacentry(1));
    EXPECT_TRUE(same(dots[0].pts[0], ybpoint{c.x - 2, c.y - 2}) && same(dots[0].pts[1], ybpoint{c.x + 2, c.y + 2}));
    EXPECT_EQ(dots[0].pen.colour, 0x000000);
    EXPECT_EQ(dots[0].brush.colour, 0xffffff);
    // The arrows at their window pixels: the right one first, grey, then the active left one, red.
    std::vector<recstep> polys = r.s.of('G');
    ASSERT_GE(polys.size(), 2u);
    const recstep& a1 = polys[polys.size() - 2];
    const recstep& a2 = polys.back();
    EXPECT_TRUE(samepoints(a1.pts, std::vector<ybpoint>(right, right + 4)));
    EXPECT_EQ(a1.brush.colour, kGrey);
    EXPECT_TRUE(samepoints(a2.pts, std::vector<ybpoint>(left, left + 4)));
    EXPECT_EQ(a2.brush.colour, kRed);
}

TEST_F(GridPassesRec, ArrowsAreDrawnInPairsOnlyWhenOneOfThePairIsActive) {
    struct scene {
        byte right, left, up, down;
        size_t arrows;
    };
    const scene scenes[] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 2}, {0, 0, 0, 1, 2}, {1, 1, 1, 0, 4}};
    for (const scene& sc : scenes) {
        SCOPED_TRACE(testing::Message() << (int)sc.right << (int)sc.left << (int)sc.up << (int)sc.down);
        RecDevice rd;
        _pdevactu = &rd.d;
        _flechokdroite = sc.right, _flechokgauche = sc.left, _flechokhaut = sc.up, _flechokbas = sc.down;
        clagripage& g = grid({"X"}, 40);
        g.dessingrifond(rd.d, 0, 0xff0000, 0xff0000);
        size_t before = rd.s.of('G').size();
        g.dessingrifin(rd.d, 0, 0xff0000, 0xff0000);
        std::vector<recstep> polys = rd.s.of('G');
        // After the frame, only arrows: four points each, red when active, grey otherwise.
        ASSERT_EQ(polys.size(), before + 1 + sc.arrows);
        byte flags[4] = {sc.right, sc.left, sc.up, sc.down};
        size_t first = (sc.right || sc.left) ? 0 : 2;
        for (size_t k = 0; k < sc.arrows; k++) {
            const recstep& a = polys[before + 1 + k];
            EXPECT_EQ(a.pts.size(), 4u);
            EXPECT_EQ(a.brush.colour, flags[first + k] ? kRed : kGrey) << k;
        }
    }
}

TEST_F(GridPassesRec, PassesHoldOnePenBrushAndFontAtATimeAndDrawWithLiveOnes) {
    clagripage& g = grid({"X"}, 50);
    withvalues(g);
    bothpasses(g);
    EXPECT_LE(recalive('P'), 1);
    EXPECT_LE(recalive('B'), 1);
    EXPECT_LE(recalive('F'), 1);
    ASSERT_FALSE(r.s.steps.empty());
    for (const recstep& st : r.s.steps) {
        EXPECT_TRUE(st.pen.alive && st.brush.alive) << st.kind;
        if (st.kind == 'T') {
            EXPECT_TRUE(st.font.alive);
        }
    }
}

TEST_F(GridPassesRec, WithoutAContextNothingIsDrawnAndTheBracketStillCloses) {
    clagripage& g = grid({"X"}, 40);
    withvalues(g);
    r.d.hdc = nullptr;
    bothpasses(g);
    EXPECT_TRUE(r.s.steps.empty());
    EXPECT_EQ(_grillant, 0);
    EXPECT_STREQ(r.d.originstack.text, "");
}

} // namespace
