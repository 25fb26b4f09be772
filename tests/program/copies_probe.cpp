// Starts the game twice in one folder: the second copy must bring the first copy's window to the front and
// end, showing no window of its own, while a copy in another folder runs beside them. Once a copy has ended,
// closed or killed, a new one runs in its folder. Exit code 0 on success, the failure printed otherwise.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<PROCESS_INFORMATION> started;
std::vector<std::string> dossiers;

void efface(const std::string& dir) {
    DeleteFileA((dir + "\\Hexapuzzle91.exe").c_str());
    DeleteFileA((dir + "\\Hexapuzzle91.TXT").c_str());
    RemoveDirectoryA(dir.c_str());
}

int echec(const char* what) {
    std::printf("FAIL: %s\n", what);
    for (PROCESS_INFORMATION& p : started) {
        if (WaitForSingleObject(p.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(p.hProcess, 99);
            WaitForSingleObject(p.hProcess, 5000);
        }
    }
    for (const std::string& d : dossiers) efface(d);
    return 1;
}

struct recherche {
    DWORD pid;
    const char* classe;
    bool visible;
    HWND found;
};

BOOL CALLBACK parfenetre(HWND w, LPARAM lp) {
    recherche* r = reinterpret_cast<recherche*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    char name[64] = "";
    GetClassNameA(w, name, sizeof name);
    if (pid == r->pid && std::strcmp(name, r->classe) == 0 && (!r->visible || IsWindowVisible(w))) {
        r->found = w;
        return FALSE;
    }
    return TRUE;
}

// A top-level window of the process of that class (visible only when asked), or null.
HWND fenetre(const PROCESS_INFORMATION& p, const char* classe, bool visible) {
    recherche r = {p.dwProcessId, classe, visible, nullptr};
    EnumWindows(parfenetre, reinterpret_cast<LPARAM>(&r));
    return r.found;
}

bool enmarche(const PROCESS_INFORMATION& p) { return WaitForSingleObject(p.hProcess, 0) == WAIT_TIMEOUT; }

bool demarre(const std::string& exe, const std::string& dir, PROCESS_INFORMATION& p) {
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    std::string cmd = "\"" + exe + "\"";
    if (!CreateProcessA(exe.c_str(), &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &p)) return false;
    started.push_back(p);
    return true;
}

// The main window of a copy once shown, its first information box (the scroll-arrow help) acknowledged.
HWND principale(const PROCESS_INFORMATION& p) {
    for (int t = 0; t < 300; t++) {
        HWND w = fenetre(p, "DemoRIVU", true);
        char titre[64] = "";
        if (w) GetWindowTextA(w, titre, sizeof titre);
        if (w && std::strcmp(titre, "Hexapuzzle91") == 0) {
            Sleep(1000);
            if (HWND b = fenetre(p, "#32770", true)) PostMessageA(b, WM_COMMAND, IDOK, 0);
            return w;
        }
        if (!enmarche(p)) return nullptr;
        Sleep(100);
    }
    return nullptr;
}

// Ends a copy through its close question.
bool ferme(const PROCESS_INFORMATION& p, HWND main) {
    PostMessageA(main, WM_CLOSE, 0, 0);
    for (int t = 0; t < 100; t++) {
        if (HWND b = fenetre(p, "#32770", true)) {
            PostMessageA(b, WM_COMMAND, IDYES, 0);
            return WaitForSingleObject(p.hProcess, 15000) == WAIT_OBJECT_0;
        }
        Sleep(100);
    }
    return false;
}

std::string dossier(const char* nom, const char* programme) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string dir = std::string(temp) + "hexacopies" + std::to_string(GetCurrentProcessId()) + nom;
    CreateDirectoryA(dir.c_str(), nullptr);
    CopyFileA(programme, (dir + "\\Hexapuzzle91.exe").c_str(), FALSE);
    dossiers.push_back(dir);
    return dir;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return echec("usage: copies_probe <program>");
    const std::string a = dossier("a", argv[1]), b = dossier("b", argv[1]);
    const std::string exea = a + "\\Hexapuzzle91.exe", exeb = b + "\\Hexapuzzle91.exe";

    PROCESS_INFORMATION premiere = {};
    if (!demarre(exea, a, premiere)) return echec("first copy started");
    HWND main = principale(premiere);
    if (!main) return echec("first copy's main window");
    // Each time a second copy starts in the folder, the first copy's window comes forward: from the task
    // bar, then from behind a window of another program.
    HWND devant = CreateWindowExA(0, "STATIC", "in front", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    for (int fois = 0; fois < 2; fois++) {
        if (fois == 0) {
            PostMessageA(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            for (int t = 0; t < 50 && !IsIconic(main); t++) Sleep(100);
            if (!IsIconic(main)) return echec("first copy minimised");
        } else {
            SetForegroundWindow(devant);
            for (int t = 0; t < 50 && GetForegroundWindow() != devant; t++) Sleep(100);
            if (GetForegroundWindow() != devant) return echec("another window in front");
        }
        // Started through another form of the folder's path.
        char court[MAX_PATH] = "";
        GetShortPathNameA(a.c_str(), court, MAX_PATH);
        std::string autrea = court[0] ? std::string(court) + "\\." : a;
        PROCESS_INFORMATION seconde = {};
        if (!demarre(exea, fois ? a : autrea, seconde)) return echec("second copy started");
        bool fenetrevue = false;
        for (int t = 0; t < 150 && enmarche(seconde); t++) {
            if (fenetre(seconde, "DemoRIVU", false)) fenetrevue = true;
            Sleep(100);
        }
        if (enmarche(seconde)) return echec("the second copy in the folder still runs");
        if (fenetrevue) return echec("the second copy made a window");
        DWORD code = 1;
        GetExitCodeProcess(seconde.hProcess, &code);
        if (code != 0) {
            std::printf("exit code %lu\n", code);
            return echec("the second copy's exit code is not 0");
        }
        for (int t = 0; t < 50 && (IsIconic(main) || GetForegroundWindow() != main); t++) Sleep(100);
        if (IsIconic(main)) return echec("the first copy's window not restored");
        if (GetForegroundWindow() != main) return echec("the first copy's window not in front");
        if (!enmarche(premiere)) return echec("the first copy ended");
    }
    DestroyWindow(devant);

    // A copy in another folder runs beside it; killed, it leaves the folder to the next copy.
    for (int fois = 0; fois < 2; fois++) {
        PROCESS_INFORMATION ailleurs = {};
        if (!demarre(exeb, b, ailleurs)) return echec("copy in another folder started");
        if (!principale(ailleurs)) return echec(fois ? "a copy after a killed one does not run" : "the copy in another folder does not run");
        TerminateProcess(ailleurs.hProcess, 99);
        WaitForSingleObject(ailleurs.hProcess, 5000);
    }

    // Once the first copy is closed, a new one runs in its folder.
    if (!ferme(premiere, main)) return echec("first copy closed");
    PROCESS_INFORMATION apres = {};
    if (!demarre(exea, a, apres)) return echec("copy after the first started");
    HWND w = principale(apres);
    if (!w) return echec("a copy after a closed one does not run");
    if (!ferme(apres, w)) return echec("copy after the first closed");

    for (PROCESS_INFORMATION& p : started) {
        CloseHandle(p.hThread);
        CloseHandle(p.hProcess);
    }
    for (const std::string& d : dossiers) efface(d);
    std::printf("ok\n");
    return 0;
}
