// Windows side of the start-up environment: program path, user, screen, message boxes, processes and the name guard.
#pragma once

#include "foundation/basetypes.h"

void debutstandard(const char* name);   // records the start-up environment; once, first thing
void proginfo();
// When the current directory is the Windows or the system folder (where the system starts a program whose
// folder path is too long to be made current, and where a shortcut may start it), the folder of the
// program file ("/" separators) becomes current; when it cannot, or is such a folder itself,
// _dossierinterdit is set. debutstandard calls it with the running program's path.
void dossierdetravail(const char* programme);
void recupsysuser();
void getsizecran();

// Message boxes captioned with the program name, without owner window, system modal.
int winvalider(const char* text);
int winvalider(const char* text, unsigned int style);
int winboxerreur(const char* text);
byte winboxouinon(const char* text);
byte winboxouinon(const char* text, unsigned int style);
byte winboxokcancel(const char* text);
byte winboxokcancel(const char* text, unsigned int style);

// Starts the program file with arguments as its whole command line (none when empty); waits for its
// end when wait is non-zero. 0 when it did not start.
byte lanceprog(const char* program, short wait, const char* arguments);
void lanceprognowaitexit(const char* program);                          // then ends this process
void lanceprognowaitexit(const char* program, const char* arguments);

// 1 when the program runs under the expected file name. Otherwise 0; with fix, the running file is
// copied to the expected name in the current directory (through a checked temporary file renamed over
// it, so that a link there is replaced, not written through) and the copy, started with "killexe=" and
// the present name, takes over: this process then ends. A "killexe=" command line removes the previous
// copy: a regular file of the current directory holding the program's bytes, checked and removed
// through one handle. With _dossierinterdit set it only compares the names: nothing is copied or removed.
byte controlenomexe(const char* name, short fix);

// 1 when both paths open and designate the same file (same volume and file index).
byte memefichier(const char* a, const char* b);
