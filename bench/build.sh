#!/usr/bin/env bash
# Installs what the benchmarks need and builds the given targets in
# build/bench: a Release build of the linux behaviour, without sanitizers
# or tests. The programs land in build/bench/bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTROM_PLATFORM=linux -DKESTROM_SANITIZE=OFF \
    -DKESTROM_TESTS=OFF -DKESTROM_BENCH=ON >/dev/null
cmake --build build/bench --target "$@" -j 4 >/dev/null
