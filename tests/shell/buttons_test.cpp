// Tests of the button column: layout with and without grid buttons and chronometer, enabling by mode, the guard.
#include <gtest/gtest.h>

#include <string>

#include "shell/buttons.h"
#include "shell/catalogue.h"
#include "shell/rulespages.h"
#include "shell/undo.h"
#include "shell/userparams.h"
#include "shell/windowproc.h"
#include "tests/shell/shell_testing.h"

namespace {

// Checks the button column through the plan and state arrays its calls fill, each indexed by slot
// and bo_nombre long. planboutons gives position, size, caption and creation flag; etatsboutons
// gives the enabled and shown states, with -1 for what it left alone. Their inputs are globals, so
// a test sets mode, page, grid count or cell size before calling. etatsboutons also remembers
// earlier calls, so a test that needs a full set of states calls oublieboutons first. The last
// test covers the counter that boutonbloquer raises and boutonlaisser lowers.
struct Buttons : ::testing::Test {
    void SetUp() override {
        _grinombre = 5;
        _avechrono = 1;
    }
};

// Rows are found by slot because ids repeat: bo_licolo and bo_chrono both carry 22, bo_regle and
// bo_finregle both 18.
struct Rect {
    int slot;
    short id;
    const char *texte;
    short x, y, w, h;
};

void expectlayout(const boutonplan plan[bo_nombre], const Rect *rows, int n) {
    for (int i = 0; i < n; i++) {
        const Rect &r = rows[i];
        const boutonplan &p = plan[r.slot];
        // The caption alone would be ambiguous in a failure message: "<" belongs to bo_defaire and
        // to bo_regprec, and two rows have an empty caption. Hence the slot number.
        SCOPED_TRACE(std::string("control ") + r.texte + " slot " + std::to_string(r.slot));
        EXPECT_TRUE(p.cree);
        EXPECT_EQ(p.id, r.id);
        EXPECT_STREQ(p.texte, r.texte);
        EXPECT_EQ(p.x, r.x);
        EXPECT_EQ(p.y, r.y);
        EXPECT_EQ(p.w, r.w);
        EXPECT_EQ(p.h, r.h);
    }
}

TEST_F(Buttons, DefaultColumnHasEveryControlAtItsPlaceAndTheAnchors) {
    boutonplan plan[bo_nombre];
    planboutons(plan);
    const Rect rows[] = {
        {bo_rosbif, 34, "FR/EN", 30, 20, 50, 20},  {bo_griun, 32, "Gr1", 40, 40, 30, 20},
        {bo_grideux, 29, "Gr2", 40, 60, 30, 20},   {bo_gritrois, 31, "Gr3", 40, 80, 30, 20},
        {bo_griquat, 30, "Gr4", 40, 100, 30, 20},  {bo_gricinq, 28, "Gr5", 40, 120, 30, 20},
        {bo_petit, 15, "-", 40, 160, 15, 20},      {bo_gros, 12, "+", 55, 160, 15, 20},
        {bo_regle, 18, "?", 40, 180, 20, 20},      {bo_info, 14, "I", 40, 200, 20, 20},
        {bo_licolo, 22, "", 30, 230, 50, 15},      {bo_defaire, 10, "<", 40, 250, 15, 20},
        {bo_faire, 11, ">", 55, 250, 15, 20},      {bo_nuzero, 27, "0", 40, 270, 20, 20},
        {bo_numun, 26, "1", 40, 290, 20, 20},      {bo_nudeux, 8, "2", 40, 310, 20, 20},
        {bo_nutrois, 25, "3", 40, 330, 20, 20},    {bo_nuquat, 16, "4", 40, 350, 20, 20},
        {bo_nucinq, 7, "5", 40, 370, 20, 20},      {bo_nusix, 24, "6", 40, 390, 20, 20},
        {bo_chrono, 22, "", 30, 415, 50, 15},      {bo_refixe, 21, "F", 40, 435, 20, 20},
        {bo_save, 23, "S", 40, 455, 20, 20},       {bo_quit, 17, "X", 40, 485, 20, 20},
        {bo_regprec, 19, "<", 30, 530, 30, 30},    {bo_regsui, 20, ">", 730, 530, 30, 30},
        {bo_finregle, 18, "R", 30, 490, 30, 30},
    };
    expectlayout(plan, rows, (int)(sizeof rows / sizeof rows[0]));
    EXPECT_TRUE(plan[bo_licolo].statique);
    EXPECT_TRUE(plan[bo_chrono].statique);
    EXPECT_FALSE(plan[bo_quit].statique);
    // planboutons also leaves anchor coordinates in globals. _ysuibou equals the bottom edge of
    // "X", 485 + 20 = 505, and _bt3y the middle of "3", 330 + 10 = 340.
    EXPECT_EQ(_versy, 10);
    EXPECT_EQ(_gr1y, 40);
    EXPECT_EQ(_gr6x, 50);
    EXPECT_EQ(_gr6y, 150);
    EXPECT_EQ(_bt3x, 70);
    EXPECT_EQ(_bt3y, 340);
    EXPECT_EQ(_ysuibou, 505);
}

TEST_F(Buttons, MissingGridButtonsOrChronometerMoveTheRestUp) {
    // One grid drops five buttons of 20, so what follows rises by 100; without the chronometer
    // "F", "S" and "X" rise by its height, 15, and both together give 115. The digits stand above
    // the chronometer, so digitshift ignores it.
    struct {
        short grinombre;
        byte chrono;
        short shift; // how far "F", "S" and "X" move up
        short digitshift;
    } cases[] = {{1, 1, 100, 100}, {5, 0, 15, 0}, {1, 0, 115, 100}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.grinombre) + " grids, chrono " + std::to_string(c.chrono));
        _grinombre = c.grinombre;
        _avechrono = c.chrono;
        boutonplan plan[bo_nombre];
        planboutons(plan);
        // Relies on the five grid slots being consecutive; they appear or vanish together.
        for (int i = bo_griun; i <= bo_gricinq; i++) EXPECT_EQ(plan[i].cree, c.grinombre > 1);
        EXPECT_EQ(plan[bo_chrono].cree, c.chrono);
        EXPECT_EQ(plan[bo_nuzero].y, 270 - c.digitshift);
        EXPECT_EQ(_bt3y, 340 - c.digitshift);
        EXPECT_EQ(plan[bo_refixe].y, 435 - c.shift);
        EXPECT_EQ(plan[bo_save].y, 455 - c.shift);
        EXPECT_EQ(plan[bo_quit].y, 485 - c.shift);
        EXPECT_EQ(_ysuibou, 505 - c.shift);
        EXPECT_EQ(plan[bo_regprec].y, 530); // the rules-page buttons do not move
    }
}

// The enabled state boutaffiches gives a control after a full refresh.
signed char actif(int slot) {
    // Without this, a call with mode and page unchanged would return -1 for most slots instead of
    // their state.
    oublieboutons();
    boutonetat etat[bo_nombre];
    etatsboutons(etat);
    return etat[slot].actif;
}

TEST_F(Buttons, EnablingFollowsTheMode) {
    // notrules is the state expected of controls that work everywhere but on the rules pages, play
    // that of controls that work only in mo_jeu.
    struct {
        short mode;
        signed char notrules, play;
    } cases[] = {{mo_sansgrille, 1, 0}, {mo_jeu, 1, 1}, {mo_regles, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        _mode = c.mode;
        // Strictly inside the 40 to 70 range, so neither size button is at its limit and both
        // answer to the mode alone.
        _taillechoisie = 50;
        for (int slot : {bo_rosbif, bo_griun, bo_gricinq, bo_licolo, bo_chrono, bo_gros, bo_petit})
            EXPECT_EQ(actif(slot), c.notrules) << slot;
        for (int slot : {bo_nuzero, bo_nutrois, bo_nusix, bo_info, bo_refixe, bo_save})
            EXPECT_EQ(actif(slot), c.play) << slot;
        EXPECT_EQ(actif(bo_regle), 1);
        EXPECT_EQ(actif(bo_finregle), 1);
        EXPECT_EQ(actif(bo_quit), -1); // never touched
    }
}

TEST_F(Buttons, SizeButtonsStopAtTheCellSizeRange) {
    // At 70 only "-" is enabled, at 40 only "+", at 60 both. On the rules pages both are off even
    // though 50 is inside the range.
    struct {
        short mode, taille;
        signed char plus, moins;
    } cases[] = {{mo_jeu, 70, 0, 1}, {mo_jeu, 40, 1, 0}, {mo_jeu, 60, 1, 1}, {mo_regles, 50, 0, 0}};
    for (const auto &c : cases) {
        _mode = c.mode;
        _taillechoisie = c.taille;
        EXPECT_EQ(actif(bo_gros), c.plus) << c.mode << " " << c.taille;
        EXPECT_EQ(actif(bo_petit), c.moins) << c.mode << " " << c.taille;
    }
}

TEST_F(Buttons, RulesPageButtonsShownByPage) {
    // Page 1 has no previous and page 9 no next. Shown and enabled are separate states: in mo_jeu
    // bo_finregle is hidden here, yet the mode test finds it enabled.
    struct {
        short mode, page;
        signed char prec, sui, fin;
    } cases[] = {
        {mo_regles, 1, 0, 1, 1}, {mo_regles, 5, 1, 1, 1}, {mo_regles, 9, 1, 0, 1}, {mo_jeu, 5, 0, 0, 0}};
    for (const auto &c : cases) {
        _mode = c.mode;
        _reglepage = c.page;
        oublieboutons();
        boutonetat etat[bo_nombre];
        etatsboutons(etat);
        EXPECT_EQ(etat[bo_regprec].montre, c.prec) << c.mode << " page " << c.page;
        EXPECT_EQ(etat[bo_regsui].montre, c.sui) << c.mode << " page " << c.page;
        EXPECT_EQ(etat[bo_finregle].montre, c.fin) << c.mode << " page " << c.page;
    }
}

TEST_F(Buttons, FullRefreshOnlyWhenModeOrPageChangesOrAsked) {
    _mode = mo_jeu;
    _reglepage = 1;
    boutonetat etat[bo_nombre];
    etatsboutons(etat);
    EXPECT_EQ(etat[bo_nuzero].actif, 1);
    etatsboutons(etat); // nothing changed: only undo and redo are set
    // The array still held 1 from the call before, so -1 proves that etatsboutons resets the slots
    // it does not set.
    EXPECT_EQ(etat[bo_nuzero].actif, -1);
    EXPECT_EQ(etat[bo_regsui].montre, -1);
    EXPECT_EQ(etat[bo_defaire].actif, 0);
    // A request counts once: the call that serves it puts the flag back to 0.
    _raffiboutons = 1;
    etatsboutons(etat);
    EXPECT_EQ(etat[bo_nuzero].actif, 1);
    EXPECT_EQ(_raffiboutons, 0);
    _mode = mo_regles;
    etatsboutons(etat);
    EXPECT_EQ(etat[bo_nuzero].actif, 0);
    // The mode stays mo_regles, so the page change alone must bring the refresh.
    _reglepage = 2;
    etatsboutons(etat);
    EXPECT_EQ(etat[bo_regprec].montre, 1);
}

TEST_F(Buttons, UndoAndRedoFollowTheHistoryOnlyInPlay) {
    _mode = mo_jeu;
    boutonetat etat[bo_nombre];
    etatsboutons(etat);
    EXPECT_EQ(etat[bo_defaire].actif, 0);
    EXPECT_EQ(etat[bo_faire].actif, 0);
    // No refresh is requested and the mode stays the same: undo and redo are worked out on each
    // call.
    _boutondefaire.ajoute("3,12");
    etatsboutons(etat);
    EXPECT_EQ(etat[bo_defaire].actif, 1);
    EXPECT_EQ(etat[bo_faire].actif, 0);
    _boutondefaire.niveau = 0; // undone: only redo possible
    etatsboutons(etat);
    EXPECT_EQ(etat[bo_defaire].actif, 0);
    EXPECT_EQ(etat[bo_faire].actif, 1);
    // The entry to redo is still in the history, so the 0 below comes from the mode.
    _mode = mo_regles;
    etatsboutons(etat);
    EXPECT_EQ(etat[bo_faire].actif, 0);
}

TEST_F(Buttons, GuardCountsNestedCommandsAndNeverGoesBelowZero) {
    _boutignore = 0;
    boutonlaisser();
    EXPECT_EQ(_boutignore, 0);
    boutonbloquer();
    boutonbloquer();
    EXPECT_EQ(_boutignore, 2);
    boutonlaisser();
    EXPECT_EQ(_boutignore, 1);
    // The counter goes 2, 1, 0, 0 over the three ends. Without the floor it would reach -1, and
    // the next boutonbloquer would only bring it back to 0.
    boutonlaisser();
    boutonlaisser();
    EXPECT_EQ(_boutignore, 0);
    boutonbloquer();
    EXPECT_EQ(_boutignore, 1); // an extra end earlier does not let the next command through unguarded
}

} // namespace
