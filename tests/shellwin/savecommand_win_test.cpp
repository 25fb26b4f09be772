// Tests under Wine of the "S" command through the window procedure: a save that the system refuses keeps
// the previous file, shows a box in the player's language, and the next save works; what stands at the
// temporary name does not stop it.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/startup.h"
#include "shell/commands.h"
#include "shell/messages.h"
#include "shell/win_windowproc.h"
#include "tests/shell/savefixture.h"

namespace {

const char caption[] = "Save test box";

// Answers every box of the caption while a command runs: Yes to the first, OK to the others; notes their texts.
struct Answerer {
    std::vector<std::string> texts;
    volatile LONG stop = 0;

    static DWORD WINAPI run(void* p) {
        Answerer* a = (Answerer*)p;
        while (!a->stop) {
            HWND h = FindWindowA("#32770", caption);
            if (!h || !IsWindowVisible(h)) {
                Sleep(5);
                continue;
            }
            char buf[1024] = "";
            GetWindowTextA(GetDlgItem(h, 0xFFFF), buf, sizeof buf);
            a->texts.push_back(buf);
            int button = a->texts.size() == 1 ? IDYES : IDOK;
            PostMessageA(h, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), (LPARAM)GetDlgItem(h, button));
            while (IsWindow(h) && !a->stop) Sleep(5);
        }
        return 0;
    }
};

// The "S" button's command sent to the window procedure; the texts of the boxes it showed.
std::vector<std::string> pressS() {
    Answerer a;
    HANDLE t = CreateThread(nullptr, 0, Answerer::run, &a, 0, nullptr);
    WindProc(nullptr, WM_COMMAND, MAKEWPARAM(cm_save, 0), 0);
    InterlockedExchange(&a.stop, 1);
    WaitForSingleObject(t, 5000);
    CloseHandle(t);
    return a.texts;
}

class SaveCommandWin : public SaveFixture {
protected:
    SaveCommandWin() : SaveFixture("savewin_") {}
    void SetUp() override {
        SaveFixture::SetUp();
        _winboxident.set(caption);
    }
};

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
