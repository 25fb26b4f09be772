// Benchmark of reading the user parameter file at start-up, on files of 1,000 to 1,024,000 lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/benchiters.h"
#include "foundation/gstring.h"
#include "shell/catalogue.h"
#include "shell/userparams.h"

namespace {

// The lines a long-used file may hold: the settings, saved states and times of the grids, and many
// kept "usr" lines and foreign lines, in a scrambled order so that the sort does real work.
std::string paramfile(int lines) {
    std::string f = "ver=3.3\r\nlng=2\r\ngri=3\r\ntca=50\r\ntop=80\r\nleft=90\r\nchro=1\r\n";
    unsigned int r = 12345;
    for (int i = 0; i < lines; i++) {
        r = r * 1103515245u + 12345u;
        unsigned int k = (r >> 8) % 1000000;
        switch (i % 4) {
        case 0: f += "usr=note " + std::to_string(k) + "\r\n"; break;
        case 1: f += "gv" + std::to_string(k % 5 + 1) + ":" + static_cast<char>('A' + k % 26) + "=AHKG12\r\n"; break;
        case 2: f += "tps" + std::to_string(k % 5 + 1) + "=" + std::to_string(k) + "\r\n"; break;
        default: f += "  k" + std::to_string(k) + "=v\r\n"; break;
        }
    }
    return f;
}

void BM_ReadParamFile(benchmark::State& state) {
    const std::string path = "hexa-bench-params.txt";
    const std::string bytes = paramfile(static_cast<int>(state.range(0)));
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        state.SkipWithError("cannot write the parameter file");
        if (f) std::fclose(f);
        return;
    }
    std::fclose(f);
    _grinombre = 5;
    _fidemopara.set(path.c_str());
    for (auto _ : state) {
        getparamuser();
        benchmark::DoNotOptimize(_grillenjeu);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::remove(path.c_str());
}

void doublings(benchmark::internal::Benchmark* b) {
    for (int n = 1000; n <= 1024000; n *= 2) b->Arg(n);
    fixediters(b);
}

}  // namespace

BENCHMARK(BM_ReadParamFile)->Apply(doublings)->Unit(benchmark::kMillisecond);
