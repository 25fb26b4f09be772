// Helpers of the shell tests: the one reset of the shell's state before every test, and a small grid with
// its cell table.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/grid.h"
#include "foundation/chrono.h"
#include "foundation/drawobjects.h"
#include "foundation/rectangle.h"
#include "foundation/startup.h"
#include "shell/appstate.h"
#include "shell/buttons.h"
#include "shell/catalogue.h"
#include "shell/cellsizes.h"
#include "shell/chronos.h"
#include "shell/cursors.h"
#include "shell/drawsettings.h"
#include "shell/gridpage.h"
#include "shell/gridpasses.h"
#include "shell/outputdevice.h"
#include "shell/platform.h"
#include "shell/playcontroller.h"
#include "shell/rulespages.h"
#include "shell/sound.h"
#include "shell/splash.h"
#include "shell/undo.h"
#include "shell/userparams.h"
#include "shell/windowproc.h"
#include "shell/windowshape.h"
#include "tests/engine/grid_testing.h"

// The shell's state as the test program started with it, put back before every test (and by a test that
// starts the game again), so that no test sees what another left: the plain globals of the shell take back
// the bytes they held at the start, its objects (grids, devices, lists, texts, chronometers) are built anew.
// Windows that a test opened, layers and drawing objects stay the test's own to release.
namespace etatshell {

struct garde {
    void* adresse;
    size_t taille;
    std::vector<unsigned char> initiale;
};

inline std::vector<garde>& gardes() {
    static std::vector<garde> g;
    return g;
}

// The objects built anew, each by a function of its own.
inline std::vector<void (*)()>& refections() {
    static std::vector<void (*)()> r;
    return r;
}

template <class T> void retiens(T& valeur) {
    static_assert(std::is_trivially_copyable<T>::value, "a plain global: its bytes are its state");
    gardes().push_back({&valeur, sizeof valeur, {}});
}
template <class T, class... U> void retiens(T& premier, U&... suite) {
    retiens(premier);
    retiens(suite...);
}

template <class T> void refais(T& objet) {
    objet.~T();
    new (&objet) T();
}
template <class T, size_t N> void refais(T (&objets)[N]) {
    for (T& o : objets) refais(o);
}

// The portable shell's globals, module by module.
inline bool retientportable() {
    retiens(_mode, _mgridraw, _reafficase, _souronhexa, _nombractu, _sourefface, _globish, _avechrono, _taillechoisie,
            _tacasemin, _tacasemax, _grillenjeu, _reglepage, _reglepadeb, _reglepafin);
    retiens(_xprembou, _ysuibou, _ytopbou, _yhgtbou, _tabou, _versy, _gr1y, _gr6x, _gr6y, _bt3x, _bt3y,
            _bonpourcreaboutons, _raffiboutons, _boutignore);
    retiens(_nigridef, _demonumero, _grinombre, _grafficher, _printaillepix, _chronopauses, _pauseicone);
    retiens(_sabletat, _cursourinombre, _cursourimontre);
    retiens(_griscontour, _cjeutourcase, _grisinterne, _grisfondcase, _grischiffrefixe, _grischiffrejoue,
            _grisvingt, _grispapier, _grisquatvingt, _mainone, _travalivrets, _travasimu, _pourpresentation,
            _journalout, _grinoire, _grigrise, _bleuchiffrok, _pasolencours, _couverture, _flableu, _flagris,
            _reglebrocou, _reglecraycou, _devoutok, _alphajeu, _aidacceptees, _xorigine, _yorigine);
    retiens(_ptgriactu, _grillactu, _pagecentrale, _doublacinq, _gosolumap, _journasolout);
    retiens(_topcouleurs, _grillant, _solubitmap, _contourseul, _grivide, _afficalipos, _afficalisys,
            _afficavecto, _avecpoint, _sanzinternes, _sanzexternes, _transpagrille, _gricavazy, _gricaleft,
            _gricaright, _gricatop, _gricabot, _gricaya, _zonelimitee, _zonegauche, _zonehaut, _zonedroite,
            _zonebas);
    retiens(_pdevactu, _sortimprim, _sortiebmp, _dessinsanscadre, _formatpagimp, _coulibre);
    retiens(_demandeouinon, _ecranchargement, _clicboutonchiffre, _avisechecsauve);
    retiens(_contranombre, _contraffi, _bravo, _faireniveaugrilles);
    retiens(_bipnombre, _bipfreq, _bipduree, _demleft, _demtop, _demwid, _demhgt);
    retiens(_proversion, _sousversion, _vocryptaversion, _fidemoparanonlu, _cavipozerini);
    retiens(_hwndmainwin, _bloquegripaint, _prinafficher, _monclassname, _quicreafen, _hexadernier,
            _hexavantder, _hexantepen, _casactu, _flechaide, _effacetout, _sousmode, _application, _quellefen,
            _messaboucle, _mxdown, _mydown, _mxup, _myup, _screendownx, _screendowny, _screenupx, _screenupy,
            _screenmovex, _screenmovey, _faireniveau, _kasemilli, _chronodelai);
    retiens(_clawinprin, _largeurfenetre, _hauteurfenetre, _xmidfenetre, _ymidfenetre, _posiregok, _margauche,
            _besoingrigauche, _besoingridroite, _besoingrihaut, _besoingribas, _centregrillx, _centregrilly,
            _fenetregriwid, _fenetregrihgt, _fenetrebouthgt, _maxifenlarg, _maxifenhaut, _manquedroite,
            _manquebas, _decalagrilladroite, _decalagrillenhaut, _flechokdroite, _flechokgauche, _flechokhaut,
            _flechokbas, _grifledroite, _griflegauche, _griflehaut, _griflebas, _posifleche, _craleft, _cratop,
            _crawid, _crahgt, _prinleft, _printop, _fenetreglewid, _fenetreglehgt, _griderriere);
    // The screen and the frames that the shell reads from the library.
    retiens(_largecranpix, _hautecranpix, _xmidecran, _ymidecran, _primecranlargutile, _primecranhtutile);
    for (ybrectan* r : {&_blokadre, &_blokselmm}) retiens(r->x1, r->y1, r->x2, r->y2, r->autoorder);
    refections().push_back([] { settickssource(nullptr); });
    refections().push_back([] { refais(_grilleram); });
    refections().push_back([] {
        refais(_ecrout), refais(_fenecrout), refais(_proutun), refais(_simulout), refais(_bmpout);
    });
    refections().push_back([] {
        refais(_ligridef), refais(_fairegrilles), refais(_boutondefaire), refais(_valuseram);
        refais(_valjeuram), refais(_liguser), refais(_faireliste);
    });
    refections().push_back([] {
        refais(_nomdegrinu), refais(_grilledeja), refais(_fidemopara), refais(_goodname), refais(_gmretour);
        refais(_grilluderval), refais(_reglepoli);
    });
    refections().push_back([] { refais(_resolutime), refais(_timespecial); });
    refections().push_back(oublieboutons);
    // The rules pictures, loaded at their first display and kept by the shell.
    refections().push_back([] {
        for (claminibitmap* m : {&_pagereg1, &_pagereg2, &_pagereg3, &_pagereg4, &_pagereg5, &_pagereg6, &_pagereg7,
                                 &_pagereg8, &_pagereg9})
            m->clear();
    });
    return true;
}

// The shell's state put back as the test program started with it.
inline void remet() {
    for (const garde& g : gardes()) std::memcpy(g.adresse, g.initiale.data(), g.taille);
    for (void (*f)() : refections()) f();
}

// Takes the starting values once every global is built, then puts them back before every test.
struct ecouteur : ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        for (garde& g : gardes()) {
            const unsigned char* p = static_cast<const unsigned char*>(g.adresse);
            g.initiale.assign(p, p + g.taille);
        }
    }
    void OnTestStart(const ::testing::TestInfo&) override { remet(); }
};

inline bool installe() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ecouteur);
    return retientportable();
}

inline const bool _installe = installe();

}  // namespace etatshell

// The one-hexagon grid (six cells) with its cell table, all cells empty.
inline void onehexagon(clagririvu& g) {
    globinitvocalcul();
    build(g, {"X"});
    g.fautunetabledescases();
}
