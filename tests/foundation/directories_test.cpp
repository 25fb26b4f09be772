// Tests of the directory facilities: the search, listings in every line format, groups of files, the current directory.
#include "foundation/directories.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/commafields.h"
#include "foundation/filename.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/scalars.h"
#include "foundation/textfile.h"
#include "tests/foundation/scratchfiles.h"

namespace fs = std::filesystem;

namespace {

const int kdate = 1576492200;   // a fixed last-write time given to the files of the tree

// A file with the tree's fixed last-write time.
void puttreefile(const std::string& path, const std::string& bytes) {
    // The time is set after the write, because writing gives the file the current time.
    putfile(path, bytes);
    utimbuf t{kdate, kdate};
    utime(path.c_str(), &t);
}

std::vector<std::string> lines(const lichavo& l) {
    std::vector<std::string> v;
    for (lichavo::lichanode* p = l.head; p; p = p->next) v.push_back(p->text);
    return v;
}

// The expected date comes from datefromlong itself, so the listing tests check that a line carries
// the same text, not that the format is right.
std::string datetext() {
    char buf[16];
    datefromlong(buf, 1, kdate);
    return buf;
}

// No two names of the tree differ only in letter case.
class Directories : public ScratchDirTest {
protected:
    Directories() : ScratchDirTest("dt_") {}

    // Four files and two subdirectories, one of which holds a file.
    void tree() {
        // The byte counts reappear in the expected listings: 5 for alpha.txt with its "\r\n", then
        // 10, 1 and 0.
        puttreefile(at("alpha.txt"), "abc\r\n");
        puttreefile(at("beta.dat"), "0123456789");
        puttreefile(at("a,b.txt"), "x");
        puttreefile(at("Gamma.TXT"), "");
        fs::create_directory(at("sub1"));
        fs::create_directory(at("zed"));
        puttreefile(at("sub1/inner.txt"), "in");
    }
};

TEST_F(Directories, SearchGivesDotsFirstThenNamesIgnoringCase) {
    tree();
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"*", {".", "..", "a,b.txt", "alpha.txt", "beta.dat", "Gamma.TXT", "sub1", "zed"}},
        {"*.*", {".", "..", "a,b.txt", "alpha.txt", "beta.dat", "Gamma.TXT", "sub1", "zed"}},
        {"*.txt", {"a,b.txt", "alpha.txt", "Gamma.TXT"}},
        {"?eta.*", {"beta.dat"}},
        {"ALPHA.TXT", {"alpha.txt"}},
        {"a*", {"a,b.txt", "alpha.txt"}},
        {"sub1", {"sub1"}},
        {"nothing*", {}},
    };
    for (const Case& c : cases) {
        std::string pattern = at(c.pattern);
        byte first = 1;
        ybfindhandle h = nullptr;
        ybfinddata e;
        std::vector<std::string> got;
        while (fisuivant(first, pattern.c_str(), h, e) == 0) {
            got.push_back(e.name);
            std::string n = e.name;
            bool dir = n == "." || n == ".." || n == "sub1" || n == "zed";
            EXPECT_EQ(e.attrib, dir ? 16u : 32u) << n;
            if (n == "beta.dat") {
                EXPECT_EQ(e.size, 10u);
            }
            if (n == "alpha.txt") {
                EXPECT_EQ(e.time_write, kdate);
            }
        }
        EXPECT_EQ(first, 0);
        EXPECT_EQ(h, nullptr) << c.pattern;   // closed at the end
        EXPECT_EQ(got, c.names) << c.pattern;
    }
}

TEST_F(Directories, ASearchLeftEarlyIsClosedByTheCaller) {
    tree();
    byte first = 1;
    ybfindhandle h = nullptr;
    ybfinddata e;
    std::string all = at("*");
    ASSERT_EQ(fisuivant(first, all.c_str(), h, e), 0);
    EXPECT_NE(h, nullptr);
    fifermer(h);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(fisuivant(first, all.c_str(), h, e), 1);
}

TEST_F(Directories, EachListingTypeGivesItsLineFormatInPlaceOfWhatTheListHeld) {
    tree();
    const std::string d = root;
    const std::string date = datetext();
    struct Case {
        short type;
        const char* patterns;
        const char* model;
        std::vector<std::string> want;
    } cases[] = {
        {6, "*", "", {"a,b.txt", "alpha.txt", "beta.dat", "Gamma.TXT"}},
        {2, "*", "", {d + ",a,b.txt", d + ",alpha.txt", d + ",beta.dat", d + ",Gamma.TXT"}},
        {3, "*", "",
         {d + "/a,b.txt", d + "/alpha.txt", d + "/beta.dat", d + "/Gamma.TXT", d + "/sub1", d + "/zed"}},
        {8, "*", "", {d + "/a,b.txt", d + "/alpha.txt", d + "/beta.dat", d + "/Gamma.TXT"}},
        {9, "*", "", {"sub1", "zed"}},
        {10, "*", "", {d + "/sub1", d + "/zed"}},
        {4, "*.dat,,alpha*,", "",
         {"beta.dat;32;" + date + ";10;" + d, "alpha.txt;32;" + date + ";5;" + d}},
        {7, "*", "",
         {"a;b.txt;" + date + ";" + d + ";1", "alpha.txt;" + date + ";" + d + ";5",
          "beta.dat;" + date + ";" + d + ";10", "Gamma.TXT;" + date + ";" + d + ";0"}},
        {5, "*.dat", "N;T", {"beta.dat;10"}},
        {5, "*.dat", "N B T", {"beta.dat 10"}},
        {5, "*.dat", " r:n  (fi)x ", {d + ":beta.dat" + d + "/beta.datx"}},
        {5, "*.dat", "d|a", {date + "|32"}},
        {1, "*.txt", "", {"incorrect", "incorrect", "incorrect"}},
    };
    for (const Case& c : cases) {
        lichavo out;
        out.padd("stale");
        repertolichavo(c.type, out, d.c_str(), c.patterns, c.model);
        EXPECT_EQ(lines(out), c.want) << c.type << " " << c.patterns << " " << c.model;
    }
}

TEST_F(Directories, PatternsGivenAsAListAreSearchedInTheirOrderAndAJoinedListingEndsEachLineWithAComma) {
    tree();
    const std::string d = root;
    lichavo patterns, out;
    patterns.padd("*.dat");
    patterns.padd("a,b.txt");
    repertolichavo(6, out, d.c_str(), patterns);
    EXPECT_EQ(lines(out), (std::vector<std::string>{"beta.dat", "a,b.txt"}));
    ybliste joined;
    repertoybliste(joined, 8, d.c_str(), "*.dat,alpha.txt");
    EXPECT_STREQ(joined.text, (d + "/beta.dat," + d + "/alpha.txt,").c_str());
    repertoybliste(joined, 5, d.c_str(), "beta*", "T");
    EXPECT_STREQ(joined.text, "10,");
    repertoybliste(joined, 6, d.c_str(), "none*");
    EXPECT_STREQ(joined.text, "");
}

TEST_F(Directories, ADirectoryWithAFinalSeparatorOrBackslashesIsSearchedAsThePlainOne) {
    tree();
    const std::string d = root;
    lichavo out;
    repertolichavo(8, out, (d + "/").c_str(), "beta.dat");
    EXPECT_EQ(lines(out), (std::vector<std::string>{d + "/beta.dat"}));
    repertolichavo(3, out, (d + "\\sub1").c_str(), "*");
    EXPECT_EQ(lines(out), (std::vector<std::string>{d + "/sub1/inner.txt"}));
}

TEST_F(Directories, WithoutADirectoryThePatternsAreSearchedAsTheyAre) {
    tree();
    const std::string d = root;
    lichavo out;
    std::string inner = d + "/sub1/*.txt";
    repertolichavo(6, out, "", inner.c_str());
    EXPECT_EQ(lines(out), (std::vector<std::string>{"inner.txt"}));
    repertolichavo(10, out, "", root.c_str());
    EXPECT_EQ(lines(out), (std::vector<std::string>{root}));
}

TEST_F(Directories, TheLineOfOneFileShowsItsReadOnlyAttribute) {
    tree();
    fs::permissions(at("beta.dat"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    gstring info;
    fichierinfos(info, 4, at("beta.dat").c_str());
    EXPECT_STREQ(info.text, ("beta.dat,33," + datetext() + ",10," + root + "/").c_str());
    EXPECT_EQ(isfichreadonly(33), 1);
    EXPECT_EQ(isficharchive(33), 1);
    EXPECT_EQ(isfichsubdir(33), 0);
    fs::permissions(at("beta.dat"), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(Directories, TheLineOfOneFileGetsItsCommasBackAndNothingForASubdirectoryOrAMissingFile) {
    tree();
    gstring info;
    // The comma of the name survives the listing's ";" and comes back.
    fichierinfos(info, 4, at("a,b.txt").c_str());
    EXPECT_STREQ(info.text, ("a,b.txt,32," + datetext() + ",1," + root + "/").c_str());
    fichierinfos(info, 8, at("alpha.txt").c_str());
    EXPECT_STREQ(info.text, at("alpha.txt").c_str());
    fichierinfos(info, 6, at("sub1").c_str());   // a subdirectory gives no type 6 line
    EXPECT_STREQ(info.text, "");
    fichierinfos(info, 4, at("missing.txt").c_str());
    EXPECT_STREQ(info.text, "");
}

TEST_F(Directories, EachAttributeTestReadsItsOwnBitAlone) {
    struct Bit {
        byte (*test)(short);
        short bit;
    } bits[] = {{isfichreadonly, 1},   {isfichiercache, 2}, {isfichiersysteme, 4},
                {isfichiervolumid, 8}, {isfichsubdir, 16},  {isficharchive, 32}};
    for (const Bit& b : bits) {
        EXPECT_EQ(b.test(b.bit), 1) << b.bit;
        EXPECT_EQ(b.test((short)(63 & ~b.bit)), 0) << b.bit;
    }
}

TEST_F(Directories, AnyEntryThatThePathFindsCountsAsExisting) {
    tree();
    EXPECT_EQ(repertexiste(at("alpha.txt").c_str()), 1);   // any entry counts, a file too
    EXPECT_EQ(repertexiste(at("sub1").c_str()), 1);
    EXPECT_EQ(repertexiste(root.c_str(), "zed"), 1);
    EXPECT_EQ(repertexiste(root.c_str(), "*.dat"), 1);
    EXPECT_EQ(repertexiste(at("nothing").c_str()), 0);
    EXPECT_EQ(repertexiste(at("nothing/deeper").c_str()), 0);
}

TEST_F(Directories, CreationMakesOnlyAnAbsentDirectoryAndSaysWhetherItDid) {
    tree();
    EXPECT_EQ(crearepabsent(at("made").c_str()), 1);
    EXPECT_TRUE(fs::is_directory(at("made")));
    EXPECT_EQ(crearepabsent(at("made").c_str()), 0);
    EXPECT_EQ(crearepabsent(at("alpha.txt").c_str()), 0);
    EXPECT_EQ(getfile(at("alpha.txt")), "abc\r\n");
    EXPECT_EQ(crearepabsent(at("no/such").c_str()), 0);
    EXPECT_FALSE(fs::exists(at("no")));
}

TEST_F(Directories, CopyingAGroupOverwritesTheMatchingFilesAndSkipsTheRest) {
    tree();
    fs::create_directory(at("copy"));
    puttreefile(at("copy/alpha.txt"), "stale");
    copierepertoire(root.c_str(), at("copy").c_str(), "*.txt");
    EXPECT_EQ(getfile(at("copy/alpha.txt")), "abc\r\n");
    EXPECT_EQ(getfile(at("copy/a,b.txt")), "x");
    EXPECT_EQ(getfile(at("copy/Gamma.TXT")), "");
    EXPECT_FALSE(fs::exists(at("copy/beta.dat")));
    EXPECT_FALSE(fs::exists(at("copy/sub1")));
}

TEST_F(Directories, EmptyingAGroupRemovesTheMatchingFilesOfTheDirectoryItselfOnly) {
    tree();
    viderepertoire(root.c_str(), "*.txt");
    EXPECT_FALSE(fs::exists(at("alpha.txt")));
    EXPECT_FALSE(fs::exists(at("a,b.txt")));
    EXPECT_FALSE(fs::exists(at("Gamma.TXT")));
    EXPECT_TRUE(fs::exists(at("beta.dat")));
    EXPECT_TRUE(fs::exists(at("sub1/inner.txt")));   // subdirectories are not entered
}

TEST_F(Directories, ListedFilesAreCopiedOrRemovedOneByOneAndEmptyItemsAreSkipped) {
    fs::create_directory(at("copy"));
    puttreefile(at("copy/alpha.txt"), "abc\r\n");
    puttreefile(at("copy/a,b.txt"), "x");
    puttreefile(at("copy/Gamma.TXT"), "");
    recopgroupfi(at("copy").c_str(), root.c_str(), " alpha.txt ,,missing.txt,");
    EXPECT_EQ(getfile(at("alpha.txt")), "abc\r\n");
    killgroupfi(at("copy").c_str(), "alpha.txt,Gamma.TXT,,missing.txt");
    EXPECT_FALSE(fs::exists(at("copy/alpha.txt")));
    EXPECT_FALSE(fs::exists(at("copy/Gamma.TXT")));
    EXPECT_TRUE(fs::exists(at("copy/a,b.txt")));
    EXPECT_TRUE(fs::is_directory(at("copy")));   // an empty item is not the directory
    killgroupfi(at("copy").c_str(), ",");
    EXPECT_TRUE(fs::is_directory(at("copy")));
}

TEST_F(Directories, GroupRemovalNeverReachesFilesOutsideThePattern) {
    // A name holding a comma must not be read as two names.
    puttreefile(at("a,b.txt"), "goes");
    puttreefile(at("b.txt"), "stays");
    puttreefile(at("a"), "stays too");
    fs::create_directory(at("out"));
    puttreefile(at("out/b.txt"), "kept");
    // The "?" matches the comma, so the pattern finds "a,b.txt" alone. Read as two names, that
    // file would bring b.txt over out/b.txt and turn "kept" into "stays"; the removal below would
    // likewise delete "a" and b.txt.
    copierepertoire(root.c_str(), at("out").c_str(), "a?b.*");
    EXPECT_EQ(getfile(at("out/a,b.txt")), "goes");
    EXPECT_EQ(getfile(at("out/b.txt")), "kept");
    viderepertoire(root.c_str(), "a?b.txt");
    EXPECT_FALSE(fs::exists(at("a,b.txt")));
    EXPECT_EQ(getfile(at("b.txt")), "stays");
    EXPECT_EQ(getfile(at("a")), "stays too");
}

TEST_F(Directories, TheCurrentDirectoryIsGivenWithForwardSlashes) {
    fs::path saved = fs::current_path();
    std::string want = saved.string();
    for (char& c : want)
        if (c == '\\') c = '/';
    gstring g;
    repertactu(g);
    EXPECT_STREQ(g.text, want.c_str());
    if (want.size() <= 99) {
        char area[120];
        EXPECT_EQ(repertactu(area), 1);
        EXPECT_STREQ(area, want.c_str());
    }
}

TEST_F(Directories, ACurrentDirectoryTooLongForTheAreaGivesItTheEmptyTextAndTouchesNothingPastIt) {
    fs::path saved = fs::current_path();
    gstring g;
    // Deeper than the 100-byte area: the area gets "" and nothing past it is touched.
    std::string deep = root;
    while (fs::absolute(deep).string().size() < 150) deep += "/deeper_directory";
    fs::create_directories(deep);
    fs::current_path(deep);
    std::string wantdeep = fs::current_path().string();
    for (char& c : wantdeep)
        if (c == '\\') c = '/';
    char area[120];
    std::memset(area, '#', sizeof area);
    byte fits = repertactu(area);
    repertactu(g);
    gnomdefinor actu;
    actu.setrepactu();
    gstring rebuilt;
    actu.givefinom(rebuilt, "UR");
    fs::current_path(saved);
    EXPECT_EQ(fits, 0);
    EXPECT_STREQ(area, "");
    for (size_t i = 100; i < sizeof area; i++) EXPECT_EQ(area[i], '#') << i;
    EXPECT_STREQ(g.text, wantdeep.c_str());
    EXPECT_STREQ(rebuilt.text, (wantdeep + "/").c_str());
}

TEST(DirectoriesDrives, LettersWithoutDriveGiveNothing) {
    for (char letter = 'A'; letter <= 'Z'; letter++) {
        std::string rootpath = std::string(1, letter) + ":/";
        // With an error_code, exists reports a failure through ec instead of throwing, so a drive
        // that is not ready cannot end the test.
        std::error_code ec;
#ifdef _WIN32
        bool present = fs::exists(rootpath, ec);
#else
        bool present = false;   // no drive letters here
#endif
        // drivename gets the lower-case letter and drivexiste the upper-case one. The result is a
        // new array even when it is "", so it is deleted for present drives too.
        char* name = drivename((char)(letter - 'A' + 'a'));
        if (!present) {
            EXPECT_EQ(drivexiste(letter), 0) << letter;
            EXPECT_STREQ(name, "") << letter;
        }
        delete[] name;
    }
#ifdef _WIN32
    // On Windows the test takes a C drive for granted and asks for it in lower case.
    EXPECT_EQ(drivexiste('c'), 1);
#endif
    EXPECT_EQ(drivexiste('1'), 0);
}

}  // namespace
