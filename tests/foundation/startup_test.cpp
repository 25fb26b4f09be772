// Tests of the start-up record's text steps, build-date parsing, box styles, file removal and the guard's checks.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "foundation/gstring.h"
#include "foundation/startup.h"
#include "foundation/textfile.h"

namespace {

// Binary mode keeps line ends and NUL bytes exactly as given, which the byte-for-byte comparisons
// below depend on. The size comes from the string, so an embedded NUL does not cut the content
// short.
void writefile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The steady clock is not moved by changes to the system time, so the measured waits stay
// meaningful.
long long millisince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

TEST(Startup, CeprogHoldsAtMost47Characters) {
    std::string n47(47, 'p');
    setceprog(n47.c_str());
    EXPECT_EQ(std::string(_ceprog), n47);
    // 60 characters: the 47 that fit, then 13 that must be dropped without a trace.
    std::string n60 = std::string(47, 'q') + "0123456789abc";
    setceprog(n60.c_str());
    EXPECT_EQ(std::string(_ceprog), std::string(47, 'q'));
    setceprog("Hexa");
    EXPECT_STREQ(_ceprog, "Hexa");
    setceprog(nullptr);
    EXPECT_STREQ(_ceprog, "");
}

TEST(Startup, TheProgramPathIsRecordedWithSlashesAndTheCommandLineWithoutIt) {
    struct Case {
        const char* module;
        const char* line;
        const char* exe;
        const char* rest;
    };
    const Case cases[] = {
        {"C:\\Games\\prog.exe", "\"C:\\Games\\prog.exe\"", "C:/Games/prog.exe", "\"\""},
        {"C:\\Games\\prog.exe", "c:\\games\\PROG.EXE a\\b", "C:/Games/prog.exe", " a/b"},
        {"C:\\prog.exe", "killexe=old.exe", "C:/prog.exe", "killexe=old.exe"},
        {"C:\\prog.exe", "x C:\\prog.exe C:\\prog.exe", "C:/prog.exe", "x  C:/prog.exe"},
        {"", "anything", "", "anything"},
    };
    for (const Case& c : cases) {
        enregistreprog(c.module, c.line);
        EXPECT_STREQ(_programmexe.text, c.exe) << c.line;
        EXPECT_STREQ(_licommande.text, c.rest) << c.line;
    }
}

TEST(Startup, AQuotedPathAloneLeavesAPairOfQuotesThatNamesNothingToRemove) {
    enregistreprog("C:\\Games\\prog.exe", "\"C:\\Games\\prog.exe\"");
    gstring cible;
    EXPECT_EQ(killexecible(cible, _licommande.text), 0);
}

TEST(Startup, BuildStampsReadAsYearMonthDayAndHourMinuteSecond) {
    struct Case {
        const char* date;
        const char* time;
        const char* jour;
        const char* heure;
    };
    const Case cases[] = {
        {"Dec 19 2026", "01:02:03", "20261219", "010203"},
        {"Mar  5 2027", "23:59:59", "20270305", "235959"},
        {"jan  1 2000", "00:00:00", "20000101", "000000"},
        {"Xyz 12 2020", "12:00:00", "20200012", "120000"},
        {"Sep 30 1999", "1:2:3", "19990930", "123"},
    };
    for (const Case& c : cases) {
        char jour[10];
        char heure[8];
        std::memset(jour, 'z', sizeof jour);
        std::memset(heure, 'z', sizeof heure);
        lirecompidate(c.date, c.time, jour, heure);
        EXPECT_STREQ(jour, c.jour) << c.date;
        EXPECT_STREQ(heure, c.heure) << c.time;
    }
}

TEST(Startup, OversizedBuildStampsStayInsideTheirAreas) {
    char jour[10];
    char heure[8];
    lirecompidate("Jan 1 123456789", "12:34:56:78:90", jour, heure);
    EXPECT_EQ(std::strlen(jour), 8u);
    EXPECT_EQ(std::strlen(heure), 7u);
}

TEST(Startup, TheBuildDateIsReadOncePerRunAsEightDigits) {
    needcompidate();
    ASSERT_EQ(std::strlen(_compidate), 8u);
    for (int i = 0; i < 8; i++) EXPECT_TRUE(_compidate[i] >= '0' && _compidate[i] <= '9') << _compidate;
    int mois = (_compidate[4] - '0') * 10 + (_compidate[5] - '0');
    EXPECT_TRUE(mois >= 1 && mois <= 12) << _compidate;
    EXPECT_EQ(std::strlen(_compiheure), 6u);
    std::strcpy(_compidate, "kept");
    needcompidate();   // works once per run
    EXPECT_STREQ(_compidate, "kept");
}

TEST(Startup, StartupChainCountsItsCalls) {
    _procused.clear();
    // The later stage calls the earlier one each time, so two calls count 2 for both. The direct
    // call below adds 1 to the earlier stage alone.
    globinitcpplibspdeux();
    globinitcpplibspdeux();
    EXPECT_EQ(_procused.getival("globinitcpplibspdeux"), 2);
    EXPECT_EQ(_procused.getival("globinitcpplibspunaa"), 2);
    globinitcpplibspunaa();
    EXPECT_EQ(_procused.getival("globinitcpplibspunaa"), 3);
    EXPECT_EQ(_procused.getival("globinitcpplibspdeux"), 2);
}

TEST(Startup, EachBoxRuleTurnsTheStyleGivenIntoTheOneUsed) {
    struct Case {
        unsigned int (*rule)(unsigned int);
        unsigned int given;
        unsigned int used;
    };
    const Case cases[] = {
        {stylewinvalider, 0, 0x1030},
        {stylewinvalider, sb_information, 0x1040},
        {stylewinvalider, sb_question, 0x1020},
        {stylewinvalider, sb_stopdeuxieme, 0x1110},
        {stylewinvalider, sb_exclamationdeuxieme, 0x1130},
        {stylewinboxouinon, 0, 0x1024},
        {stylewinboxouinon, sb_question, 0x1024},
        {stylewinboxouinon, sb_information, 0x1044},
        {stylewinboxouinon, sb_stopdeuxieme, 0x1114},
        {stylewinboxouinon, sb_exclamationdeuxieme, 0x1134},
        {stylewinboxokcancel, 0, 0x1021},
        {stylewinboxokcancel, sb_question, 0x1021},
        {stylewinboxokcancel, sb_stopdeuxieme, 0x1111},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule(c.given), c.used) << c.given;
    EXPECT_EQ(stylewinboxerreur(), 0x1010u);
}

TEST(Startup, CaptionIsSetAtTheFirstBox) {
    // An empty caption stands for "no box shown yet". winboxaqui copies the program name only in
    // that state, so a later setceprog no longer changes the caption. The test clears it because
    // an earlier test may have filled it.
    _winboxident.clear();
    setceprog("First name");
    winboxaqui();
    EXPECT_STREQ(_winboxident.text, "First name");
    setceprog("Second name");
    winboxaqui();
    EXPECT_STREQ(_winboxident.text, "First name");
    EXPECT_EQ(_winboxhwnd, nullptr);
}

TEST(Startup, SupprimefisiexisteWaitsOnlyForAnExistingFile) {
    const std::string path = "startup_remove_me.tmp";
    std::remove(path.c_str());
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(supprimefisiexiste(path.c_str(), 2000, 0, "note"), 1);
    EXPECT_LT(millisince(t0), 1000);

    writefile(path, "abc\r\n");
    t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(supprimefisiexiste(path.c_str(), 300, 0, ""), 1);
    EXPECT_GE(millisince(t0), 300);
    EXPECT_EQ(fichexiste(path.c_str()), 0);
}

TEST(Startup, SupprimefisiexisteRemovesTheFileWipedOrWithoutAWait) {
    const std::string path = "startup_remove_now.tmp";
    writefile(path, "secret\r\n");
    EXPECT_EQ(supprimefisiexiste(path.c_str(), 0, 1, ""), 1);
    EXPECT_EQ(fichexiste(path.c_str()), 0);
    writefile(path, "x");
    EXPECT_EQ(supprimefisiexiste(path.c_str(), -5, 0, ""), 1);
    EXPECT_EQ(fichexiste(path.c_str()), 0);
}

TEST(Startup, DoshellRunsTheCommandInterpreter) {
    const std::string path = "startup_shell_out.tmp";
    std::remove(path.c_str());
    // The redirection in the second argument is interpreted by a shell, so the file appears only
    // if the command really goes through one. It is looked for at once, so doshell has to wait
    // until the command has finished.
    doshell("echo", ("made>" + path).c_str());
    EXPECT_EQ(fichexiste(path.c_str()), 1);
    std::remove(path.c_str());
}

TEST(Startup, TheExpectedNameIsTheLastComponentWithExeAdded) {
    const char* const cases[][2] = {
        {"prog", "prog.exe"},          {"prog.exe", "prog.exe"},     {"prog.EXE", "prog.EXE"},
        {"Hexa 1.5", "Hexa 1.5.exe"},  {"dir/sub/prog", "prog.exe"}, {"c:\\x\\prog", "prog.exe"},
        {"a,b", "a,b.exe"},
    };
    for (const auto& c : cases) {
        gstring out;
        nomexeattendu(out, c[0]);
        EXPECT_STREQ(out.text, c[1]) << c[0];
    }
}

TEST(Startup, TheActualNameIsTheLastComponentAsWritten) {
    gstring actuel;
    nomexeactuel(actuel, "C:/Program Files/Game/PROG.EXE");
    EXPECT_STREQ(actuel.text, "PROG.EXE");
    nomexeactuel(actuel, "prog (2).exe");
    EXPECT_STREQ(actuel.text, "prog (2).exe");
}

TEST(Startup, AKillexeLineNamesItsTargetAfterTheKeyInAnyCaseAndWithoutBlanks) {
    struct Case {
        const char* line;
        byte found;
        const char* name;
    };
    const Case cases[] = {
        {"killexe=prog (2).exe", 1, "prog (2).exe"},
        {"  KILLEXE=   old.exe  ", 1, "old.exe"},
        {"killexe=", 0, ""},
        {"killexe=   ", 0, ""},
        {"\"\"", 0, ""},
        {"xkillexe=a.exe", 0, ""},
        {"killexe a.exe", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        gstring out;
        EXPECT_EQ(killexecible(out, c.line), c.found) << c.line;
        EXPECT_STREQ(out.text, c.name) << c.line;
    }
}

TEST(Startup, KillexeRemovesOnlyTheProgramsOwnPreviousCopy) {
    // The "program file" holds line ends, trailing blanks and a NUL, so a line-wise comparison would be fooled.
    const std::string program = std::string("MZ line1  \r\nline2\r\n\0tail", 24);
    const std::string dir = "startup_guard_dir";
    std::filesystem::create_directory(dir);
    writefile("startup_prog.bin", program);
    writefile("startup_copy.bin", program);
    writefile(dir + "/startup_copy.bin", program);
    // A true copy whose name holds a colon: on Windows "c:name" is a drive's current folder, so the name
    // rule alone must refuse it, not a missing file.
    writefile("c:startup_copy.bin", program);
    writefile("startup_lf.bin", std::string("MZ line1  \nline2\n\0tail", 22));
    writefile("startup_trim.bin", std::string("MZ line1\r\nline2\r\n\0tail", 22));
    writefile("startup_longer.bin", program + "x");
    writefile("startup_shorter.bin", program.substr(0, 23));
    std::string changed = program;
    changed[23] = 'm';
    writefile("startup_changed.bin", changed);
    std::remove("startup_absent.bin");

    struct Case {
        const char* cible;
        byte admis;
    };
    const Case cases[] = {
        {"startup_copy.bin", 1},
        {"startup_prog.bin", 0},   // the program itself
        {"Startup_Prog.Bin", 0},
        {"startup_lf.bin", 0},
        {"startup_trim.bin", 0},
        {"startup_longer.bin", 0},
        {"startup_shorter.bin", 0},
        {"startup_changed.bin", 0},
        {"startup_absent.bin", 0},
        {"startup_guard_dir/startup_copy.bin", 0},
        {"./startup_copy.bin", 0},
        {"startup_guard_dir\\startup_copy.bin", 0},
        {"c:startup_copy.bin", 0},  // exists here, with the program's content
        {"startup_copy.bin.", 0},
        {"startup_copy.bin ", 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(killexeadmis(c.cible, "startup_prog.bin", "startup_prog.bin"), c.admis) << c.cible;

    for (const char* f : {"startup_prog.bin", "startup_copy.bin", "c:startup_copy.bin", "startup_lf.bin", "startup_trim.bin",
                          "startup_longer.bin", "startup_shorter.bin", "startup_changed.bin"})
        std::remove(f);
    std::filesystem::remove_all(dir);
}

TEST(Startup, FichiersegauxComparesTheWholeContentsByteForByte) {
    const std::string program = std::string("MZ line1  \r\nline2\r\n\0tail", 24);
    writefile("startup_eq_prog.bin", program);
    writefile("startup_eq_copy.bin", program);
    writefile("c:startup_eq_copy.bin", program);
    std::remove("startup_eq_absent.bin");
    EXPECT_EQ(fichiersegaux("startup_eq_copy.bin", "startup_eq_prog.bin"), 1);
    EXPECT_EQ(fichiersegaux("c:startup_eq_copy.bin", "startup_eq_prog.bin"), 1);
    EXPECT_EQ(fichiersegaux("startup_eq_absent.bin", "startup_eq_prog.bin"), 0);
    // Larger than one read block, differing only in the last byte.
    std::string big(20000, 'b');
    writefile("startup_eq_big1.bin", big);
    big.back() = 'c';
    writefile("startup_eq_big2.bin", big);
    EXPECT_EQ(fichiersegaux("startup_eq_big1.bin", "startup_eq_big2.bin"), 0);
    EXPECT_EQ(fichiersegaux("startup_eq_big1.bin", "startup_eq_big1.bin"), 1);

    for (const char* f : {"startup_eq_prog.bin", "startup_eq_copy.bin", "c:startup_eq_copy.bin", "startup_eq_big1.bin", "startup_eq_big2.bin"})
        std::remove(f);
}
