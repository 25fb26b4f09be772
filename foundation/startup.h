// Start-up environment record, build date, message-box style rules, file removal and the program-name guard's checks.
#pragma once

#include <cstdio>

#include "foundation/basetypes.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/paralivo.h"

// ---- The start-up environment, filled once by debutstandard (win_startup.h) ----

extern char _ceprog[48];         // program name, caption of the message boxes (at most 47 characters)
extern gstring _programmexe;     // full path of the running program file, "/" separators
extern gstring _licommande;      // command line, "/" separators, minus the first _programmexe
extern char _compidate[10];      // build date yyyymmdd
extern char _compiheure[8];      // build time hhmmss
extern gstring _wusername;
extern short _largecranpix;
extern short _hautecranpix;
extern short _xmidecran;
extern short _ymidecran;
extern short _primecranlargutile;   // work area; 0 when unknown
extern short _primecranhtutile;
extern lichavo _standalerte;
extern byte _floportab;
extern byte _flofixe;
extern short _maison;

// The current directory is the Windows or the system folder and the program's own folder could not take
// its place (win_startup.h): nothing is then read from or written to files there.
extern byte _dossierinterdit;

// Message boxes: caption (set from _ceprog at the first box) and owner (never set: no owner).
extern gstring _winboxident;
extern void* _winboxhwnd;
// Language of the boxes' own buttons (Yes, No, OK, Cancel) as a Windows language id; 0: the system's.
extern unsigned short _winboxlangue;

// Calls of the library's start-up steps, as name=count lines.
extern paralivo _procused;

void setceprog(const char* name);   // longer names are cut to 47 characters
// The text part of proginfo: module path and command line as the system gives them.
void enregistreprog(const char* module, const char* commandline);

// Build stamps "Mmm dd yyyy" and "hh:mm:ss" into yyyymmdd (10-byte area) and hhmmss (8-byte area).
void lirecompidate(const char* datestamp, const char* timestamp, char* jour, char* heures);
void needcompidate();   // once per run, from this build's stamps

void globinitcpplibspunaa();
void globinitcpplibspdeux();

// ---- Message-box rules ----

// The styles callers give a box: an icon, and which button is the default; the box adds system
// modality and its buttons.
enum : unsigned int {
    sb_question = 0x20,              // question icon
    sb_exclamation = 0x30,           // exclamation icon
    sb_information = 0x40,           // information icon
    sb_stopdeuxieme = 0x110,         // stop icon, the second button (No, Cancel) the default
    sb_exclamationdeuxieme = 0x130   // exclamation icon, the second button the default
};

void winboxaqui();   // caption = _ceprog when still empty
unsigned int stylewinvalider(unsigned int style);     // 0: 0x1030, else style | 0x1000
unsigned int stylewinboxerreur();                     // 0x1010
unsigned int stylewinboxouinon(unsigned int style);   // 0: 0x1024, else style | 0x1004
unsigned int stylewinboxokcancel(unsigned int style); // 0: 0x1021, else style | 0x1001

// ---- Files and commands ----

// When the file exists: waits delay ms, then removes it (secure: overwritten first).
// 1 when the file is gone (also when it never existed).
byte supprimefisiexiste(const char* path, short delay, short secure, const char* note);
int doshell(const char* command, const char* arguments);   // through the command interpreter; its status

// ---- Program-name guard: the checks, apart from the Windows calls ----

void nomexeattendu(gstring& out, const char* name);       // name + ".exe" unless present, last component
void nomexeactuel(gstring& out, const char* programpath); // last component of the path
// The name after a leading "killexe=" (ASCII case ignored, blanks trimmed); 1 when one is left.
byte killexecible(gstring& out, const char* commande);
// 1 when cible may name the program's previous copy: a plain name (no directory, drive, final dot or
// blank), not the actual name.
byte killexenomadmis(const char* cible, const char* actuel);
// killexenomadmis, and cible opens and holds the bytes of the program file. (The guard itself checks
// through the handle it later removes the file with: win_startup.h.)
byte killexeadmis(const char* cible, const char* actuel, const char* programme);
byte fichiersegaux(const char* a, const char* b);         // 1 when both open and hold the same bytes
byte memesoctets(FILE* a, FILE* b);   // 1 when both streams, read to their ends, hold the same bytes
