// Tests of the block reader of whole files: the same lines and end-of-file rule as the line reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/nat_textfile.h"
#endif

#include "foundation/lichavo.h"
#include "foundation/textfile.h"
#include "tests/foundation/scratchfiles.h"

namespace {

// Reads the same file through two readers and demands identical results, one text per reading and
// the same moment of the end flag. The stream side supplies the reference, and the block side is
// run with many block sizes so that line ends fall across block borders. Each test writes its
// bytes to a scratch file first, then compares the two joined strings.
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
    // The guard bounds the loop at 100000 readings, so a reader that never sets the flag gives a
    // failed comparison instead of a hang.
    for (int guard = 0; !eof && guard < 100000; guard++) {
        // Each reading hands over a heap array that the caller frees with delete[], even the one
        // that sets the flag.
        char* l = heaplinput(f, &eof);
        r += std::string(l) + (eof ? "" : "|");
        delete[] l;
    }
    fclose(f);
    return r;
}

// The readings of the block reader, as bystream gives them; "<failed>" is added when a read failed.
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
    return f.echec() ? r + "<failed>" : r;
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
        // The long line has no literal to compare with; it is checked only between the two
        // readers.
        if (c.lines) {
            EXPECT_EQ(expected, c.lines) << c.label;
        }
        // Blocks of one byte split every CR LF pair, and 70000 characters overflow even the 65536
        // block.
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
        // The start value is drawn once, so a file has 0 to 59 bytes and fits whole in the 64-byte
        // block.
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

// A read that fails is not the end of the file: the reader says so, and the list reader then adds nothing
// and reports the file as not read, as for one that does not open. Memory that cannot be read fails at the
// first read; on Windows a byte range that another program locked fails a read anywhere in the file.
TEST_F(LineReader, AFailedReadIsNotTheEndOfTheFile) {
#ifdef _WIN32
    const std::string memory = "Z:\\proc\\self\\mem";   // the Unix root is drive Z: under Wine
#else
    const std::string memory = at("mem.txt");
    ASSERT_EQ(symlink("/proc/self/mem", memory.c_str()), 0);
#endif
    EXPECT_EQ(byblocks(memory, 65536), "<failed>");
    lichavo kill, keep;
    kill.padd("before");
    keep.padd("before");
    EXPECT_EQ(kill.addfromfilebkill(memory.c_str()), 0);
    EXPECT_EQ(keep.addfromfilebkeep(memory.c_str()), 0);
    EXPECT_EQ(kill.effectif(), 1);
    EXPECT_EQ(keep.effectif(), 1);
}

#ifndef _WIN32
// The reads of a whole file fail part-way, wherever they fail (in the first block or after whole blocks
// were read) and whatever the block size; once the fault is gone the same file reads whole.
TEST_F(LineReader, AReadThatFailsPartWayIsToldApartFromTheEnd) {
    std::string longue;
    for (int n = 0; longue.size() < 150000; n++) longue += "line " + std::to_string(n) + "\r\n";
    struct Case {
        std::string bytes;
        std::vector<int> octets;   // where the reads fail
    };
    const Case cases[] = {
        {"one\r\ntwo\r\nthree\r\n", {0, 1, 5, 9, 16}},
        {longue, {65536 + 3, 2 * 65536 + 10, (int)longue.size() - 1}},
    };
    const std::string path = at("p.txt");
    const std::string fin = "<failed>";
    for (const Case& c : cases) {
        putfile(path, c.bytes);
        for (int octets : c.octets) {
            pannelecture(path.c_str(), octets, 1000);
            for (int bloc : {1, 3, 4096, 65536}) {
                const std::string r = byblocks(path, bloc);
                EXPECT_TRUE(r.size() >= fin.size() && r.compare(r.size() - fin.size(), fin.size(), fin) == 0)
                    << octets << " in blocks of " << bloc << ": " << r.substr(0, 40);
            }
            lichavo kill, keep;
            kill.padd("before");
            keep.padd("before");
            EXPECT_EQ(kill.addfromfilebkill(path.c_str()), 0) << octets;
            EXPECT_EQ(keep.addfromfilebkeep(path.c_str()), 0) << octets;
            EXPECT_EQ(kill.effectif(), 1) << octets;
            EXPECT_EQ(keep.effectif(), 1) << octets;
        }
        pannelecture(nullptr, 0, 0);
        EXPECT_EQ(byblocks(path, 3).find(fin), std::string::npos);
        lichavo l;
        EXPECT_EQ(l.addfromfilebkill(path.c_str()), 1);
        EXPECT_EQ(l.effectif(), std::count(c.bytes.begin(), c.bytes.end(), '\n'));
    }
}

namespace {
void interrompu(int) {}
}  // namespace

// A pipe whose reader is interrupted by a signal while it waits for more: the lines before it come, then
// the reader tells the failure apart from the end that never came.
TEST_F(LineReader, AReadInterruptedAfterTheFirstLinesIsAFailure) {
    const std::string fifo = at("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct sigaction sa = {}, avant = {};
    sa.sa_handler = interrompu;   // no SA_RESTART: a read under way fails with EINTR
    sigemptyset(&sa.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &sa, &avant), 0);
    const pthread_t lecteur = pthread_self();
    std::atomic<bool> ouvert{false}, fini{false};
    std::thread ecrivain([&] {
        FILE* w = fopen(fifo.c_str(), "wb");
        if (w == nullptr) return;
        fputs("one\r\ntwo\r\n", w);
        fflush(w);
        while (!ouvert) std::this_thread::yield();
        // Signals until the reader gives up: one that comes between two reads interrupts nothing.
        while (!fini) {
            pthread_kill(lecteur, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        fclose(w);
    });
    std::string r;
    {
        lecteurfichier f(fifo.c_str(), 1);
        ouvert = true;
        byte eof = 0;
        for (int guard = 0; !eof && guard < 100; guard++) {
            char* l = f.ligne(&eof);
            r += std::string(l) + (eof ? "" : "|");
            delete[] l;
        }
        if (f.echec()) r += "<failed>";
    }
    fini = true;
    ecrivain.join();
    sigaction(SIGUSR1, &avant, nullptr);
    EXPECT_EQ(r, "one|two|<failed>");
}
#endif
