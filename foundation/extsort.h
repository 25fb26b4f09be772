// External sort of text files: two-file merge, recursive merge sort over numbered work files, the three-file sort, index sorts.
#pragma once

#include <cstdio>

#include "foundation/backups.h"
#include "foundation/basetypes.h"
#include "foundation/gstring.h"
#include "foundation/paralivo.h"

// Directory of the work files; "" is the current directory.
extern gstring _repertram;

// Merges two sorted files into out; empty lines are dropped, and with dedup a line of in2 equal to
// the current line of in1 is dropped too. The number of lines written.
int fifusion(const char* in1, const char* in2, const char* out, char dedup);

class classauxitri {
public:
    clafiavirer tempfiles;   // every work file created, wiped when a sort ends
    paralivo slotnames;      // "F" + slot = name of its work file
    int chunk;               // most lines sorted in memory
    gstring pattern;         // work-file name, "#" for the slot number
    gstring slots;           // one character per slot: "X" in use, "-" free
    int totallines;
    int linesdone;
    short maxdepth;

    classauxitri();
    ~classauxitri();
    classauxitri(const classauxitri&) = delete;
    classauxitri& operator=(const classauxitri&) = delete;

    void clear();
    void scratch();
    short troufilibre();
    short givetempofi(gstring& name);
    void liberefi(short slot);
    // Sorts the next n lines of in into out; the last chunk of a split with readall reads to the end.
    void fautrier(int n, short depth, FILE* in, const char* out, char readall, char dedup);
    // Sorts the files of a comma list into out (the single input itself when out is empty).
    void clatriphiseq(const char* inputs, const char* out, char dedup, char unused);
};

extern classauxitri _clauxitri;

// The older sort through three fixed work files; with dedup, lines equal ignoring case are kept once.
void trifiseq(const char* inputs, const char* out, short dedup, short unused);
void trifiseqmotus(const char* inputs, const char* out, short dedup, short unused);

// Sorts of the index range lo..hi of a caller's collection: cmp(i, j) is 1 when element i is greater
// than element j, swap(i, j) exchanges them; desc set gives the descending order.
typedef byte (*tricompare)(int i, int j);
typedef void (*triechange)(int i, int j);
void triabulle(int lo, int hi, char desc, tricompare cmp, triechange swap);
void triquick(int lo, int hi, char desc, tricompare cmp, triechange swap);
