// The grid model: cells, hexagons, neighbour tables, play state, geometry, candidates and levels.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/paralivo.h"
#include "foundation/shortcontainers.h"
#include "engine/lattice.h"
#include "engine/vectors.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// One cell of the cell table (row n = cell number n, row 0 unused and empty).
struct structcase {
    short centrex;            // centre in grid pixels, y up; 0 until the centres are built
    short centrey;
    short row;                // 1 for the top row, growing downward
    short column;             // 1 for the leftmost, one column per half edge
    short rowcolumn;          // position in the row (equal to column unless renumbered)
    short value;              // 1..6, 0 = empty
    unsigned short valuposs;  // candidate mask, bit v-1 for value v
    unsigned short possuser;  // pencil-mark mask, bit v-1 for mark v
    short workscore;          // work value of the scoring operations
    byte fixed;               // 1 while the cell shows a given
    short defvalue;           // value defined by the givens map, 0 = none
    short levelcode;          // level code of that value, 0 = none
};

// One hexagon of the hexagon table: complete hexagons first, then the partial ones.
struct structhexa {
    short cells[6];           // cell numbers, 0 = none; a partial hexagon lists its present cells first
    short nbhexcells;
    short centrex;            // centre point in grid pixels, 0 until the centres are built
    short centrey;
};

// Neighbour record: one row per cell (rows 0..nbcells; row 0 stays zero).
struct structvoi {
    short voisins[12];        // cells sharing a complete or partial hexagon with the cell, 0 = empty
    short opposees[3];        // cells opposite the cell across a hexagon, 0 = empty
};

// Bounding rectangle of the cell centres in grid pixels (y up: top is the larger value).
// Same member order as the system rectangle, so the shell can copy it field by field.
struct gricadre {
    int left;
    int top;
    int right;
    int bottom;
};

// Name-to-number index over one string list of the grid: texts in list order and a
// case-insensitive hash from text to 1-based position (the first one for repeated texts).
// It holds pointers into the list's element texts, so it is rebuilt after every change of the list.
struct grilistindex {
    std::vector<const char*> items;   // items[n - 1] = element n
    std::vector<uint64_t> hashes;     // of each item, ASCII case folded
    std::vector<uint32_t> lengths;    // of each item
    std::vector<uint32_t> slots;      // open addressing over the hashes: item index + 1, 0 empty
    byte valid = 0;
    unsigned stamp = 0;               // changes at every rebuild and reset, in every index

    void rebuild(lichavo& list);      // from the list's current elements
    void reset();                     // forget everything (valid 0)
    short find(const char* text) const;           // 1-based position, 0 when absent
    short find(const char* text, size_t n) const; // the same for the n characters at text
    const char* item(short n) const;               // element n, "" outside 1..count
    short count() const { return (short)items.size(); }
};

// Items by pixel position in square buckets, for nearest-item searches that give the same item as a
// scan in number order: the first at the smallest Manhattan distance, none beyond the limit.
struct grinearindex {
    unsigned built = 0;               // the generation of the positions it holds, 0 when none
    int x0 = 0, y0 = 0, side = 1, nx = 0, ny = 0;
    std::vector<int> xs, ys;          // position of item k at [k - 1]
    std::vector<int> start;           // bucket b holds ids[start[b] .. start[b + 1])
    std::vector<short> ids;           // item numbers, ascending within a bucket

    void build(const std::vector<int>& x, const std::vector<int>& y, int bucketside, unsigned generation);
    short nearest(int x, int y, int limit) const;
};

class clagririvu : public clavochemin {
public:
    // Numbers of the built flags (builtflags[k - 1] is flag k).
    enum {
        bf_hexcells = 1,      // hexagon records hold their cells
        bf_centres = 2,       // cell and hexagon centres stored
        bf_around = 3,        // holecells and ringcells built
        bf_segruns = 4,       // segruns1 and segruns2 built
        bf_voislists = 5,     // voislist1 and voislist2 built
        bf_hexapairs = 6,     // hexapairs built
        bf_givens = 7,        // the grid has givens
        bf_baselists = 8,     // livotri, livovum and livopartie complete
        bf_points = 9,        // livopoint built
        bf_voistables = 10,   // voistable1 and voistable2 allocated
        bf_celltable = 11,    // cell table exists
        bf_hexatable = 12,    // hexagon table exists
        bf_pairtables = 13,   // pair tables exist
        bf_opposext = 14,     // outside-opposite table exists
        bf_opposees = 15,     // opposees slots filled
        bf_voisins = 16,      // voisins slots filled
        bf_intertable = 17,   // intersection table exists
        bf_nuka = 18,         // fewest-candidates work arrays exist
        bf_givenscopied = 19  // givens copied into the cell table
    };

    // ---- fields ----
    gstring gridname;
    structhexa* hexatable;
    structcase* celltable;
    short (*intertable)[10];
    short (*pairtable1)[2];
    short (*pairtable2)[2];
    short (*pairtable)[2];
    short (*opposexttable)[4];
    structvoi* voistable1;
    structvoi* voistable2;
    structvoi* voistable;
    short* nukatable1;
    short* nukatable2;
    pileshort nukastack;
    clagravhexa maingeo;
    clagravec smallgeo;
    shortabunedim workview;
    short nbcomplete;
    short nbpartial;
    short nbhexas;
    short nbcells;
    short nbpoints;
    short nbinter;
    short nbintercc;
    short nbintercp;
    short nbpairs1;
    short nbpairs2;
    short nbpairs;
    short nbopposext;
    short pixelsize;
    short gridangle;
    short wantedcode;
    short effectivecode;
    short appliedcode;
    byte levelsettled;
    short declassoffset;
    short nbrows;
    short nbcolumns;
    short requestedlevel;
    short effectivelevel;
    short displayedlevel;
    int markoffsetsab[6][2];
    int markoffsetsaf[6][2];
    byte squaremode;
    byte candadjusted;
    byte twelverule;
    byte gspwanted;
    byte gspinforce;
    lichavo deflines;
    lichavo livovum;
    lichavo livopartie;
    lichavo livotri;
    lichavo livopoint;
    lichavo voislist1;
    lichavo voislist2;
    lichavo segruns1;
    lichavo segruns2;
    lichavo holecells;
    lichavo ringcells;
    paralivo givens;
    lichavo hexapairs;
    byte builtflags[19];

    // Indexes over the lists, kept beside them so that lookups and walks by position are
    // constant time; they never change what the lists hold. Each is valid while its list is
    // unchanged: every operation that changes a list drops the index (indexeslost) or rebuilds it.
    grilistindex idxtri;      // livotri
    grilistindex idxvum;      // livovum
    grilistindex idxpartie;   // livopartie
    grilistindex idxpoint;    // livopoint
    // Pixel positions of the points of idxpoint for the nearest-point search, with the index stamp
    // and the twelve direction offsets they were computed for.
    std::vector<int> pointxs, pointys;
    unsigned pointstamp = 0;
    short pointdirs[12] = {};
    // Bucket indexes of the stored centres and of the points. The centres change only through
    // metcoordentableaux, supprimecoordentableaux and casetoutclear, which move centresgen on.
    unsigned centresgen = 1;
    grinearindex nearcells, nearcomplete, nearpartial, nearpoints;

    // ---- construction, reset and settings ----
    clagririvu();
    ~clagririvu();
    clagririvu(const clagririvu&) = delete;
    clagririvu& operator=(const clagririvu&) = delete;
    void clear(short mode);
    void setnom(const char* name);
    void settaillepix(short size, byte square);
    void setangle(short a);
    void geretaille();
    clavochemin* vochemad();

    byte flag(short k) const { return builtflags[k - 1]; }
    void setflag(short k, byte v) { builtflags[k - 1] = v; }

    // ---- list access through the indexes ----
    const char* nomcase(short n);        // item n of livotri, "" outside 1..count
    const char* nomhexa(short h);        // centre of hexagon h: livovum for 1..nbcomplete, then livopartie
    const char* nompoint(short n);       // item n of livopoint
    void indexeslost();                  // drops every list index (after an outside change of a list)

    // ---- records ----
    void casevaluclear(short n);
    void casetoutclear(short n);

    // ---- accessors (no range checks) ----
    byte casestfixe(short n) { return celltable[n].fixed; }
    byte casestvide(short n) { return celltable[n].value <= 0; }
    byte casenonvide(short n) { return celltable[n].value > 0; }
    short getcaseval(short n) { return celltable[n].value; }
    unsigned short getvaluposs(short n) { return celltable[n].valuposs; }
    void setvaluposs(short n, short m) { celltable[n].valuposs = (unsigned short)m; }
    short nombrevapossencase(short n);
    short getcacentrix(short n) { return celltable[n].centrex; }
    short getcacentry(short n) { return celltable[n].centrey; }
    short gethexacentrix(short h) { return hexatable[h].centrex; }
    short gethexacentry(short h) { return hexatable[h].centrey; }
    short casevoisine(short n, short k) { return voistable[n].voisins[k]; }
    short casevoisine(const structvoi& row, short k) { return row.voisins[k]; }
    short casopposee(short n, short k) { return voistable[n].opposees[k]; }
    short numerodelacase(const char* name);
    short numerodelhexa(const char* path);
    static byte triaplat(const char* name);
    byte triaplat(short n);

    // ---- older table code ----
    void veclitotableaux(short mode);
    void tableauxinit();
    void tableauxredim();
    void tableauxkill();
    void videtoucases();
    static void formecourte(gstring& text);
    static void formecourte(char* buffer);
    static void formelongue(gstring& text);
    void completableaux();

    // ---- derived tables built on demand ----
    void fautbasexhaustive();
    void videlivotri();
    void videlivopartie();
    void videlivovumtotale();
    void fautunelivopoint();
    void videlivopoint();
    void fautunelistevoisidouble();
    void videlistevoisidouble();
    void fautunelisthexavoisins();
    void videlisthexavoisins();
    void fautdeslistesegtour();
    void videlisegmentour();
    void fautdeslistescasautour();
    void videlicasesautour();
    void fautunetablecommune();
    void creatablecommune();
    void killtablecommune();
    void fautunetablevoisidouble();
    void creatablevoisidouble();
    void alimunetabvoidouble(structvoi* table, lichavo& list);
    void killtablevoisidouble();
    void fautunetabledescases();
    void creatabledescasesvide();
    void killtabledescases();
    void fautunetabledeshexas();
    void creatabledeshexasvide();
    void killtabledeshexas();
    void fautunetablecasesdeshexas();
    void inscripcasesdeshexas();
    void videtablecasesdeshexas();
    void fautcoordentableaux();
    void metcoordentableaux();
    void supprimecoordentableaux();
    void fautvalfixentables();
    void mettrevalfixentables();
    void videvalcasentables();
    void zerovalcasentables();
    void listefixesfromtable();
    void videlivalcafixes();
    void fautunetabledeuxoppo();
    void creatabledeuxoppo();
    void killtabledeuxoppo();
    void fautunetabletroisoppo();
    void inscriptroiscasoppo();
    void videtroiscasoppo();
    void fautunetablopposext();
    void creatablecasopposext(lichavo& list);
    void killtablopposext();
    void fautunetabnuka();
    void creatabnuka();
    void killtabnuka();
    void fautunetablintersec();
    void creatablintersec();
    void killtablintersec();
    short gspcontexte();
    void vidertoutsauflivovum();
    void videtablhexasdescases() {}
    void inscriphexasdescases() {}
    void fautunetablhexasdescases() {}

    // ---- building from definition lines ----
    void setfromgrivecdef(lichavo& lines);
    void dirextensionflags(const char* label) { (void)label; }
    void controloppo(const char* label);

    // ---- play-state string (grid_playstate.cpp) ----
    void getactudata(short mode, gstring& out);
    void setactudatabis(const char* text);
    void injecterpossuval();
    void debutdaffichagrille();
    short getcurrentval(gstring& out);

    // ---- geometry, hit-testing and pencil marks (grid_geometry.cpp) ----
    void giveposipoint(const char* path, short& x, short& y);
    void giveposicase(const char* name, short& x, short& y);
    void giveposicarre(const char* name, short& x, short& y);
    short distancasepoint(const char* name, const char* path);
    short givetripoints(ybpoint* points, const char* name);
    short givecasepoints(short n, ybpoint* points);
    short givepthexapoints(short x, short y, ybpoint* points);
    void posicadremax(gricadre& rect);
    short caselargeur();
    short casehauteur();
    short hexaplusagauchex();
    short hexaplusenhauty();
    short caplusagauchex();
    short caplusenhauty();
    short caseproche(short x, short y);
    short hexaproche(short x, short y);
    short hexapartproche(short x, short y);
    short pointproche(short x, short y);
    short possiproche(short n, short x, short y);
    char* pointnouveau(short x, short y);
    void possinverse(short n, short v);
    void razpuser(short n);
    void razallpuser();
    byte yadespossusers();
    void givepossofuser(short n, short k, short& x, short& y);
    void calposipusertri();
    void calposipuserond();
    static short positaconv(short kind, const char* path);
    void calnulibase();
    void calnulignuser();
    void ecricalignouv(gstring& out, byte flag, short n, const char* sep);
    short yatilunhexa(const char* path);
    void creatoukillhexa(short mode, const char* path);
    void diretabhexa();
    void fixerjeu();
    void generhexajeu(short mode);
    byte hexacontientval(short h, short v);
    void gethexagoval(short h, short* values);
    static short nombrevadansmasque(short m);
    void rangehexago(const char* path) { (void)path; }
    void listelistes() {}
    static void decompaczotex(gstring& text, char letter, char fill);
    static void compaczotex(char* buffer, char letter, char fill, char single);
    static void compactechemexa(char* buffer);
    static void compactricase(char* buffer);
    static void decompactechemexa(gstring& text);
    static void decompactricase(gstring& text, short mode);

    // ---- candidate masks and elimination (grid_candidates.cpp) ----
    void ajustepossicase();
    byte metencase(short cell, short v);
    byte metencasold(short cell, short v);
    byte interdicaval(short cell, short v);
    byte interdidouze(short cell, short v);
    byte interditrois(short cell, short v);
    byte interdiquinze(short cell, short v);
    byte isautorisee(short cell, short v);
    void setcaseval(short cell, short v);
    void fixercase(short cell);
    void defixercase(short cell);
    void fixinverse(short cell);
    short nombrevides();
    short nombrefixes();
    byte cestfini();
    void retourafixe();
    unsigned short* possitabladr(short cell);
    byte setvalupossmod(short cell, short m);
    char* possiliste(short cell);
    short casepeupossibles();
    void remplirunpremier();
    void tracerfixes() {}
    void calcupositionsdouteux();

    // ---- difficulty levels and givens ----
    short fixenivoulu(short code);
    void bonsniveaux(short level);
    byte yaleuboniveau();
    void fautappliquerniveau();
    void appliquerniveau();
    short setniveau(short code);
    byte yaniveausept();
    void declassecalc();
    static short sixtocent(short level);
    static short centosix(short code);
    static void texteniv(gstring& number, gstring& french, gstring& english, short level);
    short libniveaubis(gstring& out, short kind, byte flag);
    void memodef(short code);
    void raznidef();
    void isolement();
    void eloignement();
    short casisolee();

    // ---- editing steps that the table code and the hexagon editor use ----
    void finmoderempli();
    void ajoutunhexa(const char* path);
    void supprimunhexa(const char* path);
    void tabloversliste();

    // ---- definition-text writers (grid_writers.cpp) ----
    void recreegrivecdef(lichavo& list);          // deflines rebuilt from the tables; list unused
    static void regroupeleshexas(lichavo& list);
    void parligne(lichavo& list);                  // elements into grouped stored lines
    static void regroupenlignes(lichavo& list);    // comma-joined lines of about 60 characters
    void pourfichier(const char* name, lichavo& out);
    void condenserdebut(lichavo& list);
    void condensergrivide(lichavo& list);
    static char valeurcodee(short value, short alt);
    // Mode 4 rewrites element itself (a gstring, so the longer long form always fits).
    short valignecase(gstring& element, short mode);
    static void decoupebrutca(gstring& text);
    static short securimax(short a);
    void chargelistablo(lichavo& list) { (void)list; }
    void direnidef() {}
    void yakadire(const char* a) { (void)a; }
    void yakadire(const char* a, const char* b) { (void)a, (void)b; }
    void yakadire(const char* a, const char* b, const char* c) { (void)a, (void)b, (void)c; }
    void direlivoppel(const char* text, const lichavo& list) { (void)text, (void)list; }

    // ---- hexagon editing, grid transforms and fill modes (grid_editing.cpp) ----
    void modifunhexa(short n, const char* shift);
    void supprimetroishexas(short cell);
    void modifdelalivovum();
    void transfogrille(short code, const char* shift);   // 21 shift, 22 half turn, 24 turn, 25/26 mirrors
    void transfogrille(short code);
    void nouvhexadepart(short n);
    void debutmoderempli();
    void debutmodecalnumeros();
    void debutmodecreagrivide() {}
    void diquoi(const char* a) { (void)a; }
    void diquoi(const char* a, const char* b) { (void)a, (void)b; }
    void diquoi(const char* a, const char* b, const char* c) { (void)a, (void)b, (void)c; }
};

// Alternates the results of securimax; starts at 1 (grid_writers.cpp).
extern byte _securigo;
// Suppresses the fill-mode tables; no operation sets it (grid_editing.cpp).
extern byte _dediabolisencours;

// Pads text with blanks to column - 1 characters, then appends mark (which thus starts at column).
void colomarque(gstring& text, short column, const char* mark);

// Set by a fill in progress; no operation sets it (neighbour table 1 stays in use).
extern byte _remplissencours;

// Pending play-state lines replayed at the first paint, shared by all grids (grid_playstate.cpp).
extern lichavo _listepossuval;
// Suppresses the first-paint preparation; no operation sets it (grid_playstate.cpp).
extern byte _integralencours;

// Candidate-mask lookup tables, built once at start-up (grid_candidates.cpp).
extern short _masquevaleur[7];
extern short _masquevalinv[7];
extern byte _nbrevadansposs[64];
extern byte _valestdansposs[7 * 64];
extern byte _interdimini;
extern byte _gspstrict;

// List helpers shared by the grid builders: the list order of sort mode 0 (bytes after folding
// a..z, unsigned, a shorter text first) and a linear-time replacement of a list's elements.
bool grifoldless(const std::string& x, const std::string& y);
// Stable sort in that order, each text folded once.
void grifoldsort(std::vector<std::string>& texts);
void griecrireliste(lichavo& list, const std::vector<std::string>& texts);

void votabrapidite();
void globinitvocalcul();
short possivaleur(short v);
short possivalinv(short v);
byte yavaldansposs(short v, short m);
short nombrevaldansposs(short m);
