// Tests of path splitting, rebuilding by model, numbered free names, joining and separator edits.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "foundation/filename.h"
#include "foundation/gstring.h"
#include "foundation/heapstr.h"

namespace {

// One row of the splitting test: the path given and the four parts expected from it.
struct Decoupe {
    const char* path;
    const char* unit;
    const char* rep;
    const char* fichier;
    const char* extension;
};

// The model's letters choose the parts and their order: U for unit, R for rep, F for fichier and X
// for extension.
std::string rebuilt(const gnomdefinor& g, const char* model) {
    gstring out;
    g.givefinom(out, model);
    return out.text;
}

// A fresh directory under the test's working directory.
std::string scratchdir(const char* tag) {
    // std::rand can give the same numbers in every run, so a directory left by an aborted run may
    // bear this name; it is removed before a new one is made.
    std::string d = std::string("filename_") + tag + "_" + std::to_string((long long)std::rand());
    std::filesystem::remove_all(d);
    std::filesystem::create_directory(d);
    return d;
}

// A name object set on a fresh scratch directory, which goes with it.
struct TempoDir {
    std::string d;
    gnomdefinor g;
    gstring out;
    explicit TempoDir(const char* tag) : d(scratchdir(tag)) { g.setunirep(d.c_str()); }
    ~TempoDir() { std::filesystem::remove_all(d); }
};

// The function returns void because ASSERT_NE leaves by a plain return. A failure ends only this
// helper, not the test that called it.
void touch(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

}  // namespace

// The unit is put in capitals and keeps its colon, backslashes become slashes, and the directory
// keeps its closing slash. The name ends at the first point or comma; later points turn into
// commas, so name.tar.gz gives name and .tar,gz.
TEST(Filename, SetcompletSplitsIntoFourParts) {
    const Decoupe cases[] = {
        {"c:\\dir\\sub\\name.ext", "C:", "/dir/sub/", "name", ".ext"},
        {"name.tar.gz", "", "", "name", ".tar,gz"},
        {"plain", "", "", "plain", ""},
        {" my file .txt", "", "", "my file", ".txt"},
        {"d:/a/b/", "D:", "/a/b/", "", ""},
        {"x:name", "X:", "", "name", ""},
        {"a,b.c", "", "", "a", ".b,c"},
        // The text before ":" does not fit a unit: it stays in the directory, nothing is lost.
        {"verylongprefix:/d/n.e", "", "verylongprefix:/d/", "n", ".e"},
        {"seven7:/n", "SEVEN7:", "/", "n", ""},
        {"eight88:/n", "", "eight88:/", "n", ""},   // 8 characters with the ":" do not fit
    };
    for (const Decoupe& c : cases) {
        gnomdefinor g;
        g.setcomplet(c.path);
        EXPECT_STREQ(g.unit, c.unit) << c.path;
        EXPECT_STREQ(g.rep.text, c.rep) << c.path;
        EXPECT_STREQ(g.fichier.text, c.fichier) << c.path;
        EXPECT_STREQ(g.extension.text, c.extension) << c.path;
        // The text with its NUL must fit in the fixed array. SEVEN7: has 7 characters and is
        // accepted as a unit; eight88: has 8 and is left in the directory.
        EXPECT_LT(std::strlen(g.unit), sizeof g.unit);
    }
}

TEST(Filename, GivefinomFollowsTheModel) {
    gnomdefinor g;
    g.setcomplet("c:\\dir\\sub\\name.ext");
    EXPECT_EQ(rebuilt(g, "URFX"), "C:/dir/sub/name.ext");
    EXPECT_EQ(rebuilt(g, "urfx"), "C:/dir/sub/name.ext");
    EXPECT_EQ(rebuilt(g, " U R F X"), "C:/dir/sub/name.ext");
    EXPECT_EQ(rebuilt(g, "FX"), "name.ext");
    EXPECT_EQ(rebuilt(g, "UR"), "C:/dir/sub/");
    EXPECT_EQ(rebuilt(g, "RU"), "/dir/sub/C:");
    EXPECT_EQ(rebuilt(g, "F"), "name");
    EXPECT_EQ(rebuilt(g, "X"), ".ext");
    EXPECT_EQ(rebuilt(g, "F-X?"), "name.ext");
}

TEST(Filename, GivefinomGivesFurtherDotsAsCommasAndAFinalDotWithoutExtension) {
    gnomdefinor g;
    g.setcomplet("name.tar.gz");
    EXPECT_EQ(rebuilt(g, "FX"), "name.tar,gz");
    g.setcomplet("noext");
    EXPECT_EQ(rebuilt(g, "FX"), "noext.");
    EXPECT_EQ(rebuilt(g, "URFX"), "noext.");
    g.setcomplet("file.txt");
    EXPECT_EQ(rebuilt(g, "URFX"), "file.txt");
}

TEST(Filename, GivefinomJoinsAUnitAloneWithoutSeparatorWhenTheModelHasNoUR) {
    gnomdefinor g;
    g.setcomplet("c:f.x");
    EXPECT_EQ(rebuilt(g, "UFX"), "C:f.x");
}

// The points of ".." belong to the directory and do not start an extension. The path is not
// simplified either: up/.. stays as written.
TEST(Filename, GivefinomKeepsParentComponents) {
    gnomdefinor g;
    g.setcomplet("../up/../x.txt");
    EXPECT_STREQ(g.rep.text, "../up/../");
    EXPECT_EQ(rebuilt(g, "URFX"), "../up/../x.txt");
    EXPECT_EQ(rebuilt(g, "RF"), "../up/../x");
}

TEST(Filename, SetfichexReplacesNameAndExtensionAndKeepsUnitAndDirectory) {
    gnomdefinor g;
    g.setcomplet("c:/d/old.bak");
    g.setfichex(" new . txt ");
    EXPECT_STREQ(g.fichier.text, "new");
    EXPECT_STREQ(g.extension.text, ".txt ");   // the rest after the name is only left-trimmed
    EXPECT_STREQ(g.unit, "C:");   // unit and directory stay
    EXPECT_STREQ(g.rep.text, "/d/");
}

TEST(Filename, SetextensionPutsADotInFrontOnlyWhenItIsMissing) {
    gnomdefinor g;
    g.setextension("log");
    EXPECT_STREQ(g.extension.text, ".log");
    g.setextension(".dat");
    EXPECT_STREQ(g.extension.text, ".dat");
    g.setextension("");
    EXPECT_STREQ(g.extension.text, "");
}

TEST(Filename, SetunirepTakesTheUnitAsWrittenAndEndsTheDirectoryWithASlash) {
    gnomdefinor g;
    g.setunirep("e:\\base");
    EXPECT_STREQ(g.unit, "e:");   // as written
    EXPECT_STREQ(g.rep.text, "\\base/");
    g.setunirep("/tmp/");
    EXPECT_STREQ(g.unit, "");
    EXPECT_STREQ(g.rep.text, "/tmp/");
}

TEST(Filename, AnEmptyDirectoryGivenToSetunirepIsTheCurrentOneNotTheRoot) {
    gnomdefinor g;
    g.setcomplet("c:/d/new.bak");
    g.setunirep("");
    EXPECT_STREQ(g.rep.text, "");   // the current directory, not the root
    g.setextension("x");
    EXPECT_EQ(rebuilt(g, "URFX"), "new.x");
}

TEST(Filename, TheUnitLetterIsTheDriveLetterInCapitalsAndZeroWithoutAUnit) {
    gnomdefinor g;
    g.setcomplet("c:/d/new.bak");
    g.setunirep("");
    EXPECT_EQ(g.lettredunite(), 0);
    g.setunirep("q:/");
    EXPECT_EQ(g.lettredunite(), 'Q');
}

TEST(Filename, SetunirepLeavesAPrefixTooLongForTheUnitInTheDirectory) {
    gnomdefinor g;
    // As in setcomplet.
    g.setunirep("toolongunit:\\x");
    EXPECT_STREQ(g.unit, "");
    EXPECT_STREQ(g.rep.text, "toolongunit:\\x/");
    g.setunirep("sixsix:");
    EXPECT_STREQ(g.unit, "sixsix:");
    EXPECT_STREQ(g.rep.text, "");
}

TEST(Filename, SetrepactuUsesTheCurrentDirectory) {
    gnomdefinor g;
    g.setrepactu();
    std::string cwd = std::filesystem::current_path().string();
    for (char& c : cwd)
        if (c == '\\') c = '/';
    // Unit and directory are compared joined together, so the test holds both where the current
    // directory starts with a drive and where it has none.
    std::string whole = std::string(g.unit) + g.rep.text;
    EXPECT_EQ(whole, cwd + "/");
}

TEST(Filename, ClearEmptiesEveryPart) {
    gnomdefinor g;
    g.setcomplet("c:/a/b.c");
    g.clear();
    EXPECT_EQ(rebuilt(g, "URFX"), ".");
    EXPECT_STREQ(g.unit, "");
}

TEST(Filename, ScratchReleasesTheTextsOfTheParts) {
    gnomdefinor g;
    g.setcomplet("c:/a/b.c");
    g.scratch();
    EXPECT_EQ(g.rep.text, nullptr);
}

// The size given includes the NUL. C:/dir/name.ext has 15 characters, so 16 is just enough; with 9
// the call returns 0 and leaves an empty text, not a shortened name.
TEST(Filename, EcrifinomRefusesASmallArea) {
    gnomdefinor g;
    g.setcomplet("c:/dir/name.ext");
    char area[20];
    std::memset(area, 'z', sizeof area);
    EXPECT_EQ(g.ecrifinom(area, 20, "URFX"), 1);
    EXPECT_STREQ(area, "C:/dir/name.ext");
    char small[10];
    std::memset(small, 'z', sizeof small);
    EXPECT_EQ(g.ecrifinom(small, 9, "URFX"), 0);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(small[9], 'z');   // nothing written beyond the room given
    char exact[16];
    EXPECT_EQ(g.ecrifinom(exact, 16, "URFX"), 1);   // 15 characters and the NUL
}

TEST(Filename, GivefitemponomPutsTheNumberAtTheMarkOrBeforeTheDotOrAtTheEnd) {
    TempoDir t("tempomark");
    EXPECT_EQ(t.g.givefitemponom(t.out, "copy#.txt"), 1);
    EXPECT_EQ(std::string(t.out.text), t.d + "/copy1.txt");
    EXPECT_EQ(t.g.givefitemponom(t.out, "data.txt"), 1);
    EXPECT_EQ(std::string(t.out.text), t.d + "/data1.txt");
    EXPECT_EQ(t.g.givefitemponom(t.out, "log"), 1);
    EXPECT_EQ(std::string(t.out.text), t.d + "/log1.");   // rebuilt with URFX: no extension gives a final "."
}

TEST(Filename, GivefitemponomFindsTheFirstFreeNumberFromItsStart) {
    TempoDir t("tempofree");
    touch(t.d + "/copy1.txt");
    touch(t.d + "/copy2.txt");
    EXPECT_EQ(t.g.givefitemponom(t.out, "copy#.txt"), 3);
    EXPECT_EQ(std::string(t.out.text), t.d + "/copy3.txt");
    EXPECT_EQ(t.g.givefitemponom(t.out, 0, "copy#.txt"), 3);   // a start below 1 counts as 1
    EXPECT_EQ(t.g.givefitemponom(t.out, 7, "copy#.txt"), 7);
    EXPECT_EQ(std::string(t.out.text), t.d + "/copy7.txt");
}

TEST(Filename, GivefitemponomGivesZeroAndNoNameWhenTheLastNumberIsTaken) {
    TempoDir t("tempolast");
    EXPECT_EQ(t.g.givefitemponom(t.out, 32759, "copy#.txt"), 32759);
    touch(t.d + "/copy32759.txt");
    EXPECT_EQ(t.g.givefitemponom(t.out, 32759, "copy#.txt"), 0);
    EXPECT_STREQ(t.out.text, "");
}

TEST(Filename, ComposefiJoinsAndNormalises) {
    const char* const cases[][3] = {
        {"dir/", "/name", "dir/name"},
        {"", "name", "name"},
        {"  ", " name ", "name"},
        {"c:\\a", "b", "c:/a/b"},
        {" d ", " e.txt ", "d/e.txt"},
        {" my dir ", " a name.txt", "my dir/a name.txt"},
        {"a//b\\\\c", "x...y", "a/b/c/x.y"},
        {"../p", "q", "../p/q"},
    };
    for (const auto& c : cases) {
        gstring out;
        composefi(out, c[0], c[1]);
        EXPECT_STREQ(out.text, c[2]) << c[0] << " + " << c[1];
        char* h = heapcomposefi(c[0], c[1]);
        EXPECT_STREQ(h, c[2]);
        delete[] h;
    }
}

TEST(Filename, ComposefiIntoAnAreaRefusesOneTooSmallForThePath) {
    char area[8];
    EXPECT_EQ(composefi(area, 8, "ab", "cdef"), 1);
    EXPECT_STREQ(area, "ab/cdef");
    EXPECT_EQ(composefi(area, 7, "ab", "cdef"), 0);
    EXPECT_STREQ(area, "");
}

TEST(Filename, PointuniqueReducesEveryRunOfDotsToOne) {
    char p[] = "a...b..c.d";
    pointunique(p);
    EXPECT_STREQ(p, "a.b.c.d");
}

TEST(Filename, SlashantiTurnsEverySlashIntoABackslash) {
    char t[] = "/x/y/";
    slashanti(t);
    EXPECT_STREQ(t, "\\x\\y\\");
}

TEST(Filename, SlashuniqueReducesEachRunOfOneSeparatorToOne) {
    char s[] = "a///b\\\\c/d\\e";
    slashunique(s);
    EXPECT_STREQ(s, "a/b\\c/d\\e");
    char mixed[] = "/\\/\\";
    slashunique(mixed);
    EXPECT_STREQ(mixed, "/\\/\\");   // alternating separators are no runs
}

TEST(Filename, NomficourtGivesTheLastComponentOfAPath) {
    const char* const cases[][2] = {
        {"c:\\x\\y.txt", "y.txt"}, {"a/b/c", "c"}, {"plain.txt", "plain.txt"}, {"dir/", ""}, {"a\\b/c\\d", "d"},
    };
    for (const auto& c : cases) {
        gstring out;
        nomficourt(out, c[0]);
        EXPECT_STREQ(out.text, c[1]) << c[0];
    }
}

TEST(Filename, TheDateLineOfAFileHoldsTheDateAndTheTimeOfNow) {
    gstring line;
    givelidapourfi(line);
    ASSERT_EQ(std::strlen(line.text), 22u) << line.text;
    EXPECT_EQ(std::string(line.text, 7), "A,DATE=");
    EXPECT_EQ(line.text[15], '-');
    for (int i = 7; i < 22; i++)
        if (i != 15) {
            EXPECT_TRUE(line.text[i] >= '0' && line.text[i] <= '9') << line.text;
        }
}
