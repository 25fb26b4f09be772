// Helpers of the grid tests: a grid built from definition elements (the shared helpers with it).
#pragma once

#include <string>
#include <vector>

#include "engine/grid.h"
#include "tests/testhelpers.h"

inline void build(clagririvu& g, const std::vector<std::string>& elements) {
    lichavo lines;
    for (const auto& e : elements) lines.padd(e.c_str());
    g.setfromgrivecdef(lines);
}
