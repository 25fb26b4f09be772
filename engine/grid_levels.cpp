// Difficulty levels of a grid: level codes, requested/effective/displayed levels, applying a level, labels.
#include "engine/grid.h"

#include "engine/gridtopology.h"

#include "foundation/scalars.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Level n has the code at index n - 1. The values must stay in ascending order, because
// appliquerniveau decides with a plain "less than" between codes which cells keep their given.
const short kcodes[7] = {75, 80, 85, 90, 95, 100, 120};

// Labels in code page 1252 (0xE8 is the e with grave accent).
const char* const kfrench[7] = {"1-tr\xE8s facile", "2-facile",         "3-moyen",     "4-moyen haut",
                                "5-difficile",      "6-tr\xE8s difficile", "7-diabolique"};
const char* const kenglish[7] = {"1-very easy", "2-easy",           "3-middle",  "4-high middle",
                                 "5-difficult", "6-very difficult", "7-diabolic"};

}  // namespace

// A level outside 1 to 7 falls back to the code of level 1.
short clagririvu::sixtocent(short level) {
    if (level >= 1 && level <= 7) return kcodes[level - 1];
    return 75;
}

// Needs an exact match: a code between two entries, such as 77, is not rounded but gives level 1.
short clagririvu::centosix(short code) {
    for (short i = 0; i < 7; i++)
        if (kcodes[i] == code) return (short)(i + 1);
    return 1;
}

short clagririvu::fixenivoulu(short code) {
    // Code 120 is accepted just when the grid really has a seventh level; otherwise the request
    // drops to 100.
    if (code == 120 && !yaniveausept()) code = 100;
    wantedcode = code;
    // Marks the derived levels as out of date; yaleuboniveau recomputes them from wantedcode at
    // its next call.
    levelsettled = 0;
    return code;
}

// Derives the effective and displayed levels from the requested one. The offset makes a grid play
// harder than its label: level 4 with offset 2 is shown as 4 but applied as 6, the cap. Level 7
// takes no offset and becomes 6, shown as well as applied, when the grid has no seventh level.
void clagririvu::bonsniveaux(short level) {
    requestedlevel = level;
    // Must come first, since the effective level below uses the declassoffset it computes.
    declassecalc();
    if (level == 7) {
        effectivelevel = displayedlevel = yaniveausept() ? 7 : 6;
    } else {
        effectivelevel = (short)std::min(6, level + declassoffset);
        displayedlevel = level;
    }
    wantedcode = sixtocent(level);
    effectivecode = sixtocent(effectivelevel);
    levelsettled = 1;
}

// Not a pure query. A seventh level needs cells of both code 100 and code 120; if there are 120s
// without a 100, the codes above 100 are lowered to 100 in celltable before 0 is returned.
byte clagririvu::yaniveausept() {
    if (!flag(bf_celltable)) return 0;
    byte has100 = 0, has120 = 0;
    for (short n = 1; n <= nbcells; n++) {
        if (celltable[n].levelcode == 100) has100 = 1;
        if (celltable[n].levelcode == 120) has120 = 1;
    }
    if (has100 && has120) return 1;
    if (has120)
        for (short n = 1; n <= nbcells; n++)
            if (celltable[n].levelcode > 100) celltable[n].levelcode = 100;
    return 0;
}

byte clagririvu::yaleuboniveau() {
    if (!levelsettled) {
        // Codes up to 74 lie below the lowest level and are replaced by 100. Without this,
        // centosix would turn them into level 1.
        if (wantedcode <= 74) wantedcode = 100;
        bonsniveaux(centosix(wantedcode));
    }
    return effectivecode == appliedcode;
}

void clagririvu::fautappliquerniveau() {
    if (flag(bf_givens)) {
        fautvalfixentables();
        // The test comes first for another reason too: yaleuboniveau settles effectivecode, which
        // appliquerniveau then reads.
        if (!yaleuboniveau()) appliquerniveau();
    } else {
        setflag(bf_givenscopied, 0);
    }
}

// Rewrites the cells for effectivecode: those with a lower levelcode are emptied and opened, the
// rest show their given and are locked. At code 90 a cell of 85 is emptied and one of 95 stays.
// Cells without a given have code 0 and are emptied too, so values entered by hand are lost.
void clagririvu::appliquerniveau() {
    if (!flag(bf_givens)) return;
    fautvalfixentables();
    for (short n = 1; n <= nbcells; n++) {
        structcase& c = celltable[n];
        if (c.levelcode < effectivecode) {
            c.value = 0;
            c.fixed = 0;
        } else {
            c.value = c.defvalue;
            c.fixed = 1;
        }
    }
    // Remembered so that yaleuboniveau reports a match and the next fautappliquerniveau leaves the
    // cells alone.
    appliedcode = effectivecode;
}

short clagririvu::setniveau(short code) {
    fixenivoulu(code);
    fautappliquerniveau();
    return code;
}

namespace {

// The number of the six neighbouring centres (path + one letter A..F) that the index holds, read
// through the texts of those paths.
int neighboursbytext(clavochemin& step, gstring& name, const grilistindex& index, const char* centre) {
    int count = 0;
    for (char letter = 'A'; letter <= 'F'; letter++) {
        char one[2] = {letter, 0};
        // Set again for each letter, because ajoutechemin has moved step away from the centre.
        step.setchemin(centre);
        step.ajoutechemin(one);
        step.givedecompacte(name);
        if (index.find(name.adr()) > 0) count++;
    }
    return count;
}

// Packs x into the high half and y into the low half. The cast of y to uint32_t stops a negative
// value from spreading its sign bits over x: (1, -1) gives 0x00000001FFFFFFFF.
uint64_t latticekey(int x, int y) { return ((uint64_t)(uint32_t)x << 32) | (uint32_t)y; }

}  // namespace

// d = min(3, 6 - M), M the largest number of complete neighbours of a complete hexagon.
// Same result as the list walk of valeurdeclasst, through the hexagon index. When every centre is a
// normal name, a step of one letter moves its lattice position by a fixed offset, so the neighbours
// are looked up by position in a sorted table instead of composing and hashing six texts per centre.
void clagririvu::declassecalc() {
    if (!idxvum.valid) idxvum.rebuild(livovum);
    const short count = idxvum.count();
    clavochemin step;
    gstring name;
    std::vector<uint64_t> keys;
    keys.reserve((size_t)count);
    int kind0 = -1;
    bool bypos = count > 0;
    for (short h = 1; h <= count && bypos; h++) {
        const char* centre = idxvum.item(h);
        int x, y, kind;
        // A single name that is not normal, or is of another kind than the first, sends the whole
        // computation to the text lookup, because one set of offsets would not fit all the
        // centres.
        bypos = toponormalname(centre, std::strlen(centre), x, y, kind) && (kind0 < 0 || kind == kind0);
        kind0 = kind;
        keys.push_back(latticekey(x, y));
    }
    // The offset of each letter, taken from the first centre; a step that leaves the centres' kind
    // never reaches another centre.
    int dx[6] = {0}, dy[6] = {0};
    bool reach[6] = {false};
    if (bypos) {
        const char* centre = idxvum.item(1);
        int x0, y0, k0;
        toponormalname(centre, std::strlen(centre), x0, y0, k0);
        for (int l = 0; l < 6 && bypos; l++) {
            char one[2] = {(char)('A' + l), 0};
            step.setchemin(centre);
            step.ajoutechemin(one);
            step.givedecompacte(name);
            int x, y, kind;
            bypos = toponormalname(name.adr(), std::strlen(name.adr()), x, y, kind);
            dx[l] = x - x0;
            dy[l] = y - y0;
            reach[l] = kind == kind0;
        }
    }
    int best = 0;
    if (bypos) {
        std::vector<uint64_t> sorted(keys);
        std::sort(sorted.begin(), sorted.end());
        for (size_t h = 0; h < keys.size() && best < 6; h++) {
            // Undoes latticekey; going through uint32_t and then int32_t brings back the sign of
            // negative coordinates.
            int x = (int)(int32_t)(uint32_t)(keys[h] >> 32), y = (int)(int32_t)(uint32_t)keys[h];
            int n = 0;
            for (int l = 0; l < 6; l++)
                if (reach[l] && std::binary_search(sorted.begin(), sorted.end(), latticekey(x + dx[l], y + dy[l])))
                    n++;
            best = std::max(best, n);
        }
    } else {
        for (short h = 1; h <= count; h++) best = std::max(best, neighboursbytext(step, name, idxvum, idxvum.item(h)));
    }
    // Six complete neighbours give 0, four give 2, and three or fewer give 3. Without complete
    // hexagons best stays 0 and the offset is 3.
    declassoffset = (short)std::min(3, 6 - best);
}

void clagririvu::texteniv(gstring& number, gstring& french, gstring& english, short level) {
    if (level >= 1 && level <= 7) {
        char digit[2] = {(char)('0' + level), 0};
        number.set(digit);
        french.set(kfrench[level - 1]);
        english.set(kenglish[level - 1]);
    } else {
        number.set("x");
        french.set("xxx");
        english.set("xxx");
    }
}

// Picks the level by kind, starting from the effective one, and writes its label to out. The later
// assignments win: French is the default, English replaces it for kinds 10 and 13, and without
// flagset the bare number replaces either.
short clagririvu::libniveaubis(gstring& out, short kind, byte flagset) {
    short level = centosix(effectivecode);
    switch (kind) {
    case 10:
    case 11: level = displayedlevel; break;
    case 13:
    case 14:
        // Takes back the offset that bonsniveaux added: effective 5 with offset 2 gives 3. Level 7
        // is left alone because no offset was added to it.
        if (level != 7) level = (short)(level - declassoffset);
        break;
    case 15: level = requestedlevel; break;
    default: break;
    }
    gstring number, french, english;
    texteniv(number, french, english, level);
    out.gset(french);
    if (flagset && (kind == 10 || kind == 13)) out.gset(english);
    if (!flagset) out.gset(number);
    return level;
}

void clagririvu::memodef(short code) {
    if (!flag(bf_celltable)) return;
    for (short n = 1; n <= nbcells; n++) {
        structcase& c = celltable[n];
        // Cells that already have a given keep it and its code, so in successive calls with
        // different codes each call marks just the cells filled since the one before.
        if (c.value > 0 && c.defvalue == 0) {
            c.levelcode = code;
            c.defvalue = c.value;
        }
    }
}

void clagririvu::raznidef() {
    if (!flag(bf_celltable)) return;
    for (short n = 1; n <= nbcells; n++) {
        celltable[n].levelcode = 0;
        celltable[n].defvalue = 0;
    }
}

// Scores an empty cell by how many of its 12 neighbour entries are empty cells; filled cells score
// 0. A neighbour entry of 0 means there is no cell there.
void clagririvu::isolement() {
    fautunetabledescases();
    fautunetablevoisidouble();
    for (short i = 1; i <= nbcells; i++) {
        short score = 0;
        if (casestvide(i))
            for (short k = 0; k < 12; k++) {
                short n = voistable[i].voisins[k];
                if (n > 0 && casestvide(n)) score++;
            }
        celltable[i].workscore = score;
    }
}

// Gives each cell its number of neighbour steps to the nearest filled cell. Filled cells start at
// 0 and the passes lower the others until nothing changes; scores can only fall, so the loop ends.
void clagririvu::eloignement() {
    fautunetabledescases();
    fautunetablevoisidouble();
    // Far value for cells that no filled cell reaches; kept inside the 16-bit range.
    const short far = (short)std::min(nbcells + 5, 32767);
    for (short i = 1; i <= nbcells; i++) celltable[i].workscore = casestvide(i) ? far : 0;
    byte changed = 1;
    while (changed) {
        changed = 0;
        for (short i = 1; i <= nbcells; i++)
            for (short k = 0; k < 12; k++) {
                short n = voistable[i].voisins[k];
                if (n > 0 && celltable[n].workscore + 1 < celltable[i].workscore) {
                    celltable[i].workscore = (short)(celltable[n].workscore + 1);
                    changed = 1;
                }
            }
    }
}

short clagririvu::casisolee() {
    isolement();
    if (nbcells <= 0) return 0;
    // Heap work array: a grid may hold tens of thousands of cells.
    std::vector<short> order((size_t)nbcells);
    workview.setontab(nbcells, order.data());
    workview.croissant(1);
    workview.melanger();
    short best = 0, found = 0;
    for (short k = 0; k < nbcells; k++) {
        short n = order[(size_t)k];
        // The strict comparison keeps the first of equally scored cells in the order delivered by
        // workview. If no empty cell has an empty neighbour, found stays 0.
        if (casestvide(n) && celltable[n].workscore > best) {
            best = celltable[n].workscore;
            found = n;
        }
    }
    // Detaches workview from the local array, which is destroyed on return.
    workview.setontab(0, nullptr);
    return found;
}
