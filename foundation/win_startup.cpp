// Windows side of the start-up environment: program path, user, screen, message boxes, processes and the name guard.
#include "foundation/win_startup.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/filename.h"
#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/startup.h"
#include "foundation/textfile.h"
#include "foundation/textsearch.h"
#include "foundation/trace.h"

void debutstandard(const char* name) {
    setceprog(name);
    _fitrace[0] = 0;
    proginfo();
    dossierdetravail(_programmexe.text);
    randominit();
    needcompidate();
    recupheure();
    while (_standalerte.notempty()) delete[] _standalerte.pop();
    recupsysuser();
    getsizecran();
    _floportab = 0;
    _flofixe = 0;
    _maison = 0;
}

void proginfo() {
    // The buffer grows until the whole path fits, so a long path is never cut.
    DWORD taille = 260;
    for (;;) {
        char* buf = new char[taille];
        DWORD n = GetModuleFileNameA(nullptr, buf, taille);
        if (n > 0 && n < taille) {
            enregistreprog(buf, GetCommandLineA());
            delete[] buf;
            return;
        }
        delete[] buf;
        if (n == 0 || taille >= 32768) {
            enregistreprog("", GetCommandLineA());
            return;
        }
        taille *= 2;
    }
}

namespace {

// The text in UTF-16 for the wide calls, which take paths past MAX_PATH.
std::wstring large(const std::string& text) {
    int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    if (n <= 1) return std::wstring();
    std::wstring w((size_t)n, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &w[0], n);
    w.resize((size_t)n - 1);
    return w;
}

// 1 when the current directory is the Windows folder or one of the system folders (compared as files, so
// that case, short names and a final separator make no difference).
byte dossiersysteme() {
    UINT(WINAPI * const dossiers[])(LPSTR, UINT) = {GetWindowsDirectoryA, GetSystemWindowsDirectoryA,
                                                      GetSystemDirectoryA, GetSystemWow64DirectoryA};
    for (auto dossier : dossiers) {
        char buf[MAX_PATH];
        UINT n = dossier(buf, MAX_PATH);
        if (n > 0 && n < MAX_PATH && memefichier(".", buf)) return 1;
    }
    return 0;
}

}  // namespace

void dossierdetravail(const char* programme) {
    _dossierinterdit = 0;
    if (!dossiersysteme()) return;
    std::string dossier = programme ? programme : "";
    size_t fin = dossier.rfind('/');
    byte change = 0;
    if (fin != std::string::npos) {
        dossier.resize(fin);
        if (dossier.size() == 2 && dossier[1] == ':') dossier += '/';   // the root of a drive
        for (char& c : dossier)
            if (c == '/') c = '\\';
        // The wide call: the ANSI one refuses a folder past MAX_PATH, which Wine still makes current.
        std::wstring w = large(dossier);
        change = !w.empty() && SetCurrentDirectoryW(w.c_str()) ? 1 : 0;
    }
    if (!change || dossiersysteme()) _dossierinterdit = 1;
}

void recupsysuser() {
    char buf[257];   // the longest user name and its NUL
    DWORD taille = sizeof buf;
    if (GetUserNameA(buf, &taille)) _wusername.set(buf);
}

namespace {
short ecran(int n) { return (short)(n > 32767 ? 32767 : (n < -32768 ? -32768 : n)); }
}  // namespace

void getsizecran() {
    _largecranpix = ecran(GetSystemMetrics(SM_CXSCREEN));
    _hautecranpix = ecran(GetSystemMetrics(SM_CYSCREEN));
    _xmidecran = (short)(_largecranpix / 2);
    _ymidecran = (short)(_hautecranpix / 2);
    RECT r;
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0)) {
        _primecranlargutile = ecran(r.right - r.left);
        _primecranhtutile = ecran(r.bottom - r.top);
    } else {
        _primecranlargutile = 0;
        _primecranhtutile = 0;
    }
}

// ---- Message boxes ----

namespace {
int boite(const char* text, unsigned int style) {
    winboxaqui();
    const char* t = text ? text : "";
    // MessageBoxExA gives the buttons the program's language rather than the system's; where the system
    // cannot, the call fails and the plain box stands in.
    if (_winboxlangue) {
        int r = MessageBoxExA((HWND)_winboxhwnd, t, _winboxident.text, style, _winboxlangue);
        if (r) return r;
    }
    return MessageBoxA((HWND)_winboxhwnd, t, _winboxident.text, style);
}
}  // namespace

int winvalider(const char* text) { return winvalider(text, 0); }
int winvalider(const char* text, unsigned int style) { return boite(text, stylewinvalider(style)); }
int winboxerreur(const char* text) { return boite(text, stylewinboxerreur()); }
byte winboxouinon(const char* text) { return winboxouinon(text, 0); }
byte winboxouinon(const char* text, unsigned int style) {
    return boite(text, stylewinboxouinon(style)) == IDYES ? 1 : 0;
}
byte winboxokcancel(const char* text) { return winboxokcancel(text, 0); }
byte winboxokcancel(const char* text, unsigned int style) {
    return boite(text, stylewinboxokcancel(style)) == IDOK ? 1 : 0;
}

// ---- Processes ----

byte lanceprog(const char* program, short wait, const char* arguments) {
    char* chemin = heapnew(program);
    slashanti(chemin);
    char* ligne = chainevide(arguments) ? nullptr : heapnew(arguments);   // CreateProcessA may write into it
    STARTUPINFOA si;
    std::memset(&si, 0, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    std::memset(&pi, 0, sizeof pi);
    BOOL ok = CreateProcessA(chemin, ligne, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
    delete[] chemin;
    delete[] ligne;
    if (!ok) return 0;
    if (wait) WaitForSingleObject(pi.hProcess, INFINITE);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 1;
}

void lanceprognowaitexit(const char* program) { lanceprognowaitexit(program, ""); }

void lanceprognowaitexit(const char* program, const char* arguments) {
    lanceprog(program, 0, arguments);
    std::exit(0);
}

// ---- Program-name guard ----

namespace {

HANDLE ouvrevue(const char* path) {
    return CreateFileA(path ? path : "", 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// 1 when both handles designate one file (same volume and file index).
byte memeidentite(HANDLE a, HANDLE b) {
    BY_HANDLE_FILE_INFORMATION ia, ib;
    if (!GetFileInformationByHandle(a, &ia) || !GetFileInformationByHandle(b, &ib)) return 0;
    return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber && ia.nFileIndexHigh == ib.nFileIndexHigh &&
           ia.nFileIndexLow == ib.nFileIndexLow;
}

// 1 when path, opened now, is the file held by h.
byte designe(const char* path, HANDLE h) {
    HANDLE v = ouvrevue(path);
    if (v == INVALID_HANDLE_VALUE) return 0;
    byte meme = memeidentite(v, h);
    CloseHandle(v);
    return meme;
}

std::string cheminfinal(HANDLE h) {
    char buf[1024];
    DWORD n = GetFinalPathNameByHandleA(h, buf, sizeof buf, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    return n > 0 && n < sizeof buf ? std::string(buf, n) : std::string();
}

// 1 when h is a regular disk file that the plain name reaches in the current directory as itself: no
// device, pipe, directory or reparse point, and no link to a file of another name or place (a link
// followed by the system shows as another final path).
byte fichierplainici(HANDLE h, const char* nom) {
    if (GetFileType(h) != FILE_TYPE_DISK) return 0;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(h, &info)) return 0;
    if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) return 0;
    HANDLE ici = ouvrevue(".");
    if (ici == INVALID_HANDLE_VALUE) return 0;
    std::string attendu = cheminfinal(ici);
    CloseHandle(ici);
    std::string final = cheminfinal(h);
    if (attendu.empty() || final.empty()) return 0;
    if (attendu.back() != '\\') attendu += '\\';
    attendu += nom;
    return strugal(final.c_str(), attendu.c_str());
}

// 1 when the bytes of h, from its start, are those of the program file; h's position is put back.
byte contenuduprogramme(HANDLE h) {
    HANDLE copie;
    if (!DuplicateHandle(GetCurrentProcess(), h, GetCurrentProcess(), &copie, GENERIC_READ, FALSE, 0)) return 0;
    int fd = _open_osfhandle((intptr_t)copie, _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(copie);
        return 0;
    }
    FILE* f = _fdopen(fd, "rb");
    if (!f) {
        _close(fd);
        return 0;
    }
    SetFilePointer(h, 0, nullptr, FILE_BEGIN);   // one file position for both handles
    byte egaux = 0;
    FILE* p = std::fopen(_programmexe.text, "rb");
    if (p) {
        egaux = memesoctets(f, p);
        std::fclose(p);
    }
    std::fclose(f);
    SetFilePointer(h, 0, nullptr, FILE_BEGIN);
    return egaux;
}

// The file of the plain name nom in the current directory, opened once for what follows: a regular
// disk file reached as itself, holding the program's bytes. While the handle is open no other process
// may write, remove or rename the file; it may read it and start it. Null otherwise.
HANDLE ouvrecopieverifiee(const char* nom) {
    HANDLE h = CreateFileA(nom, GENERIC_READ | DELETE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    if (!fichierplainici(h, nom) || !contenuduprogramme(h)) {
        CloseHandle(h);
        return nullptr;
    }
    return h;
}

byte supprimeparhandle(HANDLE h) {
    FILE_DISPOSITION_INFO d;
    d.DeleteFile = TRUE;
    return SetFileInformationByHandle(h, FileDispositionInfo, &d, sizeof d) ? 1 : 0;
}

// The previous copy named by killexe=: checked through one handle, removed through it after the delay
// (the previous instance ends meanwhile), and only while the name still designates it.
void retireancienne(const char* cible) {
    HANDLE h = ouvrecopieverifiee(cible);
    if (!h) return;
    HANDLE prog = ouvrevue(_programmexe.text);
    byte luimeme = prog != INVALID_HANDLE_VALUE && memeidentite(h, prog);
    if (prog != INVALID_HANDLE_VALUE) CloseHandle(prog);
    if (!luimeme) {
        Sleep(300);
        if (designe(cible, h)) supprimeparhandle(h);
    }
    CloseHandle(h);
}

enum { copie_faite, copie_nompris, copie_ratee };

// Writes the program file's bytes into a new file of the current directory (created here, never opened
// through a link). A file made but not written whole is removed.
int ecritcopie(const char* nom) {
    HANDLE w = CreateFileA(nom, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (w == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS ? copie_nompris : copie_ratee;
    byte ok = 0;
    FILE* p = std::fopen(_programmexe.text, "rb");
    if (p) {
        static char buf[8192];
        ok = 1;
        size_t n;
        while (ok && (n = std::fread(buf, 1, sizeof buf, p)) > 0) {
            DWORD ecrit = 0;
            if (!WriteFile(w, buf, (DWORD)n, &ecrit, nullptr) || ecrit != n) ok = 0;
        }
        if (std::ferror(p)) ok = 0;
        std::fclose(p);
    }
    if (!CloseHandle(w)) ok = 0;
    if (!ok) DeleteFileA(nom);
    return ok ? copie_faite : copie_ratee;
}

// A fresh name of the current directory for the copy in progress.
std::string nomprovisoire(const char* attendu, int k) {
    return "~" + std::string(attendu) + "." + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(k) +
           ".tmp";
}

// Renames the file held by h to nom of the current directory, replacing what the name held (a link
// there is replaced, not followed).
byte renommeparhandle(HANDLE h, const char* nom) {
    char plein[MAX_PATH];
    DWORD n = GetFullPathNameA(nom, MAX_PATH, plein, nullptr);
    if (n == 0 || n >= MAX_PATH) return 0;
    std::string nt = std::string("\\??\\") + plein;
    int lw = MultiByteToWideChar(CP_ACP, 0, nt.c_str(), -1, nullptr, 0);
    if (lw <= 1) return 0;
    size_t taille = sizeof(FILE_RENAME_INFO) + (size_t)lw * sizeof(WCHAR);
    std::vector<char> bloc(taille, 0);
    FILE_RENAME_INFO* r = reinterpret_cast<FILE_RENAME_INFO*>(bloc.data());
    r->ReplaceIfExists = TRUE;
    r->RootDirectory = nullptr;
    MultiByteToWideChar(CP_ACP, 0, nt.c_str(), -1, r->FileName, lw);
    r->FileNameLength = (DWORD)((lw - 1) * sizeof(WCHAR));
    return SetFileInformationByHandle(h, FileRenameInfo, r, (DWORD)taille) ? 1 : 0;
}

// The running file copied under the expected name: written to a new temporary name, checked through the
// handle that then renames it over the expected name and keeps it unchanged until the copy is started.
// Null when a step failed (the temporary file is then removed).
HANDLE copieverifiee(const char* attendu) {
    std::string provisoire;
    int etat = copie_nompris;
    for (int k = 0; k < 100 && etat == copie_nompris; k++) {
        provisoire = nomprovisoire(attendu, k);
        etat = ecritcopie(provisoire.c_str());
    }
    if (etat != copie_faite) return nullptr;
    HANDLE h = ouvrecopieverifiee(provisoire.c_str());
    if (!h) {
        DeleteFileA(provisoire.c_str());
        return nullptr;
    }
    if (!renommeparhandle(h, attendu)) {
        supprimeparhandle(h);
        CloseHandle(h);
        return nullptr;
    }
    return h;
}

}  // namespace

byte memefichier(const char* a, const char* b) {
    HANDLE ha = ouvrevue(a);
    HANDLE hb = ouvrevue(b);
    byte meme = ha != INVALID_HANDLE_VALUE && hb != INVALID_HANDLE_VALUE && memeidentite(ha, hb);
    if (ha != INVALID_HANDLE_VALUE) CloseHandle(ha);
    if (hb != INVALID_HANDLE_VALUE) CloseHandle(hb);
    return meme;
}

byte controlenomexe(const char* name, short fix) {
    gstring attendu, actuel, cible;
    nomexeattendu(attendu, name);
    nomexeactuel(actuel, _programmexe.text);
    // No folder may be written: neither the copy nor the removal of a previous one.
    if (_dossierinterdit) return strugal(actuel.text, attendu.text) ? 1 : 0;

    if (killexecible(cible, _licommande.text) && killexenomadmis(cible.text, actuel.text))
        retireancienne(cible.text);

    if (strugal(actuel.text, attendu.text)) return 1;
    if (!fix || memefichier(attendu.text, _programmexe.text)) return 0;

    // The running file is the source, whatever the current directory holds under the present name.
    HANDLE h = copieverifiee(attendu.text);
    if (!h) return 0;   // the copy could not be made: go on under the present name
    gstring arguments;
    arguments.set("killexe=", actuel.text);
    byte lance = lanceprog(attendu.text, 0, arguments.text);
    CloseHandle(h);
    if (lance) std::exit(0);
    return 0;
}
