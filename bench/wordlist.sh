#!/usr/bin/env bash
# In the Release build of bench/build.sh (no sanitizers), times
# PelvarIO::fileOpener against gawk on a word list generated at run time:
# 1,000,000 rows x 3 columns, about 30 MB. Extra arguments go to the
# benchmark program (--rows N, --columns N, --runs N, --keep).
set -euo pipefail
cd "$(dirname "$0")/.."
bench/build.sh wordlist_bench
exec build/bench/bench/wordlist_bench "$@"
