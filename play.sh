#!/bin/bash
# Installs what is missing, builds the game for Windows and starts it under 32-bit Wine.
# It plays on the X display in DISPLAY; without one it runs on a virtual display (Xvfb).
# The game keeps its progress file in its own folder, $HEXA_GAME_DIR (default ~/Hexapuzzle).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
"$here/tools/install-deps.sh"

cmake -S . -B build-game -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXA_TESTS=OFF \
      -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" >/dev/null
cmake --build build-game -j "$(nproc)" --target hexapuzzle

export WINEPREFIX="${HEXA_WINEPREFIX:-$HOME/.hexapuzzle-wine}" WINEARCH=win32 WINEDEBUG=-all
[ -f "$WINEPREFIX/system.reg" ] || "$here/tools/wine-prefix.sh" "$WINEPREFIX" play

# The game runs under its own file name in its folder (it would otherwise copy itself there first).
game="${HEXA_GAME_DIR:-$HOME/Hexapuzzle}"
mkdir -p "$game"
cp build-game/shell/hexapuzzle.exe "$game/Hexapuzzle91.exe"
cd "$game"
if [ -n "${DISPLAY:-}" ]; then
  exec wine Hexapuzzle91.exe
else
  echo "No DISPLAY: the game runs on a virtual display (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" wine Hexapuzzle91.exe
fi
