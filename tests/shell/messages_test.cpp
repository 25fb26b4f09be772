// Tests of the message texts: their assembly from pieces and arguments, the language flag and the
// stored pieces themselves.
#include "shell/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "foundation/gstring.h"
#include "foundation/unscramble.h"
#include "shell/userparams.h"
#include "stored_literals.h"
#include "stored_literals_index.h"
#include "tests/shell/shell_testing.h"
#include "tests/testhelpers.h"

namespace {

class Messages : public ::testing::Test {
  protected:
    std::string build(byte english, short type, const char* a = "", const char* b = "") {
        _globish = english;
        gstring out;
        out.set("left over");
        createmsg(out, type, a, b);
        return out.text;
    }
};

size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

TEST_F(Messages, TypesThatNameNoMessageGiveTheEmptyText) {
    for (byte english : {0, 1}) {
        for (short type : {0, 16, 34, 32767, -1, -32768}) {
            EXPECT_EQ(build(english, type, "3", "42"), "") << "type " << type << " english " << (int)english;
        }
    }
}

TEST_F(Messages, PlainMessagesReadAsGiven) {
    struct {
        byte english;
        short type;
        const char* a;
        const char* b;
        const char* want;
    } cases[] = {
        {1, 1, "3", "", "Grid #3 is already in use.\n\nReload grid #3 ?"},
        {1, 4, "5", "", "Load Grid #5 ?"},
        {0, 6, "1251-1", "42", "Grille 1251-1\n42 cases."},
        {1, 6, "1805-10", "15", "Grid: 1805-10\n15 cells."},
        {0, 8, "", "", "Retour valeurs fixes?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(build(c.english, c.type, c.a, c.b), c.want) << "type " << c.type;
    }
}

// The French questions on a grid carry the number where the English ones do, around our own words.
TEST_F(Messages, FrenchGridQuestionsFramedByTheirPieces) {
    std::string first = decryprivu(lit_msg01fr[0]);
    std::string second = decryprivu(lit_msg01fr[1]);
    std::string third = decryprivu(lit_msg01fr[2]);
    EXPECT_EQ(build(0, 1, "4"), first + "4" + second + "\n\n" + third + "4 ?");
    std::string load = decryprivu(lit_msg04fr);
    EXPECT_EQ(build(0, 4, "2"), load + "2 ?");
    EXPECT_EQ(build(0, 4, "2"), load + "2 ?");   // the second unscrambling of a piece reads the same
}

// Each message's pieces joined by its separators: the number of line feeds and of pieces shows that
// the right separators stand in the right places.
TEST_F(Messages, SeparatorsBetweenThePieces) {
    struct {
        short type;
        const char* en;   // the expected skeleton: P a piece, B a blank, L a line feed
        const char* fr;
        const char* const* enpieces;
        const char* const* frpieces;
    } cases[] = {
        {2, "PBPLPBPBP", "PBPLPBPBP", lit_msg02en, lit_msg02fr},
        {3, "PBPLPBP", "PLPLPLPLP", lit_msg03en, lit_msg03fr},
        {10, "LPBPLPLP", "LPBPLPBPLP", lit_msg10en, lit_msg10fr},
        {11, "PLP", "PLPLP", lit_msg11en, lit_msg11fr},
        {12, "PLPLP", "PLPLP", lit_msg12en, lit_msg12fr},
    };
    for (const auto& c : cases) {
        for (byte english : {0, 1}) {
            const char* skeleton = english ? c.en : c.fr;
            const char* const* pieces = english ? c.enpieces : c.frpieces;
            std::string want;
            int k = 0;
            for (const char* s = skeleton; *s; s++) {
                if (*s == 'P') want += decryprivu(pieces[k++]);
                else want += *s == 'B' ? " " : "\n";
            }
            EXPECT_EQ(build(english, c.type), want) << "type " << c.type << " english " << (int)english;
        }
    }
    EXPECT_EQ(lit_msg02en_count, 5);
    EXPECT_EQ(lit_msg02fr_count, 5);
    EXPECT_EQ(lit_msg03en_count, 4);
    EXPECT_EQ(lit_msg03fr_count, 5);
    EXPECT_EQ(lit_msg10en_count, 4);
    EXPECT_EQ(lit_msg10fr_count, 5);
    EXPECT_EQ(lit_msg11en_count, 2);
    EXPECT_EQ(lit_msg11fr_count, 3);
    EXPECT_EQ(lit_msg12en_count, 3);
    EXPECT_EQ(lit_msg12fr_count, 3);
}

// The failed save and the unread file name the file between their first two pieces, the name kept whole
// whatever it holds; the unread file's further pieces follow on lines of their own.
TEST_F(Messages, FailedSaveNamesTheFile) {
    const std::string name = "C:\\Jeux\\Hexa zukv 50%.TXT";
    struct Case {
        short type;
        const char* const* en;
        const char* const* fr;
        short count;
    };
    for (const Case& c : {Case{13, lit_msg13en, lit_msg13fr, 2}, Case{14, lit_msg14en, lit_msg14fr, 4}}) {
        for (byte english : {0, 1}) {
            const char* const* pieces = english ? c.en : c.fr;
            std::string want = decryprivu(pieces[0]);
            want += name;
            want += decryprivu(pieces[1]);
            for (short k = 2; k < c.count; k++) {
                want += "\n";
                want += decryprivu(pieces[k]);
            }
            EXPECT_EQ(build(english, c.type, name.c_str()), want) << "type " << c.type << " english " << (int)english;
        }
    }
    EXPECT_EQ(lit_msg13en_count, 2);
    EXPECT_EQ(lit_msg13fr_count, 2);
    EXPECT_EQ(lit_msg14en_count, 4);
    EXPECT_EQ(lit_msg14fr_count, 4);
}

// Nothing can be saved: two sentences on two lines, the stored pieces in order, no argument shown.
TEST_F(Messages, NoFolderToSaveInIsTwoSentences) {
    std::string en = decryprivu(lit_msg15en[0]);
    en += "\n";
    en += decryprivu(lit_msg15en[1]);
    EXPECT_EQ(build(1, 15, "3", "42"), en);
    std::string fr = decryprivu(lit_msg15fr[0]);
    fr += " ";
    fr += decryprivu(lit_msg15fr[1]);
    fr += "\n";
    fr += decryprivu(lit_msg15fr[2]);
    EXPECT_EQ(build(0, 15, "3", "42"), fr);
    EXPECT_EQ(lit_msg15en_count, 2);
    EXPECT_EQ(lit_msg15fr_count, 3);
}

TEST_F(Messages, SolvedGridNamesItsNumberInPlaceOfThePlaceholder) {
    for (byte english : {0, 1}) {
        std::string piece = decryprivu(english ? lit_msg05en : lit_msg05fr);
        size_t at = lower(piece).find("zukv");
        ASSERT_NE(at, std::string::npos);
        for (const char* number : {"1", "5", "12", "9999"}) {
            std::string want = piece;
            want.replace(at, 4, number);
            want += "\n\n*** BRAVO ***";
            std::string got = build(english, 5, number);
            EXPECT_EQ(got, want) << number;
            EXPECT_EQ(lower(got).find("zukv"), std::string::npos) << number;
        }
    }
}

TEST_F(Messages, LanguageOfTheNextMessageFollowsTheFlag) {
    _globish = 1;
    gstring shown;
    createmsg(shown, ms_quitte, "", "");
    std::string english = shown.text;
    _globish = 1 - _globish;   // as "FR/EN" does
    gstring next;
    createmsg(next, ms_quitte, "", "");
    EXPECT_NE(std::string(next.text), english);
    EXPECT_EQ(std::string(next.text), decryprivu(lit_msg07fr));
    EXPECT_EQ(std::string(shown.text), english);   // a message already built stays as it is
    _globish = 1 - _globish;
    createmsg(next, ms_quitte, "", "");
    EXPECT_EQ(std::string(next.text), english);
}

TEST_F(Messages, EveryMessageHasTextInBothLanguagesAndTheyDiffer) {
    for (short type = 1; type <= 15; type++) {
        std::string fr = build(0, type, "3", "42");
        std::string en = build(1, type, "3", "42");
        EXPECT_GT(fr.size(), 10u) << "type " << type;
        EXPECT_GT(en.size(), 10u) << "type " << type;
        EXPECT_NE(fr, en) << "type " << type;
        EXPECT_EQ(fr.find("\n\n\n"), std::string::npos) << "type " << type;
        EXPECT_EQ(en.find("\n\n\n"), std::string::npos) << "type " << type;
    }
}

// Only the solved-grid pieces hold the placeholder, once each, so no other text shows it and the
// replacement leaves none behind. The scrambler's samples are test data, never shown.
TEST_F(Messages, NoStoredTextHoldsAStrayPlaceholder) {
    int withplaceholder = 0;
    for (short i = 0; i < lit_index_count; i++) {
        const storedliteral& s = lit_index[i];
        if (!std::strncmp(s.name, "sample", 6)) continue;
        std::string text = lower(decryprivu(*s.stored));
        bool solved = !std::strcmp(s.name, "msg05en") || !std::strcmp(s.name, "msg05fr");
        EXPECT_EQ(occurrences(text, "zukv"), solved ? 1u : 0u) << s.name << " " << s.entry;
        withplaceholder += solved;
    }
    EXPECT_EQ(withplaceholder, 2);
}

}  // namespace
