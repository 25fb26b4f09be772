// File names and paths: gnomdefinor (unit, directory, name, extension), path joining and separator edits.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/gstring.h"

// A path split into its four parts; "/" is the separator inside the program.
class gnomdefinor {
public:
    char unit[8];        // "C:" style prefix up to and including the first ":"; at most 7 characters
    gstring rep;         // directory after the unit, up to and including the last "/"
    gstring fichier;     // file name without extension, trimmed
    gstring extension;   // "." and the rest of the name, further dots written as ","

    gnomdefinor();
    ~gnomdefinor();
    gnomdefinor(const gnomdefinor&) = delete;
    gnomdefinor& operator=(const gnomdefinor&) = delete;

    void clear();
    void scratch();

    // A prefix longer than 7 characters before the first ":" is no unit: it stays in the directory.
    void setcomplet(const char* path);
    void setfichex(const char* name);
    void setextension(const char* text);
    void setunirep(const char* directory);
    void setrepactu();

    // Model letters U, R, F, X (ASCII case ignored) choose the parts; see the source for separators.
    void givefinom(gstring& out, const char* model) const;
    // Into a caller's area of room bytes: 1 when it fits, else 0 and the area holds "".
    byte ecrifinom(char* out, short room, const char* model) const;
    char lettredunite() const;
    // First numbered name (model with "#", or a number before the first ".", or behind) that does
    // not exist yet; the number used, or 0 with out empty when none up to 32,759 is free.
    short givefitemponom(gstring& out, short start, const char* model);
    short givefitemponom(gstring& out, const char* model);
    void dire() const;
};

// Directory and name joined with one "/", trimmed, backslashes turned into "/", runs of "/" and "." reduced.
void composefi(gstring& out, const char* directory, const char* name);
// Into a caller's area of room bytes: 1 when it fits, else 0 and the area holds "".
byte composefi(char* out, short room, const char* directory, const char* name);
char* heapcomposefi(const char* directory, const char* name);

void slashunique(char* s);   // runs of "/" and of backslashes each become one
void pointunique(char* s);   // runs of "." become one
void slashanti(char* s);     // "/" becomes a backslash
void nomficourt(gstring& out, const char* path);
void givelidapourfi(gstring& out);   // "A,DATE=yyyymmdd-hhmmss" from the clock
