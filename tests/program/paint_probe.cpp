// The game driven in this process: its GDI objects stay flat over many paints, loads, size changes and rules
// visits ("objets"), and every button grid at 40 and 70 px paints the reference pixels ("empreintes FILE",
// "ecrire FILE" to make the reference from the current program). Exit code 0 on success.
#include <windows.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "shell/win_buttons.h"
#include "shell/win_layers.h"
#include "shell/windowproc.h"
#include "tests/program/gamedriver.h"

namespace {

// The step handed to jouelejeu takes no arguments, so main leaves the command's words here first.
const char* _quoi = "";
const char* _fichier = "";
const short boutonsgrilles = 5;
const short tailles[2] = {40, 70};

// A round of every kind of step, so that caches of the first use are made before the counting.
void tourdeprise() {
    peinturecomplete();
    peinsmaintenant();
    chargegrillebouton(2);
    changetaillecase(60);
    changetaillecase(50);
    visitepagesregles();
}

// Takes one count after the warm-up and compares the counts after paints, loads, size changes and
// rules visits with it. Each count is made only once its whole batch is over, so objects created
// and released within a batch do not matter.
int objetsstables() {
    _flechaide = 0;
    tourdeprise();
    int avant = objetsgdi();
    for (int i = 0; i < 1000; i++) {
        // One paint in ten rebuilds all the layers; the other nine only ask for a repaint and have
        // it done.
        if (i % 10 == 0)
            peinturecomplete();
        else {
            lancerunpaint(_hwndmainwin);
            peinsmaintenant();
        }
    }
    int apres = objetsgdi();
    std::printf("paints: %d -> %d\n", avant, apres);
    for (int i = 0; i < 100; i++) chargegrillebouton(static_cast<short>(1 + i % boutonsgrilles));
    int charges = objetsgdi();
    std::printf("loads: %d\n", charges);
    // The two buttons alternate, fifty clicks each, so that the size goes back and forth instead
    // of running to one end.
    for (int i = 0; i < 100; i++) cliquebouton(i % 2 ? _hboutpetit : _hboutgros);
    int changes = objetsgdi();
    std::printf("size changes: %d\n", changes);
    for (int i = 0; i < 50; i++) visitepagesregles();
    int regles = objetsgdi();
    std::printf("rules visits: %d\n", regles);
    if (_boitesrepondues) std::printf("FAIL: %d unexpected message boxes\n", _boitesrepondues);
    int pire = apres > charges ? apres : charges;
    pire = pire > changes ? pire : changes;
    pire = pire > regles ? pire : regles;
    // A single object more than at the start fails, as from 120 to 121; a lower count passes.
    if (pire > avant) {
        std::printf("FAIL: live GDI objects grew from %d to %d\n", avant, pire);
        return 1;
    }
    return _boitesrepondues ? 1 : 0;
}

// Writing and reading share this key, "3 70" for button 3 at 70 px, which is also how a reference
// line begins.
std::string cle(short bouton, short taille) { return std::to_string(bouton) + " " + std::to_string(taille); }

int empreintes() {
    _flechaide = 0;
    std::map<std::string, uint64_t> vues;
    for (short taille : tailles) {
        for (short n = 1; n <= boutonsgrilles; n++) {
            chargegrillebouton(n);
            changetaillecase(taille);
            // Dropping the layers makes the paint start afresh, so the hash does not depend on
            // what the previous grid left in them.
            peinturecomplete();
            vues[cle(n, taille)] = empreintepeinture();
        }
    }
    // Any word other than "objets" and "ecrire" ends up in the comparison below.
    if (std::strcmp(_quoi, "ecrire") == 0) {
        FILE* f = std::fopen(_fichier, "w");
        if (!f) return 1;
        std::fprintf(f, "# button, cell size in px, hash of the painted full layer and window region\n");
        for (auto& v : vues) std::fprintf(f, "%s %016" PRIx64 "\n", v.first.c_str(), v.second);
        std::fclose(f);
        return 0;
    }
    FILE* f = std::fopen(_fichier, "r");
    if (!f) {
        std::printf("FAIL: no reference file %s\n", _fichier);
        return 1;
    }
    int ecarts = 0, lues = 0;
    char ligne[128];
    while (std::fgets(ligne, sizeof ligne, f)) {
        int b, t;
        unsigned long long h;
        // Lines that do not give three values are passed over without being counted, so a damaged
        // one shows up in the total below.
        if (ligne[0] == '#' || std::sscanf(ligne, "%d %d %llx", &b, &t, &h) != 3) continue;
        lues++;
        // A key that was never painted is added here with the value 0 and compared as such.
        uint64_t vu = vues[cle(static_cast<short>(b), static_cast<short>(t))];
        if (vu != h) {
            std::printf("FAIL: grid button %d at %d px paints %016" PRIx64 ", the reference is %016llx\n", b, t, vu, h);
            ecarts++;
        }
    }
    std::fclose(f);
    // Without this check an empty or shortened reference would pass, since only lines that were
    // read are compared.
    if (lues != static_cast<int>(vues.size())) {
        std::printf("FAIL: %d reference lines for %u paints\n", lues, static_cast<unsigned>(vues.size()));
        return 1;
    }
    return ecarts ? 1 : 0;
}

int etape() { return std::strcmp(_quoi, "objets") == 0 ? objetsstables() : empreintes(); }

}  // namespace

int main(int argc, char** argv) {
    int code = 0;
    // Must come first: under another name the copy does the whole run, and this process only hands
    // on its exit code.
    if (relancesousnomattendu(argc, argv, &code)) return code;
    if (argc < 2) return 1;
    _quoi = argv[1];
    _fichier = argc > 2 ? argv[2] : "";
    LARGE_INTEGER fin;
    int r = jouelejeu(etape, &fin);
    if (r == 0) std::printf("ok\n");
    // The -1 of a first paint that never came ends as exit code 1, like a failed step.
    return r == 0 ? 0 : 1;
}
