// Where the driver looks and clicks: a grid's content as the game loads it (its cells, givens and values),
// laid out by the tests' own rules (layoutrules.h) on the live main window as measured from the window
// system: cells' centres, pencil-mark slots, captions, hexagons, arrows, the window's size and region, and
// the controls of the button column.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/basetypes.h"
#include "shell/buttons.h"
#include "tests/program/layoutrules.h"

class clagripage;

// Sets the engine's tables and the game's start-up defaults in the driver (once).
void modeleinit();

struct disposition {
    short grille = 1;    // grid number 1..5
    short taille = 40;   // cell size in pixels
    float decalx = 0;    // scroll offsets in cells, as the game keeps them
    float decaly = 0;

    // Grid n (its catalogue id from the game's grid-name list) at the cell size, with a play-state string
    // queued as the game queues a saved one.
    void charge(short n, short px, const char* etat = "");
    // Lays the grid out for the live main window (its position, client offsets and screen).
    void calcule();
    // The grid's content: cells, givens, values and candidates (not its geometry).
    clagripage& g() const;
    short nbcases() const;
    // Centre of a cell and of one of its pencil-mark slots (1..6), in screen pixels.
    POINT centre(short cellule) const;
    POINT marque(short cellule, short v) const;
    byte donnee(short cellule) const;      // a given after the level
    short valeur(short cellule) const;     // its value, 0 when empty
    // The cell caption the game writes when the pointer is over the cell.
    std::string legende(short cellule) const;
    // The catalogue id of the grid.
    std::string nom() const;
    // A screen point lies inside the window region of the layout.
    bool danslaregion(POINT ecran) const;
    // That region, in window pixels (owned by the layout).
    HRGN region() const;
    // The window size the layout asks for.
    SIZE fenetre() const;
    // An arrow's command (2 left, 3 right, 4 up, 5 down) and a drag of (dx, dy) device pixels, y up, as they
    // move the scroll offsets; the grid is laid out again.
    void defile(short b);
    void glisse(short dx, short dy);
    // Centre of lattice point h, a complete hexagon's centre (no cell there), in screen pixels.
    POINT centrehexa(short h) const;
    // Scroll arrows (0 right, 1 left, 2 up, 3 down): active, and the centre of the hit rectangle on the screen.
    bool fleche(int k) const;
    POINT centrefleche(int k) const;
    // The whole layout, client pixels.
    const etalon::disposition& plan() const { return plan_; }

  private:
    std::vector<std::string> cases_;
    std::vector<std::string> hexagones_;
    std::vector<std::string> legendes_;
    etalon::disposition plan_;
    std::shared_ptr<void> region_;
};

// Centre of a control of the button column on the screen (bo_* of shell/buttons.h).
POINT bouton(int index);
// The live control at that place of the column (its window), null when none.
HWND controle(int index);
// The column's controls (bo_* order) and its bottom, client pixels, with the chronometer shown.
const std::vector<etalon::controle>& colonnejeu();
int colonnebas();
