#!/bin/bash
# Runs one end-to-end scenario: a virtual X display of its own, then the driver, which starts and plays the
# game, under Wine's X11 driver in the prepared prefix. On failure the screenshots are kept as PNG files in
# the scenario's work folder and named in the output. Display and Wine server are stopped in every case.
#   e2e-run.sh SCENARIO DRIVER.exe GAME.exe GRIDTOOL.exe GRIDSFILE WORKDIR WINEPREFIX
set -u
scenario=$1 driver=$2 game=$3 gridtool=$4 grids=$5 work=$6 prefix=$7
winpath() { local p; p=$(realpath -m "$1"); echo "Z:${p//\//\\}"; }

rm -rf "$work"
mkdir -p "$work/shots"
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY

# A free display number chosen by the server itself, written once it accepts clients.
Xvfb -displayfd 9 -screen 0 1280x1024x24 -br -nolisten tcp 9>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
stop() {
  wineserver -k >/dev/null 2>&1
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
}
trap stop EXIT
timeout 20 bash -c "until [ -s '$work/display' ] || ! kill -0 $xvfb 2>/dev/null; do sleep 0.05; done"
[ -s "$work/display" ] || { echo "FAIL: the virtual display did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

# Wine's services inherit the output of whatever starts them: only files, never the test's pipe.
timeout -k 5 150 wine "$driver" "$scenario" "$(winpath "$game")" "$(winpath "$work")" "$(winpath "$gridtool")" \
  "$(winpath "$grids")" </dev/null >"$work/driver.log" 2>"$work/wine.log"
status=$?
cat "$work/driver.log"
if [ $status -ne 0 ]; then
  [ $status -eq 124 ] && echo "FAIL: the scenario did not end within its time"
  import -display "$DISPLAY" -window root "$work/shots/last.png" 2>/dev/null
  for b in "$work"/shots/*.bmp; do
    [ -e "$b" ] || continue
    convert "$b" -alpha off "${b%.bmp}.png" && rm -f "$b"
  done
  echo "screenshots:"
  ls -1 "$work"/shots/*.png 2>/dev/null
fi
exit $status
