// Rotating numbered backups of one file (clapoubelle, poubelle) and the register of temporary files to wipe.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/filename.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"

// The base holds the name model of the copies; its "#" receives the generation number.
class clapoubelle : public gnomdefinor {
public:
    gstring fin;     // the file backed up
    short niv;       // generations kept
    short supplem;   // extra dated copy: 1 per ten days, 2 per month, other none
    byte done;       // 1 after a run, until the configuration changes
    byte dater;      // 1: generation 1 begins with a dated header line

    clapoubelle();
    explicit clapoubelle(short n);
    ~clapoubelle();

    void clear();
    void setfin(const char* path);
    void setfout(const char* model);
    void setfoutfromthis(const char* path);   // dir/name.ext gives the model dir/PB-name-x#.ext
    void setniv(short n);
    void setsupplem(short mode);
    void poubdater();
    void go();
    byte uniquego();   // go once per configuration: 1 when it ran
};

// The same rotation without header or extra copy; the model's first "#" receives the number.
void poubelle(const char* source, int count, const char* model);

// Paths of temporary files, each once (ASCII case ignored), wiped together at the end of a work.
class clafiavirer : public lichavo {
public:
    clafiavirer();
    ~clafiavirer();

    void ajout(const char* path);
    void nettoyer();   // every listed file overwritten and removed; the list ends empty
};
