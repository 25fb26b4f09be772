// Tests of the external sort: the two-file merge, the recursive sort, the three-file sort and the index sorts.
#include "foundation/extsort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "foundation/textfile.h"
#include "foundation/textsearch.h"
#include "tests/foundation/scratchfiles.h"
#include "tests/testhelpers.h"

namespace fs = std::filesystem;

namespace {

// Each line gets its CR LF, the last one included, so an empty vector gives an empty file and a
// file made this way reads back through readlines unchanged.
std::string joinlines(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& l : v) s += l + "\r\n";
    return s;
}

// Undoes joinlines. A file that is absent and a last line without CR LF come back as marked texts,
// so either one makes a comparison with the expected lines fail instead of passing unnoticed.
std::vector<std::string> readlines(const std::string& path) {
    std::vector<std::string> v;
    std::string s = getfile(path);
    if (s == "<missing>") return {"<missing>"};
    size_t at = 0;
    while (at < s.size()) {
        size_t e = s.find("\r\n", at);
        if (e == std::string::npos) {
            v.push_back(s.substr(at) + "<no CR LF>");
            break;
        }
        v.push_back(s.substr(at, e - at));
        at = e + 2;
    }
    return v;
}

// Distinct lines of upper-case letters and digits only, so that byte order is the sort order and
// no two different lines compare equal.
std::vector<std::string> distinctlines(std::mt19937& rng, int n) {
    std::vector<std::string> pool;
    std::set<std::string> seen;
    std::uniform_int_distribution<int> len(1, 12), ch(0, 35);
    // Drawing goes on until n different strings are found, so n has to stay well below the number
    // of strings the alphabet and lengths allow. A repeat is refused by the set and simply drawn
    // again.
    while ((int)pool.size() < n) {
        std::string s;
        for (int k = len(rng); k > 0; k--) {
            // Values 0 to 25 give A to Z and 26 to 35 give 0 to 9: 28 becomes '0' + 2, that is
            // '2'.
            int c = ch(rng);
            s += (char)(c < 26 ? 'A' + c : '0' + c - 26);
        }
        if (seen.insert(s).second) pool.push_back(s);
    }
    return pool;
}

// n lines drawn from that many distinct ones, so that most repeat.
std::vector<std::string> randomlines(std::mt19937& rng, int n, int distinct) {
    // distinct must be at least 1, or the range of pick would run from 0 to -1. Callers that
    // derive it from a line count add 1 for this reason.
    std::vector<std::string> pool = distinctlines(rng, distinct);
    std::vector<std::string> v;
    std::uniform_int_distribution<int> pick(0, distinct - 1);
    for (int i = 0; i < n; i++) v.push_back(pool[pick(rng)]);
    return v;
}

// The scratch directory also holds the work files of the sorts.
class Extsort : public ScratchDirTest {
protected:
    Extsort() : ScratchDirTest("xs_") {}
    // The base set-up runs first because root is read right after it. _clauxitri is one object
    // shared by the tests, so it is cleared to keep slots and counters of an earlier test out of
    // this one.
    void SetUp() override {
        ScratchDirTest::SetUp();
        _repertram.set(root.c_str());
        _clauxitri.clear();
    }
    // _repertram outlives the fixture, so it is emptied before the base class tears down;
    // otherwise later code would still point at this test's directory.
    void TearDown() override {
        _repertram.set("");
        ScratchDirTest::TearDown();
    }
};

TEST_F(Extsort, AMergeWritesTheSecondFilesEqualLineFirstAndDedupDropsIt) {
    // The c of the second file is written in capitals, so its place among the equal lines shows.
    putfile(at("one"), "a\r\nc\r\n   \r\nc   \r\n");
    putfile(at("two"), "\r\nb\r\nC\r\n");
    EXPECT_EQ(fifusion(at("one").c_str(), at("two").c_str(), at("out").c_str(), 0), 5);
    EXPECT_EQ(readlines(at("out")), (std::vector<std::string>{"a", "b", "C", "c", "c"}));
    EXPECT_EQ(fifusion(at("one").c_str(), at("two").c_str(), at("out").c_str(), 1), 4);
    EXPECT_EQ(readlines(at("out")), (std::vector<std::string>{"a", "b", "c", "c"}));
}

TEST_F(Extsort, AMergeReadsAMissingInputAsEmptyAndWritesTheOutputAnew) {
    putfile(at("two"), "\r\nb\r\nC\r\n");
    putfile(at("out"), "stale\r\n");
    EXPECT_EQ(fifusion(at("none").c_str(), at("two").c_str(), at("out").c_str(), 0), 2);
    EXPECT_EQ(readlines(at("out")), (std::vector<std::string>{"b", "C"}));
    EXPECT_EQ(fifusion(at("none").c_str(), at("none").c_str(), at("out").c_str(), 0), 0);
    EXPECT_EQ(getfile(at("out")), "");
}

TEST_F(Extsort, AWorkFileTakesTheFirstFreeSlotOrAppendsOne) {
    classauxitri t;
    t.pattern.set("dir/TPTRI-#.txt");
    t.slots.set("X-X");
    EXPECT_EQ(t.troufilibre(), 2);
    EXPECT_STREQ(t.slots.text, "XXX");
    EXPECT_EQ(t.troufilibre(), 4);
    EXPECT_STREQ(t.slots.text, "XXXX");
}

TEST_F(Extsort, AFreedSlotIsTakenAgainUnderItsNumberedNameAndTheNameRecorded) {
    classauxitri t;
    t.pattern.set("dir/TPTRI-#.txt");
    t.slots.set("XXXX");
    t.liberefi(1);
    t.liberefi(9);   // outside: nothing
    gstring name;
    EXPECT_EQ(t.givetempofi(name), 1);
    EXPECT_STREQ(name.text, "dir/TPTRI-1.txt");
    gstring recorded;
    t.slotnames.getparam(recorded, "F1");
    EXPECT_STREQ(recorded.text, "dir/TPTRI-1.txt");
}

TEST_F(Extsort, ClearPutsTheChunkSizeBackAndForgetsEverySlot) {
    classauxitri t;
    t.pattern.set("dir/TPTRI-#.txt");
    t.slots.set("X-X");
    gstring name;
    t.givetempofi(name);
    t.chunk = 7;
    t.clear();
    EXPECT_EQ(t.chunk, 500);
    EXPECT_STREQ(t.slots.text, "");
    EXPECT_EQ(t.slotnames.effectif(), 0);
}

// Each case compares the result with std::sort, then checks the counters and the clean-up. The
// input goes through the blank-line and last-line rules as well, so the sorted total is the drawn
// lines plus one LAST line per file.
TEST_F(Extsort, RecursiveSortMatchesStdSortThroughSeveralMergeLevels) {
    std::mt19937 rng(12345);
    struct Case {
        int lines;
        int distinct;
        int files;
        short depth;
    } cases[] = {
        {1200, 300, 1, 3},   // chunks of 300
        {5000, 900, 3, 5},   // 5000, 2500, 1250, 625, then chunks of 313 and 312
        {500, 50, 2, 1},     // one chunk
    };
    for (const Case& c : cases) {
        const std::vector<std::string> drawn = randomlines(rng, c.lines, c.distinct);
        std::vector<std::string> all = drawn;
        std::string inputs;
        size_t from = 0;
        for (int f = 0; f < c.files; f++) {
            // The bounds come from the whole size, so rounding loses no line: 5000 lines in 3
            // files are cut at 1666, 3333 and 5000.
            size_t to = drawn.size() * (f + 1) / c.files;
            std::vector<std::string> part(drawn.begin() + from, drawn.begin() + to);
            // Empty and blank lines are dropped, trailing blanks cut.
            part.insert(part.begin() + part.size() / 2, "   ");
            part.push_back("");
            std::string bytes = joinlines(part);
            std::string name = at("in" + std::to_string(f) + ".txt");
            // The bytes before it end in CR LF, so LAST stands on its own line. Its two trailing
            // blanks must be gone in the output, which is why the expected line is added without
            // them.
            putfile(name, bytes + "LAST" + std::to_string(f) + "  ");   // last line without CR LF
            // The list ends with a comma, so the sort also has to accept an empty last entry.
            inputs += name + ",";
            from = to;
            all.push_back("LAST" + std::to_string(f));
        }
        // Old content in the output shows whether the sort replaces the file or adds to it.
        putfile(at("out.txt"), "stale\r\n");
        _clauxitri.clatriphiseq(inputs.c_str(), at("out.txt").c_str(), 0, 0);
        EXPECT_EQ(readlines(at("out.txt")), sorted(all)) << c.lines;
        EXPECT_EQ(_clauxitri.totallines, (int)all.size());
        if (c.files == 1) {
            EXPECT_EQ(_clauxitri.maxdepth, c.depth) << c.lines;
            // With one input each level handles every line once. The 1201 lines of the first case
            // are split into 600 and 601, then into parts of about 300, giving 3 levels and 3603
            // lines handled.
            EXPECT_EQ(_clauxitri.linesdone, (int)all.size() * _clauxitri.maxdepth);
        }
        // With several inputs the depth is checked only as a lower bound.
        EXPECT_GE(_clauxitri.maxdepth, c.depth) << c.lines;
        // Every work file is gone and every slot free.
        std::set<std::string> left = names();
        for (const std::string& n : left) EXPECT_TRUE(n.rfind("in", 0) == 0 || n == "out.txt") << n;
        EXPECT_EQ(_clauxitri.tempfiles.effectif(), 0);
        // The slot string may keep its length after the sort; what counts is that no position is
        // still marked X.
        EXPECT_EQ(std::string(_clauxitri.slots.text).find('X'), std::string::npos);
        for (int f = 0; f < c.files; f++) fs::remove(at("in" + std::to_string(f) + ".txt"));
    }
}

TEST_F(Extsort, RecursiveSortWithDedupDropsRepeatsAcrossChunks) {
    // Lines repeat every 700 lines, so no chunk holds one twice and every repeat meets a merge.
    std::mt19937 rng(777);
    std::vector<std::string> pool = distinctlines(rng, 700);
    std::vector<std::string> lines;
    for (int i = 0; i < 5000; i++) lines.push_back(pool[i % 700]);
    putfile(at("in.txt"), joinlines(lines));
    _clauxitri.clatriphiseq(at("in.txt").c_str(), at("out.txt").c_str(), 1, 0);
    std::vector<std::string> want = sorted(pool);
    EXPECT_EQ(readlines(at("out.txt")), want);
    EXPECT_EQ(_clauxitri.maxdepth, 5);
}

TEST_F(Extsort, RecursiveSortWithDedupKeepsRepeatsWithinOneChunk) {
    // Dedup acts in the merges only.
    putfile(at("small.txt"), "b\r\na\r\nb\r\n");
    _clauxitri.clatriphiseq(at("small.txt").c_str(), at("out.txt").c_str(), 1, 0);
    EXPECT_EQ(readlines(at("out.txt")), (std::vector<std::string>{"a", "b", "b"}));
}

// An empty output name means the result replaces the input. Letter case is ignored when comparing
// but kept when writing, and of two equal lines the one read later comes first: apple before
// Apple.
TEST_F(Extsort, RecursiveSortInPlaceKeepsLettersAndEqualLinesInReverseOrder) {
    putfile(at("data.txt"), "pear\r\nApple\r\napple\r\nfig\r\n");
    _clauxitri.clatriphiseq(at("data.txt").c_str(), "", 0, 0);
    EXPECT_EQ(readlines(at("data.txt")), (std::vector<std::string>{"apple", "Apple", "fig", "pear"}));
    EXPECT_EQ(names(), (std::set<std::string>{"data.txt"}));
}

TEST_F(Extsort, NoInputLineGivesAnEmptyOutput) {
    putfile(at("empty.txt"), "\r\n   \r\n");
    // Form 0 runs the recursive sort and form 1 the three-file sort; both must give the same
    // result for blank-only, missing and mixed inputs.
    for (int form = 0; form < 2; form++) {
        for (std::string inputs : {at("empty.txt"), at("missing.txt"), at("empty.txt") + "," + at("missing.txt")}) {
            putfile(at("out.txt"), "stale\r\n");
            if (form == 0)
                _clauxitri.clatriphiseq(inputs.c_str(), at("out.txt").c_str(), 0, 0);
            else
                trifiseq(inputs.c_str(), at("out.txt").c_str(), 0, 0);
            // An empty string means the output exists and is empty: getfile would answer
            // "<missing>" for an absent file, and the stale line would show if nothing had been
            // written.
            EXPECT_EQ(getfile(at("out.txt")), "") << form << " " << inputs;
            EXPECT_EQ(names(), (std::set<std::string>{"empty.txt", "out.txt"})) << form << " " << inputs;
        }
    }
}

// The output lies in a directory that does not exist, so it cannot be opened. After each of the
// three sorts only the two inputs may remain, untouched by name and without any work file beside
// them.
TEST_F(Extsort, WorkFilesWipedWhenTheOutputCannotBeWritten) {
    std::mt19937 rng(99);
    std::vector<std::string> lines = randomlines(rng, 2600, 400);
    putfile(at("a.txt"), joinlines(lines));
    putfile(at("b.txt"), joinlines(lines));
    std::string inputs = at("a.txt") + "," + at("b.txt");
    std::string out = at("no/such/dir/out.txt");
    _clauxitri.clatriphiseq(inputs.c_str(), out.c_str(), 0, 0);
    EXPECT_EQ(names(), (std::set<std::string>{"a.txt", "b.txt"}));
    // The depth shows that the sort went through several levels before failing on the output, so
    // the clean-up was really put to use.
    EXPECT_GE(_clauxitri.maxdepth, 4);
    trifiseq(inputs.c_str(), out.c_str(), 1, 0);
    EXPECT_EQ(names(), (std::set<std::string>{"a.txt", "b.txt"}));
    trifiseqmotus(inputs.c_str(), out.c_str(), 0, 0);
    EXPECT_EQ(names(), (std::set<std::string>{"a.txt", "b.txt"}));
}

// The recursive sort numbers its work files TPTRI-#.txt and the three-file sort tptri#.txt, so
// each half of the test places an input, an output and an unrelated file on the first numbers of
// its own series.
TEST_F(Extsort, WorkFilesNeverTakeTheNameOfAnotherFile) {
    std::mt19937 rng(2024);
    std::vector<std::string> lines = randomlines(rng, 1800, 500);
    // An unrelated file, an input and an output that does not exist yet, all under work-file names.
    putfile(at("TPTRI-1.txt"), "unrelated\r\n");
    putfile(at("tptri2.txt"), "unrelated too\r\n");
    putfile(at("TPTRI-2.txt"), joinlines(lines));
    // TPTRI-3.txt is not on disk yet, so looking for existing files is not enough: the sort must
    // also keep its work files off the name of its output.
    _clauxitri.clatriphiseq(at("TPTRI-2.txt").c_str(), at("TPTRI-3.txt").c_str(), 0, 0);
    EXPECT_EQ(readlines(at("TPTRI-3.txt")), sorted(lines));
    EXPECT_EQ(readlines(at("TPTRI-2.txt")), lines);
    EXPECT_EQ(getfile(at("TPTRI-1.txt")), "unrelated\r\n");
    EXPECT_EQ(names(), (std::set<std::string>{"TPTRI-1.txt", "TPTRI-2.txt", "TPTRI-3.txt", "tptri2.txt"}));
    // Numbers passed over because their names were taken must not stay marked as used either.
    EXPECT_EQ(std::string(_clauxitri.slots.text).find('X'), std::string::npos);

    putfile(at("tptri1.txt"), joinlines(lines));
    trifiseq(at("tptri1.txt").c_str(), at("tptri3.txt").c_str(), 0, 0);
    EXPECT_EQ(readlines(at("tptri3.txt")), sorted(lines));
    EXPECT_EQ(readlines(at("tptri1.txt")), lines);
    EXPECT_EQ(getfile(at("tptri2.txt")), "unrelated too\r\n");
    EXPECT_EQ(names(), (std::set<std::string>{"TPTRI-1.txt", "TPTRI-2.txt", "TPTRI-3.txt", "tptri1.txt",
                                              "tptri2.txt", "tptri3.txt"}));
}

TEST_F(Extsort, ThreeFileSortMatchesStdSort) {
    std::mt19937 rng(4242);
    // The sizes lie around the chunk size of 500, with 0 and 1 as the smallest inputs and 5321 to
    // need many chunks. The second file has a third as many lines.
    for (int n : {0, 1, 499, 500, 501, 5321}) {
        std::vector<std::string> a = randomlines(rng, n, 1 + n / 4);
        std::vector<std::string> b = randomlines(rng, n / 3, 1 + n / 8);
        // Input names in small letters must be opened as written.
        putfile(at("first.txt"), joinlines(a) + "\r\n  \r\n");
        putfile(at("second.txt"), joinlines(b));
        // The list has blanks around a name and an empty entry between two commas; both must be
        // passed over without harming the names themselves.
        std::string inputs = " " + at("first.txt") + " ,," + at("second.txt");
        putfile(at("sorted.txt"), "stale\r\n");
        trifiseq(inputs.c_str(), at("sorted.txt").c_str(), 0, 0);
        std::vector<std::string> all = a;
        all.insert(all.end(), b.begin(), b.end());
        EXPECT_EQ(readlines(at("sorted.txt")), sorted(all)) << n;
        EXPECT_EQ(names(), (std::set<std::string>{"first.txt", "second.txt", "sorted.txt"})) << n;
    }
}

// Each drawn line gets its letters in random case, so most repeats differ in bytes. Unlike the
// recursive sort, no repeat may be left at all, wherever the equal lines stood in the input.
TEST_F(Extsort, ThreeFileSortWithDedupKeepsOneLineIgnoringCase) {
    std::mt19937 rng(31);
    std::vector<std::string> pool = distinctlines(rng, 1500);
    std::vector<std::string> lines;
    std::uniform_int_distribution<int> pick(0, 1499), coin(0, 1);
    for (int i = 0; i < 4000; i++) {
        std::string s = pool[pick(rng)];
        for (char& c : s)
            if (coin(rng)) c = carminu(c);
        lines.push_back(s);
    }
    putfile(at("in.txt"), joinlines(lines));
    trifiseq(at("in.txt").c_str(), "", 1, 0);   // in place
    std::vector<std::string> got = readlines(at("in.txt"));
    std::set<std::string> folded, inputs(lines.begin(), lines.end());
    std::vector<std::string> gotfolded;
    for (std::string s : got) {
        // Which spelling survives is left open; the output line only has to be one of the input
        // lines, byte for byte.
        EXPECT_TRUE(inputs.count(s)) << s;   // written as some input wrote it
        for (char& c : s) c = carmaju(c);
        gotfolded.push_back(s);
    }
    for (std::string s : lines) {
        for (char& c : s) c = carmaju(c);
        folded.insert(s);
    }
    // A std::set is ordered and holds each text once, so this single comparison checks the order,
    // the absence of repeats and that no line was lost.
    EXPECT_EQ(gotfolded, std::vector<std::string>(folded.begin(), folded.end()));
    EXPECT_EQ(names(), (std::set<std::string>{"in.txt"}));
}

// ---- Index sorts over a caller's array ----

std::vector<int> tableau;
// The sorts know only positions and reach the array through these two functions. Equal elements
// must answer 0: if they counted as greater, a sort that swaps until neighbours are in order might
// not end.
byte plusgrand(int i, int j) { return tableau[i] > tableau[j] ? 1 : 0; }
void echange(int i, int j) { std::swap(tableau[i], tableau[j]); }

TEST(ExtsortIndex, GnomeAndShellSortsOrderOnlyTheGivenRangeUpOrDown) {
    typedef void (*sortfn)(int, int, char, tricompare, triechange);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> v(0, 20);
    for (sortfn sort : {triabulle, triquick}) {
        tableau = {3, 1, 2, 0};
        sort(0, 3, 0, plusgrand, echange);
        EXPECT_EQ(tableau, (std::vector<int>{0, 1, 2, 3}));
        sort(0, 3, 1, plusgrand, echange);
        EXPECT_EQ(tableau, (std::vector<int>{3, 2, 1, 0}));
        for (int round = 0; round < 20; round++) {
            std::vector<int> start;
            for (int i = 0; i < 1 + round * 3; i++) start.push_back(v(rng));
            for (char desc : {0, 1}) {
                // Only lo..hi moves: one element is left out at each end.
                tableau = start;
                int lo = start.size() > 2 ? 1 : 0;
                int hi = (int)start.size() - 1 - lo;
                sort(lo, hi, desc, plusgrand, echange);
                std::vector<int> want = start;
                if (desc)
                    std::sort(want.begin() + lo, want.begin() + hi + 1, std::greater<int>());
                else
                    std::sort(want.begin() + lo, want.begin() + hi + 1);
                EXPECT_EQ(tableau, want) << round << " " << (int)desc;
            }
        }
        tableau = {2, 1};
        sort(1, 0, 0, plusgrand, echange);   // empty range
        EXPECT_EQ(tableau, (std::vector<int>{2, 1}));
    }
}

}  // namespace
