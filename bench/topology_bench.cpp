// Benchmark of the per-grid topology lists on compact regions of H complete hexagons.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/benchiters.h"
#include "engine/gridtopology.h"
#include "engine/topology.h"
#include "foundation/lichavo.h"
#include "foundation/paralivo.h"
#include "tests/engine/gridgen.h"

namespace {

// Every builder of the per-grid lists, in the order the grid model asks for them.
void BM_Topology(benchmark::State& state) {
    // Called once ahead of the loop, so its cost stays out of the timed iterations.
    topochainesdebase();
    const std::vector<std::string> centres = gridgen::names(gridgen::compactcentres((int)state.range(0)));
    lichavo definition;
    gridgen::fill(definition, centres);
    paralivo givens;
    long cells = 0, complete = 0;
    for (auto _ : state) {
        // Declared inside the loop so that every iteration starts from empty lists; their
        // construction and destruction are therefore timed too.
        lichavo livotri, livovum, livopartie, livopoint, voislist1, voislist2, holecells, ringcells;
        lichavo segruns1, segruns2, hexapairs, opposext, pairs, strictpairs, ventilfull, ventilpart, kept, other;
        topocompletecases(livotri, definition);
        // The order matters from here on: livotri is already filled, and livovum and livopartie
        // must be ready before the neighbour builder takes them.
        gridgen::fill(livovum, centres);
        topoajoutcompartiels(livovum, livopartie, livotri);
        topocalculipoint(livopoint, livotri);
        toponouvoisidouze(voislist1, voislist2, livotri, livovum, livopartie);
        topocasesautourgri(holecells, ringcells, livotri, livovum);
        // Fills the two run lists that the next three calls work on, so it has to precede them.
        topocontourtritop(livovum, segruns1, segruns2);
        topotraquefauxext(segruns1, segruns2);
        topocombinetop(segruns1);
        topocombinetop(segruns2);
        topolisthexasvoisins(hexapairs, livovum, livopartie);
        topocrealistopposext(opposext, livotri, livovum);
        topocrealicasoppo(pairs, strictpairs, livotri, livovum);
        topoventilhexas(livotri, livopoint, ventilfull, ventilpart);
        // A separate copy of the centres goes to the trimming step, so that livovum still gives
        // the count of complete hexagons below.
        gridgen::fill(kept, centres);
        toporetirhexastrop(kept, other, givens);
        // Copied out because the lists end with the iteration, while the counters are set after
        // the loop.
        cells = livotri.effectif();
        complete = livovum.effectif();
        benchmark::DoNotOptimize(voislist1.head);
    }
    state.counters["cells"] = (double)cells;
    state.counters["complete"] = (double)complete;
}

}  // namespace

// Each Arg is the H that state.range(0) reads.
BENCHMARK(BM_Topology)->Apply(fixediters)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
