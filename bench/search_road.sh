#!/usr/bin/env bash
# Times a search matching every row of a generated 1,000,000-row, 3-column
# word list through the main window (from GO to the result page painted with
# its grid) against the result page's own search of the same file (reading
# and seeking), in the Release build of bench/build.sh, on a
# virtual display of its own. Prints the medians, their ratio, and the
# memory the finished page holds against one copy of the file's cells (the
# result page itself keeps two: the file's table and its result rows).
# Optional arguments: ROWS (default 1000000) and RUNS (default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
rows=${1:-1000000}
runs=${2:-5}

bench/build.sh search_road_bench kestrom_data
root=$(pwd)
bench="$root/build/bench/bench/search_road_bench"

work=$(mktemp -d /tmp/kestrom-search-road.XXXXXX)
trap 'rm -rf "$work"' EXIT
list="$work/list.txt"
"$bench" generate "$list" "$rows"
echo "word list: $rows rows x 3 columns, $(du -m "$list" | cut -f1) MB; $runs runs of each, one process a run"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Every run of the main window starts in a fresh folder with the data folder.
: >"$work/whole.out"
: >"$work/core.out"
for _ in $(seq "$runs"); do
    rm -rf "$work/run" && mkdir "$work/run" && cp -r build/bench/data "$work/run/data"
    (cd "$work/run" && "$root/tests/support/with-display.sh" "$bench" whole "$list") >>"$work/whole.out"
    tests/support/with-display.sh "$bench" core "$list" >>"$work/core.out"
done

whole_s=$(cut -d' ' -f2 "$work/whole.out" | median)
whole_search_s=$(cut -d' ' -f3 "$work/whole.out" | median)
whole_rows=$(cut -d' ' -f4 "$work/whole.out" | head -n 1)
whole_held=$(cut -d' ' -f5 "$work/whole.out" | median)
whole_peak=$(cut -d' ' -f6 "$work/whole.out" | sort -g | tail -n 1)
core_s=$(cut -d' ' -f2 "$work/core.out" | median)
core_read_s=$(cut -d' ' -f3 "$work/core.out" | median)
core_rows=$(cut -d' ' -f4 "$work/core.out" | head -n 1)
core_table=$(cut -d' ' -f5 "$work/core.out" | median)
core_held=$(cut -d' ' -f6 "$work/core.out" | median)
core_peak=$(cut -d' ' -f7 "$work/core.out" | sort -g | tail -n 1)

if [ "$whole_rows" != "$core_rows" ] || [ "$whole_rows" != "$rows" ]; then
    echo "MISMATCH: the main window showed $whole_rows rows, the page found $core_rows, the file has $rows" >&2
    exit 1
fi

printf '\n%-44s %10s %10s %10s\n' "" "median s" "held MiB" "peak MiB"
printf '%-44s %10.3f %10.1f %10.1f\n' "main window, GO to page painted" "$whole_s" "$whole_held" "$whole_peak"
printf '%-44s %10.3f\n' "  of which OnSearch" "$whole_search_s"
printf '%-44s %10.3f %10.1f %10.1f\n' "result page alone, read and seek" "$core_s" "$core_held" "$core_peak"
printf '%-44s %10.3f %10.1f\n' "  of which reading (the file's table)" "$core_read_s" "$core_table"
printf '\nwhole / core search time: %.2f (target at most 1.5)\n' "$(echo "$whole_s / $core_s" | bc -l)"
printf 'memory the finished page holds / one copy of the cells: %.2f (target at most 2)\n' \
    "$(echo "$whole_held / $core_table" | bc -l)"
printf 'of which the main window adds to the result page'"'"'s own: %.1f MiB\n' \
    "$(echo "$whole_held - $core_held" | bc -l)"
