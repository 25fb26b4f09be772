// Parameter list paralivo: a string list of name=value lines read and written by key or by position.
#pragma once

#include "foundation/lichavo.h"

class gstring;

class paralivo : public lichavo {
public:
    paralivo();
    ~paralivo();

    void clear();

    // By key: a line belongs to name when, after its leading blanks, it begins with name + "="
    // (ASCII case ignored); the first such line counts, wherever it stands. Its 16-bit position is 0
    // past 32,767 lines: the value is still that line's.
    short xipara(const char* name) const;
    byte paramexiste(const char* name) const;
    short conombre(const char* name) const;
    void setparam(const char* name, const char* value);
    void setbparam(const char* a, const char* b, const char* value);
    void setival(const char* name, int n);
    void addival(const char* name, int n);
    void incremival(const char* name);
    void killparam(const char* name);
    short getparam(gstring& out, const char* name) const;
    short getbparam(gstring& out, const char* a, const char* b) const;
    int getival(const char* name) const;

    // By position (outside 1..count: "" or 0).
    short getparam(gstring& out, short n) const;
    void getcode(gstring& out, short n) const;
    void getdeux(gstring& name, gstring& value, short n) const;
    int getival(short n) const;

    // Whole lines and lists.
    void setunilipara(const char* line);
    void setmultipara(const char* text);
    void merge(const lichavo& other);
    void killtoudata(const char* value);
    void giveall(const char* prefix, lichavo& list) const;
    // out receives the first line of each of the names that has one, in this list's order: one walk,
    // after which reading those keys from out gives what reading them here gives.
    void premieres(paralivo& out, const lichavo& names) const;
    void tdire(const char* title) const;

private:
    lichanode* lignede(const char* name, int* n) const;   // the key's first line and its 1-based place
};
