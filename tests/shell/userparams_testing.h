// The fixture of the user parameter file tests: a scratch directory holding the file and the globals reset.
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

inline unsigned int faketicks = 0;
inline unsigned int readfake() { return faketicks; }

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
        _globish = 0;
        _prinleft = _printop = 60;
        _taillechoisie = 40;
        _avechrono = 1;
        _cavipozerini = 0;
        _grillenjeu = 1;
        _fidemoparanonlu = 0;
        _valuseram.clear();
        _liguser.clear();
        for (durelapsed& c : _resolutime) c.clear();
    }
    void TearDown() override {
        settickssource(nullptr);
        _fidemoparanonlu = 0;
        _valuseram.clear();
        _liguser.clear();
        _taillechoisie = 40;
        _avechrono = 1;
        _globish = 0;
        ScratchDirTest::TearDown();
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
