#!/bin/bash
# Builds the libFuzzer targets with clang and runs each for a short bounded time on a copy of its seed corpus,
# a few targets at a time. Usage: tools/fuzz-smoke.sh [seconds per target, default 20].
# Exits non-zero when a target crashes.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
build=${HEXA_FUZZ_BUILD:-"$here/build-fuzz"}
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
# Targets run side by side: three at a time keeps the machine's other work going.
parallel=${HEXA_FUZZ_PARALLEL:-3}

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHEXA_TESTS=OFF -DHEXA_FUZZ=ON -DHEXA_SANITIZE=OFF >/dev/null || exit 1
# The shell library too: its portable code gets clang's checks (varargs) that the g++ builds lack.
cmake --build "$build" -j "$jobs" --target fuzz_all shell || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one target in its own directory; its status goes to the file "status" there.
runone() {
    local exe=$1 target=$2
    local dict=()
    mkdir -p "$work/$target/corpus" "$work/$target/crashes"
    [ -d "$here/fuzz/corpus/$target" ] && cp -r "$here/fuzz/corpus/$target/." "$work/$target/corpus/"
    [ -f "$here/fuzz/dict/$target.dict" ] && dict=(-dict="$here/fuzz/dict/$target.dict")
    (cd "$work/$target" && TMPDIR="$work/$target" ASAN_OPTIONS=detect_leaks=1 \
        UBSAN_OPTIONS=print_stacktrace=1 "$exe" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$target/crashes/" \
        "${dict[@]}" corpus >"$work/$target/log" 2>&1)
    echo $? >"$work/$target/status"
}

targets=()
for exe in "$build"/fuzz/fuzz_*; do
    [ -x "$exe" ] || continue
    name=$(basename "$exe")
    targets+=("$name")
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
    echo "== $name: $seconds s"
    runone "$exe" "${name#fuzz_}" &
done
wait

status=0
for name in "${targets[@]}"; do
    target=${name#fuzz_}
    if [ "$(cat "$work/$target/status" 2>/dev/null)" != 0 ]; then
        echo "$name failed; its log ends:"
        tail -n 40 "$work/$target/log"
        for f in "$work/$target"/crashes/*; do
            [ -f "$f" ] && { echo "-- input $(basename "$f"):"; od -c "$f" | head -20; }
        done
        status=1
    else
        echo "$name: $(grep -E "^stat::number_of_executed_units" "$work/$target/log" | tail -n 1)"
    fi
done
exit $status
