// Trace calls (no output, no effect), the per-message scratch pool of wi- texts and the expression converter.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/commafields.h"
#include "foundation/lichavo.h"

class gstring;

// ---- Trace: every call marks a place and does nothing ----

// Name of the trace file; set to "" at start-up and read by nobody.
extern char _fitrace[61];

class traclasse {
public:
    lichavo lignes;
    char zone[123];
    byte bloque;
    byte ecrit;
    short niveau;

    traclasse(short a = 0, short b = 0);
    ~traclasse();
    traclasse(const traclasse&) = delete;
    traclasse& operator=(const traclasse&) = delete;

    void setfichier(const char* name);
    void limite(short n);
    void bloquecrire();
    void laissecrire();
    void tradhire(const char* s);
    void tradhire(int n, const char* s);
    void tradhire(const char* a, const char* b);
    void direlicha(const lichavo& list);
    void zoninfo();
    void ecrilithrace();
};

void dhire(int n, const char* s);
void dhire(int n, const char* a, const char* b, const char* c, const char* d, const char* e);
void dhire(int n, const char* a, const char* b);
void dhire(const char* a, const char* b, const char* c, const char* d, const char* e);
void dhire(const char* a, const char* b);
void dhire(const char* s);
void bloquedire();
void bloquedire(const char* s);
void laissedire();
void bloquedhire();
void laissedhire();
void dhiresetmarge(short n);
short dhiregetmarge();
void cestadire(int n, int c, const char* a);
void cestadire(int n, int c, const char* a, const char* b);
void cestadire(int n, int c, const char* a, const char* b, const char* c2);
void cestadire(int n, int c, const char* a, const char* b, const char* c2, const char* d);

// Formatters: they build their text and hand it to dhire.
const char* diredate(const char* s, int y, int m, int d);
void diretrait(int n, char c);
void direlistea(const char* s, const char* list);
const char* dirint(const char* s, int n, const char* s2);
int direcran(int n, const char* s);   // also writes s and a line feed to standard output

// ---- Scratch pool: texts that live for one window message ----

extern lichavo _lichawi;    // newest first
extern ybliste _gpilewi;    // marks (element counts), newest first
extern short _wiprofondeur; // window messages being handled, counting re-entries

void wirest(int n);   // frees the newest texts until at most n remain
void wiraz();
void wimemo();
void wireset();       // back to the newest mark; nothing without a mark

// Bracket of one window message: the pool is emptied only at the outermost message, since a
// message box inside a handler re-enters the window procedure while the outer texts are in use.
// The window procedure opens one wigardemessage per call in place of calling wiraz itself.
void wimessagedebut();
void wimessagefin();
class wigardemessage {
public:
    wigardemessage() { wimessagedebut(); }
    ~wigardemessage() { wimessagefin(); }
    wigardemessage(const wigardemessage&) = delete;
    wigardemessage& operator=(const wigardemessage&) = delete;
};

// Producers: each adds one text to the pool and returns it.
char* wi(int n);
char* wivg(int n);
char* wicara(short c);
char* fnc2(int n);
char* fnc4(int n);
char* wigauche(short w, const char* s);
char* widroite(short w, const char* s);
char* wizotemp(short n);   // n + 1 bytes, first one NUL
char* wizo(const char* a);
char* wizo(const char* a, const char* b);
char* wizo(const char* a, const char* b, const char* c);
char* wiselon(short flag, const char* a, const char* b);
char* wizobis(int n, ...);     // the n texts that follow, joined (int: va_start needs an unpromoted type)

// ---- Console keys: decoding shared by the console readers (win_trace.h) ----

// Reads one key through lire (which returns the next key code): prefix 224 gives the next code
// + 4000, prefix 0 the next code + 1000, else the code with a-z upper-cased when upper is non-zero.
short lectouchemieux(int (*lire)(), short upper);
int touchemaju(int code, short upper);   // a-z upper-cased when upper is non-zero

// ---- Expression text ----

// "FNTEX(" items ... ")" converted into the text they denote; 1 on success, 0 on an unknown item.
// Any other text is copied unchanged with 1.
byte traitefntex(gstring& out, const char* text);
