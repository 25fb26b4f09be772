// The grid model: cells, hexagons, neighbour tables, play state, geometry, candidates and levels.
#pragma once

#include "foundation/basetypes.h"
#include "foundation/gstring.h"
#include "foundation/lichavo.h"
#include "foundation/paralivo.h"
#include "foundation/shortcontainers.h"
#include "engine/gridindex.h"
#include "engine/lattice.h"
#include "engine/vectors.h"

#include <string>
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
    gstring gridname;             // the grid's name (the built-in grid id), "" after clear
    structhexa* hexatable;        // hexagon table, rows 0..nbhexas: complete hexagons, then partial ones
    structcase* celltable;        // cell table, rows 0..nbcells, row n = cell number n
    short (*intertable)[10];      // intersection table: shared cells and the rest of two hexagons
    short (*pairtable1)[2];       // opposite-cell pairs across complete or partial hexagons
    short (*pairtable2)[2];       // opposite-cell pairs across complete hexagons only
    short (*pairtable)[2];        // the pair table in use: pairtable2 while gspinforce, else pairtable1
    short (*opposexttable)[4];    // outside-opposite table: an outside cell and the three cells across
    structvoi* voistable1;        // neighbour table 1: through complete and partial hexagons
    structvoi* voistable2;        // neighbour table 2: through complete hexagons only
    structvoi* voistable;         // the neighbour table in use: voistable2 while gspinforce, else voistable1
    short* nukatable1;            // first work array of the fewest-candidates search, nbcells shorts
    short* nukatable2;            // second work array of the same search
    pileshort nukastack;          // work stack of the same search
    clagravhexa maingeo;          // main geometry: lattice vectors at pixelsize, or the square layout
    clagravec smallgeo;           // small geometry: lattice vectors at about a third of pixelsize
    shortabunedim workview;       // a view the table builders attach to table rows in turn
    short nbcomplete;             // number of complete hexagons
    short nbpartial;              // number of partial hexagons
    short nbhexas;                // nbcomplete + nbpartial
    short nbcells;                // number of cells
    short nbpoints;               // number of lattice points of the cells
    short nbinter;                // rows of the intersection table
    short nbintercc;              // of them, rows from two complete hexagons
    short nbintercp;              // of them, rows from a complete and a partial hexagon
    short nbpairs1;               // rows of pairtable1
    short nbpairs2;               // rows of pairtable2
    short nbpairs;                // rows of the pair table in use
    short nbopposext;             // rows of the outside-opposite table
    short pixelsize;              // cell size in pixels, the main geometry's unit; 40 after clear
    short gridangle;              // grid angle in degrees; 0 after clear
    short wantedcode;             // wanted level code; 100 after clear
    short effectivecode;          // effective level code; 100 after clear
    short appliedcode;            // level code last applied to the cell table, 0 = none
    byte levelsettled;            // 1 once the levels have been settled
    short declassoffset;          // level offset from the difficulty computation, 0 to 3
    short nbrows;                 // largest row number of the cells
    short nbcolumns;              // largest column number of the cells
    short requestedlevel;         // requested level 1..7
    short effectivelevel;         // effective level 1..7, from the requested level and declassoffset
    short displayedlevel;         // displayed level 1..7, 0 until the levels are first settled
    int markoffsetsab[6][2];      // (dx, dy) from the centre of an ":AB" cell to its mark slots 1..6
    int markoffsetsaf[6][2];      // the same for ":AF" cells
    byte squaremode;              // cells drawn as squares on the rectangular layout
    byte candadjusted;            // candidate masks up to date (recomputation skipped); never set to 1
    byte twelverule;              // the twelve neighbour slots take part in elimination; 1 after clear
    byte gspwanted;               // neighbour table 2 wanted; nothing sets it
    byte gspinforce;              // gspwanted and no fill in progress: tables 2 in use
    lichavo deflines;             // definition lines rebuilt from the tables by the writers
    lichavo livovum;              // complete hexagon centres, decompact normal paths, sorted; "" always in
    lichavo livopartie;           // partial hexagon centres: points where 3 to 5 grid cells meet
    lichavo livotri;              // cell names in decompact normal form, sorted; position = cell number
    lichavo livopoint;            // lattice points (vertices) of the cells
    lichavo voislist1;            // per cell: its name, then its neighbours through any hexagon
    lichavo voislist2;            // per cell: its name, then its neighbours through complete hexagons
    lichavo segruns1;             // runs of the inner edges (spokes) of the complete hexagons
    lichavo segruns2;             // runs of the outline of the complete hexagons
    lichavo holecells;            // non-grid cells enclosed by the grid
    lichavo ringcells;            // non-grid cells of the ring around the grid
    paralivo givens;              // givens map: cell name = value,level code
    lichavo hexapairs;            // neighbouring hexagon pairs, "cc:" two complete, "cp:" complete and partial
    byte builtflags[19];          // the built flags, builtflags[k - 1] for flag k of the enum above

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

    // ---- grid_model.cpp: construction, settings, list access, records, lookups, older table code ----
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
    const char* nomcase(short n);        // item n of livotri, "" outside 1..count
    const char* nomhexa(short h);        // centre of hexagon h: livovum for 1..nbcomplete, then livopartie
    const char* nompoint(short n);       // item n of livopoint
    void indexeslost();                  // drops every list index (after an outside change of a list)
    short numerodelacase(const char* name);
    short numerodelhexa(const char* path);
    static byte triaplat(const char* name);
    byte triaplat(short n);
    void casevaluclear(short n);
    void casetoutclear(short n);
    short nombrevapossencase(short n);
    void veclitotableaux(short mode);
    void tableauxinit();
    void tableauxredim();
    void tableauxkill();
    void videtoucases();
    static void formecourte(gstring& text);
    static void formecourte(char* buffer);
    static void formelongue(gstring& text);
    void completableaux();

    // ---- grid_tables.cpp: derived lists and tables built on demand, editing steps they share ----
    void fautbasexhaustive();
    void videlivotri();
    void videlivopoint();
    void videlivopartie();
    void videlivovumtotale();
    void vidertoutsauflivovum();
    void fautunelivopoint();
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
    void killtablevoisidouble();
    void fautunetablevoisidouble();
    void creatablevoisidouble();
    void alimunetabvoidouble(structvoi* table, lichavo& list);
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
    void videvalcasentables();
    void zerovalcasentables();
    void mettrevalfixentables();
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
    void finmoderempli();
    void ajoutunhexa(const char* path);
    void supprimunhexa(const char* path);

    // ---- grid_build.cpp: building from definition lines ----
    void setfromgrivecdef(lichavo& lines);
    void controloppo(const char* label);

    // ---- grid_playstate.cpp: play-state string and the first-paint replay ----
    void injecterpossuval();
    void debutdaffichagrille();
    void getactudata(short mode, gstring& out);
    void setactudatabis(const char* text);
    short getcurrentval(gstring& out);

    // ---- grid_geometry.cpp: positions in pixels, row and column numbers, captions ----
    void giveposipoint(const char* path, short& x, short& y);
    void giveposicase(const char* name, short& x, short& y);
    void giveposicarre(const char* name, short& x, short& y);
    static short positaconv(short kind, const char* path);
    void calnulibase();
    void calnulignuser();
    void ecricalignouv(gstring& out, byte flag, short n, const char* sep);

    // ---- grid_hittest.cpp: polygons, bounds, nearest items, pencil marks ----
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

    // ---- grid_cellops.cpp: per-cell play operations, hexagon-list operations, compact texts ----
    byte isautorisee(short cell, short v);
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
    short yatilunhexa(const char* path);
    void creatoukillhexa(short mode, const char* path);
    void diretabhexa();
    void fixerjeu();
    void generhexajeu(short mode);
    byte hexacontientval(short h, short v);
    void gethexagoval(short h, short* values);
    static short nombrevadansmasque(short m);
    static void decompaczotex(gstring& text, char letter, char fill);
    static void compaczotex(char* buffer, char letter, char fill, char single);
    static void compactechemexa(char* buffer);
    static void compactricase(char* buffer);
    static void decompactechemexa(gstring& text);
    static void decompactricase(gstring& text, short mode);

    // ---- grid_candidates.cpp: candidate masks and elimination ----
    void ajustepossicase();
    byte metencase(short cell, short v);
    byte metencasold(short cell, short v);
    byte interdicaval(short cell, short v);
    byte interdidouze(short cell, short v);
    byte interditrois(short cell, short v);
    byte interdiquinze(short cell, short v);
    void setcaseval(short cell, short v);
    void calcupositionsdouteux();

    // ---- grid_levels.cpp: difficulty levels and givens ----
    static short sixtocent(short level);
    static short centosix(short code);
    short fixenivoulu(short code);
    void bonsniveaux(short level);
    byte yaniveausept();
    byte yaleuboniveau();
    void fautappliquerniveau();
    void appliquerniveau();
    short setniveau(short code);
    void declassecalc();
    static void texteniv(gstring& number, gstring& french, gstring& english, short level);
    short libniveaubis(gstring& out, short kind, byte flag);
    void memodef(short code);
    void raznidef();
    void isolement();
    void eloignement();
    short casisolee();

    // ---- grid_editing.cpp: hexagon editing, grid transforms and fill modes ----
    void modifunhexa(short n, const char* shift);
    void supprimetroishexas(short cell);
    void modifdelalivovum();
    void transfogrille(short code, const char* shift);   // 21 shift, 22 half turn, 24 turn, 25/26 mirrors
    void transfogrille(short code);
    void nouvhexadepart(short n);
    void debutmoderempli();
    void debutmodecalnumeros();

    // ---- grid_writers.cpp: definition-text writers ----
    void recreegrivecdef(lichavo& list);          // deflines rebuilt from the tables; list unused
    void tabloversliste();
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

    // ---- accessors, defined here (no range checks) ----
    byte flag(short k) const { return builtflags[k - 1]; }
    void setflag(short k, byte v) { builtflags[k - 1] = v; }
    byte casestfixe(short n) { return celltable[n].fixed; }
    byte casestvide(short n) { return celltable[n].value <= 0; }
    byte casenonvide(short n) { return celltable[n].value > 0; }
    short getcaseval(short n) { return celltable[n].value; }
    unsigned short getvaluposs(short n) { return celltable[n].valuposs; }
    void setvaluposs(short n, short m) { celltable[n].valuposs = (unsigned short)m; }
    short getcacentrix(short n) { return celltable[n].centrex; }
    short getcacentry(short n) { return celltable[n].centrey; }
    short gethexacentrix(short h) { return hexatable[h].centrex; }
    short gethexacentry(short h) { return hexatable[h].centrey; }
    short casevoisine(short n, short k) { return voistable[n].voisins[k]; }
    short casevoisine(const structvoi& row, short k) { return row.voisins[k]; }
    short casopposee(short n, short k) { return voistable[n].opposees[k]; }

    // ---- hooks without effect, defined here ----
    void videtablhexasdescases() {}
    void inscriphexasdescases() {}
    void fautunetablhexasdescases() {}
    void dirextensionflags(const char* label) { (void)label; }
    void rangehexago(const char* path) { (void)path; }
    void listelistes() {}
    void tracerfixes() {}
    void chargelistablo(lichavo& list) { (void)list; }
    void direnidef() {}
    void yakadire(const char* a) { (void)a; }
    void yakadire(const char* a, const char* b) { (void)a, (void)b; }
    void yakadire(const char* a, const char* b, const char* c) { (void)a, (void)b, (void)c; }
    void direlivoppel(const char* text, const lichavo& list) { (void)text, (void)list; }
    void debutmodecreagrivide() {}
    void diquoi(const char* a) { (void)a; }
    void diquoi(const char* a, const char* b) { (void)a, (void)b; }
    void diquoi(const char* a, const char* b, const char* c) { (void)a, (void)b, (void)c; }
};

// ---- globals and free functions, by the file that defines them ----

// grid_tables.cpp: set by a fill in progress; no operation sets it (neighbour table 1 stays in use).
extern byte _remplissencours;
// grid_tables.cpp: list helpers shared by the grid builders: the list order of sort mode 0 (bytes after
// folding a..z, unsigned, a shorter text first) and a linear-time replacement of a list's elements.
bool grifoldless(const std::string& x, const std::string& y);
// Stable sort in that order, each text folded once.
void grifoldsort(std::vector<std::string>& texts);
void griecrireliste(lichavo& list, const std::vector<std::string>& texts);

// grid_playstate.cpp: pending play-state lines replayed at the first paint, shared by all grids.
extern lichavo _listepossuval;
// grid_playstate.cpp: suppresses the first-paint preparation; no operation sets it.
extern byte _integralencours;

// grid_candidates.cpp: candidate-mask lookup tables, built once at start-up, and their readers.
extern short _masquevaleur[7];
extern short _masquevalinv[7];
extern byte _nbrevadansposs[64];
extern byte _valestdansposs[7 * 64];
extern byte _interdimini;
extern byte _gspstrict;
void votabrapidite();
void globinitvocalcul();
short possivaleur(short v);
short possivalinv(short v);
byte yavaldansposs(short v, short m);
short nombrevaldansposs(short m);

// grid_editing.cpp: suppresses the fill-mode tables; no operation sets it.
extern byte _dediabolisencours;
// grid_editing.cpp: pads text with blanks to column - 1 characters, then appends mark (which thus starts
// at column).
void colomarque(gstring& text, short column, const char* mark);

// grid_writers.cpp: alternates the results of securimax; starts at 1.
extern byte _securigo;
