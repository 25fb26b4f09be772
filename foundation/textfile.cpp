// Text files: binary open modes, the line reader, CR LF line writers, whole-file copies and wiping.
#include "foundation/textfile.h"

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <vector>

#include "foundation/commafields.h"
#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/textsearch.h"

// ---------------------------------------------------------------- opening, testing, removing

byte openin(FILE** handle, const char* path, byte* eof)
{
    if (eof != nullptr) *eof = 0;
    *handle = path != nullptr ? fopen(path, "rb") : nullptr;
    return *handle != nullptr ? 1 : 0;
}

void openap(FILE** handle, const char* path)
{
    *handle = path != nullptr ? fopen(path, "ab") : nullptr;
}

void openout(FILE** handle, const char* path)
{
    *handle = path != nullptr ? fopen(path, "wb") : nullptr;
}

byte fichexiste(const char* path)
{
    if (path == nullptr) return 0;
    FILE* f = fopen(path, "rb");
    if (f == nullptr) return 0;
    fclose(f);
    return 1;
}

byte fikill(const char* path)
{
    return path != nullptr && remove(path) == 0 ? 1 : 0;
}

byte firename(const char* from, const char* to)
{
    if (from == nullptr || to == nullptr) return 0;
    // Never over an existing file, on every platform (the Windows runtime refuses it too).
    if (fichexiste(to)) return 0;
    return rename(from, to) == 0 ? 1 : 0;
}

int yblof(FILE* handle)
{
    if (handle == nullptr) return -1;
    long pos = ftell(handle);
    if (pos < 0 || fseek(handle, 0, SEEK_END) != 0) return -1;
    long len = ftell(handle);
    fseek(handle, pos, SEEK_SET);
    return len < 0 ? -1 : (int)len;
}

// True when the two paths name one file (same text, or the same file reached another way).
static bool memefichier(const char* a, const char* b)
{
    if (strugal(a, b)) return true;
    // Only plain ASCII names go to the library's path type, whose conversion of other bytes differs
    // between platforms; two names that cannot be checked count as different files.
    for (const char* p : {a, b}) {
        for (; *p != 0; p++) {
            if ((unsigned char)*p >= 128) return false;
        }
    }
    std::error_code ec;
    bool same = std::filesystem::equivalent(std::filesystem::path(a), std::filesystem::path(b), ec);
    return !ec && same;
}

// Reads a whole file into memory; false when it does not open or a read fails.
static bool litout(const char* path, std::vector<char>& data)
{
    data.clear();
    FILE* f = fopen(path, "rb");
    if (f == nullptr) return false;
    char buf[8192];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    bool ok = ferror(f) == 0;
    fclose(f);
    return ok;
}

byte recopier(const char* from, const char* to)
{
    if (from == nullptr || to == nullptr) return 0;
    // The source is read whole before the target is opened, so a copy onto itself loses nothing.
    std::vector<char> data;
    if (!litout(from, data)) return 0;
    FILE* f = fopen(to, "wb");
    if (f == nullptr) return 0;
    bool ok = data.empty() || fwrite(data.data(), 1, data.size(), f) == data.size();
    if (fclose(f) != 0) ok = false;
    return ok ? 1 : 0;
}

// True when the two files hold exactly the same bytes.
static bool memesoctets(const char* a, const char* b)
{
    std::vector<char> da, db;
    return litout(a, da) && litout(b, db) && da == db;
}

// ---------------------------------------------------------------- reading

namespace {

// A stream read byte by byte through the runtime.
struct flotoctets {
    FILE* f;
    int get() { return f != nullptr ? getc(f) : EOF; }
    void unget(int c) { ungetc(c, f); }
};

// The text read so far in a growing buffer: 125 bytes first, steps of 100 bytes for ordinary lines,
// growth by half for long ones so that reading stays linear.
struct lignetravail {
    char*& buf;
    int& room;
    int len;
    void add(char c) {
        if (len + 1 >= room) {
            int bigger = room < 4000 ? room + 100 : room + room / 2;
            char* b = new char[bigger];
            memcpy(b, buf, (size_t)len);
            delete[] buf;
            buf = b;
            room = bigger;
        }
        buf[len++] = c;
    }
};

// One line of the source: ends at CR, LF, CR LF or LF CR; at the end of the source before any byte, the
// default text and *eof = 1; a NUL ends the text; trailing blanks (the space only) are cut. Bytes past
// the first lignelumax of the line are read and dropped.
template <class Source>
char* lireligne(Source& src, char*& buf, int& room, byte* eof, const char* deftext)
{
    lignetravail w{buf, room, 0};
    bool end = false;
    for (;;) {
        int c = src.get();
        if (c == EOF) {
            end = true;
            break;
        }
        if (c == '\r' || c == '\n') {
            int d = src.get();
            int pair = c == '\r' ? '\n' : '\r';
            if (d != pair && d != EOF) src.unget(d);
            break;
        }
        if (w.len < lignelumax) w.add((char)c);
    }
    buf[w.len] = 0;
    const char* text = buf;
    if (end && w.len == 0) {
        text = deftext != nullptr ? deftext : "";
        if (eof != nullptr) *eof = 1;
    }
    size_t n = strlen(text);
    while (n > 0 && text[n - 1] == ' ') n--;
    char* result = new char[n + 1];
    memcpy(result, text, n);
    result[n] = 0;
    return result;
}

}  // namespace

char* heaplinputrois(FILE* handle, byte* eof, const char* deftext)
{
    int room = 125;
    char* buf = new char[room];
    flotoctets src{handle};
    char* r = lireligne(src, buf, room, eof, deftext);
    delete[] buf;
    return r;
}

char* heaplinput(FILE* handle, byte* eof)
{
    return heaplinputrois(handle, eof, "");
}

lecteurfichier::lecteurfichier(const char* path, int bloc, int total)
    : fichier(path != nullptr ? ouvrelecture(path) : nullptr), tampon(new char[bloc > 0 ? bloc : 1]),
      taille(bloc > 0 ? bloc : 1), pos(0), fin(0), reste(total > 0 ? total : 0), erreur(0),
      travail(new char[125]), place(125)
{
}

lecteurfichier::~lecteurfichier()
{
    if (fichier != nullptr) fclose(fichier);
    delete[] tampon;
    delete[] travail;
}

byte lecteurfichier::ouvert() const
{
    return fichier != nullptr ? 1 : 0;
}

byte lecteurfichier::echec() const
{
    return erreur;
}

int lecteurfichier::get()
{
    if (pos == fin) {
        int voulu = erreur ? 0 : (taille < reste ? taille : reste);
        fin = fichier != nullptr && voulu > 0 ? (int)fread(tampon, 1, (size_t)voulu, fichier) : 0;
        pos = 0;
        // A short count is the end of the file or a failed read: the stream's error flag tells which. What
        // a block that failed part-way brought is dropped with the rest.
        if (fichier != nullptr && ferror(fichier)) erreur = 1;
        if (fin <= 0 || erreur) {
            fin = 0;
            return EOF;
        }
        reste -= fin;
    }
    return (unsigned char)tampon[pos++];
}

void lecteurfichier::unget(int)
{
    if (pos > 0) pos--;
}

char* lecteurfichier::ligne(byte* eof)
{
    char* r = lireligne(*this, travail, place, eof, "");
    // A very long line's buffer is not kept for the lines after it.
    if (place > 65536) {
        delete[] travail;
        travail = new char[125];
        place = 125;
    }
    return r;
}

// ---------------------------------------------------------------- writing

static bool ecrioctets(FILE* handle, const char* text)
{
    if (text == nullptr) return true;
    for (const char* p = text; *p != 0; p++) {
        if (putc((unsigned char)*p, handle) == EOF) return false;
    }
    return true;
}

static byte ecrifin(short withend, FILE* handle, bool ok)
{
    if (ok && withend != 0) ok = putc('\r', handle) != EOF && putc('\n', handle) != EOF;
    return ok ? 1 : 0;
}

byte ecriligz(short withend, FILE* handle, const char* text)
{
    if (handle == nullptr) return 0;
    return ecrifin(withend, handle, ecrioctets(handle, text));
}

byte ecriligz(short withend, FILE* handle, const char* a, const char* b)
{
    if (handle == nullptr) return 0;
    return ecrifin(withend, handle, ecrioctets(handle, a) && ecrioctets(handle, b));
}

byte ecriligz(short withend, FILE* handle, const char* a, const char* b, const char* c)
{
    if (handle == nullptr) return 0;
    return ecrifin(withend, handle, ecrioctets(handle, a) && ecrioctets(handle, b) && ecrioctets(handle, c));
}

byte ecriligne(FILE* handle, const char* text)
{
    return ecriligz(1, handle, text);
}

byte ecriligne(FILE* handle, const char* a, const char* b)
{
    return ecriligz(1, handle, a, b);
}

byte ecriligne(FILE* handle, const char* a, const char* b, const char* c)
{
    return ecriligz(1, handle, a, b, c);
}

byte ecriligne(FILE* handle, const char* a, const char* b, const char* c, const char* d)
{
    if (handle == nullptr) return 0;
    bool ok = ecrioctets(handle, a) && ecrioctets(handle, b) && ecrioctets(handle, c) && ecrioctets(handle, d);
    return ecrifin(1, handle, ok);
}

byte ecricrlf(FILE* handle)
{
    return ecriligz(1, handle, "");
}

byte ecriligvide(FILE* handle)
{
    return ecricrlf(handle);
}

byte ecrimulti(FILE* handle, const char* list)
{
    if (handle == nullptr) return 0;
    if (list == nullptr) return 1;
    size_t n = strlen(list);
    char* buf = heapnew(list);
    char* field = new char[n + 1];
    bool ok = true;
    while (buf[0] != 0) {
        depilemotbkeepall(field, buf);
        if (strugal(field, "b")) field[0] = 0;
        if (!ecriligne(handle, field)) ok = false;
    }
    delete[] field;
    delete[] buf;
    return ok ? 1 : 0;
}

byte ecrimulti(FILE* handle, short count, const char* list)
{
    byte ok = handle != nullptr ? 1 : 0;
    for (short i = 0; i < count; i++) {
        if (!ecrimulti(handle, list)) ok = 0;
    }
    return ok;
}

byte ecriliste(const char* prefix, const char* list, short append, const char* path)
{
    FILE* f;
    if (append != 0) openap(&f, path);
    else openout(&f, path);
    if (f == nullptr) return 0;
    bool ok = true;
    if (list != nullptr) {
        char* buf = heapnew(list);
        char* field = new char[strlen(list) + 1];
        while (buf[0] != 0) {
            size_t before = strlen(buf);
            depilemot(field, buf);
            if (!ecriligne(f, prefix, field)) ok = false;
            if (strlen(buf) >= before) break;   // nothing was taken: stop rather than loop
        }
        delete[] field;
        delete[] buf;
    }
    if (fclose(f) != 0) ok = false;
    return ok ? 1 : 0;
}

byte ajoutelifi(const char* path, const char* text)
{
    return ajoutelifi(path, text, nullptr);
}

byte ajoutelifi(const char* path, const char* text1, const char* text2)
{
    FILE* f;
    openap(&f, path);
    if (f == nullptr) return 0;
    bool ok = ecriligne(f, text1, text2) != 0;
    if (fclose(f) != 0) ok = false;
    return ok ? 1 : 0;
}

// ---------------------------------------------------------------- replacing a whole file

// Fresh names tried for the temporary file beside the usual one before the save gives up.
static const int nomsfrais = 100;

void openremplace(FILE** handle, gstring& temp, const char* path)
{
    *handle = nullptr;
    temp.set("");
    if (path == nullptr) return;
    for (int k = 0; k <= nomsfrais; k++) {
        if (k == 0) temp.set(path, ".tmp");
        else {
            temp.set(path, ".", vi(k));
            temp.cat(".tmp");
        }
        byte pris = 0;
        *handle = creenouveau(temp.text, &pris);
        if (*handle != nullptr) return;
        if (!pris) break;
    }
    temp.set("");
}

byte closeremplace(FILE* handle, const char* temp, const char* path, byte written)
{
    // Nothing was created when no temporary file opened.
    if (handle == nullptr || temp == nullptr || path == nullptr) return 0;
    byte ok = written && fflush(handle) == 0 && synchrofi(handle);
    if (fclose(handle) != 0) ok = 0;
    if (ok) ok = remplacefi(temp, path);
    // The temporary file is the one created above: removing it touches nothing else.
    if (!ok) remove(temp);
    return ok;
}

// ---------------------------------------------------------------- whole files

byte recopierici(const char* path, FILE* handle)
{
    FILE* f;
    byte eof;
    if (!openin(&f, path, &eof)) return 0;
    bool ok = true;
    for (;;) {
        char* line = heaplinput(f, &eof);
        if (eof) {
            delete[] line;
            break;
        }
        if (!ecriligne(handle, line)) ok = false;
        delete[] line;
    }
    if (ferror(f)) ok = false;   // a read error must not pass for the end of the file
    fclose(f);
    return ok ? 1 : 0;
}

byte assurefin(const char* path)
{
    FILE* f;
    byte eof;
    if (!openin(&f, path, &eof)) return 0;
    int len = yblof(f);
    bool endsok = false;
    if (len >= 2 && fseek(f, len - 2, SEEK_SET) == 0) {
        int a = getc(f);
        int b = getc(f);
        endsok = a == '\r' && b == '\n';
    }
    fclose(f);
    if (endsok) return 1;
    openap(&f, path);
    if (f == nullptr) return 0;
    bool ok = ecricrlf(f) != 0;
    if (fclose(f) != 0) ok = false;
    return ok ? 1 : 0;
}

byte recopalafin(const char* from, const char* to, short skipempty)
{
    if (from == nullptr || to == nullptr || memefichier(from, to)) return 0;
    FILE* in;
    byte eof;
    if (!openin(&in, from, &eof)) return 0;
    bool ok = assurefin(to) != 0;
    FILE* out;
    openap(&out, to);
    if (out == nullptr) {
        fclose(in);
        return 0;
    }
    for (;;) {
        char* line = heaplinput(in, &eof);
        // The reading that meets the end of the file is not a line of the source.
        if (!eof && (skipempty == 0 || line[0] != 0)) {
            if (!ecriligne(out, line)) ok = false;
        }
        delete[] line;
        if (eof) break;
    }
    if (ferror(in)) ok = false;
    fclose(in);
    if (fclose(out) != 0) ok = false;
    return ok ? 1 : 0;
}

byte recopiebien(const char* from, const char* to, short droprepeats, short dropprefixes)
{
    if (from == nullptr || to == nullptr || memefichier(from, to)) return 0;
    FILE* in;
    byte eof;
    // The source is opened first: a missing source leaves the target untouched.
    if (!openin(&in, from, &eof)) return 0;
    FILE* out;
    openout(&out, to);
    if (out == nullptr) {
        fclose(in);
        return 0;
    }
    bool ok = true;
    char* pending = heapnew("");
    char* next = heapnew("");
    while (!eof) {
        if (next[0] == 0) {
            delete[] next;
            next = heaplinput(in, &eof);
        } else if (pending[0] == 0) {
            delete[] pending;
            pending = next;
            next = heapnew("");
        } else if (droprepeats != 0 && strugal(pending, next)) {
            next[0] = 0;
        } else if (dropprefixes != 0 && debuli(next, pending)) {
            pending[0] = 0;
        } else {
            if (!ecriligne(out, pending)) ok = false;
            pending[0] = 0;
        }
    }
    if (pending[0] != 0 && !ecriligne(out, pending)) ok = false;
    if (next[0] != 0 && !ecriligne(out, next)) ok = false;
    delete[] pending;
    delete[] next;
    if (ferror(in)) ok = false;
    fclose(in);
    if (fclose(out) != 0) ok = false;
    return ok ? 1 : 0;
}

byte fiseqegaux(const char* path1, const char* path2)
{
    FILE* f1;
    FILE* f2;
    byte eof1, eof2;
    // A file that does not open equals nothing, not even another missing file.
    if (!openin(&f1, path1, &eof1)) return 0;
    if (!openin(&f2, path2, &eof2)) {
        fclose(f1);
        return 0;
    }
    byte same = 0;
    for (;;) {
        char* a = eof1 ? heapnew("") : heaplinput(f1, &eof1);
        char* b = eof2 ? heapnew("") : heaplinput(f2, &eof2);
        bool differ = eof1 != eof2 || (!eof1 && !strugal(a, b));
        bool both = eof1 && eof2;
        delete[] a;
        delete[] b;
        if (differ) break;
        if (both) {
            same = 1;
            break;
        }
    }
    if (ferror(f1) || ferror(f2)) same = 0;
    fclose(f1);
    fclose(f2);
    return same;
}

// Copy, check the copy, and only then wipe the source.
static byte recopikill(const char* from, const char* to, byte (*wipe)(const char*))
{
    if (from == nullptr || to == nullptr || memefichier(from, to)) return 0;
    if (!recopier(from, to)) return 0;
    // Line equality alone lets case, line ends and bytes after a NUL differ: the bytes must match too.
    if (!fiseqegaux(from, to) || !memesoctets(from, to)) return 0;
    return wipe(from);
}

byte recopikillrenokseq(const char* from, const char* to)
{
    return recopikill(from, to, ecrasefi);
}

byte recopikillokseq(const char* from, const char* to)
{
    return recopikill(from, to, ekrazefi);
}

static int compte(const char* path, bool nonempty)
{
    FILE* f;
    byte eof;
    if (!openin(&f, path, &eof)) return 0;
    int n = 0;
    for (;;) {
        char* line = heaplinput(f, &eof);
        bool counts = !eof && (!nonempty || line[0] != 0);
        delete[] line;
        if (eof) break;
        if (counts) n++;
    }
    fclose(f);
    return n;
}

int nombrelifinor(const char* path)
{
    return compte(path, false);
}

int nombrelifinonvi(const char* path)
{
    return compte(path, true);
}

// Steps 1 and 2 of the wiping: make sure the file exists, then cover its whole content.
static bool recouvrir(const char* path)
{
    if (!ajoutelifi(path, "z")) return false;
    FILE* f = fopen(path, "rb+");
    if (f == nullptr) return false;
    int len = yblof(f);
    bool ok = len >= 0 && fseek(f, 0, SEEK_SET) == 0;
    for (int i = 0; ok && i < len / 6 + 1; i++) ok = ecriligne(f, "===>") != 0;
    if (fclose(f) != 0) ok = false;
    return ok;
}

byte ecrasefi(const char* path)
{
    if (path == nullptr || !recouvrir(path)) return 0;
    // Second name: every character of the name part other than '.' becomes 'z'.
    char* other = heapnew(path);
    char* name = other;
    for (char* p = other; *p != 0; p++) {
        if (*p == ':' || *p == '/' || *p == '\\') name = p + 1;
    }
    for (char* p = name; *p != 0; p++) {
        if (*p != '.') *p = 'z';
    }
    byte gone = 0;
    if (strcmp(other, path) == 0) {
        // Already under that name: nothing to rename.
        fikill(path);
        gone = fichexiste(path) ? 0 : 1;
    } else if (firename(path, other)) {
        fikill(other);
        gone = fichexiste(other) ? 0 : 1;
    }
    delete[] other;
    return gone;
}

byte ekrazefi(const char* path)
{
    if (path == nullptr || !recouvrir(path)) return 0;
    fikill(path);
    if (fichexiste(path)) fikill(path);
    return fichexiste(path) ? 0 : 1;
}
