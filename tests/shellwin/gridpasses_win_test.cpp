// Tests under Wine of the two grid drawing passes, read back by pixels from a memory surface.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/gridpasses.h"
#include "shell/windowshape.h"
#include "tests/shell/shell_testing.h"
#include "tests/shellwin/devicesurface.h"

namespace {

const COLORREF kFill = 0x99ffff;     // live cell fill
const COLORREF kBorder = 0xff0000;   // live cell border and outline
const COLORREF kHole = 0xff9999;     // live hole colour
const COLORREF kPlayed = 0xff00ff;
const COLORREF kGrey = 0xcccccc;

struct GridPasses : ::testing::Test {
    DeviceSurface s;
    void SetUp() override {
        _mainone = 1;
        jeucouleurs();
        bonnesdemocouleurs();
        _pdevactu = &s.d;
    }
    // Slot 0 holds the grid of the given elements with cells of px pixels at the device centre.
    clagripage& grid(const std::vector<std::string>& elements, short px) {
        clagripage& g = _grilleram[0];
        g.clear();
        g.displaymode = 6;
        globinitvocalcul();
        build(g, elements);
        g.fautunetabledescases();
        g.settaillemmpix(0, px);
        g.setgrillactu(0);
        return g;
    }
    // Window pixel of grid point (x, y), y up, after a pass placed the origin.
    COLORREF px(short x, short y) const { return s.at(s.d.locx + x, s.d.locy - y); }
    // Pixels of colour c in the square of half side r around grid point (x, y).
    int around(short x, short y, int r, COLORREF c) const {
        int n = 0;
        for (int dy = -r; dy <= r; dy++)
            for (int dx = -r; dx <= r; dx++) n += s.at(s.d.locx + x + dx, s.d.locy - y + dy) == c;
        return n;
    }
};

TEST_F(GridPasses, BackgroundFillsEveryCellAndDrawsItsBorders) {
    clagripage& g = grid({"X"}, 60);
    g.dessingrifond(s.d, 0, 0xff0000, 0xff0000);
    ASSERT_EQ(g.nbcells, 6);
    for (short i = 1; i <= g.nbcells; i++)
        EXPECT_EQ(px(g.getcacentrix(i), g.getcacentry(i)), kFill) << i;
    // Two cells sharing an edge are mirror images across it: the middle of their centres is on it.
    short a = 1, b = 2;
    int best = 1 << 30;
    for (short i = 1; i <= 6; i++)
        for (short j = (short)(i + 1); j <= 6; j++) {
            int dx = g.getcacentrix(i) - g.getcacentrix(j), dy = g.getcacentry(i) - g.getcacentry(j);
            if (dx * dx + dy * dy < best) best = dx * dx + dy * dy, a = i, b = j;
        }
    short mx = (short)((g.getcacentrix(a) + g.getcacentrix(b)) / 2);
    short my = (short)((g.getcacentry(a) + g.getcacentry(b)) / 2);
    EXPECT_GT(around(mx, my, 1, kBorder), 0);
    // The figure only: far from it the surface is untouched, and no hole is drawn.
    EXPECT_EQ(s.at(5, 5), kWhite);
    EXPECT_EQ(s.column(395, kWhite), 300);
    EXPECT_EQ(g.holecells.effectif(), 0);
    EXPECT_EQ(_grillant, 1);   // the bracket stays open for the finishing pass
    g.dessingrifin(s.d, 0, 0xff0000, 0xff0000);
    EXPECT_EQ(_grillant, 0);
    EXPECT_STREQ(s.d.originstack.text, "");
}

// Both passes with a played 3 in cell 1 and a given 5 in cell 2, then the origin placed again for reading.
void withvalues(clagripage& g, cladevout& d) {
    g.dessingrifond(d, 0, 0xff0000, 0xff0000);
    g.celltable[1].value = 3;
    g.celltable[2].value = 5;
    g.celltable[2].fixed = 1;
    g.dessingrifin(d, 0, 0xff0000, 0xff0000);
    g.setlocagrideux(0, d);
}

TEST_F(GridPasses, PlayedAndGivenValuesAreDrawnInTheirColoursEmptyCellsStayBare) {
    clagripage& g = grid({"X"}, 60);
    withvalues(g, s.d);
    int r = g.digitpx / 2;
    EXPECT_GT(around(g.getcacentrix(1), g.getcacentry(1), r, kPlayed), 10);
    EXPECT_EQ(around(g.getcacentrix(1), g.getcacentry(1), r, kBlack), 0);
    EXPECT_GT(around(g.getcacentrix(2), g.getcacentry(2), r, kBlack), 10);
    EXPECT_EQ(around(g.getcacentrix(2), g.getcacentry(2), r, kPlayed), 0);
    for (short i = 3; i <= 6; i++) {
        EXPECT_EQ(around(g.getcacentrix(i), g.getcacentry(i), r / 2, kPlayed), 0) << i;
        EXPECT_EQ(around(g.getcacentrix(i), g.getcacentry(i), r / 2, kBlack), 0) << i;
    }
    // Without screen play only the given shows.
    DeviceSurface fresh;
    _pdevactu = &fresh.d;
    _mainone = 0;
    withvalues(g, fresh.d);
    int blackat2 = 0, any1 = 0;
    for (int dy = -r; dy <= r; dy++)
        for (int dx = -r; dx <= r; dx++) {
            blackat2 += fresh.at(fresh.d.locx + g.getcacentrix(2) + dx, fresh.d.locy - g.getcacentry(2) + dy) == kBlack;
            COLORREF c = fresh.at(fresh.d.locx + g.getcacentrix(1) + dx, fresh.d.locy - g.getcacentry(1) + dy);
            any1 += c == kBlack || c == kPlayed;
        }
    EXPECT_GT(blackat2, 10);
    EXPECT_EQ(any1, 0);
}

TEST_F(GridPasses, OutlineIsDrawnAndFramedByItsOnePixelBoundingRectangle) {
    clagripage& g = grid({"X"}, 60);
    g.dessingrifond(s.d, 0, 0xff0000, 0xff0000);
    g.dessingrifin(s.d, 0, 0xff0000, 0xff0000);
    g.setlocagrideux(0, s.d);
    short hx = g.gethexacentrix(1), hy = g.gethexacentry(1);
    // The middle of each outer edge: 1.5 times a cell centre's distance from the hexagon centre;
    // the outline is 60 / 12 + 1 = 6 px wide there.
    for (short i = 1; i <= 6; i++) {
        short ex = (short)(hx + (g.getcacentrix(i) - hx) * 3 / 2);
        short ey = (short)(hy + (g.getcacentry(i) - hy) * 3 / 2);
        EXPECT_GE(around(ex, ey, 2, kBorder), 20) << i;
    }
    // The frame spans the hexagon's corners, one cell size from its centre.
    ASSERT_EQ(_gricaya, 1);
    int w = _gricaright - _gricaleft, h = _gricatop - _gricabot;
    EXPECT_TRUE((std::abs(w - 120) <= 2 && std::abs(h - 104) <= 2) || (std::abs(w - 104) <= 2 && std::abs(h - 120) <= 2))
        << w << " x " << h;
    // Its corners lie outside the hexagon, where only the frame draws.
    EXPECT_GT(around(_gricaleft, _gricatop, 1, kBorder), 0);
    EXPECT_GT(around(_gricaright, _gricabot, 1, kBorder), 0);
    // Just outside the frame nothing is drawn.
    EXPECT_EQ(px((short)(_gricaleft - 4), (short)(_gricatop + 4)), kWhite);
}

TEST_F(GridPasses, RingGridHasItsEnclosedHolesFilled) {
    // Twelve hexagons two steps from the origin enclose the six cells around it.
    clagripage& g = grid({"XAA", "XAB", "XBB", "XBC", "XCC", "XCD", "XDD", "XDE", "XEE", "XEF", "XFF", "XFA"}, 40);
    g.dessingrifond(s.d, 0, 0xff0000, 0xff0000);
    ASSERT_GT(g.holecells.effectif(), 0);
    for (short k = 1; k <= g.holecells.effectif(); k++) {
        short x, y;
        g.giveposicase(g.holecells.adr(k), x, y);
        EXPECT_EQ(px(x, y), kHole) << g.holecells.adr(k);
    }
    // The outside ring stays undrawn while it is switched off, as it is from the start.
    ASSERT_GT(g.ringcells.effectif(), 0);
    for (short k = 1; k <= g.ringcells.effectif(); k++) {
        short x, y;
        g.giveposicase(g.ringcells.adr(k), x, y);
        EXPECT_EQ(px(x, y), kWhite) << g.ringcells.adr(k);
    }
    // The grid's own cells keep the fill.
    for (short i = 1; i <= g.nbcells; i++)
        EXPECT_EQ(px(g.getcacentrix(i), g.getcacentry(i)), kFill) << i;
    g.dessingrifin(s.d, 0, 0xff0000, 0xff0000);
}

TEST_F(GridPasses, ScrollArrowsRedWhenActiveGreyOtherwiseAndNoneWithoutAnyActive) {
    const ybpoint right[4] = {{380, 140}, {395, 150}, {380, 160}, {380, 140}};
    const ybpoint left[4] = {{20, 140}, {5, 150}, {20, 160}, {20, 140}};
    for (int k = 0; k < 4; k++) _grifledroite[k] = right[k], _griflegauche[k] = left[k];
    clagripage& g = grid({"X"}, 40);
    g.dessingrifond(s.d, 0, 0xff0000, 0xff0000);
    g.dessingrifin(s.d, 0, 0xff0000, 0xff0000);
    EXPECT_EQ(s.at(15, 150), kWhite);
    EXPECT_EQ(s.at(385, 150), kWhite);
    _flechokgauche = 1;
    g.dessingrifond(s.d, 0, 0xff0000, 0xff0000);
    g.dessingrifin(s.d, 0, 0xff0000, 0xff0000);
    EXPECT_EQ(s.at(15, 150), kRed);
    EXPECT_EQ(s.at(385, 150), kGrey);
}

TEST_F(GridPasses, GridSetterDrawsABuiltInGridInSlotOneWithPrintColours) {
    auto count = [](const DeviceSurface& d, COLORREF c) {
        int n = 0;
        for (int y = 0; y < 300; y++) n += d.row(y, c);
        return n;
    };
    int ink[2];
    for (byte novalues : {0, 1}) {
        DeviceSurface grey(RGB(128, 128, 128));
        _pdevactu = &grey.d;
        reglegrille(0, 0, 0, "1251-2", 5, 0, novalues);
        clagripage& g = _grilleram[1];
        ASSERT_GT(g.nbcells, 0);
        EXPECT_EQ(g.sizepx, grey.d.ammxtopix(5));
        EXPECT_GT(count(grey, kWhite), 100) << (int)novalues;   // print cell fill
        EXPECT_GT(count(grey, kBlack), 50) << (int)novalues;    // print outline
        ink[novalues] = count(grey, kBorder);                   // borders, and the values when shown
        EXPECT_EQ(_grivide, novalues);
        EXPECT_EQ(g.posx, 0.0f);
        EXPECT_EQ(g.solx, 0.0f);
        EXPECT_EQ(g.libx, 0.0f);
        EXPECT_STREQ(grey.d.originstack.text, "");
    }
    EXPECT_GT(ink[0], ink[1] + 20);
    _grivide = 0;
    _grilleram[1].clear();
    bonnesdemocouleurs();
}

TEST(GridPassesBox, PasseparWidensOnlyOutwardFromTheFirstPoint) {
    gricadreclear();
    EXPECT_EQ(_gricaya, 0);
    const short pts[][2] = {{5, 7}, {-3, 9}, {4, -2}};
    for (const auto& p : pts) passepar(p[0], p[1]);
    EXPECT_EQ(_gricaya, 1);
    EXPECT_EQ(_gricaleft, -3);
    EXPECT_EQ(_gricaright, 5);
    EXPECT_EQ(_gricabot, -2);
    EXPECT_EQ(_gricatop, 9);
    gricadreclear();
    passepar(1, 1);
    EXPECT_EQ(_gricaleft, 1);
    EXPECT_EQ(_gricatop, 1);
}

TEST(GridPassesSlots, RelayMakesTheSlotCurrentAndMinimalGridIsOneHexagon) {
    relaisfixegractu(1);
    EXPECT_EQ(_grillactu, 1);
    EXPECT_EQ(_ptgriactu, &_grilleram[1]);
    relaisfixegractu(16);   // out of range: unchanged
    EXPECT_EQ(_ptgriactu, &_grilleram[1]);
    relaisfixegractu(0);
    EXPECT_EQ(_ptgriactu, &_grilleram[0]);
    globinitvocalcul();
    hexaminimal(2);
    _grilleram[2].fautunetabledescases();
    EXPECT_EQ(_grilleram[2].nbcomplete, 1);
    EXPECT_EQ(_grilleram[2].nbcells, 6);
    _grilleram[2].clear();
}

}  // namespace
