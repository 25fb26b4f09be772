#!/bin/bash
# Builds both targets from scratch and runs every test: native under AddressSanitizer and UBSan, Windows under Wine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
jobs=$(nproc)
"$here/tools/install-deps.sh"

rm -rf build-native build-win build-bench
cmake -S . -B build-native -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHEXA_SANITIZE=ON -DHEXA_WERROR=ON
cmake --build build-native -j "$jobs"
cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXA_WERROR=ON \
      -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake"
cmake --build build-win -j "$jobs"
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXA_TESTS=OFF -DHEXA_BENCH=ON
cmake --build build-bench -j "$jobs"

status=0
echo "== native tests (ASan, UBSan)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-native -j "$jobs" --output-on-failure --timeout 120 || status=1

echo "== Windows tests under Wine (the end-to-end scenarios each on a virtual display of its own)"
export WINEPREFIX="$here/build-win/wineprefix"
trap 'WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true' EXIT
"$here/tools/wine-prefix.sh" "$WINEPREFIX"
ctest --test-dir build-win -j "$jobs" --output-on-failure --timeout 120 -E '^EndToEnd[.]' || status=1
# The end-to-end scenarios last, on a machine no other test keeps busy: they wait on real input and paint.
ctest --test-dir build-win --output-on-failure --timeout 180 -R '^EndToEnd[.]' || status=1

[ -x "$here/tools/fuzz-smoke.sh" ] && { "$here/tools/fuzz-smoke.sh" || status=1; }
exit $status
