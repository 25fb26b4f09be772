// Tests under Wine of the chronometer control: the time written into a real text control, only on change.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "foundation/chrono.h"
#include "shell/catalogue.h"
#include "shell/chronos.h"
#include "shell/gridpage.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "tests/shell/shell_testing.h"
#include "tests/testhelpers.h"

namespace {

std::string controltext(HWND h) {
    char buf[64] = {0};
    GetWindowTextA(h, buf, sizeof buf);
    return buf;
}

// Grid 1 in play with the given time on a stopped chronometer, the tick count under the test's hand.
struct ChronoControl : ::testing::Test {
    void start(int seconds) {
        faketicks = 1000;
        settickssource(readfake);
        _grinombre = 5;
        _grillenjeu = 1;
        _avechrono = 1;
        _resolutime[1].clear();
        _resolutime[1].ajoutsec(seconds);
        onehexagon(_grilleram[0]);
    }
    // A new chronometer control, blank as the button column creates it.
    static HWND newcontrol() {
        return CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 80, 20, nullptr, nullptr, nullptr, nullptr);
    }
    // The control the test made (the column's is never made here).
    void TearDown() override {
        if (_hbtchrono) DestroyWindow(_hbtchrono);
    }
};

TEST_F(ChronoControl, TimeIsWrittenOnlyWhenItChanges) {
    start(306);
    _hbtchrono = newcontrol();
    ASSERT_NE(_hbtchrono, nullptr);

    affichronocourt();
    EXPECT_EQ(controltext(_hbtchrono), " 5mn 06s");
    chronometrer(1);
    SetWindowTextA(_hbtchrono, "marker");   // an unchanged time leaves the control alone
    faketicks += 800;
    affichronocourt();
    EXPECT_EQ(controltext(_hbtchrono), "marker");
    faketicks += 200;
    affichronocourt();
    EXPECT_EQ(controltext(_hbtchrono), " 5mn 07s");

    _avechrono = 0;   // off: nothing is written
    faketicks += 5000;
    affichronocourt();
    EXPECT_EQ(controltext(_hbtchrono), " 5mn 07s");
}

TEST_F(ChronoControl, ATimeShownBeforeTheControlCanTakeItIsWrittenOnceItCan) {
    start(7);   // not running, as for a solved grid: the text never changes by itself
    _hbtchrono = nullptr;   // the load at start-up runs before the button column exists
    affichronocourt();
    _hbtchrono = newcontrol();
    ASSERT_NE(_hbtchrono, nullptr);
    affichronocourt();   // the first timer tick
    EXPECT_EQ(controltext(_hbtchrono), "   7s");

    _resolutime[1].ajoutsec(1);
    DestroyWindow(_hbtchrono);   // a handle that takes no text
    affichronocourt();
    _hbtchrono = newcontrol();
    ASSERT_NE(_hbtchrono, nullptr);
    affichronocourt();
    EXPECT_EQ(controltext(_hbtchrono), "   8s");
}

}  // namespace
