// Mouse cursors: the 32x32 masks of the game's own cursors, the choice of the cursor and the hourglass nesting.
#pragma once

#include "foundation/basetypes.h"

// AND and XOR planes, 4 bytes a row from the top, most significant bit leftmost.
extern const byte _flechif1and[128], _flechif2and[128], _flechif3and[128];
extern const byte _flechif4and[128], _flechif5and[128], _flechif6and[128];
// The XOR plane of the six digit arrows, one for all six.
extern const byte _flechifxor[128];
extern const byte (&_flechif1xor)[128], (&_flechif2xor)[128], (&_flechif3xor)[128];
extern const byte (&_flechif4xor)[128], (&_flechif5xor)[128], (&_flechif6xor)[128];
extern const byte _croixand[128], _croixxor[128], _bomband[128], _bombxor[128];
extern const byte _petithexand[128], _petithexxor[128];

// Cursor kinds.
enum {
    cu_fleche = 0,   // system arrow
    cu_sablier = 7,  // system hourglass
    cu_croix = 8,    // eraser; kinds 1..6 are the digit arrows
    cu_bombe = 9,
    cu_petithex = 10,
    cu_aucun = 999
};

// The nine own cursors: planes and hot spot.
struct cursourisforme {
    short kind;
    const byte *planand;
    const byte *planxor;
    short hotx, hoty;
};
extern const cursourisforme _formescursouris[9];

extern short _sabletat; // hourglass nesting depth, never below 0

// The kind of cursor the current state calls for.
short choixcursouris();
// Sets the cursor for the current state; without force only when the kind changed.
void fixecursouris(char force);
void sablierdeb();
void sablierfin();

// How many times a cursor was put on screen, and the kind put last (what fixecursouris decided).
extern long _cursourinombre;
extern short _cursourimontre;

// Millisecond interval timer.
class clatimespecial {
public:
    unsigned int debut; // start tick
    clatimespecial();
    ~clatimespecial();
    void clear();
    byte cestbon(int ms); // 1 once ms milliseconds have passed since the start, which then restarts
};
extern clatimespecial _timespecial;

// Colour filters for monochrome output: lines and fills.
int ybccaaa(int colour);
int ybcfaaa(int colour);
