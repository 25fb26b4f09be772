// Tests of rotating backups, the temporary-file register and its wiping, and the copy-then-wipe guard.
#include "foundation/backups.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "foundation/scalars.h"
#include "foundation/textfile.h"
#include "tests/foundation/scratchfiles.h"

namespace fs = std::filesystem;

namespace {

// The clock texts are set to a known day and put back afterwards.
class Backups : public ScratchDirTest {
protected:
    char jour[9];
    char heure[7];

    Backups() : ScratchDirTest("bk_") {}
    void SetUp() override {
        ScratchDirTest::SetUp();
        std::memcpy(jour, _sysjour, sizeof jour);
        std::memcpy(heure, _sysheure, sizeof heure);
        std::strcpy(_sysjour, "20191225");
        std::strcpy(_sysheure, "103000");
    }
    void TearDown() override {
        std::memcpy(_sysjour, jour, sizeof jour);
        std::memcpy(_sysheure, heure, sizeof heure);
        ScratchDirTest::TearDown();
    }
};

TEST_F(Backups, EachRunShiftsTheGenerationsOneUp) {
    std::string fin = at("data.txt");
    clapoubelle p(3);
    p.setfin(fin.c_str());
    p.setfoutfromthis(fin.c_str());
    const char* contents[] = {"v1\r\n", "v2\r\n", "v3\r\n", "v4\r\n"};
    for (const char* c : contents) {
        putfile(fin, c);
        p.go();
        EXPECT_EQ(p.done, 1);
    }
    EXPECT_EQ(getfile(at("PB-data-x1.txt")), "v4\r\n");
    EXPECT_EQ(getfile(at("PB-data-x2.txt")), "v3\r\n");
    EXPECT_EQ(getfile(at("PB-data-x3.txt")), "v2\r\n");
    EXPECT_EQ(names(), (std::set<std::string>{"data.txt", "PB-data-x1.txt", "PB-data-x2.txt", "PB-data-x3.txt"}));
}

TEST_F(Backups, UniquegoRunsOncePerConfigurationAndTheDatedSettersDoNotRearmIt) {
    std::string fin = at("data.txt");
    clapoubelle p(3);
    p.setfin(fin.c_str());
    p.setfoutfromthis(fin.c_str());
    for (const char* c : {"v1\r\n", "v2\r\n", "v3\r\n", "v4\r\n"}) {
        putfile(fin, c);
        p.go();
    }
    putfile(fin, "v5\r\n");
    EXPECT_EQ(p.uniquego(), 0);
    EXPECT_EQ(getfile(at("PB-data-x1.txt")), "v4\r\n");
    p.setsupplem(0);
    p.poubdater();
    EXPECT_EQ(p.uniquego(), 0);
    p.dater = 0;
    p.setniv(2);
    EXPECT_EQ(p.uniquego(), 1);
    EXPECT_EQ(p.uniquego(), 0);
    EXPECT_EQ(getfile(at("PB-data-x1.txt")), "v5\r\n");
    EXPECT_EQ(getfile(at("PB-data-x2.txt")), "v4\r\n");
    EXPECT_EQ(getfile(at("PB-data-x3.txt")), "v2\r\n");   // beyond niv: untouched
}

TEST_F(Backups, AMissingGenerationFailsAloneAndTheOthersStillShift) {
    std::string fin = at("data.txt");
    putfile(fin, "v5\r\n");
    putfile(at("PB-data-x2.txt"), "v4\r\n");
    putfile(at("PB-data-x3.txt"), "v2\r\n");   // no generation 1
    clapoubelle p(3);
    p.setfin(fin.c_str());
    p.setfoutfromthis(fin.c_str());
    p.go();
    EXPECT_EQ(getfile(at("PB-data-x3.txt")), "v4\r\n");
    EXPECT_EQ(getfile(at("PB-data-x2.txt")), "v4\r\n");   // its source was missing
    EXPECT_EQ(getfile(at("PB-data-x1.txt")), "v5\r\n");
}

TEST_F(Backups, ANewBackupKeepsFiveGenerationsAndHasNotRun) {
    clapoubelle d;
    EXPECT_EQ(d.niv, 5);
    EXPECT_EQ(d.done, 0);
}

TEST_F(Backups, TheModelBuiltFromAPathPutsPBBeforeTheNameAndANumberMarkAfterIt) {
    clapoubelle d;
    d.setfoutfromthis("c:\\dir\\name.ext");
    gstring model;
    d.givefinom(model, "URFX");
    EXPECT_STREQ(model.text, "C:/dir/PB-name-x#.ext");
}

TEST_F(Backups, AModelGivenWholeReplacesTheEarlierModelAsItIs) {
    clapoubelle d;
    d.setfoutfromthis("c:\\dir\\name.ext");
    gstring model;
    d.setfout(at("keep-#.bak").c_str());
    d.givefinom(model, "URFX");
    EXPECT_STREQ(model.text, at("keep-#.bak").c_str());
}

TEST_F(Backups, ClearEmptiesTheConfigurationAndKeepsTheGenerationCount) {
    clapoubelle d;
    d.setfout(at("keep-#.bak").c_str());
    d.setfin("x");
    d.setsupplem(2);
    d.poubdater();
    d.go();
    d.clear();
    EXPECT_EQ(d.niv, 5);
    EXPECT_STREQ(d.fin.text, "");
    EXPECT_EQ(d.supplem, 0);
    EXPECT_EQ(d.done, 0);
    EXPECT_EQ(d.dater, 0);
    EXPECT_STREQ(d.fichier.text, "");
}

TEST_F(Backups, DatedFirstGenerationLeavesAnUnrelatedWorkFileAlone) {
    std::string fin = at("notes.txt");
    putfile(fin, "one\r\ntwo\r\n");
    putfile(at("Ptempo.TXT"), "precious\r\n");
    clapoubelle p(2);
    p.setfin(fin.c_str());
    p.setfoutfromthis(fin.c_str());
    p.poubdater();
    p.go();
    std::string gen1 = getfile(at("PB-notes-x1.txt"));
    EXPECT_EQ(gen1.rfind("//:SAUVEG-(notes.txt)-le-20191225-103000\r\none\r\ntwo\r\n", 0), 0u) << gen1;
    EXPECT_EQ(getfile(at("Ptempo.TXT")), "precious\r\n");
    EXPECT_EQ(names(), (std::set<std::string>{"notes.txt", "Ptempo.TXT", "PB-notes-x1.txt"}));

    // Without a work file in the way, none is left behind either.
    fs::remove(at("Ptempo.TXT"));
    p.go();
    EXPECT_EQ(getfile(at("PB-notes-x2.txt")), gen1);
    EXPECT_EQ(names(), (std::set<std::string>{"notes.txt", "PB-notes-x1.txt", "PB-notes-x2.txt"}));
}

TEST_F(Backups, TheExtraDatedCopyIsNamedForItsTenDaysOrItsMonth) {
    std::string fin = at("f.txt");
    putfile(fin, "content\r\n");
    struct Case {
        short supplem;
        const char* day;
        const char* copy;   // "" when none
    } cases[] = {
        {1, "20191225", "PB-f-xd191220.txt"},
        {1, "20191205", "PB-f-xd191200.txt"},
        {2, "20191225", "PB-f-xd1912.txt"},
        {0, "20191225", ""},
        {3, "20191225", ""},
    };
    for (const Case& c : cases) {
        fs::remove_all(root);
        fs::create_directory(root);
        putfile(fin, "content\r\n");
        std::strcpy(_sysjour, c.day);
        clapoubelle p(0);   // no generation: only the dated copy
        p.setfin(fin.c_str());
        p.setfoutfromthis(fin.c_str());
        p.setsupplem(c.supplem);
        p.go();
        std::set<std::string> want{"f.txt"};
        if (*c.copy) want.insert(c.copy);
        EXPECT_EQ(names(), want) << c.supplem << " " << c.day;
        if (*c.copy) {
            EXPECT_EQ(getfile(at(c.copy)), "content\r\n");
        }
    }
}

TEST_F(Backups, WithinOnePeriodTheExtraDatedCopyIsOverwritten) {
    std::string fin = at("f.txt");
    putfile(fin, "content\r\n");
    clapoubelle p(0);
    p.setfin(fin.c_str());
    p.setfoutfromthis(fin.c_str());
    p.setsupplem(2);
    p.go();
    putfile(fin, "later\r\n");
    p.go();
    EXPECT_EQ(getfile(at("PB-f-xd1912.txt")), "later\r\n");
}

TEST_F(Backups, PlainRotationShiftsTheNumberedCopiesOneUpBehindTheSource) {
    std::string src = at("s");
    std::string model = at("#");
    putfile(src, "new");
    putfile(at("1"), "old1");
    putfile(at("2"), "old2");
    poubelle(src.c_str(), 3, model.c_str());
    EXPECT_EQ(getfile(at("1")), "new");
    EXPECT_EQ(getfile(at("2")), "old1");
    EXPECT_EQ(getfile(at("3")), "old2");
}

TEST_F(Backups, PlainRotationWithoutANumberMarkWritesNothing) {
    std::string src = at("s");
    putfile(src, "new");
    poubelle(src.c_str(), 3, at("none").c_str());
    EXPECT_FALSE(fs::exists(at("none")));
}

TEST_F(Backups, PlainRotationFitsSixDigitNumbersIntoAShortModel) {
    std::string src = at("s");
    std::string model = at("#");   // short names: numbers of many digits must still fit
    putfile(src, "new");
    putfile(at("99999"), "five digits");
    poubelle(src.c_str(), 100000, model.c_str());
    EXPECT_EQ(getfile(at("100000")), "five digits");
    EXPECT_EQ(getfile(at("1")), "new");
}

TEST_F(Backups, AWipeListRecordsAPathOnceInAnyLetterCase) {
    clafiavirer list;
    std::string a = at("t1.txt"), b = at("t2.txt");
    putfile(a, "secret one");
    putfile(b, "secret two");
    list.ajout(a.c_str());
    list.ajout(b.c_str());
    std::string upper = root + "/T1.TXT";
    list.ajout(upper.c_str());   // the same path in other letters: recorded once
    EXPECT_EQ(list.effectif(), 2);
}

TEST_F(Backups, WipingRemovesEveryListedFileAloneAndEmptiesTheList) {
    clafiavirer list;
    std::string a = at("t1.txt"), b = at("t2.txt");
    putfile(a, "secret one");
    putfile(b, "secret two");
    putfile(at("zz.zzz"), "unrelated");   // the second name of t1.txt's wipe is taken
    list.ajout(a.c_str());
    list.ajout(b.c_str());
    list.ajout((root + "/T1.TXT").c_str());
    list.nettoyer();
    EXPECT_EQ(list.effectif(), 0);
    EXPECT_EQ(names(), (std::set<std::string>{"zz.zzz"}));
    EXPECT_EQ(getfile(at("zz.zzz")), "unrelated");
}

TEST_F(Backups, AWipeListDestroyedWithoutWipingLeavesItsFiles) {
    std::string a = at("t1.txt");
    putfile(a, "kept");
    {
        clafiavirer other;
        other.ajout(a.c_str());
    }
    EXPECT_EQ(getfile(a), "kept");
}

TEST_F(Backups, CopyThenWipeKeepsTheSourceWhenTheCopyDiffersOrFails) {
    // A device target accepts the bytes but reads back empty: the copy differs and the source stays.
#ifdef _WIN32
    const char* device = "NUL";
#else
    const char* device = "/dev/null";
#endif
    std::string src = at("src.txt");
    for (int form = 0; form < 2; form++) {
        putfile(src, "precious\r\n");
        byte (*op)(const char*, const char*) = form == 0 ? recopikillrenokseq : recopikillokseq;
        EXPECT_EQ(op(src.c_str(), device), 0) << form;
        EXPECT_EQ(getfile(src), "precious\r\n") << form;
        EXPECT_EQ(op(src.c_str(), at("missing/copy").c_str()), 0) << form;
        EXPECT_EQ(getfile(src), "precious\r\n") << form;
    }
}

}  // namespace
