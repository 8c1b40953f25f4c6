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
    if ! cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTROM_PLATFORM="$platform" \
            -DKESTROM_SANITIZE=ON >"$dir.configure.log" 2>&1; then
        cat "$dir.configure.log"
        exit 1
    fi
    cmake --build "$dir" -j "$jobs" || exit 1
done

for platform in "${platforms[@]}"; do
    dir="build/test-$platform"
    echo "=== Testing the $platform behaviour"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" 2>&1 | tee "$dir.ctest.log"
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
# tests that run threads, in a build of their own.
dir="build/tsan-linux"
echo "=== Threads under ThreadSanitizer"
if cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROM_PLATFORM=linux -DKESTROM_TSAN=ON \
        -DKESTROM_BENCH=OFF >"$dir.configure.log" 2>&1 \
    && cmake --build "$dir" -j "$jobs" --target core_tests >"$dir.build.log" 2>&1 \
    && TSAN_OPTIONS="halt_on_error=1:allocator_may_return_null=1" "$dir/tests/core_tests" --gtest_filter='Parallel*:*ReadWordList*:Pattern*:OrderRows*' \
        >"$dir.log" 2>&1; then
    grep -E "^\[  PASSED" "$dir.log" || true
    passed=$((passed + 1))
else
    tail -n 40 "$dir.configure.log" "$dir.build.log" "$dir.log" 2>/dev/null
    failed=$((failed + 1))
    status=1
fi

# The word-list reader under libFuzzer, for the default behaviour and for the
# windows one, which adds text mode. Each run starts from a copy of the seed
# corpus so that nothing is written into the repository; crashing inputs are
# kept in the build folder.
fuzz_seconds=30
for platform in linux windows; do
    dir="build/fuzz-$platform"
    echo "=== Fuzzing the word-list reader, $platform behaviour, ${fuzz_seconds}s"
    if ! cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
            -DKESTROM_PLATFORM="$platform" -DKESTROM_FUZZ=ON -DKESTROM_TESTS=OFF -DKESTROM_BENCH=OFF \
            >"$dir.configure.log" 2>&1 \
        || ! cmake --build "$dir" -j "$jobs" --target read_word_list_fuzz; then
        cat "$dir.configure.log"
        failed=$((failed + 1))
        status=1
        continue
    fi
    corpus=$(mktemp -d)
    cp tests/fuzz/corpus/* "$corpus/"
    mkdir -p "$dir/artifacts"
    if "$dir/tests/fuzz/read_word_list_fuzz" -max_total_time="$fuzz_seconds" -max_len=4096 -timeout=25 \
            -artifact_prefix="$dir/artifacts/" "$corpus" >"$dir.fuzz.log" 2>&1; then
        grep -E "^Done [0-9]+ runs" "$dir.fuzz.log" || true
        passed=$((passed + 1))
    else
        tail -n 40 "$dir.fuzz.log"
        echo "fuzzing failed; the input that failed is in $dir/artifacts/"
        failed=$((failed + 1))
        status=1
    fi
    rm -rf "$corpus"
done

echo "tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ] || status=1
exit $status
