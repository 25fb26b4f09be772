// Test helper of the "S" command: a parameter file in a scratch directory, grid 3 of five in play (the
// one-hexagon grid), chronometers off, and the texts of the messages the command shows.
#pragma once

#include <string>

#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/startup.h"
#include "shell/catalogue.h"
#include "shell/gridpage.h"
#include "shell/messages.h"
#include "shell/userparams.h"
#include "shell/windowproc.h"
#include "tests/foundation/scratchfiles.h"
#include "tests/shell/shell_testing.h"

class SaveFixture : public ScratchDirTest {
protected:
    explicit SaveFixture(const char* prefix) : ScratchDirTest(prefix) {}
    void SetUp() override {
        ScratchDirTest::SetUp();
        _grinombre = 5;
        _goodname.set("Prog5");
        _fidemopara.set(at("Prog5.TXT").c_str());
        _avechrono = 0;
        _grillenjeu = 3;
        onehexagon(_grilleram[0]);
    }
    std::string path() const { return _fidemopara.text; }
    static std::string message(short type, const char* a = "") {
        gstring g;
        createmsg(g, type, a, "");
        return g.text;
    }
};
