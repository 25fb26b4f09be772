// Tests of the rules pages' content: the nine picture files and the number of texts each page draws.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/unscramble.h"
#include "stored_literals.h"

namespace {

std::string picturepath(int page) {
    return std::string(HEXA_TEST_DATA) + "/../../resources/rules/page" + std::to_string(page) + ".bmp";
}

std::vector<unsigned char> readall(const std::string& path) {
    std::vector<unsigned char> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    unsigned char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    return bytes;
}

unsigned u16(const std::vector<unsigned char>& b, size_t at) { return b[at] | b[at + 1] << 8; }
long s32(const std::vector<unsigned char>& b, size_t at) {
    return (long)(int)(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (unsigned)b[at + 3] << 24);
}

// Decodes an RLE8 pixel stream into width x height indexes; an empty result when the stream is
// malformed: a run past the row's end, a row or picture overflow, missing end mark, an index beyond
// the palette.
std::vector<unsigned char> decoderle8(const unsigned char* p, size_t n, long width, long height, long colours) {
    std::vector<unsigned char> pix((size_t)(width * height), 0);
    long x = 0, y = 0;
    size_t i = 0;
    auto put = [&](unsigned char v) {
        if (x >= width || y >= height || v >= colours) return false;
        pix[(size_t)(y * width + x)] = v;
        x++;
        return true;
    };
    while (i + 1 < n) {
        unsigned char count = p[i], value = p[i + 1];
        i += 2;
        if (count > 0) {
            for (int k = 0; k < count; k++) {
                if (!put(value)) return {};
            }
        } else if (value == 0) {   // end of line
            x = 0;
            y++;
        } else if (value == 1) {   // end of bitmap
            return pix;
        } else if (value == 2) {   // delta
            if (i + 1 >= n) return {};
            x += p[i];
            y += p[i + 1];
            i += 2;
        } else {   // absolute run, padded to a word
            if (i + value > n) return {};
            for (int k = 0; k < value; k++) {
                if (!put(p[i + k])) return {};
            }
            i += value + (value & 1);
        }
    }
    return {};
}

TEST(RulesPictures, EachIsA2364By1771RunLengthEncoded8BitBitmapThatDecodesWhole) {
    for (int page = 1; page <= 9; page++) {
        SCOPED_TRACE("page " + std::to_string(page));
        std::vector<unsigned char> b = readall(picturepath(page));
        ASSERT_GT(b.size(), 54u) << picturepath(page);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(s32(b, 2), (long)b.size());   // file size field
        long offset = s32(b, 10);
        EXPECT_EQ(s32(b, 14), 40);   // BITMAPINFOHEADER
        long width = s32(b, 18), height = s32(b, 22);
        EXPECT_EQ(width, 2364);
        EXPECT_EQ(height, 1771);   // bottom-up, as RLE requires
        EXPECT_EQ(u16(b, 26), 1u);
        EXPECT_EQ(u16(b, 28), 8u);
        EXPECT_EQ(s32(b, 30), 1);   // BI_RLE8
        long colours = s32(b, 46) ? s32(b, 46) : 256;
        EXPECT_LE(colours, 256);
        EXPECT_EQ(offset, 14 + 40 + 4 * colours);
        ASSERT_LT(offset, (long)b.size());
        EXPECT_EQ(s32(b, 34), (long)b.size() - offset);   // image size field
        ASSERT_EQ(width, 2364);
        ASSERT_EQ(height, 1771);

        std::vector<unsigned char> pix = decoderle8(b.data() + offset, b.size() - offset, width, height, colours);
        ASSERT_EQ(pix.size(), (size_t)(width * height)) << "malformed RLE8 stream";
        // A drawing, not a blank: several colours, and the band at the top in another colour than the
        // paper in the middle of the page's left half.
        std::vector<long> used(256, 0);
        for (unsigned char v : pix) used[v]++;
        long distinct = 0;
        for (long n : used) distinct += n > 0;
        EXPECT_GE(distinct, 8);
        unsigned char bandcolour = pix[(size_t)((height - 60) * width + width / 2)];   // rows are bottom-up
        unsigned char papercolour = pix[(size_t)((height / 2 + 20) * width + 40)];
        EXPECT_NE(bandcolour, papercolour);
    }
}

// What each page draws, by stored text: the counts follow the page layouts (title on every page and
// again on page 5, footer on every page, cover lines on page 1, captions, subtitle and closing line
// on their pages, the heading and line arrays of pages 2 to 9).
TEST(RulesTexts, ThePagesDraw139TextsFromArraysOfTheRightLengths) {
    struct array {
        const char* name;
        short count;
        short wanted;
    };
    const array arrays[] = {
        {"cover", lit_rules_cover_count, 2}, {"p2", lit_rules_p2_count, 14}, {"p3", lit_rules_p3_count, 12},
        {"p4", lit_rules_p4_count, 11},      {"p5", lit_rules_p5_count, 8},  {"p6", lit_rules_p6_count, 14},
        {"p7", lit_rules_p7_count, 14},      {"p8", lit_rules_p8_count, 14}, {"p9", lit_rules_p9_count, 14},
    };
    int drawn = 0;
    for (const array& a : arrays) {
        EXPECT_EQ(a.count, a.wanted) << a.name;
        drawn += a.count;
    }
    drawn += 10;   // title: nine pages, and page 5's caption
    drawn += 9;    // footer
    drawn += 3;    // caption of pages 2 to 4
    drawn += 4;    // caption of pages 6 to 9
    drawn += 4;    // subtitle of pages 6 to 9
    drawn += 6;    // closing line of pages 2, 3, 4, 6, 7 and 8
    EXPECT_EQ(drawn, 139);
}

TEST(RulesTexts, EveryTextUnscramblesToAVisibleLine) {
    std::vector<std::pair<std::string, const char*>> all = {
        {"titleface", lit_rules_titleface}, {"bodyface", lit_rules_bodyface}, {"title", lit_rules_title},
        {"footer", lit_rules_footer},       {"caption24", lit_rules_caption24}, {"caption69", lit_rules_caption69},
        {"subtitle", lit_rules_subtitle},   {"closing", lit_rules_closing},
    };
    const std::pair<const char* const*, short> arrays[] = {
        {lit_rules_cover, lit_rules_cover_count}, {lit_rules_p2, lit_rules_p2_count}, {lit_rules_p3, lit_rules_p3_count},
        {lit_rules_p4, lit_rules_p4_count},       {lit_rules_p5, lit_rules_p5_count}, {lit_rules_p6, lit_rules_p6_count},
        {lit_rules_p7, lit_rules_p7_count},       {lit_rules_p8, lit_rules_p8_count}, {lit_rules_p9, lit_rules_p9_count},
    };
    for (const auto& a : arrays) {
        for (short k = 0; k < a.second; k++) all.push_back({"entry " + std::to_string(k), a.first[k]});
    }
    for (const auto& t : all) {
        SCOPED_TRACE(t.first);
        std::string plain = decryprivu(t.second);
        ASSERT_FALSE(plain.empty());
        EXPECT_NE(plain.front(), ' ');
        EXPECT_NE(plain.back(), ' ');
        EXPECT_LE(plain.size(), 120u);   // a line of the page, not a paragraph
    }
    EXPECT_STREQ(decryprivu(lit_rules_titleface), "Times New Roman");
    EXPECT_STREQ(decryprivu(lit_rules_bodyface), "Arial");
}

}  // namespace
