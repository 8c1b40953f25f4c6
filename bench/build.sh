#!/usr/bin/env bash
# Installs what the benchmarks need and builds the given targets in
# build/bench: a Release build of the linux behaviour, without sanitizers
# or tests. The programs land in build/bench/bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh bench
cmake --preset bench >/dev/null
cmake --build --preset bench --target "$@" -j 4 >/dev/null
