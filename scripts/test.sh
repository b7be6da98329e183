#!/usr/bin/env bash
# Set up, build and run every test. With --sanitize the build uses AddressSanitizer and
# UndefinedBehaviorSanitizer. With --release it only compiles the optimised Release build with its
# tests and benchmarks, so warnings that show only at -O3 are caught.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"

build="$root/build/test"
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    build="$root/build/asan"
    flags=(-DCMAKE_BUILD_TYPE=Debug -DNH_SANITIZE=ON -DNH_BENCHMARKS=OFF)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
elif [ "${1:-}" = "--release" ]; then
    build="$root/build/release"
    flags=(-DCMAKE_BUILD_TYPE=Release)
fi
jobs="$(nproc)"
cmake -S "$root" -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build" -j "$jobs"
if [ "${1:-}" = "--release" ]; then
    exit 0
fi
# The desktop and end-to-end tests need an X server: give them a virtual one when there is none.
if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s '-screen 0 1280x720x24 -noreset' ctest --test-dir "$build" --output-on-failure -j "$jobs"
else
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
fi
# The scene loader's fuzzer needs clang's libFuzzer: a build of its own, run for a bounded time.
if [ "${1:-}" = "--sanitize" ]; then
    fuzz="$root/build/fuzz"
    CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DNH_FUZZ=ON -DNH_DESKTOP=OFF -DNH_BENCHMARKS=OFF
    cmake --build "$fuzz" -j "$jobs" --target scene_loader_fuzz
    ctest --test-dir "$fuzz" -R '^fuzz\.' --output-on-failure
fi
