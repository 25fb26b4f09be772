// Tests under Wine of what the play window shows, read back from its pixels on the real window procedure: the
// buttons' labels, the chronometer's text, the mark of the grid in play and the scroll arrows near the
// screen's edge.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/startup.h"
#include "shell/buttons.h"
#include "shell/chronos.h"
#include "shell/commands.h"
#include "shell/platform.h"
#include "shell/playcontroller.h"
#include "shell/userparams.h"
#include "shell/win_buttons.h"
#include "shell/win_chronos.h"
#include "shell/windowshape.h"
#include "tests/shellwin/gamewindow.h"
#include "tests/win/memorysurface.h"

namespace {

const COLORREF krouge = RGB(255, 0, 0); // an active scroll arrow

// The client area of a window as it shows: its pixels as last painted, black outside the window's region
// (what lies there is not on the screen).
struct Pixels {
    int w = 0, h = 0;
    std::vector<DWORD> px; // 0x00RRGGBB, top row first

    explicit Pixels(HWND window) {
        RECT c;
        GetClientRect(window, &c);
        w = c.right;
        h = c.bottom;
        lit(window, false, px);
        std::vector<DWORD> montre;
        lit(window, true, montre);
        for (size_t i = 0; i < px.size(); i++)
            if (!montre[i]) px[i] = 0;
    }
    // The client pixels, or with masque the part of the client area inside the window's region in white.
    void lit(HWND window, bool masque, std::vector<DWORD>& out) const {
        Surface s(w, h, RGB(0, 0, 0));
        if (!masque) {
            HDC dc = GetDC(window);
            BitBlt(s.dc, 0, 0, w, h, dc, 0, 0, SRCCOPY);
            ReleaseDC(window, dc);
        } else {
            HRGN r = CreateRectRgn(0, 0, 0, 0);
            if (GetWindowRgn(window, r) == ERROR) {
                DeleteObject(r);
                r = CreateRectRgn(0, 0, w, h);
            } else {
                RECT wr;
                GetWindowRect(window, &wr);
                POINT o = {0, 0};
                ClientToScreen(window, &o);
                OffsetRgn(r, wr.left - o.x, wr.top - o.y);
            }
            FillRgn(s.dc, r, (HBRUSH)GetStockObject(WHITE_BRUSH));
            DeleteObject(r);
        }
        BITMAPINFO bi = info32(w, -h);
        out.resize((size_t)w * h);
        GetDIBits(s.dc, s.bmp, 0, h, out.data(), &bi, DIB_RGB_COLORS);
    }
    COLORREF at(int x, int y) const {
        DWORD p = px[(size_t)y * w + x];
        return RGB((p >> 16) & 255, (p >> 8) & 255, p & 255);
    }
};

// A set of touching pixels of one colour (4-neighbours), with its bounding box.
struct Tache {
    std::vector<POINT> points;
    RECT box = {0, 0, 0, 0}; // right and bottom excluded
    POINT centre() const { return POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }
    bool contient(POINT p) const {
        for (const POINT& q : points)
            if (q.x == p.x && q.y == p.y) return true;
        return false;
    }
};

std::vector<Tache> taches(const Pixels& e, COLORREF couleur) {
    std::vector<int> vu((size_t)e.w * e.h, 0);
    std::vector<Tache> out;
    for (int y = 0; y < e.h; y++)
        for (int x = 0; x < e.w; x++) {
            if (vu[(size_t)y * e.w + x] || e.at(x, y) != couleur) continue;
            Tache t;
            t.box = RECT{x, y, x + 1, y + 1};
            std::vector<POINT> pile = {POINT{x, y}};
            vu[(size_t)y * e.w + x] = 1;
            while (!pile.empty()) {
                POINT p = pile.back();
                pile.pop_back();
                t.points.push_back(p);
                if (p.x < t.box.left) t.box.left = p.x;
                if (p.y < t.box.top) t.box.top = p.y;
                if (p.x >= t.box.right) t.box.right = p.x + 1;
                if (p.y >= t.box.bottom) t.box.bottom = p.y + 1;
                const POINT voisins[4] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
                for (const POINT& v : voisins) {
                    if (v.x < 0 || v.y < 0 || v.x >= e.w || v.y >= e.h) continue;
                    int& m = vu[(size_t)v.y * e.w + v.x];
                    if (m || e.at(v.x, v.y) != couleur) continue;
                    m = 1;
                    pile.push_back(v);
                }
            }
            out.push_back(t);
        }
    return out;
}

// The red arrows of one axis on the window, in the order left to right or top to bottom: the vertical
// axis's arrows are wider than tall, the horizontal axis's taller than wide. Specks of other drawings
// are left out.
std::vector<Tache> flechesrouges(HWND window, bool verticales) {
    std::vector<Tache> out;
    for (Tache& t : taches(Pixels(window), krouge)) {
        int w = t.box.right - t.box.left, h = t.box.bottom - t.box.top;
        if (t.points.size() < 30 || (verticales ? w <= h : h <= w)) continue;
        out.push_back(t);
    }
    std::sort(out.begin(), out.end(), [&](const Tache& a, const Tache& b) {
        return verticales ? a.box.top < b.box.top : a.box.left < b.box.left;
    });
    return out;
}

std::string boite(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// The game started on a parameter file of the given text, its first paint done, the scroll-arrow help
// already seen. Each test has a file of its own: the tests run side by side in one folder.
struct PlayWindow : GameWindow {
    std::string parametres = std::string("playwindow-") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".TXT";
    void startwith(const char* texte) {
        FILE* f = std::fopen(parametres.c_str(), "w");
        ASSERT_TRUE(f);
        std::fputs(texte, f);
        std::fclose(f);
        UnregisterClassA(_monclassname, GetModuleHandleA(nullptr));
        lance(SW_SHOW, parametres.c_str());
        _flechaide = 0;
        UpdateWindow(main);
        pompe();
        ASSERT_EQ(_mode, mo_jeu);
    }
    void TearDown() override {
        GameWindow::TearDown();
        DeleteFileA(parametres.c_str());
    }
    // A press and release of the left button at a client point.
    void clic(POINT p) {
        SendMessageA(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        SendMessageA(main, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        pompe();
    }
};

TEST_F(PlayWindow, NearTheScreensEdgeEachScrollArrowKeepsItsOwnAreaAndMovesTheGridItsOwnWay) {
    startwith("ver=3.3\ngri=5\ntca=70\n");
    ASSERT_EQ(_taillechoisie, 70);
    const short ecranl = _largecranpix, ecranh = _hautecranpix;
    // The arrows are 2 K long across their axis and 2 k4 deep, k2 from the view's edge: a view about K long
    // is where the two of one axis met.
    const int k = (_fenetregriwid + _fenetregrihgt) / 40;
    const struct {
        bool verticales;
        short left, top;
    } cases[] = {
        {true, 60, (short)(ecranh - 30 - _regionprin.dy - _regionprin.dx - k)},
        {false, (short)(ecranl - _margauche - 2 * _regionprin.dx - k), 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verticales ? "up and down" : "left and right");
        // The window moved there by its caption, then "-" and "+": a layout for the new place.
        RECT w;
        GetWindowRect(main, &w);
        RECT vers = {c.left, c.top, c.left + w.right - w.left, c.top + w.bottom - w.top};
        SendMessageA(main, WM_MOVING, 0, (LPARAM)&vers);
        commande(cm_petit);
        commande(cm_gros);
        ASSERT_EQ(_taillechoisie, 70);
        // At offset 0 only the arrow toward the hidden part is on; one step with it turns the other on.
        std::vector<Tache> f = flechesrouges(main, c.verticales);
        ASSERT_EQ(f.size(), 1u);
        clic(f[0].centre());
        f = flechesrouges(main, c.verticales);
        std::string vues;
        for (const Tache& t : f) vues += " " + boite(t.box);
        ASSERT_EQ(f.size(), 2u) << "the two arrows, each a red patch of its own, show as:" << vues;
        const Tache& avant = f[0]; // up, or left
        const Tache& apres = f[1]; // down, or right
        EXPECT_LT(c.verticales ? avant.box.bottom : avant.box.right, c.verticales ? apres.box.top : apres.box.left)
            << boite(avant.box) << " and " << boite(apres.box);
        // Each arrow, clicked at its middle and at its edge nearest the other, moves the grid one cell its
        // own way: up and left bring the grid's start back into view, down and right its end.
        const struct {
            POINT p;
            float pas;
        } clics[] = {
            {avant.centre(), c.verticales ? -1.0f : 1.0f},
            {c.verticales ? POINT{avant.centre().x, avant.box.bottom - 1} : POINT{avant.box.right - 1, avant.centre().y},
             c.verticales ? -1.0f : 1.0f},
            {apres.centre(), c.verticales ? 1.0f : -1.0f},
            {c.verticales ? POINT{apres.centre().x, apres.box.top} : POINT{apres.box.left, apres.centre().y},
             c.verticales ? 1.0f : -1.0f},
        };
        for (const auto& a : clics) {
            SCOPED_TRACE(std::to_string(a.p.x) + "," + std::to_string(a.p.y));
            ASSERT_TRUE(avant.contient(a.p) || apres.contient(a.p));
            // Back to a step from the start first, so that both arrows stay on.
            float decalage = c.verticales ? _decalagrillenhaut : _decalagrilladroite;
            clic(a.p);
            float maintenant = c.verticales ? _decalagrillenhaut : _decalagrilladroite;
            EXPECT_FLOAT_EQ(maintenant - decalage, a.pas);
            clic((a.pas > 0) == c.verticales ? avant.centre() : apres.centre());
        }
    }
}

// The dark pixels of a control as it shows, 1 for ink, inside a margin: for a button's label its 3D edge,
// for a text control none.
std::vector<int> encrecontrole(HWND controle, int marge) {
    UpdateWindow(controle);
    RECT c;
    GetClientRect(controle, &c);
    Surface s(c.right, c.bottom, RGB(255, 255, 255));
    HDC dc = GetDC(controle);
    BitBlt(s.dc, 0, 0, c.right, c.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(controle, dc);
    std::vector<int> encre;
    for (int y = marge; y < c.bottom - marge; y++)
        for (int x = marge; x < c.right - marge; x++) {
            COLORREF p = s.at(x, y);
            encre.push_back(GetRValue(p) + GetGValue(p) + GetBValue(p) < 3 * 128);
        }
    return encre;
}

std::vector<int> encrelabel(HWND bouton) { return encrecontrole(bouton, GetSystemMetrics(SM_CXEDGE)); }

std::vector<int> encretexte(HWND controle) { return encrecontrole(controle, 0); }

int somme(const std::vector<int>& v) {
    int n = 0;
    for (int x : v) n += x;
    return n;
}

// The ink of a text control like the given one, with its font and text, but wide and tall enough for any
// time on one line; it stands on a bench window of its own.
int encrelarge(HWND modele) {
    char texte[64] = "";
    GetWindowTextA(modele, texte, sizeof texte);
    HWND banc = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, 700, 600, 320, 60, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND t = CreateWindowExA(0, "static", texte, WS_CHILD | WS_BORDER | WS_VISIBLE, 10, 10, 300, 40, banc, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    SendMessageA(t, WM_SETFONT, SendMessageA(modele, WM_GETFONT, 0, 0), 0);
    int n = somme(encretexte(t));
    DestroyWindow(banc);
    return n;
}

// The label's ink of a push button like the game's, with the same font and another text, at the same size or
// grown by plus pixels each way; it stands on a bench window of its own, away from the game's.
std::vector<int> encreautre(HWND modele, const char* texte, int plus = 0) {
    RECT r = rectclient(modele);
    int w = r.right - r.left + plus, h = r.bottom - r.top + plus;
    HWND banc = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, 900, 600, w + 20, h + 20,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND b = CreateWindowExA(0, "button", texte, WS_CHILD | WS_BORDER | WS_VISIBLE, 10, 10, w, h, banc, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    SendMessageA(b, WM_SETFONT, SendMessageA(modele, WM_GETFONT, 0, 0), 0);
    std::vector<int> e = encrelabel(b);
    DestroyWindow(banc);
    return e;
}

TEST_F(PlayWindow, EachButtonLabelIsTellableFromItsLookalikeAndFitsItsButton) {
    startwith("ver=3.3\n");
    // The labels the rules pages name, each against the text it could be taken for in a poor face.
    const struct {
        HWND* bouton;
        const char *texte, *sosie;
    } paires[] = {{&_hbtnucinq, "5", "S"},   {&_hboutsave, "S", "5"}, {&_hbtgricinq, "Gr5", "GrS"},
                  {&_hboutinfo, "I", "["},   {&_hbtnumun, "1", "l"}};
    for (const auto& p : paires) {
        SCOPED_TRACE(std::string(p.texte) + " against " + p.sosie);
        HWND h = *p.bouton;
        char texte[16] = "";
        GetWindowTextA(h, texte, sizeof texte);
        ASSERT_STREQ(texte, p.texte);
        std::vector<int> a = encrelabel(h), b = encreautre(h, p.sosie);
        ASSERT_EQ(a.size(), b.size());
        int encre = 0, differe = 0;
        for (size_t i = 0; i < a.size(); i++) {
            encre += a[i];
            differe += a[i] != b[i];
        }
        EXPECT_GT(encre, 8);
        EXPECT_GE(differe, 10) << "of " << encre << " pixels of ink";
    }
    // Every label shown, in play and in the rules pages, shows whole: its button has as much ink as a larger
    // button with the same font and text.
    auto entiers = [&] {
        int boutons = 0;
        for (HWND h = GetWindow(main, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            char classe[16] = "", texte[16] = "";
            GetClassNameA(h, classe, sizeof classe);
            if (lstrcmpiA(classe, "button") != 0 || !IsWindowVisible(h)) continue;
            GetWindowTextA(h, texte, sizeof texte);
            SCOPED_TRACE(texte);
            boutons++;
            EXPECT_NE(SendMessageA(h, WM_GETFONT, 0, 0), 0) << "a font of the button's own";
            // Enabled for the look: a disabled label is grey, not dark.
            bool actif = IsWindowEnabled(h);
            EnableWindow(h, TRUE);
            int ici = 0, entier = 0;
            for (int v : encrelabel(h)) ici += v;
            for (int v : encreautre(h, texte, 40)) entier += v;
            EnableWindow(h, actif);
            EXPECT_GE(ici, 3);
            EXPECT_EQ(ici, entier);
        }
        return boutons;
    };
    EXPECT_EQ(entiers(), bo_nombre - 5);
    commande(cm_regle);
    ASSERT_EQ(_mode, mo_regles);
    EXPECT_EQ(entiers(), 2); // "R" and ">" on the first page
    // The buttons' font lives as long as the main window.
    HFONT police = (HFONT)SendMessageA(_hbtnucinq, WM_GETFONT, 0, 0);
    EXPECT_EQ(GetObjectType(police), (DWORD)OBJ_FONT);
    DestroyWindow(main);
    EXPECT_EQ(GetObjectType(police), 0u);
}

TEST_F(PlayWindow, TheChronometerShowsTheWholeTimeOnOneLine) {
    startwith("ver=3.3\n");
    ASSERT_TRUE(_hbtchrono);
    ASSERT_GE(_grillenjeu, 1);
    // Times from seconds to the most the parameter file holds, their texts being the same in both languages.
    const struct {
        int secondes;
        const char* texte;
    } temps[] = {{7, "   7s"},           {307, " 5mn 07s"},         {35940, " 9h 59mn"},
                 {36000, "10h 00mn"},    {43500, "12h 05mn"},       {359940, "99h 59mn"},
                 {3599940, "999h 59mn"}, {35999940, "9999h 59mn"},  {117964740, "32767h 59mn"}};
    for (byte langue : {0, 1}) {
        _globish = langue;
        for (const auto& t : temps) {
            SCOPED_TRACE(std::string(t.texte) + (langue ? " in English" : " in French"));
            _resolutime[_grillenjeu].clear();
            _resolutime[_grillenjeu].ajoutsec(t.secondes);
            SendMessageA(main, WM_TIMER, 1, 0);
            pompe();
            char lu[64] = "";
            GetWindowTextA(_hbtchrono, lu, sizeof lu);
            ASSERT_STREQ(lu, t.texte);
            // As much ink in the control as in a control wide enough for the time on one line.
            int ici = somme(encretexte(_hbtchrono));
            EXPECT_GT(ici, 10);
            EXPECT_EQ(ici, encrelarge(_hbtchrono));
        }
    }
    _globish = 0;
    // Hours of six digits, up to the 999,999,999 s the file holds, written as the timer writes a time.
    for (const char* texte : {"277777h 46mn", "199999h 59mn", "   7s"}) {
        SCOPED_TRACE(texte);
        ASSERT_EQ(ecritchrono(texte), 1);
        int ici = somme(encretexte(_hbtchrono));
        EXPECT_GT(ici, 10);
        EXPECT_EQ(ici, encrelarge(_hbtchrono));
    }
    // A narrowed face lives until the main window goes.
    ASSERT_EQ(ecritchrono("277777h 46mn"), 1);
    HGDIOBJ etroite = (HGDIOBJ)SendMessageA(_hbtchrono, WM_GETFONT, 0, 0);
    ASSERT_NE(etroite, GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(GetObjectType(etroite), (DWORD)OBJ_FONT);
    DestroyWindow(main);
    EXPECT_EQ(GetObjectType(etroite), 0u);
}

// The mark's blue ink right of each grid button, up to the column's edge: the pixels of that colour in the
// button's rows, from its right edge to the first point the window does not show.
struct Marque {
    int n = 0;
    RECT box = {0, 0, 0, 0};
};
Marque marquebouton(const Pixels& e, HWND bouton) {
    const COLORREF kbleu = RGB(0, 0, 255);
    RECT r = rectclient(bouton);
    Marque m;
    m.box = RECT{e.w, e.h, 0, 0};
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.right; x < e.w && e.at(x, y) != RGB(0, 0, 0) ; x++) {
            if (e.at(x, y) != kbleu) continue;
            m.n++;
            if (x < m.box.left) m.box.left = x;
            if (y < m.box.top) m.box.top = y;
            if (x >= m.box.right) m.box.right = x + 1;
            if (y >= m.box.bottom) m.box.bottom = y + 1;
        }
    return m;
}

TEST_F(PlayWindow, TheGridInPlayIsMarkedBesideItsButtonInAStarThePlayerCanSee) {
    startwith("ver=3.3\ngri=3\n");
    ASSERT_EQ(_grillenjeu, 3);
    _demandeouinon = [](const char*) -> byte { return 1; };
    HWND* boutons[5] = {&_hbtgriun, &_hbtgrideux, &_hbtgritrois, &_hbtgriquat, &_hbtgricinq};
    for (short enjeu : {3, 1, 5}) {
        SCOPED_TRACE("grid " + std::to_string(enjeu));
        if (enjeu != _grillenjeu) commande(enjeu == 1 ? cm_griun : cm_gricinq);
        ASSERT_EQ(_grillenjeu, enjeu);
        Pixels e(main);
        for (short n = 1; n <= 5; n++) {
            Marque m = marquebouton(e, *boutons[n - 1]);
            if (n != enjeu) {
                EXPECT_EQ(m.n, 0) << "beside Gr" << n;
                continue;
            }
            // A star, not a speck: at least 6 px across and up, well inside its button's rows.
            EXPECT_GE(m.n, 15);
            EXPECT_GE(m.box.right - m.box.left, 6) << boite(m.box);
            EXPECT_GE(m.box.bottom - m.box.top, 6) << boite(m.box);
            RECT r = rectclient(*boutons[n - 1]);
            EXPECT_GE(m.box.top, r.top + 2) << boite(m.box);
            EXPECT_LE(m.box.bottom, r.bottom - 2) << boite(m.box);
        }
    }
}

} // namespace
