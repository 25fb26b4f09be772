// Helpers of the shell tests: a list's texts (from the engine tests) and a small grid with its cell table.
#pragma once

#include "engine/grid.h"
#include "tests/engine/grid_testing.h"

// The one-hexagon grid (six cells) with its cell table, all cells empty.
inline void onehexagon(clagririvu& g) {
    globinitvocalcul();
    build(g, {"X"});
    g.fautunetabledescases();
}
