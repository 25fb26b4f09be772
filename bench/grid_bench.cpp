// Benchmark of building a grid up to its first paint, on compact regions of H complete hexagons.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/grid.h"
#include "engine/topology.h"
#include "foundation/lichavo.h"
#include "tests/engine/gridgen.h"

namespace {

// The definition of a compact region: one hexagon line per centre, then a given on every third cell
// of the region (values and level codes cycling), as the catalogue writes them.
void definition(lichavo& lines, int hexagons) {
    const std::vector<std::string> centres = gridgen::names(gridgen::compactcentres(hexagons));
    std::vector<std::string> items;
    for (const std::string& c : centres) items.push_back("X" + c);
    clagririvu shape;
    shape.setfromgrivecdef(*[&]() {
        static lichavo tmp;
        gridgen::fill(tmp, items);
        return &tmp;
    }());
    static const char* const codes[7] = {"75", "80", "85", "90", "95", "100", "120"};
    for (short n = 1; n <= shape.nbcells; n += 3) {
        std::string name = shape.nomcase(n);
        std::string path = name.substr(0, name.size() - 3);
        bool up = name.compare(name.size() - 3, 3, ":AB") == 0;
        std::string e = path + (up ? "W" : "V") + (char)('P' + n % 6) + "J%" + codes[n % 7];
        items.push_back(e);
    }
    gridgen::fill(lines, items);
}

// From the definition list to what the first paint needs: the grid built, its level settled and
// applied, the candidates computed and the first-paint preparation done.
void BM_BuildGrid(benchmark::State& state) {
    globinitvocalcul();
    lichavo lines;
    definition(lines, (int)state.range(0));
    clagririvu grid;
    for (auto _ : state) {
        grid.setfromgrivecdef(lines);
        grid.fixenivoulu(100);
        grid.bonsniveaux(4);
        grid.ajustepossicase();
        grid.debutdaffichagrille();
        benchmark::DoNotOptimize(grid.celltable);
    }
    state.counters["cells"] = grid.nbcells;
    state.counters["hexagons"] = grid.nbhexas;
}

BENCHMARK(BM_BuildGrid)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
