// Round trip of every stored literal: the readable files against what the program holds.
#include "stored_literals.h"
#include "stored_literals_index.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "foundation/unscramble.h"

namespace {

// Parses the readable literal files independently and walks the result in step with the program's
// index of stored literals. Files are taken in the order of the source table and lines in file
// order, so entry i of the index must describe literal i of the parse. For each pair the test
// compares origin, name, array position and count, then unscrambles the stored text and compares
// it with the readable one.
struct plainliteral {
    std::string file;
    int line;
    std::string name;
    bool array;
    std::string text;
};

// The literal lines of one readable file, read here on their own so that the scrambler is checked.
std::vector<plainliteral> readliterals(const char* path) {
    std::vector<plainliteral> out;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) {
        ADD_FAILURE() << "cannot open " << path;
        return out;
    }
    std::string content;
    char buf[4096];
    // Binary reading in chunks keeps zero bytes and carriage returns; the loop ends at the first
    // read that returns nothing.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) content.append(buf, n);
    std::fclose(f);
    int number = 0;
    for (size_t at = 0; at < content.size();) {
        size_t end = content.find('\n', at);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(at, end - at);
        at = end + 1;
        // Counted before any line is skipped, so blank and comment lines keep the numbers equal to
        // those in the file.
        number++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        // The blank after the equals sign is part of the separator, so an empty text still needs
        // it. Only the first separator counts: "  foo[] = bar = x" gives the name "foo", array
        // set, and the text "bar = x".
        size_t eq = line.find("= ");
        if (eq == std::string::npos) {
            ADD_FAILURE() << path << ":" << number << ": no \"= \"";
            continue;
        }
        std::string name = line.substr(first, line.find_last_not_of(' ', eq - 1) + 1 - first);
        // A bare "[]" is too short to be an array and stays a name.
        bool array = name.size() > 2 && name.compare(name.size() - 2, 2, "[]") == 0;
        if (array) name.resize(name.size() - 2);
        out.push_back({path, number, name, array, line.substr(eq + 2)});
    }
    return out;
}

TEST(StoredLiterals, EveryLiteralOfTheFilesUnscramblesToItsText) {
    ASSERT_GE(lit_sources_count, 1);
    bool program = false;
    std::vector<plainliteral> plain;
    for (short i = 0; i < lit_sources_count; i++) {
        ASSERT_NE(lit_sources[i], nullptr);
        const char* tail = std::strrchr(lit_sources[i], '/');
        if (tail && std::strcmp(tail, "/program.lit") == 0) program = true;
        for (plainliteral& p : readliterals(lit_sources[i])) plain.push_back(p);
    }
    EXPECT_TRUE(program) << "resources/program.lit is not among the literal files";
    EXPECT_EQ(lit_sources[lit_sources_count], nullptr);

    // Entries per array, to check the counts and positions.
    std::map<std::string, short> entries;
    // The totals must be complete before the comparison below, since the first entry of an array
    // already carries the count of all of them.
    for (const plainliteral& p : plain) {
        if (p.array) entries[p.name]++;
    }
    // This must stop the test on a mismatch, because the loop indexes the table by the parsed
    // size.
    ASSERT_EQ(lit_index_count, (short)plain.size());
    EXPECT_EQ(lit_index[lit_index_count].name, nullptr);
    std::map<std::string, short> seen;
    for (size_t i = 0; i < plain.size(); i++) {
        const plainliteral& p = plain[i];
        const storedliteral& s = lit_index[i];
        SCOPED_TRACE(p.file + ":" + std::to_string(p.line) + " " + p.name);
        ASSERT_NE(s.name, nullptr);
        EXPECT_STREQ(s.file, p.file.c_str());
        EXPECT_EQ(s.name, p.name);
        if (p.array) {
            // Entries of an array may be spread over the files: positions follow their order.
            EXPECT_EQ(s.entry, seen[p.name]++);
            ASSERT_NE(s.count, nullptr);
            EXPECT_EQ(*s.count, entries[p.name]);
        } else {
            EXPECT_EQ(s.entry, -1);
            EXPECT_EQ(s.count, nullptr);
        }
        const char* stored = *s.stored;
        EXPECT_EQ(std::strlen(stored), p.text.size());
        // Texts of one or two characters may equal their stored form; only the length and the
        // round trip are checked for them.
        if (p.text.size() >= 3) {
            EXPECT_NE(std::string(stored), p.text);
        }
        EXPECT_EQ(std::string(decryprivu(stored)), p.text);
    }
}

}  // namespace
