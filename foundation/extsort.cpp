// External sort of text files: two-file merge, recursive merge sort over numbered work files, the three-file sort, index sorts.
#include "foundation/extsort.h"

#include <cstring>
#include <string>
#include <vector>

#include "foundation/filename.h"
#include "foundation/heapstr.h"
#include "foundation/lichavo.h"
#include "foundation/scalars.h"
#include "foundation/textfile.h"
#include "foundation/textsearch.h"
#include "foundation/trace.h"

gstring _repertram;
classauxitri _clauxitri;

namespace {

// The next non-empty line of an open file (trailing blanks cut); false at the end.
bool lignesuivante(FILE* f, byte& eof, gstring& g) {
    while (!eof) {
        g.affect(heaplinput(f, &eof));
        if (!eof && g.notempty()) return true;
    }
    return false;
}

void fermer(FILE* f) {
    if (f) std::fclose(f);
}

// The list's lines written anew to path, also when there are none.
void ecrirelignes(const lichavo& list, const char* path) {
    FILE* f = nullptr;
    openout(&f, path);
    if (!f) return;
    list.copytofile(f);
    std::fclose(f);
}

// The non-empty comma fields of a list of files, taken as written.
void champsnonvides(const char* inputs, lichavo& out) {
    gstring texte;
    texte.set(inputs);
    out.setfromgskill(texte);
    out.killvides();
}

// Where a sort writes: out, or the inputs themselves when out is empty (the one file, trimmed).
void sortiede(gstring& output, const char* inputs, const lichavo& files, const char* out) {
    if (out && *out)
        output.set(out);
    else if (files.head && !files.head->next)
        output.set(files.head->text);
    else
        output.set(inputs);
}

// An output that does not exist yet is made empty first, so that no work file takes its name.
void reserver(const char* output) {
    if (!*output || fichexiste(output)) return;
    FILE* f = nullptr;
    openout(&f, output);
    fermer(f);
}

}  // namespace

// ---- Merge ----

int fifusion(const char* in1, const char* in2, const char* out, char dedup) {
    FILE* a = nullptr;
    FILE* b = nullptr;
    FILE* o = nullptr;
    byte ea = 0, eb = 0;
    openin(&a, in1, &ea);
    openin(&b, in2, &eb);
    openout(&o, out);
    int written = 0;
    auto ecrire = [&](const gstring& g) {
        if (o && ecriligne(o, g.text)) written++;
    };
    gstring l1, l2;
    bool h1 = lignesuivante(a, ea, l1);
    bool h2 = lignesuivante(b, eb, l2);
    while (h1 && h2) {
        byte q = plusgrandselon(l1.text, l2.text);
        if (q == 2) {
            ecrire(l1);
            h1 = lignesuivante(a, ea, l1);
        } else {
            if (q == 1 || !dedup) ecrire(l2);
            h2 = lignesuivante(b, eb, l2);
        }
    }
    for (; h1; h1 = lignesuivante(a, ea, l1)) ecrire(l1);
    for (; h2; h2 = lignesuivante(b, eb, l2)) ecrire(l2);
    fermer(a);
    fermer(b);
    fermer(o);
    return written;
}

// ---- classauxitri ----

classauxitri::classauxitri() : chunk(500), totallines(0), linesdone(0), maxdepth(0) {}

classauxitri::~classauxitri() { scratch(); }

void classauxitri::clear() {
    chunk = 500;
    slotnames.clear();
    pattern.clear();
    slots.clear();
}

void classauxitri::scratch() {
    clear();
    slotnames.scratch();
    pattern.scratch();
    slots.scratch();
}

short classauxitri::troufilibre() {
    const char* s = slots.text ? slots.text : "";
    const char* libre = std::strchr(s, '-');
    int pos;
    if (libre) {
        pos = (int)(libre - s) + 1;
    } else {
        slots.cat("-");
        pos = slots.len();
    }
    slots.text[pos - 1] = 'X';
    return (short)pos;
}

short classauxitri::givetempofi(gstring& name) {
    // A slot whose name is held by a file this sort did not make stays taken: that file, an input
    // or anything else, is never overwritten and wiped as work.
    short slot;
    for (;;) {
        slot = troufilibre();
        name.setxdiese(pattern.text, slot);
        if (!fichexiste(name.text) || tempfiles.trouvexact(name.text)) break;
    }
    gstring cle;
    cle.set("F", vi(slot));
    slotnames.setparam(cle.text, name.text);
    return slot;
}

void classauxitri::liberefi(short slot) {
    if (slots.text && slot >= 1 && slot <= slots.len()) slots.text[slot - 1] = '-';
}

void classauxitri::fautrier(int n, short depth, FILE* in, const char* out, char readall, char dedup) {
    if (depth > maxdepth) maxdepth = depth;
    if (n > chunk) {
        gstring a, b;
        short sa = givetempofi(a);
        tempfiles.ajout(a.text);
        fautrier(n - n / 2, (short)(depth + 1), in, a.text, 0, dedup);
        short sb = givetempofi(b);
        tempfiles.ajout(b.text);
        fautrier(n / 2, (short)(depth + 1), in, b.text, readall, dedup);
        linesdone += fifusion(a.text, b.text, out, dedup);
        liberefi(sa);
        liberefi(sb);
        return;
    }
    lichavo list;
    int taken = 0;
    byte eof = in ? 0 : 1;
    while ((readall || taken < n) && !eof) {
        char* line = heaplinput(in, &eof);
        if (!eof && *line) {
            list.zadd(line);
            taken++;
        } else {
            delete[] line;
        }
    }
    linesdone += taken;
    list.trialpha();
    ecrirelignes(list, out);
}

void classauxitri::clatriphiseq(const char* inputs, const char* out, char dedup, char) {
    lichavo files;
    champsnonvides(inputs, files);
    totallines = 0;
    for (lichavo::lichanode* p = files.head; p; p = p->next) totallines += nombrelifinonvi(p->text);
    gstring output;
    sortiede(output, inputs, files, out);
    reserver(output.text);
    composefi(pattern, _repertram.text, "TPTRI-#.txt");

    gstring source;
    if (files.head && !files.head->next) {
        source.set(files.head->text);
    } else {
        givetempofi(source);
        tempfiles.ajout(source.text);
        FILE* f = nullptr;
        openout(&f, source.text);
        if (f) {
            gstring line;
            for (lichavo::lichanode* p = files.head; p; p = p->next) {
                FILE* g = nullptr;
                byte eof = 0;
                openin(&g, p->text, &eof);
                while (lignesuivante(g, eof, line)) ecriligne(f, line.text);
                fermer(g);
            }
            std::fclose(f);
        }
    }

    linesdone = 0;
    maxdepth = 0;
    FILE* in = nullptr;
    byte eof = 0;
    openin(&in, source.text, &eof);
    fautrier(totallines, 1, in, output.text, 1, dedup);
    fermer(in);
    // The work files hold copies of the data: wiped whatever happened to the output. No slot is
    // in use any more, also those skipped for a file of their name.
    tempfiles.nettoyer();
    for (char* c = slots.text; c && *c; c++) *c = '-';
}

// ---- Three-file sort ----

void trifiseq(const char* inputs, const char* out, short dedup, short) {
    lichavo files;
    champsnonvides(inputs, files);
    gstring output;
    sortiede(output, inputs, files, out);

    reserver(output.text);
    // Three work names that no file holds: tptri1.txt to tptri3.txt, or the next free numbers.
    std::vector<std::string> libres, pleins;
    for (int k = 1; libres.size() < 3 && k < 32760; k++) {
        gstring g, nom;
        nom.set("tptri", vi(k), ".txt");
        composefi(g, _repertram.text, nom.text);
        if (!fichexiste(g.text)) libres.push_back(g.text);
    }
    if (libres.size() < 3) return;
    clafiavirer avirer;
    lichavo tampon;
    int nbtampon = 0;

    auto vider = [&](bool final) {
        while (nbtampon > 0 || (final && pleins.size() > 1)) {
            if ((nbtampon > 0 && libres.size() <= 1) || (nbtampon == 0 && final && pleins.size() > 1)) {
                std::string dest = libres.front();
                libres.erase(libres.begin());
                avirer.ajout(dest.c_str());
                fifusion(pleins[0].c_str(), pleins[1].c_str(), dest.c_str(), dedup ? 1 : 0);
                libres.push_back(pleins[0]);
                libres.push_back(pleins[1]);
                pleins.erase(pleins.begin(), pleins.begin() + 2);
                pleins.push_back(dest);
            }
            if (nbtampon > 0) {
                std::string dest = libres.front();
                libres.erase(libres.begin());
                avirer.ajout(dest.c_str());
                ecrirelignes(tampon, dest.c_str());
                tampon.clear();
                nbtampon = 0;
                pleins.push_back(dest);
            }
        }
    };

    gstring line;
    for (lichavo::lichanode* p = files.head; p; p = p->next) {
        FILE* f = nullptr;
        byte eof = 0;
        openin(&f, p->text, &eof);
        while (lignesuivante(f, eof, line)) {
            if (dedup) {
                if (tampon.pinsertone(line.text)) nbtampon++;
            } else {
                tampon.pinsert(line.text);
                nbtampon++;
            }
            if (nbtampon >= 500) vider(false);
        }
        fermer(f);
    }
    vider(true);

    if (pleins.size() == 1) {
        recopier(pleins[0].c_str(), output.text);
    } else {
        // No line at all: the output is emptied rather than left as it was.
        FILE* f = nullptr;
        openout(&f, output.text);
        fermer(f);
    }
    avirer.nettoyer();
}

void trifiseqmotus(const char* inputs, const char* out, short dedup, short unused) {
    bloquedire();
    trifiseq(inputs, out, dedup, unused);
    laissedire();
}

// ---- Index sorts ----

namespace {

bool desordre(char desc, tricompare cmp, int a, int b) { return desc ? cmp(b, a) == 1 : cmp(a, b) == 1; }

}  // namespace

void triabulle(int lo, int hi, char desc, tricompare cmp, triechange swap) {
    int i = lo + 1;
    while (i <= hi) {
        if (desordre(desc, cmp, i - 1, i)) {
            swap(i - 1, i);
            if (i > lo + 1) i--;
        } else {
            i++;
        }
    }
}

void triquick(int lo, int hi, char desc, tricompare cmp, triechange swap) {
    int n = hi - lo + 1;
    if (n <= 1) return;
    for (int gap = n / 2; gap >= 1; gap /= 2)
        for (int i = gap; i < n; i++)
            for (int j = lo + i - gap; j >= lo; j -= gap)
                if (desordre(desc, cmp, j, j + gap)) swap(j, j + gap);
}
