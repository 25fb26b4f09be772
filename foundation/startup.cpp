// Start-up environment record, build date, message-box style rules, file removal and the program-name guard's checks.
#include "foundation/startup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "foundation/commafields.h"
#include "foundation/filename.h"
#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/textfile.h"
#include "foundation/textsearch.h"

char _ceprog[48] = "";
gstring _programmexe;
gstring _licommande;
char _compidate[10] = "";
char _compiheure[8] = "";
gstring _wusername;
short _largecranpix = 0;
short _hautecranpix = 0;
short _xmidecran = 0;
short _ymidecran = 0;
short _primecranlargutile = 0;
short _primecranhtutile = 0;
lichavo _standalerte;
byte _floportab = 0;
byte _flofixe = 0;
short _maison = 0;
byte _dossierinterdit = 0;

gstring _winboxident;
void* _winboxhwnd = nullptr;
unsigned short _winboxlangue = 0;

paralivo _procused;

namespace {

// Copies at most room - 1 characters and always ends the area.
void copiecoupe(char* dst, size_t room, const char* src) {
    // A null source counts as empty. The room must be at least 1, since room - 1 is unsigned and
    // would wrap.
    size_t n = src ? std::strlen(src) : 0;
    if (n > room - 1) n = room - 1;
    if (n) std::memcpy(dst, src, n);
    dst[n] = 0;
}

}  // namespace

void setceprog(const char* name) { copiecoupe(_ceprog, sizeof _ceprog, name); }

void enregistreprog(const char* module, const char* commandline) {
    _programmexe.set(module);
    slashnor(_programmexe.text);
    _licommande.set(commandline);
    slashnor(_licommande.text);
    // Both texts have the same separators by now, so the path can be found in the command line.
    if (_programmexe.notempty()) _licommande.replaceone(_programmexe.text, "");
}

void lirecompidate(const char* datestamp, const char* timestamp, char* jour, char* heures) {
    char* d = heapnew(datestamp);
    // The compiler pads a one-digit day with a second blank, so "Feb  7 2025" becomes
    // "Feb,,7,2025" and then "Feb,7,2025" before the fields are taken off in turn. The result is
    // "20250207".
    charemplace(d, ' ', ',');
    while (potrouvemot(d, ",,")) heapreplaceall(&d, ",,", ",");
    char* mois = heapdepilumot(d);
    short m = 0;
    static const char* const noms[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // The comparison ignores case, so "Feb" matches "FEB". An unknown month leaves m at 0 and is
    // written as "00".
    for (short i = 0; i < 12; i++)
        if (strugal(mois, noms[i])) m = (short)(i + 1);
    delete[] mois;
    int jourdumois = depilint(d);
    int annee = depilint(d);
    delete[] d;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%s", vi(annee, 4));
    std::snprintf(buf + std::strlen(buf), sizeof buf - std::strlen(buf), "%s", vi(m, 2));
    std::snprintf(buf + std::strlen(buf), sizeof buf - std::strlen(buf), "%s", vi(jourdumois, 2));
    copiecoupe(jour, 10, buf);
    char* t = heapnew(timestamp);
    charkill(t, ':');
    copiecoupe(heures, 8, t);
    delete[] t;
}

void needcompidate() {
    static byte cefait = 0;
    if (cefait) return;
    cefait = 1;
    // The stamps are fixed when this source is compiled, so they change only when it is compiled
    // again.
    lirecompidate(__DATE__, __TIME__, _compidate, _compiheure);
}

void globinitcpplibspunaa() {
    globinitrandinit();
    _procused.incremival("globinitcpplibspunaa");
}

void globinitcpplibspdeux() {
    // Runs the first step itself, so one call here adds to both counters.
    globinitcpplibspunaa();
    _procused.incremival("globinitcpplibspdeux");
}

// ---- Message-box rules ----

void winboxaqui() {
    // A caption already set is kept; the program name must therefore be set before the first box.
    if (_winboxident.isempty()) _winboxident.set(_ceprog);
}

// A style of 0 means the caller chose none and gets a default icon. Otherwise the bits are added:
// sb_stopdeuxieme with yes and no buttons gives 0x110 | 0x1004 = 0x1114.
unsigned int stylewinvalider(unsigned int style) { return style ? (style | 0x1000u) : 0x1030u; }
unsigned int stylewinboxerreur() { return 16u | 0x1000u; }
unsigned int stylewinboxouinon(unsigned int style) { return style ? (style | 0x1004u) : 0x1024u; }
unsigned int stylewinboxokcancel(unsigned int style) { return style ? (style | 0x1001u) : 0x1021u; }

// ---- Files and commands ----

byte supprimefisiexiste(const char* path, short delay, short secure, const char*) {
    if (!fichexiste(path)) return 1;
    if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    if (secure)
        ecrasefi(path);
    else
        fikill(path);
    // Success is judged by looking for the file again, not by the result of the removal call.
    return fichexiste(path) ? 0 : 1;
}

int doshell(const char* command, const char* arguments) {
    gstring ligne;
    ligne.set(command, " ", arguments);
    // Flushes all open output streams first, so text already written by the program comes before
    // the command's own output.
    std::fflush(nullptr);
    return std::system(ligne.text);
}

// ---- Program-name guard ----

void nomexeattendu(gstring& out, const char* name) {
    gstring complet;
    if (finli(name, ".exe"))
        complet.set(name);
    else
        complet.set(name, ".exe");
    nomficourt(out, complet.text);
    ybltrim(out.text);
    ybrtrim(out.text);
}

void nomexeactuel(gstring& out, const char* programpath) {
    nomficourt(out, programpath);
    ybltrim(out.text);
    ybrtrim(out.text);
}

byte killexecible(gstring& out, const char* commande) {
    // Works on a copy because the prefix and the trailing blanks are cut from the text itself:
    // "killexe=old.exe " leaves "old.exe".
    char* copie = heapnew(commande);
    byte ok = debute(copie, "killexe=");
    ybrtrim(copie);
    if (ok && *copie)
        out.set(copie);
    else {
        out.clear();
        ok = 0;
    }
    delete[] copie;
    return ok;
}

byte killexenomadmis(const char* cible, const char* actuel) {
    if (chainevide(cible)) return 0;
    if (std::strpbrk(cible, "/\\:")) return 0;
    // Windows ignores final dots and blanks, so such a name could designate the program itself.
    char fin = lastchar(cible);
    if (fin == '.' || fin == ' ') return 0;
    // Case is ignored, so "Tool.EXE" and "tool.exe" count as the same program.
    return strugal(cible, actuel) ? 0 : 1;
}

byte killexeadmis(const char* cible, const char* actuel, const char* programme) {
    // The name is checked first, so no file is opened for a refused one.
    return killexenomadmis(cible, actuel) && fichiersegaux(cible, programme);
}

byte fichiersegaux(const char* a, const char* b) {
    FILE* fa = std::fopen(a ? a : "", "rb");
    if (!fa) return 0;
    FILE* fb = std::fopen(b ? b : "", "rb");
    if (!fb) {
        std::fclose(fa);
        return 0;
    }
    byte egaux = memesoctets(fa, fb);
    std::fclose(fa);
    std::fclose(fb);
    return egaux;
}

byte memesoctets(FILE* fa, FILE* fb) {
    // Static buffers keep 16 KB off the stack, but two threads must not run this at the same time.
    static char bufa[8192];
    static char bufb[8192];
    for (;;) {
        size_t na = std::fread(bufa, 1, sizeof bufa, fa);
        size_t nb = std::fread(bufb, 1, sizeof bufb, fb);
        if (na != nb || std::memcmp(bufa, bufb, na) != 0) return 0;
        // A short block means the end or a read error, and ferror tells them apart. Files of
        // exactly 8192 bytes need a second round, where both reads give 0 and the comparison
        // succeeds.
        if (na < sizeof bufa) return (std::ferror(fa) || std::ferror(fb)) ? 0 : 1;
    }
}
