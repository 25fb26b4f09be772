// Tests of the drawing settings: colour presets, cell background help, value characters, the current
// device and the position-record reader.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/playcontroller.h"
#include "shell/windowshape.h"
#include "tests/shell/shell_testing.h"

namespace {

// Every preset switch back to its start value, the colours zeroed but the paper grey (which the grey
// presets read before the mode preset sets it), screen play as after a mode change.
void resetswitches() {
    _mainone = 1;
    _travalivrets = _travasimu = _pourpresentation = _journalout = 0;
    _grinoire = _grigrise = _bleuchiffrok = _pasolencours = _couverture = _journasolout = 0;
    _sortimprim = _sortiebmp = 0;
    _flableu = _flagris = 1;
    _griscontour = _cjeutourcase = _grisinterne = _grisfondcase = 0;
    _grischiffrefixe = _grischiffrejoue = _grisvingt = _grisquatvingt = 0;
    _grispapier = 0xb2b2b2;
}

struct DrawSettings : ::testing::Test {
    void SetUp() override { resetswitches(); }
};

struct Colours {
    int contour, tourcase, interne, fond, fixe, joue;
};

Colours current() {
    return {_griscontour, _cjeutourcase, _grisinterne, _grisfondcase, _grischiffrefixe, _grischiffrejoue};
}

void expectcolours(const Colours& want, const char* label) {
    Colours got = current();
    EXPECT_EQ(got.contour, want.contour) << label;
    EXPECT_EQ(got.tourcase, want.tourcase) << label;
    EXPECT_EQ(got.interne, want.interne) << label;
    EXPECT_EQ(got.fond, want.fond) << label;
    EXPECT_EQ(got.fixe, want.fixe) << label;
    EXPECT_EQ(got.joue, want.joue) << label;
}

const int kGrey80 = 0x333333;   // each component (100 - 80) * 255 / 100 = 51

}  // namespace

TEST_F(DrawSettings, StartUpDefaultsThenModeChangeGiveTheLiveColours) {
    // The parameter defaults' preset, then what the mode change does.
    _mainone = 0;
    _flableu = _flagris = 1;
    jeucouleurs();
    EXPECT_EQ(_grisvingt, 0xcccccc);
    EXPECT_EQ(_grisquatvingt, kGrey80);
    EXPECT_EQ(_grispapier, 0xb2b2b2);
    // Off screen play the mode preset leaves the colours alone; jeucouleurs' own ending shows.
    expectcolours({kGrey80, 0x000000, 0xb2b2b2, 0x99ffff, 0x000000, 0xff00ff}, "after jeucouleurs");

    _mainone = 1;
    _travalivrets = _travasimu = 0;
    bonnesdemocouleurs();
    expectcolours({0xff0000, 0xff0000, 0xff9999, 0x99ffff, 0x000000, 0xff00ff}, "after the mode change");
    EXPECT_EQ(_grisvingt, 0xcccccc);
}

TEST_F(DrawSettings, ModePresetFollowsTheSwitches) {
    const int W = 0xffffff, K = 0x000000, B = 0xff0000, LB = 0xff9999, P = 0xb2b2b2, Z = 0x123456;
    struct Case {
        const char* label;
        byte livrets, simu, imprim, presentation, noire, grise, bleu, mainone;
        Colours want;
    } cases[] = {
        {"booklet print presentation", 1, 0, 1, 1, 1, 0, 0, 1, {K, K, LB, W, B, B}},
        {"booklet black grid", 1, 0, 0, 0, 1, 0, 0, 1, {K, K, P, W, K, K}},
        {"booklet grey grid", 1, 0, 0, 0, 0, 1, 0, 1, {kGrey80, kGrey80, P, W, kGrey80, kGrey80}},
        {"booklet grey grid, blue values", 1, 0, 0, 0, 0, 1, 1, 1, {kGrey80, kGrey80, LB, W, B, B}},
        {"booklet presentation on screen", 1, 0, 0, 1, 0, 0, 0, 1, {Z, Z, Z, Z, Z, Z}},
        {"simulation", 0, 1, 0, 0, 0, 0, 0, 1, {Z, Z, Z, Z, Z, Z}},
        {"no screen play", 0, 0, 0, 0, 0, 0, 0, 0, {Z, Z, Z, Z, Z, Z}},
    };
    for (const Case& c : cases) {
        resetswitches();
        _travalivrets = c.livrets;
        _travasimu = c.simu;
        _sortimprim = c.imprim;
        _pourpresentation = c.presentation;
        _grinoire = c.noire;
        _grigrise = c.grise;
        _bleuchiffrok = c.bleu;
        _mainone = c.mainone;
        _griscontour = _grisinterne = _grisfondcase = _grischiffrefixe = _grischiffrejoue = Z;
        _cjeutourcase = 0x0badad;
        bonnesdemocouleurs();
        // The cell borders always end in the outline colour.
        expectcolours(c.want, c.label);
        EXPECT_EQ(_grispapier, P) << c.label;
    }
}

TEST_F(DrawSettings, GreyOrBluePresetBeforeTheModePreset) {
    // Off screen play and outside booklet work the mode preset keeps what grisoubleu chose.
    const int W = 0xffffff, K = 0x000000, LB = 0xff9999, P = 0xb2b2b2;
    struct Case {
        const char* label;
        byte pasol, noire, grise, imprim, bleu, gris, couv;
        int contour, interne;
    } cases[] = {
        {"solution in progress", 1, 0, 0, 0, 1, 1, 0, K, W},
        {"black grid", 0, 1, 1, 0, 1, 1, 0, K, W},
        {"grey grid", 0, 0, 1, 1, 1, 1, 0, kGrey80, P},
        {"print, blue", 0, 0, 0, 1, 1, 1, 0, kGrey80, LB},
        {"print, grey", 0, 0, 0, 1, 0, 1, 0, kGrey80, P},
        {"print, neither", 0, 0, 0, 1, 0, 0, 0, K, P},
        {"screen", 0, 0, 0, 0, 0, 0, 0, kGrey80, P},
        {"cover", 0, 0, 0, 0, 0, 0, 1, K, P},
    };
    for (const Case& c : cases) {
        resetswitches();
        _mainone = 0;
        _grisquatvingt = kGrey80;   // as jeucouleurs leaves it
        _pasolencours = c.pasol;
        _grinoire = c.noire;
        _grigrise = c.grise;
        _sortimprim = c.imprim;
        _flableu = c.bleu;
        _flagris = c.gris;
        _couverture = c.couv;
        grisoubleubis();
        EXPECT_EQ(_griscontour, c.contour) << c.label;
        EXPECT_EQ(_grisinterne, c.interne) << c.label;
        EXPECT_EQ(_cjeutourcase, c.contour) << c.label;
        EXPECT_EQ(_grisfondcase, W) << c.label;
        EXPECT_EQ(_grischiffrefixe, K) << c.label;
        EXPECT_EQ(_grischiffrejoue, 0xff00ff) << c.label;
    }
    // The journal solution flag of the grid placement counts like the solution in progress.
    resetswitches();
    _mainone = 0;
    _journasolout = 1;
    grisoubleu();
    EXPECT_EQ(_griscontour, K);
    EXPECT_EQ(_grisinterne, W);
    // In screen play the fill is the game's, and the mode preset then gives the live colours.
    resetswitches();
    grisoubleu();
    expectcolours({0xff0000, 0xff0000, LB, 0x99ffff, K, 0xff00ff}, "screen play");
}

TEST_F(DrawSettings, CellBackgroundHelpMarksEmptyCellsWhereTheCurrentValueFits) {
    clagripage& g = _grilleram[9];
    onehexagon(g);
    ASSERT_EQ(g.nbcells, 6);
    const int fill = 0x99ffff, help = 0x7fff7f;
    // Cell 1 may take 1 and 3, cell 2 holds a value, cell 3 may take only 2.
    g.setvaluposs(1, 0x05);
    g.celltable[2].value = 4;
    g.setvaluposs(2, 63);
    g.setvaluposs(3, 0x02);

    // Help off, or off screen play: the colour given.
    _aidacceptees = 0;
    EXPECT_EQ(coulfondecase(9, 1, fill), fill);
    _aidacceptees = 1;
    _mainone = 0;
    EXPECT_EQ(coulfondecase(9, 1, fill), fill);

    _mainone = 1;
    struct Case {
        short value, cell;
        int want;
    } cases[] = {
        {1, 1, help}, {3, 1, help}, {2, 1, fill},   // the candidates of cell 1
        {4, 2, fill},                              // a filled cell never
        {2, 3, help}, {1, 3, fill},
        {0, 1, help}, {0, 3, fill},                // the eraser tests value 1
        {1, 0, fill}, {1, 7, fill},                // cells outside the grid
    };
    for (const Case& c : cases) {
        _nombractu = c.value;
        EXPECT_EQ(coulfondecase(9, c.cell, fill), c.want) << "value " << c.value << " cell " << c.cell;
    }
    // Slots outside the sixteen.
    _nombractu = 1;
    EXPECT_EQ(coulfondecase(-1, 1, fill), fill);
    EXPECT_EQ(coulfondecase(16, 1, fill), fill);
    g.clear();
}

TEST_F(DrawSettings, ValueCharactersAreDigitsOrTheSixLetters) {
    clagripage& g = _grilleram[9];
    g.lettersflag = 0;
    EXPECT_EQ(boncarac(9, 1), '1');
    EXPECT_EQ(boncarac(9, 6), '6');
    EXPECT_EQ(boncarac(9, 0), '0');
    g.lettersflag = 1;
    const char* letters = "AVENIR";
    for (short v = 1; v <= 6; v++) EXPECT_EQ(boncarac(9, v), letters[v - 1]) << v;
    EXPECT_EQ(boncarac(9, 0), '0');
    // A value beyond the six letters falls back to its digit code rather than reading past them.
    EXPECT_EQ(boncarac(9, 7), '7');
    g.lettersflag = 0;
}

TEST_F(DrawSettings, CurrentDeviceBecomesTheWindowAtScaleOne) {
    _pdevactu = &_simulout;
    _fenecrout.scale = 2.5f;
    bondevactu();
    EXPECT_EQ(_pdevactu, &_fenecrout);
    EXPECT_EQ(_fenecrout.scale, 1.0f);
}

TEST_F(DrawSettings, WindowCentreRecorded) {
    _xmidfenetre = 321;
    _ymidfenetre = 123;
    retourcentre();
    EXPECT_EQ(_xorigine, 321);
    EXPECT_EQ(_yorigine, 123);
    _xmidfenetre = _ymidfenetre = 0;
}

TEST_F(DrawSettings, PositionRecordsPoppedOffTheList) {
    struct Case {
        const char* list;
        short divisor;
        short x, y, a;
        const char* rest;
    } cases[] = {
        {"xya,30,60,90,next,", 3, 10, 20, 90, "next,"},
        {"XyA,30,60,90,", 3, 10, 20, 90, ""},
        {"xy,30,60,90,next,", 3, 10, 20, 0, "90,next,"},
        {"xya,30,60,90,", 0, 30, 60, 90, ""},
        {"xya,30,60,90,", -4, 30, 60, 90, ""},
        {"pos,-7,7,", 2, -3, 3, 0, ""},   // truncated toward zero
        {"xya,", 1, 0, 0, 0, ""},         // missing numbers read as 0
    };
    for (const Case& c : cases) {
        char buf[64];
        std::strcpy(buf, c.list);
        short x = 99, y = 99, a = 99;
        depilexya(&x, &y, &a, c.divisor, buf);
        EXPECT_EQ(x, c.x) << c.list;
        EXPECT_EQ(y, c.y) << c.list;
        EXPECT_EQ(a, c.a) << c.list;
        EXPECT_STREQ(buf, c.rest) << c.list;
    }
}

TEST_F(DrawSettings, DeviceQueriesOfOlderEditionsChangeNothing) {
    _devoutok = 0;
    deviceinfo(nullptr, "ecran");
    traquinfo(nullptr);
    EXPECT_EQ(_devoutok, 0);
    EXPECT_EQ(_pdevactu, &_fenecrout);
}
