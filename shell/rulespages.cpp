// Rules pages: the cyan background, the stretched picture, the texts and the page number.
#include "foundation/drawobjects.h"
#include "foundation/scalars.h"
#include "foundation/unscramble.h"
#include "shell/cursors.h"
#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/gridpasses.h"
#include "shell/outputdevice.h"
#include "shell/rulespages.h"
#include "shell/windowshape.h"
#include "stored_literals.h"

gstring _reglepoli;

namespace {

const int kNoir = 0x000000;
const int kCyan = 0xffff00;

// The footer is the only text that tells what "<", ">" and "R" do, so it is as large as the body; at -70 mm
// it still clears the captions and the closing line above it and the picture's frame below.
const float kPiedmm = 5.0f;

// Header of a page, all in the title face: the title (24 mm) and its registered sign, then the texts
// that depend on the kind of page; every footer is at y = -70.
enum { en_couverture, en_exemples, en_titrelegende, en_boutons };
struct enteteregle {
    short titrex, titrey;
    short signex, signey;
    byte sorte;
    short legendex; // caption centred at y = -63 (not the cover)
    short piedx;
};
const enteteregle kEntetes[9] = {
    {33, 24, 68, 28, en_couverture, 0, -80},      {0, 60, 35, 64, en_exemples, -55, -80},
    {0, 60, 35, 64, en_exemples, -55, -80},       {0, 60, 35, 64, en_exemples, -55, -80},
    {0, 60, 35, 64, en_titrelegende, -55, -80},   {-40, 60, -5, 64, en_boutons, -45, -70},
    {-40, 60, -5, 64, en_boutons, -45, -80},      {-40, 60, -5, 64, en_boutons, -45, -80},
    {-40, 60, -5, 64, en_boutons, -45, -80},
};

// Body of pages 2 to 9 in the body face, 5 mm high: two blocks of a heading and its lines, the upright
// lines first, then the italic ones, each run going down by 5 mm; the texts are taken from the page's
// array in that order.
struct blocregle {
    short titrey;
    short droity;
    short droits;
    short italy;
    short italiques;
};
struct corpsregle {
    short titrex, lignex;
    blocregle blocs[2];
    byte avecsuite; // the closing line at x = 50
    short suitey;
    const char* const* textes;
    const short* nombre;
};
const corpsregle kCorps[8] = {
    {-10, 0, {{25, 20, 4, -5, 2}, {-20, -25, 4, -50, 2}}, 1, -65, lit_rules_p2, &lit_rules_p2_count},
    {-10, 0, {{20, 15, 3, -5, 2}, {-20, -25, 3, -45, 2}}, 1, -60, lit_rules_p3, &lit_rules_p3_count},
    {-10, 0, {{20, 15, 2, 0, 3}, {-20, -25, 2, -40, 2}}, 1, -55, lit_rules_p4, &lit_rules_p4_count},
    {-10, 0, {{30, 25, 3, 0, 0}, {-15, -20, 3, 0, 0}}, 0, 0, lit_rules_p5, &lit_rules_p5_count},
    {0, 10, {{25, 20, 4, -5, 2}, {-20, -25, 4, -50, 2}}, 1, -65, lit_rules_p6, &lit_rules_p6_count},
    {0, 10, {{25, 20, 4, -5, 2}, {-20, -25, 4, -50, 2}}, 1, -65, lit_rules_p7, &lit_rules_p7_count},
    {5, 15, {{25, 20, 5, -10, 1}, {-20, -25, 5, -55, 1}}, 1, -65, lit_rules_p8, &lit_rules_p8_count},
    {5, 15, {{25, 20, 3, 5, 3}, {-20, -25, 3, -40, 3}}, 0, 0, lit_rules_p9, &lit_rules_p9_count},
};

claminibitmap* const kImages[9] = {&_pagereg1, &_pagereg2, &_pagereg3, &_pagereg4, &_pagereg5,
                                   &_pagereg6, &_pagereg7, &_pagereg8, &_pagereg9};

void entete(const enteteregle& e) {
    regletexte(e.titrex, e.titrey, 0, 24.0f, 1, 650, 1, decryprivu(lit_rules_title));
    _pdevactu->deveregistredmmbon(e.signex, e.signey, 4);
    switch (e.sorte) {
    case en_couverture:
        if (lit_rules_cover_count >= 2) {
            regletexte(-30, 65, 0, 14.0f, 1, 0, 1, decryprivu(lit_rules_cover[0]));
            regletexte(20, 52, 0, 14.0f, 1, 0, 1, decryprivu(lit_rules_cover[1]));
        }
        break;
    case en_exemples:
        regletexte(e.legendex, -63, 0, 5.0f, 1, 0, 1, decryprivu(lit_rules_caption24));
        break;
    case en_titrelegende:
        regletexte(e.legendex, -63, 0, 5.0f, 1, 0, 1, decryprivu(lit_rules_title));
        break;
    case en_boutons:
        regletexte(e.legendex, -63, 0, 5.0f, 1, 0, 1, decryprivu(lit_rules_caption69));
        break;
    }
    regletexte(e.piedx, -70, 0, kPiedmm, 1, 0, 0, decryprivu(lit_rules_footer));
    if (e.sorte == en_boutons) regletexte(45, 55, 0, 8.0f, 1, 0, 1, decryprivu(lit_rules_subtitle));
}

// Texts of the body, taken in order; a page array shorter than its layout leaves the rest blank.
struct lecteur {
    const corpsregle& c;
    short n;
    void ecrire(short x, short y, byte italic, short weight) {
        if (n >= *c.nombre) return;
        regletexte(x, y, 0, 5.0f, italic, weight, 0, decryprivu(c.textes[n++]));
    }
};

void corps(const corpsregle& c) {
    _reglepoli.set(decryprivu(lit_rules_bodyface));
    lecteur l{c, 0};
    for (const blocregle& b : c.blocs) {
        l.ecrire(c.titrex, b.titrey, 1, 600);
        for (short i = 0; i < b.droits; i++) l.ecrire(c.lignex, (short)(b.droity - 5 * i), 0, 0);
        for (short i = 0; i < b.italiques; i++) l.ecrire(c.lignex, (short)(b.italy - 5 * i), 1, 0);
    }
    if (c.avecsuite) regletexte(50, c.suitey, 0, 5.0f, 0, 0, 0, decryprivu(lit_rules_closing));
}

} // namespace

void reglefincrochet(cladevout& dev) {
    if (!_grillant) return;   // no background pass in this paint: nothing was opened
    fincrochetgrille(dev);
}

void pagereglaffi(short k) {
    bondevactu();
    cladevout& dev = *_pdevactu;
    // The page is laid out at 100 dpi; the window device keeps the screen's resolution for play.
    const short dpix = dev.dpix, dpiy = dev.dpiy;
    dev.centrex = (short)(_fenetreglewid / 2);
    dev.centrey = (short)(_fenetreglehgt / 2);
    dev.scale = 1.0f;
    dev.setdpi(100, 100);
    dev.setlocal(0, 0);
    reglebrosse(kCyan);
    reglecrayon(1, kCyan);
    dev.deverectanpix(0, 0, 0, _fenetreglewid, _fenetreglehgt);
    // Only pages 1..9 have a picture; a page number out of range must not reach past the nine.
    if (k >= 1 && k <= 9) {
        claminibitmap& image = *kImages[k - 1];
        // A picture that fails to load is tried again on the next paint of its page.
        if (!image.loaded) image.loadbmpressource(k, moduleprogramme());
        image.stretchblt(dev.hdc, 0, 0, _fenetreglewid, _fenetreglehgt, 0, 0, 0, 0);
    }
    pageregledef(k);
    _reglepoli.set(noncrypte("Helvetica"));
    reglecrayon(1, kNoir);
    regletexte(95, 70, 0, 10.0f, 1, 0, 1, vi(k));
    dev.setdpi(dpix, dpiy);
}

void pageregledef(short k) {
    _reglepafin = 9;
    if (k < 1 || k > 9) return;
    _pdevactu->transpabrosse();
    reglecrayon(1, kNoir);
    _reglepoli.set(decryprivu(lit_rules_titleface));
    entete(kEntetes[k - 1]);
    if (k >= 2) corps(kCorps[k - 2]);
}

void regletexte(short x, short y, short angle, float height, byte italic, short weight, byte centred,
                const char* text) {
    cladevout& dev = *_pdevactu;
    short h = dev.ammxtopix(height);
    _mapolice.createbis(h, (short)(h / 3), (short)(angle * 10), italic, weight, _reglepoli.text);
    _mapolice.useon(dev.hdc);
    _mapolice.colornoback(_reglecraycou);
    dev.ecrimm(x, y, text, centred);
    _mapolice.enduse();
}
