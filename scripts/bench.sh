#!/usr/bin/env bash
# Runs the benchmarks and prints their figures; nothing here passes or fails on a time.
#   scripts/bench.sh [BUILD_DIR]   (default build/test, as scripts/test.sh leaves it)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/test}"

echo "== engine: one frame of the menu's key polling and transform writes"
"$build/bench/EngineBench" --benchmark_min_time=0.5

echo "== sound: CPU per second of audio for every scene and a six-layer mix, then CPU-s per hour"
"$build/bench/AudioBench"

echo "== renderer: 5,000 particles and the black-and-white pass at 1280x720 on 2 llvmpipe threads"
render=(env LP_NUM_THREADS=2 taskset -c 0,1 "$build/tests/nh_render_benchmark")
if [ -n "${DISPLAY:-}" ]; then
    "${render[@]}"
else
    xvfb-run -a -s '-screen 0 1280x720x24 -noreset' "${render[@]}"
fi

echo "== whole program: CPU per minute (100 % = one core) on 2 llvmpipe cores, and its memory"
"$root/scripts/bench-program.sh" "$build/src/nighthush"
