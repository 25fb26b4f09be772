// Random play on the built-in grids loaded with saved values: every step of the undo history is a state the
// player had, undoing everything gives the loaded grid and redoing everything gives the last state played.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/gstring.h"
#include "shell/catalogue.h"
#include "shell/gridpage.h"
#include "shell/playcontroller.h"
#include "shell/undo.h"
#include "shell/userparams.h"
#include "shell/windowproc.h"
#include "tests/shell/play_testing.h"

namespace {

using etat = std::vector<short>;   // the value of every cell, by cell number - 1

byte non(const char*) { return 0; }
void rien() {}
void aucunclic(short) {}

// The states the player went through on the branch of play the history can reach, oldest first, and the
// ones the history's position can stand for now (several when the player came back to the same values).
struct parcours {
    std::vector<etat> etats;
    std::vector<size_t> ici;

    void depart(const etat& e) {
        etats.assign(1, e);
        ici.assign(1, 0);
    }
    // A move that changed the grid: what could be redone is gone, the new state is the last.
    void joue(const etat& e) {
        size_t garde = 0;
        for (size_t i : ici) garde = i > garde ? i : garde;
        etats.resize(garde + 1);
        etats.push_back(e);
        ici.assign(1, etats.size() - 1);
    }
    // After one undo (sens -1) or redo (+1): the states before (after) the position that equal e. Empty when
    // the step showed a state the player never had there.
    bool pas(const etat& e, int sens) {
        size_t borne = ici[0];
        for (size_t i : ici) borne = sens < 0 ? (i > borne ? i : borne) : (i < borne ? i : borne);
        std::vector<size_t> suivants;
        for (size_t i = 0; i < etats.size(); i++)
            if ((sens < 0 ? i < borne : i > borne) && etats[i] == e) suivants.push_back(i);
        if (suivants.empty()) return false;
        ici.swap(suivants);
        return true;
    }
};

struct UndoPlay : ::testing::TestWithParam<short> {
    clagripage& g = _grilleram[0];
    std::mt19937 hasard;

    void SetUp() override { preparejeu(non, rien, aucunclic); }

    uint32_t tire(uint32_t n) { return n ? (uint32_t)(hasard() % n) : 0; }

    etat valeurs() {
        etat e((size_t)g.nbcells);
        for (short c = 1; c <= g.nbcells; c++) e[(size_t)c - 1] = g.getcaseval(c);
        return e;
    }
    // Grid n loaded as the game loads it, with its saved state, and levelled and replayed as the first paint does.
    void charge(short n) {
        ASSERT_EQ(grillecharger(nullptr, n, "", 0), 1);
        g.debutdaffichagrille();
        ASSERT_GT(g.nbcells, 0);
    }
    // A saved state of the grid: some of its empty cells, in random order, given one of their candidates.
    std::string etatsauve() {
        g.retourafixe();
        g.ajustepossicase();
        std::vector<short> vides;
        for (short c = 1; c <= g.nbcells; c++)
            if (g.casestvide(c)) vides.push_back(c);
        const uint32_t voulues = 1 + tire((uint32_t)vides.size() / 2);
        for (uint32_t k = 0; k < voulues; k++) {
            std::swap(vides[k], vides[k + tire((uint32_t)(vides.size() - k))]);
            short c = vides[k];
            std::vector<short> permises;
            for (short v = 1; v <= 6; v++)
                if (g.isautorisee(c, v)) permises.push_back(v);
            if (!permises.empty()) g.metencase(c, permises[tire((uint32_t)permises.size())]);   // its neighbours lose it
        }
        gstring s;
        g.getactudata(3, s);
        return s.text;
    }
    // A click as the window procedure makes it, on candidates just recomputed: the play controller on the cell.
    void clic(short c, short v) {
        _casactu = c;
        _nombractu = v;
        posevaleur();
    }
    // One click of the player: mostly a candidate into an empty cell or the removal of a value (played or
    // loaded), sometimes a refused value or a given.
    void unclic() {
        std::vector<short> vides, pleines, donnees;
        vides.reserve((size_t)g.nbcells);
        pleines.reserve((size_t)g.nbcells);
        donnees.reserve((size_t)g.nbcells);
        g.ajustepossicase();   // fresh for the choice and for the click
        for (short c = 1; c <= g.nbcells; c++)
            (g.casestfixe(c) ? donnees : g.casestvide(c) ? vides : pleines).push_back(c);
        uint32_t genre = tire(10);
        if (genre < 5 && !vides.empty()) {
            short c = vides[tire((uint32_t)vides.size())];
            std::vector<short> permises;
            for (short v = 1; v <= 6; v++)
                if (g.isautorisee(c, v)) permises.push_back(v);
            short v = permises.empty() || genre == 0 ? (short)(1 + tire(6)) : permises[tire((uint32_t)permises.size())];
            clic(c, v);
        } else if (genre < 9 && !pleines.empty()) {
            short c = pleines[tire((uint32_t)pleines.size())];
            clic(c, tire(2) ? 0 : g.getcaseval(c));
        } else if (!donnees.empty()) {
            clic(donnees[tire((uint32_t)donnees.size())], (short)tire(7));
        }
    }
};

TEST_P(UndoPlay, EveryStepOfTheHistoryIsAStateThePlayerHadFromTheLoadedGridToTheLastMove) {
    const short n = GetParam();
    const int parties = 600;   // each from its own seed
    charge(n);
    for (int partie = 0; partie < parties; partie++) {
        const uint32_t graine = (uint32_t)(n * 100000 + partie);
        hasard.seed(graine);
        memogrilluser(n, etatsauve().c_str());
        const etat sauve = valeurs();
        charge(n);
        const etat charge0 = valeurs();
        ASSERT_EQ(charge0, sauve) << "seed " << graine << ": the saved values are not the ones loaded";
        parcours p;
        p.depart(charge0);
        std::string journal;
        auto echoue = [&](const std::string& quoi) { return "seed " + std::to_string(graine) + ": " + quoi + "\n  actions:" + journal; };
        // One undo (sens -1) or redo (+1), checked; false when it fails.
        auto pas = [&](int sens) {
            const bool possible = sens < 0 ? _boutondefaire.peutreculer() : _boutondefaire.peutavancer();
            const etat avant = valeurs();
            refaitaction(sens < 0 ? 0 : 1);
            journal += sens < 0 ? " <" : " >";
            const etat apres = valeurs();
            if (!possible) {
                // At an end of the history nothing changes, and the grid is the loaded one or the last played.
                const bool bout = apres == avant && apres == (sens < 0 ? p.etats.front() : p.etats.back());
                EXPECT_TRUE(bout) << echoue(sens < 0 ? "nothing left to undo, yet the grid is not the loaded one"
                                                     : "nothing left to redo, yet the grid is not the last one played");
                p.ici.assign(1, sens < 0 ? 0 : p.etats.size() - 1);
                return bout;
            }
            const bool vu = p.pas(apres, sens);
            EXPECT_TRUE(vu) << echoue(sens < 0 ? "an undo shows a grid the player never had before"
                                               : "a redo shows a grid the player never had after");
            return vu;
        };
        bool bon = true;
        const int coups = 10 + (int)tire(50);
        for (int k = 0; k < coups && bon; k++) {
            const uint32_t quoi = tire(10);
            if (quoi >= 6) {
                bon = pas(quoi < 8 ? -1 : 1);
                continue;
            }
            const etat avant = valeurs();
            const short entrees = _boutondefaire.effectif();
            unclic();
            journal += " " + std::to_string(_casactu) + "=" + std::to_string(_nombractu);
            const etat apres = valeurs();
            if (apres != avant)
                p.joue(apres);
            else
                EXPECT_EQ(_boutondefaire.effectif(), entrees) << echoue("a click that changed nothing was recorded");
        }
        // Everything undone: the loaded grid; everything redone: the last grid played.
        while (bon && _boutondefaire.peutreculer()) bon = pas(-1);
        if (bon) bon = pas(-1);
        while (bon && _boutondefaire.peutavancer()) bon = pas(1);
        if (bon) bon = pas(1);
        if (!bon) return;
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInGrids, UndoPlay, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
