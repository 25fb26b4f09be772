// Heap strings (new char[] blocks owned by the caller) and in-place edits of caller buffers.
#pragma once

#include "foundation/basetypes.h"

class gstring;

// Refusal message of xreplace: 82 bytes, at most 81 characters.
extern char _tresimportant[82];

// New heap strings; a null text counts as "".
char* heapnew(const char* s);
char* dup(const char* s);
char* heapnew(const char* a, const char* b);
char* heapnew(const char* a, const char* b, const char* c);
char* heapnew(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f);
char* heapnewvide();
char* heaparea(short n);                       // "" in n + 1 bytes
char* heapline(short n, char c);
char* heapblank(short n);
char* heapxrepeat(short n, const char* s);
char* heapnewleft(const char* s, short n);
char* heapnewright(const char* s, short n);
char* heapremplacun(const char* s, const char* old, const char* nw);
char* heapstrover(const char* s, short pos, const char* t);
char* heapdepilautre(char* buf, char c);       // pops the text before the first c, trimmed

// Replacing the heap string held at *p (old block released, new one owned through p).
void heapnullpchaine(char** p);
char* heapchange(char** p, const char* s);
char* heapchangevide(char** p);
char* heapraz(char** p);
char* heapadjust(char** p);
char* heapchaffect(char** p, char* block);
char* heapadd(char** p, const char* a);
char* heapadd(char** p, const char* a, const char* b);
char* heapadd(char** p, const char* a, const char* b, const char* c);
void heapreplaceall(char** p, const char* old, const char* nw);
void heapreplaceone(char** p, const char* old, const char* nw);
char* concatexte(char** p, const char* s);

// In-place edits of a caller buffer; the x- forms and the copies trust the caller's room.
void cutleft(char* s, short n);
void cutright(char* s, short n);
void keepleft(char* s, short n);
void keepright(char* s, short n);
char* ybstraz(char* s);
void ybltrim(char* s);
void ybrtrim(char* s);
void yballtrim(char* s);
void maxunblanc(char* s);
void xpadding(char* s, short w);
void ecrispace(char* s, short n);
void xcopyncarac(char* s, short n, char c);
void unleft(char* s, char c);
void unright(char* s, char c);
void unleft(char* s, const char* p);
void unright(char* s, const char* p);
void trichaine(char* s);
void slashnor(char* s);
void catpremier(gstring& g, char* s);
void fixeblancsdeb(gstring& g, short n, const char* s);
char* ybstrncopy(char* dst, short n, const char* src);
void copyleft(char* dst, const char* src, short n);
void strcopymax(char* dst, short max, const char* src);
void strpoke(char* dst, int pos, short n, const char* src);
void strpoke(char* dst, int pos, const char* src);
void xmovebefore(char* s, short a, short b, short t);
void xinsertc(char* s, short i, const char* t);
void xinsertn(char* s, short pos, const char* t);
void xreplacelgok(char* s, short n, const char* old, const char* nw);
void xreplace(char* s, short n, const char* old, const char* nw);
void substrok(int length, int& start, int& n);

// Tests and measures.
int ybstrlen(const char* s);                   // 0 for null
byte chainevide(const char* s);
byte chainonvide(const char* s);
byte chainonblanc(const char* s);
short nbreblancsdevant(const char* s);
char* sansblancsdeb(char* s);
const char* sansblancsdeb(const char* s);
char lastchar(const char* s);
byte yalemot(const char* s, const char* w);
byte yalumot(const char* s, const char* w);
