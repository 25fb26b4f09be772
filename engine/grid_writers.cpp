// Writing a grid back as text: definition elements, grouped stored lines, grid-file lines and text pictures.
#include "engine/grid.h"

#include "engine/gridline.h"
#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/textsearch.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// Turns a grid's cell table and hexagon list back into text. recreegrivecdef writes one short
// element per valued cell and per complete hexagon, merges the pairs that share a path and refills
// deflines; pourfichier then groups those elements into headed lines. The text pictures take
// another path, from the cell table through condenserdebut, whose letters condensergrivide
// recodes. Both paths build the cell table on demand before reading it. The remaining functions
// code, decode and split single elements. The flag below is shared by all grids and flips inside
// securimax.
byte _securigo = 1;

namespace {

const int klinewidth = 80;     // stored lines
const int kplainwidth = 60;    // plain joined lines

// The writers read the cell table; a grid whose table was never built gets it here, with its givens.
void fautcasesecrire(clagririvu& g) {
    if (g.flag(clagririvu::bf_celltable)) return;
    g.fautunetabledescases();
    g.fautvalfixentables();
}

std::vector<std::string> textsof(const lichavo& list) {
    std::vector<std::string> out;
    for (lichavo::lichanode* p = list.head; p; p = p->next) out.emplace_back(p->text);
    return out;
}

void appendall(lichavo& list, const std::vector<std::string>& texts) {
    for (const std::string& t : texts) list.padd(t.c_str());
}

// 1-based position of the first occurrence of w in s, ASCII case ignored; 0 when absent.
size_t foldfind(const std::string& s, const char* w) {
    short k = potrouvumot(s.c_str(), w);
    return k > 0 ? (size_t)k : 0;
}

// A path with its repeat digits written out: a letter followed by d (1..9) becomes d such letters.
std::string decompacte(const std::string& path) {
    std::string out;
    // "A2B" gives "AAB". The extra k++ steps over the consumed digit; a digit with no letter just
    // before it, or a 0, is copied unchanged, so "A23" gives "AA3".
    for (size_t k = 0; k < path.size(); k++) {
        char c = path[k];
        bool letter = c >= 'A' && c <= 'F';
        if (letter && k + 1 < path.size() && path[k + 1] >= '1' && path[k + 1] <= '9') {
            out.append((size_t)(path[k + 1] - '0'), c);
            k++;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// ---- definition elements ----

void clagririvu::recreegrivecdef(lichavo& list) {
    (void)list;
    fautbasexhaustive();
    fautcasesecrire(*this);
    lichavo scratch;
    clagridefiligne element;
    gstring name, text;
    for (short i = 1; i <= nbcells; i++) {
        const structcase& c = celltable[i];
        // The cell's own value wins over defvalue; a cell with neither gets no element at all.
        short w = c.value >= 1 ? c.value : c.defvalue;
        if (w < 1) continue;
        name.set(nomcase(i));
        element.clear();
        element.cell = 1;
        // The orientation has to be read before the next two lines strip the suffix, which leaves
        // the bare path in name.
        element.orientationAB = potrouvumot(name.adr(), ":AB") > 0 ? 1 : 0;
        name.replaceone(":AB", "");
        name.replaceone(":AF", "");
        element.pathText.set(name.adr());
        element.setchemin(name.adr());
        element.value = w;
        element.altValueLetter = c.fixed;
        // givelignecourt writes values as P to U whatever altValueLetter holds, so the fixed mark
        // reaches the text through this status: fixed 1 with a value of its own gives 3, written
        // as 'M'.
        element.status = (short)(c.fixed + (c.value >= 1 ? 2 : 0));
        element.number = c.levelcode;
        element.givelignecourt(text);
        scratch.padd(text.adr());
    }
    // Only the first nbcomplete entries of livovum become hexagon elements, or fewer when the list
    // is shorter.
    short hexas = livovum.effectif() < nbcomplete ? livovum.effectif() : nbcomplete;
    short i = 0;
    for (lichavo::lichanode* p = livovum.head; p && i < hexas; p = p->next, i++) {
        element.clear();
        element.pathText.set(p->text);
        element.setchemin(p->text);
        element.hexagon = 1;
        element.givelignecourt(text);
        scratch.padd(text.adr());
    }
    regroupeleshexas(scratch);
    deflines.clear();
    while (scratch.notempty()) deflines.zadd(scratch.pop());
}

void clagririvu::tabloversliste() {
    lichavo scratch;
    // The argument only satisfies the signature; recreegrivecdef ignores it and leaves its result
    // in deflines.
    recreegrivecdef(scratch);
}

void clagririvu::regroupeleshexas(lichavo& list) {
    clagridefiligne hexa, other;
    gstring text;
    // Runs from the end because kill(a) shifts the elements behind position a, which have already
    // been handled. A hexagon "XABC" and a cell "ABCVQL" become the single element "XABCVQL"; a
    // hexagon without a matching cell keeps its own line.
    for (short a = list.effectif(); a >= 1; a--) {
        const char* at = list.adr(a);
        hexa.setfromlignecond(at);
        if (!hexa.hexaseul()) continue;
        const char* p = sansblancsdeb(at);
        if (*p == 'X' || *p == 'x') p++;
        // Copied out of the list, since the text is still needed while the list is searched.
        std::string prefix(p);
        short j = 1;
        for (lichavo::lichanode* q = list.head; q; q = q->next, j++) {
            if (!debuli(q->text, prefix.c_str())) continue;
            other.setfromlignecond(q->text);
            // The prefix test alone is too weak, because "AB" also begins "ABC"; the parsed paths
            // must be equal and the line must describe a cell.
            if (!other.cell || !strugal(other.pathText.adr(), hexa.pathText.adr())) continue;
            other.hexagon = 1;
            other.givelignecourt(text);
            list.modif(j, text.adr());
            list.kill(a);
            break;
        }
    }
    list.trialpha();
}

// ---- grouped stored lines ----

void clagririvu::parligne(lichavo& list) {
    static const char* const groups[7] = {"%120", "%100", "%95", "%90", "%85", "%80", "%75"};
    std::vector<std::string> items = textsof(list);
    std::vector<std::string> lines;   // the work list of group lines
    std::string ung;
    byte pending = gspwanted;
    for (const char* g : groups) {
        std::string cur;
        // Backwards, so that erasing element i leaves the positions still to visit unchanged.
        // Elements without '%' all leave during the first group's pass, into the "%0," line.
        for (size_t i = items.size(); i-- > 0;) {
            std::string t = items[i];
            if (t.find('%') != std::string::npos) {
                size_t k = foldfind(t, g);
                if (k > 0) {
                    if (cur.empty()) cur = std::string(g) + ",";
                    // k is 1-based, so this keeps what stands before the group mark; the mark
                    // itself is now carried once by the head of the line.
                    t.resize(k - 1);
                    cur += t + ",";
                    items.erase(items.begin() + (std::ptrdiff_t)i);
                    // GSP is written at most once per call, behind the first element that lands in
                    // a percent group.
                    if (pending) {
                        cur += "GSP,";
                        pending = 0;
                    }
                }
            } else {
                if (ung.empty()) ung = "%0,";
                ung += t + ",";
                items.erase(items.begin() + (std::ptrdiff_t)i);
            }
            // The length is tested after adding, so a line can end somewhat over klinewidth.
            // Reaching i == 0 flushes the unfinished line, as the next group starts with a new
            // one.
            if ((int)cur.size() > klinewidth || (i == 0 && !cur.empty())) {
                lines.push_back(cur);
                cur.clear();
            }
            if ((int)ung.size() > klinewidth || (i == 0 && !ung.empty())) {
                lines.push_back(ung);
                ung.clear();
            }
        }
    }

    // Packing: the longest line takes the longest other line that still fits beside it.
    std::vector<std::string> out = items;
    // Each round either joins two lines or sets one aside, so the loop ends. With lengths 50, 30
    // and 20, the 50 takes the 30, the resulting 80 has no room left and is set aside, and the 20
    // is added after the loop.
    while (lines.size() > 1) {
        size_t longest = 0;
        for (size_t k = 1; k < lines.size(); k++)
            if (lines[k].size() > lines[longest].size()) longest = k;
        std::string s = lines[longest];
        lines.erase(lines.begin() + (std::ptrdiff_t)longest);
        // Negative for a line already over the width. The comparison below casts sizes to int for
        // that reason; an unsigned one would make everything fit.
        int room = klinewidth - (int)s.size();
        size_t best = lines.size();
        for (size_t k = 0; k < lines.size(); k++)
            if ((int)lines[k].size() <= room && (best == lines.size() || lines[k].size() > lines[best].size()))
                best = k;
        if (best < lines.size()) {
            s += lines[best];
            lines.erase(lines.begin() + (std::ptrdiff_t)best);
            lines.push_back(s);
        } else {
            out.push_back(s);
        }
    }
    out.insert(out.end(), lines.begin(), lines.end());
    list.clear();
    appendall(list, out);
    list.trialpha();
}

void clagririvu::regroupenlignes(lichavo& list) {
    std::vector<std::string> items = textsof(list);
    list.clear();
    std::string cur;
    for (const std::string& e : items) {
        // Tested before adding, so a line closes only once it has passed kplainwidth and the
        // element that passed it stays on it.
        if ((int)cur.size() > kplainwidth) {
            list.padd(cur.c_str());
            cur.clear();
        }
        cur += e + ",";
    }
    if (!cur.empty()) list.padd(cur.c_str());
}

void clagririvu::pourfichier(const char* name, lichavo& out) {
    std::string head = std::string("D,") + (name ? name : "") + ",";
    out.padd(head.c_str(), "-");
    // Must come before deflines is read, as it rebuilds that list from the current cell table.
    tabloversliste();
    lichavo scratch;
    scratch.mergekeep(deflines);
    // This entry has no '%', so parligne puts it in the "%0," group with the other unmarked
    // elements.
    scratch.padd("#", vi(wantedcode));
    parligne(scratch);
    while (scratch.notempty()) {
        char* line = scratch.pop();
        out.padd(head.c_str(), "K,", line);
        delete[] line;
    }
}

// ---- text pictures ----

void clagririvu::condenserdebut(lichavo& list) {
    fautbasexhaustive();
    fautcasesecrire(*this);
    calnulibase();
    // Negative dimensions count as zero; cast directly to size_t they would ask for an enormous
    // picture. Positions no cell claims stay 'X'.
    std::vector<std::string> rows((size_t)(nbrows > 0 ? nbrows : 0), std::string((size_t)(nbcolumns > 0 ? nbcolumns : 0), 'X'));
    for (short n = 1; n <= nbcells; n++) {
        const structcase& c = celltable[n];
        if (c.row < 1 || c.row > nbrows || c.column < 1 || c.column > nbcolumns) continue;
        char letter = 'A';
        // In ASCII 73 is 'I' and 79 is 'O', so values 1 to 6 become J to O when fixed and P to U
        // otherwise. A fixed 2 is 'K', a free 2 is 'Q', and 'A' remains for a cell without a
        // value.
        if (c.value >= 1 && c.value <= 6) letter = (char)((c.fixed ? 73 : 79) + c.value);
        rows[(size_t)c.row - 1][(size_t)c.column - 1] = letter;
    }
    list.clear();
    appendall(list, rows);
}

namespace {

char nextletter(char c) {
    c = c >= 'Z' ? 'A' : (char)(c + 1);
    if (c == 'I' || c == 'O') c++;
    return c;
}

}  // namespace

void clagririvu::condensergrivide(lichavo& list) {
    condenserdebut(list);
    short pool[13];
    workview.setontab(13, pool);
    char rolling = 'A';
    // Fills the pool with A to N without I, exactly 13 letters, and leaves rolling at 'P' for the
    // first refill.
    for (short k = 0; k < 13; k++) {
        workview.setval(k, rolling);
        rolling = nextletter(rolling);
    }
    std::vector<std::string> rows = textsof(list);
    for (std::string& row : rows) {
        std::string line;
        for (char c : row) {
            // The order of these tests matters: a letter drawn for an empty cell is appended
            // without being tested again, so a drawn 'J' does not turn into 1 and a drawn 'X' is
            // not dropped.
            if (c >= 'J' && c <= 'O') c = (char)('1' + (c - 'J'));
            if (c == 'X' || c == 'x') continue;
            if (c == 'A') {
                workview.melanger();
                c = (char)workview.pop();
                // The last slot is refilled after each draw, so the pool is back at 13 letters for
                // the next one.
                workview.setval(12, rolling);
                rolling = nextletter(rolling);
            }
            line += c;
        }
        row = line;
    }
    // The pool lives on this stack frame only.
    workview.setontab(0, nullptr);
    list.clear();
    appendall(list, rows);
}

// ---- element letters and fields ----

char clagririvu::valeurcodee(short value, short alt) {
    if (value < 1 || value > 6) return 0;
    // Value 3 gives 'L' with alt and 'R' without; valignecase reads the same two ranges back.
    return (char)((alt > 0 ? 'J' : 'P') + value - 1);
}

short clagririvu::valignecase(gstring& element, short mode) {
    // Works on a copy; element itself changes only in mode 4, which cuts it after the orientation.
    // Mode 1 returns the value, 2 the alt mark and 3 the cell number; a hexagon element gives 0 in
    // every mode.
    gstring copy;
    copy.set(element.adr());
    yballtrim(copy.adr());
    strmaju(copy.adr());
    formelongue(copy);
    const char* t = copy.adr();
    if (t[0] == 'X') mode = 0;
    const char* colon = std::strstr(t, ":A");
    if (mode == 3 || mode == 4) {
        std::string cut(t);
        if (colon) cut.resize(std::min(cut.size(), (size_t)(colon - t) + 3));
        if (mode == 4) {
            element.set(cut.c_str());
            return 0;
        }
        return numerodelacase(cut.c_str());
    }
    short value = 0, alt = 0;
    // Exactly one character must follow the orientation, otherwise value and alt stay 0.
    if (colon && (colon[2] == 'B' || colon[2] == 'F') && std::strlen(t) == (size_t)(colon - t) + 4) {
        char c = colon[3];
        if (c >= '1' && c <= '9') {
            value = (short)(c - '0');
            // 7, 8 and 9 stand for 1, 2 and 3, the reverse of the 6 that securimax adds.
            if (value > 6) value = (short)(value - 6);
            alt = 1;
        } else if (c >= 'J' && c <= 'O') {
            value = (short)(c - 'J' + 1);
            alt = 1;
        } else if (c >= 'P' && c <= 'U') {
            value = (short)(c - 'P' + 1);
        }
    }
    if (mode == 1) return value;
    if (mode == 2) return alt;
    return 0;
}

void clagririvu::decoupebrutca(gstring& text) {
    std::string t(text.adr());
    strmaju(&t[0]);
    size_t p = 0;
    while (p < t.size() && t[p] == ' ') p++;
    std::string out;
    // The first field is always present, "X" or "-". "xa2b:abp" comes out as "X,AAB,:AB,P,".
    if (p < t.size() && t[p] == 'X') {
        out = "X,";
        p++;
        while (p < t.size() && t[p] == ' ') p++;
    } else {
        out = "-,";
        p = 0;
    }
    size_t start = p;
    while (p < t.size() && ((t[p] >= 'A' && t[p] <= 'F') || (t[p] >= '1' && t[p] <= '9'))) p++;
    out += decompacte(t.substr(start, p - start)) + ",";
    if (p < t.size()) {
        start = p;
        while (p < t.size() && t[p] && std::strchr("VW:ABF", t[p])) p++;
        out += t.substr(start, p - start) + ",";
        // The two letter fields are added only when present, so the number of fields varies with
        // the element.
        if (p < t.size() && t[p] >= 'P' && t[p] <= 'U') out += std::string(1, t[p++]) + ",";
        if (p < t.size() && t[p] >= 'J' && t[p] <= 'O') out += std::string(1, t[p++]) + ",";
        out += t.substr(p);
    }
    text.set(out.c_str());
}

short clagririvu::securimax(short a) {
    if (a < 1 || a > 3) return a;
    // Calls with 1 to 3 alternate between a + 6 and a: starting from the initial flag, 1 gives 7,
    // then 1, then 7. Other numbers pass through without flipping the flag.
    short r = _securigo ? (short)(a + 6) : a;
    _securigo = _securigo ? 0 : 1;
    return r;
}
