// Tests of the undo history: recording and compaction, undo and redo on the current grid, parking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/gstring.h"
#include "shell/gridpage.h"
#include "shell/sound.h"
#include "shell/undo.h"
#include "tests/shell/shell_testing.h"

namespace {

using texts = std::vector<std::string>;

struct Undo : ::testing::Test {
    clagripage grid;
    void SetUp() override {
        onehexagon(grid);
        ASSERT_EQ(grid.nbcells, 6);
        grid.setgrillactu(0);
    }
    // A placement as the play controller makes it: the value, then its entry.
    void place(short v, short c) {
        grid.setcaseval(c, v);
        memorisaction(1, v, c);
    }
    void erase(short v, short c) {
        grid.setcaseval(c, 0);
        memorisaction(0, v, c);
    }
    std::vector<short> values() {
        std::vector<short> out;
        for (short n = 1; n <= grid.nbcells; n++) out.push_back(grid.getcaseval(n));
        return out;
    }
};

TEST_F(Undo, EntriesAreValueCommaCellAndErasuresBeginWithSlash) {
    // Nothing here is undone or redone, so cell 12 need not exist in the six-cell grid.
    memorisaction(1, 3, 12);
    memorisaction(0, 5, 4);
    EXPECT_EQ(items(_boutondefaire), (texts{"3,12", "/5,4"}));
    EXPECT_EQ(_boutondefaire.niveau, 2);
}

TEST_F(Undo, AnActionFollowedByItsInverseLeavesNothing) {
    // Both orders cancel: "3,12" then "/3,12", and "/3,12" then "3,12". Only the "6,2" recorded
    // before them stays, and the position drops back to 1 with it.
    struct {
        short put1, put2;
    } cases[] = {{1, 0}, {0, 1}};
    for (const auto& c : cases) {
        _boutondefaire.clear();
        memorisaction(1, 6, 2);
        memorisaction(c.put1, 3, 12);
        memorisaction(c.put2, 3, 12);
        EXPECT_EQ(items(_boutondefaire), (texts{"6,2"})) << c.put1;
        EXPECT_EQ(_boutondefaire.niveau, 1);
    }
    // Not inverses: another cell, another value, or the same action twice.
    _boutondefaire.clear();
    memorisaction(1, 3, 12);
    // "3,1" is the beginning of "3,12", so this entry would wrongly cancel the one before it if
    // texts were compared by their first characters only.
    memorisaction(0, 3, 1);
    memorisaction(0, 4, 1);
    memorisaction(0, 4, 1);
    EXPECT_EQ(items(_boutondefaire), (texts{"3,12", "/3,1", "/4,1", "/4,1"}));
}

TEST_F(Undo, PlaceThenEraseAtOnceLeavesAnEmptyHistoryAndUndoBeeps) {
    place(3, 2);
    erase(3, 2);
    EXPECT_TRUE(_boutondefaire.isempty());
    long before = _bipnombre;
    refaitaction(0);
    EXPECT_EQ(_bipnombre, before + 1);
    EXPECT_EQ(_bipfreq, 200);
    EXPECT_EQ(_bipduree, 50);
}

TEST_F(Undo, AnOldErasureGoesWithThePlacementItCancelledWhenOneActionLiesBetween) {
    memorisaction(1, 1, 5);   // a
    memorisaction(1, 2, 6);   // b
    memorisaction(0, 1, 5);   // a erased
    memorisaction(1, 4, 8);
    memorisaction(1, 5, 9);
    EXPECT_EQ(_boutondefaire.effectif(), 5);   // the erasure is still among the last three
    memorisaction(1, 6, 10);
    // Undone step by step, the history now goes through b alone, which the player had once a was erased.
    EXPECT_EQ(items(_boutondefaire), (texts{"2,6", "4,8", "5,9", "6,10"}));
    EXPECT_EQ(_boutondefaire.niveau, 4);
}

TEST_F(Undo, AnErasureFarFromItsPlacementStays) {
    // Without a and its erasure, undoing would pass through b alone and b with c, which the player never had.
    memorisaction(1, 1, 5);   // a
    memorisaction(1, 2, 6);   // b
    memorisaction(1, 3, 7);   // c
    memorisaction(0, 1, 5);   // a erased
    memorisaction(1, 4, 8);
    memorisaction(1, 5, 9);
    memorisaction(1, 6, 10);
    memorisaction(1, 1, 11);
    EXPECT_EQ(items(_boutondefaire), (texts{"1,5", "2,6", "3,7", "/1,5", "4,8", "5,9", "6,10", "1,11"}));
}

TEST_F(Undo, CompactionsFollowEachOtherAndTakeOnlyThePlacementCancelled) {
    // b erased one action after c: both go, then a and its erasure have one action between them and go too.
    const short cascade[][3] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {0, 2, 2}, {0, 1, 1}, {1, 4, 4}, {1, 5, 5}, {1, 6, 6}};
    for (const auto& a : cascade) memorisaction(a[0], a[1], a[2]);
    EXPECT_EQ(items(_boutondefaire), (texts{"3,3", "4,4", "5,5", "6,6"}));
    // a placed, erased far from it, placed again and erased one action later: only the second pair goes.
    _boutondefaire.clear();
    const short again[][3] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {0, 1, 1}, {1, 4, 4}, {1, 1, 1},
                              {1, 5, 5}, {0, 1, 1}, {1, 6, 6}, {1, 1, 7}, {1, 2, 8}};
    for (const auto& a : again) memorisaction(a[0], a[1], a[2]);
    EXPECT_EQ(items(_boutondefaire), (texts{"1,1", "2,2", "3,3", "/1,1", "4,4", "5,5", "6,6", "1,7", "2,8"}));
}

TEST_F(Undo, ALoadedValueErasedComesBackHoweverManyActionsFollow) {
    grid.setcaseval(1, 4);   // from the saved state: not in the history
    erase(4, 1);
    place(1, 2);
    place(2, 3);
    place(3, 4);
    place(5, 6);
    for (int k = 0; k < 5; k++) refaitaction(0);
    EXPECT_EQ(values(), (std::vector<short>{4, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(_boutondefaire.peutreculer());
}

TEST_F(Undo, UndoAndRedoWriteTheCellOnly) {
    place(4, 1);
    place(2, 4);
    place(3, 5);
    erase(2, 4);   // not at once after its placement: it stays
    ASSERT_EQ(items(_boutondefaire), (texts{"4,1", "2,4", "3,5", "/2,4"}));
    EXPECT_EQ(values(), (std::vector<short>{4, 0, 0, 0, 3, 0}));

    long before = _bipnombre;
    refaitaction(0);   // the erasure undone: 2 back in cell 4
    EXPECT_EQ(values(), (std::vector<short>{4, 0, 0, 2, 3, 0}));
    refaitaction(0);   // the placement of 3 undone
    EXPECT_EQ(values(), (std::vector<short>{4, 0, 0, 2, 0, 0}));
    EXPECT_TRUE(_boutondefaire.peutavancer());
    refaitaction(1);   // 3 placed again
    EXPECT_EQ(values(), (std::vector<short>{4, 0, 0, 2, 3, 0}));
    refaitaction(1);   // 2 erased again
    EXPECT_EQ(values(), (std::vector<short>{4, 0, 0, 0, 3, 0}));
    EXPECT_EQ(_bipnombre, before);
    EXPECT_FALSE(_boutondefaire.peutavancer());
    EXPECT_EQ(_boutondefaire.effectif(), 4);   // nothing recorded by undo and redo
}

TEST_F(Undo, NothingToRedoOrToUndoBeepsAndChangesNothing) {
    place(4, 1);
    long before = _bipnombre;
    // Zeroed so that the 200 and 50 read below come from this beep and not from an earlier test.
    _bipfreq = _bipduree = 0;
    refaitaction(1);
    EXPECT_EQ(_bipnombre, before + 1);
    EXPECT_EQ(_bipfreq, 200);
    EXPECT_EQ(_bipduree, 50);
    EXPECT_EQ(grid.getcaseval(1), 4);
    refaitaction(0);
    EXPECT_EQ(grid.getcaseval(1), 0);
    EXPECT_EQ(_bipnombre, before + 1);
    // The position is already 0 and stops there. The entry itself is kept, so it could still be
    // redone.
    refaitaction(0);
    EXPECT_EQ(_bipnombre, before + 2);
    EXPECT_EQ(_boutondefaire.niveau, 0);
    EXPECT_EQ(_boutondefaire.effectif(), 1);
}

TEST_F(Undo, UndoTwiceThenANewActionDropsTheUndoneEntries) {
    place(1, 1);
    place(2, 2);
    place(3, 3);
    refaitaction(0);
    refaitaction(0);
    EXPECT_EQ(_boutondefaire.niveau, 1);
    // Recording at position 1 first drops "2,2" and "3,3", then appends, so the position equals
    // the count again and nothing is left to redo.
    place(4, 4);
    EXPECT_EQ(items(_boutondefaire), (texts{"1,1", "4,4"}));
    EXPECT_EQ(_boutondefaire.niveau, 2);
    EXPECT_FALSE(_boutondefaire.peutavancer());
}

TEST_F(Undo, RetireAndAvanceAtTheEndsGiveEmptyTexts) {
    gstring out;
    // The "x" shows that the call empties the text when there is no entry, instead of leaving it
    // as it was.
    out.set("x");
    _boutondefaire.retire(out);
    EXPECT_STREQ(out.text, "");
    _boutondefaire.ajoute("1,2");
    out.set("x");
    _boutondefaire.avance(out);
    EXPECT_STREQ(out.text, "");
    // Going back moves the position from 1 to 0 and gives the entry passed over; going forward
    // again passes the same entry, so both calls give "1,2".
    _boutondefaire.retire(out);
    EXPECT_STREQ(out.text, "1,2");
    _boutondefaire.avance(out);
    EXPECT_STREQ(out.text, "1,2");
    EXPECT_EQ(_boutondefaire.niveau, 1);
}

TEST_F(Undo, ParkingMovesTheEntriesAndSetfromLimitsThePosition) {
    place(1, 1);
    place(2, 2);
    place(3, 3);
    refaitaction(0);
    lichavo parked;
    // An entry already in the target shows that parking replaces its content and does not append
    // to it.
    parked.padd("old");
    // The returned number is the position, 2 after one undo, and not the count of the three
    // entries moved. A caller keeps it to hand to setfrom later.
    short n = _boutondefaire.moveto(parked);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(items(parked), (texts{"1,1", "2,2", "3,3"}));
    EXPECT_TRUE(_boutondefaire.isempty());

    struct {
        // The position is limited to 0 up to the number of entries: 9 becomes 3 and -4 becomes 0.
        // The parked list is copied, not emptied, so it serves every turn of the loop.
        short n, want;
    } cases[] = {{2, 2}, {9, 3}, {3, 3}, {0, 0}, {-4, 0}};
    for (const auto& c : cases) {
        _boutondefaire.setfrom(c.n, parked);
        EXPECT_EQ(_boutondefaire.niveau, c.want) << c.n;
        EXPECT_EQ(items(_boutondefaire), items(parked));
    }
    EXPECT_EQ(parked.effectif(), 3);
}

TEST_F(Undo, UndoWhileParkedWritesNoCell) {
    place(5, 2);
    lichavo parked;
    _boutondefaire.moveto(parked);
    EXPECT_EQ(_boutondefaire.niveau, 1);   // the position stays with the emptied history
    std::vector<short> before = values();
    // The position still steps from 1 to 0, but there is no entry behind it, so no cell is
    // written.
    refaitaction(0);
    EXPECT_EQ(values(), before);
    EXPECT_EQ(_boutondefaire.niveau, 0);
}

TEST_F(Undo, ViredeuxAndGaffeniv) {
    _boutondefaire.ajoute("1,1");
    // Two entries are asked for and only one exists: the history ends empty with position 0, not
    // below it.
    _boutondefaire.viredeux();
    EXPECT_TRUE(_boutondefaire.isempty());
    EXPECT_EQ(_boutondefaire.niveau, 0);
    _boutondefaire.ajoute("1,1");
    _boutondefaire.ajoute("2,2");
    _boutondefaire.ajoute("3,3");
    _boutondefaire.viredeux();
    EXPECT_EQ(items(_boutondefaire), (texts{"1,1"}));
    EXPECT_EQ(_boutondefaire.niveau, 1);
}

}  // namespace
