// Tests of the block reader of whole files: the same lines and end-of-file rule as the line reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "foundation/textfile.h"
#include "tests/foundation/scratchfiles.h"

namespace {

class LineReader : public ScratchDirTest {
protected:
    LineReader() : ScratchDirTest("linereader_") {}
};

// The readings up to the one that sets the flag, each as its text, "|" when the flag is still clear.
std::string bystream(const std::string& path) {
    std::string r;
    FILE* f = nullptr;
    byte eof = 0;
    if (!openin(&f, path.c_str(), &eof)) return "<missing>";
    for (int guard = 0; !eof && guard < 100000; guard++) {
        char* l = heaplinput(f, &eof);
        r += std::string(l) + (eof ? "" : "|");
        delete[] l;
    }
    fclose(f);
    return r;
}

std::string byblocks(const std::string& path, int bloc) {
    lecteurfichier f(path.c_str(), bloc);
    if (!f.ouvert()) return "<missing>";
    std::string r;
    byte eof = 0;
    for (int guard = 0; !eof && guard < 100000; guard++) {
        char* l = f.ligne(&eof);
        r += std::string(l) + (eof ? "" : "|");
        delete[] l;
    }
    return r;
}

}  // namespace

TEST_F(LineReader, BlocksGiveTheLinesOfTheStream) {
    struct Case {
        const char* label;
        std::string bytes;
        const char* lines;   // as the stream reader gives them
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"crlf pairs", "a\r\n\r\nb", "a||b|"},
        {"cr cr", "a\r\rb", "a||b|"},
        {"lf cr is one end", "a\n\rb", "a|b|"},
        {"lf lf", "a\n\nb\n", "a||b|"},
        {"trailing blanks and tab", "x  \r\ny\t \r\n   \r\n", "x|y\t||"},
        {"nul ends the text", std::string("ab\0cd\r\nef", 9), "ab|ef|"},
        {"only nuls", std::string(5, '\0'), "|"},
        {"cr at the end", "a\r", "a|"},
        {"lf cr lf", "\n\r\n", "||"},
        {"long line", std::string(70000, 'q') + "\r\nz", nullptr},
    };
    for (const Case& c : cases) {
        const std::string path = at("f.txt");
        putfile(path, c.bytes);
        const std::string expected = bystream(path);
        if (c.lines) {
            EXPECT_EQ(expected, c.lines) << c.label;
        }
        for (int bloc : {1, 2, 3, 7, 4096, 65536})
            EXPECT_EQ(byblocks(path, bloc), expected) << c.label << " in blocks of " << bloc;
    }
    EXPECT_EQ(byblocks(at("absent.txt"), 16), "<missing>");
}

TEST_F(LineReader, RandomBytesReadAlikeInEveryBlockSize) {
    srand(5);
    const char alphabet[] = {'a', ' ', '\r', '\n', '\0', 'b'};
    for (int round = 0; round < 200; round++) {
        std::string bytes;
        for (int k = rand() % 60; k > 0; k--) bytes += alphabet[rand() % sizeof alphabet];
        const std::string path = at("r.txt");
        putfile(path, bytes);
        const std::string expected = bystream(path);
        for (int bloc : {1, 2, 5, 64}) ASSERT_EQ(byblocks(path, bloc), expected) << round << " " << bloc;
    }
}

// A whole file is read up to 16 MiB: a damaged file of hundreds of megabytes, or a link to an endless
// device, costs bounded memory and time; what lies past the bound is not read.
TEST_F(LineReader, AFileIsReadUpToItsBound) {
    const std::string sparse = at("sparse.txt");
    putfile(sparse, "head\r\n");
    std::filesystem::resize_file(sparse, 40u << 20);   // a hole: NUL bytes, one line of them
    FILE* f = fopen(sparse.c_str(), "ab");
    ASSERT_NE(f, nullptr);
    fputs("\r\nlate\r\n", f);
    fclose(f);
    EXPECT_EQ(byblocks(sparse, 65536), "head||");

    const std::string zero = at("zero.txt");
#ifdef _WIN32
    (void)zero;
    const std::string endless = "Z:\\dev\\zero";   // the Unix root is drive Z: under Wine
#else
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    const std::string endless = zero;
#endif
    EXPECT_EQ(byblocks(endless, 65536), "|");
}
