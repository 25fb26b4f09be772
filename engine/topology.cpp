// Lattice topology: relative tables built by turning seed names, and one-point or one-cell relations.
#include "engine/topology.h"

#include <cstring>

#include "engine/cells.h"
#include "engine/lattice.h"
#include "foundation/lichavo.h"
#include "foundation/textsearch.h"

char _xtroissommetscab[] = "%,A,B";
char _xtroissommetscaf[] = "%,A,F";
char _xtroiscasevoisicab[] = ":AF,B:AF,C:AF";
char _xtroiscasevoisicaf[] = ":AB,E:AB,F:AB";

gstring _sixcasesdunhexa;
gstring _sixcasopposhexa;
gstring _sixcasopposgspvo;
gstring _douzevoisinescasab;
gstring _douzevoisinescasaf;
gstring _sixvoisineshexapcote;
gstring _douzevoisineshexapsommet;
gstring _dixhuitvoisineshexa;
gstring _sixsegminternes;
gstring _sixsegmexternes;

namespace {

byte _topobuilt = 0;

// Calls fn(item) for every comma field of a list text (a final comma opens no field).
template <class Fn>
void foreachitem(const char* list, Fn fn) {
    gstring item;
    const char* p = list;
    while (*p) {
        const char* comma = std::strchr(p, ',');
        size_t n = comma ? (size_t)(comma - p) : std::strlen(p);
        item.setarea((short)n);
        std::memcpy(item.adr(), p, n);
        item.adr()[n] = 0;
        fn(item.adr());
        if (!comma) break;
        p = comma + 1;
    }
}

// The point of a cell name: the name without its last three characters (":AB" or ":AF").
void cellpoint(gstring& out, const char* cell) {
    size_t n = std::strlen(cell);
    out.set(cell);
    if (n >= 3) out.adr()[n - 3] = 0;
    else out.adr()[0] = 0;
}

byte isab(const char* cell) {
    size_t n = std::strlen(cell);
    return n >= 3 && strugal(cell + n - 3, ":AB") ? 1 : 0;
}

// out = every item of rel written after base and normalised as a cell, each followed by ",".
void relativecells(gstring& out, const char* base, const char* rel) {
    gstring joined, normal;
    out.clear();
    foreachitem(rel, [&](const char* item) {
        joined.set(base, item);
        chemieuxcasedec(normal, joined.adr());
        out.cat(normal.adr(), ",");
    });
}

// Turns a name by 60 degrees and brings it back to its cell (or segment) normal form.
void turnnormal(gstring& name, byte segment) {
    gstring normal;
    vorotagausoixante(name.adr());
    if (segment) chemieuxsegdec(normal, name.adr());
    else chemieuxcasedec(normal, name.adr());
    name.gset(normal);
}

// Six names from a seed, each the one before turned by 60 degrees.
void sixturns(gstring& out, const char* seed, byte segment) {
    gstring cur;
    cur.set(seed);
    out.clear();
    for (int k = 0; k < 6; k++) {
        out.cat(cur.adr(), ",");
        turnnormal(cur, segment);
    }
}

// Pairs of names turned together: first, second, first turned, second turned, ...
void pairturns(gstring& out, const char* a, const char* b, int times) {
    gstring x, y;
    x.set(a);
    y.set(b);
    out.clear();
    for (int k = 0; k < times; k++) {
        out.cat(x.adr(), ",", y.adr());
        out.cat(",");
        turnnormal(x, 0);
        turnnormal(y, 0);
    }
}

void removepercent(char* seed) {
    char* p = std::strchr(seed, '%');
    if (p) std::memmove(p, p + 1, std::strlen(p + 1) + 1);
}

}  // namespace

void topochainesdebase() {
    if (_topobuilt) return;
    _topobuilt = 1;
    removepercent(_xtroissommetscab);
    removepercent(_xtroissommetscaf);

    sixturns(_sixcasesdunhexa, ":AB", 0);
    pairturns(_sixcasopposhexa, "C:AB", "E:AF", 3);

    gstring groups, work, normal, field;
    groups.set("C:AB,E:AF,B,C,E,F,");
    _sixcasopposgspvo.clear();
    for (int k = 0; k < 3; k++) {
        work.gset(groups);
        for (int j = 0; j < 6; j++) {
            field.depilefrom(work.adr());
            if (j < 2) {
                chemieuxcasedec(normal, field.adr());
                _sixcasopposgspvo.cat(normal.adr(), ",");
            } else {
                _sixcasopposgspvo.cat(field.adr(), ",");
            }
        }
        vorotagausoixante(groups.adr());
    }

    topopreparedouzevoicase(_douzevoisinescasab, ":AB");
    topopreparedouzevoicase(_douzevoisinescasaf, ":AF");
    sixturns(_sixvoisineshexapcote, "B:AF", 0);
    pairturns(_douzevoisineshexapsommet, "A:AB", "A:AF", 6);
    _dixhuitvoisineshexa.set(_sixvoisineshexapcote.adr(), _douzevoisineshexapsommet.adr());
    sixturns(_sixsegminternes, ":A", 1);
    sixturns(_sixsegmexternes, "C:A", 1);
}

// The library's own start-up step belongs to the start-up module; this chain adds the tables.
void globinitrivutopo() { topochainesdebase(); }

void topocasespotcethexa(gstring& out, const char* point) {
    relativecells(out, point, _sixcasesdunhexa.adr());
}

short nbrecasesreelleshexa(const char* point, const lichavo& cells) {
    gstring six;
    short n = 0;
    topocasespotcethexa(six, point);
    foreachitem(six.adr(), [&](const char* cell) {
        if (cells.trouvexact(cell) > 0) n++;
    });
    return n;
}

void topovoisinspotcethexa(gstring& out, const char* point) {
    relativecells(out, point, "A,B,C,D,E,F,");
}

void topovoisinsreelshexa(lichavo& list, const lichavo& points, const char* point) {
    gstring six;
    list.clear();
    topovoisinspotcethexa(six, point);
    foreachitem(six.adr(), [&](const char* p) {
        if (points.trouvexact(p) > 0) list.padd(p);
    });
}

void topogivetroispointscase(gstring& out, const char* cell) {
    gstring p;
    cellpoint(p, cell);
    relativecells(out, p.adr(), isab(cell) ? _xtroissommetscab : _xtroissommetscaf);
}

void topogivetroisvoisicase(gstring& out, const char* cell) {
    gstring p;
    cellpoint(p, cell);
    relativecells(out, p.adr(), isab(cell) ? _xtroiscasevoisicab : _xtroiscasevoisicaf);
}

void topopreparedouzevoicase(gstring& out, const char* cell) {
    gstring vertices, six, self;
    lichavo around;
    topogivetroispointscase(vertices, cell);
    foreachitem(vertices.adr(), [&](const char* v) {
        topocasespotcethexa(six, v);
        foreachitem(six.adr(), [&](const char* c) { around.padd(c); });
    });
    around.trikilldoubles();
    chemieuxcasedec(self, cell);
    around.kill(around.trouvexact(self.adr()));
    around.movetogstring(out);
}

void topogivedouzevoisicase(gstring& out, const char* cell) {
    gstring p;
    cellpoint(p, cell);
    relativecells(out, p.adr(), isab(cell) ? _douzevoisinescasab.adr() : _douzevoisinescasaf.adr());
}

short topodistanseg(const char* name, const char* letters) {
    _topochemin.setchemin(name);
    short total = 0;
    for (const char* l = letters; *l; l++) {
        char c = carmaju(*l);
        if (c >= 'A' && c <= 'F') total = (short)(total + _topochemin.count[c - 'A']);
    }
    return total;
}

// Declass value: 3 when no centre has more than three neighbouring centres, 0 when one has six.
short clavochemin::valeurdeclasst(const lichavo& centres) {
    lichavo compact;
    gstring text;
    for (lichavo::lichanode* n = centres.head; n; n = n->next) {
        setchemin(n->text);
        givecompacte(text);
        compact.padd(text.adr());
    }
    short most = 0;
    static const char* const letters[6] = {"A", "B", "C", "D", "E", "F"};
    gstring joined;
    for (lichavo::lichanode* n = compact.head; n; n = n->next) {
        short k = 0;
        for (int d = 0; d < 6; d++) {
            joined.set(n->text, letters[d]);
            setchemin(joined.adr());
            givecompacte(text);
            if (compact.trouvexact(text.adr()) > 0) k++;
        }
        if (k > most) most = k;
    }
    short r = (short)(6 - most);
    return r < 3 ? r : 3;
}
