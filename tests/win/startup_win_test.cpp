// Tests under Windows of the start-up record, the message boxes, process launch and the program-name guard.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/gstring.h"
#include "foundation/scalars.h"
#include "foundation/startup.h"
#include "foundation/textfile.h"
#include "foundation/trace.h"
#include "foundation/win_startup.h"
#include "foundation/win_trace.h"
#include "tests/win/unixcommand.h"

namespace {

// ---- An answerer thread: finds the box by caption, notes what it shows and presses a button ----

struct Reponse {
    const char* caption;
    int bouton;
    bool trouve = false;
    bool aoui = false, anon = false, aok = false, aannuler = false;
    bool toutdessus = false;
    int pardefaut = 0;
    HICON icone = nullptr;
    std::string texte;
    std::map<int, std::string> textes;   // the buttons' texts by their ids
};

// The icon shown by a static control of the box (the first child that holds one).
BOOL CALLBACK chercheicone(HWND enfant, LPARAM p) {
    HICON* icone = (HICON*)p;
    char classe[16] = "";
    GetClassNameA(enfant, classe, sizeof classe);
    if (lstrcmpiA(classe, "Static") == 0) *icone = (HICON)SendMessageA(enfant, STM_GETICON, 0, 0);
    return *icone == nullptr;
}

DWORD WINAPI repondre(void* p) {
    Reponse* r = (Reponse*)p;
    for (int i = 0; i < 1000; i++) {
        HWND h = FindWindowA("#32770", r->caption);
        if (h && IsWindowVisible(h)) {
            r->trouve = true;
            r->aoui = GetDlgItem(h, IDYES) != nullptr;
            r->anon = GetDlgItem(h, IDNO) != nullptr;
            r->aok = GetDlgItem(h, IDOK) != nullptr;
            r->aannuler = GetDlgItem(h, IDCANCEL) != nullptr;
            r->toutdessus = (GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
            // The default button is the one drawn as default push button (DM_GETDEFID is not kept up to date
            // by every message box implementation).
            for (int id : {IDOK, IDCANCEL, IDYES, IDNO}) {
                HWND b = GetDlgItem(h, id);
                if (b && (GetWindowLongA(b, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON) r->pardefaut = id;
            }
            char buf[256] = "";
            HWND statique = GetDlgItem(h, 0xFFFF);   // the text control of a message box
            if (statique) GetWindowTextA(statique, buf, sizeof buf);
            r->texte = buf;
            for (int id : {IDOK, IDCANCEL, IDYES, IDNO}) {
                if (!GetDlgItem(h, id)) continue;
                GetDlgItemTextA(h, id, buf, sizeof buf);
                r->textes[id] = buf;
            }
            EnumChildWindows(h, chercheicone, (LPARAM)&r->icone);
            PostMessageA(h, WM_COMMAND, MAKEWPARAM(r->bouton, BN_CLICKED), (LPARAM)GetDlgItem(h, r->bouton));
            return 0;
        }
        Sleep(10);
    }
    return 1;
}

// Runs f while the answerer presses bouton on the box captioned caption.
template <class F>
void avecreponse(Reponse& r, F f) {
    _winboxident.set(r.caption);
    HANDLE t = CreateThread(nullptr, 0, repondre, &r, 0, nullptr);
    ASSERT_NE(t, nullptr);
    f();
    WaitForSingleObject(t, 15000);
    CloseHandle(t);
    ASSERT_TRUE(r.trouve) << "no box captioned " << r.caption;
}

// ---- Files for the guard tests ----

std::string lire(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> lignes(const std::string& path) {
    std::vector<std::string> v;
    std::ifstream f(path, std::ios::binary);
    std::string l;
    while (std::getline(f, l)) v.push_back(l);
    return v;
}

// Starts the command line (program null: its first word names the program) in the current directory or
// the one given; the process handle, or null.
HANDLE demarre(const char* program, const char* commandline, DWORD flags = 0, const char* dossier = nullptr) {
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    std::vector<char> ligne(commandline, commandline + std::strlen(commandline) + 1);
    if (!CreateProcessA(program, ligne.data(), nullptr, nullptr, FALSE, flags, nullptr, dossier, &si, &pi))
        return nullptr;
    CloseHandle(pi.hThread);
    return pi.hProcess;
}

// The Unix path of a path on drive Z:, the Unix root under Wine; "" for any other.
std::string cheminunix(const char* path) {
    char plein[MAX_PATH];
    DWORD n = GetFullPathNameA(path, MAX_PATH, plein, nullptr);
    if (n < 2 || n >= MAX_PATH || (plein[0] != 'Z' && plein[0] != 'z') || plein[1] != ':') return "";
    std::string u = plein + 2;
    for (char& c : u)
        if (c == '\\') c = '/';
    return u;
}

// A fresh directory made current for the test, and left and removed at the end, with what the test left
// in it; a directory that stays behind fails the test.
class Repertoire {
public:
    explicit Repertoire(const char* tag) {
        char buf[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, buf);
        avant = buf;
        nom = avant + "\\guard_" + tag + "_" + std::to_string(GetCurrentProcessId());
        vider();
        CreateDirectoryA(nom.c_str(), nullptr);
        SetCurrentDirectoryA(nom.c_str());
    }
    ~Repertoire() {
        SetCurrentDirectoryA(avant.c_str());
        vider();
        EXPECT_EQ(GetFileAttributesA(nom.c_str()), INVALID_FILE_ATTRIBUTES) << nom << " is left behind";
    }
    std::string nom;

private:
    std::string avant;
    // By the Unix tool: the command interpreter's removal stops at a Unix link, or removes its target.
    // Nothing is started for a directory that is not there, so no removal still under way can take the
    // fresh directory made next.
    void vider() {
        if (GetFileAttributesA(nom.c_str()) == INVALID_FILE_ATTRIBUTES) return;
        const std::string chemin = cheminunix(nom.c_str());
        ASSERT_NE(chemin, "") << nom;
        commandeunix("/bin/rm -rf \"" + chemin + "\"",
                     [&] { return GetFileAttributesA(nom.c_str()) == INVALID_FILE_ATTRIBUTES; });
    }
};

bool copier(const char* from, const char* to) { return CopyFileA(from, to, FALSE) != 0; }

// Waits until the log holds n lines (the relaunched copy ends on its own), at most 20 s.
std::vector<std::string> attendrelog(size_t n) {
    std::vector<std::string> v;
    for (int i = 0; i < 2000; i++) {
        v = lignes("guard_log.txt");
        if (v.size() >= n) break;
        Sleep(10);
    }
    return v;
}

// A Unix symbolic link, made by the Unix tool itself (the tests run under Wine, where drive Z: is the
// Unix root); cible is relative to the link's directory.
void lienunix(const char* cible, const char* lien) {
    std::string unix_lien = cheminunix(lien);
    ASSERT_NE(unix_lien, "") << lien;
    std::string cmd = std::string("/bin/ln -s \"") + cible + "\" \"" + unix_lien + "\"";
    ASSERT_TRUE(commandeunix(cmd, [&] { return GetFileAttributesA(lien) != INVALID_FILE_ATTRIBUTES; })) << lien;
}

void ecrire(const char* path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

// Waits at most ms for the process to end; ends it and gives false when it did not.
bool finidans(HANDLE process, DWORD ms) {
    bool fini = WaitForSingleObject(process, ms) == WAIT_OBJECT_0;
    if (!fini) {
        TerminateProcess(process, 98);
        WaitForSingleObject(process, 5000);
    }
    CloseHandle(process);
    return fini;
}

// The names of the current directory matching the pattern.
std::vector<std::string> noms(const char* motif) {
    std::vector<std::string> v;
    WIN32_FIND_DATAA d;
    HANDLE f = FindFirstFileA(motif, &d);
    if (f == INVALID_HANDLE_VALUE) return v;
    do v.push_back(d.cFileName);
    while (FindNextFileA(f, &d));
    FindClose(f);
    return v;
}
}  // namespace

// ---- Start-up record ----

TEST(StartupWin, DebutstandardRecordsTheEnvironment) {
    _standalerte.padd("pending");
    _maison = 3;
    _floportab = 1;
    std::strcpy(_fitrace, "trace.txt");
    debutstandard("Test program");
    EXPECT_STREQ(_ceprog, "Test program");
    EXPECT_STREQ(_fitrace, "");
    EXPECT_TRUE(_standalerte.isempty());
    EXPECT_EQ(_maison, 0);
    EXPECT_EQ(_floportab, 0);
    EXPECT_EQ(_flofixe, 0);

    char module[MAX_PATH];
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    for (char* p = module; *p; p++)
        if (*p == '\\') *p = '/';
    EXPECT_STREQ(_programmexe.text, module);
    EXPECT_EQ(std::strchr(_programmexe.text, '\\'), nullptr);
    EXPECT_EQ(std::strchr(_licommande.text, '\\'), nullptr);
    EXPECT_EQ(strstr(_licommande.text, _programmexe.text), nullptr);
    EXPECT_EQ(std::strlen(_compidate), 8u);
    EXPECT_EQ(std::strlen(_sysjour), 8u);
    EXPECT_GT(_largecranpix, 0);
    EXPECT_GT(_hautecranpix, 0);
    EXPECT_EQ(_xmidecran, _largecranpix / 2);
    EXPECT_EQ(_ymidecran, _hautecranpix / 2);
    EXPECT_GE(_primecranlargutile, 0);
    EXPECT_LE(_primecranlargutile, _largecranpix);
    char user[300];
    DWORD n = sizeof user;
    if (GetUserNameA(user, &n)) {
        EXPECT_STREQ(_wusername.text, user);
    }
}

TEST(StartupWin, CommandLineLosesTheProgramPath) {
    // GetCommandLineA of a test under ctest begins with the program path, possibly quoted.
    proginfo();
    std::string line = GetCommandLineA();
    for (char& c : line)
        if (c == '\\') c = '/';
    EXPECT_LT(std::strlen(_licommande.text), line.size());
    gstring cible;
    EXPECT_EQ(killexecible(cible, _licommande.text), 0);
}

// ---- Message boxes answered in-process ----

TEST(StartupWin, WinvaliderShowsAnOkBox) {
    _winboxident.clear();
    setceprog("W1 valider caption");
    Reponse r;
    r.caption = "W1 valider caption";
    r.bouton = IDOK;
    int res = 0;
    HANDLE t = CreateThread(nullptr, 0, repondre, &r, 0, nullptr);
    res = winvalider("Saved.", sb_information);
    WaitForSingleObject(t, 15000);
    CloseHandle(t);
    ASSERT_TRUE(r.trouve);
    EXPECT_STREQ(_winboxident.text, "W1 valider caption");   // the caption comes from the program name
    EXPECT_EQ(res, IDOK);
    EXPECT_TRUE(r.aok);
    EXPECT_FALSE(r.aoui);
    EXPECT_FALSE(r.aannuler);
    EXPECT_TRUE(r.toutdessus);   // system modal
    EXPECT_EQ(r.texte, "Saved.");
    EXPECT_EQ(r.icone, LoadIconA(nullptr, IDI_ASTERISK));

    // Without a style: the exclamation icon.
    Reponse sans;
    sans.caption = "W1 valider plain";
    sans.bouton = IDOK;
    res = 0;
    avecreponse(sans, [&] { res = winvalider("Note."); });
    EXPECT_EQ(res, IDOK);
    EXPECT_EQ(sans.icone, LoadIconA(nullptr, IDI_EXCLAMATION));
    EXPECT_TRUE(sans.toutdessus);
}

TEST(StartupWin, WinboxerreurShowsAStopBox) {
    Reponse r;
    r.caption = "W1 erreur";
    r.bouton = IDOK;
    int res = 0;
    avecreponse(r, [&] { res = winboxerreur("Failed."); });
    EXPECT_EQ(res, IDOK);
    EXPECT_TRUE(r.aok);
    EXPECT_FALSE(r.anon);
    EXPECT_TRUE(r.toutdessus);
    EXPECT_EQ(r.icone, LoadIconA(nullptr, IDI_HAND));
}

TEST(StartupWin, WinboxouinonAnswersYesOrNo) {
    Reponse oui;
    oui.caption = "W1 ouinon yes";
    oui.bouton = IDYES;
    byte res = 9;
    avecreponse(oui, [&] { res = winboxouinon("Save?"); });
    EXPECT_EQ(res, 1);
    EXPECT_TRUE(oui.aoui && oui.anon);
    EXPECT_FALSE(oui.aok);
    EXPECT_EQ(oui.pardefaut, IDYES);
    EXPECT_TRUE(oui.toutdessus);
    EXPECT_EQ(oui.icone, LoadIconA(nullptr, IDI_QUESTION));

    // Stop icon, second button as default.
    Reponse non;
    non.caption = "W1 ouinon no";
    non.bouton = IDNO;
    res = 9;
    avecreponse(non, [&] { res = winboxouinon("Quit?", sb_stopdeuxieme); });
    EXPECT_EQ(res, 0);
    EXPECT_EQ(non.pardefaut, IDNO);
    EXPECT_TRUE(non.aoui && non.anon);
    EXPECT_EQ(non.icone, LoadIconA(nullptr, IDI_HAND));
}

TEST(StartupWin, WinboxokcancelAnswersOkOrCancel) {
    Reponse ok;
    ok.caption = "W1 okcancel ok";
    ok.bouton = IDOK;
    byte res = 9;
    avecreponse(ok, [&] { res = winboxokcancel("Go on?"); });
    EXPECT_EQ(res, 1);
    EXPECT_TRUE(ok.aok && ok.aannuler);
    EXPECT_FALSE(ok.aoui);
    EXPECT_EQ(ok.icone, LoadIconA(nullptr, IDI_QUESTION));

    Reponse annuler;
    annuler.caption = "W1 okcancel cancel";
    annuler.bouton = IDCANCEL;
    res = 9;
    avecreponse(annuler, [&] { res = winboxokcancel("Go on?", sb_exclamationdeuxieme); });
    EXPECT_EQ(res, 0);
    EXPECT_EQ(annuler.pardefaut, IDCANCEL);
    EXPECT_EQ(annuler.icone, LoadIconA(nullptr, IDI_EXCLAMATION));
}

// The buttons speak the language set for the boxes, whatever the system's.
TEST(StartupWin, BoxButtonsSpeakTheLanguageSetForTheBoxes) {
    struct langue {
        unsigned short id;
        const char* oui;
        const char* non;
        const char* annuler;
    };
    for (langue l : {langue{0x040c, "&Oui", "&Non", "Annuler"}, langue{0x0409, "&Yes", "&No", "Cancel"}}) {
        SCOPED_TRACE(l.id);
        _winboxlangue = l.id;
        Reponse question;
        question.caption = "W1 langue ouinon";
        question.bouton = IDNO;
        byte res = 9;
        avecreponse(question, [&] { res = winboxouinon("Save?"); });
        EXPECT_EQ(res, 0) << "the answer is read whatever the language";
        EXPECT_EQ(question.textes[IDYES], l.oui);
        EXPECT_EQ(question.textes[IDNO], l.non);
        Reponse suite;
        suite.caption = "W1 langue okcancel";
        suite.bouton = IDOK;
        avecreponse(suite, [&] { res = winboxokcancel("Go on?"); });
        EXPECT_EQ(res, 1);
        EXPECT_EQ(suite.textes[IDCANCEL], l.annuler);
    }
    _winboxlangue = 0;
}

// ---- Processes ----

TEST(StartupWin, LanceprogStartsAndWaits) {
    Repertoire rep("lance");
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "guardprobe.exe"));
    EXPECT_EQ(lanceprog("guardprobe.exe", 1, "some arguments"), 1);
    std::vector<std::string> v = lignes("guard_log.txt");   // written before the wait ended
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], "start guardprobe.exe|some arguments");
    EXPECT_EQ(v[1].substr(0, 8), "guard 1 ");
    EXPECT_EQ(lanceprog("absent.exe", 1, ""), 0);
    EXPECT_EQ(lanceprog("", 0, "x"), 0);
}

namespace {
// Starts program with the whole command line given, waits for its end and gives its exit code (-1: not started).
long codefin(const char* program, const char* commandline) {
    HANDLE p = demarre(program, commandline);
    if (!p) return -1;
    WaitForSingleObject(p, 20000);
    DWORD code = 99;
    GetExitCodeProcess(p, &code);
    CloseHandle(p);
    return (long)code;
}
}  // namespace

TEST(StartupWin, LanceprognowaitexitStartsThenEndsWithCodeZero) {
    Repertoire rep("nowait");
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "guardprobe.exe"));
    EXPECT_EQ(codefin("guardprobe.exe", "nowait=guardprobe.exe"), 0);
    std::vector<std::string> v = attendrelog(3);   // the started copy runs on its own
    ASSERT_EQ(v.size(), 3u) << lire("guard_log.txt");
    EXPECT_EQ(v[0], "start guardprobe.exe|nowait=guardprobe.exe");
    EXPECT_EQ(v[1], "start guardprobe.exe|started by nowait");
    EXPECT_EQ(v[2].substr(0, 8), "guard 1 ");

    // A start that fails still ends the process with code 0.
    DeleteFileA("guard_log.txt");
    EXPECT_EQ(codefin("guardprobe.exe", "nowait1=absent.exe"), 0);
    v = lignes("guard_log.txt");
    ASSERT_EQ(v.size(), 1u) << lire("guard_log.txt");
    EXPECT_EQ(v[0], "start guardprobe.exe|nowait1=absent.exe");

    // Without arguments the system gives the started program its own name as command line.
    DeleteFileA("guard_log.txt");
    EXPECT_EQ(codefin("guardprobe.exe", "nowait1=guardprobe.exe"), 0);
    v = attendrelog(3);
    ASSERT_EQ(v.size(), 3u) << lire("guard_log.txt");
    EXPECT_TRUE(v[1] == "start guardprobe.exe|\"guardprobe.exe\"" || v[1] == "start guardprobe.exe|guardprobe.exe")
        << v[1];
}

TEST(StartupWin, ConsoleKeysWithoutKeysWaiting) {
    byte b = 'k';
    tinkey(&b);
    EXPECT_EQ(b, 'k');
    EXPECT_EQ(inkey(1), 0);
    EXPECT_EQ(tinkeymieux(1), 0);
}

// ---- Program-name guard ----

TEST(StartupWin, GuardRelaunchesUnderTheExpectedName) {
    Repertoire rep("relaunch");
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "probe (2).exe"));
    ASSERT_EQ(lanceprog("probe (2).exe", 1, ""), 1);
    std::vector<std::string> v = attendrelog(3);
    ASSERT_EQ(v.size(), 3u) << lire("guard_log.txt");
    EXPECT_EQ(v[0].substr(0, 20), "start probe (2).exe|");
    EXPECT_EQ(v[1], "start guardprobe.exe|killexe=probe (2).exe");
    unsigned long ms = 0;
    int r = -1;
    ASSERT_EQ(std::sscanf(v[2].c_str(), "guard %d %lu", &r, &ms), 2);
    EXPECT_EQ(r, 1);
    EXPECT_GE(ms, 290u);   // the previous copy was given its 300 ms
    EXPECT_EQ(fichexiste("probe (2).exe"), 0);
    EXPECT_EQ(fichiersegaux("guardprobe.exe", HEXA_GUARD_PROBE), 1);
}

TEST(StartupWin, GuardCopiesTheRunningFileNotTheDirectorysNamesake) {
    // The program runs from a subdirectory; the current directory holds another file of the same name.
    Repertoire rep("source");
    CreateDirectoryA("bin", nullptr);
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "bin\\probe.exe"));
    FILE* f = std::fopen("probe.exe", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a program", f);
    std::fclose(f);
    ASSERT_EQ(lanceprog("bin/probe.exe", 1, ""), 1);
    std::vector<std::string> v = attendrelog(3);
    ASSERT_EQ(v.size(), 3u) << lire("guard_log.txt");
    EXPECT_EQ(v[1], "start guardprobe.exe|killexe=probe.exe");
    EXPECT_EQ(fichiersegaux("guardprobe.exe", HEXA_GUARD_PROBE), 1);
    // killexe=probe.exe names a file of other content: it stays, and so does the program in bin.
    EXPECT_EQ(lire("probe.exe"), "not a program");
    EXPECT_EQ(fichexiste("bin/probe.exe"), 1);
}

TEST(StartupWin, GuardKeepsRunningWhenTheCopyFails) {
    Repertoire rep("nocopy");
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "probe (2).exe"));
    CreateDirectoryA("guardprobe.exe", nullptr);   // the expected name is taken by a directory
    ASSERT_EQ(lanceprog("probe (2).exe", 1, ""), 1);
    std::vector<std::string> v = lignes("guard_log.txt");
    ASSERT_EQ(v.size(), 2u) << lire("guard_log.txt");
    EXPECT_EQ(v[1].substr(0, 8), "guard 0 ");
    EXPECT_EQ(fichexiste("probe (2).exe"), 1);
    EXPECT_EQ(noms("~*"), std::vector<std::string>{});   // the temporary copy is removed
}

TEST(StartupWin, KillexeRemovesOnlyAnIdenticalPlainFile) {
    Repertoire rep("killexe");
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "guardprobe.exe"));
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "old.exe"));
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "other.exe"));
    FILE* f = std::fopen("other.exe", "ab");
    ASSERT_NE(f, nullptr);
    std::fputc(0, f);   // one byte more than the program
    std::fclose(f);
    CreateDirectoryA("sub", nullptr);
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "sub\\old.exe"));
    std::string absolu = rep.nom + "\\abs.exe";
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, absolu.c_str()));

    const char* const gardes[][2] = {
        {"killexe=other.exe", "other.exe"},
        {"killexe=sub/old.exe", "sub/old.exe"},
        {"killexe=sub\\old.exe", "sub/old.exe"},
        {"killexe=guardprobe.exe", "guardprobe.exe"},
        {"killexe=GUARDPROBE.EXE", "guardprobe.exe"},
        {"killexe=guardprobe.exe.", "guardprobe.exe"},
        {"killexe=GUARDP~1.EXE", "guardprobe.exe"},
        {"killexe=abs.exe.", "abs.exe"},
    };
    for (const auto& g : gardes) {
        ASSERT_EQ(lanceprog("guardprobe.exe", 1, g[0]), 1);
        EXPECT_EQ(fichexiste(g[1]), 1) << g[0];
    }
    std::string parchemin = "killexe=" + absolu;
    ASSERT_EQ(lanceprog("guardprobe.exe", 1, parchemin.c_str()), 1);
    EXPECT_EQ(fichexiste(absolu.c_str()), 1);
    std::vector<std::string> v = lignes("guard_log.txt");
    ASSERT_EQ(v.size(), 18u);
    for (size_t i = 1; i < v.size(); i += 2) EXPECT_EQ(v[i].substr(0, 8), "guard 1 ") << v[i];

    // The program's own previous copy, plain and identical, goes.
    ASSERT_EQ(lanceprog("guardprobe.exe", 1, "killexe=old.exe"), 1);
    EXPECT_EQ(fichexiste("old.exe"), 0);
    EXPECT_EQ(fichexiste("sub/old.exe"), 1);
}

TEST(StartupWin, GuardResultWithoutFix) {
    proginfo();
    gstring actuel;
    nomexeactuel(actuel, _programmexe.text);
    std::string nom = actuel.text;
    EXPECT_EQ(controlenomexe(nom.c_str(), 1), 1);
    for (char& c : nom) c = (char)toupper((unsigned char)c);
    EXPECT_EQ(controlenomexe(nom.c_str(), 1), 1);   // case does not matter, nor a ".exe" already there
    EXPECT_EQ(controlenomexe("someothername", 0), 0);
    EXPECT_EQ(fichexiste("someothername.exe"), 0);
    EXPECT_EQ(memefichier(_programmexe.text, _programmexe.text), 1);
    EXPECT_EQ(memefichier(_programmexe.text, HEXA_GUARD_PROBE), 0);
}


// ---- Hostile names and links around the guard ----

TEST(StartupWin, KillexeOnADeviceReturnsAtOnceAndDeletesNothing) {
    Repertoire rep("device");
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "guardprobe.exe"));
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "old.exe"));
    CreateDirectoryA("pipe", nullptr);
    for (const char* ligne : {"killexe=COM1", "killexe=AUX", "killexe=NUL", "killexe=CONIN$", "killexe=COM1.exe"}) {
        DeleteFileA("guard_log.txt");
        HANDLE p = demarre("guardprobe.exe", ligne);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(finidans(p, 5000)) << ligne << ": the guard did not return";
        std::vector<std::string> v = lignes("guard_log.txt");
        ASSERT_EQ(v.size(), 2u) << ligne;
        unsigned long ms = 9999;
        int r = -1;
        ASSERT_EQ(std::sscanf(v[1].c_str(), "guard %d %lu", &r, &ms), 2) << v[1];
        EXPECT_EQ(r, 1) << ligne;
        EXPECT_LT(ms, 250u) << ligne;   // no wait: there was nothing to remove
    }
    EXPECT_EQ(fichiersegaux("old.exe", HEXA_GUARD_PROBE), 1);
    EXPECT_EQ(fichiersegaux("guardprobe.exe", HEXA_GUARD_PROBE), 1);
}

TEST(StartupWin, KillexeNeverRemovesTheTargetOfALink) {
    Repertoire rep("links");
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "guardprobe.exe"));
    CreateDirectoryA("elsewhere", nullptr);
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "elsewhere\\old.exe"));
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "same.exe"));
    const char* const liens[][2] = {
        {"elsewhere/old.exe", "old.exe"},       // an identical copy in another directory
        {"same.exe", "alias.exe"},              // another name of the same directory
        {"guardprobe.exe", "self.exe"},         // the running program
    };
    for (const auto& l : liens) lienunix(l[0], l[1]);
    for (const auto& l : liens) {
        std::string ligne = std::string("killexe=") + l[1];
        ASSERT_EQ(lanceprog("guardprobe.exe", 1, ligne.c_str()), 1);
        EXPECT_EQ(fichiersegaux(l[0], HEXA_GUARD_PROBE), 1) << ligne << " removed " << l[0];
    }
}

TEST(StartupWin, KillexeLeavesAFileSwappedInDuringTheWait) {
    Repertoire rep("swap");
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "guardprobe.exe"));
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "old.exe"));
    ecrire("decoy.exe", "the player's file");
    HANDLE p = demarre("guardprobe.exe", "killexe=old.exe");
    ASSERT_NE(p, nullptr);
    // Once the probe runs its guard, the previous copy is checked and the 300 ms wait begins.
    for (int i = 0; i < 2000 && lignes("guard_log.txt").empty(); i++) Sleep(5);
    Sleep(100);
    bool remplace = MoveFileExA("decoy.exe", "old.exe", MOVEFILE_REPLACE_EXISTING) != 0;
    ASSERT_TRUE(finidans(p, 10000));
    // Either the swap was refused while the checked copy was held, and that copy went, or it went
    // through, and the file now under the name stays.
    if (remplace) {
        EXPECT_EQ(lire("old.exe"), "the player's file");
    } else {
        EXPECT_EQ(lire("decoy.exe"), "the player's file");
        EXPECT_EQ(fichexiste("old.exe"), 0);
    }
}

TEST(StartupWin, GuardReplacesALinkAtTheExpectedNameInsteadOfWritingThroughIt) {
    Repertoire rep("copylink");
    ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "probe (2).exe"));
    CreateDirectoryA("elsewhere", nullptr);
    ecrire("elsewhere\\document.txt", "the player's document");
    lienunix("elsewhere/document.txt", "guardprobe.exe");
    ASSERT_EQ(lanceprog("probe (2).exe", 1, ""), 1);
    std::vector<std::string> v = attendrelog(3);
    ASSERT_EQ(v.size(), 3u) << lire("guard_log.txt");
    EXPECT_EQ(v[1], "start guardprobe.exe|killexe=probe (2).exe");
    EXPECT_EQ(v[2].substr(0, 8), "guard 1 ");
    EXPECT_TRUE(lire("elsewhere\\document.txt") == "the player's document") << "written through the link";
    EXPECT_EQ(fichiersegaux("guardprobe.exe", HEXA_GUARD_PROBE), 1);
    EXPECT_EQ(noms("~*"), std::vector<std::string>{});   // no temporary copy left behind
}

// ---- The Windows folder as the current directory ----

namespace {

// The Windows folder and the system folder, where the system starts a program whose folder it cannot make
// current (a path past MAX_PATH) and where a shortcut may start it.
std::vector<std::string> dossierssysteme() {
    char w[MAX_PATH], y[MAX_PATH];
    GetWindowsDirectoryA(w, MAX_PATH);
    GetSystemDirectoryA(y, MAX_PATH);
    return {w, y};
}

// The names that a probe run in such a folder would leave there; removed, and 1 when one was found.
bool nettoiedossierssysteme() {
    bool trouve = false;
    for (const std::string& d : dossierssysteme()) {
        for (const char* nom : {"\\guard_log.txt", "\\guardprobe.exe"}) {
            std::string chemin = d + nom;
            if (GetFileAttributesA(chemin.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
            trouve = true;
            DeleteFileA(chemin.c_str());
        }
    }
    return trouve;
}

// The lines of a text file read through the runtime, whatever the length of its path.
std::vector<std::string> lignesde(const std::string& path) {
    std::vector<std::string> v;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return v;
    std::string l;
    for (int c; (c = std::getc(f)) != EOF;) {
        if (c != '\n') l += (char)c;
        else v.push_back(l), l.clear();
    }
    std::fclose(f);
    return v;
}

// What a failed run may have left in the system's folders goes at the end of the test as well.
struct Nettoyage {
    ~Nettoyage() { nettoiedossierssysteme(); }
};

}  // namespace

// Started under another name in the Windows or the system folder, the program works in its own folder:
// its files and the guard's copy go there, and nothing into the system's folders.
TEST(StartupWin, StartedInTheWindowsFolderTheProgramWorksInItsOwnFolder) {
    Nettoyage nettoyage;
    for (const std::string& systeme : dossierssysteme()) {
        SCOPED_TRACE(systeme);
        nettoiedossierssysteme();
        Repertoire rep("windir");
        ASSERT_TRUE(copier(HEXA_GUARD_PROBE, "probe (2).exe"));
        std::string programme = rep.nom + "\\probe (2).exe";
        HANDLE p = demarre(programme.c_str(), "\"probe (2).exe\"", 0, systeme.c_str());
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(finidans(p, 20000));
        std::vector<std::string> v = attendrelog(3);
        ASSERT_EQ(v.size(), 3u) << lire("guard_log.txt");
        EXPECT_EQ(v[1], "start guardprobe.exe|killexe=probe (2).exe");
        EXPECT_EQ(v[2].substr(0, 8), "guard 1 ");
        EXPECT_EQ(fichiersegaux("guardprobe.exe", HEXA_GUARD_PROBE), 1);
        EXPECT_EQ(fichexiste("probe (2).exe"), 0);
        EXPECT_FALSE(nettoiedossierssysteme()) << "a file was written into " << systeme;
    }
}

// The names in a folder whatever the length of its path (through the wide calls and the \\?\ prefix).
std::vector<std::string> nomsdans(const std::string& dossier) {
    std::vector<std::string> v;
    std::string motif = "\\\\?\\" + dossier + "\\*";
    std::wstring w(motif.begin(), motif.end());
    WIN32_FIND_DATAW d;
    HANDLE f = FindFirstFileW(w.c_str(), &d);
    if (f == INVALID_HANDLE_VALUE) return v;
    do {
        std::wstring n = d.cFileName;
        if (n != L"." && n != L"..") v.push_back(std::string(n.begin(), n.end()));
    } while (FindNextFileW(f, &d));
    FindClose(f);
    std::sort(v.begin(), v.end());
    return v;
}

// A folder path past MAX_PATH: Wine starts the program in the Windows folder; the program goes back to
// its own folder (through the wide call, which takes such a path) and works there. Wine gives no final
// path for a file there, so the guard cannot check a copy and leaves the program under its name.
TEST(StartupWin, AProgramInAFolderPastMaxPathWorksThereAndNotInTheWindowsFolder) {
    nettoiedossierssysteme();
    Nettoyage nettoyage;
    char avant[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, avant);
    const std::string ici = cheminunix(avant);
    const std::string sonde = cheminunix(HEXA_GUARD_PROBE);
    ASSERT_NE(ici, "");
    ASSERT_NE(sonde, "");
    const std::string racine = "guard_longpath_" + std::to_string(GetCurrentProcessId());
    std::string relatif = racine;
    for (char c = 'a'; c <= 'c'; c++) relatif += "/" + std::string(100, c);
    const std::string dossier = ici + "/" + relatif;
    std::string windossier = std::string(avant) + "\\" + relatif;
    for (char& c : windossier)
        if (c == '/') c = '\\';
    ASSERT_GT(windossier.size(), 300u);
    // The folder is made and removed by the Unix tools: the command interpreter's removal does not take
    // a path that long, and must never be given one.
    struct Retrait {
        std::string unixracine, racine;
        ~Retrait() {
            commandeunix("/bin/rm -rf \"" + unixracine + "\"",
                         [&] { return GetFileAttributesA(racine.c_str()) == INVALID_FILE_ATTRIBUTES; });
        }
    } retrait{ici + "/" + racine, racine};
    // Wine gives no handle for a Unix process: the probe's log is awaited instead.
    std::string cmd = "/bin/sh -c \"mkdir -p '" + dossier + "' && cp '" + sonde + "' '" + dossier +
                      "/probe (2).exe' && cd '" + dossier + "' && exec wine 'probe (2).exe' </dev/null >/dev/null 2>&1\"";
    if (HANDLE p = demarre(nullptr, cmd.c_str())) CloseHandle(p);
    const std::string log = windossier + "\\guard_log.txt";
    std::vector<std::string> v;
    for (int i = 0; i < 3000 && (v = lignesde(log)).size() < 2; i++) Sleep(10);
    ASSERT_EQ(v.size(), 2u) << "the log in the program's folder";
    EXPECT_EQ(v[0].substr(0, 20), "start probe (2).exe|");
    EXPECT_EQ(v[1].substr(0, 8), "guard 0 ");
    EXPECT_EQ(nomsdans(windossier), (std::vector<std::string>{"guard_log.txt", "probe (2).exe"}));
    EXPECT_FALSE(nettoiedossierssysteme()) << "a file was written into the Windows folder";
}

// Where the program's folder cannot be made current, or is the system's own, nothing may be written: the
// guard neither copies the program file nor removes a previous copy. (The program file here is not a
// program: a copy that the guard made could not be started.)
TEST(StartupWin, WhenOnlyASystemFolderIsLeftTheGuardWritesNothing) {
    char avant[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, avant);
    const std::vector<std::string> systeme = dossierssysteme();
    ecrire("notaprogram.bin", "not a program");
    std::string faux = std::string(avant) + "/notaprogram.bin";
    for (char& c : faux)
        if (c == '\\') c = '/';
    std::string dansystem = systeme[1] + "/notepad.exe";
    for (char& c : dansystem)
        if (c == '\\') c = '/';
    const std::string introuvable = std::string(avant) + "/no such folder/prog.exe";
    struct Cas {
        const char* depart;
        std::string programme;
        byte interdit;
    };
    const Cas cas[] = {
        {systeme[0].c_str(), dansystem, 1},     // the program's folder is the system folder
        {systeme[1].c_str(), introuvable, 1},   // the program's folder cannot be made current
        {avant, introuvable, 0},                // not a system folder: nothing changes
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.programme);
        ASSERT_TRUE(SetCurrentDirectoryA(c.depart));
        dossierdetravail(c.programme.c_str());
        EXPECT_EQ(_dossierinterdit, c.interdit);
        char maintenant[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, maintenant);
        if (!c.interdit) {
            EXPECT_STREQ(maintenant, avant);
            continue;
        }
        const std::string ici = maintenant;
        const std::string ancienne = ici + "\\guardvictim.exe", copie = ici + "\\guardx.exe";
        std::string source = std::string(avant) + "\\notaprogram.bin";
        ASSERT_TRUE(copier(source.c_str(), ancienne.c_str()));
        _programmexe.set(faux.c_str());
        _licommande.set("killexe=guardvictim.exe");
        EXPECT_EQ(controlenomexe("guardx", 1), 0);
        EXPECT_NE(GetFileAttributesA(ancienne.c_str()), INVALID_FILE_ATTRIBUTES) << "the previous copy was removed";
        EXPECT_EQ(GetFileAttributesA(copie.c_str()), INVALID_FILE_ATTRIBUTES) << "the program was copied";
        DeleteFileA(ancienne.c_str());
        DeleteFileA(copie.c_str());
    }
    SetCurrentDirectoryA(avant);
    DeleteFileA("notaprogram.bin");
    _dossierinterdit = 0;
    proginfo();
}
