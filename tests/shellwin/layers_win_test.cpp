// Tests of the off-screen layers on a hidden window: sizes, copies down the chain and the drop cascade.
#include <gtest/gtest.h>

#include <windows.h>

#include "foundation/win_drawobjects.h"
#include "shell/win_layers.h"
#include "shell/windowproc.h"

namespace {

// Exercises three stacked bitmaps, _fenetrefond at the bottom, _grillefond copied from it and
// _grilletout copied from that, through their global handles, created flags and stored client
// size. Creating a layer makes the missing ones below it, and dropping or remaking one drops those
// above. The fixture gives each test a hidden window and DC, and the tests read the bitmaps back
// through a temporary memory DC.
class Layers : public ::testing::Test {
  protected:
    HWND window = nullptr;
    HDC dc = nullptr;
    void SetUp() override {
        // A WS_POPUP window without a border has no frame, so its client area is the full 200 x
        // 150 that the tests expect.
        window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 10, 10, 200, 150, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
        dc = GetDC(window);
        // The stored size is global and outlives a test; at 0 x 0 it differs from the new
        // window's, so the first verification has to rebuild.
        _fenfondwid = _fenfondhgt = 0;
    }
    void TearDown() override {
        killfenetrefond();
        _mabrosse.clear();
        ReleaseDC(window, dc);
        DestroyWindow(window);
    }
    // Colour of pixel (x, y) of a layer.
    COLORREF pixel(HBITMAP layer, int x, int y) {
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(mem, layer);
        COLORREF c = GetPixel(mem, x, y);
        // The layer must leave this DC before the DC goes: a bitmap can be selected into only one
        // DC at a time, and the layer code needs it again.
        SelectObject(mem, old);
        DeleteDC(mem);
        return c;
    }
    void paint(HBITMAP layer, int x, int y, COLORREF c) {
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(mem, layer);
        SetPixel(mem, x, y, c);
        SelectObject(mem, old);
        DeleteDC(mem);
    }
};

TEST_F(Layers, WindowBackgroundHasTheClientSizeTheColourAndABlackOutline) {
    creafenetrefond(window, dc);
    EXPECT_EQ(_fenfondwid, 200);
    EXPECT_EQ(_fenfondhgt, 150);
    ASSERT_EQ(_fenfondcreated, 1);
    BITMAP bm = {};
    ASSERT_NE(GetObjectA(_fenetrefond, sizeof bm, &bm), 0);
    EXPECT_EQ(bm.bmWidth, 200);
    EXPECT_EQ(bm.bmHeight, 150);
    // A COLORREF is 0x00BBGGRR, so 0xffff00 is blue 255, green 255, red 0: cyan, not yellow.
    EXPECT_EQ(pixel(_fenetrefond, 100, 75), static_cast<COLORREF>(0xffff00));
    EXPECT_EQ(pixel(_fenetrefond, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(_grifondcreated + _gritoutcreated, 0);
}

TEST_F(Layers, EachLayerIsACopyOfTheOneBelowAndLeavesItUnchanged) {
    creagrilletout(window, dc); // makes the two below first
    ASSERT_EQ(_fenfondcreated + _grifondcreated + _gritoutcreated, 3);
    EXPECT_EQ(pixel(_grilletout, 100, 75), static_cast<COLORREF>(0xffff00));
    // The red dot marks the middle layer, so its presence or absence later tells whether that
    // bitmap was kept or made afresh.
    paint(_grillefond, 20, 30, RGB(255, 0, 0));
    creagrilletout(window, dc);
    EXPECT_EQ(pixel(_grilletout, 20, 30), RGB(255, 0, 0));
    EXPECT_EQ(pixel(_fenetrefond, 20, 30), static_cast<COLORREF>(0xffff00));
    // Remaking the middle layer copies the untouched background again, which wipes the dot, and
    // drops the top layer, now out of date.
    creagrillefond(window, dc);
    EXPECT_EQ(_gritoutcreated, 0);
    EXPECT_EQ(pixel(_grillefond, 20, 30), static_cast<COLORREF>(0xffff00));
}

TEST_F(Layers, DroppingALayerDropsEveryLayerAboveItAndReleasesThem) {
    struct Case {
        void (*drop)();
        byte fen, gri, tout;
    };
    const Case cases[] = {{killgrilletout, 1, 1, 0}, {killgrillefond, 1, 0, 0}, {killfenetrefond, 0, 0, 0}};
    for (const Case &c : cases) {
        creagrilletout(window, dc);
        // Handles are saved before the drop because GetObjectType returns 0 for a deleted one,
        // which proves the bitmap was freed and not just its flag cleared.
        HBITMAP fen = _fenetrefond, gri = _grillefond, tout = _grilletout;
        c.drop();
        EXPECT_EQ(_fenfondcreated, c.fen);
        EXPECT_EQ(_grifondcreated, c.gri);
        EXPECT_EQ(_gritoutcreated, c.tout);
        EXPECT_EQ(GetObjectType(fen) != 0, c.fen != 0);
        EXPECT_EQ(GetObjectType(gri) != 0, c.gri != 0);
        EXPECT_EQ(GetObjectType(tout), 0u);
        killfenetrefond();
    }
    killfenetrefond(); // nothing left: no effect
    EXPECT_EQ(_fenetrefond, nullptr);
}

TEST_F(Layers, VerificationRebuildsOnlyWhenTheClientSizeChanged) {
    EXPECT_EQ(verifenetrefond(window, dc), 1); // 0 x 0 stored before
    creagrilletout(window, dc);
    HBITMAP fen = _fenetrefond;
    EXPECT_EQ(verifenetrefond(window, dc), 0);
    EXPECT_EQ(_fenetrefond, fen);
    EXPECT_EQ(_gritoutcreated, 1);
    // One side grows and the other shrinks; SWP_NOMOVE makes the 0, 0 position ignored.
    SetWindowPos(window, nullptr, 0, 0, 260, 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(verifenetrefond(window, dc), 1);
    EXPECT_EQ(_fenfondwid, 260);
    EXPECT_EQ(_fenfondhgt, 120);
    EXPECT_EQ(_fenfondcreated, 1);
    // Only the background is rebuilt; the two upper layers, copies at the old size, stay dropped
    // until asked for.
    EXPECT_EQ(_grifondcreated + _gritoutcreated, 0);
}

TEST_F(Layers, LaunchingAPaintClearsTheRepaintRequest) {
    _mgridraw = 1;
    EXPECT_NE(lancerunpaint(window), 0);
    EXPECT_EQ(_mgridraw, 0);
}

} // namespace
