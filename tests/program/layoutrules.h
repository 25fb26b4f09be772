// The game's layout worked out in the tests' own code from its rules: lattice positions of cells, marks and
// hexagons, the cells' captions, the grid's box, the window's size, the scroll offsets and arrows, the shapes
// of the window region and the button column. None of it calls the game's layout, shape or geometry code, so
// a fault there no longer moves the driver's click and its expectation together.
#pragma once

#include <string>
#include <vector>

namespace etalon {

struct pt {
    int x, y;
};

// A rectangle {x1, y1, x2, y2}; as a region or a control, x2 and y2 lie just outside it.
struct rect {
    int x1, y1, x2, y2;
};

// The six lattice vectors A..F of a direction set of that size at angle 0 (y up), and the centre offsets of
// the upward (":AB") and downward (":AF") cells.
struct reseau {
    int vx[6], vy[6];
    pt centreab, centreaf;
    explicit reseau(int taille);
};

// The point of a path ("AAB", "A2B"; a digit repeats the letter before it) from the grid's origin, y up.
pt point(const reseau& r, const char* chemin);
// The centre of a cell named "path:AB" or "path:AF".
pt centrecase(const reseau& r, const char* nom);
// The offset from a cell's centre of its pencil-mark slot v (1..6), in the layout of the play mode.
pt decalagemarque(int taille, const char* nom, int v);
// The caption of each cell ("L<row> C<column>"), index 0 unused.
std::vector<std::string> legendes(const std::vector<std::string>& cases);

// What the layout starts from: the grid (its cells by number from 1, index 0 unused, and its complete
// hexagons' centres), the cell size, the screen and the window as measured, and the scroll offsets.
struct entree {
    std::vector<std::string> cases;
    std::vector<std::string> hexagones;
    int taille = 40;
    int dpi = 96;                 // the window's resolution in dots per inch
    int dx = 0, dy = 0;           // client area's top-left corner minus the window's
    int ecranw = 0, ecranh = 0;   // screen size
    int gauche = 0, haut = 0;     // window's top-left corner on the screen
    int colonnebas = 0;           // bottom of the button column, client px
    float decalx = 0, decaly = 0; // scroll offsets in cells
};

// The layout: everything in client pixels (y down) unless said.
struct disposition {
    std::vector<pt> centres;  // cell centres, index 0 unused
    std::vector<pt> hexas;    // complete hexagon centres, index 0 unused
    int extg = 0, extd = 0, exth = 0, extb = 0; // the grid's extent left, right, above and below its origin
    int margauche = 0;
    int largeur = 0, hauteur = 0;               // window size the grid asks for
    int manquedroite = 0, manquebas = 0;
    float decalx = 0, decaly = 0;               // the offsets once clamped
    bool actives[4] = {};                       // arrows right, left, up, down
    rect fleches[4] = {};                       // their hit rectangles, bounds included
    pt triangles[4][3] = {};                    // their triangles
    int locx = 0, locy = 0;                     // client pixel of the grid's origin
    int fenetrew = 0, fenetreh = 0;             // the window's size
    int dx = 0, dy = 0;                         // client offsets, window px = client px + (dx, dy)
    // The window region's parts in window pixels: the caption strip, the column, the grid's box and the
    // polygons within it (hexagons, then the triangles of the axes with an active arrow).
    rect bande = {}, colonne = {}, boite = {};
    std::vector<std::vector<pt>> polygones;
};

disposition calcule(const entree& e);

// The offsets after an arrow's command (2 left, 3 right, 4 up, 5 down) and after a drag of (dx, dy)
// device pixels (y up); the next layout clamps them.
void defile(float& decalx, float& decaly, int commande);
void glisse(float& decalx, float& decaly, int taille, int dx, int dy);

// The controls of the button column in creation order, indexed as the game's column indexes them, client px.
struct controle {
    bool cree;
    const char* texte;
    rect r;
};
// The column with five grid buttons and the chronometer shown or not; *bas receives its bottom.
std::vector<controle> colonne(bool chrono, int* bas);
const int colonnex = 40;    // the column's x

}  // namespace etalon
