// Rotating numbered backups of one file and the register of temporary files wiped at the end of a work.
#include "foundation/backups.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/textfile.h"
#include "foundation/textsearch.h"

namespace {

// The model with its first "#" replaced by a text; the model itself when it holds none.
void nomgeneration(gstring& out, const char* model, const char* what) {
    const char* diese = std::strchr(model, '#');
    if (!diese) {
        out.set(model);
        return;
    }
    std::string s(model, (size_t)(diese - model));
    s += what;
    s += diese + 1;
    out.set(s.c_str());
}

void nomgeneration(gstring& out, const char* model, int k) {
    char num[16];
    std::snprintf(num, sizeof num, "%d", k);
    nomgeneration(out, model, num);
}

// Generation 1 with its dated header line, built in a work file of the target's directory. The
// work file takes a name that nothing holds yet, so no other file is overwritten, and goes after use.
void copiedatee(const char* fin, const char* target) {
    if (!fichexiste(fin)) return;
    gnomdefinor lieu;
    lieu.setcomplet(target);
    gstring travail;
    lieu.setfichex("Ptempo.TXT");
    lieu.givefinom(travail, "URFX");
    if (fichexiste(travail.text) && lieu.givefitemponom(travail, "Ptempo#.TXT") == 0) return;

    gstring court, entete;
    nomficourt(court, fin);
    entete.set("//:SAUVEG-(", court.text, ")-le-");
    entete.cat(_sysjour, "-", _sysheure);
    FILE* f = nullptr;
    openout(&f, travail.text);
    if (!f) return;
    byte ok = ecriligne(f, entete.text);
    if (std::fclose(f) != 0) ok = 0;
    if (ok) ok = recopalafin(fin, travail.text, 0);
    if (ok) recopier(travail.text, target);
    fikill(travail.text);
}

}  // namespace

// ---- clapoubelle ----

clapoubelle::clapoubelle() : niv(5), supplem(0), done(0), dater(0) {}

clapoubelle::clapoubelle(short n) : niv(n), supplem(0), done(0), dater(0) {}

clapoubelle::~clapoubelle() {
    clear();
    niv = 0;
}

void clapoubelle::clear() {
    gnomdefinor::clear();
    fin.clear();
    supplem = 0;
    done = 0;
    dater = 0;
}

void clapoubelle::setfin(const char* path) {
    fin.set(path);
    done = 0;
}

void clapoubelle::setfout(const char* model) {
    setcomplet(model ? model : "");
    done = 0;
}

void clapoubelle::setfoutfromthis(const char* path) {
    setcomplet(path ? path : "");
    fichier.set("PB-", fichier.text, "-x#");
    done = 0;
}

void clapoubelle::setniv(short n) {
    niv = n;
    done = 0;
}

void clapoubelle::setsupplem(short mode) { supplem = mode; }

void clapoubelle::poubdater() { dater = 1; }

void clapoubelle::go() {
    gstring model, target, source;
    givefinom(model, "URFX");
    for (int k = niv; k >= 1; k--) {
        nomgeneration(target, model.text, k);
        if (k == 1 && dater) {
            copiedatee(fin.text, target.text);
            continue;
        }
        if (k == 1)
            source.gset(fin);
        else
            nomgeneration(source, model.text, k - 1);
        recopier(source.text, target.text);
    }
    done = 1;

    if (supplem != 1 && supplem != 2) return;
    std::string periode = std::strlen(_sysjour) > 2 ? _sysjour + 2 : "";
    if (supplem == 1)
        periode = periode.substr(0, 5) + "0";
    else
        periode = periode.substr(0, 4);
    nomgeneration(target, model.text, ("d" + periode).c_str());
    recopier(fin.text, target.text);
}

byte clapoubelle::uniquego() {
    if (done) return 0;
    go();
    return 1;
}

void poubelle(const char* source, int count, const char* model) {
    if (!model || !std::strchr(model, '#')) return;
    // Names are built whole for each number, so no count is too long for them.
    gstring target, from;
    for (int k = count; k >= 1; k--) {
        nomgeneration(target, model, k);
        if (k == 1)
            from.set(source);
        else
            nomgeneration(from, model, k - 1);
        recopier(from.text, target.text);
    }
}

// ---- clafiavirer ----

clafiavirer::clafiavirer() {}

clafiavirer::~clafiavirer() {}

void clafiavirer::ajout(const char* path) {
    if (path && *path) paddone(path);
}

void clafiavirer::nettoyer() {
    gstring chemin;
    while (notempty()) {
        gpopto(chemin);
        // When the second name of the wipe is taken, the file is already overwritten: remove it here.
        if (!ecrasefi(chemin.text) && fichexiste(chemin.text)) fikill(chemin.text);
    }
}
