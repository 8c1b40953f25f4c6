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

# The readers under libFuzzer, for every platform value: each target with
# the seed corpus it starts from. Each run starts from a copy of its corpus
# so that nothing is written into the repository; crashing inputs are kept
# in the build folder. Fonts made while fuzzing stay in fontconfig's cache.
fuzz_seconds=30
fuzz_targets=(read_word_list_fuzz:corpus read_settings_fuzz:settings_corpus)
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan-fonts.supp:print_suppressions=0"
for platform in "${platforms[@]}"; do
    dir="build/fuzz-$platform"
    targets=("${fuzz_targets[@]%%:*}")
    echo "=== Building the fuzz targets, $platform behaviour"
    if ! cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
            -DKESTROM_PLATFORM="$platform" -DKESTROM_FUZZ=ON -DKESTROM_TESTS=OFF -DKESTROM_BENCH=OFF \
            >"$dir.configure.log" 2>&1 \
        || ! cmake --build "$dir" -j "$jobs" --target "${targets[@]}"; then
        cat "$dir.configure.log"
        failed=$((failed + ${#targets[@]}))
        status=1
        continue
    fi
    for entry in "${fuzz_targets[@]}"; do
        target=${entry%%:*}
        echo "=== Fuzzing $target, $platform behaviour, ${fuzz_seconds}s"
        corpus=$(mktemp -d)
        cp "tests/fuzz/${entry#*:}"/* "$corpus/"
        mkdir -p "$dir/artifacts"
        if "$dir/tests/fuzz/$target" -max_total_time="$fuzz_seconds" -max_len=4096 -timeout=25 \
                -artifact_prefix="$dir/artifacts/" "$corpus" >"$dir.$target.log" 2>&1; then
            grep -E "^Done [0-9]+ runs" "$dir.$target.log" || true
            passed=$((passed + 1))
        else
            tail -n 40 "$dir.$target.log"
            echo "fuzzing failed; the input that failed is in $dir/artifacts/"
            failed=$((failed + 1))
            status=1
        fi
        rm -rf "$corpus"
    done
done

echo "tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ] || status=1
exit $status
