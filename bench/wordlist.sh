#!/usr/bin/env bash
# Builds a Release reader of its own (build/bench, no sanitizers) and times
# PelvarIO::fileOpener against gawk on a word list generated at run time:
# 1,000,000 rows x 3 columns, about 30 MB. Extra arguments go to the
# benchmark program (--rows N, --columns N, --runs N, --keep).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTROM_SANITIZE=OFF \
    -DKESTROM_TESTS=OFF -DKESTROM_BENCH=ON >/dev/null
cmake --build build/bench --target wordlist_bench -j "$(nproc)"
exec build/bench/bench/wordlist_bench "$@"
