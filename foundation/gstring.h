// The owned text string gstring: one heap block holding a NUL-terminated text, and its operations.
#pragma once

#include <cstdio>

#include "foundation/basetypes.h"

// Owns exactly one heap block (new char[]) holding the text; never null except after scratch().
// Operations that may take a text pointing into this gstring's own text: the set and cat forms, gset,
// setselon, setxdiese, catselon, catmid, replaceone. The others (setmid, setmange, setrepet,
// depilefrom, depilufrom, affect, replaceall) are made safe for that case too where noted in the source.
class gstring {
public:
    char* text;

    gstring();
    ~gstring();
    gstring(const gstring&) = delete;
    gstring& operator=(const gstring&) = delete;

    // Life.
    char* clear();    // text = new ""
    void scratch();   // releases the block and leaves text null

    // Setting: the old text is replaced.
    char* set(const char* s);
    char* set(const char* a, const char* b);
    char* set(const char* a, const char* b, const char* c);
    char* gset(const gstring& g);
    char* setselon(byte flag, const char* a, const char* b);
    void setmid(const char* s, short start, short n);
    void setmange(char* buf, short n);   // takes the first n characters off buf
    char* setrepet(short n, const char* s);
    char* setsuite(short a, short b);    // the character codes a..b (or a down to b)
    char* setxdiese(const char* model, short a);
    char* setxdiese(const char* model, short a, short b);
    char* setarea(short n);              // "" with room for n characters
    char* affect(char* block);           // adopts a heap block

    // Appending.
    char* cat(const char* s);
    char* cat(const char* a, const char* b);
    char* cat(const char* a, const char* b, const char* c);
    char* catselon(byte flag, const char* a, const char* b);
    void catmid(const char* s, short start, short n);
    void addncarac(short n, char c);
    void padding(short w);
    void paddingcara(const char* p, short w);
    char* addarea(short n);              // room for n more characters behind the text

    // Popping and reading into the gstring.
    char* depilefrom(char* buf);         // first comma field of buf, trimmed
    char* depilufrom(char* buf);         // same, upper-cased a-z
    char* filinput(FILE* file, byte* eof);

    // Changing in place.
    void ltrim();
    void rtrim();
    void replaceall(const char* old, const char* nw);   // ASCII case ignored when searching
    void replaceone(const char* old, const char* nw);

    // Queries.
    char* adr() const;
    int len() const;
    byte isempty() const;
    byte notempty() const;
    char cara(int i) const;              // 1-based; 0 outside the text
    byte uqual(const char* s) const;
    byte debut(const char* s) const;
    char* substring(int start, int n) const;   // new heap string, range clipped
    char* gdup() const;                        // new heap string
    byte write(FILE* file) const;              // one line and CR LF; 1 when written

    // Exchange of the two blocks, without copying.
    void swapwith(gstring& g);
};

void swapgstring(gstring& a, gstring& b);
