#!/usr/bin/env bash
# Set up, build and start NightHush with its built-in scenes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNH_BENCHMARKS=OFF
cmake --build "$root/build/release" --target nighthush
exec "$root/build/release/src/nighthush" "$@"
