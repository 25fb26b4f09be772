// Starts the game from a scratch directory, waits for its main window, answers its close question "No" then
// "Yes", and checks that it ends; exit code 0 on success, the failure printed otherwise. With a third
// argument (parameter file lines separated by "|"), the game starts from that file, and its caption and
// button column must be in the work area, where a save then records them.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/commands.h"

namespace {

PROCESS_INFORMATION child = {};

int echec(const char* what) {
    std::printf("FAIL: %s\n", what);
    if (child.hProcess) {
        TerminateProcess(child.hProcess, 99);
        WaitForSingleObject(child.hProcess, 5000);
    }
    return 1;
}

// The first visible window of the child's thread of the given class, or null.
struct recherche {
    DWORD thread;
    const char* classe;
    HWND found;
};

BOOL CALLBACK parfenetre(HWND w, LPARAM lp) {
    recherche* r = reinterpret_cast<recherche*>(lp);
    char name[64] = "";
    GetClassNameA(w, name, sizeof name);
    if (std::strcmp(name, r->classe) == 0 && IsWindowVisible(w)) {
        r->found = w;
        return FALSE;
    }
    return TRUE;
}

// The screen rectangle of the main window's control of the given id, or an empty one.
RECT controle(HWND main, int id) {
    RECT r = {0, 0, 0, 0};
    if (HWND c = GetDlgItem(main, id)) GetWindowRect(c, &r);
    return r;
}

bool dedans(const RECT& r, const RECT& zone) {
    return r.right > r.left && r.left >= zone.left && r.top >= zone.top && r.right <= zone.right &&
           r.bottom <= zone.bottom;
}

// The integer of the line "key=..." of the file, or def.
long valeurdufichier(const std::string& path, const char* key, long def) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return def;
    char line[512];
    long v = def;
    size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0 && line[n] == '=') v = std::strtol(line + n + 1, nullptr, 10);
    std::fclose(f);
    return v;
}

// Waits for cond() to hold, polling; false when ms have passed first.
template <class F> bool attend(F cond, DWORD ms) {
    const DWORD debut = GetTickCount();
    while (!cond()) {
        if (GetTickCount() - debut >= ms) return cond();
        Sleep(20);
    }
    return true;
}

// The child's visible message box, or null.
HWND boite() {
    recherche r = {child.dwThreadId, "#32770", nullptr};
    EnumThreadWindows(child.dwThreadId, parfenetre, reinterpret_cast<LPARAM>(&r));
    return r.found;
}

HWND attendboite(DWORD ms) {
    HWND b = nullptr;
    attend([&] { return (b = boite()) != nullptr; }, ms);
    return b;
}

// The game has handled what it was doing when this was called: a message sent to its window comes back once
// its thread takes messages again, in its own loop or in the loop of a box it opened.
bool aufildujeu(HWND main) {
    DWORD_PTR r = 0;
    return SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &r) != 0;
}

// A box answered with that button: it is gone and the game has handled the answer.
bool repond(HWND main, HWND b, int bouton) {
    PostMessageA(b, WM_COMMAND, bouton, 0);
    return attend([&] { return !IsWindow(b) || !IsWindowVisible(b); }, 10000) && (!IsWindow(main) || aufildujeu(main));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return echec("usage: program_probe <program> <expected name>");
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string dir = std::string(temp) + "hexaprobe" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(dir.c_str(), nullptr);
    std::string exe = dir + "\\" + argv[2] + ".exe";
    if (!CopyFileA(argv[1], exe.c_str(), FALSE)) return echec("copy of the program");

    std::string para = dir + "\\" + argv[2] + ".TXT";
    if (argc > 3) {
        std::string lignes = argv[3];
        for (char& c : lignes)
            if (c == '|') c = '\n';
        FILE* f = std::fopen(para.c_str(), "wb");
        if (!f) return echec("parameter file");
        std::fprintf(f, "%s\n", lignes.c_str());
        std::fclose(f);
    }

    STARTUPINFOA si = {};
    si.cb = sizeof si;
    std::string cmd = "\"" + exe + "\"";
    if (!CreateProcessA(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &child))
        return echec("program start");

    HWND main = nullptr;
    for (int t = 0; t < 300 && !main; t++) {
        main = FindWindowA("DemoRIVU", argv[2]);
        if (!main) {
            if (WaitForSingleObject(child.hProcess, 100) == WAIT_OBJECT_0) return echec("program ended at start-up");
        }
    }
    if (!main) return echec("no main window");
    DWORD pid = 0;
    GetWindowThreadProcessId(main, &pid);
    if (pid != child.dwProcessId) return echec("main window of another process");

    // Created hidden, the main window is shown by its first layered paint; an information box that this
    // paint opens after it (the scroll-arrow help) is acknowledged.
    if (!attend([&] { return IsWindowVisible(main) != 0; }, 30000)) return echec("main window never shown");
    if (!aufildujeu(main)) return echec("the game does not answer after its first paint");
    if (HWND help = boite())
        if (!repond(main, help, IDOK)) return echec("the information box of the first paint stays");

    if (argc > 3) {
        // The caption's top edge, the first and the last button of the column ("FR/EN" and "X").
        RECT zone, fenetre;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &zone, 0);
        GetWindowRect(main, &fenetre);
        RECT haut = {fenetre.left + 30, fenetre.top, fenetre.left + 120, fenetre.top + 1};
        if (!dedans(haut, zone)) return echec("caption outside the work area");
        if (!dedans(controle(main, 34), zone) || !dedans(controle(main, 17), zone))
            return echec("button column outside the work area");
        const bool tient = fenetre.right - fenetre.left <= zone.right - zone.left &&
                           fenetre.bottom - fenetre.top <= zone.bottom - zone.top;
        if (tient && !dedans(fenetre, zone)) return echec("window not whole in the work area, where it fits");
        PostMessageA(main, WM_COMMAND, cm_save, 0);   // "S", then Yes
        HWND question = attendboite(10000);
        if (!question) return echec("no save question");
        if (!repond(main, question, IDYES)) return echec("the save question stays");
        if (valeurdufichier(para, "top", -1) != fenetre.top || valeurdufichier(para, "left", -1) != fenetre.left)
            return echec("saved position is not the window's");
    }

    PostMessageA(main, WM_CLOSE, 0, 0);
    HWND box = attendboite(10000);
    if (!box) return echec("no close question");
    if (!repond(main, box, IDNO)) return echec("the close question stays");
    if (!IsWindow(main)) return echec("main window gone after No");
    if (WaitForSingleObject(child.hProcess, 0) == WAIT_OBJECT_0) return echec("program ended after No");

    PostMessageA(main, WM_CLOSE, 0, 0);
    box = attendboite(10000);
    if (!box) return echec("no second close question");
    PostMessageA(box, WM_COMMAND, IDYES, 0);
    if (WaitForSingleObject(child.hProcess, 15000) != WAIT_OBJECT_0) return echec("program still running after Yes");
    DWORD code = 1;
    GetExitCodeProcess(child.hProcess, &code);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    DeleteFileA(exe.c_str());
    DeleteFileA(para.c_str());
    RemoveDirectoryA(dir.c_str());
    if (code != 0) return echec("exit code not 0");
    std::printf("ok\n");
    return 0;
}
