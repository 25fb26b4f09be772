// Tests of user parameter files longer than a 16-bit position counts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/shell/userparams_testing.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

}  // namespace

// 40,000 lines that sort before every key push all of them past a 16-bit position, and 40,000 "usr"
// lines come after them.
TEST_F(UserParams, EveryKeyAndEveryUserLineOfALongFileIsKept) {
    std::string f = "ver=3.3\r\nleft=123\r\ntop=45\r\ntca=60\r\nlng=2\r\ngri=2\r\n";
    f += "gv1:A=ABC\r\ntps1=77\r\ngv3:A=KKG\r\ntps3=5\r\n";
    for (int i = 0; i < 40000; i++) f += "filler" + std::to_string(i) + "=1\r\n";
    for (int i = 0; i < 40000; i++) f += "usr=" + std::to_string(i) + "\r\n";
    putfile(path(), f);

    getparamuser();
    EXPECT_EQ(_prinleft, 123);
    EXPECT_EQ(_printop, 45);
    EXPECT_EQ(_taillechoisie, 60);
    EXPECT_EQ(_globish, 1);
    EXPECT_EQ(_grillenjeu, 2);
    EXPECT_EQ(state(1), "ABC");
    EXPECT_EQ(state(3), "KKG");
    EXPECT_EQ(_resolutime[1].getsec(), 77);
    EXPECT_EQ(_resolutime[3].getsec(), 5);

    ecriparamusernew();
    std::string saved = getfile(path());
    EXPECT_NE(saved.find("\r\ngv1:A=ABC\r\ntps1=77\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\ngv3:A=KKG\r\ntps3=5\r\n"), std::string::npos);
    EXPECT_EQ(count(saved, "\r\nusr="), 40000u);
    EXPECT_NE(saved.find("\r\nusr=39999\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("filler"), std::string::npos);
}

// A blank in a play state is an empty cell, as "G" is; kept as a blank it would be cut where a chunk
// of the save ends, and every cell after it would move.
TEST_F(UserParams, ABlankInAPlayStateIsKeptAsAnEmptyCell) {
    writelines({"ver=3.3", "gv1:A=" + std::string(59, 'B') + " C"});
    getparamuser();
    const std::string read = state(1);
    EXPECT_EQ(read, std::string(59, 'B') + "GC");
    ecriparamusernew();
    getparamuser();
    EXPECT_EQ(state(1), read);

    writelines({"ver=1", "gri=2,12 3"});
    getparamuser();
    EXPECT_EQ(state(2), "ABGC");
}

// A parameter file of one line of 600 MB (a hole of NUL bytes after the settings), and a link to an
// endless device: the start-up reads up to the reader's bound, keeps what it found there and goes on.
TEST_F(UserParams, AHugeOrEndlessFileIsReadUpToItsBound) {
    putfile(path(), "ver=3.3\r\ngri=3\r\ntca=60\r\nusr=early\r\n");
    std::filesystem::resize_file(path(), 600u << 20);
    FILE* f = fopen(path().c_str(), "ab");
    ASSERT_NE(f, nullptr);
    fputs("\r\nlng=2\r\nusr=late\r\n", f);
    fclose(f);
    getparamuser();
    EXPECT_EQ(_grillenjeu, 3);
    EXPECT_EQ(_taillechoisie, 60);
    EXPECT_EQ(_globish, 0) << "a line past the bound was read";
    ASSERT_EQ(_liguser.effectif(), 1);
    EXPECT_STREQ(_liguser.adr(1), "usr=early");
    std::filesystem::remove(path());

#ifdef _WIN32
    _fidemopara.set("Z:\\dev\\zero");   // the Unix root is drive Z: under Wine
#else
    ASSERT_EQ(symlink("/dev/zero", path().c_str()), 0);
#endif
    _taillechoisie = 50;
    getparamuser();
    EXPECT_EQ(_grillenjeu, 1);
    EXPECT_EQ(_taillechoisie, 50);
    EXPECT_EQ(_liguser.effectif(), 0);
}
