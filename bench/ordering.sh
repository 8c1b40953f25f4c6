#!/usr/bin/env bash
# Times the ordering of result rows against LC_ALL=C sort, in the Release build
# without sanitizers of bench/build.sh. Arguments go to the program (runs per figure).
set -euo pipefail
cd "$(dirname "$0")/.."
bench/build.sh ordering_bench
exec build/bench/bench/ordering_bench "$@"
