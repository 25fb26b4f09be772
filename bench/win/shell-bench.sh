#!/bin/bash
# Builds shell_bench with the Windows build and runs it under 32-bit Wine on the null display driver, in a
# prefix of its own (made on first use); prints one JSON line per figure.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
cd "$here"
[ -f build-win/build.ninja ] || cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" >/dev/null
cmake --build build-win --target shell_bench >/dev/null
export WINEPREFIX="$here/build-win/benchprefix"
[ -f "$WINEPREFIX/system.reg" ] || "$here/tools/wine-prefix.sh" "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT
"$here/cmake/wine-run.sh" build-win/bench/win/shell_bench.exe
