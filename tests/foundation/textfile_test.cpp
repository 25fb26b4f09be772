// Tests of the text-file layer: the line reader, the CR LF writers, whole-file copies and wiping.
#include "foundation/textfile.h"

#include "tests/foundation/scratchfiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Scratch files of this suite live in the working directory under the prefix "tf_".
std::string scratch(const char* name)
{
    return std::string("tf_") + name;
}

// Every reading of a file until the end-of-file flag is set, the final one marked "<eof:text>".
std::vector<std::string> readall(const std::string& path, const char* deftext = "")
{
    // The entries are the lines in reading order, and the last one carries the end marker. A line
    // without a line end, such as the "b" of "a\r\n\r\nb", still comes as a plain entry before
    // that marker.
    std::vector<std::string> lines;
    FILE* f;
    // The flag starts at a value that is neither 0 nor 1, so the check after opening shows that
    // openin cleared it itself.
    byte eof = 7;
    if (!openin(&f, path.c_str(), &eof)) return {"<no open>"};
    EXPECT_EQ(eof, 0);
    // The bound keeps a reader that fails to set the flag from looping for ever. The list then
    // lacks its "<eof:" entry and the comparison in the calling test fails.
    for (int guard = 0; guard < 1000; guard++) {
        char* line = heaplinputrois(f, &eof, deftext);
        std::string s = line;
        // Each reading hands over a buffer that the caller must free with delete[], so the text is
        // copied first. The copy ends at the first NUL.
        delete[] line;
        // The flag is tested after the reading because the reading that sets it brings the default
        // text, not a line of the file.
        if (eof) {
            lines.push_back("<eof:" + s + ">");
            // Once met, the end keeps giving the default text.
            char* again = heaplinputrois(f, &eof, deftext);
            EXPECT_EQ(std::string(again), s);
            EXPECT_EQ(eof, 1);
            delete[] again;
            break;
        }
        lines.push_back(s);
    }
    fclose(f);
    return lines;
}

// In the EXPECT macros a braced list of this type needs parentheses around it, or the preprocessor
// would split it at its commas.
typedef std::vector<std::string> lines_t;

} // namespace

TEST(Textfile, LineEndsBlanksAndEndOfFile)
{
    struct { std::string bytes; lines_t lines; } cases[] = {
        {"a\r\n\r\nb", {"a", "", "b", "<eof:>"}},
        {"a\r\rb", {"a", "", "b", "<eof:>"}},
        {"a\n\rb", {"a", "b", "<eof:>"}},
        {"a\n\nb", {"a", "", "b", "<eof:>"}},
        {"a\rb\nc\r\nd\n\re", {"a", "b", "c", "d", "e", "<eof:>"}},
        {"a\n\r\n", {"a", "", "<eof:>"}},
        {"a\r", {"a", "<eof:>"}},
        {"\r\n", {"", "<eof:>"}},
        {"", {"<eof:>"}},
        {"x", {"x", "<eof:>"}},
        {"   \r\nab  \r\na\t\r\n \tb \r\n", {"", "ab", "a\t", " \tb", "<eof:>"}},
        {"a\x1a b\r\n", {"a\x1a b", "<eof:>"}},
        {std::string("ab\0cd\r\nnext\r\n", 13), {"ab", "next", "<eof:>"}},
        {std::string("\0xyz  \r\n\0\0\r\nz", 13), {"", "", "z", "<eof:>"}},
        {std::string("ab \0 cd\n", 8), {"ab", "<eof:>"}},
    };
    int i = 0;
    for (auto& c : cases) {
        std::string path = scratch("ends") + std::to_string(i++);
        putfile(path, c.bytes);
        EXPECT_EQ(readall(path), c.lines) << "case " << i - 1;
        remove(path.c_str());
    }
}

TEST(Textfile, TheDefaultTextComesBackWithoutItsTrailingBlanks)
{
    std::string path = scratch("deftext");
    putfile(path, "l1\r\n");
    EXPECT_EQ(readall(path, "def  "), (lines_t{"l1", "<eof:def>"}));
    remove(path.c_str());
}

TEST(Textfile, ReadingWithoutAFileGivesTheEmptyTextAtTheEnd)
{
    byte eof = 0;
    char* none = heaplinput(nullptr, &eof);
    EXPECT_STREQ(none, "");
    EXPECT_EQ(eof, 1);
    delete[] none;
}

// A line comes back whole up to 1 MiB, far longer than any the game writes; past that it keeps its
// first MiB, the rest of it is read and dropped. The line after it comes back whole.
TEST(Textfile, LongLinesComeBackUpToTheBoundAndKeepTheNextLine)
{
    const size_t bound = 1u << 20;
    const size_t lengths[] = {119, 120, 121, 124, 125, 219, 220, 221, 300, 3999, 4000, 4001, 70000,
                              bound, bound + 1, 3 * bound};
    for (size_t n : lengths) {
        std::string line;
        for (size_t k = 0; k < n; k++) line += (char)('a' + k % 26);
        std::string path = scratch("long");
        putfile(path, line + "\r\n" + "tail\n");
        lines_t got = readall(path);
        ASSERT_EQ(got.size(), 3u) << n;
        EXPECT_EQ(got[0].size(), n < bound ? n : bound) << n;
        EXPECT_TRUE(got[0] == line.substr(0, bound)) << n;
        EXPECT_EQ(got[1], "tail") << n;
        remove(path.c_str());
    }
}

TEST(Textfile, ALongLineHoldingNulsStopsAtTheFirstAndTheRestOfTheLineIsConsumed)
{
    std::string bytes(5000, 'q');
    bytes[200] = 0;
    bytes[4000] = 0;
    std::string path = scratch("longnul");
    putfile(path, bytes + "\nsecond");
    EXPECT_EQ(readall(path), (lines_t{std::string(200, 'q'), "second", "<eof:>"}));
    remove(path.c_str());
}

TEST(Textfile, AMissingFileDoesNotOpenDoesNotExistAndIsNotRemoved)
{
    std::string a = scratch("ora"), b = scratch("orb");
    remove(a.c_str());
    remove(b.c_str());
    FILE* f = reinterpret_cast<FILE*>(1);
    byte eof = 5;
    EXPECT_EQ(openin(&f, a.c_str(), &eof), 0);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(eof, 0);
    EXPECT_EQ(fichexiste(a.c_str()), 0);
    EXPECT_EQ(fikill(a.c_str()), 0);
}

TEST(Textfile, AppendingAddsToWhatWritingAnewPutThere)
{
    std::string a = scratch("oap");
    FILE* f = nullptr;
    openout(&f, a.c_str());
    ASSERT_NE(f, nullptr);
    fputs("12345", f);
    fclose(f);
    openap(&f, a.c_str());
    fputs("67", f);
    fclose(f);
    EXPECT_EQ(getfile(a), "1234567");
    EXPECT_EQ(fichexiste(a.c_str()), 1);
    remove(a.c_str());
}

TEST(Textfile, YblofGivesTheLengthOfAnOpenFileAndKeepsItsPosition)
{
    std::string a = scratch("olen");
    putfile(a, "1234567");
    FILE* f;
    byte eof;
    ASSERT_EQ(openin(&f, a.c_str(), &eof), 1);
    getc(f);
    getc(f);
    EXPECT_EQ(yblof(f), 7);
    EXPECT_EQ(getc(f), '3');   // the position is kept
    fclose(f);
    EXPECT_EQ(yblof(nullptr), -1);
    remove(a.c_str());
}

TEST(Textfile, FirenameNeverRenamesOverAnExistingFile)
{
    std::string a = scratch("orna"), b = scratch("ornb");
    remove(b.c_str());
    putfile(a, "1234567");
    EXPECT_EQ(firename(a.c_str(), b.c_str()), 1);
    EXPECT_EQ(getfile(b), "1234567");
    putfile(a, "other");
    EXPECT_EQ(firename(a.c_str(), b.c_str()), 0);   // never over an existing file
    EXPECT_EQ(getfile(a), "other");
    EXPECT_EQ(getfile(b), "1234567");
    EXPECT_EQ(fikill(a.c_str()), 1);
    EXPECT_EQ(fikill(b.c_str()), 1);
    EXPECT_EQ(fichexiste(b.c_str()), 0);
}

TEST(Textfile, EveryLineWriterEndsItsLineWithCrLfUnlessToldNot)
{
    std::string path = scratch("writers");
    FILE* f;
    openout(&f, path.c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ecriligne(f, "one"), 1);
    EXPECT_EQ(ecriligne(f, "t", "wo"), 1);
    EXPECT_EQ(ecriligne(f, "th", nullptr, "ree"), 1);
    EXPECT_EQ(ecriligne(f, "f", "o", "u", "r"), 1);
    EXPECT_EQ(ecriligz(0, f, "no end"), 1);
    EXPECT_EQ(ecriligz(1, f, "|", "x"), 1);
    EXPECT_EQ(ecriligz(0, f, "a", "b", "c"), 1);
    EXPECT_EQ(ecricrlf(f), 1);
    EXPECT_EQ(ecriligvide(f), 1);
    EXPECT_EQ(ecriligne(f, "\xE9\x80"), 1);
    fclose(f);
    EXPECT_EQ(getfile(path), "one\r\ntwo\r\nthree\r\nfour\r\nno end|x\r\nabc\r\n\r\n\xE9\x80\r\n");
    remove(path.c_str());
}

TEST(Textfile, EcrimultiWritesEachFieldAsALineAndBOrNothingAsAnEmptyOne)
{
    std::string path = scratch("multi");
    FILE* f;
    openout(&f, path.c_str());
    EXPECT_EQ(ecrimulti(f, "a,b,,B,"), 1);
    EXPECT_EQ(ecrimulti(f, " c , d"), 1);
    EXPECT_EQ(ecrimulti(f, 2, "x,"), 1);
    EXPECT_EQ(ecrimulti(f, 0, "never"), 1);
    EXPECT_EQ(ecrimulti(f, -1, "never"), 1);
    EXPECT_EQ(ecrimulti(f, ""), 1);
    fclose(f);
    // Fields "b" and "B" stand for empty lines, as does the empty field between two commas.
    EXPECT_EQ(getfile(path), "a\r\n\r\n\r\n\r\n c \r\n d\r\nx\r\nx\r\n");
    remove(path.c_str());
}

TEST(Textfile, EcrilisteWritesThePrefixAndEachTrimmedFieldAsALineAnewOrAppended)
{
    std::string path = scratch("liste");
    putfile(path, "old\r\n");
    EXPECT_EQ(ecriliste("k=", "1, 2 ,,3", 0, path.c_str()), 1);
    EXPECT_EQ(ecriliste(">", "z", 1, path.c_str()), 1);
    EXPECT_EQ(getfile(path), "k=1\r\nk=2\r\nk=\r\nk=3\r\n>z\r\n");
    remove(path.c_str());
}

TEST(Textfile, AjoutelifiAppendsOneLine)
{
    std::string path = scratch("ajout");
    putfile(path, "k=1\r\nk=2\r\nk=\r\nk=3\r\n>z\r\n");
    EXPECT_EQ(ajoutelifi(path.c_str(), "last"), 1);
    EXPECT_EQ(ajoutelifi(path.c_str(), "la", "st"), 1);
    EXPECT_EQ(getfile(path), "k=1\r\nk=2\r\nk=\r\nk=3\r\n>z\r\nlast\r\nlast\r\n");
    remove(path.c_str());
}

TEST(Textfile, WritersReportFailure)
{
    EXPECT_EQ(ecriligne(nullptr, "x"), 0);
    EXPECT_EQ(ecriligz(0, nullptr, "x"), 0);
    EXPECT_EQ(ecricrlf(nullptr), 0);
    EXPECT_EQ(ecrimulti(nullptr, "a,b"), 0);
    EXPECT_EQ(ecrimulti(nullptr, 2, "a,b"), 0);

    // A stream open for reading only refuses every byte.
    std::string path = scratch("readonly");
    putfile(path, "keep");
    FILE* f;
    byte eof;
    ASSERT_EQ(openin(&f, path.c_str(), &eof), 1);
    EXPECT_EQ(ecriligne(f, "x"), 0);
    EXPECT_EQ(ecriligne(f, "a", "b", "c", "d"), 0);
    EXPECT_EQ(ecrimulti(f, "a,b"), 0);
    // The source can be read, so the 0 comes from the target stream, which refuses the writing.
    EXPECT_EQ(recopierici(path.c_str(), f), 0);
    fclose(f);
    EXPECT_EQ(getfile(path), "keep");

    // Opening a file for writing does not create its directory, so each function given this path
    // fails at its target.
    const char* nodir = "tf_no_such_dir/file.txt";
    EXPECT_EQ(ajoutelifi(nodir, "x"), 0);
    EXPECT_EQ(ecriliste("p", "a,b", 0, nodir), 0);
    EXPECT_EQ(recopier(path.c_str(), nodir), 0);
    EXPECT_EQ(recopalafin(path.c_str(), nodir, 0), 0);
    EXPECT_EQ(recopiebien(path.c_str(), nodir, 1, 1), 0);
    EXPECT_EQ(fichexiste(nodir), 0);
    remove(path.c_str());
}

TEST(Textfile, RecopierCopiesEveryByteOverALongerTargetAndOntoItself)
{
    std::string a = scratch("cpa"), b = scratch("cpb");
    std::string bytes("x\0y\x1a\r\n\xFFz", 8);
    putfile(a, bytes);
    putfile(b, "old content that is longer");
    EXPECT_EQ(recopier(a.c_str(), b.c_str()), 1);
    EXPECT_EQ(getfile(b), bytes);
    EXPECT_EQ(recopier(a.c_str(), a.c_str()), 1);   // onto itself: nothing lost
    EXPECT_EQ(getfile(a), bytes);
    remove(a.c_str());
    remove(b.c_str());
}

TEST(Textfile, AFailedCopyLeavesTheTargetAndAnEmptySourceEmptiesIt)
{
    std::string a = scratch("cfa"), b = scratch("cfb");
    std::string bytes("x\0y\x1a\r\n\xFFz", 8);
    putfile(b, bytes);
    std::string missing = scratch("cpmissing");
    remove(missing.c_str());
    EXPECT_EQ(recopier(missing.c_str(), b.c_str()), 0);
    EXPECT_EQ(getfile(b), bytes);   // a failed copy leaves the target alone
    putfile(a, "");
    EXPECT_EQ(recopier(a.c_str(), b.c_str()), 1);
    EXPECT_EQ(getfile(b), "");
    remove(a.c_str());
    remove(b.c_str());
}

TEST(Textfile, RecopiericiAppendsEveryLineOfTheFileToTheOpenOne)
{
    std::string src = scratch("rici"), dst = scratch("ricidst");
    putfile(src, "a  \nb\r\rc");
    FILE* f;
    openout(&f, dst.c_str());
    ecriligne(f, "head");
    EXPECT_EQ(recopierici(src.c_str(), f), 1);
    EXPECT_EQ(recopierici(scratch("nothere").c_str(), f), 0);
    fclose(f);
    EXPECT_EQ(getfile(dst), "head\r\na\r\nb\r\n\r\nc\r\n");
    remove(src.c_str());
    remove(dst.c_str());
}

TEST(Textfile, AssurefinAppendsCrLfUnlessTheFileEndsWithItAndSkipsAMissingFile)
{
    std::string dst = scratch("afdst");
    struct { std::string before, after; } cases[] = {
        {"x\n", "x\n\r\n"}, {"x\r\n", "x\r\n"}, {"xy", "xy\r\n"}, {"\r\n", "\r\n"},
        {"", "\r\n"}, {"\n", "\n\r\n"}, {"abc\r", "abc\r\r\n"},
    };
    for (auto& c : cases) {
        putfile(dst, c.before);
        EXPECT_EQ(assurefin(dst.c_str()), 1);
        EXPECT_EQ(getfile(dst), c.after) << c.before.size();
    }
    std::string missing = scratch("afmissing");
    remove(missing.c_str());
    EXPECT_EQ(assurefin(missing.c_str()), 0);
    EXPECT_EQ(fichexiste(missing.c_str()), 0);
    remove(dst.c_str());
}

TEST(Textfile, RecopalafinAppendsTheLinesBehindACompleteLastLine)
{
    std::string src = scratch("raf"), dst = scratch("rafdst");
    putfile(src, "a\r\n\r\nb  \nc");
    putfile(dst, "x");
    EXPECT_EQ(recopalafin(src.c_str(), dst.c_str(), 0), 1);
    EXPECT_EQ(getfile(dst), "x\r\na\r\n\r\nb\r\nc\r\n");
    putfile(dst, "x\r\n");
    EXPECT_EQ(recopalafin(src.c_str(), dst.c_str(), 1), 1);
    EXPECT_EQ(getfile(dst), "x\r\na\r\nb\r\nc\r\n");
    remove(src.c_str());
    remove(dst.c_str());
}

TEST(Textfile, RecopalafinRefusesAMissingSourceOrTheTargetItself)
{
    std::string dst = scratch("rafrdst");
    putfile(dst, "x\r\na\r\nb\r\nc\r\n");
    EXPECT_EQ(recopalafin(scratch("rafnone").c_str(), dst.c_str(), 0), 0);
    EXPECT_EQ(getfile(dst), "x\r\na\r\nb\r\nc\r\n");
    EXPECT_EQ(recopalafin(dst.c_str(), dst.c_str(), 0), 0);   // onto itself: refused
    EXPECT_EQ(getfile(dst), "x\r\na\r\nb\r\nc\r\n");
    remove(dst.c_str());
}

TEST(Textfile, RecopiebienDropsEmptyLinesAndOnRequestRepeatsAndPrefixes)
{
    struct { std::string src; short repeats, prefixes; std::string dst; } cases[] = {
        {"a\r\nA\r\n\r\n  \r\na\r\nb\r\nb", 1, 0, "a\r\nb\r\n"},
        {"a\r\nA\r\nb\r\na", 1, 0, "a\r\nb\r\na\r\n"},
        {"a\r\nA\r\n\r\nb", 0, 0, "a\r\nA\r\nb\r\n"},
        {"ab\r\nabc\r\nABCD\r\nx\r\n  xy\r\nz", 0, 1, "ABCD\r\n  xy\r\nz\r\n"},
        {"ab\r\nab\r\nabc", 1, 1, "abc\r\n"},
        {"ab\r\nab\r\nabc", 0, 0, "ab\r\nab\r\nabc\r\n"},
        {"", 1, 1, ""},
        {"\r\n\r\n  \r\n", 1, 1, ""},
        {"only", 1, 1, "only\r\n"},
    };
    std::string src = scratch("rb"), dst = scratch("rbdst");
    for (auto& c : cases) {
        putfile(src, c.src);
        putfile(dst, "old");
        EXPECT_EQ(recopiebien(src.c_str(), dst.c_str(), c.repeats, c.prefixes), 1);
        EXPECT_EQ(getfile(dst), c.dst) << c.src;
    }
    remove(src.c_str());
    remove(dst.c_str());
}

TEST(Textfile, RecopiebienLeavesTheTargetForAMissingSourceOrTheSameFile)
{
    std::string dst = scratch("rbkdst");
    putfile(dst, "keep\r\n");
    EXPECT_EQ(recopiebien(scratch("rbnone").c_str(), dst.c_str(), 1, 1), 0);
    EXPECT_EQ(getfile(dst), "keep\r\n");
    EXPECT_EQ(recopiebien(dst.c_str(), dst.c_str(), 1, 1), 0);
    EXPECT_EQ(getfile(dst), "keep\r\n");
    remove(dst.c_str());
}

TEST(Textfile, FilesAreEqualLineByLineIgnoringCaseTrailingBlanksAndLineEnds)
{
    struct { std::string a, b; byte same; } cases[] = {
        {"abc\r\nDef\r\n", "ABC\r\ndef\r\n", 1},
        {"abc  \r\nx", "abc\nx\r\n", 1},
        {"a\rb\r", "a\r\nb\n\r", 1},
        {"", "", 1},
        {"a\r\n", "a\r\nb\r\n", 0},
        {"a\r\n", "a\r\n\r\n", 0},
        {"a\r\nb", "a\r\nc", 0},
        {"\xE9", "\xC9", 0},
    };
    std::string a = scratch("eqa"), b = scratch("eqb");
    for (auto& c : cases) {
        putfile(a, c.a);
        putfile(b, c.b);
        EXPECT_EQ(fiseqegaux(a.c_str(), b.c_str()), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(fiseqegaux(b.c_str(), a.c_str()), c.same) << c.b << " / " << c.a;
    }
    remove(a.c_str());
    remove(b.c_str());
}

TEST(Textfile, AFileThatDoesNotOpenEqualsNothingNotEvenAnotherMissingOne)
{
    std::string a = scratch("eqe");
    putfile(a, "");
    std::string m1 = scratch("eqm1"), m2 = scratch("eqm2");
    remove(m1.c_str());
    remove(m2.c_str());
    EXPECT_EQ(fiseqegaux(a.c_str(), m1.c_str()), 0);
    EXPECT_EQ(fiseqegaux(m1.c_str(), a.c_str()), 0);
    EXPECT_EQ(fiseqegaux(m1.c_str(), m2.c_str()), 0);
    remove(a.c_str());
}

TEST(Textfile, LineCountsCountEveryReadingOrTheNonEmptyOnesAndNoneForAMissingFile)
{
    struct { std::string bytes; int all, nonempty; } cases[] = {
        {"x", 1, 1}, {"\r\n", 1, 0}, {"", 0, 0}, {"a\r\n\r\nb", 3, 2}, {"a\r\n   \r\nb\r\n", 3, 2},
        {"\n\n\n", 3, 0}, {"a\n\rb\r\n", 2, 2},
    };
    std::string path = scratch("count");
    for (auto& c : cases) {
        putfile(path, c.bytes);
        EXPECT_EQ(nombrelifinor(path.c_str()), c.all) << c.bytes;
        EXPECT_EQ(nombrelifinonvi(path.c_str()), c.nonempty) << c.bytes;
    }
    remove(path.c_str());
    EXPECT_EQ(nombrelifinor(path.c_str()), 0);
    EXPECT_EQ(nombrelifinonvi(path.c_str()), 0);
}

TEST(Textfile, EcrasefiRemovesTheFileWhetherItExistedOrNot)
{
    std::string path = scratch("wipe.txt");
    const char* zname = "zzzzzzz.zzz";   // the second name of tf_wipe.txt
    remove(path.c_str());
    remove(zname);
    EXPECT_EQ(ecrasefi(path.c_str()), 1);   // absent: created, covered, renamed, removed
    EXPECT_EQ(fichexiste(path.c_str()), 0);
    EXPECT_EQ(fichexiste(zname), 0);

    putfile(path, "secret data\r\nline two\r\n");
    EXPECT_EQ(ecrasefi(path.c_str()), 1);
    EXPECT_EQ(fichexiste(path.c_str()), 0);
    EXPECT_EQ(fichexiste(zname), 0);
}

TEST(Textfile, EcrasefiWithTheSecondNameTakenCoversTheFileAndKeepsItUnderItsName)
{
    std::string path = scratch("wipe2.txt");
    const char* zname = "zzzzzzzz.zzz";   // the second name of tf_wipe2.txt
    const std::string secret = "secret data that must not stay";
    putfile(path, secret);
    putfile(zname, "unrelated");
    EXPECT_EQ(ecrasefi(path.c_str()), 0);
    std::string covered = getfile(path);
    std::string expect;
    for (int i = 0; i < ((int)secret.size() + 3) / 6 + 1; i++) expect += "===>\r\n";
    EXPECT_EQ(covered, expect);
    EXPECT_EQ(getfile(zname), "unrelated");
    remove(zname);
    remove(path.c_str());
}

TEST(Textfile, EcrasefiRemovesAFileAlreadyNamedWithZsOnly)
{
    const char* zname = "zzzzzzzzz.zzz";
    putfile(zname, "abc");
    EXPECT_EQ(ecrasefi(zname), 1);
    EXPECT_EQ(fichexiste(zname), 0);
}

TEST(Textfile, EkrazefiRemovesTheFileUnderItsOwnNameWhetherItExistedOrNot)
{
    std::string path = scratch("wipe4.txt");
    putfile(path, "more secrets");
    EXPECT_EQ(ekrazefi(path.c_str()), 1);
    EXPECT_EQ(fichexiste(path.c_str()), 0);
    EXPECT_EQ(ekrazefi(path.c_str()), 1);   // absent: created and removed
    EXPECT_EQ(fichexiste(path.c_str()), 0);
}

TEST(Textfile, SecureDeletionInAMissingFolderFails)
{
    EXPECT_EQ(ecrasefi("tf_no_such_dir/x.txt"), 0);
    EXPECT_EQ(ekrazefi("tf_no_such_dir/x.txt"), 0);
}

TEST(Textfile, CopyThenWipeRemovesOnlyASourceCopiedWholeToAnotherFile)
{
    std::string src = scratch("cks"), dst = scratch("ckd");
    const char* zsrc = "zzzzzz";   // the second name of tf_cks
    for (int form = 0; form < 2; form++) {
        byte (*op)(const char*, const char*) = form == 0 ? recopikillrenokseq : recopikillokseq;
        putfile(src, "one\r\ntwo\r\n");
        remove(dst.c_str());
        EXPECT_EQ(op(src.c_str(), dst.c_str()), 1) << form;
        EXPECT_EQ(getfile(dst), "one\r\ntwo\r\n");
        EXPECT_EQ(fichexiste(src.c_str()), 0);
        EXPECT_EQ(fichexiste(zsrc), 0);

        // No copy: the source stays.
        putfile(src, "keep\r\n");
        EXPECT_EQ(op(src.c_str(), "tf_no_such_dir/copy"), 0) << form;
        EXPECT_EQ(getfile(src), "keep\r\n");
        // The same file under the same or another name: never wiped.
        EXPECT_EQ(op(src.c_str(), src.c_str()), 0);
        EXPECT_EQ(op(src.c_str(), ("./" + src).c_str()), 0);
        EXPECT_EQ(getfile(src), "keep\r\n");
        // A missing source copies nothing and wipes nothing.
        remove(src.c_str());
        EXPECT_EQ(op(src.c_str(), dst.c_str()), 0);
        EXPECT_EQ(fichexiste(src.c_str()), 0);
    }
    remove(dst.c_str());
}
