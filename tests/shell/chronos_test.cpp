// Tests of the grids' chronometers: pause and resume around dialogs, solved grids, the text shown.
#include <gtest/gtest.h>

#include <string>

#include "foundation/gstring.h"
#include "shell/catalogue.h"
#include "shell/chronos.h"
#include "shell/gridpage.h"
#include "shell/userparams.h"
#include "tests/shell/shell_testing.h"
#include "tests/testhelpers.h"

namespace {

class Chronos : public ::testing::Test {
protected:
    void SetUp() override {
        faketicks = 10000;
        settickssource(readfake);
        _grinombre = 5;
        _grillenjeu = 2;
        _avechrono = 1;
        for (durelapsed& c : _resolutime) c.clear();   // on the fake ticks
        onehexagon(_grilleram[0]);   // six empty cells: not solved
    }
    static void solve() {
        clagripage& g = _grilleram[0];
        for (short n = 1; n <= g.nbcells; n++) g.celltable[n].value = static_cast<byte>(n);
    }
};

TEST_F(Chronos, DialogTimeDoesNotCount) {
    chronometrer(1);
    EXPECT_EQ(_resolutime[2].running, 1);
    faketicks += 3000;
    chronometrer(0);   // a message box opens
    faketicks += 10000;
    chronometrer(1);   // and closes
    faketicks += 2500;
    EXPECT_EQ(_resolutime[2].getsec(), 5);
    chronometrer(1);   // resuming a running one banks its interval (whole seconds: 2 of the 2.5)
    faketicks += 1000;
    EXPECT_EQ(_resolutime[2].getsec(), 6);
    for (short n : {1, 3, 4, 5}) EXPECT_EQ(_resolutime[n].running, 0) << n;
}

TEST_F(Chronos, NestedBoxesResumeThePlayOnlyWhenTheLastCloses) {
    chronometrer(1);   // a grid load without a question: no pause was open
    EXPECT_EQ(_resolutime[2].running, 1);
    faketicks += 2000;
    chronometrer(0);   // a box opens
    chronometrer(0);   // and another over it
    faketicks += 4000;
    chronometrer(1);   // the one on top closes
    EXPECT_EQ(_resolutime[2].running, 0);
    faketicks += 8000;
    chronometrer(1);   // the last one closes
    EXPECT_EQ(_resolutime[2].running, 1);
    faketicks += 1000;
    EXPECT_EQ(_resolutime[2].getsec(), 3);
    chronometrer(1);   // a resume with no pause open ends none that a later box opens
    chronometrer(0);
    faketicks += 5000;
    EXPECT_EQ(_resolutime[2].running, 0);
    EXPECT_EQ(_resolutime[2].getsec(), 3);
}

TEST_F(Chronos, TheMinimisedGameHoldsOnePauseThatNestsWithTheBoxes) {
    chronometrer(1);
    faketicks += 2000;
    pauseicone(1);
    pauseicone(1);   // reported again: still one pause
    EXPECT_EQ(_chronopauses, 1);
    faketicks += 19000;
    pauseicone(0);
    EXPECT_EQ(_resolutime[2].running, 1);
    pauseicone(0);   // a size change of the standing window ends no pause
    chronometrer(0); // a box opens
    pauseicone(0);
    EXPECT_EQ(_resolutime[2].running, 0);
    pauseicone(1);   // minimised under the box
    chronometrer(1); // the box closes: still minimised
    EXPECT_EQ(_resolutime[2].running, 0);
    faketicks += 5000;
    pauseicone(0);
    EXPECT_EQ(_resolutime[2].running, 1);
    EXPECT_EQ(_chronopauses, 0);
    faketicks += 1000;
    EXPECT_EQ(_resolutime[2].getsec(), 3);
}

TEST_F(Chronos, OnlyTheGridInPlayRuns) {
    chronometrer(1);
    faketicks += 4000;
    _grillenjeu = 3;
    chronometrer(1);
    faketicks += 2000;
    EXPECT_EQ(_resolutime[2].running, 0);
    EXPECT_EQ(_resolutime[2].getsec(), 4);
    EXPECT_EQ(_resolutime[3].getsec(), 2);
}

TEST_F(Chronos, ASolvedGridStaysStopped) {
    chronometrer(1);
    faketicks += 7000;
    solve();
    chronometrer(0);   // the paint that announces it
    for (int dialog = 0; dialog < 3; dialog++) {
        chronometrer(1);
        faketicks += 5000;
        chronometrer(0);
    }
    chronometrer(1);   // reloaded in its solved state
    faketicks += 5000;
    EXPECT_EQ(_resolutime[2].running, 0);
    EXPECT_EQ(_resolutime[2].getsec(), 7);
}

TEST_F(Chronos, NothingWhenChronometersAreOff) {
    _avechrono = 0;
    chronometrer(1);
    EXPECT_EQ(_resolutime[2].running, 0);
    _avechrono = 1;
    chronometrer(1);
    _avechrono = 0;
    chronometrer(0);
    EXPECT_EQ(_resolutime[2].running, 1);
}

TEST_F(Chronos, ShortTimesStandCentred) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "   0s"}, {7, "   7s"}, {59, "   59s"}, {60, " 1mn 00s"}, {307, " 5mn 07s"}, {727, "12mn 07s"},
                 {3907, " 1h 05mn"}, {36000, "10h 00mn"}};
    gstring t;
    for (const auto& c : cases) {
        _resolutime[2].clear();
        _resolutime[2].ajoutsec(c.seconds);
        chronotexte(t);
        EXPECT_STREQ(t.text, c.text) << c.seconds;
    }
    _grillenjeu = 0;   // no grid in play: nothing to show
    chronotexte(t);
    EXPECT_STREQ(t.text, "");
}

// A stand-in for the control: it takes a text when it is there, and counts what it took.
byte _controle = 1;
int _ecrits = 0;
byte ecritcontrole(const char*) {
    _ecrits += _controle;
    return _controle;
}

TEST_F(Chronos, TheControlIsRewrittenOnlyWhenTheTextChanges) {
    _ecrits = 0;
    _controle = 1;
    gstring last;
    EXPECT_EQ(chronoachanger(last, ecritcontrole), 1);
    EXPECT_STREQ(last.text, "   0s");
    chronometrer(1);
    int writes = 0;
    for (int tick = 0; tick < 25; tick++) {   // five seconds of 200 ms timer ticks
        faketicks += 200;
        writes += chronoachanger(last, ecritcontrole);
    }
    EXPECT_EQ(writes, 5);
    EXPECT_EQ(_ecrits, 6);
    EXPECT_STREQ(last.text, "   5s");
    last.set("   5S");   // ASCII case ignored
    EXPECT_EQ(chronoachanger(last, ecritcontrole), 0);
    EXPECT_STREQ(last.text, "   5S");
}

TEST_F(Chronos, ATextNoControlTookIsOfferedAgain) {
    _ecrits = 0;
    _controle = 0;   // no control yet
    gstring last;
    EXPECT_EQ(chronoachanger(last, ecritcontrole), 0);
    EXPECT_STREQ(last.text, "");
    _controle = 1;   // the time has not changed, but the control has never shown it
    EXPECT_EQ(chronoachanger(last, ecritcontrole), 1);
    EXPECT_STREQ(last.text, "   0s");
    EXPECT_EQ(_ecrits, 1);
}

}  // namespace
