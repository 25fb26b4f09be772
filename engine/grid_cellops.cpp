// Per-cell play operations (given flag, counts, solved test, candidate list, random picks),
// hexagon-list operations and the compact texts of paths and cell names.
#include "engine/grid.h"

#include "foundation/heapstr.h"
#include "foundation/scalars.h"
#include "foundation/shortcontainers.h"

#include <cstring>
#include <string>

// ---- cells ----

byte clagririvu::isautorisee(short cell, short v) { return (celltable[cell].valuposs & possivaleur(v)) != 0; }

void clagririvu::fixercase(short cell) { celltable[cell].fixed = 1; }

void clagririvu::defixercase(short cell) { celltable[cell].fixed = 0; }

void clagririvu::fixinverse(short cell) { celltable[cell].fixed = celltable[cell].fixed ? 0 : 1; }

short clagririvu::nombrevides() {
    short k = 0;
    for (short n = 1; n <= nbcells; n++)
        if (celltable[n].value <= 0) k++;
    return k;
}

short clagririvu::nombrefixes() {
    short k = 0;
    for (short n = 1; n <= nbcells; n++)
        if (celltable[n].fixed) k++;
    return k;
}

byte clagririvu::cestfini() {
    for (short n = 1; n <= nbcells; n++)
        if (celltable[n].value == 0) return 0;
    return 1;
}

void clagririvu::retourafixe() {
    for (short n = 1; n <= nbcells; n++)
        if (!celltable[n].fixed) celltable[n].value = 0;
}

unsigned short* clagririvu::possitabladr(short cell) { return &celltable[cell].valuposs; }

byte clagririvu::setvalupossmod(short cell, short m) {
    if (celltable[cell].valuposs == (unsigned short)m) return 0;
    celltable[cell].valuposs = (unsigned short)m;
    return 1;
}

char* clagririvu::possiliste(short cell) {
    flagfield bits(6);
    byte mask = (byte)(celltable[cell].valuposs & 63);
    return bits.xliste(&mask);
}

short clagririvu::casepeupossibles() {
    // The work array and the masks it ranks must exist before the search reads them.
    fautunetabledescases();
    fautunetabnuka();
    workview.setraztab(nbcells, nukatable1);
    short best = 10, count = 0;
    for (short i = 1; i <= nbcells; i++) {
        if (celltable[i].value > 0) continue;
        short k = nombrevaldansposs((short)(celltable[i].valuposs & 63));
        if (k == best) {
            workview.add(i);
            count++;
        } else if (k < best) {
            workview.raz();
            workview.add(i);
            count = 1;
            best = k;
        }
    }
    short result = 0;
    if (count > 0) {
        workview.setontab(count, nukatable1);
        workview.melanger();
        result = nukatable1[0];
    }
    workview.setontab(0, nullptr);
    return result;
}

void clagririvu::remplirunpremier() {
    // The hexagon records hold their cells only once built; without a complete hexagon there is nothing to fill.
    fautunetabledescases();
    fautunetablecasesdeshexas();
    if (nbcomplete < 1) return;
    short values[6];
    shortabunedim six;
    six.setontab(6, values);
    six.croissant(1);
    six.melanger();
    // Draws 1..nbcomplete-1; with a single complete hexagon the draw is 1.
    short r = (short)ybrandom(1, nbcomplete);
    for (short i = 0; i < 6; i++) {
        short c = hexatable[r].cells[i];
        if (c > 0) setcaseval(c, values[i]);
    }
}

// ---- hexagon-list operations ----

short clagririvu::yatilunhexa(const char* path) {
    if (!path || !*path) return 0;
    clavochemin normal;
    normal.setchemin(path);  // reading ignores the case of the letters
    gstring text;
    normal.givedecompacte(text);
    return numerodelhexa(text.adr());
}

void clagririvu::creatoukillhexa(short mode, const char* path) {
    if (!path || !*path) return;
    clavochemin normal;
    normal.setchemin(path);
    gstring text;
    normal.givedecompacte(text);
    short h = numerodelhexa(text.adr());
    setflag(bf_around, 0);
    switch (mode) {
    case 2:
        if (h != 0) return;
        tableauxkill();
        ajoutunhexa(text.adr());
        // The base lists must take the new hexagon in: its cells, the partial hexagons and the counts.
        setflag(bf_baselists, 0);
        break;
    case 8:
        if (h > 1) supprimunhexa(text.adr());
        return;
    case 9:
        if (h <= 1) return;
        supprimunhexa(text.adr());
        break;
    case 18:
        break;
    default:
        return;
    }
    completableaux();
    tabloversliste();
}

void clagririvu::diretabhexa() {}

void clagririvu::fixerjeu() {
    for (short n = 1; n <= nbcells; n++) celltable[n].fixed = celltable[n].value > 0 ? 1 : 0;
}

void clagririvu::generhexajeu(short mode) {
    videlivovumtotale();
    // Only the one-hexagon grid is built here; any other mode leaves the grid released and the program running.
    if (mode != 1) return;
    lichavo lines;
    lines.padd("X");
    setfromgrivecdef(lines);
    completableaux();
}

byte clagririvu::hexacontientval(short h, short v) {
    if (v <= 0) return 0;
    for (short i = 0; i < 6; i++) {
        short c = hexatable[h].cells[i];
        if (c > 0 && celltable[c].value == v) return 1;
    }
    return 0;
}

void clagririvu::gethexagoval(short h, short* values) {
    for (short i = 0; i < 6; i++) {
        short c = hexatable[h].cells[i];
        values[i] = c > 0 ? celltable[c].value : 0;
    }
}

short clagririvu::nombrevadansmasque(short m) { return (m >= 0 && m <= 63) ? nombrevaldansposs(m) : 0; }

// ---- compact texts ----

void clagririvu::decompaczotex(gstring& text, char letter, char fill) {
    const char* s = text.adr();
    std::string out;
    for (size_t k = 0; s[k]; k++) {
        if (s[k] == letter && s[k + 1] >= '1' && s[k + 1] <= '9') {
            out.append((size_t)(s[k + 1] - '0'), fill);
            k++;
        } else {
            out += s[k];
        }
    }
    text.set(out.c_str());
}

void clagririvu::compaczotex(char* buffer, char letter, char fill, char single) {
    if (!buffer) return;
    std::string out;
    for (size_t k = 0; buffer[k];) {
        if (buffer[k] != letter) {
            out += buffer[k++];
            continue;
        }
        size_t n = 0;
        while (buffer[k] == letter) n++, k++;
        while (n > 8) {
            out += fill;
            out += '9';
            n -= 9;
        }
        if (n > 1) {
            out += fill;
            out += (char)('0' + n);
        } else if (n == 1) {
            if ((signed char)single > 0) {
                out += single;
            } else {
                out += fill;
                out += '1';
            }
        }
    }
    // The caller's buffer holds the result (never longer than the text while single is above 0).
    std::memcpy(buffer, out.c_str(), out.size() + 1);
}

void clagririvu::compactechemexa(char* buffer) {
    for (char c = 'A'; c <= 'F'; c++) compaczotex(buffer, c, c, c);
}

void clagririvu::compactricase(char* buffer) {
    formecourte(buffer);
    compactechemexa(buffer);
}

void clagririvu::decompactechemexa(gstring& text) {
    for (char c = 'A'; c <= 'F'; c++) decompaczotex(text, c, c);
}

void clagririvu::decompactricase(gstring& text, short mode) {
    decompactechemexa(text);
    if (mode == 2) formelongue(text);
}
