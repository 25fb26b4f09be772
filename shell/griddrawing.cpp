// The two drawing passes of a grid placed on a device: background (fills, borders, holes) and finishing
// (values, marks, dots, inner lines, outline and its frame, scroll arrows), drawn on the output device.
#include <cstring>

#include "engine/topology.h"
#include "foundation/commafields.h"
#include "foundation/scalars.h"
#include "foundation/drawobjects.h"
#include "shell/cursors.h"
#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/gridpasses.h"
#include "shell/outputdevice.h"
#include "shell/playcontroller.h"
#include "shell/windowproc.h"
#include "shell/windowshape.h"

namespace {

// Cell borders and value dots: 1 px for every cell size of the game.
short minwidth(short sizepx) {
    // Whole division, so 15 px gives 0 and is raised to 1, while 80 px gives 2.
    short w = (short)(sizepx / 40);
    return w < 1 ? (short)1 : w;
}

// Start and end of a segment run "path:letters" in grid pixels: the point before the ":" and the
// point of the whole run read as one path.
void runends(clagririvu& g, const char* run, short& x1, short& y1, short& x2, short& y2) {
    // For "ab:c" the head is "ab" and the whole path "abc". Without a colon both are the full run,
    // and the start and end points coincide. Each buffer has room for the whole run and its final
    // zero.
    size_t n = strlen(run);
    char* head = new char[n + 1];
    char* whole = new char[n + 1];
    const char* colon = strchr(run, ':');
    size_t k = colon ? (size_t)(colon - run) : n;
    memcpy(head, run, k);
    head[k] = 0;
    size_t j = 0;
    for (size_t i = 0; i < n; i++)
        if (run[i] != ':') whole[j++] = run[i];
    whole[j] = 0;
    // The same path object serves both readings, so the start point has to be taken before the
    // second setchemin replaces the path.
    clavochemin* c = g.vochemad();
    c->setchemin(head);
    x1 = c->valcheminx();
    y1 = c->valcheminy();
    c->setchemin(whole);
    x2 = c->valcheminx();
    y2 = c->valcheminy();
    delete[] head;
    delete[] whole;
}

// Whether a line between two device points, d pixels wide on either side, meets the zone to draw.
byte lignedanszone(const cladevout& dev, short x1, short y1, short x2, short y2, int d) {
    // Grid y grows upwards and device y downwards, hence locy minus y.
    int ax = dev.locx + x1, ay = dev.locy - y1, bx = dev.locx + x2, by = dev.locy - y2;
    // The test is on the bounding box widened by d, so a slanting line may be drawn although only
    // its box meets the zone; a line that does meet it is not dropped.
    return danszone((ax < bx ? ax : bx) - d, (ay < by ? ay : by) - d, (ax > bx ? ax : bx) + d, (ay > by ? ay : by) + d);
}

// Whether something drawn within d pixels of the device point (x, y) meets the zone to draw.
byte pointdanszone(const cladevout& dev, short x, short y, int d) { return lignedanszone(dev, x, y, x, y, d); }

// Whether the outline of a rectangle of window pixels (one pixel wide) meets the zone: not when the zone lies
// wholly inside it.
byte cadredanszone(int l, int t, int r, int b) {
    // The first test rejects a zone wholly outside the frame, the second a limited zone wholly
    // inside it, where no border pixel would need drawing. It holds only for frames drawn without
    // a fill.
    if (!danszone(l - 1, t - 1, r + 1, b + 1)) return 0;
    return !(_zonelimitee && _zonegauche > l + 1 && _zonedroite <= r - 1 && _zonehaut > t + 1 && _zonebas <= b - 1);
}

// One scroll-arrow triangle given in client pixels (y down), drawn at those pixels on the device.
void arrow(cladevout& dev, const ybpoint* tri, byte active) {
    // The box starts from the first corner and is widened by the other three points.
    int l = tri[0].x, t = tri[0].y, r = l, b = t;
    for (int k = 1; k < 4; k++) {
        if (tri[k].x < l) l = tri[k].x;
        if (tri[k].x > r) r = tri[k].x;
        if (tri[k].y < t) t = tri[k].y;
        if (tri[k].y > b) b = tri[k].y;
    }
    // Its pen is the one the outline handed back, a few pixels wide at most.
    if (!danszone(l - 8, t - 8, r + 8, b + 8)) return;
    // The polygon is drawn relative to the device origin, so that origin is taken off first: with
    // locx 300, client x 20 becomes -280. For y the order is reversed because the axis turns over.
    ybpoint pts[4];
    for (int k = 0; k < 4; k++) {
        pts[k].x = tri[k].x - dev.locx;
        pts[k].y = dev.locy - tri[k].y;
    }
    // Colours are stored blue, green, red from the high byte, so this is red for a direction that
    // can be scrolled.
    dev.setcreabrosse(active ? 0x0000ff : _grisvingt);
    dev.devepolygopix(0, 0, pts, 4);
}

}  // namespace

// Fills each listed triangle with one pen and brush; list entries count from 1, and givetripoints
// returns how many points to join.
void clagripage::trianglintex(lichavo& list, int pencolour, int fillcolour) {
    cladevout& dev = *_pdevactu;
    dev.setgeocrayonpix(2, pencolour);
    dev.setcreabrosse(fillcolour);
    short n = list.effectif();
    for (short i = 1; i <= n; i++) {
        ybpoint pts[4];
        short k = givetripoints(pts, list.adr(i));
        dev.devepolygopix(0, 0, pts, k);
    }
}

// Opens the drawing of a grid: origin pushed, hourglass on, _grillant set. dessingrifin must
// follow, since fincrochetgrille at its end undoes these three.
void clagripage::dessingrifond(cladevout& dev, short solution, int linkcolour, int colour2) {
    (void)colour2;
    debutdaffichagrille();
    sablierdeb();
    _grillant = 1;
    dev.locapush();
    // Either flag forces the solution look, yet setlocagrideux then still picks the play position,
    // so the solution appears where the grid itself stands.
    if (_gosolumap || _journasolout) solution = 1;
    setlocagrideux(solution, dev);
    // Leaves with the origin still pushed and the hourglass on; dessingrifin closes both after
    // drawing the outline.
    if (_contourseul && !_sortimprim && !_sortiebmp) return;
    short p = pixelsize;

    if (displaymode == 6 && !_sanzinternes) {
        fautdeslistescasautour();
        trianglintex(holecells, _grisinterne, _grisinterne);
        if (!_sanzexternes) trianglintex(ringcells, 0x000000, 0x0000ff);
    }
    // Discs are drawn before links and cells, so that those end up on top of them.
    if ((displaymode == 7 || displaymode == 8) && solution == 0) {
        dev.setgeocrayonpix(1, _grisinterne);
        dev.setcreabrosse(_grisinterne);
        for (short h = 1; h <= nbcomplete; h++)
            dev.devecerclepix(gethexacentrix(h), gethexacentry(h), (short)(p / 2));
    }
    if (displaymode == 7) {
        // A pixel size of 40 gives links 6 px wide, or 3 px on a solution.
        short w = (short)(0.15f * p);
        dev.setgeocrayonpix(solution ? (short)(w / 2) : w, linkcolour);
        gstring edges;
        char field[64];
        for (short i = 1; i <= nbcells; i++) {
            topogivetroisvoisicase(edges, nomcase(i));
            // Each pass pops one neighbour name off the front of the list until nothing is left;
            // empty fields are passed over.
            while (edges.text[0]) {
                depilemot(field, edges.text);
                if (!field[0]) continue;
                // Names are turned into cell numbers, and a link is drawn only towards the higher
                // number: the pair 3 and 7 is drawn from 3 and skipped from 7.
                short j = livotri.trouvexact(field);
                if (j > i)
                    dev.atrasegpur(getcacentrix(i), getcacentry(i), getcacentrix(j), getcacentry(j));
            }
        }
        if (solution == 0) {
            dev.setgeocrayonpix(1, linkcolour);
            // Hexagons numbered above nbcomplete get no disc, only short strokes from the centre
            // towards the cells they have, one fifth of the way: from x 100 towards a cell at 150,
            // the stroke ends at 110.
            for (short h = (short)(nbcomplete + 1); h <= nbhexas; h++) {
                short hx = gethexacentrix(h), hy = gethexacentry(h);
                for (int k = 0; k < 6; k++) {
                    short c = hexatable[h].cells[k];
                    if (c <= 0) continue;
                    dev.atrasegpur(hx, hy, (short)(hx + (getcacentrix(c) - hx) / 5),
                                   (short)(hy + (getcacentry(c) - hy) / 5));
                }
            }
        }
    }
    // Cells come after the links so that their fill covers the link ends; with _transpagrille set
    // there is no fill and the lines show through.
    for (short i = 1; i <= nbcells; i++) {
        if (_transpagrille)
            dev.transpabrosse();
        else
            dev.setcreabrosse(coulfondecase(indicegri, i, _grisfondcase));
        dev.setcrayonpix(thinflag ? dev.ammxtopix(0.12f) : minwidth(sizepx), _cjeutourcase);
        short cx = getcacentrix(i), cy = getcacentry(i);
        if (displaymode == 8) {
            dev.devecerclepix(cx, cy, (short)(0.32f * p));
        } else if (displaymode == 7) {
            // A smaller circle than in mode 8, which leaves more of the links visible between
            // cells.
            dev.devecerclepix(cx, cy, (short)(0.25f * p));
        } else {
            // The buffer holds seven points, the most that either point function may write here.
            ybpoint pts[7];
            short k = displaymode == 10 ? givepthexapoints(cx, cy, pts) : givecasepoints(i, pts);
            dev.devepolygopix(0, 0, pts, k);
        }
    }
}

void grichiffroulettres(short slot, clagripage* page, clagririvu* grid, cladevout& dev, int colour, short cell,
                        char character, float scale, short angle) {
    (void)slot;
    // The width is taken before the letter reduction, so letters get shorter but not narrower:
    // digitpx 22 at scale 0.75 gives height 16 and width 8, and a letter then has height 12.
    short h = (short)(page->digitpx * scale);
    short w = (short)(h / 2);
    if (page->lettersflag) h = (short)(h * 0.8f);
    // The angle is passed in tenths, 30 becoming 300.
    dev.setpolice(h, w, (short)(angle * 10), 0, 200, "Arial", colour);
    dev.ecripixlo(grid->getcacentrix(cell), grid->getcacentry(cell), vicara((unsigned char)character), 1);
    dev.finpolice();
}

void clagripage::dessincontourtritop(short slot, short solution, short width, int colour) {
    (void)slot;
    // With _topcouleurs set, the preset's outline colour replaces the one the caller passed.
    int c = _topcouleurs ? _griscontour : colour;
    if (displaymode != 6) return;
    cladevout& dev = *_pdevactu;
    // The run lists must be ready before they are read: segruns1 is drawn with the thin pen,
    // segruns2 with the wide one.
    fautdeslistesegtour();
    if (solution) width = (short)(width * 3 / 4);
    if (_contourseul)
        dev.setgeocrayonpix(1, 0x00ff00);
    else
        dev.setcrayonpix(1, c);
    short x1, y1, x2, y2;
    short n = segruns1.effectif();
    for (short i = 1; i <= n; i++) {
        runends(*this, segruns1.adr(i), x1, y1, x2, y2);
        if (lignedanszone(dev, x1, y1, x2, y2, 1)) dev.atrasegpur(x1, y1, x2, y2);
    }
    dev.setgeocrayonpix(thinflag ? dev.ammxtopix(0.3f) : width, c);
    // The frame is cleared here and grown by each outline end point in the loop below; the thin
    // runs drawn earlier do not count towards it.
    gricadreclear();
    n = segruns2.effectif();
    for (short i = 1; i <= n; i++) {
        runends(*this, segruns2.adr(i), x1, y1, x2, y2);
        if (lignedanszone(dev, x1, y1, x2, y2, width)) dev.atrasegpur(x1, y1, x2, y2);
        // Both ends are recorded even when the line itself was skipped, otherwise a partial
        // repaint would shrink the frame to the part redrawn.
        passepar(x1, y1);
        passepar(x2, y2);
    }
    if (_contourseul) {
        clavochemin* o = vochemad();
        o->setchemin("");
        dev.devecerclepix(o->valcheminx(), o->valcheminy(), width);
    }
    if (_gricavazy && _gricaya) {
        dev.setcrayonpix(1, 0xff0000);
        dev.transpabrosse();
        // Top minus bottom, because grid y grows upwards; the centre is worked out from the left
        // and top edges.
        short w = (short)(_gricaright - _gricaleft), h = (short)(_gricatop - _gricabot);
        short cx = (short)(_gricaleft + w / 2), cy = (short)(_gricatop - h / 2);
        int wx = dev.locx + cx, wy = dev.locy - cy;
        if (cadredanszone(wx - w / 2, wy - h / 2, wx + w / 2, wy + h / 2)) dev.deverectanpix(cx, cy, 0, w, h);
    }
    dev.rendcrayon();
}

// Closes what dessingrifond opened, so it has to run exactly once for each background pass or the
// origin stack and hourglass depth drift.
void fincrochetgrille(cladevout& dev) {
    dev.locapop();
    _grillant = 0;
    sablierfin();
}

void clagripage::dessingrifin(cladevout& dev, short solution, int colour1, int colour2) {
    (void)colour1;
    short w1 = minwidth(sizepx);
    if (!_contourseul) {
        for (short i = 1; i <= nbcells; i++) {
            // Cells outside the zone are skipped, except under _contraffi, where a cell also draws
            // lines reaching well beyond its own box.
            if (!_contraffi && _zonelimitee) {
                short l, t, r, b;
                boitecase(*this, dev, i, &l, &t, &r, &b);
                if (!danszone(l, t, r - 1, b - 1)) continue;
            }
            float scale = (displaymode == 7 || displaymode == 10) ? 0.75f : 1.0f;
            short v;
            // In screen play given and played values both show, unless one of the three display
            // flags blanks them all; otherwise only the givens are drawn.
            if (_mainone)
                v = (_afficalipos || _afficalisys || _afficavecto) ? (short)0 : getcaseval(i);
            else
                v = casestfixe(i) ? getcaseval(i) : (short)0;
            // Negative values count as empty, which keeps them out of the character and symbol
            // offsets below.
            if (v < 0) v = 0;
            short cx = getcacentrix(i), cy = getcacentry(i);
            byte heldback = 0;
            if (v > 0) {
                if (symbolsflag) {
                    // A charpx of 40 gives the symbol its natural 19 px. The symbols stand 20 px
                    // apart in the bitmap, so value 3 is read from x 46.
                    short s = (short)(19 * charpx * 0.025f);
                    dev.devebitmappix(_bmsymbo, (short)(dev.locx + cx - s / 2), (short)(dev.locy - (cy + s / 2)), s, s,
                                      (short)(6 + 20 * (v - 1)), 6, 19, 19);
                } else if (_grivide) {
                    // The value is withheld but remembered as such, so the cell can receive a dot
                    // like an empty one.
                    heldback = 1;
                } else {
                    int colour = (_mainone && !casestfixe(i)) ? _grischiffrejoue : _grischiffrefixe;
                    grichiffroulettres(indicegri, this, this, dev, colour, i, boncarac(indicegri, v), scale, angle);
                }
            }
            if ((v == 0 || heldback) && _avecpoint) {
                dev.setgeocrayonpix(w1, 0x0000ff);
                dev.devecerclepix(cx, cy, 1);
            }
            if (_contraffi) {
                dev.setgeocrayonpix(1, 0x00ff00);
                dev.setcreabrosse(0x00ff00);
                // Up to twelve neighbours are examined and only lower numbers are linked, so a
                // pair is not drawn twice.
                for (short k = 0; k < 12; k++) {
                    short n = casevoisine(i, k);
                    if (n > 0 && n < i) dev.atrasegpur(cx, cy, getcacentrix(n), getcacentry(n));
                }
                dev.devecerclepix(cx, cy, 4);
            } else if (_mode != mo_regles && casestvide(i)) {
                // Candidates are drawn on the cell's own emptiness, not on v: a filled cell whose
                // value is merely hidden gets none.
                affipossofuser(i);
            }
        }
        if (_mainone && !thinflag && displaymode != 8) {
            short r = dev.poursixcent(10);
            dev.setcrayonpix(w1, 0x000000);
            // Under _contraffi on screen neither branch applies, and the discs keep the green
            // brush set in the cell loop.
            if (_sortimprim || _sortiebmp)
                dev.setcreabrosse(_travasimu ? _griscontour : 0x000000);
            else if (!_contraffi)
                dev.setcreabrosse(0xffffff);   // the white of a fresh context, whatever drew before
            for (short h = 1; h <= nbcomplete; h++) {
                short hx = gethexacentrix(h), hy = gethexacentry(h);
                if (pointdanszone(dev, hx, hy, r + 1)) dev.devecerclepix(hx, hy, r);
            }
        }
    }
    // The origin is set again so the outline does not depend on what the cell drawing did to it.
    setlocagrideux(solution, dev);
    // The outline widens with the cells: 40 px gives 4 and 60 px gives 6.
    dessincontourtritop(indicegri, solution, (short)(sizepx / 12 + 1), colour2);
    // Arrows go in pairs: if either direction can scroll both are drawn, the other one in the
    // inactive colour.
    if (_flechokdroite || _flechokgauche) {
        arrow(dev, _grifledroite, _flechokdroite);
        arrow(dev, _griflegauche, _flechokgauche);
    }
    if (_flechokhaut || _flechokbas) {
        arrow(dev, _griflehaut, _flechokhaut);
        arrow(dev, _griflebas, _flechokbas);
    }
    fincrochetgrille(dev);
}
