// Directories: entry attributes, existence and creation, the current directory, listings, group removal and copy, drives.
#pragma once

#include "foundation/basetypes.h"

class gstring;
class lichavo;
class ybliste;

// One directory entry as the search returns it.
struct ybfinddata {
    unsigned int attrib;   // 1 read-only, 2 hidden, 4 system, 8 volume label, 16 directory, 32 archive
    int time_create;       // calendar times (seconds since 1970)
    int time_access;
    int time_write;
    unsigned int size;     // bytes; 0 for a directory
    char name[260];
};

// A search in progress; null before the first call and after the last.
struct ybfindsearch;
typedef ybfindsearch* ybfindhandle;

byte isfichreadonly(short a);
byte isfichiercache(short a);
byte isfichiersysteme(short a);
byte isfichiervolumid(short a);
byte isfichsubdir(short a);
byte isficharchive(short a);

// One step of a search for a pattern (wildcards * and ?, ASCII case ignored in the name part).
// The first call (first = 1) clears first and starts the search. 0 when entry was filled, 1 when
// there is none left; the search is then closed. Entries come "." and ".." first (outside a root),
// then by name, ASCII case ignored.
byte fisuivant(byte& first, const char* pattern, ybfindhandle& handle, ybfinddata& entry);
// Closes a search left before its end; nothing for a closed one.
void fifermer(ybfindhandle& handle);

byte repertexiste(const char* path);   // 1 when the pattern finds any entry, file or directory
byte repertexiste(const char* directory, const char* name);
byte crearepabsent(const char* path);  // 1 when the directory was created here

// The current directory with "/" separators. The area form writes at most 100 bytes: a directory
// of more than 99 characters gives "" and 0 there, rather than a cut path.
void repertactu(gstring& out);
byte repertactu(char* out);

// One listing line of an entry: types 2 to 10, type 5 from a model; any other type "incorrect".
void nouvelignefi(gstring& out, short type, const ybfinddata& entry, const char* directory);
void nouvelignefi(gstring& out, short type, const ybfinddata& entry, const char* directory,
                  const char* model);

// Listings of the entries of directory matching each pattern in turn ("." and ".." never listed).
void repertolichavo(short type, lichavo& out, const char* directory, const lichavo& patterns,
                    const char* model);
void repertolichavo(short type, lichavo& out, const char* directory, const lichavo& patterns);
void repertolichavo(short type, lichavo& out, const char* directory, const char* patterns,
                    const char* model);
void repertolichavo(short type, lichavo& out, const char* directory, const char* patterns);
// The same listing with the patterns as a comma text, every line followed by "," in out.
void repertoybliste(ybliste& out, short type, const char* directory, const char* patterns);
void repertoybliste(ybliste& out, short type, const char* directory, const char* patterns,
                    const char* model);
// The first line of the listing for one file, with every ";" turned back into ",".
void fichierinfos(gstring& out, short type, const char* path);

// Files (not subdirectories) matching the pattern: removed, or copied over the same name in to.
void viderepertoire(const char* directory, const char* pattern);
void copierepertoire(const char* from, const char* to, const char* pattern);
// Each item of a comma list: directory/item removed, or from/item copied to to/item.
void killgroupfi(const char* directory, const char* list);
void recopgroupfi(const char* from, const char* to, const char* list);

// Drives by letter; there are none outside Windows.
byte drivexiste(char letter);
char* drivename(char letter);   // the volume label as a new heap string; "" when the query fails
