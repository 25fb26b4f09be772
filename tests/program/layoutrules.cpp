// The game's layout from its rules, in the tests' own arithmetic (see layoutrules.h).
#include "tests/program/layoutrules.h"

#include <cmath>
#include <cstring>

#include "shell/buttons.h"

namespace etalon {

namespace {

// A product rounded to the nearest pixel, halves away from zero.
int arrondi(double v) { return (int)(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }

int index(char c) {
    if (c >= 'a' && c <= 'f') return c - 'a';
    if (c >= 'A' && c <= 'F') return c - 'A';
    return -1;
}

bool montante(const char* nom) {
    // The tests run left to right and stop at the first mismatch, so p[2] is read only when p[1]
    // is a letter and the end of the string is not passed.
    for (const char* p = nom; *p; p++)
        if (p[0] == ':' && (p[1] == 'A' || p[1] == 'a') && (p[2] == 'B' || p[2] == 'b')) return true;
    return false;
}

// Half steps (X, Y) of a path's point, as the numbering reads it: letters only, up to ":".
pt demipas(const char* nom) {
    // One unit of x is half a cell side and one of y a whole row. Digits are skipped here, unlike
    // in point: "A2B" gives (3, 1), as "AB" does.
    static const int hx[6] = {2, 1, -1, -2, -1, 1}, hy[6] = {0, 1, 1, 0, -1, -1};
    pt p = {0, 0};
    for (const char* c = nom; *c && *c != ':'; c++) {
        int i = index(*c);
        if (i < 0) continue;
        p.x += hx[i];
        p.y += hy[i];
    }
    return p;
}

// Millimetres of a pixel length on the window (whole mm, toward zero), and back to pixels.
int enmm(int px, int dpi) { return (int)(float)(px * 25.4 / dpi); }
// The round trip through whole millimetres loses pixels: at 96 dpi, 100 px become 26 mm and come
// back as 98 px.
int enpx(int mm, int dpi) { return (int)(short)(long long)((long double)dpi * (float)mm / (long double)25.4f); }

int absolu(int v) { return v < 0 ? -v : v; }

// Scroll offsets clamped to what is missing, and the arrows they leave on.
void borne(disposition& d, int p) {
    if (d.manquedroite == 0) {
        d.decalx = 0;
    } else {
        // The horizontal offset runs from mini up to 0. With 100 px missing and cells of 40 px,
        // mini is -2.5: an offset of -3 becomes -2.5, which leaves the left arrow on and the right
        // one off. Strictly between the bounds both are on.
        float mini = -d.manquedroite / (float)p;
        if (d.decalx > 0) d.decalx = 0;
        if (d.decalx < mini) d.decalx = mini;
        d.actives[1] = d.decalx < 0;
        d.actives[0] = d.decalx > mini;
    }
    if (d.manquebas == 0) {
        d.decaly = 0;
    } else {
        // Vertically the sign is reversed: the offset runs from 0 at the top up to maxi at the
        // bottom.
        float maxi = d.manquebas / (float)p;
        if (d.decaly < 0) d.decaly = 0;
        if (d.decaly > maxi) d.decaly = maxi;
        d.actives[2] = d.decaly > 0;
        d.actives[3] = d.decaly < maxi;
    }
}

void fleches(disposition& d) {
    // k is half an arrow's length, k2 the distance of its middle from the view's edge and k4 half
    // its depth. A window of 800 by 600 gives 35, 17 and 8, so the right arrow is 16 px wide and
    // 70 px high. The scroll offsets play no part: arrows stay put while the grid moves.
    int k = (d.largeur + d.hauteur) / 40, k2 = k / 2, k4 = k / 4;
    int mx = d.margauche + (d.extg + d.extd - d.manquedroite) / 2;
    int my = (d.exth + d.extb - d.manquebas) / 2;
    // An arrow across a view shorter than itself stands whole in the grid's box.
    if (mx - k < d.margauche) mx = d.margauche + k;
    if (my - k < 0) my = k;
    int xr = d.margauche + d.extg + d.extd - (d.manquedroite + k2);
    int xl = d.margauche + k2;
    int yu = k2;
    int yd = d.exth + d.extb - (d.manquebas + k2);
    d.fleches[0] = {xr - k4, my - k, xr + k4, my + k};
    d.fleches[1] = {xl - k4, my - k, xl + k4, my + k};
    d.fleches[2] = {mx - k, yu - k4, mx + k, yu + k4};
    d.fleches[3] = {mx - k, yd - k4, mx + k, yd + k4};
    const rect* r = d.fleches;
    // Right and left point outwards along x, up and down along y; the tip at the middle of the far side.
    d.triangles[0][0] = {r[0].x1, r[0].y1}, d.triangles[0][1] = {r[0].x1, r[0].y2};
    d.triangles[0][2] = {r[0].x2, (r[0].y1 + r[0].y2) / 2};
    d.triangles[1][0] = {r[1].x2, r[1].y1}, d.triangles[1][1] = {r[1].x2, r[1].y2};
    d.triangles[1][2] = {r[1].x1, (r[1].y1 + r[1].y2) / 2};
    d.triangles[2][0] = {r[2].x2, r[2].y2}, d.triangles[2][1] = {r[2].x1, r[2].y2};
    d.triangles[2][2] = {(r[2].x1 + r[2].x2) / 2, r[2].y1};
    d.triangles[3][0] = {r[3].x2, r[3].y1}, d.triangles[3][1] = {r[3].x1, r[3].y1};
    d.triangles[3][2] = {(r[3].x1 + r[3].x2) / 2, r[3].y2};
}

// The region's parts: the strip and the column, then hexagons of 12/10 of a cell and the arrows, in the box.
void formes(disposition& d, const entree& e) {
    d.bande = {e.dx + colonnex - 20, 0, e.dx + colonnex - 20 + 110, e.dy};
    d.colonne = {e.dx + colonnex - 10, e.dy, e.dx + colonnex - 10 + 50, e.dy + e.colonnebas + 10};
    d.boite = {e.dx + d.margauche, e.dy, e.dx + d.margauche + d.extg + d.extd, e.dy + d.exth + d.extb};
    // Cells of 40 px give hexagons with corners 48 px from their centre, 8 px beyond the cells'
    // own corners. The lattice vectors have y up, hence the minus on vy below.
    reseau grand(12 * e.taille / 10);
    for (size_t h = 1; h < d.hexas.size(); h++) {
        pt c = {e.dx + d.hexas[h].x, e.dy + d.hexas[h].y};
        std::vector<pt> p;
        for (int i = 0; i < 6; i++) p.push_back({c.x + grand.vx[i], c.y - grand.vy[i]});
        p.push_back(p[0]);
        d.polygones.push_back(p);
    }
    for (int axe = 0; axe < 4; axe += 2) {
        // Both triangles of an axis go in as soon as one arrow is active, so the shape does not
        // change when scrolling reaches an end.
        if (!d.actives[axe] && !d.actives[axe + 1]) continue;
        for (int k = axe; k < axe + 2; k++) {
            std::vector<pt> p;
            for (int i = 0; i < 3; i++) p.push_back({e.dx + d.triangles[k][i].x, e.dy + d.triangles[k][i].y});
            p.push_back(p[0]);
            d.polygones.push_back(p);
        }
    }
}

}  // namespace

// An odd size is raised to the next even one, so that half of it is a whole number of pixels. Size
// 40 gives A = (40, 0), B = (20, 35), C = (-20, 35), and centre offsets (20, 11) and (20, -11).
reseau::reseau(int taille) {
    if (taille % 2) taille++;
    const double pi2 = 6.283185307179586;
    float r2 = (float)(60.0f / 360.0f * pi2);
    vx[0] = taille, vy[0] = 0;
    vx[1] = arrondi((float)(std::cos(r2) * taille)), vy[1] = arrondi((float)(std::sin(r2) * taille));
    // C is the difference of B and A instead of being rounded by itself, so A + C is exactly B and
    // different paths to one point give the same pixel.
    vx[2] = vx[1] - vx[0], vy[2] = vy[1] - vy[0];
    for (int i = 3; i < 6; i++) vx[i] = -vx[i - 3], vy[i] = -vy[i - 3];
    centreab = {(vx[0] + vx[1]) / 3, (vy[0] + vy[1]) / 3};
    centreaf = {(vx[0] + vx[5]) / 3, (vy[0] + vy[5]) / 3};
}

// Counts the steps in each direction, then adds the vectors once. "A2B" counts A twice and B once,
// which is (100, 35) at size 40. Each digit adds its value less one to the last letter, and the
// first other character, such as ":", ends the path; an empty path is the origin.
pt point(const reseau& r, const char* chemin) {
    int compte[6] = {0};
    int derniere = -1;
    for (const char* c = chemin; *c; c++) {
        int i = index(*c);
        if (i >= 0) {
            compte[derniere = i]++;
        } else if (*c >= '1' && *c <= '9' && derniere >= 0) {
            compte[derniere] += *c - '1';
        } else {
            break;
        }
    }
    pt p = {0, 0};
    for (int i = 0; i < 6; i++) p.x += compte[i] * r.vx[i], p.y += compte[i] * r.vy[i];
    return p;
}

pt centrecase(const reseau& r, const char* nom) {
    pt p = point(r, nom);
    pt o = montante(nom) ? r.centreab : r.centreaf;
    return {p.x + o.x, p.y + o.y};
}

// v must be 1 to 6, since it indexes the tables directly. An upward cell has rows of one, two and
// three slots from the top, a downward cell three, two and one. At size 40, ux is 5, uy 8 and k 3:
// slot 1 of an upward cell is at (0, 11) and slot 6 of a downward one at (0, -11).
pt decalagemarque(int taille, const char* nom, int v) {
    reseau r(taille);
    int b = r.vy[1];
    int ux = taille / 8, uy = b / 4, k = (int)(b / 12.0 + 0.5);
    const pt ab[6] = {{0, uy + k}, {-ux, k}, {ux, k}, {-2 * ux, -uy + k}, {0, -uy + k}, {2 * ux, -uy + k}};
    const pt af[6] = {{-2 * ux, uy - k}, {0, uy - k}, {2 * ux, uy - k}, {-ux, -k}, {ux, -k}, {0, -uy - k}};
    return montante(nom) ? ab[v - 1] : af[v - 1];
}

// Rows count downwards and columns go by half cell sides, so upward and downward neighbours get
// successive columns: ":AB", "B:AF" and "A:AB" alone give L1 C1, L1 C2 and L1 C3. A downward cell
// hangs below its point, hence the extra row.
std::vector<std::string> legendes(const std::vector<std::string>& cases) {
    std::vector<pt> rc(cases.size(), pt{0, 0});
    int cmin = 7, rmin = 7;
    for (size_t n = 1; n < cases.size(); n++) {
        pt h = demipas(cases[n].c_str());
        rc[n] = {h.x + 1, 1 - h.y + (montante(cases[n].c_str()) ? 0 : 1)};
        if (rc[n].x < cmin) cmin = rc[n].x;
        if (rc[n].y < rmin) rmin = rc[n].y;
    }
    std::vector<std::string> t(cases.size());
    for (size_t n = 1; n < cases.size(); n++)
        t[n] = "L" + std::to_string(rc[n].y - rmin + 1) + " C" + std::to_string(rc[n].x - cmin + 1);
    return t;
}

disposition calcule(const entree& e) {
    disposition d;
    reseau r(e.taille);
    // The margin and the scroll steps use the size as given, while the lattice uses it made even.
    const int p = e.taille;
    // The box of the cell centres widened by a cell, in whole millimetres and back.
    std::vector<pt> grille(e.cases.size(), pt{0, 0});
    int gx = 0, dx = 0, hy = 0, by = 0;
    for (size_t n = 1; n < e.cases.size(); n++) {
        grille[n] = centrecase(r, e.cases[n].c_str());
        // Cell 1 seeds all four bounds, so the box does not have to contain the origin.
        if (n == 1 || grille[n].x < gx) gx = grille[n].x;
        if (n == 1 || grille[n].x > dx) dx = grille[n].x;
        if (n == 1 || grille[n].y > hy) hy = grille[n].y;
        if (n == 1 || grille[n].y < by) by = grille[n].y;
    }
    d.extg = absolu(enpx(enmm(gx - p, e.dpi), e.dpi));
    d.extd = enpx(enmm(dx + p, e.dpi), e.dpi);
    d.exth = enpx(enmm(hy + p, e.dpi), e.dpi);
    d.extb = absolu(enpx(enmm(by - p, e.dpi), e.dpi));
    d.margauche = colonnex + 40;
    // The frame is counted at both sides; its bottom edge is taken to be as thick as a side, hence
    // dx in the height.
    d.largeur = d.margauche + d.extg + d.extd + 2 * e.dx;
    d.hauteur = d.exth + d.extb + e.dy + e.dx;
    int maxih = e.ecranh - e.haut - 30, maxil = e.ecranw - e.gauche;
    // Near or past the screen's edge the view keeps room for both arrows of an axis, more than half an
    // arrow's depth apart.
    int k = (d.largeur + d.hauteur) / 40, vue = 2 * (k / 2) + 3 * (k / 4) + 1;
    // With k = 35, vue is 59: the two arrows' middles stand 25 px apart and, being 16 px deep,
    // leave 9 px between them.
    if (maxih < e.dy + e.dx + vue) maxih = e.dy + e.dx + vue;
    if (maxil < d.margauche + 2 * e.dx + vue) maxil = d.margauche + 2 * e.dx + vue;
    d.manquebas = d.hauteur > maxih ? d.hauteur - maxih : 0;
    d.manquedroite = d.largeur > maxil ? d.largeur - maxil : 0;
    d.decalx = e.decalx;
    d.decaly = e.decaly;
    // Clamping has to come before the origin is placed, because every centre below is measured
    // from locx and locy.
    borne(d, p);
    d.locx = d.margauche + d.extg + (int)(p * d.decalx);
    d.locy = d.exth - (int)(p * d.decaly);
    for (size_t n = 0; n < grille.size(); n++) d.centres.push_back({d.locx + grille[n].x, d.locy - grille[n].y});
    // The filler shifts the hexagons to numbers from 1, although the input list starts at 0.
    d.hexas.push_back({0, 0});
    for (const std::string& h : e.hexagones) {
        pt c = point(r, h.c_str());
        d.hexas.push_back({d.locx + c.x, d.locy - c.y});
    }
    fleches(d);
    formes(d, e);
    d.fenetrew = d.largeur;
    d.dx = e.dx;
    d.dy = e.dy;
    // The window must also hold the column: with its bottom at 505 and a dy of 30, the height is
    // at least 560, even for a small grid.
    int h = e.colonnebas;
    if (d.hauteur > h) h = d.hauteur;
    if (e.dy + e.colonnebas + 10 + 15 > h) h = e.dy + e.colonnebas + 10 + 15;
    d.fenetreh = h;
    return d;
}

// Left and up bring the offsets back towards 0, right and down take them away from it, one cell at
// a time. Nothing is clamped here; calcule does that.
void defile(float& decalx, float& decaly, int commande) {
    if (commande == 2) decalx += 1;
    if (commande == 3) decalx -= 1;
    if (commande == 4) decaly -= 1;
    if (commande == 5) decaly += 1;
}

void glisse(float& decalx, float& decaly, int taille, int dx, int dy) {
    // The cast keeps fractions: a drag of 20 px over cells of 40 moves the grid by half a cell.
    decalx += dx / (float)taille;
    decaly += dy / (float)taille;
}

std::vector<controle> colonne(bool chrono, int* bas) {
    // Controls that are not placed below keep cree false and an empty rectangle.
    std::vector<controle> c(bo_nombre, controle{false, "", {0, 0, 0, 0}});
    const int x = colonnex, h = 20;
    int y = 20;
    auto met = [&](int i, const char* t, int cx, int cy, int w, int ch) { c[i] = {true, t, {cx, cy, cx + w, cy + ch}}; };
    met(bo_rosbif, "FR/EN", x - 10, y, 50, h);
    y += h;
    const char* grilles[5] = {"Gr1", "Gr2", "Gr3", "Gr4", "Gr5"};
    // The five grid buttons, like the seven digits further down, need consecutive bo_ values.
    for (int i = 0; i < 5; i++, y += h) met(bo_griun + i, grilles[i], x, y, 30, h);
    y += 20;
    met(bo_petit, "-", x, y, 15, h);
    met(bo_gros, "+", x + 15, y, 15, h);
    y += h;
    met(bo_regle, "?", x, y, 20, h);
    y += h;
    met(bo_info, "I", x, y, 20, h);
    y += h + 5;
    met(bo_licolo, "", x - 10, y + 5, 50, h - 5);
    y += h + 5;
    met(bo_defaire, "<", x, y, 15, h);
    met(bo_faire, ">", x + 15, y, 15, h);
    y += h;
    const char* chiffres[7] = {"0", "1", "2", "3", "4", "5", "6"};
    for (int i = 0; i < 7; i++, y += h) met(bo_nuzero + i, chiffres[i], x, y, 20, h);
    y += 5;
    // Without the chronometer everything below moves up by 15 px, and the bottom is 490 instead of
    // 505.
    if (chrono) {
        met(bo_chrono, "", x - 10, y, 50, h - 5);
        y += h - 5;
    }
    y += 5;
    met(bo_refixe, "F", x, y, 20, h);
    y += h;
    met(bo_save, "S", x, y, 20, h);
    y += h + 10;
    met(bo_quit, "X", x, y, 20, h);
    y += h;
    *bas = y;
    // The buttons of the rules pages have fixed places off the column and are left out of *bas.
    met(bo_regprec, "<", 30, 530, 30, 30);
    met(bo_regsui, ">", 730, 530, 30, 30);
    met(bo_finregle, "R", 30, 490, 30, 30);
    return c;
}

}  // namespace etalon
