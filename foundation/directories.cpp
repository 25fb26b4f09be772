// Directories: entry attributes, the directory search, existence and creation, listings, group removal and copy.
#include "foundation/directories.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/commafields.h"
#include "foundation/filename.h"
#include "foundation/gstring.h"
#include "foundation/heapstr.h"
#include "foundation/lichavo.h"
#include "foundation/scalars.h"
#include "foundation/textfile.h"
#include "foundation/textsearch.h"

namespace fs = std::filesystem;

// The whole result of one search, taken when the search starts and handed out entry by entry.
struct ybfindsearch {
    std::vector<ybfinddata> entries;
    // Index of the entry to hand out next; the search is finished once it equals the number of
    // entries.
    size_t next = 0;
};

namespace {

// ---- Name patterns ----

bool memecar(char a, char b) { return carmaju(a) == carmaju(b); }

// * any run, ? one character; ASCII case ignored.
bool globe(const char* p, const char* n) {
    // etoile is the last star met and reprise the place in the name where its run currently ends.
    // On a mismatch only that star is retried: "*ab" on "aab" first matches at 0, fails at the
    // second "a", then succeeds from 1.
    const char* etoile = nullptr;
    const char* reprise = nullptr;
    while (*n) {
        if (*p == '*') {
            etoile = p++;
            reprise = n;
        } else if (*p && (*p == '?' || memecar(*p, *n))) {
            p++;
            n++;
        } else if (etoile) {
            // The star takes one more character and matching resumes just after it. reprise only
            // moves forward, so the loop ends.
            p = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (*p == '*') p++;
    return *p == 0;
}

// The system's rules for a name pattern: trailing dots do not count, and a final ".*" also
// matches a name without any dot ("*.*" matches every name).
bool nomconvient(const std::string& pattern, const char* name) {
    // This comes before the trailing dots are cut, since "." and ".." would otherwise become empty
    // and match nothing.
    if (pattern == "." || pattern == "..") return pattern == name;
    std::string p = pattern;
    while (!p.empty() && p.back() == '.') p.pop_back();
    if (p.empty()) return false;
    if (globe(p.c_str(), name)) return true;
    // "readme.*" is tried again as "readme" against a name without a dot, and "*.*" as "*".
    if (p.size() >= 2 && p.compare(p.size() - 2, 2, ".*") == 0 && std::strchr(name, '.') == nullptr)
        return globe(p.substr(0, p.size() - 2).c_str(), name);
    return false;
}

// The folded order of names, then the bytes, so that equal folded names keep one order.
bool avantnom(const ybfinddata& a, const ybfinddata& b) {
    // A result of 2 puts a first. Equal folded names fall to the byte comparison, which returns
    // false for identical names, as std::sort requires of its ordering.
    byte q = plusgrandnor(a.name, b.name);
    if (q != 0) return q == 2;
    return std::strcmp(a.name, b.name) < 0;
}

// Fills an entry from the file's status; false when it has none. Files carry the archive bit and
// directories the directory bit, with read-only from the write permission; hidden and system are
// not read, so that both builds give the same lines.
bool remplir(ybfinddata& e, const std::string& path, const char* name) {
    struct stat st;
    // stat follows symbolic links, so a link to a directory counts as a directory, and a link
    // whose target is gone has no status and yields no entry.
    if (stat(path.c_str(), &st) != 0) return false;
    bool dir = S_ISDIR(st.st_mode);
    e.attrib = dir ? 16u : 32u;
    // Only the owner's write permission is looked at, not whether the current user may write.
    if ((st.st_mode & S_IWUSR) == 0) e.attrib |= 1u;
    // On POSIX systems st_ctime is the time of the last status change.
    e.time_create = (int)st.st_ctime;
    e.time_access = (int)st.st_atime;
    e.time_write = (int)st.st_mtime;
    e.size = dir ? 0u : (unsigned int)st.st_size;
    std::snprintf(e.name, sizeof e.name, "%s", name);
    return true;
}

// Splits a search pattern into the directory searched and the name pattern.
void coupe(const char* pattern, std::string& dir, std::string& name) {
    std::string s = pattern ? pattern : "";
    for (char& c : s)
        if (c == '\\') c = '/';
    // The separator stays with the directory: "a\b\*.c" splits into "a/b/" and "*.c", and
    // "C:*.txt" into "C:" and "*.txt".
    size_t k = s.find_last_of("/:");
    if (k == std::string::npos) {
        dir.clear();
        name = s;
    } else {
        dir = s.substr(0, k + 1);
        name = s.substr(k + 1);
    }
}

void chercher(const char* pattern, std::vector<ybfinddata>& out) {
    out.clear();
    std::string dir, name;
    coupe(pattern, dir, name);
    // A pattern that ends in a separator has no name part and finds nothing, even when the
    // directory exists.
    if (name.empty()) return;
    // The "." serves only to open the current directory; dir itself stays empty so that paths are
    // built without a prefix.
    std::string base = dir.empty() ? std::string(".") : dir;
    std::error_code ec;
    fs::path bp(base);
    // A missing directory gives an empty result. The error_code forms are used here and below so
    // that file system errors do not throw.
    if (!fs::is_directory(bp, ec)) return;
    std::string prefixe = dir.empty() || dir.back() == '/' || dir.back() == ':' ? dir : dir + "/";

    // The system gives "." and ".." first in every directory but a root.
    bool racine = bp.has_root_path() && !bp.has_relative_path();
    // Kept apart from the other names so that the sort cannot move them from the front. They still
    // have to match the pattern: "*" finds them, "*.txt" does not.
    std::vector<ybfinddata> points;
    if (!racine) {
        for (const char* p : {".", ".."}) {
            ybfinddata e;
            if (nomconvient(name, p) && remplir(e, prefixe + p, p)) points.push_back(e);
        }
    }

    std::vector<ybfinddata> noms;
    fs::directory_iterator it(bp, ec), fin;
    // An error while advancing ends the walk and keeps the entries read so far.
    for (; !ec && it != fin; it.increment(ec)) {
        std::string n;
        try {
            n = it->path().filename().string();
        } catch (...) {
            continue;   // a name the narrow code page cannot hold
        }
        // A name that does not fit the entry with its NUL is left out rather than cut short, since
        // a shortened name would stand for another file.
        if (n.size() >= sizeof(ybfinddata::name) || !nomconvient(name, n.c_str())) continue;
        ybfinddata e;
        // A file removed between the walk and this call has no status and is dropped.
        if (remplir(e, prefixe + n, n.c_str())) noms.push_back(e);
    }
    std::sort(noms.begin(), noms.end(), avantnom);
    out = points;
    out.insert(out.end(), noms.begin(), noms.end());
}

void catnombre(gstring& out, unsigned int n) {
    // The largest 32-bit value, 4294967295, needs 10 digits and the NUL.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%u", n);
    out.cat(buf);
}

void catdate(gstring& out, int t) {
    char buf[16];
    datefromlong(buf, 1, t);
    out.cat(buf);
}

// Type 5: each token of the model appends its value, blanks are swallowed, anything else is copied.
void lignemodele(gstring& out, const ybfinddata& e, const char* directory, const char* model) {
    // The position in this table is the case number in the switch below, so the two must change
    // together.
    static const char* const jetons[] = {"N", "A", "D", "T", "R", "B", "(FI)"};
    out.clear();
    const char* m = model ? model : "";
    for (;;) {
        while (*m == ' ') m++;
        if (!*m) break;
        int quel = -1;
        for (int k = 0; k < 7 && quel < 0; k++)
            if (debuli(m, jetons[k])) quel = k;
        // Literal text can only use characters that start no token: "N;T" for a 5-byte file x
        // gives "x;5". A blank in the output has to be asked for with B.
        if (quel < 0) {
            char un[2] = {*m, 0};
            out.cat(un);
            m++;
            continue;
        }
        m += std::strlen(jetons[quel]);
        switch (quel) {
        case 0: out.cat(e.name); break;
        case 1: catnombre(out, e.attrib); break;
        case 2: catdate(out, e.time_write); break;
        case 3: catnombre(out, e.size); break;
        case 4: out.cat(directory); break;
        case 5: out.cat(" "); break;
        default: {
            gstring fi;
            composefi(fi, directory, e.name);
            out.cat(fi.text);
            break;
        }
        }
    }
}

bool estpoint(const char* s) { return std::strcmp(s, ".") == 0 || std::strcmp(s, "..") == 0; }

void listerun(short type, lichavo& out, const char* directory, const char* pattern, const char* model) {
    gstring chemin;
    // With no directory the pattern is searched as it stands, so a bare pattern looks in the
    // current directory.
    if (*directory)
        composefi(chemin, directory, pattern);
    else
        chemin.set(pattern);
    // Types 2 and 8 start from the bare file name of type 6, which also leaves subdirectories out,
    // and get their directory in the switch below.
    short genre = type == 5 ? 5 : (type == 2 || type == 8) ? 6 : type;
    byte premier = 1;
    ybfindhandle h = nullptr;
    ybfinddata e;
    gstring ligne;
    // The loop has no early exit, so fisuivant has released the handle itself by the time it ends.
    while (fisuivant(premier, chemin.text, h, e) == 0) {
        nouvelignefi(ligne, genre, e, directory, model);
        // An empty line means that the type does not want this entry. The name is tested as well
        // as the line, because most types put more than the name in the line.
        if (ligne.isempty() || estpoint(ligne.text) || estpoint(e.name)) continue;
        switch (type) {
        // Here the directory comes first, whereas nouvelignefi puts the name first for its own
        // type 2.
        case 2: ligne.set(directory, ",", ligne.text); break;
        case 4:
        // The line must hold no comma, or repertoybliste would turn it into several items. A comma
        // in the file name changes as well.
        case 7: charemplace(ligne.text, ',', ';'); break;
        case 8: {
            // The path is built in a separate string because ligne is one of its inputs.
            gstring fi;
            composefi(fi, directory, ligne.text);
            ligne.gset(fi);
            break;
        }
        case 10:
            // Without a directory the path is the name itself, not one under the root.
            if (*directory) ligne.set(directory, "/", ligne.text);
            break;
        default: break;
        }
        out.padd(ligne.text);
    }
}

const char* ouvide(const char* s) { return s ? s : ""; }

// Path of a listed name in its directory: the name is taken as it is, blanks included.
void cheminnom(gstring& out, const char* directory, const char* name) {
    if (*directory) {
        composefi(out, directory, "");
        // The slash is added only when missing, so a directory that already ends in one does not
        // get two.
        if (lastchar(out.text) != '/') out.cat("/");
        out.cat(name);
    } else {
        out.set(name);
    }
}

}  // namespace

// ---- Attributes ----

byte isfichreadonly(short a) { return (a & 1) ? 1 : 0; }
// The bits add up: 33 is an archive file that is read-only. remplir sets only 1, 16 and 32, so for
// entries found by the search the tests for 2, 4 and 8 answer 0.
byte isfichiercache(short a) { return (a & 2) ? 1 : 0; }
byte isfichiersysteme(short a) { return (a & 4) ? 1 : 0; }
byte isfichiervolumid(short a) { return (a & 8) ? 1 : 0; }
byte isfichsubdir(short a) { return (a & 16) ? 1 : 0; }
byte isficharchive(short a) { return (a & 32) ? 1 : 0; }

// ---- Search ----

byte fisuivant(byte& first, const char* pattern, ybfindhandle& handle, ybfinddata& entry) {
    // The caller starts with first at 1 and passes the same handle each time. The first call reads
    // the whole directory; this one and the later ones hand out one entry each, returning 0 for an
    // entry and 1 at the end.
    if (first) {
        first = 0;
        // Any earlier search on this handle is freed here, so the handle must be null or a live
        // search even on the first call.
        fifermer(handle);
        handle = new ybfindsearch;
        chercher(pattern, handle->entries);
    }
    if (!handle) return 1;
    if (handle->next >= handle->entries.size()) {
        // The end releases the search and nulls the handle, so further calls stop at the null test
        // above and return 1 again.
        fifermer(handle);
        return 1;
    }
    // The entry is a copy and stays valid after the search is released.
    entry = handle->entries[handle->next++];
    return 0;
}

void fifermer(ybfindhandle& handle) {
    delete handle;
    // The null makes a second call harmless, which lets callers close a search that has already
    // reached its end.
    handle = nullptr;
}

byte repertexiste(const char* path) {
    byte premier = 1;
    ybfindhandle h = nullptr;
    ybfinddata e;
    // The test is a search, so files count as well as directories, and * or ? in the last part of
    // the path act as wildcards. A path ending in a separator gives 0.
    byte trouve = fisuivant(premier, ouvide(path), h, e) == 0 ? 1 : 0;
    // Only one entry was asked for, so the search is normally still open and has to be released
    // here.
    fifermer(h);
    return trouve;
}

byte repertexiste(const char* directory, const char* name) {
    gstring g;
    composefi(g, directory, name);
    return repertexiste(g.text);
}

byte crearepabsent(const char* path) {
    if (!path || !*path || repertexiste(path)) return 0;
    std::error_code ec;
    // Only the last level is created: a missing parent sets ec and gives 0. A 1 means that this
    // call made the directory, not merely that it exists.
    return fs::create_directory(fs::path(path), ec) && !ec ? 1 : 0;
}

void repertactu(gstring& out) {
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    std::string s;
    if (!ec) {
        // The conversion to a narrow string can throw when the path has characters the code page
        // lacks; out is then empty, as it is when the current directory cannot be read.
        try {
            s = p.string();
        } catch (...) {
            s.clear();
        }
    }
    out.set(s.c_str());
    slashnor(out.text);
}

byte repertactu(char* out) {
    gstring g;
    repertactu(g);
    // out must have room for 100 bytes, that is 99 characters and the NUL. A longer path gives ""
    // and 0 rather than a cut path.
    if (g.len() > 99) {
        out[0] = 0;
        return 0;
    }
    std::memcpy(out, g.text, (size_t)g.len() + 1);
    return 1;
}

// ---- Listing lines ----

void nouvelignefi(gstring& out, short type, const ybfinddata& e, const char* directory) {
    nouvelignefi(out, type, e, directory, "");
}

void nouvelignefi(gstring& out, short type, const ybfinddata& e, const char* directory, const char* model) {
    directory = ouvide(directory);
    // Types 6, 7 and 8 take only files, 9 and 10 only directories. For an entry of the other kind
    // out stays empty, which listerun reads as "skip".
    bool sousrep = (e.attrib & 16u) != 0;
    out.clear();
    switch (type) {
    case 2: out.set(e.name, ",", directory); break;
    case 3: composefi(out, directory, e.name); break;
    case 4:
        // The fields are name, attributes, date, size, directory. Type 7 has another order, with
        // no attributes and the directory before the size.
        out.set(e.name, ",");
        catnombre(out, e.attrib);
        out.cat(",");
        catdate(out, e.time_write);
        out.cat(",");
        catnombre(out, e.size);
        out.cat(",", directory);
        break;
    case 5: lignemodele(out, e, directory, model); break;
    case 6:
        if (!sousrep) out.set(e.name);
        break;
    case 7:
        if (!sousrep) {
            out.set(e.name, ",");
            catdate(out, e.time_write);
            out.cat(",", directory, ",");
            catnombre(out, e.size);
        }
        break;
    case 8:
        if (!sousrep) composefi(out, directory, e.name);
        break;
    case 9:
    case 10:
        if (sousrep) out.set(e.name);
        break;
    // This line is not empty, so an unknown type lists "incorrect" once per entry found instead of
    // giving an empty list.
    default: out.set("incorrect"); break;
    }
}

// ---- Listings ----

void repertolichavo(short type, lichavo& out, const char* directory, const lichavo& patterns, const char* model) {
    // out is emptied before the patterns are read, so the two must not be the same list.
    out.clear();
    directory = ouvide(directory);
    model = ouvide(model);
    // Each pattern is a search of its own and its lines follow those of the one before. The sort
    // therefore holds within a pattern only, and a file matching two patterns is added for both.
    for (lichavo::lichanode* p = patterns.head; p; p = p->next) listerun(type, out, directory, p->text, model);
}

void repertolichavo(short type, lichavo& out, const char* directory, const lichavo& patterns) {
    repertolichavo(type, out, directory, patterns, "");
}

void repertolichavo(short type, lichavo& out, const char* directory, const char* patterns, const char* model) {
    gstring texte;
    texte.set(patterns);
    lichavo liste;
    liste.setfromgskill(texte);
    liste.killvides();   // empty fields name no pattern
    repertolichavo(type, out, directory, liste, model);
}

void repertolichavo(short type, lichavo& out, const char* directory, const char* patterns) {
    repertolichavo(type, out, directory, patterns, "");
}

void repertoybliste(ybliste& out, short type, const char* directory, const char* patterns, const char* model) {
    lichavo liste;
    repertolichavo(type, liste, directory, patterns, model);
    // The length is summed first so that one block holds everything: "ab" and "c" need 3 + 2 bytes
    // and the NUL, giving "ab,c,". With no entry the block is an empty string, never null.
    size_t total = 0;
    for (lichavo::lichanode* p = liste.head; p; p = p->next) total += std::strlen(p->text) + 1;
    char* bloc = new char[total + 1];
    char* w = bloc;
    for (lichavo::lichanode* p = liste.head; p; p = p->next) {
        size_t n = std::strlen(p->text);
        std::memcpy(w, p->text, n);
        w += n;
        *w++ = ',';
    }
    *w = 0;
    // The old text goes only after the listing is complete, so directory and patterns may point
    // into it.
    delete[] out.text;
    out.text = bloc;
}

void repertoybliste(ybliste& out, short type, const char* directory, const char* patterns) {
    repertoybliste(out, type, directory, patterns, "");
}

void fichierinfos(gstring& out, short type, const char* path) {
    gnomdefinor nom;
    nom.setcomplet(ouvide(path));
    gstring rep, court;
    nom.givefinom(rep, "UR");
    nomficourt(court, ouvide(path));
    // One pattern, so that a comma of the name stays in it.
    lichavo motif, liste;
    motif.padd(court.text);
    repertolichavo(type, liste, rep.text, motif);
    // Only the first match is reported, and a file that is not found gives an empty text.
    out.set(liste.head ? liste.head->text : "");
    // Puts back the commas that listerun replaced in types 4 and 7, so that the result can be
    // popped field by field. A semicolon in the file name becomes a comma too.
    charemplace(out.text, ';', ',');
}

// ---- Groups of files ----

// The names are kept in a list rather than a comma text: a name holding a comma or blanks at its
// ends must not turn into the names of other files.
void viderepertoire(const char* directory, const char* pattern) {
    directory = ouvide(directory);
    lichavo noms;
    // Type 6 lists files only, so subdirectories stay in place. The listing is complete before the
    // first file goes, so the deletions cannot disturb the search.
    repertolichavo(6, noms, directory, ouvide(pattern));
    gstring chemin;
    for (lichavo::lichanode* p = noms.head; p; p = p->next) {
        cheminnom(chemin, directory, p->text);
        fikill(chemin.text);
    }
}

void copierepertoire(const char* from, const char* to, const char* pattern) {
    from = ouvide(from);
    to = ouvide(to);
    lichavo noms;
    // Subdirectories are not listed by type 6, so the copy covers a single level.
    repertolichavo(6, noms, from, ouvide(pattern));
    gstring source, cible;
    for (lichavo::lichanode* p = noms.head; p; p = p->next) {
        cheminnom(source, from, p->text);
        cheminnom(cible, to, p->text);
        recopier(source.text, cible.text);
    }
}

void killgroupfi(const char* directory, const char* list) {
    // The items are popped off a private copy, which leaves the caller's list unchanged.
    char* reste = heapnew(list);
    gstring item, chemin;
    while (*reste) {
        item.depilefrom(reste);
        // An empty item would name the directory itself.
        if (item.isempty()) continue;
        composefi(chemin, directory, item.text);
        fikill(chemin.text);
    }
    delete[] reste;
}

void recopgroupfi(const char* from, const char* to, const char* list) {
    char* reste = heapnew(list);
    gstring item, source, cible;
    while (*reste) {
        item.depilefrom(reste);
        if (item.isempty()) continue;
        composefi(source, from, item.text);
        composefi(cible, to, item.text);
        recopier(source.text, cible.text);
    }
    delete[] reste;
}

