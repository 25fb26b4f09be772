#!/bin/bash
# Installs what playing needs and is missing, builds the game for Windows and starts it under 32-bit Wine.
# It plays on the X display in DISPLAY; without one it runs on a virtual display (Xvfb) of its own, whose
# name it prints with how to photograph it, and which goes with the game.
# The game keeps its progress file in its own folder, $HEXA_GAME_DIR (default ~/Hexapuzzle).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
"$here/tools/install-deps.sh" play

cmake -S . -B build-game -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXA_TESTS=OFF \
      -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" >/dev/null
cmake --build build-game -j "$(nproc)" --target hexapuzzle

export WINEPREFIX="${HEXA_WINEPREFIX:-$HOME/.hexapuzzle-wine}" WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# The prefix is ready before the game shows: made on first use, brought up to date after a Wine upgrade,
# both without a display, so that Wine's own "configuration is being updated" window never comes up.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Preparing the Wine prefix $WINEPREFIX (once)..." >&2
  "$here/tools/wine-prefix.sh" "$WINEPREFIX" play
elif [ "$(cat "$WINEPREFIX/.hexa-wine-version" 2>/dev/null)" != "$(wine --version)" ]; then
  echo "Updating the Wine prefix $WINEPREFIX for $(wine --version)..." >&2
  env -u DISPLAY wineboot -u </dev/null >/dev/null 2>&1
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  wineserver -w
  wine --version >"$WINEPREFIX/.hexa-wine-version"
fi

# The game runs under its own file name in its folder (it would otherwise copy itself there first).
game="${HEXA_GAME_DIR:-$HOME/Hexapuzzle}"
mkdir -p "$game"
cp build-game/shell/hexapuzzle.exe "$game/Hexapuzzle91.exe"
cd "$game"
# The game runs in the foreground: this command returns when the game is closed ("X" answered Yes) or
# stopped with Ctrl+C.
if [ -n "${DISPLAY:-}" ]; then
  exec wine Hexapuzzle91.exe
fi
# No display: a virtual one, on a free number the server picks and writes once it accepts clients.
named=$(mktemp)
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$named" >/dev/null 2>&1 &
xvfb=$!
trap 'wineserver -k 2>/dev/null; kill "$xvfb" 2>/dev/null; rm -f "$named"' EXIT
until [ -s "$named" ] || ! kill -0 "$xvfb" 2>/dev/null; do sleep 0.05; done
[ -s "$named" ] || { echo "The virtual display (Xvfb) did not start." >&2; exit 1; }
export DISPLAY=:$(head -n1 "$named")
echo "No DISPLAY: the game runs on the virtual display $DISPLAY, which no screen shows." >&2
echo "  A picture of it: import -display $DISPLAY -window root game.png   (ImageMagick)" >&2
echo "  Ctrl+C here ends the game." >&2
wine Hexapuzzle91.exe
