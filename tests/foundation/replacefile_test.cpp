// Tests of writing a file anew through a temporary file and one replace: the old file survives every failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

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
        openremplace(&f, target().c_str());
        byte ok = f != nullptr;
        for (int k = 0; k < count && ok; k++) ok = ecriligne(f, line.c_str());
        return closeremplace(f, target().c_str(), written && ok);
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
        {"a directory holds the temporary name",
         [](const std::string& temp) { std::filesystem::create_directory(temp); }, 1, {"P.TXT", "P.TXT.tmp"}},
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

TEST_F(ReplaceFile, NoFolderNoFileAndNothingCreated) {
    std::string path = at("missing/P.TXT");
    FILE* f = nullptr;
    openremplace(&f, path.c_str());
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(closeremplace(f, path.c_str(), 1), 0);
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
