// Tests of the chronometer durelapsed, driven through a fake tick source.
#include "foundation/chrono.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <thread>

#include "foundation/gstring.h"
#include "tests/testhelpers.h"

namespace {

class ChronoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A start other than zero keeps a tick field that was never set from passing for the
        // current time.
        faketicks = 5000;
        settickssource(readfake);
    }
    // The source is global, so it is handed back here; otherwise later tests would go on reading
    // the frozen fake clock.
    void TearDown() override { settickssource(nullptr); }

    // A cleared chronometer holding s seconds, in the text modes given.
    static std::string text(int s, const char* modes = "") {
        durelapsed c;
        c.ajoutsec(s);
        for (const char* m = modes; *m; m++) {
            if (*m == 'j') c.enjours();
            if (*m == 'x') c.endixiemes();
            if (*m == 'n') c.sansec();
        }
        gstring out;
        c.affiduresec(out);
        // The return value is a std::string copy, made before the local gstring is destroyed.
        return out.text;
    }
};

TEST_F(ChronoTest, EachIntervalIsTruncatedOnItsOwn) {
    durelapsed c;
    c.demarrer();
    faketicks += 1999;
    c.suspendre();
    // Seconds and tenths are each cut from the same 1999 ms, giving 1 and 19. The tenths are a
    // separate total and not the fraction left over by the seconds.
    EXPECT_EQ(c.secacc, 1);
    EXPECT_EQ(c.tenthacc, 19);
    EXPECT_EQ(c.lasttick, faketicks);
    EXPECT_FALSE(c.running);

    durelapsed d;
    for (int i = 0; i < 2; i++) {
        d.demarrer();
        faketicks += 1500;
        d.suspendre();
    }
    // Two intervals of 1500 ms bank 1 second each, although 3000 ms went by. In tenths nothing is
    // lost: 15 + 15 = 30.
    EXPECT_EQ(d.getsec(), 2);
    EXPECT_EQ(d.getdix(), 30);
}

TEST_F(ChronoTest, AWrapOfTheTickCountInsideAnIntervalIsHarmless) {
    faketicks = 0xFFFFFF00u;   // 256 ms before the wrap
    durelapsed c;
    c.demarrer();
    faketicks += 2256;         // wraps to 2000
    EXPECT_EQ(faketicks, 2000u);
    // Unsigned subtraction works modulo 2^32, so 2000 - 0xFFFFFF00 is still 2256 ms, which is 2
    // seconds or 22 tenths.
    EXPECT_EQ(c.getsec(), 2);
    EXPECT_EQ(c.getdix(), 22);
    c.suspendre();
    EXPECT_EQ(c.secacc, 2);
    EXPECT_EQ(c.tenthacc, 22);
}

TEST_F(ChronoTest, StartingARunningChronometerBanksTheIntervalFirst) {
    durelapsed c;
    c.demarrer();
    faketicks += 1500;
    c.demarrer();
    EXPECT_EQ(c.secacc, 1);
    EXPECT_EQ(c.tenthacc, 15);
    // The new interval begins at the moment of the second start, so the 1500 ms just banked are
    // not counted twice.
    EXPECT_EQ(c.starttick, faketicks);
    EXPECT_TRUE(c.running);
    faketicks += 1500;
    c.suspendre();
    EXPECT_EQ(c.secacc, 2);   // not 3: each interval truncated
    EXPECT_EQ(c.tenthacc, 30);
}

TEST_F(ChronoTest, ReadingNeverStopsAndSuspendingAStoppedOneChangesNothing) {
    durelapsed c;
    c.ajoutsec(10);
    c.demarrer();
    faketicks += 3456;
    // The 10 stored seconds plus 3 from the 3456 ms in progress. Seconds added by ajoutsec do not
    // enter the tenths, which show 34 from the interval alone.
    EXPECT_EQ(c.getsec(), 13);
    EXPECT_EQ(c.lasttick, faketicks);
    EXPECT_EQ(c.getdix(), 34);
    EXPECT_TRUE(c.running);
    EXPECT_EQ(c.secacc, 10);   // nothing banked by reading
    faketicks += 600;
    c.suspendre();
    // The interval is banked as one piece of 4056 ms, so it yields 4 seconds. Had the earlier
    // reading split it into 3456 and 600, only 3 would have been added.
    EXPECT_EQ(c.secacc, 14);
    EXPECT_EQ(c.tenthacc, 40);
    faketicks += 9000;
    c.suspendre();
    // The 9000 ms that passed while stopped are not counted.
    EXPECT_EQ(c.getsec(), 14);
    EXPECT_EQ(c.getdix(), 40);
}

TEST_F(ChronoTest, ClearStopsForgetsAndRestoresTheModes) {
    durelapsed c;
    c.enjours();
    c.sansec();
    c.ajoutsec(50);
    c.demarrer();
    faketicks += 7000;
    c.clear();
    EXPECT_FALSE(c.running);
    // Both tick marks move to the present, so none of the 7000 ms run before the call can come
    // back in a later reading.
    EXPECT_EQ(c.starttick, faketicks);
    EXPECT_EQ(c.lasttick, faketicks);
    EXPECT_EQ(c.getsec(), 0);
    EXPECT_EQ(c.getdix(), 0);
    EXPECT_EQ(c.hoursmode, 1);
    EXPECT_EQ(c.tenthsmode, 0);
    EXPECT_EQ(c.noseconds, 0);

    c.ajoutsec(125);
    EXPECT_EQ(c.getsec(), 125);
    gstring out;
    c.affiduresec(out);
    EXPECT_STREQ(out.text, "2mn 05s");
}

TEST_F(ChronoTest, RemovingTenthsLeavesTheSecondsAlone) {
    durelapsed c;
    c.demarrer();
    faketicks += 2500;
    c.suspendre();
    c.retiredix(7);
    EXPECT_EQ(c.getdix(), 18);
    EXPECT_EQ(c.getsec(), 2);
}

TEST_F(ChronoTest, TenthsThresholdRestartsARunningInterval) {
    durelapsed c;
    c.ajoutsec(4);
    c.demarrer();
    faketicks += 1900;
    EXPECT_EQ(c.yatildixsup(20), 0);
    EXPECT_EQ(c.starttick, 5000u);   // unchanged below the threshold

    faketicks += 1200;   // 3.1 s in the interval
    EXPECT_EQ(c.yatildixsup(20), 1);
    EXPECT_TRUE(c.running);
    EXPECT_EQ(c.starttick, faketicks);
    EXPECT_EQ(c.tenthacc, 0);
    EXPECT_EQ(c.secacc, 4);   // the seconds of the ended interval are not banked
    EXPECT_EQ(c.getsec(), 4);
}

TEST_F(ChronoTest, TenthsThresholdOfAStoppedChronometerIsOnlyReported) {
    durelapsed stopped;
    stopped.demarrer();
    faketicks += 2500;
    stopped.suspendre();
    unsigned int start = stopped.starttick;
    EXPECT_EQ(stopped.yatildixsup(25), 1);
    EXPECT_EQ(stopped.tenthacc, 25);
    EXPECT_EQ(stopped.starttick, start);
    EXPECT_FALSE(stopped.running);
}

TEST_F(ChronoTest, SplitIntoDaysHoursMinutesSeconds) {
    durelapsed c;
    c.ajoutsec(((100 * 60) + 3) * 60 + 7);   // 100 h 3 mn 7 s
    c.durecoulesec();
    EXPECT_EQ(c.hours, 100);
    EXPECT_EQ(c.days, 0);
    EXPECT_EQ(c.minutes, 3);
    EXPECT_EQ(c.seconds, 7);
    c.enjours();
    c.durecoulesec();
    EXPECT_EQ(c.days, 4);
    EXPECT_EQ(c.hours, 4);
}

TEST_F(ChronoTest, TheHoursDaysAndTenthsModesExcludeOneAnother) {
    durelapsed c;
    c.ajoutsec(((100 * 60) + 3) * 60 + 7);   // 100 h 3 mn 7 s
    c.enjours();
    c.endixiemes();
    EXPECT_EQ(c.tenthsmode, 1);
    EXPECT_EQ(c.hoursmode, 0);
    c.enheures();
    EXPECT_EQ(c.tenthsmode, 0);
    c.durecoulesec();
    EXPECT_EQ(c.hours, 100);
    EXPECT_EQ(c.days, 0);
}

TEST_F(ChronoTest, TheRunningIntervalCountsInTheSplit) {
    durelapsed r;
    r.ajoutsec(55);
    r.demarrer();
    faketicks += 10500;
    r.durecoulesec();
    EXPECT_EQ(r.minutes, 1);
    EXPECT_EQ(r.seconds, 5);
}

TEST_F(ChronoTest, TheDurationTextShowsTheUnitsItsModesAskFor) {
    const int day = 24 * 3600;
    struct Case {
        int s;
        const char* modes;
        const char* want;
    };
    const Case cases[] = {
        {7, "", "7s"},
        {0, "", "0s"},
        {45, "", " 45s"},   // only a leading "0" goes, with the blanks before it
        {60, "", "1mn 00s"},
        {307, "", "5mn 07s"},
        {727, "", "12mn 07s"},
        {3907, "", "1h 05mn"},
        {36000, "", "10h 00mn"},
        {2 * day + 3600, "", "49h 00mn"},
        {day + 2 * 3600 + 3 * 60, "j", "1j 2h 03mn"},
        {day + 5 * 60 + 7, "j", "1j 0h 05mn 07s"},
        {day + 7, "j", "1j 0h  07s"},
        {3907, "j", "1h 05mn"},
        {day + 3907, "x", "1j 1h 05mn"},
        {307, "n", "5mn"},
        {7, "n", ""},
        {3907, "n", "1h 05mn"},
        // Hours past the 16-bit range.
        {32767 * 3600, "", "32767h 00mn"},
        {117964800, "", "32768h 00mn"},
        {999999999, "", "277777h 46mn"},
        {INT_MAX, "", "596523h 14mn"},
        {INT_MAX, "j", "24855j 3h 14mn"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.s, c.modes), c.want) << c.s << " " << c.modes;
}

// A saved time read back from a file may be anything: the totals stay in the int range.
TEST_F(ChronoTest, TotalsAreHeldAtTheIntRange) {
    durelapsed c;
    c.ajoutsec(INT_MAX);
    c.ajoutsec(10);
    EXPECT_EQ(c.getsec(), INT_MAX);
    c.demarrer();
    faketicks += 5000;
    // The running interval is added under the same limit, so a reading cannot wrap round to a
    // negative time.
    EXPECT_EQ(c.getsec(), INT_MAX);
    c.suspendre();
    EXPECT_EQ(c.secacc, INT_MAX);

    durelapsed d;
    d.ajoutsec(INT_MIN);
    d.ajoutsec(-1);
    EXPECT_EQ(d.getsec(), INT_MIN);
    // Taking away INT_MIN would give 2147483648, one more than an int can hold, so the total stops
    // at INT_MAX.
    d.retiredix(INT_MIN);
    EXPECT_EQ(d.getdix(), INT_MAX);
}

TEST(ChronoSystemTicks, TheDefaultSourceIsTheSystemClock) {
    settickssource(nullptr);
    unsigned int a = tickcount();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    unsigned int b = tickcount();
    // The lower bound is half the sleep, which leaves room for a coarse system tick. The
    // differences are unsigned, so a clock running backwards would give a huge value and fail the
    // upper bound.
    EXPECT_GE(b - a, 30u);
    EXPECT_LT(b - a, 10000u);
    unsigned int s = systemtickcount();
    EXPECT_LT(s - b, 10000u);
}

}  // namespace
