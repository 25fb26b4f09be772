// Rules pictures generator: writes the nine rules-page drawings as ImageMagick vector scripts (MVG).
//
//   rulespictures OUTDIR FONTDIR [RULES.lit]
//       OUTDIR/page1.mvg .. page9.mvg, 2364 x 1771 pixels; FONTDIR holds the Liberation font files.
//       With RULES.lit, also OUTDIR/preview1.mvg .. preview9.mvg: the same drawings with the page texts
//       laid over them at their places, to check that texts and figures do not collide.
//
// Everything is placed in page millimetres (x right, y up, from the page centre), as the texts are; the
// page is 800 x 600 window pixels at 100 dpi stretched from the picture. Grids are real triangle-lattice
// figures: a cell is an up or down triangle of the lattice, a hexagon the six cells around a point.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const int picwidth = 2364;
const int picheight = 1771;
const double sq3 = 1.7320508075688772;

std::string fontdir;

// Page millimetres to picture pixels.
double pxx(double x) { return (400.0 + x * 100.0 / 25.4) * picwidth / 800.0; }
double pxy(double y) { return (300.0 - y * 100.0 / 25.4) * picheight / 600.0; }
double pxlen(double mm) { return mm * 100.0 / 25.4 * picwidth / 800.0; }

// The game's own colours (as RGB): cell fill, blue borders and outline, black givens, magenta values.
const char* const paper = "#FCFBF4";
const char* const band = "#B9DDF3";
const char* const bandline = "#2F6DB5";
const char* const cellfill = "#FFFF99";
const char* const blue = "#0000FF";
const char* const played = "#FF00FF";
const char* const given = "#000000";
const char* const neighbour = "#A8EFA8";
const char* const green = "#00C000";
const char* const red = "#FF0000";
const char* const orange = "#FFA500";
const char* const shared = "#FFD27F";

struct canvas {
    std::string out;
    void raw(const std::string& s) { out += s + "\n"; }
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

void canvas::printf(const char* format, ...) {
    char buf[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    out += buf;
    out += "\n";
}

struct pt {
    double x, y;
};

void polygon(canvas& c, const std::vector<pt>& p, const char* fill, const char* stroke, double widthpx) {
    c.printf("push graphic-context\nfill %s\nstroke %s\nstroke-width %.1f\nstroke-linejoin round", fill,
             stroke ? stroke : "none", stroke ? widthpx : 0.0);
    std::string s = "polygon";
    for (const pt& q : p) {
        char b[64];
        std::snprintf(b, sizeof b, " %.1f,%.1f", pxx(q.x), pxy(q.y));
        s += b;
    }
    c.raw(s);
    c.raw("pop graphic-context");
}

void line(canvas& c, pt a, pt b, const char* stroke, double widthpx) {
    c.printf("push graphic-context\nstroke %s\nstroke-width %.1f\nstroke-linecap round\n"
             "line %.1f,%.1f %.1f,%.1f\npop graphic-context",
             stroke, widthpx, pxx(a.x), pxy(a.y), pxx(b.x), pxy(b.y));
}

void disc(canvas& c, pt a, double rpx, const char* fill, const char* stroke) {
    c.printf("push graphic-context\nfill %s\nstroke %s\nstroke-width 2\ncircle %.1f,%.1f %.1f,%.1f\n"
             "pop graphic-context",
             fill, stroke ? stroke : "none", pxx(a.x), pxy(a.y), pxx(a.x) + rpx, pxy(a.y));
}

void rectmm(canvas& c, double x0, double y0, double x1, double y1, double radiusmm, const char* fill,
            const char* stroke, double widthpx) {
    c.printf("push graphic-context\nfill %s\nstroke %s\nstroke-width %.1f\n"
             "roundrectangle %.1f,%.1f %.1f,%.1f %.1f,%.1f\npop graphic-context",
             fill, stroke ? stroke : "none", stroke ? widthpx : 0.0, pxx(x0), pxy(y1), pxx(x1), pxy(y0),
             pxlen(radiusmm), pxlen(radiusmm));
}

// A text centred on (x, y) mm, height in mm (cap height about 0.72 of it), from a font file.
void label(canvas& c, pt at, double heightmm, const char* font, const char* fill, const std::string& text) {
    double size = pxlen(heightmm);
    c.printf("push graphic-context\nfont '%s/%s'\nfont-size %.1f\nfill %s\nstroke none\ntext-anchor middle\n"
             "text %.1f,%.1f '%s'\npop graphic-context",
             fontdir.c_str(), font, size, fill, pxx(at.x), pxy(at.y) + 0.36 * size, text.c_str());
}

// ---- the triangle lattice ----

// A cell: the lattice point (i, j) = i*A + j*B and an orientation; up is (P, P+A, P+B), down (P, P+A, P+F).
struct cell {
    int i, j;
    bool up;
    bool operator<(const cell& o) const {
        if (i != o.i) return i < o.i;
        if (j != o.j) return j < o.j;
        return up < o.up;
    }
    bool operator==(const cell& o) const { return i == o.i && j == o.j && up == o.up; }
};

struct lpoint {
    int i, j;
    bool operator<(const lpoint& o) const { return i != o.i ? i < o.i : j < o.j; }
    bool operator==(const lpoint& o) const { return i == o.i && j == o.j; }
};

// The six cells around a point, counter-clockwise from the up cell on its right.
std::vector<cell> around(lpoint p) {
    return {{p.i, p.j, true},      {p.i - 1, p.j + 1, false}, {p.i - 1, p.j, true},
            {p.i - 1, p.j, false}, {p.i, p.j - 1, true},      {p.i, p.j, false}};
}

std::vector<lpoint> corners(const cell& k) {
    if (k.up) return {{k.i, k.j}, {k.i + 1, k.j}, {k.i, k.j + 1}};
    return {{k.i, k.j}, {k.i + 1, k.j}, {k.i + 1, k.j - 1}};
}

// A figure placed on the page: its origin point in mm and the side of a cell in mm.
struct figure {
    pt origin;
    double side;
    std::set<cell> cells;
    std::map<cell, int> values;      // the solution found for the whole figure
    std::map<cell, const char*> fills;
    std::map<cell, const char*> shown;   // the cells whose value is drawn, with the digit colour
    std::map<cell, int> marks;           // pencil-mark masks of empty cells

    pt at(lpoint p) const { return {origin.x + side * (p.i + 0.5 * p.j), origin.y + side * p.j * sq3 / 2}; }
    pt centre(const cell& k) const {
        std::vector<lpoint> c = corners(k);
        pt a = at(c[0]), b = at(c[1]), d = at(c[2]);
        return {(a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3};
    }
    void addhexagon(lpoint p) {
        for (const cell& k : around(p)) cells.insert(k);
    }
    bool has(const cell& k) const { return cells.count(k) != 0; }
    // The points where at least three cells of the figure meet, with their cells.
    std::map<lpoint, std::vector<cell>> meetings() const {
        std::map<lpoint, std::vector<cell>> m;
        for (const cell& k : cells) {
            for (const lpoint& p : corners(k)) m[p].push_back(k);
        }
        for (auto it = m.begin(); it != m.end();) {
            it = it->second.size() >= 3 ? std::next(it) : m.erase(it);
        }
        return m;
    }
    std::vector<lpoint> hexagons() const {
        std::vector<lpoint> h;
        for (const auto& m : meetings()) {
            if (m.second.size() == 6) h.push_back(m.first);
        }
        return h;
    }
    // The other cells that must hold other values than k.
    std::set<cell> neighbours(const cell& k) const {
        std::set<cell> n;
        auto m = meetings();
        for (const lpoint& p : corners(k)) {
            auto it = m.find(p);
            if (it == m.end()) continue;
            for (const cell& o : it->second) {
                if (!(o == k)) n.insert(o);
            }
        }
        return n;
    }
    void solve(unsigned seed, const std::map<cell, int>& wanted = {});
};

// Backtracking over the cells in order, values tried in a seeded order: one solution of the figure.
void figure::solve(unsigned seed, const std::map<cell, int>& wanted) {
    std::vector<cell> order(cells.begin(), cells.end());
    std::map<cell, std::set<cell>> nb;
    for (const cell& k : order) nb[k] = neighbours(k);
    std::map<cell, int> v;
    unsigned state = seed * 2654435761u + 1;
    std::vector<std::vector<int>> tries(order.size());
    for (auto& t : tries) {
        t = {1, 2, 3, 4, 5, 6};
        for (int a = 5; a > 0; a--) {
            state = state * 1103515245u + 12345u;
            std::swap(t[a], t[(state >> 16) % (a + 1)]);
        }
    }
    std::vector<int> pos(order.size(), 0);
    size_t n = 0;
    while (n < order.size()) {
        const cell& k = order[n];
        bool placed = false;
        while (pos[n] < 6) {
            int value = tries[n][pos[n]++];
            auto w = wanted.find(k);
            if (w != wanted.end() && w->second != value) continue;
            bool ok = true;
            for (const cell& o : nb[k]) {
                auto it = v.find(o);
                if (it != v.end() && it->second == value) ok = false;
            }
            if (ok) {
                v[k] = value;
                placed = true;
                break;
            }
        }
        if (placed) {
            n++;
            continue;
        }
        if (n == 0) {
            std::fprintf(stderr, "rulespictures: a figure has no solution\n");
            std::exit(1);
        }
        pos[n] = 0;
        n--;
        v.erase(order[n]);
    }
    values = v;
}

// Draws a figure the way the game does: fills, thin borders, thick outline, hexagon dots, digits, marks.
void draw(canvas& c, const figure& f) {
    double thin = std::max(3.0, pxlen(f.side) / 45);
    double thick = std::max(8.0, pxlen(f.side) / 11);
    for (const cell& k : f.cells) {
        auto fill = f.fills.find(k);
        std::vector<pt> p;
        for (const lpoint& q : corners(k)) p.push_back(f.at(q));
        polygon(c, p, fill != f.fills.end() ? fill->second : cellfill, blue, thin);
    }
    // The outline: edges that belong to one cell of the figure only.
    std::map<std::pair<lpoint, lpoint>, int> edges;
    for (const cell& k : f.cells) {
        std::vector<lpoint> p = corners(k);
        for (int e = 0; e < 3; e++) {
            lpoint a = p[e], b = p[(e + 1) % 3];
            if (b < a) std::swap(a, b);
            edges[{a, b}]++;
        }
    }
    for (const auto& e : edges) {
        if (e.second == 1) line(c, f.at(e.first.first), f.at(e.first.second), blue, thick);
    }
    for (const lpoint& h : f.hexagons()) disc(c, f.at(h), std::max(5.0, pxlen(f.side) / 40), "#FFFFFF", "#000000");
    for (const auto& s : f.shown) {
        auto v = f.values.find(s.first);
        if (v == f.values.end()) continue;
        pt m = f.centre(s.first);
        label(c, {m.x, m.y - (s.first.up ? 0.02 : -0.02) * f.side}, 0.42 * f.side, "LiberationSans-Bold.ttf",
              s.second, std::string(1, (char)('0' + v->second)));
    }
    // Pencil marks: six small blue digits in a triangle that follows the cell's orientation.
    for (const auto& m : f.marks) {
        pt ctr = f.centre(m.first);
        // Slot offsets in cell sides, as the game places them at its cell sizes.
        double u = f.side * 0.125, h = f.side;
        const double upslots[6][2] = {{0, 0.26}, {-1, 0.07}, {1, 0.07}, {-2, -0.125}, {0, -0.125}, {2, -0.125}};
        for (int v = 1; v <= 6; v++) {
            if (!(m.second & (1 << (v - 1)))) continue;
            double dx = upslots[v - 1][0] * u, dy = upslots[v - 1][1] * h;
            if (!m.first.up) {   // the down cell's slots: 1 2 3 on top, 4 5, then 6
                const double dn[6][2] = {{-2, 0.125}, {0, 0.125}, {2, 0.125}, {-1, -0.07}, {1, -0.07}, {0, -0.26}};
                dx = dn[v - 1][0] * u;
                dy = dn[v - 1][1] * h;
            }
            label(c, {ctr.x + dx, ctr.y + dy}, 0.16 * f.side, "LiberationSans-Bold.ttf", blue,
                  std::string(1, (char)('0' + v)));
        }
    }
}

// The outline of the hexagon around a lattice point, as the game marks clicked points.
void hexoutline(canvas& c, const figure& f, lpoint p, const char* colour, double widthpx) {
    std::vector<pt> h;
    const int d[6][2] = {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};
    for (const auto& k : d) h.push_back(f.at({p.i + k[0], p.j + k[1]}));
    polygon(c, h, "none", colour, widthpx);
}

// A push button of the game's column, with its text.
void button(canvas& c, double x, double y, double w, double h, const std::string& text, bool pressed = false) {
    rectmm(c, x - w / 2, y - h / 2, x + w / 2, y + h / 2, 0.6, pressed ? "#C8C8C8" : "#EFEFEF", "#202020", 3);
    label(c, {x, y}, h * 0.62, "LiberationSans-Bold.ttf", "#000000", text);
}

// The mouse pointer: an arrow with its tip at (x, y) mm.
void pointer(canvas& c, pt tip, double size) {
    std::vector<pt> a = {{0, 0}, {0, -1.0}, {0.25, -0.75}, {0.45, -1.15}, {0.6, -1.07}, {0.4, -0.68}, {0.72, -0.68}};
    for (pt& p : a) p = {tip.x + p.x * size, tip.y + p.y * size};
    polygon(c, a, "#FFFFFF", "#000000", 4);
}

// A mouse seen from above with one of its two buttons coloured.
void mouse(canvas& c, pt centre, double w, bool right, const char* colour) {
    double h = w * 1.5;
    rectmm(c, centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2, w * 0.45, "#FFFFFF",
           "#000000", 5);
    double top = centre.y + h / 2, mid = centre.y + h * 0.08;
    std::vector<pt> lb = {{centre.x - w / 2 + 0.6, mid}, {centre.x - 0.15, mid}, {centre.x - 0.15, top - 0.3},
                          {centre.x - w * 0.3, top - 0.6}, {centre.x - w / 2 + 0.6, top - w * 0.35}};
    std::vector<pt> rb;
    for (const pt& p : lb) rb.push_back({2 * centre.x - p.x, p.y});
    polygon(c, lb, right ? "#FFFFFF" : colour, "#000000", 4);
    polygon(c, rb, right ? colour : "#FFFFFF", "#000000", 4);
}

// A thick arrow from a to b.
void arrow(canvas& c, pt a, pt b, const char* colour) {
    double dx = b.x - a.x, dy = b.y - a.y, l = std::sqrt(dx * dx + dy * dy);
    double ux = dx / l, uy = dy / l;
    pt base = {b.x - ux * 3.5, b.y - uy * 3.5};
    line(c, a, base, colour, pxlen(1.3));
    polygon(c, {b, {base.x - uy * 2.2, base.y + ux * 2.2}, {base.x + uy * 2.2, base.y - ux * 2.2}}, colour, nullptr, 0);
}

// The page: paper, the band at the top that receives the title, its rule, a frame.
void background(canvas& c, double bandbottom) {
    c.printf("viewbox 0 0 %d %d", picwidth, picheight);
    c.printf("push graphic-context\nfill %s\nrectangle 0,0 %d,%d\npop graphic-context", paper, picwidth - 1,
             picheight - 1);
    c.printf("push graphic-context\nfill %s\nrectangle 0,0 %d,%.1f\npop graphic-context", band, picwidth - 1,
             pxy(bandbottom));
    line(c, {-102, bandbottom}, {102, bandbottom}, bandline, 9);
    c.printf("push graphic-context\nfill none\nstroke %s\nstroke-width 10\nrectangle 5,5 %d,%d\npop graphic-context",
             bandline, picwidth - 6, picheight - 6);
}

// The figure of a hexagon of side 2: the seven hexagons around a point.
figure flower(pt origin, double side) {
    figure f;
    f.origin = origin;
    f.side = side;
    const int d[7][2] = {{0, 0}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};
    for (const auto& k : d) f.addhexagon({k[0], k[1]});
    return f;
}

void showall(figure& f, const char* colour) {
    for (const cell& k : f.cells) f.shown[k] = colour;
}

// ---- the nine pages ----

void page1(canvas& c) {
    background(c, 43);
    // The title's plaque.
    rectmm(c, -4, 12, 70, 36, 3, "#DCEFFA", bandline, 6);
    figure f = flower({-55, -8}, 15);
    f.solve(11);
    showall(f, given);
    int k = 0;
    for (const cell& x : f.cells) {
        if (k++ % 3 == 1) f.shown[x] = played;
    }
    draw(c, f);
    figure g;
    g.origin = {14, -38};
    g.side = 12;
    for (int h = 0; h < 4; h++) g.addhexagon({h, 0});
    g.solve(5);
    int n = 0;
    for (const cell& x : g.cells) {
        int r = n++ % 4;
        if (r != 3) g.shown[x] = r == 1 ? played : given;
    }
    draw(c, g);
}

void page2(canvas& c) {
    background(c, 45);
    figure one;
    one.origin = {-57, 20};
    one.side = 17;
    one.addhexagon({0, 0});
    std::map<cell, int> want;
    std::vector<cell> ring = around({0, 0});
    for (int v = 0; v < 6; v++) want[ring[v]] = v + 1;
    one.solve(1, want);
    showall(one, given);
    draw(c, one);

    figure two;
    two.origin = {-66, -30};
    two.side = 17;
    two.addhexagon({0, 0});
    two.addhexagon({1, 0});
    two.solve(3);
    std::vector<cell> left = around({0, 0}), right = around({1, 0});
    for (const cell& k : left) {
        if (std::find(right.begin(), right.end(), k) != right.end()) two.fills[k] = shared;
    }
    showall(two, given);
    draw(c, two);
    hexoutline(c, two, {0, 0}, red, 9);
    hexoutline(c, two, {1, 0}, green, 9);
}

void page3(canvas& c) {
    background(c, 45);
    figure f = flower({-57, -12}, 19);
    cell middle = {0, 0, true};
    f.solve(7, {{middle, 3}, {{-2, 1, true}, 3}, {{1, -2, true}, 3}});
    for (const cell& k : f.neighbours(middle)) f.fills[k] = neighbour;
    f.fills[middle] = "#FFFFFF";
    f.shown[middle] = played;
    for (const cell& k : f.cells) {
        if (!f.neighbours(middle).count(k) && !(k == middle) && (k.i + 2 * k.j + k.up) % 2 == 0) f.shown[k] = given;
    }
    f.shown[{-2, 1, true}] = given;
    f.shown[{1, -2, true}] = given;
    draw(c, f);
    // The neighbour view: green lines from the cell to its twelve neighbours.
    pt m = f.centre(middle);
    for (const cell& k : f.neighbours(middle)) {
        pt n = f.centre(k);
        double dx = n.x - m.x, dy = n.y - m.y, l = std::sqrt(dx * dx + dy * dy);
        line(c, {m.x + dx / l * 4.5, m.y + dy / l * 4.5}, n, green, 6);
        disc(c, n, 10, green, nullptr);
    }
}

void page4(canvas& c) {
    background(c, 45);
    figure f = flower({-57, -6}, 18);
    f.solve(21);
    int k = 0;
    for (const cell& x : f.cells) {
        int r = k++ % 5;
        if (r == 0 || r == 3) f.shown[x] = given;
        else if (r == 1) f.shown[x] = played;
    }
    draw(c, f);
}

void page5(canvas& c) {
    background(c, 45);
    const char* digits[7] = {"0", "1", "2", "3", "4", "5", "6"};
    for (int v = 0; v < 7; v++) button(c, -92, 36 - v * 9.5, 8, 8, digits[v], v == 3);
    // The big current value beside the "3" button, as the game draws it.
    label(c, {-80, 36 - 3 * 9.5}, 13, "LiberationSans-Bold.ttf", played, "3");
    figure f;
    f.origin = {-52, -10};
    f.side = 19;
    f.addhexagon({0, 0});
    f.addhexagon({1, 0});
    f.solve(9);
    cell target = {0, 0, true};
    int k = 0;
    for (const cell& x : f.cells) {
        if (k++ % 2 == 0 && !(x == target)) f.shown[x] = given;
    }
    f.solve(9, {{target, 3}});
    f.shown[target] = played;
    draw(c, f);
    pt m = f.centre(target);
    pointer(c, {m.x + 2, m.y - 2}, 9);
    mouse(c, {-45, 28}, 10, false, played);
}

void page6(canvas& c) {
    background(c, 45);
    figure f;
    f.origin = {-58, -14};
    f.side = 26;
    f.addhexagon({0, 0});
    f.addhexagon({1, 0});
    f.solve(4);
    int k = 0;
    for (const cell& x : f.cells) {
        if (k % 3 == 0) f.shown[x] = given;
        k++;
    }
    int masks[4] = {63, 21, 6, 40};
    int m = 0;
    for (const cell& x : f.cells) {
        if (f.shown.count(x) || m >= 4) continue;
        f.marks[x] = masks[m++];
    }
    draw(c, f);
    mouse(c, {-88, 29}, 10, true, "#3C7DFF");
    button(c, -72, 29, 8, 8, "0");
}

void page7(canvas& c) {
    background(c, 45);
    button(c, -91, 34, 8, 8, "<", true);
    button(c, -83, 34, 8, 8, ">");
    button(c, -91, -34, 8, 8, "F", true);
    figure before;
    before.origin = {-52, 18};
    before.side = 12;
    before.addhexagon({0, 0});
    before.addhexagon({1, 0});
    before.addhexagon({0, 1});
    before.solve(13);
    figure after = before;
    int k = 0;
    for (const cell& x : before.cells) {
        int r = k++ % 3;
        if (r == 0) {
            before.shown[x] = given;
            after.shown[x] = given;
        } else if (r == 1) {
            before.shown[x] = played;
        }
    }
    after.origin = {-52, -38};
    draw(c, before);
    draw(c, after);
    arrow(c, {-46, 3}, {-46, -16}, bandline);
}

void page8(canvas& c) {
    background(c, 45);
    const char* grids[5] = {"Gr1", "Gr2", "Gr3", "Gr4", "Gr5"};
    for (int g = 0; g < 5; g++) button(c, -91, 36 - g * 7, 10, 6.5, grids[g]);
    // The star of the grid in play, in the blue the game draws it in.
    label(c, {-82, 36 - 2 * 7}, 7, "LiberationSans-Bold.ttf", blue, "*");
    button(c, -94, -2, 6, 6.5, "-");
    button(c, -88, -2, 6, 6.5, "+");
    button(c, -91, -14, 6, 6.5, "S");
    button(c, -91, -24, 6, 6.5, "X");
    figure f;
    f.origin = {-50, -6};
    f.side = 15;
    f.addhexagon({0, 0});
    f.addhexagon({1, 0});
    f.addhexagon({-1, 1});
    f.addhexagon({0, 1});
    f.addhexagon({1, -1});
    f.solve(17);
    int k = 0;
    for (const cell& x : f.cells) {
        if (k++ % 3 != 2) f.shown[x] = k % 4 ? given : played;
    }
    draw(c, f);
    // Scroll arrows: red where the grid goes on beyond the window.
    polygon(c, {{-4, 6}, {-4, -6}, {3, 0}}, red, "#000000", 3);
    polygon(c, {{-78, -43}, {-66, -43}, {-72, -50}}, red, "#000000", 3);
    polygon(c, {{-78, 32}, {-66, 32}, {-72, 39}}, "#CCCCCC", "#000000", 3);
}

void page9(canvas& c) {
    background(c, 45);
    button(c, -88, 36, 14, 6.5, "FR/EN");
    button(c, -91, 27, 6, 6.5, "?");
    button(c, -91, 19, 6, 6.5, "I");
    rectmm(c, -97, 8, -83, 13, 0.3, "#FFFFFF", "#606060", 2);
    label(c, {-90, 10.5}, 3.6, "LiberationSans-Regular.ttf", "#000000", "L3 C5");
    figure f;
    f.origin = {-46, -14};
    f.side = 15;
    f.addhexagon({0, 0});
    f.addhexagon({1, 0});
    f.addhexagon({-1, 1});
    f.addhexagon({0, 1});
    f.addhexagon({0, -1});
    f.addhexagon({1, -1});
    f.solve(19);
    int k = 0;
    for (const cell& x : f.cells) {
        if (k++ % 2 == 0) f.shown[x] = given;
    }
    draw(c, f);
    hexoutline(c, f, {1, -1}, orange, pxlen(1.0));
    hexoutline(c, f, {0, 1}, green, pxlen(1.0));
    hexoutline(c, f, {1, 0}, red, pxlen(1.0));
    pt m = f.at({1, 0});
    pointer(c, m, 8);
}

// ---- the preview of the texts ----

struct textplace {
    double x, y, height;
    bool italic, bold, centred, title;
};

// Texts of rules.lit as UTF-8, by name, arrays in order.
std::map<std::string, std::vector<std::string>> readtexts(const char* path) {
    std::map<std::string, std::vector<std::string>> t;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "rulespictures: cannot open %s\n", path);
        std::exit(1);
    }
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) {
        std::string l = buf;
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
        if (l.empty() || l[0] == '#') continue;
        size_t eq = l.find(" = ");
        if (eq == std::string::npos) continue;
        std::string name = l.substr(0, eq);
        if (name.size() > 2 && name.compare(name.size() - 2, 2, "[]") == 0) name.resize(name.size() - 2);
        std::string utf;
        for (unsigned char ch : l.substr(eq + 3)) {
            if (ch == '\'' || ch == '\\') utf += '\\';
            if (ch < 0x80) {
                utf += (char)ch;
            } else {
                utf += (char)(0xC0 | (ch >> 6));
                utf += (char)(0x80 | (ch & 0x3F));
            }
        }
        t[name].push_back(utf);
    }
    std::fclose(f);
    return t;
}

// One text at the page's place: the window font's cell height is the height in mm at 100 dpi, its average
// width a third of it; the faces are the metric twins of the game's faces.
void previewtext(canvas& c, const textplace& p, const std::string& text) {
    int h = (int)(100.0 * p.height / 25.4);
    double em = h * 2048.0 / (p.title ? 2268.0 : 2288.0) * picwidth / 800.0;
    double squeeze = p.title ? 0.89 : (p.bold ? 0.74 : 0.80);
    const char* font = p.title ? (p.bold ? "LiberationSerif-BoldItalic.ttf" : "LiberationSerif-Italic.ttf")
                               : (p.bold ? (p.italic ? "LiberationSans-BoldItalic.ttf" : "LiberationSans-Bold.ttf")
                                         : (p.italic ? "LiberationSans-Italic.ttf" : "LiberationSans-Regular.ttf"));
    c.printf("push graphic-context\naffine %.3f,0,0,1,%.1f,%.1f\nfont '%s/%s'\nfont-size %.1f\nfill #000000\n"
             "stroke none\ntext-anchor %s\ntext 0,0 '%s'\npop graphic-context",
             squeeze, pxx(p.x), pxy(p.y) + 0.33 * em, fontdir.c_str(), font, em, p.centred ? "middle" : "start",
             text.c_str());
}

void preview(canvas& c, int page, std::map<std::string, std::vector<std::string>>& t) {
    auto one = [&](const char* name, size_t k) -> std::string {
        auto it = t.find(name);
        return it != t.end() && k < it->second.size() ? it->second[k] : std::string("?");
    };
    const std::string title = one("rules_title", 0);
    bool right = page >= 6;
    double tx = page == 1 ? 33 : (right ? -40 : 0), ty = page == 1 ? 24 : 60;
    previewtext(c, {tx, ty, 24, true, true, true, true}, title);
    previewtext(c, {tx + 35, ty + 4, 8, false, false, true, true}, "\xC2\xAE");
    if (page == 1) {
        previewtext(c, {-30, 65, 14, true, false, true, true}, one("rules_cover", 0));
        previewtext(c, {20, 52, 14, true, false, true, true}, one("rules_cover", 1));
    } else if (page <= 4) {
        previewtext(c, {-55, -63, 5, true, false, true, true}, one("rules_caption24", 0));
    } else if (page == 5) {
        previewtext(c, {-55, -63, 5, true, false, true, true}, title);
    } else {
        previewtext(c, {-45, -63, 5, true, false, true, true}, one("rules_caption69", 0));
        previewtext(c, {45, 55, 8, true, false, true, true}, one("rules_subtitle", 0));
    }
    previewtext(c, {page == 6 ? -70.0 : -80.0, -70, 5, true, false, false, true}, one("rules_footer", 0));
    if (page == 1) return;
    // Body blocks: heading y, upright lines, italic lines, for both blocks; then the closing line.
    struct block {
        double heading;
        std::vector<double> upright, italic;
    };
    struct layout {
        double hx, lx;
        block a, b;
        double closing;   // 0 for none
    };
    static const layout pages[10] = {
        {}, {},
        {-10, 0, {25, {20, 15, 10, 5}, {-5, -10}}, {-20, {-25, -30, -35, -40}, {-50, -55}}, -65},
        {-10, 0, {20, {15, 10, 5}, {-5, -10}}, {-20, {-25, -30, -35}, {-45, -50}}, -60},
        {-10, 0, {20, {15, 10}, {0, -5, -10}}, {-20, {-25, -30}, {-40, -45}}, -55},
        {-10, 0, {30, {25, 20, 15}, {}}, {-15, {-20, -25, -30}, {}}, 0},
        {0, 10, {25, {20, 15, 10, 5}, {-5, -10}}, {-20, {-25, -30, -35, -40}, {-50, -55}}, -65},
        {0, 10, {25, {20, 15, 10, 5}, {-5, -10}}, {-20, {-25, -30, -35, -40}, {-50, -55}}, -65},
        {5, 15, {25, {20, 15, 10, 5, 0}, {-10}}, {-20, {-25, -30, -35, -40, -45}, {-55}}, -65},
        {5, 15, {25, {20, 15, 10}, {5, 0, -5}}, {-20, {-25, -30, -35}, {-40, -45, -50}}, 0},
    };
    const layout& l = pages[page];
    std::string name = "rules_p" + std::to_string(page);
    size_t k = 0;
    for (const block* b : {&l.a, &l.b}) {
        previewtext(c, {l.hx, b->heading, 5, true, true, false, false}, one(name.c_str(), k++));
        for (double y : b->upright) previewtext(c, {l.lx, y, 5, false, false, false, false}, one(name.c_str(), k++));
        for (double y : b->italic) previewtext(c, {l.lx, y, 5, true, false, false, false}, one(name.c_str(), k++));
    }
    if (l.closing != 0) previewtext(c, {50, l.closing, 5, false, false, false, false}, one("rules_closing", 0));
    // The page number and the three page buttons of the window.
    previewtext(c, {95, 70, 10, true, false, true, true}, std::to_string(page));
    static const double buttons[3][2] = {{30, 490}, {30, 530}, {730, 530}};
    for (const double* r : buttons) {
        c.printf("push graphic-context\nfill #80808080\nrectangle %.0f,%.0f %.0f,%.0f\npop graphic-context",
                 r[0] * picwidth / 800, r[1] * picheight / 600, (r[0] + 30) * picwidth / 800,
                 (r[1] + 30) * picheight / 600);
    }
}

bool writefile(const std::string& path, const std::string& content) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: rulespictures OUTDIR FONTDIR [RULES.lit]\n");
        return 2;
    }
    std::string outdir = argv[1];
    fontdir = argv[2];
    void (*const pages[9])(canvas&) = {page1, page2, page3, page4, page5, page6, page7, page8, page9};
    std::map<std::string, std::vector<std::string>> texts;
    if (argc > 3) texts = readtexts(argv[3]);
    for (int p = 1; p <= 9; p++) {
        canvas c;
        pages[p - 1](c);
        if (!writefile(outdir + "/page" + std::to_string(p) + ".mvg", c.out)) {
            std::fprintf(stderr, "rulespictures: cannot write in %s\n", outdir.c_str());
            return 1;
        }
        if (argc > 3) {
            preview(c, p, texts);
            writefile(outdir + "/preview" + std::to_string(p) + ".mvg", c.out);
        }
    }
    return 0;
}
