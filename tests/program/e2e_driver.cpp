// End-to-end driver: plays one scenario of the game as a player does (pointer and message boxes only) and
// checks what the screen shows with the game's colours; exit code 0 when the scenario passes.
//
//   e2e_driver SCENARIO GAME.exe WORKDIR [GRIDTOOL.exe GRIDSFILE]
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/program/layoutmodel.h"
#include "tests/program/player.h"
#include "tests/program/scenarios.h"

int main(int argc, char** argv) {
    setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc < 4) {
        std::printf("usage: e2e_driver SCENARIO GAME.exe WORKDIR [GRIDTOOL.exe GRIDSFILE]\n");
        return 2;
    }
    contexte c;
    c.programme = argv[2];
    c.travail = argv[3];
    if (argc >= 6) {
        c.gridtool = argv[4];
        c.grilles = argv[5];
    }
    _dossierimages = c.travail + "\\shots";
    CreateDirectoryA(c.travail.c_str(), nullptr);
    CreateDirectoryA(_dossierimages.c_str(), nullptr);
    modeleinit();
    for (int i = 0; i < _nbscenarios; i++) {
        const scenario& s = _scenarios[i];
        if (std::strcmp(s.nom, argv[1]) != 0) continue;
        try {
            s.jouer(c);
        } catch (const echecscenario& e) {
            rapporte(e, "failure");
            return 1;
        }
        arrete();
        if (_constats) return 1;
        std::printf("ok: %s\n", s.nom);
        return 0;
    }
    std::printf("unknown scenario %s\n", argv[1]);
    return 2;
}
