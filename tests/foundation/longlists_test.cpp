// Tests of lists longer than a 16-bit position counts, of constant-time appends and of the sort order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/lichavo.h"
#include "foundation/paralivo.h"

namespace {

// Follows the nodes from head instead of asking for positions, so elements past position 32767 are
// seen too. The texts are copied, so the result stays valid when the list later changes or goes
// away.
std::vector<std::string> texts(const lichavo& l) {
    std::vector<std::string> out;
    for (const lichavo::lichanode* p = l.head; p; p = p->next) out.emplace_back(p->text);
    return out;
}

// The order that sorted insertion gives: each text, taken from the front, inserted at its sorted place.
std::vector<std::string> insertionorder(const std::vector<std::string>& items, short mode) {
    // The mode is set while the list is still empty, so that every insertion is placed under the
    // same order.
    lichavo l;
    l.settrimode(mode);
    for (const std::string& s : items) l.pinsert(s.c_str());
    return texts(l);
}

// Appends the items in their given order and sorts once at the end. For the same items and mode,
// the result must match insertionorder exactly, including the order among equal keys.
std::vector<std::string> sorted(const std::vector<std::string>& items, short mode) {
    lichavo l;
    l.settrimode(mode);
    for (const std::string& s : items) l.padd(s.c_str());
    l.trialpha();
    return texts(l);
}

// Tests the length only: "7" gives 1, "42" and "end" give 0. Checking s[0] first keeps an empty
// text from being read past its terminator.
byte onedigit(const char* s) { return s[0] && !s[1] ? 1 : 0; }

// n filler lines that sort before every key of the tests ("a" lines), then the lines given.
void fillthen(paralivo& p, int n, const std::vector<std::string>& after) {
    // Numbering starts at 0, so "a0" is at position 1 and the first line of after lands at
    // position n + 1.
    for (int i = 0; i < n; i++) p.padd(("a" + std::to_string(i) + "=filler").c_str());
    for (const std::string& s : after) p.padd(s.c_str());
}

}  // namespace

TEST(LongLists, TheSortGivesTheOrderOfSortedInsertion) {
    struct Case {
        const char* label;
        short mode;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"empty", 0, {}},
        {"one", 0, {"x"}},
        {"case variants", 0, {"b", "A", "a", "C", "B", "c", "a"}},
        {"equal keys keep reverse order", 0, {"k=1", "K=2", "k=3", "j", "K=4"}},
        {"already ascending", 0, {"a", "b", "c", "d", "e"}},
        {"descending", 0, {"e", "d", "c", "b", "a"}},
        {"high bytes and blanks", 0, {"\xe9", "z", " a", "_", "Z", "", "\xe9", "  "}},
        {"prefixes", 0, {"ab", "a", "abc", "A", "AB", ""}},
        {"natural order", 1, {"x10", "x9", "X9", "x010", "x1", "9", "10", "09"}},
        {"every pair equal", 2, {"c", "a", "b", "a"}},
        {"negative mode", -1, {"1", "2", "3"}},
    };
    // No expected order is written down: sorted insertion is the reference, so a case only needs
    // its items and mode.
    for (const Case& c : cases) EXPECT_EQ(sorted(c.items, c.mode), insertionorder(c.items, c.mode)) << c.label;

    // Random lists from a small alphabet give many runs of equal texts and case variants.
    srand(14);
    // An array of single characters has no terminator, so sizeof is exactly the number of choices
    // and no NUL is ever drawn.
    const char alphabet[] = {'a', 'A', 'b', 'B', '0', '1', '9', ' ', '=', '\xe9'};
    for (int round = 0; round < 300; round++) {
        std::vector<std::string> items(static_cast<size_t>(rand() % 200));
        for (std::string& s : items)
            for (int k = rand() % 4; k > 0; k--) s += alphabet[rand() % sizeof alphabet];
        for (short mode = 0; mode <= 2; mode++)
            ASSERT_EQ(sorted(items, mode), insertionorder(items, mode)) << round << " mode " << mode;
    }
}

// Every change of the chain keeps the last node where an append finds it.
TEST(LongLists, AppendsFollowEveryChangeOfTheChain) {
    srand(7);
    lichavo l, other;
    // The model holds the expected content. Where the place or survival of elements depends on the
    // list's own comparisons, it is reloaded from the list, and that step then checks only that
    // the next append lands last.
    std::vector<std::string> model;
    for (int step = 0; step < 4000; step++) {
        std::string s = std::to_string(rand() % 50);
        switch (rand() % 12) {
        case 0: l.pinsert(s.c_str()); model = texts(l); break;
        case 1: l.ppush(s.c_str()); model.insert(model.begin(), s); break;
        case 2: delete[] l.pop(); if (!model.empty()) model.erase(model.begin()); break;
        case 3: l.killast(); if (!model.empty()) model.pop_back(); break;
        case 4: {
            // Runs from 0 to size + 1, so both positions just outside the list are tried; they
            // must remove nothing. Positions count from 1, hence the n - 1 in the model.
            short n = static_cast<short>(rand() % (model.size() + 2));
            l.kill(n);
            if (n >= 1 && static_cast<size_t>(n) <= model.size()) model.erase(model.begin() + (n - 1));
            break;
        }
        case 5: {
            // A position past the end must act as an append: with 4 elements and n = 7, min(6, 4)
            // puts the text at the end.
            short n = static_cast<short>(1 + rand() % (model.size() + 3));
            l.pinsert(n, s.c_str());
            model.insert(model.begin() + std::min(static_cast<size_t>(n - 1), model.size()), s);
            break;
        }
        case 6: if (rand() % 8 == 0) { l.trialpha(); model = texts(l); } break;
        case 7: l.inversion(); model = std::vector<std::string>(model.rbegin(), model.rend()); break;
        // The model gains one text per merge, which holds only if mergeclean leaves other empty
        // for the next step.
        case 8: other.padd(s.c_str()); l.mergeclean(other); model.push_back(s); break;
        // Two swaps cancel out, so the model stays as it is unless the cleaning calls also run.
        case 9: l.swapwith(other); l.swapwith(other); if (rand() % 20 == 0) { l.killvides(); l.killdoubles(); l.maxunevide(); model = texts(l); } break;
        case 10: if (rand() % 30 == 0) { l.clear(); model.clear(); } break;
        default: {
            // The elements of one digit leave for other, in order.
            std::vector<std::string> gone, kept;
            for (const std::string& t : model) (t.size() == 1 ? gone : kept).push_back(t);
            l.movesi(other, onedigit);
            EXPECT_EQ(texts(other), gone);
            other.clear();
            model = kept;
            break;
        }
        }
        // The append after each operation is the real check: a stale last node would lose "end" or
        // hang it in the wrong place.
        l.padd("end");
        model.push_back("end");
        ASSERT_EQ(texts(l), model) << "step " << step;
    }
}

TEST(LongLists, PositionsPastTheShortRangeAreAbsentNotANeighbour) {
    lichavo l;
    // Line i sits at position i, so each text tells its own position.
    for (int i = 1; i <= 40000; i++) l.padd(("line" + std::to_string(i)).c_str());
    EXPECT_EQ(l.trouvexact("line32767"), 32767);
    // 0 means no position. Squeezed into 16 bits, 32768 would become -32768, which names no
    // element.
    EXPECT_EQ(l.trouvexact("line32768"), 0);
    EXPECT_EQ(l.trouvexact("line40000"), 0);
    EXPECT_EQ(l.trouvedeb("line39999"), 0);
    EXPECT_EQ(l.paddone("line40000"), 0) << "the element exists, past the range or not";

    lichavo copy, prefixed;
    copy.mergekeep(l);
    EXPECT_EQ(texts(copy), texts(l));
    paralivo p;
    p.mergekeep(l);
    p.giveall(">", prefixed);
    ASSERT_EQ(texts(prefixed).size(), 40000u);
    EXPECT_EQ(texts(prefixed).back(), ">line40000");
}

TEST(LongLists, KeysPastTheShortRangeReadTheirOwnLine) {
    paralivo p;
    // The four keys take positions 40001 to 40004, all beyond what a short can hold.
    fillthen(p, 40000, {"ver=3.3", "top=45", "tps1=77", "gv1:A=ABC"});
    gstring v;
    EXPECT_EQ(p.getival("top"), 45);
    EXPECT_EQ(p.getival("tps1"), 77);
    EXPECT_EQ(p.getparam(v, "ver"), 0) << "no 16-bit position for that line";
    EXPECT_STREQ(v.text, "3.3");
    p.getparam(v, "gv1:A");
    EXPECT_STREQ(v.text, "ABC");
    EXPECT_EQ(p.paramexiste("ver"), 1);
    EXPECT_EQ(p.xipara("ver"), 0);
    EXPECT_EQ(p.conombre("top"), 1);
    // v still holds "ABC" here, so this also checks that a missing key empties the result.
    p.getparam(v, "missing");
    EXPECT_STREQ(v.text, "");

    // Setting replaces the line in place; removing removes it; neither touches a neighbour.
    p.setparam("top", "46");
    p.addival("tps1", 3);
    EXPECT_EQ(p.conombre("top"), 1);
    EXPECT_EQ(p.getival("top"), 46);
    EXPECT_EQ(p.getival("tps1"), 80);
    p.killparam("ver");
    EXPECT_EQ(p.paramexiste("ver"), 0);
    std::vector<std::string> lines = texts(p);
    // 40004 lines less the removed "ver". The size is asserted first because the checks below
    // index the vector directly.
    ASSERT_EQ(lines.size(), 40003u);
    // Index 32766 is position 32767, the last one a short holds, where a clamped position would
    // have done its damage.
    EXPECT_EQ(lines[32766], "a32766=filler");
    EXPECT_EQ(lines[40000], "top=46");
    EXPECT_EQ(lines[40001], "tps1=80");
}

TEST(LongLists, AKeyOnTheLastShortPositionHasItAndTheNextHasNone) {
    paralivo p;
    fillthen(p, 32765, {"top=45", "ver=3.3", "tps1=77"});  // lines 32,766, 32,767 and 32,768
    struct Case {
        const char* key;
        short position;
        const char* value;
    };
    // The last key has position 0 yet still gives its value, so a 0 from getparam does not prove
    // the key absent.
    const Case cases[] = {{"top", 32766, "45"}, {"ver", 32767, "3.3"}, {"tps1", 0, "77"}};
    for (const Case& c : cases) {
        gstring v;
        EXPECT_EQ(p.xipara(c.key), c.position) << c.key;
        EXPECT_EQ(p.getparam(v, c.key), c.position) << c.key;
        EXPECT_STREQ(v.text, c.value) << c.key;
    }
}

TEST(LongLists, TheFirstLinesOfManyKeysReadAsTheWholeList) {
    paralivo p;
    for (const char* l : {"  gv=1", "gv10=5", "GV=2", "gv =3", "a=b=c", "a=x", "=empty", "ver=3.3", "  VER=9",
                          "noequals", "k", "usr = z", "usr=y", "\xe9t\xe9=1", "\xc9T\xc9=2"})
        p.padd(l);
    lichavo names;
    // The names vary in case, blanks and an inner "=", and some match no line.
    for (const char* n : {"gv", "GV10", "gv ", "a=b", "a", "", "ver", "missing", " ver", "usr", "usr ", "\xe9t\xe9",
                          "\xc9T\xc9", "k"})
        names.padd(n);
    paralivo first;
    p.premieres(first, names);
    gstring whole, part;
    for (const lichavo::lichanode* n = names.head; n; n = n->next) {
        p.getparam(whole, n->text);
        first.getparam(part, n->text);
        EXPECT_STREQ(part.text, whole.text) << "[" << n->text << "]";
        EXPECT_EQ(first.paramexiste(n->text), p.paramexiste(n->text)) << "[" << n->text << "]";
    }
    // At most one line per name is kept, however many lines share a key.
    EXPECT_LE(first.effectif(), names.effectif());

    srand(3);
    const char alphabet[] = {'a', 'A', 'b', ' ', '='};
    for (int round = 0; round < 200; round++) {
        paralivo lines;
        lichavo keys;
        // Gives 0 to most - 1 characters, so empty lines and empty keys occur too.
        auto word = [&](int most) {
            std::string s;
            for (int k = rand() % most; k > 0; k--) s += alphabet[rand() % sizeof alphabet];
            return s;
        };
        for (int i = rand() % 30; i > 0; i--) lines.padd(word(6).c_str());
        for (int i = rand() % 10; i > 0; i--) keys.padd(word(3).c_str());
        // The target starts empty each round, while whole and part are reused, so each getparam
        // must overwrite the previous value.
        paralivo got;
        lines.premieres(got, keys);
        for (const lichavo::lichanode* n = keys.head; n; n = n->next) {
            lines.getparam(whole, n->text);
            got.getparam(part, n->text);
            ASSERT_STREQ(part.text, whole.text) << round << " [" << n->text << "]";
        }
    }
}
