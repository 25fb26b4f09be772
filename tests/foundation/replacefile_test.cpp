// Tests of writing a file anew through a temporary file and one replace: the old file survives every failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "foundation/gstring.h"
#include "foundation/textfile.h"
#include "tests/foundation/filesizelimit.h"
#include "tests/foundation/scratchfiles.h"

namespace {

class ReplaceFile : public ScratchDirTest {
protected:
    ReplaceFile() : ScratchDirTest("rf_") {}
    std::string target() const { return at("P.TXT"); }
    // Writes lines count times the line through the temporary file; the result of the close.
    byte save(const std::string& line, int count, byte written = 1) {
        FILE* f = nullptr;
        gstring temp;
        openremplace(&f, temp, target().c_str());
        byte ok = f != nullptr;
        for (int k = 0; k < count && ok; k++) ok = ecriligne(f, line.c_str());
        return closeremplace(f, temp.text, target().c_str(), written && ok);
    }
};

TEST_F(ReplaceFile, TheNewFileTakesThePlaceOfTheOldOneAndNoTemporaryStays) {
    EXPECT_EQ(save("first", 2), 1);   // no file yet
    EXPECT_EQ(getfile(target()), "first\r\nfirst\r\n");
    EXPECT_EQ(save("second", 1), 1);
    EXPECT_EQ(getfile(target()), "second\r\n");
    EXPECT_EQ(names(), std::set<std::string>{"P.TXT"});
}

// Each failure: the old bytes stay, the temporary file is gone, and the next good save works.
TEST_F(ReplaceFile, AFailedSaveKeepsTheOldFileByteForByte) {
    const std::string old = "old line\r\nsecond old line\r\n";
    struct Case {
        const char* what;
        void (*prepare)(const std::string& temp);
        byte written;
        std::set<std::string> left;
    };
    const Case cases[] = {
        {"a write reported failed", [](const std::string&) {}, 0, {"P.TXT"}},
        // Only the file the save made is removed, never what stood at the usual name.
        {"a write reported failed beside a file at the temporary name",
         [](const std::string& temp) { putfile(temp, "not the game's"); }, 0, {"P.TXT", "P.TXT.tmp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putfile(target(), old);
        c.prepare(target() + ".tmp");
        EXPECT_EQ(save("new", 3, c.written), 0);
        EXPECT_EQ(getfile(target()), old);
        EXPECT_EQ(names(), c.left);
        std::filesystem::remove(target() + ".tmp");
        EXPECT_EQ(save("new", 1), 1);
        EXPECT_EQ(getfile(target()), "new\r\n");
    }
}

// Whatever stands at the temporary file's usual name is never opened, written through or removed: the
// save goes to a fresh name beside it and still replaces the file.
TEST_F(ReplaceFile, WhatStandsAtTheTemporaryNameIsLeftAsItIs) {
    namespace fs = std::filesystem;
    const std::string outside = at("outside.txt");   // the target of the links, not the game's
    struct Case {
        const char* what;
        std::vector<std::string> taken;   // the names taken before the save, each as the case makes it
        void (*make)(const std::string& name, const std::string& outside);
        bool (*intact)(const std::string& name);
    };
    auto afile = [](const std::string& n, const std::string&) { putfile(n, "someone's bytes\r\n"); };
    auto isfile = [](const std::string& n) { return getfile(n) == "someone's bytes\r\n"; };
    auto adir = [](const std::string& n, const std::string&) { fs::create_directory(n); };
    auto isdir = [](const std::string& n) { return fs::is_directory(fs::symlink_status(n)); };
    const Case cases[] = {
        {"a file", {"P.TXT.tmp"}, afile, isfile},
        {"a directory", {"P.TXT.tmp"}, adir, isdir},
        {"files at the usual name and at the first fresh one", {"P.TXT.tmp", "P.TXT.1.tmp"}, afile, isfile},
#ifndef _WIN32
        {"a link to a file elsewhere", {"P.TXT.tmp"},
         [](const std::string& n, const std::string& o) { fs::create_symlink(o, n); },
         [](const std::string& n) { return fs::is_symlink(n); }},
        {"a link to nothing", {"P.TXT.tmp"},
         [](const std::string& n, const std::string&) { fs::create_symlink("nowhere", n); },
         [](const std::string& n) { return fs::is_symlink(n) && !fs::exists(n); }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putfile(outside, "elsewhere\r\n");
        putfile(target(), "old\r\n");
        std::set<std::string> expected = {"P.TXT", "outside.txt"};
        for (const std::string& n : c.taken) {
            c.make(at(n), outside);
            expected.insert(n);
        }
        EXPECT_EQ(save("new", 2), 1);
        EXPECT_EQ(getfile(target()), "new\r\nnew\r\n");
        EXPECT_FALSE(fs::is_symlink(target()));
        EXPECT_EQ(getfile(outside), "elsewhere\r\n");
        for (const std::string& n : c.taken) EXPECT_TRUE(c.intact(at(n))) << n;
        EXPECT_EQ(names(), expected);
        for (const std::string& n : c.taken) fs::remove(at(n));
    }
}

TEST_F(ReplaceFile, NoFolderNoFileAndNothingCreated) {
    std::string path = at("missing/P.TXT");
    FILE* f = nullptr;
    gstring temp;
    openremplace(&f, temp, path.c_str());
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(closeremplace(f, "", path.c_str(), 1), 0);
    EXPECT_EQ(names(), std::set<std::string>{});
}

#ifndef _WIN32
TEST_F(ReplaceFile, ASaveCutOffPartWayKeepsTheOldFile) {
    const std::string old(500, 'o');
    putfile(target(), old);
    byte ok = 1;
    {
        FileSizeLimit limit(300);
        ASSERT_TRUE(limit.ok());
        ok = save(std::string(70, 'n'), 20);
    }
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(getfile(target()), old);
    EXPECT_EQ(names(), std::set<std::string>{"P.TXT"});
    EXPECT_EQ(save("after", 1), 1);
    EXPECT_EQ(getfile(target()), "after\r\n");
}
#endif

}  // namespace
