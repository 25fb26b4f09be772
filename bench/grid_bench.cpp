// Benchmark of building a grid up to its first paint, on compact regions of H complete hexagons.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/benchiters.h"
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

BENCHMARK(BM_BuildGrid)->Apply(fixediters)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

// A grid of H hexagons ready for play: built, level applied, candidates computed, first paint done.
void ready(clagririvu& grid, int hexagons) {
    globinitvocalcul();
    lichavo lines;
    definition(lines, hexagons);
    grid.setfromgrivecdef(lines);
    grid.fixenivoulu(100);
    grid.bonsniveaux(4);
    grid.ajustepossicase();
    grid.debutdaffichagrille();
}

std::vector<short> emptycells(clagririvu& grid) {
    std::vector<short> out;
    for (short n = 1; n <= grid.nbcells; n++)
        if (grid.celltable[n].value == 0) out.push_back(n);
    return out;
}

// One left click of the player: candidates recomputed from the values, the value checked, placed,
// and the solved test. Each click goes to another empty cell and is taken back untimed.
void BM_Click(benchmark::State& state) {
    clagririvu grid;
    ready(grid, (int)state.range(0));
    std::vector<short> empty = emptycells(grid);
    std::mt19937 rng(7);
    std::shuffle(empty.begin(), empty.end(), rng);
    size_t next = 0;
    long placed = 0;
    for (auto _ : state) {
        short cell = empty[next++ % empty.size()];
        grid.ajustepossicase();
        short v = 1;
        while (v < 6 && !grid.isautorisee(cell, v)) v++;
        if (grid.isautorisee(cell, v)) {
            grid.setcaseval(cell, v);
            placed++;
        }
        benchmark::DoNotOptimize(grid.cestfini());
        state.PauseTiming();
        grid.setcaseval(cell, 0);
        state.ResumeTiming();
    }
    state.counters["placed"] = (double)placed;
    state.counters["cells"] = grid.nbcells;
}

BENCHMARK(BM_Click)->Apply(fixediters)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The three nearest-item searches at a random point of the grid's frame.
void BM_HitTest(benchmark::State& state) {
    clagririvu grid;
    ready(grid, (int)state.range(0));
    gricadre frame;
    grid.posicadremax(frame);
    std::mt19937 rng(11);
    std::vector<std::pair<short, short>> points(4096);
    for (auto& p : points) {
        p.first = (short)std::uniform_int_distribution<int>(frame.left, frame.right)(rng);
        p.second = (short)std::uniform_int_distribution<int>(frame.bottom, frame.top)(rng);
    }
    size_t next = 0;
    long found = 0;
    for (auto _ : state) {
        const auto& p = points[next++ % points.size()];
        short c = grid.caseproche(p.first, p.second);
        short h = grid.hexapartproche(p.first, p.second);
        short q = grid.pointproche(p.first, p.second);
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(q);
        found += (c > 0) + (h > 0) + (q > 0);
    }
    state.counters["found"] = (double)found;
}

BENCHMARK(BM_HitTest)->Apply(fixediters)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The play state written and read back on a grid half filled, with pencil marks in empty cells.
void BM_PlayState(benchmark::State& state) {
    clagririvu grid;
    ready(grid, (int)state.range(0));
    std::mt19937 rng(13);
    for (short n : emptycells(grid)) {
        if (rng() % 2) grid.celltable[n].value = (short)(1 + rng() % 6);
        else grid.celltable[n].possuser = (unsigned short)(rng() % 64);
    }
    gstring text;
    for (auto _ : state) {
        grid.getactudata(3, text);
        grid.setactudatabis(text.adr());
        benchmark::DoNotOptimize(grid.celltable);
        state.PauseTiming();
        // The replay queue would be emptied by the next first paint.
        _listepossuval.clear();
        state.ResumeTiming();
    }
    state.counters["chars"] = text.len();
}

BENCHMARK(BM_PlayState)->Apply(fixediters)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
