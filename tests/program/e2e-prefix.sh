#!/bin/bash
# Makes the Wine prefix of the end-to-end tests with the project's prefix script while a virtual display is
# open, and fails when Wine shows a window of its own meanwhile: the prefix is ready before the game shows.
#   e2e-prefix.sh WINE-PREFIX-SCRIPT PREFIX
set -u
script=$1 prefix=$2
work=$(mktemp -d)
Xvfb -displayfd 9 -screen 0 1024x768x24 -br -nolisten tcp 9>"$work/display" >/dev/null 2>&1 &
xvfb=$!
stop() {
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
timeout 20 bash -c "until [ -s '$work/display' ] || ! kill -0 $xvfb 2>/dev/null; do sleep 0.05; done"
[ -s "$work/display" ] || { echo "FAIL: the virtual display did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

"$script" "$prefix" play >"$work/log" 2>&1 &
making=$!
seen=""
while kill -0 "$making" 2>/dev/null; do
  w=$(xdotool search --onlyvisible --name . 2>/dev/null | head -n1)
  if [ -n "$w" ] && [ -z "$seen" ]; then
    seen=$(xdotool getwindowname "$w" 2>/dev/null)
    [ -n "$seen" ] || seen="(untitled)"
  fi
  sleep 0.1
done
wait "$making"
status=$?
[ $status -eq 0 ] || { echo "FAIL: the prefix script ended with $status"; cat "$work/log"; exit 1; }
[ -z "$seen" ] || { echo "FAIL: Wine showed a window while the prefix was made: $seen"; exit 1; }
echo "ok: prefix made without a window"
