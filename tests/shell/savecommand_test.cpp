// Tests of the "S" command: a save that fails part-way keeps the previous file and tells the player.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "foundation/gstring.h"
#ifndef _WIN32
#include "foundation/nat_textfile.h"
#endif
#include "shell/chronos.h"
#include "shell/messages.h"
#include "shell/playcontroller.h"
#include "shell/userparams.h"
#include "shell/windowshape.h"
#include "tests/foundation/filesizelimit.h"
#include "tests/shell/savefixture.h"

namespace {

std::vector<std::string> questions, notices;
byte answer = 1;

byte asks(const char* q) {
    questions.push_back(q);
    return answer;
}
void tells(const char* text) { notices.push_back(text); }

class SaveCommand : public SaveFixture {
protected:
    SaveCommand() : SaveFixture("save_") {}
    void SetUp() override {
        SaveFixture::SetUp();
        questions.clear();
        notices.clear();
        answer = 1;
        _demandeouinon = asks;
        _avisechecsauve = tells;
    }
    // "S" after a file that could not be read at start-up: no question, the player told why, nothing written.
    void pressSunread() {
        notices.clear();
        questions.clear();
        EXPECT_EQ(sauvegrillenjeu(), 0);
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(notices, std::vector<std::string>{message(ms_illisible, path().c_str())});
        EXPECT_EQ(ecriparamusernew(), 0);
    }
};

#ifndef _WIN32
// The previous save stays byte for byte in both languages, the player is told in the current one, no
// temporary file is left, and once the cause is gone the next save writes everything.
TEST_F(SaveCommand, ASaveCutOffPartWayKeepsThePreviousFileAndTellsThePlayer) {
    _grilleram[0].celltable[1].value = 3;
    ASSERT_EQ(sauvegrillenjeu(), 1);
    const std::string previous = getfile(path());
    ASSERT_NE(previous.find("gv3:A="), std::string::npos);
    EXPECT_TRUE(notices.empty());

    memogrilluser(4, std::string(600, 'C').c_str());   // the new file is far longer than the limit
    _grilleram[0].celltable[2].value = 5;
    for (byte english : {0, 1}) {
        SCOPED_TRACE(english ? "English" : "French");
        _globish = english;
        notices.clear();
        byte saved = 1;
        {
            FileSizeLimit limit(300);
            ASSERT_TRUE(limit.ok());
            saved = sauvegrillenjeu();
        }
        EXPECT_EQ(saved, 0);
        EXPECT_EQ(getfile(path()), previous);
        EXPECT_EQ(names(), std::set<std::string>{"Prog5.TXT"});
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0], message(ms_echecsauve, path().c_str()));
        EXPECT_EQ(questions.back(), message(ms_sauve));
    }

    notices.clear();
    ASSERT_EQ(sauvegrillenjeu(), 1);
    EXPECT_TRUE(notices.empty());
    const std::string now = getfile(path());
    EXPECT_NE(now, previous);
    EXPECT_NE(now.find("gv4:A=" + std::string(60, 'C') + "\r\n"), std::string::npos);
    _valuseram.clear();
    getparamuser();
    gstring g;
    grilluserfromram(g, 4);
    EXPECT_EQ(std::string(g.text), std::string(600, 'C'));
}
#endif

#ifndef _WIN32
// Something stands at the file's name that does not open (a link that leads back to itself; on Windows, a
// file that another program holds), or that opens and fails at its first read (memory that cannot be
// read): the player is told at start-up, in either language, and no save of that run replaces it.
TEST_F(SaveCommand, AFileThatCannotBeReadIsToldAndNeverReplaced) {
    namespace fs = std::filesystem;
    for (const char* cible : {"Prog5.TXT", "/proc/self/mem"}) {
        SCOPED_TRACE(cible);
        fs::remove(path());
        fs::create_symlink(cible, path());
        for (byte english : {0, 1}) {
            SCOPED_TRACE(english ? "English" : "French");
            _globish = english;
            notices.clear();
            getparamuser();
            EXPECT_EQ(_globish, english);   // nothing was read
            EXPECT_EQ(notices, std::vector<std::string>{message(ms_illisible, path().c_str())});
            _grilleram[0].celltable[1].value = 3;
            for (int press = 0; press < 2; press++) pressSunread();
            EXPECT_TRUE(fs::is_symlink(path()));
            EXPECT_EQ(fs::read_symlink(path()), fs::path(cible));
            EXPECT_EQ(names(), std::set<std::string>{"Prog5.TXT"});
        }
    }
    // A later run that finds no file at all starts quietly and saves again.
    fs::remove(path());
    notices.clear();
    getparamuser();
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(sauvegrillenjeu(), 1);
    EXPECT_NE(getfile(path()).find("gv1:A="), std::string::npos);
}

// A file whose reading fails part-way (an I/O error; on Windows also a byte range that another program
// locked) is not a shorter file: the game starts on its defaults, as for a file that does not open, the
// player is told, and no save of that run replaces the file, which keeps every byte.
TEST_F(SaveCommand, AFileWhoseReadingFailsPartWayIsToldAndNeverReplaced) {
    // The player's own lines make the file longer than one block of the reader.
    std::string earlier = "***-Prog5-***\r\nchro=1\r\ngri=2\r\nlng=2\r\ntop=120\r\nver=3.3\r\n"
                          "gv2:A=ABCDEF\r\ntps2=321\r\n";
    for (int n = 0; earlier.size() < 100000; n++) earlier += "usr=note " + std::to_string(n) + "\r\n";
    putfile(path(), earlier);
    // At the first byte, after the settings, after the first block, and one byte before the end.
    for (int octets : {0, 40, 70000, (int)earlier.size() - 1}) {
        SCOPED_TRACE(octets);
        _globish = 0;
        _printop = 60;
        _avechrono = 0;
        _resolutime[2].clear();
        notices.clear();
        pannelecture(path().c_str(), octets, 1000);
        getparamuser();
        pannelecture(nullptr, 0, 0);
        EXPECT_EQ(notices, std::vector<std::string>{message(ms_illisible, path().c_str())});
        EXPECT_EQ(_globish, 0);
        EXPECT_EQ(_grillenjeu, 1);
        EXPECT_EQ(_printop, 60);
        EXPECT_EQ(_avechrono, 0);
        EXPECT_EQ(_valuseram.effectif(), 0);
        EXPECT_EQ(_resolutime[2].getsec(), 0);
        EXPECT_EQ(_liguser.effectif(), 0);

        // Read whole once the fault is gone, the file would give all of that: a later "S" of this run
        // still neither asks nor writes.
        _grilleram[0].celltable[1].value = 3;
        pressSunread();
        EXPECT_EQ(getfile(path()), earlier);
        EXPECT_EQ(names(), std::set<std::string>{"Prog5.TXT"});
    }
}

// A read that fails once, early or late, and goes through when tried again gives the whole file, each of
// its lines taken once.
TEST_F(SaveCommand, AReadingThatFailsOnceIsTriedAgain) {
    std::string earlier = "gri=2\r\nlng=2\r\nver=3.3\r\ngv2:A=ABCDEF\r\nusr=mine\r\n";
    while (earlier.size() < 100000) earlier += "note=" + std::string(60, 'n') + "\r\n";
    putfile(path(), earlier);
    // Early, and after the first block of the reader, which holds every line that counts.
    for (int octets : {10, (int)earlier.size() - 1}) {
        SCOPED_TRACE(octets);
        _globish = 0;
        notices.clear();
        pannelecture(path().c_str(), octets, 1);
        getparamuser();
        pannelecture(nullptr, 0, 0);
        EXPECT_TRUE(notices.empty());
        EXPECT_EQ(_globish, 1);
        EXPECT_EQ(_grillenjeu, 2);
        gstring g;
        grilluserfromram(g, 2);
        EXPECT_STREQ(g.text, "ABCDEF");
        ASSERT_EQ(_liguser.effectif(), 1);
        EXPECT_STREQ(_liguser.adr(1), "usr=mine");
    }
    EXPECT_EQ(sauvegrillenjeu(), 1);
    EXPECT_NE(getfile(path()).find("usr=mine\r\n"), std::string::npos);
}
#endif

// The play kept for the grids left in this run is saved with the grid in play, over what they had saved,
// and reads back the same; a grid never left keeps its saved state.
TEST_F(SaveCommand, ThePlayKeptForTheGridsLeftIsSavedWithTheGridInPlay) {
    memogrilluser(1, "AG");
    memogrilluser(2, "BGG");
    memogrilluser(4, "CK");
    memojeugrille(1, "AAK");
    memojeugrille(4, "F07");
    _grilleram[0].celltable[1].value = 6;
    ASSERT_EQ(sauvegrillenjeu(), 1);
    const std::string file = getfile(path());
    for (const char* line : {"gv1:A=AAK\r\n", "gv2:A=BGG\r\n", "gv3:A=FKH\r\n", "gv4:A=F07\r\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line;
    _valuseram.clear();
    _valjeuram.clear();
    getparamuser();
    const char* expected[] = {"", "AAK", "BGG", "FKH", "F07"};
    gstring g;
    for (short n = 1; n <= 4; n++) {
        grilluserfromram(g, n);
        EXPECT_STREQ(g.text, expected[n]) << n;
    }
}

TEST_F(SaveCommand, NoStoresAndWritesNothing) {
    answer = 0;
    EXPECT_EQ(sauvegrillenjeu(), 0);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], message(ms_sauve));
    EXPECT_EQ(getfile(path()), "<missing>");
    EXPECT_EQ(_valuseram.effectif(), 0);
    EXPECT_TRUE(notices.empty());
}

// Started in the Windows folder with its own folder out of reach, the game saves nowhere: "S" says so
// instead of asking, and the parameter file of that folder is neither read nor written.
TEST_F(SaveCommand, WhenNoFolderMayBeWrittenSIsToldSoAndNothingIsReadOrWritten) {
    const std::string there = "ver=3.3\r\ngri=2\r\nlng=2\r\n";
    putfile(path(), there);
    _dossierinterdit = 1;
    getparamuser();
    EXPECT_EQ(_grillenjeu, 1);
    EXPECT_EQ(_globish, 0);
    _grillenjeu = 3;
    _grilleram[0].celltable[1].value = 3;
    for (byte english : {0, 1}) {
        SCOPED_TRACE(english ? "English" : "French");
        _globish = english;
        notices.clear();
        questions.clear();
        EXPECT_EQ(sauvegrillenjeu(), 0);
        EXPECT_TRUE(questions.empty());
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0], message(ms_dossierinterdit));
        EXPECT_EQ(ecriparamusernew(), 0);
        EXPECT_EQ(getfile(path()), there);
        EXPECT_EQ(names(), std::set<std::string>{"Prog5.TXT"});
    }
    _dossierinterdit = 0;
    EXPECT_EQ(sauvegrillenjeu(), 1);
    EXPECT_NE(getfile(path()), there);
}

}  // namespace
