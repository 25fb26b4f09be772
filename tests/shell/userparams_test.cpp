// Tests of the user parameter file: the exact lines written, the reading rules, and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/startup.h"
#include "foundation/unscramble.h"
#include "shell/catalogue.h"
#include "shell/chronos.h"
#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/splash.h"
#include "shell/userparams.h"
#include "shell/windowproc.h"
#include "shell/windowshape.h"
#include "stored_literals.h"
#include "tests/foundation/scratchfiles.h"
#include "tests/shell/userparams_testing.h"

namespace {

// The settings follow a fixed alphabetical key order, then each grid gives its state chunks and
// its time, and the player's lines close the file. Those lines keep the order of the list:
// "usr=first" stays ahead of "usr =second", which a sort would put first, since a blank comes
// before "=".
TEST_F(UserParams, WritesEveryLineInItsOrder) {
    needcompidate();
    _globish = 1;
    _grillenjeu = 2;
    _taillechoisie = 50;
    _printop = 77;
    _prinleft = 88;
    _cavipozerini = 1;
    // A chunk holds 60 cells, so this state of 61 fills gv1:A and leaves its last "G" alone in
    // gv1:B.
    std::string s61(60, 'A');
    s61 += "G";
    memogrilluser(1, s61.c_str());
    memogrilluser(3, "BCG");
    _resolutime[1].ajoutsec(125);
    _resolutime[2].ajoutsec(9);   // grid 2: an empty state, no "gv" line, still its time
    _resolutime[4].ajoutsec(5);   // beyond the stored states: its time all the same
    _liguser.padd("usr=first, kept");
    _liguser.padd("usr =second");
    ecriparamusernew();
    std::string header = decryprivu(lit_paramheader);
    std::string expected = "***-Prog5-***\r\n" + header + "\r\n" + "chro=1\r\ncmpd=" + _compidate +
                           "\r\ncviz=1\r\ngri=2\r\nleft=88\r\nlng=2\r\ntca=50\r\ntop=77\r\nvcr=3\r\nver=3.3\r\n"
                           "gv1:A=" + std::string(60, 'A') + "\r\ngv1:B=G\r\ntps1=125\r\ntps2=9\r\ngv3:A=BCG\r\n"
                           "tps4=5\r\nusr=first, kept\r\nusr =second\r\n";
    EXPECT_EQ(getfile(path()), expected);
    EXPECT_EQ(std::strlen(_compidate), 8u);
}

// The state of 130 cells needs three chunks (60, 60 and 10), so the trip also checks that the
// reader joins them in order.
TEST_F(UserParams, RoundTripRestoresSettingsStatesAndTimes) {
    _globish = 1;
    _grillenjeu = 4;
    _taillechoisie = 60;
    _printop = 300;
    _prinleft = 400;
    _cavipozerini = 1;
    std::string big(130, 'C');
    memogrilluser(4, big.c_str());
    memogrilluser(2, "ABG");
    _resolutime[2].ajoutsec(3907);
    _liguser.padd("usr=note");
    ecriparamusernew();

    // Each setting gets a value different from the saved one, and the store, the user lines and
    // the chronometer are emptied, so the expectations below can be met only by what the file
    // holds.
    _globish = 0;
    _grillenjeu = 1;
    _taillechoisie = 40;
    _printop = _prinleft = 60;
    _cavipozerini = 0;
    _liguser.clear();
    _valuseram.clear();
    _resolutime[2].clear();
    getparamuser();
    EXPECT_EQ(_globish, 1);
    EXPECT_EQ(_grillenjeu, 4);
    EXPECT_EQ(_taillechoisie, 60);
    // The size read must also reach the screen size and the grid in slot 0, not just the chosen
    // size.
    EXPECT_EQ(_printaillepix, 60);
    EXPECT_EQ(_grilleram[0].sizepx, 60);
    EXPECT_EQ(_printop, 300);
    EXPECT_EQ(_prinleft, 400);
    EXPECT_EQ(_cavipozerini, 1);
    EXPECT_EQ(state(4), big);
    EXPECT_EQ(state(2), "ABG");
    EXPECT_EQ(state(1), "");
    EXPECT_EQ(_resolutime[2].getsec(), 3907);
    // Reading gives a chronometer its seconds without starting it.
    EXPECT_EQ(_resolutime[2].running, 0);
    ASSERT_EQ(_liguser.effectif(), 1);
    EXPECT_STREQ(_liguser.adr(1), "usr=note");
}

// Without a file, only the settings keep their current values: the size stays at 50, but the grid
// in play goes from 3 back to 1 and the two store entries made by the state of grid 2 are dropped.
TEST_F(UserParams, MissingFileKeepsDefaultsAndPlaysGridOne) {
    _grillenjeu = 3;
    _taillechoisie = 50;
    memogrilluser(2, "AB");
    getparamuser();
    EXPECT_EQ(_grillenjeu, 1);
    EXPECT_EQ(_taillechoisie, 50);
    EXPECT_EQ(_printop, 60);
    EXPECT_EQ(_avechrono, 1);
    EXPECT_EQ(_valuseram.effectif(), 0);
}

// One file per case, with the settings it must give. Hostile values never leave their range.
struct ReadCase {
    // The lines are the whole file. The other fields are the globals expected after reading it:
    // english is _globish, chrono is _avechrono and cviz is _cavipozerini.
    std::vector<std::string> lines;
    short grid, size, top, left;
    byte english, chrono, cviz;
};

TEST_F(UserParams, ReadingRulesAndBadValues) {
    // Sizes go to the nearest allowed one (55 gives 50, 56 gives 60) and grid numbers are brought
    // into 1 to 5, but a position out of range is ignored and the 60 set before reading stays. A
    // key with an empty value counts as 0, unlike an absent key: "chro=" turns the chronometers
    // off. chro=256 must give 1, although its low byte is 0. Leading zeros do not make a number
    // too long: the 21 digits ending in 120 still give 120.
    const ReadCase cases[] = {
        {{"ver=3.3", "tca=55"}, 1, 50, 60, 60, 0, 1, 0},
        {{"ver=3.3", "tca=56"}, 1, 60, 60, 60, 0, 1, 0},
        {{"ver=3.3", "tca=66"}, 1, 70, 60, 60, 0, 1, 0},
        {{"ver=3.3", "tca=1"}, 1, 40, 60, 60, 0, 1, 0},
        // Numbers beyond the int range are refused whole, as if the key were absent, never wrapped.
        {{"ver=3.3", "tca=99999999999"}, 1, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "tca=4000000000"}, 1, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "tca=4294967356", "gri=4294967299"}, 1, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "lng=4294967298", "top=4294967396", "left=-4294967196"}, 1, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "chro=4294967296", "cviz=-4294967295"}, 1, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "gri=-2147483648", "tca=2147483647", "top=000000000000000000120"}, 1, 70, 120, 60, 0, 1, 0},
        {{"ver=3.3", "tca=abc", "lng=2"}, 1, 40, 60, 60, 1, 1, 0},
        {{"ver=3.3", "lng=1"}, 1, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "lng=3"}, 1, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "  LNG=2"}, 1, 40, 60, 60, 1, 1, 0},
        {{"ver=3.3", "gri=0"}, 1, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "gri=9"}, 5, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "gri=-3"}, 1, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "gri=70000"}, 5, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "gri=3", "top=0", "left=-10"}, 3, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "top=40000", "left=70000"}, 1, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "top=120", "left=5"}, 1, 40, 120, 5, 0, 1, 0},
        {{"ver=3.3", "chro=0", "cviz=7"}, 1, 40, 60, 60, 0, 0, 1},
        {{"ver=3.3", "chro=256", "cviz=0"}, 1, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "chro=", "cviz"}, 1, 40, 60, 60, 0, 0, 0},
        {{"=", "==", "\x01\x02\xff", "gri", "ver"}, 1, 40, 60, 60, 0, 1, 0},
        {{"ver=3.3", "gri=2" + std::string(40000, '7'), "tca=" + std::string(40000, '9')}, 1, 40, 60, 60, 0, 1, 0},
    };
    for (const ReadCase& c : cases) {
        // The last line names the case in a failure, cut to 30 characters because one case has a
        // line of 40,000 digits.
        SCOPED_TRACE(c.lines.back().substr(0, 30));
        // An absent key leaves its global as it was, so without this reset the result of one case
        // would leak into the next. _grillenjeu needs none, since a read without a usable "gri"
        // sets it to 1.
        _taillechoisie = 40;
        _printop = _prinleft = 60;
        _globish = 0;
        _avechrono = 1;
        _cavipozerini = 0;
        writelines(c.lines);
        getparamuser();
        EXPECT_EQ(_grillenjeu, c.grid);
        EXPECT_EQ(_taillechoisie, c.size);
        EXPECT_EQ(_printop, c.top);
        EXPECT_EQ(_prinleft, c.left);
        EXPECT_EQ(_globish, c.english);
        EXPECT_EQ(_avechrono, c.chrono);
        EXPECT_EQ(_cavipozerini, c.cviz);
    }
}

// Grid 2 has chunks A and C but no B, so only "ABC" is read. An empty chunk A ends a state as a
// missing one does: grid 1 reads as empty despite its chunk B.
TEST_F(UserParams, PlayStatesStopAtTheFirstMissingChunkAndRefuseOversizedOnes) {
    std::vector<std::string> lines = {"ver=3.3", "gv2:A=ABC", "gv2:C=DEF", "gv1:A=", "gv1:B=GGG",
                                      "gv4:A=" + std::string(50000, 'B')};
    // 26 chunks of 61 cells make 1586, more than the 1560 that 26 chunks of 60 can hold. The state
    // is refused whole, not cut to fit.
    for (int k = 0; k < 26; k++) lines.push_back(std::string("gv3:") + char('A' + k) + "=" + std::string(61, 'C'));
    lines.push_back("gv5:A=" + std::string(60, 'D'));
    lines.push_back("gv5:Z=X");   // nothing between: ends at B
    writelines(lines);
    getparamuser();
    EXPECT_EQ(_valuseram.effectif(), 5);
    EXPECT_EQ(state(1), "");
    EXPECT_EQ(state(2), "ABC");
    EXPECT_EQ(state(3), "");
    EXPECT_EQ(state(4), "");
    EXPECT_EQ(state(5), std::string(60, 'D'));
}

// Chronometer 1 holds 50 s and chronometer 3 is running beforehand, yet both must end stopped at
// 0, as their saved times are refused. 4294967301 is 2^32 + 5 and would show as 5 if it wrapped.
// 2000000000 fits an int but is above the largest time accepted, 999999999.
TEST_F(UserParams, ChronometersAreClearedAndGivenTheirSavedSeconds) {
    _resolutime[1].ajoutsec(50);
    _resolutime[3].demarrer();
    writelines({"ver=3.3", "chro=0", "tps1=4294967301", "tps2=125", "tps3=-5", "tps4=2000000000", "tps5=abc",
                "tps9=4"});
    getparamuser();
    EXPECT_EQ(_avechrono, 0);
    const int expected[6] = {0, 0, 125, 0, 0, 0};
    for (short n = 1; n <= 5; n++) {
        EXPECT_EQ(_resolutime[n].getsec(), expected[n]) << n;
        EXPECT_EQ(_resolutime[n].running, 0) << n;
    }
    // With chronometers off, no time is written.
    ecriparamusernew();
    // Chronometer 2 still holds 125 s here, so the missing "tps" lines come from the chro=0
    // setting and not from empty times.
    EXPECT_EQ(getfile(path()).find("tps"), std::string::npos);
}

// A time near the reader's ceiling, played on, is saved at the ceiling rather than past it, where the next
// start would refuse it and show 0s.
TEST_F(UserParams, TheSaveWritesOnlyNumbersTheReaderTakes) {
    // This count is 9 s below the ceiling and running, so the ticks added next take it past
    // 999999999 before the save. The third one passes the ceiling without running, at the largest
    // int.
    _resolutime[1].ajoutsec(999999990);
    _resolutime[1].demarrer();
    faketicks += 20000;
    _resolutime[2].ajoutsec(999999999);
    _resolutime[3].ajoutsec(2147483647);
    ASSERT_EQ(ecriparamusernew(), 1);
    for (durelapsed& c : _resolutime) c.clear();
    getparamuser();
    const int expected[4] = {0, 999999999, 999999999, 999999999};
    for (short n = 1; n <= 3; n++) EXPECT_EQ(_resolutime[n].getsec(), expected[n]) << n;
    gstring shown;
    _resolutime[1].affiduresec(shown);
    // 999999999 s is 277777 h (999997200 s) plus 2799 s, which is 46 min and 39 s. The odd seconds
    // are not shown.
    EXPECT_STREQ(shown.text, "277777h 46mn");
}

// In the old format the state follows the grid number on the "gri" line, one character per cell:
// digits 1 to 6 become "A" to "F", and 0 or a blank becomes "G". A file with no "ver" line is read
// this way too. The state goes to the grid number after it is brought into range, so "gri=9" fills
// grid 5.
TEST_F(UserParams, OldFormatGivesThePlayStateOfTheGridInPlay) {
    writelines({"ver=1", "gri=2,1234560"});
    getparamuser();
    EXPECT_EQ(_grillenjeu, 2);
    EXPECT_EQ(state(2), "ABCDEFG");
    writelines({"gri=9,  0011"});
    getparamuser();
    EXPECT_EQ(_grillenjeu, 5);
    EXPECT_EQ(state(5), "GGGGAA") << "the blanks after the comma are empty cells";
    writelines({"ver=1", "gri=2," + std::string(2000, '1')});
    getparamuser();
    EXPECT_EQ(state(2), "");
    writelines({"ver=4294967299", "gri=2,1234"});   // a version beyond the int range is no version
    getparamuser();
    EXPECT_EQ(state(2), "ABCD");
}

// The key is matched whatever its case and the blanks around it, but "usrx" is another key. Kept
// lines are written back with their own case and blanks, in sorted order rather than that of the
// file.
TEST_F(UserParams, UserLinesSurviveAndOtherLinesAreLost) {
    writelines({"ver=3.3", "usr=b last", "  USR =a", "usrx=no", "foreign=1", "usr= z"});
    getparamuser();
    ecriparamusernew();
    std::string f = getfile(path());
    EXPECT_EQ(f.find("foreign"), std::string::npos);
    EXPECT_EQ(f.find("usrx"), std::string::npos);
    std::string tail = "  USR =a\r\nusr= z\r\nusr=b last\r\n";
    ASSERT_GE(f.size(), tail.size());
    EXPECT_EQ(f.substr(f.size() - tail.size()), tail);
}

// 40,000 lines exceed 32767, the largest short, and both "usr" and "gri" stand after them, so a
// reader whose line count stopped or wrapped there would miss them.
TEST_F(UserParams, MoreLinesThanAShortCountsAreReadToTheEnd) {
    std::string f = "ver=3.3\r\n";
    for (int i = 0; i < 40000; i++) f += "x=1\r\n";
    putfile(path(), f + "zzz=1\r\nusr=end\r\ngri=4\r\n");
    getparamuser();
    EXPECT_EQ(_grillenjeu, 4);
    ASSERT_EQ(_liguser.effectif(), 1);
    EXPECT_STREQ(_liguser.adr(1), "usr=end");
}

// 32767 is also the largest short, so a loop over the entries with a short counter could not step
// past the last one to end.
TEST_F(UserParams, TheLastStoreEntryIsWritten) {
    memogrilluser(32767, "AB");
    ecriparamusernew();
    EXPECT_NE(getfile(path()).find("gv32767:A=AB\r\n"), std::string::npos);
}

// The state has 1565 cells. Chunk letters end at "Z", so the last 5 cells are not written, and
// "[", the character after "Z", must not appear as a chunk letter.
TEST_F(UserParams, LongStatesAreWrittenInAtMostTwentySixChunks) {
    memogrilluser(1, std::string(26 * 60 + 5, 'E').c_str());
    ecriparamusernew();
    std::string f = getfile(path());
    EXPECT_NE(f.find("gv1:Z=" + std::string(60, 'E') + "\r\n"), std::string::npos);
    EXPECT_EQ(f.find("gv1:["), std::string::npos);
    getparamuser();
    EXPECT_EQ(state(1), std::string(26 * 60, 'E'));
}

TEST_F(UserParams, AFileThatCannotBeCreatedWritesNothing) {
    _fidemopara.set((root + "/missing/dir/P.TXT").c_str());
    EXPECT_EQ(ecriparamusernew(), 0);
    EXPECT_EQ(getfile(path()), "<missing>");
}

// A file as this game has always written it (an older build's date aside) reads back and is written again
// line for line: keys, order, chunks, times and the player's own lines.
TEST_F(UserParams, ASavedFileIsWrittenAgainLineForLine) {
    // _compidate must be filled before the final comparison, which expects the running build's
    // date where the file on disk had 20240101.
    needcompidate();
    const std::string header = decryprivu(lit_paramheader);
    auto file = [&](const std::string& date) {
        return "***-Prog5-***\r\n" + header + "\r\nchro=1\r\ncmpd=" + date +
               "\r\ncviz=1\r\ngri=4\r\nleft=321\r\nlng=2\r\ntca=60\r\ntop=123\r\nvcr=3\r\nver=3.3\r\n"
               "gv1:A=" + std::string(60, 'A') + "\r\ngv1:B=GG\r\ntps1=75\r\ntps2=3600\r\ngv3:A=B2CG\r\n"
               "gv5:A=DEF\r\ntps5=9\r\nusr =a\r\nusr=b, kept\r\n";
    };
    putfile(path(), file("20240101"));
    getparamuser();
    ASSERT_EQ(ecriparamusernew(), 1);
    EXPECT_EQ(getfile(path()), file(_compidate));
}

// Every grid's time is saved, also on the first save of a player who has stored moves of one grid only.
TEST_F(UserParams, TimesOfGridsWithoutSavedMovesAreKept) {
    // The store then has a single entry while the times belong to grids 3 and 5, so the save
    // cannot take its list of times from the stored states.
    memogrilluser(1, "AB");
    _resolutime[3].ajoutsec(420);
    _resolutime[5].ajoutsec(7);
    ASSERT_EQ(ecriparamusernew(), 1);
    for (durelapsed& c : _resolutime) c.clear();
    getparamuser();
    const int expected[6] = {0, 0, 0, 420, 0, 7};
    for (short n = 1; n <= 5; n++) EXPECT_EQ(_resolutime[n].getsec(), expected[n]) << n;
}

// Grid numbers start at 1. Storing grid 3 in an empty store adds empty entries for 1 and 2,
// numbers below 1 store nothing, and reading a number without an entry gives an empty text.
TEST(UserParamStore, EntriesAreAppendedAsNeeded) {
    _valuseram.clear();
    memogrilluser(3, "AB");
    memogrilluser(0, "X");
    memogrilluser(-2, "X");
    gstring g;
    ASSERT_EQ(_valuseram.effectif(), 3);
    grilluserfromram(g, 1);
    EXPECT_STREQ(g.text, "");
    grilluserfromram(g, 3);
    EXPECT_STREQ(g.text, "AB");
    memogrilluser(3, "C");
    grilluserfromram(g, 3);
    EXPECT_STREQ(g.text, "C");
    grilluserfromram(g, 4);
    EXPECT_STREQ(g.text, "");
    grilluserfromram(g, 0);
    EXPECT_STREQ(g.text, "");
    _valuseram.clear();
}

// A size halfway between two allowed ones goes to the smaller (45 gives 40, 65 gives 60), and
// values outside 40 to 70 go to the nearer end.
TEST(UserParamSizes, NearestAllowedCellSize) {
    const short cases[][2] = {{-100, 40}, {0, 40}, {44, 40}, {45, 40}, {46, 50}, {55, 50}, {56, 60},
                              {65, 60}, {66, 70}, {32767, 70}};
    for (const auto& c : cases) EXPECT_EQ(taillenviron(c[0]), c[1]) << c[0];
}

TEST(UserParamSizes, ScreenGridSizeAndDefaults) {
    // Set so that the check below can see settailleprin clear it.
    _posiregok = 1;
    settailleprin(70);
    EXPECT_EQ(_printaillepix, 70);
    EXPECT_EQ(_grilleram[0].sizepx, 70);
    EXPECT_EQ(_grilleram[0].charpx, 70);
    EXPECT_EQ(_grilleram[0].sizemmf, 0);
    EXPECT_EQ(_posiregok, 0);
    settaillegrille(16, 50);   // no such slot
    settaillegrille(-1, 50);

    // These start away from their defaults so that paramdefaut has to change each of them. The
    // cell size is different: it is taken from _taillechoisie, hence the 50 expected in slot 0.
    _demleft = 0;
    _flechaide = 0;
    _casactu = 9;
    _interdimini = 0;
    _flechokhaut = 1;
    _taillechoisie = 50;
    paramdefaut();
    EXPECT_EQ(_demleft, 200);
    EXPECT_EQ(_demhgt, 150);
    EXPECT_EQ(_flechaide, 1);
    EXPECT_EQ(_flechokhaut, 0);
    EXPECT_EQ(_casactu, 1);
    EXPECT_EQ(_interdimini, 1);
    EXPECT_EQ(_grilleram[0].sizepx, 50);
    EXPECT_EQ(_ptgriactu, &_grilleram[0]);
    // The globals outlive the test, so the size is put back to 40 for those that run after it.
    _taillechoisie = 40;
    settailleprin(40);
}

// The defaults end in the play application with no grid in play, whatever ran before: the application
// is first reset, so its cover flag clears even when the play application was already set.
TEST(UserParamSizes, DefaultsLeaveTheEmptyWindowOfThePlayApplication) {
    _application = 3;
    _couverture = 1;
    setmode(mo_regles);
    _sousmode = 2;
    _mainone = 0;
    paramdefaut();
    EXPECT_EQ(_application, 3);
    EXPECT_EQ(_couverture, 0);
    EXPECT_EQ(_mode, mo_sansgrille);
    EXPECT_EQ(_sousmode, 0);
    EXPECT_EQ(_mainone, 1);
    EXPECT_EQ(_ptgriactu, &_grilleram[0]);
    _application = 0;
    _mode = 0;
}

}  // namespace
