// Tests under Wine of writing a file anew through its temporary file: a Unix link or a file held open by
// another handle at the temporary name is neither written through nor removed, and the save goes through.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>

#include "foundation/gstring.h"
#include "foundation/textfile.h"
#include "tests/foundation/scratchfiles.h"
#include "tests/win/unixcommand.h"

namespace {

class ReplaceFileWin : public ScratchDirTest {
protected:
    ReplaceFileWin() : ScratchDirTest("rfwin_") {}
    void SetUp() override {
        ScratchDirTest::SetUp();
        CreateDirectoryA(at("game").c_str(), nullptr);
        CreateDirectoryA(at("elsewhere").c_str(), nullptr);
    }
    // A link left behind, even one leading nowhere, goes with the directory: Wine's removal stops at it.
    void TearDown() override {
        commandeunix("/bin/rm -rf " + root, [&] { return GetFileAttributesA(root.c_str()) == INVALID_FILE_ATTRIBUTES; });
        ScratchDirTest::TearDown();
    }
    std::string target() const { return at("game/P.TXT"); }
    byte save(const char* line) {
        FILE* f = nullptr;
        gstring temp;
        openremplace(&f, temp, target().c_str());
        return closeremplace(f, temp.text, target().c_str(), ecriligne(f, line));
    }
    std::set<std::string> game() const {
        std::set<std::string> s;
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA(at("game/*").c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) return s;
        do {
            if (fd.cFileName[0] != '.') s.insert(fd.cFileName);
        } while (FindNextFileA(h, &fd));
        FindClose(h);
        return s;
    }
};

TEST_F(ReplaceFileWin, AUnixLinkAtTheTemporaryNameIsNotWrittenThroughNorRemoved) {
    const std::string outside = at("elsewhere/target.txt");
    putfile(outside, "not the game's\r\n");
    putfile(target(), "old\r\n");
    // The link's target is given from the link's own directory.
    const std::string link = target() + ".tmp";
    auto leads = [&] { return getfile(link) == "not the game's\r\n"; };
    ASSERT_TRUE(commandeunix("/bin/ln -s ../elsewhere/target.txt " + link, leads));

    EXPECT_EQ(save("new"), 1);
    EXPECT_EQ(getfile(target()), "new\r\n");
    EXPECT_EQ(getfile(outside), "not the game's\r\n");
    EXPECT_TRUE(leads());   // the link still stands and leads there
    EXPECT_EQ(game(), (std::set<std::string>{"P.TXT", "P.TXT.tmp"}));

    // A failed save removes its own temporary file, and the link and its target stay.
    FILE* f = nullptr;
    gstring temp;
    openremplace(&f, temp, target().c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(closeremplace(f, temp.text, target().c_str(), 0), 0);
    EXPECT_EQ(getfile(target()), "new\r\n");
    EXPECT_EQ(getfile(outside), "not the game's\r\n");
    EXPECT_TRUE(leads());
    EXPECT_EQ(game(), (std::set<std::string>{"P.TXT", "P.TXT.tmp"}));
}

TEST_F(ReplaceFileWin, ATemporaryNameHeldOpenByAnotherHandleIsLeftToIt) {
    putfile(target(), "old\r\n");
    putfile(target() + ".tmp", "held\r\n");
    HANDLE held = CreateFileA((target() + ".tmp").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(save("new"), 1);
    CloseHandle(held);
    EXPECT_EQ(getfile(target()), "new\r\n");
    EXPECT_EQ(getfile(target() + ".tmp"), "held\r\n");
    EXPECT_EQ(game(), (std::set<std::string>{"P.TXT", "P.TXT.tmp"}));
}

}  // namespace
