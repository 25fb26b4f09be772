#!/bin/bash
# Creates a fresh 32-bit Wine prefix at $1 tuned for unattended runs, and leaves a persistent wineserver running.
# Tests run on Wine's null display driver: windows, timers and message boxes work without an X server.
# The caller stops it with: WINEPREFIX=$1 wineserver -k
set -euo pipefail
prefix=$(realpath -m "$1")
rm -rf "$prefix"
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i </dev/null >/dev/null 2>&1
reg=$(mktemp --suffix=.reg)
cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\Drivers]
"Graphics"="null"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Times New Roman"="Liberation Serif"
"Arial"="Liberation Sans"
REG
wine regedit /S "$reg" </dev/null >/dev/null 2>&1
rm -f "$reg"
wineserver -w
# A persistent server whose services hold no pipe of ours, so each test program starts quickly.
wineserver -k || true
wineserver -p
wineboot </dev/null >/dev/null 2>&1
