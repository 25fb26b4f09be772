#!/bin/sh
# Runs a Windows test program under the project's 32-bit Wine prefix (set up by test.sh).
: "${WINEPREFIX:?WINEPREFIX must point at the prepared 32-bit prefix}"
export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
