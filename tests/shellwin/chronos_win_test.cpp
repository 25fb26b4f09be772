// Tests under Wine of the chronometer control: the time written into a real text control, only on change.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "foundation/chrono.h"
#include "shell/appstate.h"
#include "shell/buttons.h"
#include "shell/catalogue.h"
#include "shell/chronos.h"
#include "shell/gridpage.h"
#include "shell/userparams.h"
#include "tests/shell/shell_testing.h"

namespace {

unsigned int faketicks = 0;
unsigned int readfake() { return faketicks; }

std::string controltext(HWND h) {
    char buf[64] = {0};
    GetWindowTextA(h, buf, sizeof buf);
    return buf;
}

TEST(ChronoControl, TimeIsWrittenOnlyWhenItChanges) {
    faketicks = 1000;
    settickssource(readfake);
    _grinombre = 5;
    _grillenjeu = 1;
    _avechrono = 1;
    _resolutime[1].clear();
    _resolutime[1].ajoutsec(306);
    onehexagon(_grilleram[0]);
    HWND saved = _hbtchrono;
    _hbtchrono = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 80, 20, nullptr, nullptr, nullptr, nullptr);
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

    DestroyWindow(_hbtchrono);
    _hbtchrono = saved;
    _avechrono = 1;
    _resolutime[1].clear();
    _grilleram[0].clear();
    settickssource(nullptr);
}

}  // namespace
