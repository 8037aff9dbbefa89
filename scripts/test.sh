#!/usr/bin/env bash
# Sets up, builds and runs every test: an optimised build, then an AddressSanitizer +
# UndefinedBehaviorSanitizer build, then a short run of every fuzz target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
mkdir -p "$root/build"

echo "== optimised build"
"$root/scripts/setup.sh" "$root/build/test-release" -DCMAKE_BUILD_TYPE=Release -DGAME_WERROR=ON
cmake --build "$root/build/test-release" -j "$jobs"
ctest --test-dir "$root/build/test-release" -j "$jobs" --output-on-failure

echo "== sanitizer build"
"$root/scripts/setup.sh" "$root/build/test-asan" -DCMAKE_BUILD_TYPE=Debug -DGAME_WERROR=ON -DGAME_SANITIZE=ON -DGAME_BENCH=OFF
cmake --build "$root/build/test-asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build/test-asan" -j "$jobs" --output-on-failure

echo "== fuzz targets (short runs)"
CC=clang CXX=clang++ "$root/scripts/setup.sh" "$root/build/test-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGAME_FUZZ=ON -DGAME_TESTS=OFF -DGAME_BENCH=OFF
cmake --build "$root/build/test-fuzz" -j "$jobs"
"$root/scripts/fuzz-smoke.sh" "$root/build/test-fuzz"
