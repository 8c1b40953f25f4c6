#!/usr/bin/env bash
# A whole search through the main window of a generated word list
# (4,000,000 rows x 3 columns by default), from GO to the result page
# painted with its grid, every row matching, against gawk printing the same
# rows; the result page's own search (reading and seeking) beside it; the
# memory of the finished page against one copy of the file's cells; the
# memory after five searches that each match about 1 % of the rows against
# after one; Save as of a page of every row of a 1,000,000-row list against
# gawk rewriting the same rows, with the bytes compared; and the time to
# paint a page whose one cell holds 10 MB and 100 MB, and to double-click
# that cell. Release build of bench/build.sh, each run one process on a
# virtual display of its own.
# Optional arguments: ROWS (default 4000000) and RUNS (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
rows=${1:-4000000}
runs=${2:-3}

bench/build.sh search_road_bench kestrom_data
root=$(pwd)
bench="$root/build/bench/bench/search_road_bench"
display="$root/tests/support/with-display.sh"

work=$(mktemp -d /tmp/kestrom-search-road.XXXXXX)
trap 'rm -rf "$work"' EXIT
list="$work/list.txt"
"$bench" generate "$list" "$rows"
echo "word list: $rows rows x 3 columns, $(du -m "$list" | cut -f1) MB; $runs runs of each, one process a run"

. bench/median.sh
seconds() { local start end; start=$(date +%s.%N); "$@"; end=$(date +%s.%N); echo "$end - $start" | bc -l; }
# Every run of the main window starts in a fresh folder with the data folder.
in_fresh_folder() {
    rm -rf "$work/run" && mkdir "$work/run" && cp -r "$root/build/bench/data" "$work/run/data"
    (cd "$work/run" && "$display" "$@")
}

: >"$work/whole.out"
: >"$work/core.out"
: >"$work/gawk.out"
for _ in $(seq "$runs"); do
    in_fresh_folder "$bench" whole "$list" >>"$work/whole.out"
    "$display" "$bench" core "$list" >>"$work/core.out"
    seconds sh -c "LC_ALL=C.UTF-8 gawk -F, '\$1 ~ /^/' '$list' >'$work/gawk.rows'" >>"$work/gawk.out"
done

whole_s=$(cut -d' ' -f2 "$work/whole.out" | median)
whole_search_s=$(cut -d' ' -f3 "$work/whole.out" | median)
whole_rows=$(cut -d' ' -f4 "$work/whole.out" | head -n 1)
whole_held=$(cut -d' ' -f5 "$work/whole.out" | median)
whole_peak=$(cut -d' ' -f6 "$work/whole.out" | sort -g | tail -n 1)
whole_rise=$(cut -d' ' -f7 "$work/whole.out" | median)
core_s=$(cut -d' ' -f2 "$work/core.out" | median)
core_rows=$(cut -d' ' -f4 "$work/core.out" | head -n 1)
core_table=$(cut -d' ' -f5 "$work/core.out" | median)
gawk_s=$(median <"$work/gawk.out")
gawk_rows=$(wc -l <"$work/gawk.rows")

if [ "$whole_rows" != "$core_rows" ] || [ "$whole_rows" != "$rows" ] || [ "$gawk_rows" != "$rows" ]; then
    echo "MISMATCH: the main window showed $whole_rows rows, the page found $core_rows, gawk $gawk_rows, the file has $rows" >&2
    exit 1
fi

printf '\n%-52s %10s %10s %10s\n' "" "median s" "held MiB" "peak MiB"
printf '%-52s %10.3f %10.1f %10.1f\n' "main window, GO to page painted" "$whole_s" "$whole_held" "$whole_peak"
printf '%-52s %10.3f\n' "  of which OnSearch" "$whole_search_s"
printf '%-52s %10.3f\n' "gawk -F, '\$1 ~ /^/' printing the same rows" "$gawk_s"
printf '%-52s %10.3f %10.1f\n' "result page alone, read and seek (its file's table)" "$core_s" "$core_table"
printf '\nwhole search / gawk: %.2f (target 2 or less)\n' "$(echo "$whole_s / $gawk_s" | bc -l)"
printf 'memory the finished page holds / one copy of the cells: %.2f\n' "$(echo "$whole_held / $core_table" | bc -l)"
printf 'peak of the search above what came before / one copy of the cells: %.2f (target 1.3 or less)\n' \
    "$(echo "$whole_rise / $core_table" | bc -l)"

# Five searches of about 1 % each, of a 1,000,000-row list.
small="$work/small.txt"
"$bench" generate "$small" 1000000
read -r _ before one two three four five matched < <(in_fresh_folder "$bench" memory "$small")
printf '\nresident MiB before any search %.1f; after 1, 2, 3, 4, 5 searches of 1 %% (%d rows each): %.1f %.1f %.1f %.1f %.1f\n' \
    "$before" "$matched" "$one" "$two" "$three" "$four" "$five"
printf 'after five / after one: %.2f (target 1.5 or less); growth above the window: %.2f\n' \
    "$(echo "$five / $one" | bc -l)" "$(echo "($five - $before) / ($one - $before)" | bc -l)"

# Save as of a page of every row of the 1,000,000-row list.
: >"$work/save.out"
: >"$work/rewrite.out"
for _ in $(seq "$runs"); do
    in_fresh_folder "$bench" save "$small" "$work/saved.txt" >>"$work/save.out"
    seconds sh -c "LC_ALL=C.UTF-8 gawk -F, -v OFS=, '{\$1=\$1} 1' '$small' >'$work/rewritten.txt'" >>"$work/rewrite.out"
done
save_s=$(cut -d' ' -f2 "$work/save.out" | median)
copy_s=$(cut -d' ' -f3 "$work/save.out" | median)
rewrite_s=$(median <"$work/rewrite.out")
if cmp -s "$work/saved.txt" "$work/rewritten.txt"; then same="identical"; else same="DIFFERENT"; fi
printf '\n%-52s %10.3f (of which the copy of the grid %.3f)\n' "Save as of a page of 1,000,000 rows" "$save_s" "$copy_s"
printf '%-52s %10.3f\n' "gawk -F, -v OFS=, '{\$1=\$1} 1' rewriting them" "$rewrite_s"
printf 'Save as / gawk: %.2f (target 2 or less); the bytes are %s\n' "$(echo "$save_s / $rewrite_s" | bc -l)" "$same"
[ "$same" = identical ] || exit 1

# A page whose one cell is huge: GO to painted, and a double-click on the
# cell, which the editor declines.
for mb in 10 100; do
    huge="$work/huge$mb.txt"
    awk -v n=$((mb * 1000000)) 'BEGIN { printf "\xEF\xBB\xBF"; s = "abcdefghij"; while (length(s) < n) s = s s; print substr(s, 1, n) ",x" }' >"$huge"
    read -r _ shown searched _ < <(in_fresh_folder "$bench" whole "$huge")
    printf 'a cell of %3d MB: GO to painted %.3f s, of which the search %.3f s, painting %.3f s\n' "$mb" "$shown" \
        "$searched" "$(echo "$shown - $searched" | bc -l)"
    read -r _ editing opened peak < <(in_fresh_folder "$bench" edit "$huge")
    if [ "$opened" = 1 ]; then verdict="the editor opened"; else verdict="the editor declined"; fi
    printf 'a cell of %3d MB: double-click %.3f s, %s; peak of the process %.1f MiB\n' "$mb" "$editing" "$verdict" "$peak"
done
