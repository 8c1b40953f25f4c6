#!/usr/bin/env bash
# Times the ordering of result rows against LC_ALL=C sort, in a Release build
# without sanitizers of its own. Arguments go to the program (runs per figure).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh bench
dir=build/bench-ordering
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTROM_SANITIZE=OFF -DKESTROM_TESTS=OFF \
    -DKESTROM_BENCH=ON >/dev/null
cmake --build "$dir" --target ordering_bench -j 3
exec "$dir/bench/ordering_bench" "$@"
