// The built-in grid catalogue: ids, levels and stored definition lines; the loader that splits them into tokens.
#include "shell/catalogue.h"

#include "foundation/textsearch.h"
#include "foundation/unscramble.h"
#include "shell/gridpage.h"
#include "stored_literals.h"

// Looks up a built-in grid by id, unscrambles its definition lines into the shared list _ligridef,
// and turns them into the tokens a grid slot is built from. grilledef only appends, so its caller
// has to empty the list first; grilleload does so, and empties it again once the tokens are in the
// slot.
lichavo _ligridef;
short _nigridef = 0;
short _demonumero = 0;
short _grinombre = 0;
short _grafficher = 6;
gstring _nomdegrinu;

namespace {

struct catagrille {
    const char* id;
    short level;
    const char* const* lines;
    const short* count;
};

// In the order a requested id is compared; the first match wins.
const catagrille catalogue[] = {
    {"1814-13", 4, lit_grid_1814_13, &lit_grid_1814_13_count},
    {"1803-27", 5, lit_grid_1803_27, &lit_grid_1803_27_count},
    {"1904-2", 5, lit_grid_1904_2, &lit_grid_1904_2_count},
    {"1805-10", 6, lit_grid_1805_10, &lit_grid_1805_10_count},
    {"1728-1", 6, lit_grid_1728_1, &lit_grid_1728_1_count},
    {"1251-1", 2, lit_grid_1251_1, &lit_grid_1251_1_count},
    {"1251-2", 3, lit_grid_1251_2, &lit_grid_1251_2_count},
    {"1251-3", 4, lit_grid_1251_3, &lit_grid_1251_3_count},
    {"1222-65", 5, lit_grid_1222_65, &lit_grid_1222_65_count},
    {"1239-1", 6, lit_grid_1239_1, &lit_grid_1239_1_count},
};

}  // namespace

// The edition number and grid count are set even for an unknown id, whereas _nigridef keeps its
// previous value then; grilleload zeroes it beforehand for that reason.
byte grilledef(const char* id) {
    _demonumero = 91;
    byte found = 0;
    for (const catagrille& g : catalogue) {
        if (!strugal(id, g.id)) continue;
        _nigridef = g.level;
        for (short i = 0; i < *g.count; i++) _ligridef.padd(decryprivu(g.lines[i]));
        found = 1;
        break;
    }
    _grinombre = 5;
    return found;
}

// s indexes _grilleram directly, so it must be a valid slot. An unknown id still resets
// _grafficher and _nigridef.
void grilleload(short s, const char* id) {
    _ligridef.clear();
    _nigridef = 0;
    _grafficher = 6;
    if (grilledef(id)) {
        clagripage& g = _grilleram[s];
        // decoupeligridef appends, so the slot's previous tokens have to go first.
        g.deflist.clear();
        g.setnom(id);
        for (lichavo::lichanode* p = _ligridef.head; p; p = p->next) decoupeligridef(p->text, g.deflist);
        g.metgrillenhexa();
        if (_nigridef > 0) g.setnidem(_nigridef);
        g.ajustepossicase();
    }
    _ligridef.clear();
}

// Fields "%75", "A", "#x", "%0", "B" add "A%75" and then "B". The suffix is local, so a level
// never carries over to the next line.
void decoupeligridef(const char* line, lichavo& list) {
    gstring buf, field, suffix;
    // Works on a copy because depilefrom takes each field off the front of the buffer until
    // nothing is left.
    buf.set(line);
    while (buf.text[0]) {
        field.depilefrom(buf.text);
        if (field.text[0] == '%')
            suffix.set(field.uqual("%0") ? "" : field.text);
        else if (field.text[0] != '#')
            list.padd(field.text, suffix.text);
    }
}

void nomgrinit() { _nomdegrinu.set(decryprivu(lit_gridnames)); }
