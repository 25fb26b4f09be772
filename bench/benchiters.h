// Fixed iteration count for instruction-count runs: HEXA_BENCH_ITERS=n makes every benchmark run n times.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

// Running a benchmark once and three times under callgrind and halving the difference gives the
// instructions of one steady iteration, free of the set-up and of the library's timing rounds.
inline void fixediters(benchmark::internal::Benchmark* b) {
    const char* n = std::getenv("HEXA_BENCH_ITERS");
    if (n && std::atoi(n) > 0) b->Iterations(std::atoi(n));
}
