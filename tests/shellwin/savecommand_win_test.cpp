// Tests under Wine of the "S" command through the window procedure: a save that the system refuses keeps
// the previous file, shows a box in the player's language, and the next save works; what stands at the
// temporary name does not stop it.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/gstring.h"
#include "foundation/startup.h"
#include "shell/commands.h"
#include "shell/messages.h"
#include "shell/userparams.h"
#include "shell/win_windowproc.h"
#include "tests/shell/savefixture.h"
#include "tests/win/unixcommand.h"

namespace {

// The boxes' caption, of this test process alone: the tests run side by side and each answers its own.
std::string caption() {
    static const std::string c = "Save test box " + std::to_string(GetCurrentProcessId());
    return c;
}

// Answers every box of the caption while a step runs: Yes to a question, OK to a notice; notes their texts.
struct Answerer {
    std::vector<std::string> texts;
    volatile LONG stop = 0;

    static DWORD WINAPI run(void* p) {
        Answerer* a = (Answerer*)p;
        while (!a->stop) {
            HWND h = FindWindowA("#32770", caption().c_str());
            if (!h || !IsWindowVisible(h)) {
                Sleep(5);
                continue;
            }
            char buf[1024] = "";
            GetWindowTextA(GetDlgItem(h, 0xFFFF), buf, sizeof buf);
            a->texts.push_back(buf);
            int button = GetDlgItem(h, IDYES) ? IDYES : IDOK;
            PostMessageA(h, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), (LPARAM)GetDlgItem(h, button));
            while (IsWindow(h) && !a->stop) Sleep(5);
        }
        return 0;
    }
};

// The texts of the boxes that the step showed.
template <class Step>
std::vector<std::string> boxesof(Step step) {
    Answerer a;
    HANDLE t = CreateThread(nullptr, 0, Answerer::run, &a, 0, nullptr);
    step();
    InterlockedExchange(&a.stop, 1);
    WaitForSingleObject(t, 5000);
    CloseHandle(t);
    return a.texts;
}

// The "S" button's command sent to the window procedure.
std::vector<std::string> pressS() {
    return boxesof([] { WindProc(nullptr, WM_COMMAND, MAKEWPARAM(cm_save, 0), 0); });
}

class SaveCommandWin : public SaveFixture {
protected:
    SaveCommandWin() : SaveFixture("savewin_") {}
    void SetUp() override {
        SaveFixture::SetUp();
        _winboxident.set(caption().c_str());
        _fidemoparanonlu = 0;
    }
    // A file of an earlier run: settings, grid 2's state and time, a line of the player's own.
    const std::string earlier = "***-Prog5-***\r\nchro=1\r\ngri=2\r\nlng=2\r\nver=3.3\r\ngv2:A=ABCDEF\r\n"
                                "tps2=321\r\nusr=mine\r\n";
    // The file opened by another program without sharing, as an editor or a backup tool may hold it.
    HANDLE hold() const {
        return CreateFileA(path().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    }
};

TEST_F(SaveCommandWin, AFileHeldWithoutSharingAtStartUpIsToldAndNoSaveReplacesIt) {
    putfile(path(), earlier);
    HANDLE h = hold();
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    std::vector<std::string> boxes = boxesof(getparamuser);
    EXPECT_EQ(boxes, std::vector<std::string>{message(ms_illisible, path().c_str())});
    EXPECT_EQ(_globish, 0);   // the defaults: nothing was read
    EXPECT_EQ(_grillenjeu, 1);

    // Neither while the file is held nor once it is let go does "S" ask or write: it says why.
    _grilleram[0].celltable[1].value = 2;
    for (int held = 1; held >= 0; held--) {
        SCOPED_TRACE(held ? "held" : "let go");
        if (!held) CloseHandle(h);
        boxes = pressS();
        EXPECT_EQ(boxes, std::vector<std::string>{message(ms_illisible, path().c_str())});
        EXPECT_EQ(names(), std::set<std::string>{"Prog5.TXT"});
    }
    EXPECT_EQ(getfile(path()), earlier);
    EXPECT_EQ(ecriparamusernew(), 0);
    EXPECT_EQ(getfile(path()), earlier);
    EXPECT_EQ(names(), std::set<std::string>{"Prog5.TXT"});
}

// A file that opens but cannot be read (here a Unix link to memory that no read reaches; on Windows also a
// byte range that another program locked) is told at start-up like one that does not open, and no save
// replaces it: the link stands, where any save would have put a file of its lines.
TEST_F(SaveCommandWin, AFileWhoseReadingFailsIsToldAndNoSaveReplacesIt) {
    auto present = [&] { return GetFileAttributesA(path().c_str()) != INVALID_FILE_ATTRIBUTES; };
    ASSERT_TRUE(commandeunix("/bin/ln -s /proc/self/mem " + path(), present));
    struct Retrait {
        std::string lien;
        ~Retrait() {
            commandeunix("/bin/rm -f " + lien, [&] { return GetFileAttributesA(lien.c_str()) == INVALID_FILE_ATTRIBUTES; });
        }
    } retrait{path()};
    std::vector<std::string> boxes = boxesof(getparamuser);
    EXPECT_EQ(boxes, std::vector<std::string>{message(ms_illisible, path().c_str())});
    EXPECT_EQ(_globish, 0);
    EXPECT_EQ(_grillenjeu, 1);

    _grilleram[0].celltable[1].value = 2;
    boxes = pressS();
    EXPECT_EQ(boxes, std::vector<std::string>{message(ms_illisible, path().c_str())});
    EXPECT_EQ(ecriparamusernew(), 0);
    EXPECT_TRUE(present());
    EXPECT_EQ(getfile(path()), "");
    EXPECT_EQ(names(), std::set<std::string>{"Prog5.TXT"});
}

DWORD WINAPI closesoon(void* h) {
    Sleep(300);
    CloseHandle((HANDLE)h);
    return 0;
}

// Held for a moment only, the file is read once the other program lets go, and saves keep all it held.
TEST_F(SaveCommandWin, AFileHeldForAMomentAtStartUpIsReadOnceLetGo) {
    putfile(path(), earlier);
    HANDLE h = hold();
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    HANDLE letgo = CreateThread(nullptr, 0, closesoon, h, 0, nullptr);
    std::vector<std::string> boxes = boxesof(getparamuser);
    WaitForSingleObject(letgo, 5000);
    CloseHandle(letgo);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(_globish, 1);
    EXPECT_EQ(_grillenjeu, 2);
    gstring etat;
    grilluserfromram(etat, 2);
    EXPECT_STREQ(etat.text, "ABCDEF");

    _grillenjeu = 3;
    boxes = pressS();
    EXPECT_EQ(boxes, std::vector<std::string>{message(ms_sauve)});
    const std::string now = getfile(path());
    for (const char* kept : {"gv2:A=ABCDEF\r\n", "usr=mine\r\n", "lng=2\r\n", "gv3:A="})
        EXPECT_NE(now.find(kept), std::string::npos) << kept;
}

// A cause of failure is set up, and taken away again once the failed save has been seen.
struct Cause {
    const char* what;
    HANDLE (*make)(const std::string& dir, const std::string& file);
    void (*undo)(const std::string& dir, const std::string& file, HANDLE h);
};

const Cause causes[] = {
    {"the file is held open without sharing",
     [](const std::string&, const std::string& file) {
         return CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
     },
     [](const std::string&, const std::string&, HANDLE h) { CloseHandle(h); }},
};

// What another program put at the temporary name is left to it, and the save goes through beside it.
TEST_F(SaveCommandWin, WhatStandsAtTheTemporaryNameNeitherStopsTheSaveNorIsTouched) {
    const std::string temp = path() + ".tmp";
    struct Case {
        const char* what;
        HANDLE (*make)(const std::string& temp);
        bool (*intact)(const std::string& temp);
    };
    const Case cases[] = {
        {"a directory",
         [](const std::string& t) {
             CreateDirectoryA(t.c_str(), nullptr);
             return (HANDLE) nullptr;
         },
         [](const std::string& t) { return (GetFileAttributesA(t.c_str()) & FILE_ATTRIBUTE_DIRECTORY) != 0; }},
        {"a file another program holds open without sharing",
         [](const std::string& t) {
             HANDLE h = CreateFileA(t.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
             DWORD n = 0;
             WriteFile(h, "theirs", 6, &n, nullptr);
             return h;
         },
         [](const std::string& t) { return getfile(t) == "theirs"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putfile(path(), "old\r\n");
        _grilleram[0].celltable[1].value = 2;
        HANDLE h = c.make(temp);
        std::vector<std::string> boxes = pressS();
        if (h) CloseHandle(h);
        EXPECT_EQ(boxes, std::vector<std::string>{message(ms_sauve)});
        EXPECT_NE(getfile(path()).find("gv3:A="), std::string::npos);
        EXPECT_TRUE(c.intact(temp));
        EXPECT_EQ(names(), (std::set<std::string>{"Prog5.TXT", "Prog5.TXT.tmp"}));
        RemoveDirectoryA(temp.c_str());
        DeleteFileA(temp.c_str());
    }
}

TEST_F(SaveCommandWin, ARefusedSaveKeepsThePreviousFileAndShowsTheBox) {
    for (const Cause& c : causes) {
        SCOPED_TRACE(c.what);
        _grilleram[0].celltable[1].value = 2;
        _grilleram[0].celltable[2].value = 0;
        std::vector<std::string> boxes = pressS();
        ASSERT_EQ(boxes.size(), 1u);
        const std::string previous = getfile(path());
        ASSERT_NE(previous.find("gv3:A="), std::string::npos);

        _grilleram[0].celltable[2].value = 4;
        for (byte english : {0, 1}) {
            _globish = english;
            HANDLE h = c.make(root, path());
            boxes = pressS();
            c.undo(root, path(), h);
            ASSERT_EQ(boxes.size(), 2u) << (int)english;
            EXPECT_EQ(boxes[0], message(ms_sauve));
            EXPECT_EQ(boxes[1], message(ms_echecsauve, path().c_str()));
            EXPECT_EQ(getfile(path()), previous);
            EXPECT_EQ(names(), std::set<std::string>{"Prog5.TXT"});
        }

        boxes = pressS();
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_NE(getfile(path()), previous);
        std::remove(path().c_str());
    }
}

}  // namespace
