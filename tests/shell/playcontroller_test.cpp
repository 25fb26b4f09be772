// Tests of the play controller: loading with its questions, placing, erasing, pencil marks, the current value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/topology.h"
#include "foundation/gstring.h"
#include "shell/catalogue.h"
#include "shell/chronos.h"
#include "shell/gridpage.h"
#include "shell/messages.h"
#include "shell/playcontroller.h"
#include "shell/sound.h"
#include "shell/undo.h"
#include "shell/userparams.h"
#include "shell/windowproc.h"
#include "tests/shell/play_testing.h"
#include "tests/shell/shell_testing.h"

namespace {

std::vector<std::string> questions;
// Read at the moment a question is asked, so a test sets it before the call: 0 answers No, 1
// answers Yes.
byte reponse = 0;
std::vector<short> clics;

byte repond(const char* q) {
    // A null question is recorded as an empty text, since a std::string must not be built from a
    // null pointer.
    questions.push_back(q ? q : "");
    return reponse;
}
void rienecran() {}
void noteclic(short v) { clics.push_back(v); }

std::string message(short type, const char* a) {
    gstring g;
    createmsg(g, type, a, "");
    return g.text;
}

struct Play : ::testing::Test {
    clagripage& g = _grilleram[0];

    void SetUp() override {
        preparejeu(repond, rienecran, noteclic);
        questions.clear();
        clics.clear();
        reponse = 0;
    }

    // Loads grid n of the name list without a question and applies its level as the first paint does.
    void charge(short n) {
        ASSERT_EQ(grillecharger(nullptr, n, "", 0), 1);
        g.debutdaffichagrille();
        g.ajustepossicase();
        ASSERT_GT(g.nbcells, 0);
    }
    // Clicks cell c with value v the way the window procedure does.
    void clic(short c, short v) {
        _casactu = c;
        _nombractu = v;
        g.ajustepossicase();
        posevaleur();
    }
    // A value placed in the first empty cell that allows one, candidates made fresh first; the cell.
    short placeune() {
        g.ajustepossicase();
        short c = premierevide();
        short v = c > 0 ? permise(c) : 0;
        clic(c, v);
        EXPECT_TRUE(c > 0 && g.getcaseval(c) == v) << "cell " << c;
        return c;
    }
    short premierevide() {
        for (short c = 1; c <= g.nbcells; c++)
            if (g.casestvide(c) && g.celltable[c].valuposs != 0) return c;
        return 0;
    }
    short premierfixe() {
        for (short c = 1; c <= g.nbcells; c++)
            if (g.casestfixe(c)) return c;
        return 0;
    }
    // A value that is a candidate of c, and one that is not (0 when every value is).
    short permise(short c) {
        for (short v = 1; v <= 6; v++)
            if (g.isautorisee(c, v)) return v;
        return 0;
    }
    short refusee(short c) {
        for (short v = 1; v <= 6; v++)
            if (!g.isautorisee(c, v)) return v;
        return 0;
    }
};

TEST_F(Play, LoadingTakesTheNameFromTheListAndStartsAfresh) {
    // An action and a non-zero _hexadernier are left behind first; otherwise the zeros checked
    // after loading would prove nothing.
    memorisaction(1, 3, 4);
    _hexadernier = 5;
    charge(2);
    gstring list;
    list.set(_nomdegrinu.text);
    char* buf = list.text;
    gstring first, second;
    // Two calls on the same pointer yield the first and then the second name, and the second is
    // the one expected for grid 2.
    first.depilefrom(buf);
    second.depilefrom(buf);
    EXPECT_STREQ(g.nom.text, second.text);
    EXPECT_EQ(_grillenjeu, 2);
    EXPECT_EQ(_boutondefaire.effectif(), 0);
    EXPECT_EQ(_hexadernier, 0);
    EXPECT_EQ(_mode, mo_jeu);
    EXPECT_TRUE(questions.empty());
    EXPECT_GT(premierfixe(), 0);
}

TEST_F(Play, AllowedValueIsPlacedAndRecordedSilently) {
    charge(1);
    short c = premierevide();
    ASSERT_GT(c, 0);
    short v = permise(c);
    // The beep counter is not reset by SetUp, so the tests compare it with its value just before
    // the click.
    long bips = _bipnombre;
    clic(c, v);
    EXPECT_EQ(g.getcaseval(c), v);
    ASSERT_EQ(_boutondefaire.effectif(), 1);
    // A placement is recorded as value, comma, cell: a 3 put in cell 5 reads "3,5".
    EXPECT_EQ(std::string(_boutondefaire.adr(1)), std::to_string(v) + "," + std::to_string(c));
    EXPECT_EQ(_bipnombre, bips);
    EXPECT_EQ(_bravo, 0);
}

TEST_F(Play, RefusedClicksBeepTwiceAndChangeNothing) {
    charge(1);
    short c = premierevide();
    short v = refusee(c);
    // The test needs a value that the givens exclude; a 0 here would be the eraser and test
    // something else.
    ASSERT_GT(v, 0) << "cell " << c << " allows every value";
    short w = permise(c);
    long bips = _bipnombre;
    clic(c, v);
    EXPECT_TRUE(g.casestvide(c));
    EXPECT_EQ(_bipnombre, bips + 2);
    EXPECT_EQ(_bipfreq, 1200);
    EXPECT_EQ(_bipduree, 5);
    // A player's value clicked with another non-zero value is refused too.
    clic(c, w);
    // Going from 6 back to 1 keeps the value within 1..6, different from w and never the eraser 0:
    // 3 gives 4, 6 gives 1.
    short autre = w == 6 ? 1 : w + 1;
    bips = _bipnombre;
    clic(c, autre);
    EXPECT_EQ(g.getcaseval(c), w);
    EXPECT_EQ(_bipnombre, bips + 2);
    EXPECT_EQ(_boutondefaire.effectif(), 1);
}

TEST_F(Play, ACellNumberOutsideTheGridIsIgnored) {
    charge(1);
    long bips = _bipnombre;
    // These are the numbers just outside 1..nbcells, plus -1. The casts give the braced list a
    // single element type, without which the loop does not compile. Both placing and erasing are
    // tried on each.
    for (short c : {(short)0, (short)-1, (short)(g.nbcells + 1)}) {
        clic(c, 1);
        clic(c, 0);
    }
    EXPECT_EQ(_bipnombre, bips);
    EXPECT_EQ(_boutondefaire.effectif(), 0);
}

TEST_F(Play, SameValueOrEraserEmptiesAPlayersCellWithTheFallingTones) {
    charge(1);
    short c = premierevide();
    short w = permise(c);
    // The first round clicks the cell's own value again, the second uses the eraser. Each round
    // leaves the cell empty, so the next can place w anew.
    for (short gomme : {w, (short)0}) {
        clic(c, w);
        ASSERT_EQ(g.getcaseval(c), w);
        // A placement followed by its erasure cancels out in the history: start it after the placement.
        _boutondefaire.clear();
        long bips = _bipnombre;
        clic(c, gomme);
        EXPECT_TRUE(g.casestvide(c)) << gomme;
        EXPECT_EQ(_bipnombre, bips + 3) << gomme;
        EXPECT_EQ(_bipfreq, 150);
        EXPECT_EQ(_sourefface, 0);
        ASSERT_EQ(_boutondefaire.effectif(), 1);
        // An erasure is recorded like a placement with a leading slash: removing a 3 from cell 5
        // reads "/3,5".
        EXPECT_EQ(std::string(_boutondefaire.adr(1)), "/" + std::to_string(w) + "," + std::to_string(c));
    }
}

TEST_F(Play, EraserOnAnEmptyCellClearsItsMarksOnlyWhenTheGridHasMarks) {
    charge(1);
    short c = premierevide();
    long bips = _bipnombre;
    // No mark anywhere: refused.
    clic(c, 0);
    EXPECT_EQ(_bipnombre, bips + 2);
    EXPECT_EQ(_bipfreq, 1200);
    // Marks on the cell (as a right click toggles them): cleared with one low beep, nothing recorded.
    g.possinverse(c, 2);
    g.possinverse(c, 5);
    // Mark v is bit v - 1, so marks 2 and 5 give 2 + 16 = 18.
    ASSERT_EQ(g.celltable[c].possuser, (1 << 1) | (1 << 4));
    bips = _bipnombre;
    // Set to 0 so that the 1 found afterwards can only come from this click.
    _mgridraw = 0;
    clic(c, 0);
    EXPECT_EQ(g.celltable[c].possuser, 0);
    EXPECT_EQ(_bipnombre, bips + 1);
    EXPECT_EQ(_bipfreq, 200);
    EXPECT_EQ(_bipduree, 50);
    EXPECT_EQ(_mgridraw, 1);
    EXPECT_EQ(_boutondefaire.effectif(), 0);
    // Marks elsewhere only: this unmarked cell is "cleared" the same way.
    short d = c == 1 ? 2 : 1;
    g.possinverse(d, 3);
    bips = _bipnombre;
    clic(c, 0);
    // One beep instead of the refusal's two: a mark anywhere in the grid is enough for the eraser
    // to be accepted, yet only the clicked cell is cleared.
    EXPECT_EQ(_bipnombre, bips + 1);
    EXPECT_EQ(g.celltable[d].possuser, 1 << 2);
}

TEST_F(Play, ClickingAGivenSelectsItsValueAndClicksItsDigit) {
    charge(1);
    short c = premierfixe();
    ASSERT_GT(c, 0);
    short w = g.getcaseval(c);
    // The eraser, a different value and the given's own value must all act alike, although the
    // last two would refuse or erase on a player's cell.
    for (short v : {(short)0, (short)(w == 6 ? 1 : w + 1), w}) {
        clics.clear();
        long bips = _bipnombre;
        clic(c, v);
        EXPECT_EQ(_nombractu, w);
        EXPECT_EQ(g.getcaseval(c), w);
        EXPECT_TRUE(g.casestfixe(c));
        EXPECT_EQ(clics, std::vector<short>{w});
        EXPECT_EQ(_bipnombre, bips);
    }
    EXPECT_EQ(_boutondefaire.effectif(), 0);
}

TEST_F(Play, FillingTheLastCellOfASixCellGridSetsBravo) {
    onehexagon(g);
    g.ajustepossicase();
    for (short c = 1; c <= 6; c++) {
        EXPECT_EQ(_bravo, 0) << c;
        // Six different values in one hexagon never conflict, so each click is accepted. The check
        // before it shows that _bravo stays 0 until the sixth.
        clic(c, c);
        ASSERT_EQ(g.getcaseval(c), c);
    }
    EXPECT_EQ(_bravo, 1);
    EXPECT_EQ(_mgridraw, 1);
}

TEST_F(Play, ARedoThatCompletesTheGridIsAnnouncedAndAMoveFromASolvedGridRunsItsChronometer) {
    onehexagon(g);
    g.setgrillactu(0);
    faketicks = 50000;
    settickssource(readfake);
    _avechrono = 1;
    _grinombre = 5;
    _grillenjeu = 1;
    _resolutime[1].clear();
    _chronopauses = 0;
    chronometrer(1);   // as the load leaves it
    for (short c = 1; c <= 6; c++) clic(c, c);
    ASSERT_EQ(_bravo, 1);
    // What the paint does when it announces the grid: the chronometer paused for the box, which a solved grid
    // does not end.
    auto annonce = [] {
        _bravo = 0;
        chronometrer(0);
        chronometrer(1);
    };
    annonce();
    faketicks += 4000;
    ASSERT_EQ(_resolutime[1].getsec(), 0);

    // Undone: the grid is no longer solved and its time counts again.
    _mgridraw = 0;
    coupdefaire(0);
    EXPECT_TRUE(g.casestvide(6));
    EXPECT_EQ(_resolutime[1].running, 1);
    EXPECT_EQ(_bravo, 0);
    faketicks += 3000;
    // Redone: the completed grid is announced as after the click, at the next paint.
    coupdefaire(1);
    EXPECT_EQ(g.getcaseval(6), 6);
    EXPECT_EQ(_bravo, 1);
    EXPECT_EQ(_mgridraw, 1);
    annonce();
    faketicks += 5000;
    EXPECT_EQ(_resolutime[1].getsec(), 3);

    // A redo or undo that leaves the grid as unsolved as it was announces nothing and keeps the time.
    coupdefaire(0);
    coupdefaire(0);
    faketicks += 2000;
    coupdefaire(1);
    EXPECT_EQ(_bravo, 0);
    EXPECT_EQ(_resolutime[1].getsec(), 5);
    // Undone before the announcement's paint: nothing is announced.
    coupdefaire(1);
    ASSERT_EQ(_bravo, 1);
    coupdefaire(0);
    EXPECT_EQ(_bravo, 0);
    EXPECT_EQ(_resolutime[1].running, 1);
    // A click that erases a value of the solved grid runs its chronometer too.
    coupdefaire(1);
    annonce();
    EXPECT_EQ(_resolutime[1].running, 0);
    clic(3, 0);
    EXPECT_TRUE(g.casestvide(3));
    EXPECT_EQ(_resolutime[1].running, 1);
    // An undo while the solved box is open (it holds no command back) leaves the pause to the box: the time
    // counts again once the box closes.
    clic(3, 3);
    ASSERT_EQ(_bravo, 1);
    _bravo = 0;
    chronometrer(0);
    coupdefaire(0);
    EXPECT_EQ(_resolutime[1].running, 0) << "the chronometer runs under the solved box";
    chronometrer(1);
    EXPECT_EQ(_resolutime[1].running, 1);
    EXPECT_EQ(_chronopauses, 0);

    chronometrer(0);
    _resolutime[1].clear();
    settickssource(nullptr);
}

TEST_F(Play, QuestionsBeforeLoadingAndTheAnswerNo) {
    charge(1);
    short c = premierevide();
    clic(c, permise(c));
    // Same grid: message 1; No leaves the grid and its history.
    reponse = 0;
    // The last argument 1 asks for confirmation, and the result 0 reports that nothing was loaded.
    EXPECT_EQ(grillecharger(nullptr, 1, "", 1), 0);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], message(ms_recharge, "1"));
    EXPECT_EQ(_boutondefaire.effectif(), 1);
    EXPECT_FALSE(g.casestvide(c));
    // Another grid: message 4; Yes loads it.
    reponse = 1;
    EXPECT_EQ(grillecharger(nullptr, 3, "", 1), 1);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1], message(ms_charge, "3"));
    EXPECT_EQ(_grillenjeu, 3);
    EXPECT_EQ(_boutondefaire.effectif(), 0);
}

// The values, marks and undo history of each grid left for another come back with it; the grid in
// between starts from its own saved state with an empty history.
TEST_F(Play, AGridLeftForAnotherComesBackAsItWasLeftWithItsHistory) {
    charge(1);
    short defait = 0;
    for (int k = 0; k < 3; k++) defait = placeune();
    refaitaction(0);   // the last placement undone: it can be redone after the return
    ASSERT_TRUE(g.casestvide(defait));
    g.celltable[premierevide()].possuser = 21;
    gstring laisse;
    g.getactudata(3, laisse);
    charge(2);
    EXPECT_EQ(_boutondefaire.effectif(), 0);
    placeune();
    gstring deux;
    g.getactudata(3, deux);
    charge(1);
    gstring revu;
    g.getactudata(3, revu);
    EXPECT_STREQ(revu.text, laisse.text);
    EXPECT_EQ(_boutondefaire.effectif(), 3);
    EXPECT_EQ(_boutondefaire.niveau, 2);
    refaitaction(1);
    EXPECT_FALSE(g.casestvide(defait));
    charge(2);
    g.getactudata(3, revu);
    EXPECT_STREQ(revu.text, deux.text);
    EXPECT_EQ(_boutondefaire.effectif(), 1);
    EXPECT_TRUE(questions.empty());
}

// A grid completed and left comes back complete, its time still frozen.
TEST_F(Play, ACompletedGridLeftForAnotherComesBackCompleteWithItsTimeFrozen) {
    _avechrono = 1;
    charge(1);
    for (short c = 1; c <= g.nbcells; c++)
        if (g.casestvide(c)) g.celltable[c].value = 1;
    ASSERT_TRUE(g.cestfini());
    _resolutime[1].clear();
    _resolutime[1].ajoutsec(40);
    charge(2);
    ASSERT_EQ(_resolutime[2].running, 1);
    charge(1);
    EXPECT_TRUE(g.cestfini());
    EXPECT_EQ(_resolutime[1].running, 0);
    EXPECT_EQ(_resolutime[1].getsec(), 40);
    EXPECT_EQ(_resolutime[2].running, 0);
    for (short n : {1, 2}) _resolutime[n].clear();
}

// "Reload grid n?" answered Yes for the grid in play: its saved state, or its givens when nothing is saved,
// although the grid is not built again.
TEST_F(Play, ReloadingTheGridInPlayStartsFromItsSavedStateOrItsGivens) {
    charge(1);
    gstring donnees;
    g.getactudata(3, donnees);
    short c = placeune();
    g.celltable[premierevide()].possuser = 9;
    reponse = 1;
    for (int fois = 0; fois < 2; fois++) {
        ASSERT_EQ(grillecharger(nullptr, 1, "", 1), 1);
        EXPECT_EQ(questions.back(), message(ms_recharge, "1"));
        g.debutdaffichagrille();
        gstring relu;
        g.getactudata(3, relu);
        EXPECT_STREQ(relu.text, fois ? _valuseram.adr(1) : donnees.text) << fois;
        EXPECT_EQ(_boutondefaire.effectif(), 0);
        if (fois) break;
        // A value saved, then more played.
        c = placeune();
        gstring etat;
        g.getactudata(3, etat);
        memogrilluser(1, etat.text);
        placeune();
        g.celltable[premierevide()].possuser = 3;
    }
    EXPECT_FALSE(g.casestvide(c));
}

TEST_F(Play, TheSavedPlayStateOfTheGridIsReplayed) {
    charge(1);
    short c = premierevide();
    short v = permise(c);
    clic(c, v);
    gstring etat;
    g.getactudata(3, etat);
    _valuseram.padd(etat.text);
    // Loaded again in a new run under another slot content, the saved value comes back at the first paint.
    charge(2);
    nouvellepartie();
    charge(1);
    EXPECT_EQ(g.getcaseval(c), v);
    EXPECT_FALSE(g.casestfixe(c));
}

namespace {
// Cells sharing a hexagon with the same value, as "a=b" texts (empty when the grid keeps the rule).
std::vector<std::string> regleenfreinte(clagririvu& g) {
    std::vector<std::string> out;
    // The neighbour table must be built before casevoisine is read. Taking only w > c reports each
    // pair once and passes over slots holding 0: cells 2 and 5 both holding 4 give "2=5" alone.
    g.fautunetablevoisidouble();
    for (short c = 1; c <= g.nbcells; c++)
        for (short k = 0; k < 12; k++) {
            short w = g.casevoisine(c, k);
            if (w > c && g.getcaseval(c) > 0 && g.getcaseval(w) == g.getcaseval(c))
                out.push_back(std::to_string(c) + "=" + std::to_string(w));
        }
    return out;
}
}  // namespace

TEST_F(Play, AStateThatDoesNotFitTheGridStartsFromTheGivens) {
    charge(1);
    std::vector<short> donnees(1, 0);   // the givens alone, by cell number
    for (short c = 1; c <= g.nbcells; c++) donnees.push_back(g.getcaseval(c));
    const struct {
        const char* quoi;
        std::string etat;
    } hostiles[] = {
        {"one token too many, every cell 1", std::string((size_t)g.nbcells + 1, 'A')},
        {"every cell 1 and a long tail", std::string((size_t)g.nbcells, 'A') + std::string(5000, 'K')},
    };
    for (const auto& h : hostiles) {
        _valuseram.clear();
        _valuseram.padd(h.etat.c_str());
        charge(2);
        nouvellepartie();
        charge(1);   // rebuilt, its state read, then the first paint's replay
        EXPECT_TRUE(_listepossuval.isempty()) << h.quoi;
        std::vector<short> valeurs(1, 0);
        short marquees = 0;
        for (short c = 1; c <= g.nbcells; c++) {
            valeurs.push_back(g.getcaseval(c));
            if (g.celltable[c].possuser) marquees++;
        }
        EXPECT_EQ(valeurs, donnees) << h.quoi;
        EXPECT_EQ(marquees, 0) << h.quoi;
        EXPECT_EQ(regleenfreinte(g), std::vector<std::string>{}) << h.quoi;
    }
}

TEST_F(Play, AFittingStateComesBackExactly) {
    // A few values and pencil marks played, saved, then the grid loaded afresh.
    charge(1);
    for (int k = 0; k < 4; k++) {
        short c = premierevide();
        ASSERT_GT(c, 0);
        clic(c, permise(c));
    }
    short vide = premierevide();
    ASSERT_GT(vide, 0);
    g.celltable[vide].possuser = 37;
    gstring etat;
    g.getactudata(3, etat);
    _valuseram.clear();
    _valuseram.padd(etat.text);
    charge(2);
    nouvellepartie();
    charge(1);
    gstring relu;
    g.getactudata(3, relu);
    EXPECT_STREQ(relu.text, etat.text);
    EXPECT_EQ(regleenfreinte(g), std::vector<std::string>{});
}

TEST(PlayValue, SixSelectionsOfSixTurnTheNeighbourViewOn) {
    _contranombre = 0;
    _contraffi = 0;
    for (int k = 1; k <= 7; k++) {
        nombreclic(6);
        EXPECT_EQ(_nombractu, 6);
        // The count rises by one per selection of 6 and stops at 6, so the seventh selection
        // changes nothing; another value then resets both the count and the view.
        EXPECT_EQ(_contranombre, k < 6 ? k : 6);
        EXPECT_EQ(_contraffi, k >= 6 ? 1 : 0) << k;
    }
    nombreclic(0);
    EXPECT_EQ(_nombractu, 0);
    EXPECT_EQ(_contranombre, 0);
    EXPECT_EQ(_contraffi, 0);
    nombreclic(1);
}

TEST(PlaySlots, NamesFoundIgnoringCaseAndFreeSlots) {
    for (short s = 1; s <= 15; s++) _grilleram[s].nom.set("");
    EXPECT_EQ(librensimu(), 1);
    EXPECT_EQ(existensimu("ab-1"), 0);
    _grilleram[1].nom.set("x");
    _grilleram[4].nom.set("AB-1");
    EXPECT_EQ(existensimu("ab-1"), 4);
    // Slots 1 and 4 are taken, so the lowest free one is 2. With all fifteen named, the result is
    // 0.
    EXPECT_EQ(librensimu(), 2);
    for (short s = 1; s <= 15; s++) _grilleram[s].nom.set("z");
    EXPECT_EQ(librensimu(), 0);
    EXPECT_EQ(existensimu("ab-1"), 0);
    for (short s = 1; s <= 15; s++) _grilleram[s].nom.set("");
}

}  // namespace
