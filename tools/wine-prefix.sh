#!/bin/bash
# Creates a fresh 32-bit Wine prefix at $1. With "test" (the default) it is tuned for unattended runs on
# Wine's null display driver (windows, timers and message boxes work without an X server) and leaves a
# persistent wineserver running, which the caller stops with: WINEPREFIX=$1 wineserver -k.
# With "play" it keeps the X display driver, for the game on a real or virtual display.
set -euo pipefail
prefix=$(realpath -m "$1")
mode=${2:-test}
rm -rf "$prefix"
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Made without a display, so that Wine shows no window while it prepares the prefix ("The Wine
# configuration is being updated"), and before anything is started in it.
unset DISPLAY
wineboot -i </dev/null >/dev/null 2>&1
# Wine's own faces (fonts-wine), where this Wine looks for them: the message boxes draw their close glyph
# with Marlett and their texts with Tahoma; without them the glyph shows as "r" and texts are cut short.
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/"
reg=$(mktemp --suffix=.reg)
cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Times New Roman"="Liberation Serif"
"Arial"="Liberation Sans"
REG
if [ "$mode" = test ]; then
  printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\Drivers]\n"Graphics"="null"\n' >>"$reg"
fi
wine regedit /S "$reg" </dev/null >/dev/null 2>&1
rm -f "$reg"
wineserver -w
# The Wine version the prefix was made with: play.sh updates the prefix, without a display, when it changes.
wine --version >"$prefix/.hexa-wine-version"
[ "$mode" = test ] || exit 0
# A persistent server whose services hold no pipe of ours, so each test program starts quickly.
wineserver -k || true
wineserver -p
wineboot </dev/null >/dev/null 2>&1
