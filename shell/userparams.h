// The user parameter file (settings and saved play states) and the start-up defaults.
#pragma once

#include "foundation/basetypes.h"

class gstring;
class lichavo;

// Language of the messages and labels: 0 French, 1 English ("FR/EN" toggles it).
extern byte _globish;
// The chronometer is shown; the chosen cell size and its range.
extern byte _avechrono;
extern short _taillechoisie;
extern short _tacasemin;
extern short _tacasemax;
// The program's version, sub-version and scrambler version.
extern short _proversion;
extern short _sousversion;
extern short _vocryptaversion;
extern gstring _fidemopara;     // the file's name: the program's name + ".TXT", in the current directory
extern short _grillenjeu;       // the grid in play, 1.._grinombre
extern byte _cavipozerini;      // right-click rule
extern short _printaillepix;    // pixel size of the screen grid
extern lichavo _valuseram;      // entry n: play-state string of grid n, "" when none
extern lichavo _valjeuram;      // entry n: play state of grid n as left for another grid, "" when none
extern lichavo _liguser;        // "usr" lines, written back unchanged

void paramdefaut();             // the defaults that apply before the file is read
void getparamuser();            // reads the file when it exists
byte ecriparamusernew();        // rewrites the whole file; 1 when written, else the old file stays as it was
// The "S" command after its question: Yes stores the play state of the grid in play and the play kept for
// the grids left, and rewrites the file; a failed write is told to the player. 1 when the file was written.
byte sauvegrillenjeu();
// Platform step, replaceable by tests: tells the player that saving failed (an OK box; natively nothing).
extern void (*_avisechecsauve)(const char* text);
void avisechecsauvesortie(const char* text);
void memogrilluser(short n, const char* s);
void grilluserfromram(gstring& out, short n);
// The play of grid n kept as it was left, until it is loaded again or the run ends; "S" saves it.
void memojeugrille(short n, const char* s);
short taillenviron(short px);   // the allowed cell size nearest to px (a tie: the smaller)
void settailleprin(short px);
void settaillegrille(short g, short px);
