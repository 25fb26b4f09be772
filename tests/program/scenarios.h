// The end-to-end scenarios, each played by the driver on its own game folder.
#pragma once

#include <string>

// What a scenario is given: the game program, its own work folder, and the grid tool with the catalogue file.
struct contexte {
    std::string programme;
    std::string travail;
    std::string gridtool;
    std::string grilles;
};

struct scenario {
    const char* nom;
    void (*jouer)(const contexte&);
};

extern const scenario _scenarios[];
extern const int _nbscenarios;
