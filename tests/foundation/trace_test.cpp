// Tests of the scratch pool and its producers, the message bracket, key decoding, FNTEX and the trace formatters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/gstring.h"
#include "foundation/trace.h"

namespace {

// Exercises the pool of scratch texts by calling its producers and then walking the list from
// _lichawi.head, where the newest text sits first. The pool, its stack of marks and the message
// depth are globals that outlive a test, so the tests that count nodes begin with wiraz, and set
// the depth or clear the marks where a leftover would change the result. The later tests run key
// decoding, FNTEX conversion and the trace formatters on fixed inputs.
int poolsize() {
    int n = 0;
    for (const lichavo::lichanode* p = _lichawi.head; p; p = p->next) n++;
    return n;
}

// Key codes served one by one to the decoder.
const int* keyqueue = nullptr;
// The decoder takes a plain function without context, so the queue is a file-level pointer that a
// test must set before each decoding.
int readkey() { return *keyqueue++; }

}  // namespace

TEST(Trace, ProducersFormatTheirTexts) {
    wiraz();
    struct Case {
        const char* got;
        const char* want;
    };
    // Every producer runs while this array is built, so all the texts must stay valid together
    // until the loop compares them. The number producers pad with zeros and keep the last digits:
    // fnc2(123) gives "23" and fnc4(-5) gives "-005". The aligners pad but never cut, so width 2
    // leaves "abcdef" whole.
    const Case cases[] = {
        {wi(-42), "-42"},
        {wivg(17), "17,"},
        {wicara('Q'), "Q"},
        {fnc2(7), "07"},
        {fnc2(123), "23"},
        {fnc2(-5), "-5"},
        {fnc4(-5), "-005"},
        {fnc4(123456), "3456"},
        {fnc4(42), "0042"},
        {wigauche(5, "ab"), "ab   "},
        {widroite(5, "ab"), "   ab"},
        {wigauche(2, "abcdef"), "abcdef"},
        {widroite(2, "abcdef"), "abcdef"},
        {widroite(-3, "x"), "x"},
        {wizo("a"), "a"},
        {wizo("a", "bc"), "abc"},
        {wizo("a", "", "c"), "ac"},
        {wiselon(1, "yes", "no"), "yes"},
        {wiselon(0, "yes", "no"), "no"},
        {wizobis(4, "w", "x", "", "yz"), "wxyz"},
        {wizobis(0), ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.got, c.want);
    // One node per case: even wiselon, which only picks a text, and the empty wizobis(0) add a
    // node.
    EXPECT_EQ(poolsize(), (int)(sizeof cases / sizeof cases[0]));
}

TEST(Trace, EachTextIsThePoolsNewestWhenMadeAndStaysValidWhileThePoolHoldsIt) {
    wiraz();
    const char* first = wi(-42);
    char* z = wizotemp(10);
    EXPECT_EQ(_lichawi.head->text, z);
    std::memset(z, 'k', 10);
    // The terminator goes at index 10, so wizotemp(10) has to provide eleven bytes.
    z[10] = 0;
    EXPECT_STREQ(first, "-42");
    EXPECT_STREQ(wicara(0), "");
    wiraz();
    EXPECT_EQ(poolsize(), 0);
}

TEST(Trace, MarksFreeWhatWasMadeSince) {
    wiraz();
    char* keep = wi(1);
    wimemo();
    wi(2);
    wizo("x", "y");
    fnc2(3);
    EXPECT_EQ(poolsize(), 4);
    // Goes back to the size at the mark: 4 texts become 1, and the survivor is the node made
    // before wimemo.
    wireset();
    EXPECT_EQ(poolsize(), 1);
    EXPECT_EQ(_lichawi.head->text, keep);
    EXPECT_STREQ(keep, "1");
}

TEST(Trace, NestedMarksUnwindInOrder) {
    wiraz();
    wi(1);
    wimemo();
    wi(10);
    wimemo();
    wi(20);
    wi(21);
    // The marks were set at sizes 1 and 2, so the two resets take the pool from 4 to 2 and then to
    // 1.
    wireset();
    EXPECT_EQ(poolsize(), 2);
    EXPECT_STREQ(_lichawi.head->text, "10");
    wireset();
    EXPECT_EQ(poolsize(), 1);
}

TEST(Trace, AResetWithoutAMarkFreesNothing) {
    wiraz();
    // A mark left by an earlier test would give wireset a size to go back to and could empty this
    // pool.
    _gpilewi.clear();   // no mark left over
    wi(1);
    wi(30);
    wireset();
    EXPECT_EQ(poolsize(), 2);
}

TEST(Trace, WirestKeepsTheOldestTextsUpToItsCount) {
    wiraz();
    wi(1);
    wi(30);
    wirest(5);
    EXPECT_EQ(poolsize(), 2);
    wirest(1);
    EXPECT_EQ(poolsize(), 1);
    EXPECT_STREQ(_lichawi.head->text, "1");   // the oldest text is the one kept
    // A negative count acts as zero, and the wiraz that follows must accept an empty pool.
    wirest(-3);
    EXPECT_EQ(poolsize(), 0);
    wiraz();
    EXPECT_EQ(poolsize(), 0);
}

TEST(Trace, MessageBracketEmptiesOnlyTheOutermostMessage) {
    wiraz();
    // The depth is global; starting from 0 makes the next begin the outermost one.
    _wiprofondeur = 0;
    wi(99);
    wimessagedebut();   // a new message: the previous one's texts go
    EXPECT_EQ(poolsize(), 0);
    char* outer = wizo("outer text");
    {
        // A message box inside the handler delivers another message to the window procedure.
        wigardemessage inner;
        EXPECT_EQ(_wiprofondeur, 2);
        EXPECT_STREQ(outer, "outer text");
        EXPECT_EQ(poolsize(), 1);
        wi(5);
    }
    EXPECT_EQ(_wiprofondeur, 1);
    EXPECT_STREQ(outer, "outer text");
    // The nested bracket neither emptied the pool on entry nor took its own text away on exit, so
    // both texts are still there.
    EXPECT_EQ(poolsize(), 2);
    wimessagefin();
    EXPECT_EQ(_wiprofondeur, 0);
    {
        wigardemessage next;
        EXPECT_EQ(poolsize(), 0);
    }
    wimessagefin();   // an extra end does not unbalance later messages
    EXPECT_EQ(_wiprofondeur, 0);
}

TEST(Trace, AKeyIsDecodedFromOneOrTwoCodesAndUpperCasedOnRequest) {
    struct Case {
        int keys[2];
        short upper;
        short want;
        int consumed;
    };
    // A first code of 0 adds 1000 to the second and 224 adds 4000, so 224 then 72 gives 4072.
    // Upper-casing skips such pairs: 0 then 'a' stays 1097 although it is requested.
    const Case cases[] = {
        {{'a', 0}, 1, 'A', 1},      {{'a', 0}, 0, 'a', 1},       {{'z', 0}, 1, 'Z', 1},
        {{'1', 0}, 1, '1', 1},      {{224, 72}, 1, 4072, 2},     {{0, 59}, 0, 1059, 2},
        {{0, 'a'}, 1, 1000 + 'a', 2}, {{233, 0}, 1, 233, 1},
    };
    for (const Case& c : cases) {
        keyqueue = c.keys;
        EXPECT_EQ(lectouchemieux(readkey, c.upper), c.want) << c.keys[0];
        // The distance the queue moved shows that a second code is read only after a 0 or 224
        // prefix.
        EXPECT_EQ(keyqueue - c.keys, c.consumed);
    }
}

TEST(Trace, TouchemajuUpperCasesOnlyLettersAndOnlyOnRequest) {
    EXPECT_EQ(touchemaju('q', 1), 'Q');
    EXPECT_EQ(touchemaju('q', 0), 'q');
    EXPECT_EQ(touchemaju('@', 1), '@');
}

TEST(Trace, TraitefntexConvertsExpressions) {
    struct Case {
        const char* in;
        const char* out;
        byte ok;
    };
    // Text that does not start with FNTEX is copied as is. Inside the brackets a quoted text is
    // copied, xvg gives a comma and a vi item gives nothing. On failure the part already converted
    // stays in the output, as with "ab" when the closing bracket is absent.
    const Case cases[] = {
        {"plain text", "plain text", 1},
        {"FNTEX(\"ab\",xvg,\"cd\")", "ab,cd", 1},
        {"  fntex( \"ab\" , XVG , \"cd\" )", "ab,cd", 1},
        {"FNTEX(\"ab\",vi(n))", "ab", 1},
        {"FNTEX(\"ab\"", "ab", 0},
        {"FNTEX(\"ab", "", 0},
        {"FNTEX(vi(n)", "", 0},
        {"FNTEX(xvg,xvg)", ",,", 1},
        {"FNTEX(\"a\",bad)", "a", 0},
        {"FNTEX()", "", 1},
        {"FNTEX(vi(n),\"x\")", "", 0},   // no separator is taken after a vi item
    };
    for (const Case& c : cases) {
        gstring out;
        // The old content proves that the output is replaced, even when the conversion fails.
        out.set("previous");
        EXPECT_EQ(traitefntex(out, c.in), c.ok) << c.in;
        EXPECT_STREQ(out.text, c.out) << c.in;
    }
}

TEST(Trace, FormattersReturnTheirArgumentAndWriteNothingElse) {
    const char* t = "title";
    EXPECT_EQ(diredate(t, 2026, 12, 19), t);
    EXPECT_EQ(dirint(t, 5, "x"), t);
    // A negative length, and below a list with an empty item and a trailing comma, must simply
    // return.
    diretrait(-4, '=');
    diretrait(30, '=');
    direlistea("list", "a, b,,c,");
}

TEST(Trace, DirecranWritesItsTextOnTheConsole) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(direcran(7, "on screen"), 7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "on screen\n");
}

TEST(Trace, TheTraceMarginIsKeptAsSet) {
    dhiresetmarge(4);
    EXPECT_EQ(dhiregetmarge(), 4);
}

TEST(Trace, ATraceClassStartsAtItsLevelUnblockedWithNothingWritten) {
    traclasse tc(1, 2);
    EXPECT_EQ(tc.niveau, 1);
    EXPECT_EQ(tc.bloque, 0);
    EXPECT_EQ(tc.ecrit, 0);
    EXPECT_TRUE(tc.lignes.isempty());
}
