// Tests under Wine of the rules pages: texts placed on an 800 x 600 memory surface, the pictures loaded
// from the program's resources once, the background and the page number.
#include <gtest/gtest.h>

#include <vector>

#include <windows.h>

#include "foundation/unscramble.h"
#include "foundation/win_drawobjects.h"
#include "shell/drawsettings.h"
#include "shell/gridpasses.h"
#include "shell/outputdevice.h"
#include "shell/rulespages.h"
#include "stored_literals.h"
#include "tests/shell/shell_testing.h"
#include "tests/shellwin/devicesurface.h"

namespace {

const COLORREF kCyan = RGB(0, 255, 255);

// A memory surface of the rules client size filled with one colour.
struct PageSurface : DeviceSurface {
    explicit PageSurface(COLORREF fill = kWhite) : DeviceSurface(fill, 800, 600) {}
    // Pixels in [x1, x2] x [y1, y2] that differ from colour c.
    int ink(int x1, int y1, int x2, int y2, COLORREF c = kWhite) const {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++) n += at(x, y) != c;
        return n;
    }
};

// Window pixel of a page point in millimetres at 100 dpi from the centre (400, 300), y up.
int pxx(float mm) { return 400 + (short)(100 * mm / 25.4f); }
int pxy(float mm) { return 300 - (short)(100 * mm / 25.4f); }

// A device of its own drawing on s as a rules page is set up: 100 dpi, centre and origin (400, 300); the
// window device is left to the code under test.
cladevout _devpage;
void pagedevice(PageSurface& s) {
    _devpage.hdc = s.dc;
    _devpage.scale = 1.0f;
    _devpage.centrex = 400;
    _devpage.centrey = 300;
    _devpage.setdpi(100, 100);
    _devpage.setlocal(0, 0);
    _pdevactu = &_devpage;
}

// The window device's resolution as the first paint takes it from the screen.
const short kEcranDpi = 96;

// Holds a solid bitmap of colour c in a page picture, as if it had been loaded.
void holdsolid(claminibitmap& m, COLORREF c) {
    m.clear();
    unsigned px[12];
    for (unsigned& p : px) p = (unsigned)(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c));
    m.bitmap = CreateBitmap(4, 3, 1, 32, px);
    m.loaded = 1;
    m.recupdim();
}

// The text-free zone of every page: left of the body, between the header and the captions.
const RECT kFreeZone = {pxx(-95), pxy(10), pxx(-15), pxy(-55)};

// The window device starts at the screen's resolution, which no page may change: the fixture checks it.
struct RulesPages : ::testing::Test {
    void SetUp() override { _fenecrout.setdpi(kEcranDpi, kEcranDpi); }
    void TearDown() override {
        EXPECT_EQ(_fenecrout.dpix, kEcranDpi) << "the window device keeps the screen's resolution";
        EXPECT_EQ(_fenecrout.dpiy, kEcranDpi);
        for (claminibitmap* m : {&_pagereg1, &_pagereg2, &_pagereg3, &_pagereg4, &_pagereg5, &_pagereg6,
                                 &_pagereg7, &_pagereg8, &_pagereg9})
            m->clear();
    }
};

// One expected text of a page, drawn alone as reference.
struct expected {
    const char* face; // a stored face name, or nullptr for the registered sign
    short x, y;
    float height;
    byte italic;
    short weight;
    byte centred;
    const char* text; // stored literal
};

// Every ink pixel of the reference drawing of e must be ink on page: same place, size, face and style.
void expectdrawnon(const PageSurface& page, const expected& e) {
    PageSurface ref;
    pagedevice(ref);
    reglecrayon(1, 0);
    if (e.face) {
        _reglepoli.set(decryprivu(e.face));
        regletexte(e.x, e.y, 0, e.height, e.italic, e.weight, e.centred, decryprivu(e.text));
    } else {
        _mapolice.colornoback(0);
        _pdevactu->deveregistredmmbon(e.x, e.y, 4);
    }
    int refink = 0, missing = 0;
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++)
            if (ref.at(x, y) != kWhite) {
                refink++;
                missing += page.at(x, y) == kWhite;
            }
    EXPECT_GT(refink, 20);
    EXPECT_EQ(missing, 0) << "text at (" << e.x << ", " << e.y << ") mm";
}

}  // namespace

TEST_F(RulesPages, OneTextIsPlacedByItsPointSizeAndColour) {
    struct mode {
        byte centred;
        float height;
    };
    for (mode m : {mode{1, 10.0f}, mode{0, 10.0f}, mode{0, 5.0f}}) {
        SCOPED_TRACE(m.centred);
        PageSurface s;
        pagedevice(s);
        reglecrayon(1, 0x0000ff); // red
        _reglepoli.set("Arial");
        regletexte(-20, 30, 0, m.height, 0, 0, m.centred, "HHHHHH");
        RECT r;
        ASSERT_TRUE(s.bbox(kWhite, &r));
        short h = _devpage.ammxtopix(m.height);
        if (m.centred) {
            EXPECT_NEAR((r.left + r.right) / 2, pxx(-20), 3);
        } else {
            EXPECT_NEAR(r.left, pxx(-20), 3);
        }
        EXPECT_NEAR((r.top + r.bottom) / 2, pxy(30), h / 6 + 1);
        EXPECT_NEAR(r.bottom - r.top, h * 0.7, h * 0.15); // capital letters of an h-pixel font
        EXPECT_GT(800 * 600 - s.ink(0, 0, 799, 599, RGB(255, 0, 0)), 20) << "no pixel in the pen colour";
    }
}

TEST_F(RulesPages, AnglesAndItalicsChangeTheGlyphs) {
    PageSurface upright, italic, turned;
    for (PageSurface* s : {&upright, &italic, &turned}) {
        pagedevice(*s);
        reglecrayon(1, 0);
        _reglepoli.set("Arial");
        regletexte(0, 0, s == &turned ? 90 : 0, 10.0f, s == &italic, 0, 1, "IIIIIIIIIIII");
    }
    RECT a, b, c;
    ASSERT_TRUE(upright.bbox(kWhite, &a));
    ASSERT_TRUE(italic.bbox(kWhite, &b));
    ASSERT_TRUE(turned.bbox(kWhite, &c));
    EXPECT_GT(b.right - b.left, a.right - a.left); // slanted strokes widen the run
    EXPECT_GT(c.bottom - c.top, a.bottom - a.top); // written upward
    EXPECT_LT(c.right - c.left, a.right - a.left);
}

TEST_F(RulesPages, EachPageDrawsItsHeaderAndBodyInPlaceAndLeavesTheFreeZoneBlank) {
    const char* T = lit_rules_titleface;
    const char* B = lit_rules_bodyface;
    struct pagecase {
        short page;
        expected e;
    };
    const pagecase cases[] = {
        {1, {T, 33, 24, 24.0f, 1, 650, 1, lit_rules_title}},
        {1, {nullptr, 68, 28, 0, 0, 0, 0, nullptr}},
        {1, {T, -30, 65, 14.0f, 1, 0, 1, lit_rules_cover[0]}},
        {1, {T, 20, 52, 14.0f, 1, 0, 1, lit_rules_cover[1]}},
        {1, {T, -80, -70, 5.0f, 1, 0, 0, lit_rules_footer}},
        {2, {T, 0, 60, 24.0f, 1, 650, 1, lit_rules_title}},
        {2, {nullptr, 35, 64, 0, 0, 0, 0, nullptr}},
        {2, {T, -55, -63, 5.0f, 1, 0, 1, lit_rules_caption24}},
        {2, {B, -10, 25, 5.0f, 1, 600, 0, lit_rules_p2[0]}},
        {2, {B, 0, 20, 5.0f, 0, 0, 0, lit_rules_p2[1]}},
        {2, {B, 0, -55, 5.0f, 1, 0, 0, lit_rules_p2[13]}},
        {2, {B, 50, -65, 5.0f, 0, 0, 0, lit_rules_closing}},
        {3, {B, -10, -20, 5.0f, 1, 600, 0, lit_rules_p3[6]}},
        {3, {B, 0, -50, 5.0f, 1, 0, 0, lit_rules_p3[11]}},
        {3, {B, 50, -60, 5.0f, 0, 0, 0, lit_rules_closing}},
        {4, {B, 0, 0, 5.0f, 1, 0, 0, lit_rules_p4[3]}},
        {4, {B, 0, -45, 5.0f, 1, 0, 0, lit_rules_p4[10]}},
        {4, {B, 50, -55, 5.0f, 0, 0, 0, lit_rules_closing}},
        {5, {T, -55, -63, 5.0f, 1, 0, 1, lit_rules_title}},
        {5, {B, -10, 30, 5.0f, 1, 600, 0, lit_rules_p5[0]}},
        {5, {B, 0, -30, 5.0f, 0, 0, 0, lit_rules_p5[7]}},
        {6, {T, -40, 60, 24.0f, 1, 650, 1, lit_rules_title}},
        {6, {nullptr, -5, 64, 0, 0, 0, 0, nullptr}},
        {6, {T, -45, -63, 5.0f, 1, 0, 1, lit_rules_caption69}},
        {6, {T, -70, -70, 5.0f, 1, 0, 0, lit_rules_footer}},
        {6, {T, 45, 55, 8.0f, 1, 0, 1, lit_rules_subtitle}},
        {6, {B, 0, 25, 5.0f, 1, 600, 0, lit_rules_p6[0]}},
        {6, {B, 10, -55, 5.0f, 1, 0, 0, lit_rules_p6[13]}},
        {7, {T, -80, -70, 5.0f, 1, 0, 0, lit_rules_footer}},
        {7, {B, 0, -20, 5.0f, 1, 600, 0, lit_rules_p7[7]}},
        {7, {B, 50, -65, 5.0f, 0, 0, 0, lit_rules_closing}},
        {8, {B, 15, 0, 5.0f, 0, 0, 0, lit_rules_p8[5]}},
        {8, {B, 15, -10, 5.0f, 1, 0, 0, lit_rules_p8[6]}},
        {8, {B, 15, -55, 5.0f, 1, 0, 0, lit_rules_p8[13]}},
        {9, {B, 5, 25, 5.0f, 1, 600, 0, lit_rules_p9[0]}},
        {9, {B, 15, 5, 5.0f, 1, 0, 0, lit_rules_p9[4]}},
        {9, {B, 15, -50, 5.0f, 1, 0, 0, lit_rules_p9[13]}},
        {9, {T, 45, 55, 8.0f, 1, 0, 1, lit_rules_subtitle}},
    };
    for (short page = 1; page <= 9; page++) {
        SCOPED_TRACE(page);
        PageSurface s;
        pagedevice(s);
        pageregledef(page);
        EXPECT_EQ(s.ink(kFreeZone.left, kFreeZone.top, kFreeZone.right, kFreeZone.bottom), 0);
        for (const pagecase& c : cases)
            if (c.page == page) expectdrawnon(s, c.e);
        _moncrayon.clear();
        _mabrosse.clear();
        _mapolice.clear();
    }
}

TEST_F(RulesPages, ThePageFooterStartsWhereItsPageSaysAndNoClosingLineOnPagesFiveAndNine) {
    const struct {
        short page;
        short footerx;
        bool closing;
    } cases[] = {{5, -80, false}, {6, -70, true}, {7, -80, true}, {9, -80, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        PageSurface s;
        pagedevice(s);
        pageregledef(c.page);
        // The footer's band alone: around y = -70, below the page's captions.
        int first = -1;
        for (int x = 0; x < 800 && first < 0; x++)
            if (s.ink(x, pxy(-68), x, pxy(-72))) first = x;
        EXPECT_NEAR(first, pxx(c.footerx), 3);
        // The closing line at (50, -65) mm; nothing in its band right of the captions on the other pages.
        int right = s.ink(pxx(50), pxy(-63.5f), 799, pxy(-66.5f));
        EXPECT_EQ(right > 0, c.closing);
    }
}

// Runs of rows of page that hold pixels other than those of paper, within columns x1..x2 and rows y1..y2:
// one run per line of text, a blank row between two.
struct rowrun {
    int top, bottom;
    int height() const { return bottom - top + 1; }
};
std::vector<rowrun> inkrows(const PageSurface& page, const PageSurface& paper, int x1, int x2, int y1, int y2) {
    std::vector<rowrun> runs;
    for (int y = y1; y <= y2; y++) {
        bool ink = false;
        for (int x = x1; x <= x2 && !ink; x++) ink = page.at(x, y) != paper.at(x, y);
        if (!ink) continue;
        if (!runs.empty() && runs.back().bottom == y - 1)
            runs.back().bottom = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

// The footer is the only text that tells what "<", ">" and "R" do: on every page it stands on the picture's
// blank paper, inside its frame, clear of the page buttons and of every other text, and its letters are as
// tall as those of the body's closing line.
TEST_F(RulesPages, TheFooterIsAsTallAsTheBodyAndTouchesNothingElse) {
    // The page buttons "<", ">" and "R" of the rules pages, in client pixels.
    const RECT buttons[3] = {{30, 530, 60, 560}, {730, 530, 760, 560}, {30, 490, 60, 520}};
    // Below the body's last line (-55 mm) the page holds the caption, the closing line and the footer.
    const int bandtop = pxy(-59);
    // Page k painted, and its picture alone.
    auto paint = [](short k, PageSurface& paper, PageSurface& page) {
        claminibitmap picture;
        ASSERT_TRUE(picture.loadbmpressource(k, GetModuleHandleA(nullptr)));
        ASSERT_TRUE(picture.stretchblt(paper.dc, 0, 0, 800, 600, 0, 0, 0, 0));
        _fenecrout.hdc = page.dc;
        pagereglaffi(k);
    };
    // The body's letters: the closing line of page 2, alone right of x = 50 mm.
    int closingheight = 0;
    {
        PageSurface paper, page;
        paint(2, paper, page);
        std::vector<rowrun> closing = inkrows(page, paper, pxx(50) - 3, 799, bandtop, 599);
        ASSERT_FALSE(closing.empty());
        closingheight = closing[0].height();
        EXPECT_GE(closingheight, 15) << "5 mm letters with capitals and descenders";
    }
    for (short k = 1; k <= 9; k++) {
        SCOPED_TRACE(k);
        PageSurface paper, page;
        paint(k, paper, page);
        // The footer is the last line of the band, on the row of -70 mm; the texts above it end before it.
        std::vector<rowrun> band = inkrows(page, paper, 0, 799, bandtop, 599);
        ASSERT_FALSE(band.empty());
        const rowrun footer = band.back();
        EXPECT_LE(footer.top, pxy(-70));
        EXPECT_GE(footer.bottom, pxy(-70));
        EXPECT_EQ(band.size(), k == 1 ? 1u : 2u) << "caption and closing line above the footer, apart from it";
        EXPECT_GE(footer.height(), closingheight) << "footer letters as tall as the body's";
        // Its columns, and the paper around them: plain, so no frame line or figure lies under or beside it.
        RECT box = {800, footer.top, -1, footer.bottom};
        for (int y = footer.top; y <= footer.bottom; y++)
            for (int x = 0; x < 800; x++)
                if (page.at(x, y) != paper.at(x, y)) {
                    if (x < box.left) box.left = x;
                    if (x > box.right) box.right = x;
                }
        const COLORREF blank = paper.at(box.left, box.top);
        int notblank = 0;
        for (int y = box.top - 2; y <= box.bottom + 2; y++)
            for (int x = box.left - 2; x <= box.right + 2; x++) notblank += paper.at(x, y) != blank;
        EXPECT_EQ(notblank, 0) << "the paper under the footer (" << box.left << ".." << box.right << ", "
                               << box.top << ".." << box.bottom << ")";
        for (const RECT& b : buttons) {
            bool apart = box.right + 2 < b.left || box.left - 2 > b.right || box.bottom + 2 < b.top ||
                         box.top - 2 > b.bottom;
            EXPECT_TRUE(apart) << "button at " << b.left << ", " << b.top;
        }
    }
}

TEST_F(RulesPages, PagesOutOfRangeDrawNothingButEveryCallResetsTheLastPage) {
    for (short k : {0, 10, -1, 4}) {
        SCOPED_TRACE(k);
        PageSurface s;
        pagedevice(s);
        _reglepafin = 3;
        pageregledef(k);
        EXPECT_EQ(_reglepafin, 9);
        RECT r;
        EXPECT_EQ(s.bbox(kWhite, &r), k == 4);
    }
}

TEST_F(RulesPages, TheFirstDisplayLoadsItsPictureAndTheNextOnesReuseIt) {
    HINSTANCE inst = GetModuleHandleA(nullptr);
    ASSERT_FALSE(_pagereg4.loaded);
    PageSurface first(RGB(10, 20, 30));
    _fenecrout.hdc = first.dc;
    pagereglaffi(4);
    ASSERT_TRUE(_pagereg4.loaded);
    EXPECT_EQ(_pagereg4.width, 2364);
    EXPECT_EQ(_pagereg4.height, 1771);
    EXPECT_FALSE(_pagereg1.loaded || _pagereg3.loaded || _pagereg5.loaded);

    // The picture held is resource 4, not a neighbour: compare a band of rows with resources 4 and 3.
    auto rows = [](HBITMAP b) {
        std::vector<unsigned> px(2364 * 200);
        BITMAPINFO bi = info32(2364, 1771);
        HDC screen = GetDC(nullptr);
        int got = GetDIBits(screen, b, 800, 200, px.data(), &bi, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        EXPECT_EQ(got, 200);
        return px;
    };
    claminibitmap four, three;
    ASSERT_TRUE(four.loadbmpressource(4, inst));
    ASSERT_TRUE(three.loadbmpressource(3, inst));
    EXPECT_TRUE(rows(_pagereg4.bitmap) == rows(four.bitmap));
    EXPECT_FALSE(rows(_pagereg4.bitmap) == rows(three.bitmap));

    // The whole picture covers the client area: in the free zone the page shows the reference stretch.
    PageSurface ref;
    ASSERT_TRUE(four.stretchblt(ref.dc, 0, 0, 800, 600, 0, 0, 0, 0));
    int differ = 0;
    for (int y = kFreeZone.top; y <= kFreeZone.bottom; y += 7)
        for (int x = kFreeZone.left; x <= kFreeZone.right; x += 7) differ += first.at(x, y) != ref.at(x, y);
    EXPECT_EQ(differ, 0);

    // Shown again, the picture held is drawn: replaced by a solid one, that one appears.
    holdsolid(_pagereg4, RGB(0, 200, 0));
    HBITMAP held = _pagereg4.bitmap;
    PageSurface again;
    _fenecrout.hdc = again.dc;
    pagereglaffi(4);
    EXPECT_EQ(_pagereg4.bitmap, held);
    EXPECT_EQ(again.ink(kFreeZone.left, kFreeZone.top, kFreeZone.right, kFreeZone.bottom, RGB(0, 200, 0)), 0);
    EXPECT_EQ(again.at(0, 0), RGB(0, 200, 0));
    EXPECT_EQ(again.at(799, 599), RGB(0, 200, 0));
}

TEST_F(RulesPages, ThePageNumberIsHelveticaTenMillimetresItalicAtTheTopRightAfterTheTexts) {
    holdsolid(_pagereg9, kWhite);
    PageSurface s(RGB(1, 2, 3));
    _fenecrout.hdc = s.dc;
    reglecrayon(1, 0x0000ff);
    pagereglaffi(9);
    EXPECT_STREQ(_reglepoli.text, "Helvetica");
    EXPECT_EQ(_reglecraycou, 0);
    EXPECT_EQ(_fenecrout.centrex, 400);
    EXPECT_EQ(_fenecrout.centrey, 300);
    EXPECT_FLOAT_EQ(_fenecrout.scale, 1.0f);

    // Written at the pages' 100 dpi: the same text on a 100-dpi device covers the same pixels.
    PageSurface ref;
    pagedevice(ref);
    reglecrayon(1, 0);
    _reglepoli.set("Helvetica");
    regletexte(95, 70, 0, 10.0f, 1, 0, 1, "9");
    int refink = 0, same = 0;
    for (int y = 0; y < 120; y++)
        for (int x = 680; x < 800; x++)
            if (ref.at(x, y) != kWhite) {
                refink++;
                same += s.at(x, y) == ref.at(x, y);
            }
    EXPECT_GT(refink, 20);
    EXPECT_EQ(same, refink);
    // The number is the only ink in that corner.
    EXPECT_EQ(s.ink(680, 0, 799, 119), refink);
}

TEST_F(RulesPages, APageNumberOutOfRangeGetsTheBackgroundAndItsNumberOnly) {
    PageSurface s;
    _fenecrout.hdc = s.dc;
    pagereglaffi(0);
    EXPECT_EQ(s.at(0, 0), kCyan);
    EXPECT_EQ(s.at(799, 599), kCyan);
    EXPECT_EQ(s.ink(kFreeZone.left, kFreeZone.top, kFreeZone.right, kFreeZone.bottom, kCyan), 0);
    EXPECT_GT(s.ink(680, 0, 799, 119, kCyan), 20);
    RECT r;
    ASSERT_TRUE(s.bbox(kCyan, &r));
    EXPECT_GT(r.left, 680); // nothing but the number
    EXPECT_LT(r.bottom, 120);
}

TEST_F(RulesPages, ThePaintStepShowsTheCurrentPageAndShowsValuesAgain) {
    holdsolid(_pagereg6, RGB(0, 0, 200));
    short savedpage = _reglepage;
    _reglepage = 6;
    _grivide = 1;
    PageSurface s;
    _fenecrout.hdc = s.dc;
    wpaintpagederegle();
    EXPECT_EQ(_grivide, 0);
    EXPECT_EQ(s.ink(kFreeZone.left, kFreeZone.top, kFreeZone.right, kFreeZone.bottom, RGB(0, 0, 200)), 0);
    EXPECT_GT(s.ink(0, 0, 799, 599, RGB(0, 0, 200)), 1000); // the texts of page 6
    _reglepage = savedpage;
}
