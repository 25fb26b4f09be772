// Tests of the rules pages on a recording surface: the background, the picture, every text with its face,
// size, style and colour, and the page number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/rec_drawobjects.h"
#include "foundation/unscramble.h"
#include "shell/drawsettings.h"
#include "shell/outputdevice.h"
#include "shell/rulespages.h"
#include "stored_literals.h"
#include "tests/shell/shell_testing.h"

namespace {

// Draws the nine rules pages into a recording device context and checks the recorded steps instead
// of pixels. The fixture points the global device _fenecrout at the recorder, pagereglaffi draws a
// page, and the tests read the steps by index, in drawing order, or filtered by kind: 'G'
// background, 'I' picture, 'T' text. Device and pictures are globals that outlive a test, so
// teardown restores or empties them.
claminibitmap* const kPictures[9] = {&_pagereg1, &_pagereg2, &_pagereg3, &_pagereg4, &_pagereg5,
                                     &_pagereg6, &_pagereg7, &_pagereg8, &_pagereg9};

struct RulesPagesRec : ::testing::Test {
    recsurface s;
    void SetUp() override {
        for (short n = 1; n <= 9; n++) recresource(n, 2364, 1771);
        _fenecrout.hdc = s.dc();
    }
    // The drawing objects and pictures made on the recording surface go with it.
    void TearDown() override {
        _moncrayon.clear();
        _mabrosse.clear();
        _mapolice.clear();
        for (claminibitmap* m : kPictures) m->clear();
    }
};

TEST_F(RulesPagesRec, PageIsCyanThenItsPictureOverTheClientAreaThenTextsAndItsNumberLast) {
    pagereglaffi(4);
    ASSERT_GE(s.steps.size(), 3u);
    const recstep& back = s.steps[0];
    ASSERT_EQ(back.kind, 'G');
    // Windows colour values run blue, green, red from the high byte, so this is full blue and
    // green without red.
    EXPECT_EQ(back.brush.colour, 0xffff00);
    EXPECT_EQ(back.pen.colour, 0xffff00);
    EXPECT_EQ(back.pen.width, 1);
    ASSERT_EQ(back.pts.size(), 5u);
    EXPECT_EQ(back.pts[0].x, 0);
    EXPECT_EQ(back.pts[0].y, 600);
    EXPECT_EQ(back.pts[2].x, 800);
    EXPECT_EQ(back.pts[2].y, 0);
    const recstep& picture = s.steps[1];
    ASSERT_EQ(picture.kind, 'I');
    EXPECT_EQ(picture.resource, 4);
    const int want[4][2] = {{0, 0}, {800, 600}, {0, 0}, {2364, 1771}}; // to, size, from, whole picture
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(picture.pts[k].x, want[k][0]) << k;
        EXPECT_EQ(picture.pts[k].y, want[k][1]) << k;
    }
    for (size_t k = 2; k < s.steps.size(); k++) EXPECT_EQ(s.steps[k].kind, 'T') << k;
    // The number: "4" in Helvetica, 10 mm (39 px at 100 dpi), italic, black, centred on (95, 70) mm.
    const recstep& number = s.steps.back();
    EXPECT_EQ(number.text, "4");
    EXPECT_EQ(number.font.face, "Helvetica");
    EXPECT_EQ(number.font.height, 39);
    EXPECT_EQ(number.font.charwidth, 13);
    EXPECT_EQ(number.font.italic, 1);
    EXPECT_EQ(number.textcolour, 0);
    EXPECT_EQ(number.opaque, 0);
    EXPECT_EQ(number.centred, 1);
    // 95 mm at 100 dpi is 374.02 pixels, cut to 374, right of the centre at 400. Upwards, 70 mm is
    // 275.59, cut to 275, and half the 39-pixel height, 19, centres the text on that point: y = 6.
    EXPECT_EQ(number.pts[0].x, 400 + 374); // 95 mm
    EXPECT_EQ(number.pts[0].y, 300 - 275 - 19);
}

TEST_F(RulesPagesRec, PictureIsLoadedOnItsFirstDisplayOnlyAndOnlyFromTheProgram) {
    // The list may already hold loads from earlier tests, so the checks count from its present
    // size.
    size_t before = _recloads.size();
    pagereglaffi(4);
    pagereglaffi(4);
    pagereglaffi(7);
    ASSERT_EQ(_recloads.size(), before + 2);
    EXPECT_EQ(_recloads[before], 4);
    EXPECT_EQ(_recloads[before + 1], 7);
    EXPECT_EQ(s.of('I').size(), 3u);
    // Out of range: the background and the number, no picture and no page text.
    s.steps.clear();
    pagereglaffi(10);
    EXPECT_EQ(_recloads.size(), before + 2);
    EXPECT_TRUE(s.of('I').empty());
    ASSERT_EQ(s.of('T').size(), 1u);
    EXPECT_EQ(s.of('T')[0].text, "10");
}

TEST_F(RulesPagesRec, NinePagesDrawAllTheirTextsInBlackWithTitlesAndRegisteredSigns) {
    int texts = 0, signs = 0, titles = 0;
    for (short k = 1; k <= 9; k++) {
        s.steps.clear();
        pagereglaffi(k);
        std::vector<recstep> t = s.of('T');
        ASSERT_FALSE(t.empty()) << k;
        for (const recstep& st : t) {
            EXPECT_EQ(st.textcolour, 0) << k << " " << st.text;
            EXPECT_EQ(st.opaque, 0) << k;
            if (st.text == "\xae") {
                signs++;
                EXPECT_EQ(st.font.face, "Times New Roman");
                EXPECT_EQ(st.font.height, 31); // 8 mm
                EXPECT_EQ(st.font.charwidth, 10);
                EXPECT_EQ(st.centred, 1);
            } else if (st.font.height == 94) { // 24 mm
                titles++;
                EXPECT_EQ(st.text, decryprivu(lit_rules_title));
                EXPECT_EQ(st.font.face, decryprivu(lit_rules_titleface));
                EXPECT_EQ(st.font.weight, 650);
                EXPECT_EQ(st.font.italic, 1);
            }
        }
        texts += (int)t.size() - 1; // less the page number
    }
    // The title text also serves as page 5's caption, but titles are counted by their 94-pixel
    // height, so nine means the caption has another height.
    EXPECT_EQ(titles, 9);
    EXPECT_EQ(signs, 9);
    // Nine pages record 157 texts; less 9 page numbers and 9 signs, 139 remain.
    EXPECT_EQ(texts - signs, 139);
}

TEST_F(RulesPagesRec, BodyTextsUseTheBodyFaceFiveMillimetresHighAndLeftAligned) {
    pagereglaffi(3);
    std::string body = decryprivu(lit_rules_bodyface);
    int lines = 0;
    for (const recstep& st : s.of('T')) {
        if (st.font.face != body) continue;
        lines++;
        EXPECT_EQ(st.font.height, 19) << st.text; // 5 mm
        EXPECT_EQ(st.font.charwidth, 6);
        EXPECT_EQ(st.centred, 0) << st.text;
    }
    // Page 3: two blocks of a heading, three upright and two italic lines, then the closing line.
    EXPECT_EQ(lines, 13);
}

// The footer is the only text that tells what "<", ">" and "R" do: it is written as large as the body, 5 mm
// (19 pixels at 100 dpi, letters 6 wide), in the title face, italic, from its page's x at y = -70 mm.
TEST_F(RulesPagesRec, TheFooterIsWrittenAsLargeAsTheBodyOnEveryPage) {
    const std::string footer = decryprivu(lit_rules_footer), body = decryprivu(lit_rules_bodyface);
    for (short k = 1; k <= 9; k++) {
        SCOPED_TRACE(k);
        s.steps.clear();
        pagereglaffi(k);
        int footers = 0, footerheight = 0, bodyheight = 0;
        for (const recstep& st : s.of('T')) {
            if (st.font.face == body && st.font.height > bodyheight) bodyheight = st.font.height;
            if (st.text != footer) continue;
            footers++;
            footerheight = st.font.height;
            EXPECT_EQ(st.font.height, 19);
            EXPECT_EQ(st.font.charwidth, 6);
            EXPECT_EQ(st.font.face, decryprivu(lit_rules_titleface));
            EXPECT_EQ(st.font.italic, 1);
            EXPECT_EQ(st.font.weight, 0);
            EXPECT_EQ(st.centred, 0);
            ASSERT_FALSE(st.pts.empty());
            EXPECT_EQ(st.pts[0].x, 400 - (k == 6 ? 275 : 314)); // -70 or -80 mm
            EXPECT_EQ(st.pts[0].y, 300 + 275 - 19 / 2);         // vertically centred on -70 mm
        }
        EXPECT_EQ(footers, 1);
        if (k >= 2) {
            EXPECT_EQ(bodyheight, 19) << "the body's 5 mm";
            EXPECT_GE(footerheight, bodyheight);
        }
    }
}

TEST_F(RulesPagesRec, TextsOutsideOnePageDrawNothingButSetTheLastPage) {
    // pageregledef is called directly here, so the current device is set first; a stray text would
    // then reach the recorder.
    _pdevactu = &_fenecrout;
    for (short k : {0, 10}) {
        // Any value but 9 would do: it shows that each call really writes the last page.
        _reglepafin = 4;
        pageregledef(k);
        EXPECT_EQ(_reglepafin, 9) << k;
    }
    EXPECT_TRUE(s.steps.empty());
}

} // namespace
