// The user parameter file (settings and saved play states) and the start-up defaults.
#pragma once

#include "foundation/basetypes.h"
#include "shell/appstate.h"
#include "shell/cellsizes.h"
#include "shell/platform.h"

class gstring;
class lichavo;

// The program's version, sub-version and scrambler version.
extern short _proversion;
extern short _sousversion;
extern short _vocryptaversion;
extern gstring _fidemopara;     // the file's name: the program's name + ".TXT", in the current directory
// The file stood at its name but could not be read at start-up: no save of this run may replace it.
extern byte _fidemoparanonlu;
extern byte _cavipozerini;      // right-click rule
extern lichavo _valuseram;      // entry n: play-state string of grid n, "" when none
extern lichavo _valjeuram;      // entry n: play state of grid n as left for another grid, "" when none
extern lichavo _liguser;        // "usr" lines, written back unchanged

void paramdefaut();             // the defaults that apply before the file is read
// Reads the file when it exists. One that stands there but does not open, or whose reading fails part-way,
// is tried again for about a second; then the player is told, and no save of this run replaces it.
void getparamuser();
byte ecriparamusernew();        // rewrites the whole file; 1 when written, else the old file stays as it was
// The "S" command after its question: Yes stores the play state of the grid in play and the play kept for
// the grids left, and rewrites the file; a failed write is told to the player. After a file that could not
// be read, no question: the player is told why nothing is saved. 1 when the file was written.
byte sauvegrillenjeu();
void memogrilluser(short n, const char* s);
void grilluserfromram(gstring& out, short n);
// The play of grid n kept as it was left, until it is loaded again or the run ends; "S" saves it.
void memojeugrille(short n, const char* s);
