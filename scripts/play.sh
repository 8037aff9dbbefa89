#!/usr/bin/env bash
# Sets up, builds and starts the game. The build writes placeholder data beside the program when
# no data is there; put your own data folders in build/release/ to play with them instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
mkdir -p "$root/build"
"$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF -DGAME_BENCH=OFF
cmake --build "$build" --target game_exe
exec "$build/game" "$@"
