// Tests of the lattice keys: the path reader and normal-form writer against the path object, normal names and keys.
#include "engine/latticekeys.h"

#include "engine/lattice.h"
#include "foundation/gstring.h"

#include <gtest/gtest.h>

#include <string>

using namespace latkeys;

namespace {

// The decompact normal text of a path as the path object writes it.
std::string bonchemintext(const char* path) {
    clavochemin chemin;
    chemin.setchemin(path);
    chemin.bonchemin();
    gstring out;
    chemin.givedecompacte(out);
    return out.adr();
}

// The same through the lattice keys: the path read into coordinates, then written in normal form.
std::string keystext(const char* path) {
    int x, y;
    bool clean;
    readpath(path, x, y, clean);
    std::string out;
    appendpath(out, x, y);
    return out;
}

}  // namespace

TEST(LatticeKeys, NormalFormWriterAgreesWithThePathObject) {
    struct {
        const char* path;
        const char* normal;
    } cases[] = {
        {"", ""},               {"ABD", "B"},         {"AC", "B"},           {"AD", ""},
        {"BDF", ""},            {"A2B3C", "ABBBB"},   {"EA", "F"},           {"FA", "AF"},
        {"FFA", "AFF"},         {"DDDAAA", ""},       {"BF", "A"},           {"CE", "D"},
        {"CA", "B"},            {"A9A3", "AAAAAAAAAAAA"}, {"A0B", "A"},      {"A,B", "A"},
        {":AB", ""},            {"abd", "B"},         {"cC", "CC"},          {"EEF", "EEF"},
        {"DDC", "CDD"},         {"EED", "DEE"},       {"BCC", "BCC"},        {"FFFE", "EFFF"},
        {"3A", "A"},            {"ACE", ""},          {"FB", "A"},           {"DEEE", "DEEE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keystext(c.path), c.normal) << c.path;
        EXPECT_EQ(bonchemintext(c.path), c.normal) << c.path;
    }
    // Every point of a wide square around the origin, reached by a path that is not normal.
    for (int x = -9; x <= 9; x++)
        for (int y = -9; y <= 9; y++) {
            std::string path(x >= 0 ? (size_t)x : 0, 'A');
            path.append(y >= 0 ? (size_t)y : 0, 'B');
            path.append(x < 0 ? (size_t)-x : 0, 'D');
            path.append(y < 0 ? (size_t)-y : 0, 'E');
            path.insert(0, "CF");   // a step and its opposite, in front
            EXPECT_EQ(keystext(path.c_str()), bonchemintext(path.c_str())) << x << "," << y;
        }
}

TEST(LatticeKeys, ReadsOnlyNormalNamesWithTheirKind) {
    struct {
        const char* text;
        bool normal;
        int x, y, kind;
    } cases[] = {
        {"", true, 0, 0, kpoint},      {"AAB", true, 2, 1, kpoint},    {"aab", true, 2, 1, kpoint},
        {"AFF", true, 3, -2, kpoint},  {"E:AB", true, 0, -1, kab},     {"E:af", true, 0, -1, kaf},
        {"CD:A", true, -2, 1, ksega},  {"B:B", true, 0, 1, ksegb},     {"F:C", true, 1, -1, ksegc},
        {"BA", false, 0, 0, 0},        {"AD", false, 0, 0, 0},         {"A2", false, 0, 0, 0},
        {"FA", false, 0, 0, 0},        {"AC", false, 0, 0, 0},         {"A:AC", false, 0, 0, 0},
        {"A:D", false, 0, 0, 0},       {"A:", false, 0, 0, 0},         {"A:ABX", false, 0, 0, 0},
        {"AAAAAAAAAB", true, 9, 1, kpoint}, {"AAAAAAAAA", true, 9, 0, kpoint},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        int x = 99, y = 99, kind = 99;
        ASSERT_EQ(normalname(text.data(), text.size(), x, y, kind), c.normal) << c.text;
        Key k = 0;
        EXPECT_EQ(normalkey(c.text, k), c.normal) << c.text;
        if (!c.normal) continue;
        EXPECT_EQ(x, c.x) << c.text;
        EXPECT_EQ(y, c.y) << c.text;
        EXPECT_EQ(kind, c.kind) << c.text;
        EXPECT_EQ(k, keyof(c.x, c.y, c.kind)) << c.text;
    }
    // Only the n characters given are read: a longer text with a suffix behind them is a point.
    int x, y, kind;
    EXPECT_TRUE(normalname("AB:AF", 2, x, y, kind));
    EXPECT_EQ(kind, kpoint);
}

TEST(LatticeKeys, KeysAreDistinctAndGiveBackTheirName) {
    // Neighbouring points and every kind: no two share a key, and each key gives back its parts.
    KeySet seen;
    const int edge = krange - 1;
    const int xs[] = {-edge, -2, -1, 0, 1, 2, edge}, ys[] = {-edge, -1, 0, 1, edge};
    for (int x : xs)
        for (int y : ys)
            for (int kind = kpoint; kind <= ksegc; kind++) {
                Key k = keyof(x, y, kind);
                EXPECT_TRUE(seen.insert(k)) << x << "," << y << "," << kind;
                EXPECT_EQ(keyx(k), x);
                EXPECT_EQ(keyy(k), y);
                EXPECT_EQ(keykind(k), kind);
            }
    EXPECT_FALSE(seen.insert(keyof(0, 0, kab)));
    EXPECT_TRUE(seen.count(keyof(edge, -edge, ksegb)));
    EXPECT_FALSE(seen.count(keyof(3, 0, kpoint)));
    EXPECT_FALSE(inrange(krange, 0));
    EXPECT_FALSE(inrange(0, -krange));
}

TEST(LatticeKeys, MapKeepsEveryValueThroughGrowth) {
    KeyMap<int> map;
    for (int i = 0; i < 1000; i++) map.at(keyof(i - 500, 3 * i, i % 6)) = i;
    size_t count = 0;
    map.each([&](Key k, int v) {
        count++;
        EXPECT_EQ(k, keyof(v - 500, 3 * v, v % 6));
    });
    EXPECT_EQ(count, 1000u);
    for (int i = 0; i < 1000; i++) {
        const int* v = map.find(keyof(i - 500, 3 * i, i % 6));
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(*v, i);
    }
    EXPECT_EQ(map.find(keyof(0, 1, 0)), nullptr);
    bool inserted = true;
    map.at(keyof(-500, 0, 0), &inserted) += 7;
    EXPECT_FALSE(inserted);
    EXPECT_EQ(*map.find(keyof(-500, 0, 0)), 7);
}
