// Text files: binary open modes, the line reader, CR LF line writers, whole-file copies and wiping.
#pragma once

#include <cstdio>

#include "foundation/basetypes.h"

class gstring;

// Opening, testing and removing. The handle is the caller's; a file that does not open leaves it null.
byte openin(FILE** handle, const char* path, byte* eof);   // "rb", clears *eof; 1 when opened
void openap(FILE** handle, const char* path);               // "ab"
void openout(FILE** handle, const char* path);              // "wb"
byte fichexiste(const char* path);
// 1 when something stands at path, whether it opens or not (a file held by another program, a directory,
// a link, even one that leads nowhere); 0 only when the name is free.
byte fipresent(const char* path);
byte fikill(const char* path);
byte firename(const char* from, const char* to);
int yblof(FILE* handle);                                    // length in bytes; position kept; -1 on failure
byte recopier(const char* from, const char* to);            // whole-file copy, target overwritten; 1 on success

// What is read is bounded far above any file the game writes (a few hundred lines of about a hundred
// bytes, a few kilobytes in all), so that a damaged file of hundreds of megabytes or a link to an endless
// device costs bounded memory and time: a line keeps its first lignelumax bytes and the rest of it is
// read and dropped; lecteurfichier reads at most fichierlumax bytes of a file and takes what lies past
// them for the file's end.
const int lignelumax = 1 << 20;
const int fichierlumax = 16 << 20;

// Reading one line (ends at CR, LF, CR LF or LF CR; trailing blanks cut) as a new heap string.
// When the end of the file comes before any byte: a copy of the default text, and *eof becomes 1.
// A NUL byte ends the text returned; the rest of its line is still consumed.
char* heaplinputrois(FILE* handle, byte* eof, const char* deftext);
char* heaplinput(FILE* handle, byte* eof);

// A whole file read line by line, in blocks: the lines and the end-of-file rule of heaplinput, without
// a library call per byte, up to total bytes of the file. The block size only matters to the tests.
// A read that fails (an I/O error, a byte range that another program locked) ends the reading as the end
// of the file does, and echec tells the two apart: the lines read before it are not the whole file.
class lecteurfichier {
public:
    explicit lecteurfichier(const char* path, int bloc = 65536, int total = fichierlumax);
    ~lecteurfichier();
    lecteurfichier(const lecteurfichier&) = delete;
    lecteurfichier& operator=(const lecteurfichier&) = delete;

    byte ouvert() const;           // 1 when the file opened
    byte echec() const;            // 1 once a read failed; stopping at the bound above is no failure
    char* ligne(byte* eof);        // as heaplinput: a new heap string; *eof becomes 1 at the end
    int get();                     // the next byte, EOF at the end or once a read failed
    void unget(int c);             // puts back the byte just taken

private:
    FILE* fichier;
    char* tampon;
    int taille, pos, fin;
    int reste;                     // bytes of the file still to be read
    byte erreur;                   // a read failed: nothing more is read
    char* travail;                 // the line being read, kept from line to line
    int place;
};

// Writing. Each returns 1 when every byte reached the stream, 0 otherwise (also for a null handle).
byte ecriligz(short withend, FILE* handle, const char* text);
byte ecriligz(short withend, FILE* handle, const char* a, const char* b);
byte ecriligz(short withend, FILE* handle, const char* a, const char* b, const char* c);
byte ecriligne(FILE* handle, const char* text);
byte ecriligne(FILE* handle, const char* a, const char* b);
byte ecriligne(FILE* handle, const char* a, const char* b, const char* c);
byte ecriligne(FILE* handle, const char* a, const char* b, const char* c, const char* d);
byte ecricrlf(FILE* handle);
byte ecriligvide(FILE* handle);
// Each comma field of the list as a line, blanks kept; a field "b" is an empty line.
byte ecrimulti(FILE* handle, const char* list);
byte ecrimulti(FILE* handle, short count, const char* list);
// The prefix and each trimmed comma field of the list as lines of the file at path.
byte ecriliste(const char* prefix, const char* list, short append, const char* path);
byte ajoutelifi(const char* path, const char* text);
byte ajoutelifi(const char* path, const char* text1, const char* text2);

// Writing a file anew without ever leaving it half written: the lines go to a temporary file beside it,
// which this program creates new (its name + ".tmp"; when that name is taken, its name + ".1.tmp", ".2.tmp",
// ...), so that nothing already standing at a temporary name is opened, written through or removed. Once
// every byte is written and on disk, one atomic replace puts it in place. On any failure the file keeps its
// old content and the temporary file made here is removed.
void openremplace(FILE** handle, gstring& temp, const char* path);   // "wb" on the temporary file, named in temp
byte closeremplace(FILE* handle, const char* temp, const char* path, byte written);   // 1 when in place
// "wb" on a file created at path, only when nothing stands there: never an existing file, never through a
// link. Null otherwise, with *pris = 1 when the name is taken.
FILE* creenouveau(const char* path, byte* pris);
// "rb" on the file at path for lecteurfichier; null when it does not open. Natively, a test can make the
// reads of such a file fail part-way (nat_textfile.h).
FILE* ouvrelecture(const char* path);
byte remplacefi(const char* from, const char* to);                  // from replaces to at once; 1 on success
byte synchrofi(FILE* handle);                                       // buffers flushed to disk; 1 on success

// Whole files.
byte recopierici(const char* path, FILE* handle);           // 1 when path opened and every line was written
byte assurefin(const char* path);                            // 1 when the file now ends with CR LF
byte recopalafin(const char* from, const char* to, short skipempty);
byte recopiebien(const char* from, const char* to, short droprepeats, short dropprefixes);
byte fiseqegaux(const char* path1, const char* path2);
byte recopikillrenokseq(const char* from, const char* to);  // copy, verify, then ecrasefi(from)
byte recopikillokseq(const char* from, const char* to);     // copy, verify, then ekrazefi(from)
int nombrelifinor(const char* path);
int nombrelifinonvi(const char* path);
byte ecrasefi(const char* path);                            // overwrite, rename, remove; 1 when gone
byte ekrazefi(const char* path);                            // overwrite, remove; 1 when gone
