// Drives the game inside this process: its entry run under its expected name, then steps taken through its
// window procedure and its buttons, each followed by the paint it asked for.
#pragma once

#include <windows.h>

#include <cstdint>

#include "foundation/basetypes.h"

// Under another name than the game's expected one, this program copies itself into a scratch directory under
// that name, runs the copy there with the same arguments (sharing its output), removes the directory and
// returns 1 with the copy's exit code in *code. Under the expected name it returns 0.
byte relancesousnomattendu(int argc, char** argv, int* code);

// Runs the game's entry. Once its first paint of the main window has returned, the counter value is kept
// in *finpeinture and etape runs once inside the message loop; then the main window is destroyed and the
// entry returns. The result is etape's, or -1 when the first paint never came.
int jouelejeu(int (*etape)(), LARGE_INTEGER* finpeinture);

// Message boxes answered by the in-process answerer since start (none are expected while driving).
extern int _boitesrepondues;

// The buttons of the column and the mouse, as the player uses them; each step ends with the paint.
void peinsmaintenant();                   // the pending repaint is done now
void cliquebouton(HWND bouton);           // BM_CLICK, then the paint
void chargegrillebouton(short n);         // the "Gr" button n (1..5), its question answered Yes
void changetaillecase(short taille);      // "+" or "-" until the cell size is taille
void visitepagesregles();                 // "?" then "R": into the rules pages and back
void cliquepixel(int x, int y, byte droit); // press and release at a client pixel, left or right
void peinturecomplete();                  // all three layers dropped, then one paint
// The client pixel of a device point of the screen grid.
void pixeldepoint(short x, short y, int* px, int* py);
// The first empty cell whose centre lies inside the client area and that admits a value, with that value
// (candidates made fresh first); 0 when there is none.
short caselibre(short* valeur);

// The process's live GDI objects: every handle index that GetObjectType accepts.
int objetsgdi();
// Hashes of what the last paint left: the full layer's pixels, the main window's region and the pixels that the
// window shows of its client area (those inside its region), its buttons included.
struct empreintes {
    uint64_t couche;
    uint64_t region;
    uint64_t ecran;
    bool operator==(const empreintes& o) const { return couche == o.couche && region == o.region && ecran == o.ecran; }
    bool operator!=(const empreintes& o) const { return !(*this == o); }
};
empreintes empreintespeinture();
// WM_PAINT messages the main window has received since start.
extern int _messagespeinture;
