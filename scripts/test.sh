#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test for every
# platform value under AddressSanitizer and UndefinedBehaviorSanitizer.
# Exits non-zero on any failure or sanitizer report.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test || exit 1

mkdir -p build
jobs=$(nproc)
platforms=(linux windows macos)
passed=0
failed=0
status=0

for platform in "${platforms[@]}"; do
    dir="build/test-$platform"
    echo "=== Building the $platform behaviour"
    if ! cmake --preset "test-$platform" >"$dir.configure.log" 2>&1; then
        cat "$dir.configure.log"
        exit 1
    fi
    cmake --build --preset "test-$platform" -j "$jobs" || exit 1
done

for platform in "${platforms[@]}"; do
    dir="build/test-$platform"
    echo "=== Testing the $platform behaviour"
    ctest --preset "test-$platform" -j "$jobs" 2>&1 | tee "$dir.ctest.log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
    summary=$(grep -E "tests passed, [0-9]+ tests? failed out of [0-9]+" "$dir.ctest.log" | tail -n 1)
    if [ -n "$summary" ]; then
        total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
        bad=$(sed -E 's/.*, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
        passed=$((passed + total - bad))
        failed=$((failed + bad))
    else
        status=1
    fi
done

# Reading and matching on several threads under ThreadSanitizer: the core
# tests labelled "threads", in a build of their own.
dir="build/tsan-linux"
echo "=== Threads under ThreadSanitizer"
if cmake --preset tsan-linux >"$dir.configure.log" 2>&1 \
    && cmake --build --preset tsan-linux -j "$jobs" >"$dir.build.log" 2>&1 \
    && ctest --preset tsan-linux --verbose >"$dir.log" 2>&1; then
    grep -oE "\[  PASSED  \].*" "$dir.log" || true
    passed=$((passed + 1))
else
    tail -n 40 "$dir.configure.log" "$dir.build.log" "$dir.log" 2>/dev/null
    failed=$((failed + 1))
    status=1
fi

# Every fuzz target under libFuzzer, for every platform value, since the
# readers differ in line ends, Ctrl-Z and byte-order marks. Each run starts
# from a fresh copy of its target's seeds in tests/fuzz/corpus/<target>/, so
# that nothing is written into the repository; the inputs a run adds and any
# input that fails stay in the build folder. A few runs share the machine at
# a time.
fuzz_seconds=30
fuzz_at_once=4
fuzz_runs=()
for platform in "${platforms[@]}"; do
    dir="build/fuzz-$platform"
    echo "=== Building the fuzz targets, $platform behaviour"
    if ! cmake --preset "fuzz-$platform" >"$dir.configure.log" 2>&1 \
        || ! cmake --build --preset "fuzz-$platform" -j "$jobs"; then
        cat "$dir.configure.log"
        failed=$((failed + 1))
        status=1
        continue
    fi
    while read -r target; do
        [ -n "$target" ] && fuzz_runs+=("$platform/$target")
    done <"$dir/tests/fuzz/fuzz-targets.txt"
done

# fuzz_one PLATFORM/TARGET: one run in build/fuzz-PLATFORM/fuzz/TARGET/,
# which ends with the file "passed" or "failed".
fuzz_one() {
    local platform=${1%%/*} target=${1#*/}
    local work="$PWD/build/fuzz-$platform/fuzz/$target"
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/artifacts" "$work/tmp"
    if ! cp tests/fuzz/corpus/"$target"/* "$work/corpus/" 2>"$work/log"; then
        echo "no seeds in tests/fuzz/corpus/$target/" >>"$work/log"
        touch "$work/failed"
        return
    fi
    # Scratch files in memory where the machine has it: the targets that
    # write settings files run several times as many inputs there.
    local tmp="$work/tmp"
    if [ -d /dev/shm ] && [ -w /dev/shm ]; then
        tmp=$(mktemp -d /dev/shm/kestrom-fuzz.XXXXXX)
    fi
    # Fonts the settings readers make stay in fontconfig's cache by design.
    if TMPDIR="$tmp" LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan-fonts.supp:print_suppressions=0" \
            "$PWD/build/fuzz-$platform/tests/fuzz/$target" -max_total_time="$fuzz_seconds" \
            -max_len=4096 -timeout=25 -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log" 2>&1; then
        touch "$work/passed"
    else
        touch "$work/failed"
    fi
    [ "$tmp" = "$work/tmp" ] || rm -rf "$tmp"
}

if [ ${#fuzz_runs[@]} -gt 0 ]; then
    echo "=== Fuzzing ${#fuzz_runs[@]} targets, ${fuzz_seconds}s each, $fuzz_at_once at a time"
fi
for run in "${fuzz_runs[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$fuzz_at_once" ]; do
        wait -n
    done
    fuzz_one "$run" &
done
wait
for run in "${fuzz_runs[@]}"; do
    work="build/fuzz-${run%%/*}/fuzz/${run#*/}"
    if [ -e "$work/passed" ]; then
        echo "$run: $(grep -E "^Done [0-9]+ runs" "$work/log" | tail -n 1)"
        passed=$((passed + 1))
    else
        tail -n 40 "$work/log"
        echo "$run: fuzzing failed; the input that failed is in $work/artifacts/"
        failed=$((failed + 1))
        status=1
    fi
done

echo "tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ] || status=1
exit $status
