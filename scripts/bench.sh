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

echo "== scenes: fps and CPU per frame of every built-in scene with the menu shown, 1280x720 and"
echo "   3840x2160, on 2 llvmpipe threads (tools/nh_scene_benchmark; add --png DIR for pictures)"
scenes=(env LP_NUM_THREADS=2 taskset -c 0,1 "$build/tools/nh_scene_benchmark")
xvfb-run -a -s '-screen 0 1280x720x24 -noreset' "${scenes[@]}" --size 1280x720 --frames 60
xvfb-run -a -s '-screen 0 3840x2160x24 -noreset' "${scenes[@]}" --size 3840x2160 --frames 15

echo "== whole program: CPU per minute (100 % = one core) on 2 llvmpipe cores, and its memory"
"$root/scripts/bench-program.sh" "$build/src/nighthush"
