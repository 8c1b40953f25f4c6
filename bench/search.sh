#!/usr/bin/env bash
# Times a result page (reading a generated 1,000,000-row, 3-column word list
# and searching column A, collation off and on) against gawk printing the
# same rows, in the Release build of bench/build.sh. Prints the
# medians (for the page also split into reading the file and searching it),
# the ratio ours/gawk with collation off, and peak memory.
# Then patterns the engine finds hard, with the rows found beside grep -E
# counting the same cells and the cells the page left undecided.
# Optional arguments: ROWS (default 1000000) and RUNS (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
rows=${1:-1000000}
runs=${2:-5}

bench/build.sh search_bench
bench=build/bench/bench/search_bench

work=$(mktemp -d /tmp/kestrom-search-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
list="$work/list.txt"
"$bench" generate "$list" "$rows"
# A Finnish alphabet as upper/lower pairs.
printf '\xEF\xBB\xBFAaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz\xC3\x85\xC3\xA5\xC3\x84\xC3\xA4\xC3\x96\xC3\xB6\n' >"$work/collation.txt"
echo "word list: $rows rows, $(du -m "$list" | cut -f1) MB; $runs runs each"

. bench/median.sh

# gawk: one run a line of "seconds peak_kib matches".
time_gawk() {
    local pattern=$1
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s.%N)
        /usr/bin/time -f "%M" -o "$work/gawk.mem" env LC_ALL=C.UTF-8 gawk -F, -v re="$pattern" '$1 ~ re' "$list" >"$work/gawk.out"
        end=$(date +%s.%N)
        echo "$(echo "$end - $start" | bc -l) $(cat "$work/gawk.mem") $(wc -l <"$work/gawk.out")"
    done
}

# Ours: the page in its own process on a display of its own.
time_ours() {
    tests/support/with-display.sh "$bench" run "$list" "$1" 0 "$2" "$runs" >"$work/ours.out"
    cat "$work/ours.out"
}

printf '\n%-24s %-16s %9s %9s %9s %9s %9s\n' "pattern" "program" "median s" "read s" "search s" "matches" "peak MiB"
for pattern in 'ssa$' '^[st][aeiouyäö]+[kl]'; do
    gawk_runs=$(time_gawk "$pattern")
    gawk_s=$(cut -d' ' -f1 <<<"$gawk_runs" | median)
    gawk_mem=$(cut -d' ' -f2 <<<"$gawk_runs" | sort -n | tail -n 1)
    gawk_matches=$(cut -d' ' -f3 <<<"$gawk_runs" | head -n 1)
    printf '%-24s %-16s %9.3f %9s %9s %9d %9.1f\n' "$pattern" "gawk" "$gawk_s" "" "" "$gawk_matches" "$(echo "$gawk_mem / 1024" | bc -l)"

    for mode in off on; do
        if [ "$mode" = on ]; then collation="$work/collation.txt"; else collation=-; fi
        out=$(time_ours "$pattern" "$collation")
        ours_s=$(grep '^run ' <<<"$out" | cut -d' ' -f2 | median)
        ours_matches=$(grep '^run ' <<<"$out" | cut -d' ' -f3 | head -n 1)
        read_s=$(grep '^run ' <<<"$out" | cut -d' ' -f4 | median)
        search_s=$(grep '^run ' <<<"$out" | cut -d' ' -f5 | median)
        ours_mem=$(grep '^peak_kib ' <<<"$out" | cut -d' ' -f2)
        printf '%-24s %-16s %9.3f %9.3f %9.3f %9d %9.1f\n' "$pattern" "page, coll. $mode" "$ours_s" "$read_s" "$search_s" \
            "$ours_matches" "$(echo "$ours_mem / 1024" | bc -l)"
        if [ "$ours_matches" != "$gawk_matches" ]; then
            echo "MISMATCH: the page found $ours_matches rows, gawk $gawk_matches" >&2
            exit 1
        fi
        if [ "$mode" = off ]; then
            off_s=$ours_s
        fi
    done
    printf "%-24s ratio ours/gawk, collation off: %.2f (target 1.5 or less)\n" "$pattern" "$(echo "$off_s / $gawk_s" | bc -l)"
done

# Ordering: every row of a list with Cyrillic column B matches, ordered by a
# Russian alphabet with ignored characters, comparing from the end, against
# the same page with the collation off.
mixed="$work/mixed.txt"
"$bench" generate-mixed "$mixed" "$rows"
printf '\xEF\xBB\xBF' >"$work/russian.txt"
printf 'АаБбВвГгДдЕеЁёЖжЗзИиЙйКкЛлМмНнОоПпРрСсТтУуФфХхЦцЧчШшЩщЪъЫыЬьЭэЮюЯя\n' >>"$work/russian.txt"
printf 'ъ,\nь,\nё,е\n' >"$work/ignored.txt"
printf '\n%-44s %9s %9s %9s %9s\n' "every row matching, column B" "median s" "read s" "search s" "matches"
for mode in off on; do
    if [ "$mode" = on ]; then
        out=$(tests/support/with-display.sh "$bench" run "$mixed" . 1 "$work/russian.txt" "$runs" "$work/ignored.txt" end)
    else
        out=$(tests/support/with-display.sh "$bench" run "$mixed" . 1 - "$runs")
    fi
    s=$(grep '^run ' <<<"$out" | cut -d' ' -f2 | median)
    printf '%-44s %9.3f %9.3f %9.3f %9d\n' "page, collation $mode" "$s" \
        "$(grep '^run ' <<<"$out" | cut -d' ' -f4 | median)" "$(grep '^run ' <<<"$out" | cut -d' ' -f5 | median)" \
        "$(grep '^run ' <<<"$out" | cut -d' ' -f3 | head -n 1)"
    if [ "$mode" = off ]; then off_s=$s; else on_s=$s; fi
done
printf 'ratio collation on (Russian, ignored characters, from the end) / off: %.2f (target 1.5 or less)\n' \
    "$(echo "$on_s / $off_s" | bc -l)"

# Patterns the engine finds hard, against grep -E counting the same cells.
# The first pass gives every cell a bounded amount of work; the cells it
# gives up on are retried from a budget of work for the whole search, and
# the page's message counts what is left undecided. Each case is searched in
# the form the driver builds and in the form given to the engine.
printf '\n%-30s %-16s %9s %9s %9s %9s %10s\n' "hard patterns" "pattern" "median s" "search s" "rows" "grep -E" "undecided"

# hard_case TITLE FILE COLUMN PATTERN GREP_PATTERN GREP_FILE: the page's
# rows beside grep's; a page that decided every cell must find what grep
# finds, and one that did not may find no more.
hard_case() {
    local title=$1 file=$2 column=$3 pattern=$4 grep_pattern=$5 grep_file=$6
    tests/support/with-display.sh "$bench" run "$file" "$pattern" "$column" - "$runs" >"$work/hard.out" 2>"$work/hard.err"
    local total_s search_s found grep_rows undecided
    total_s=$(grep '^run ' "$work/hard.out" | cut -d' ' -f2 | median)
    search_s=$(grep '^run ' "$work/hard.out" | cut -d' ' -f5 | median)
    found=$(grep '^run ' "$work/hard.out" | cut -d' ' -f3 | head -n 1)
    grep_rows=$(LC_ALL=C.UTF-8 grep -E -c -e "$grep_pattern" "$grep_file" || true)
    undecided=$(grep -oE '[0-9]+ cells? (was|were) left undecided' "$work/hard.err" | head -n 1 | cut -d' ' -f1 || true)
    undecided=${undecided:-0}
    printf '%-30s %-16s %9.3f %9.3f %9d %9d %10d\n' "$title" "$pattern" "$total_s" "$search_s" "$found" "$grep_rows" \
        "$undecided"
    if { [ "$undecided" -eq 0 ] && [ "$found" -ne "$grep_rows" ]; } || [ "$found" -gt "$grep_rows" ]; then
        echo "MISMATCH: the page found $found rows for '$pattern' ($undecided cells undecided), grep -E $grep_rows" >&2
        exit 1
    fi
}

hopeless="$work/hopeless.txt"
awk -v n="$rows" 'BEGIN { for (i = 0; i < n; i++) print "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!" }' >"$hopeless"
hard_case "$rows x 31, no row matches" "$hopeless" 0 '(a+)+$' '(a+)+$' "$hopeless"

inside="$work/inside.txt"
"$bench" generate-hard inside "$inside" 100000
hard_case "Inside .*q, 100000 x 200" "$inside" 0 '(.+)(.*q)(.+)' '(.+)(.*q)(.+)' "$inside"
hard_case "Inside .*q, 100000 x 200" "$inside" 0 '.(?:.*q).' '.(.*q).' "$inside"

letters="$work/letters.txt"
"$bench" generate-hard letters "$letters" 1500
for pattern in '(([a-j])+)$' '(?:([a-j])+)$'; do
    hard_case "End ([a-j])+, 1500 x 3000" "$letters" 0 "$pattern" '(([a-j])+)$' "$letters"
done

first_column="$work/column-a.txt"
cut -d, -f1 "$list" | sed '1s/^\xEF\xBB\xBF//' >"$first_column"
for pattern in '(.)\1$' '(?:(.)\1)$'; do
    hard_case "End (.)\\1, $rows rows" "$list" 0 "$pattern" '(.)\1$' "$first_column"
done
