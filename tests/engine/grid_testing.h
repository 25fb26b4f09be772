// Helpers of the grid tests: a list's texts, and a grid built from definition elements.
#pragma once

#include <string>
#include <vector>

#include "engine/grid.h"

inline std::vector<std::string> items(const lichavo& list) {
    std::vector<std::string> out;
    for (lichavo::lichanode* p = list.head; p; p = p->next) out.emplace_back(p->text);
    return out;
}

inline void build(clagririvu& g, const std::vector<std::string>& elements) {
    lichavo lines;
    for (const auto& e : elements) lines.padd(e.c_str());
    g.setfromgrivecdef(lines);
}
