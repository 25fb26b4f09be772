// The fixture of the user parameter file tests: a scratch directory holding the file, five grids and fake
// ticks (the rest of the shell's state starts as the test program did).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/chrono.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/startup.h"
#include "shell/catalogue.h"
#include "shell/chronos.h"
#include "shell/userparams.h"
#include "shell/windowproc.h"
#include "shell/windowshape.h"
#include "tests/foundation/scratchfiles.h"
#include "tests/shell/shell_testing.h"
#include "tests/testhelpers.h"

class UserParams : public ScratchDirTest {
protected:
    UserParams() : ScratchDirTest("userparams_") {}
    void SetUp() override {
        ScratchDirTest::SetUp();
        settickssource(readfake);
        faketicks = 1000;
        _grinombre = 5;
        _goodname.set("Prog5");
        _fidemopara.set((root + "/Prog5.TXT").c_str());
        for (durelapsed& c : _resolutime) c.clear();   // on the fake ticks
    }
    std::string path() const { return _fidemopara.text; }
    void writelines(const std::vector<std::string>& lines) {
        std::string s;
        for (const std::string& l : lines) s += l + "\r\n";
        putfile(path(), s);
    }
    static std::string state(short n) {
        gstring g;
        grilluserfromram(g, n);
        return g.text;
    }
};
