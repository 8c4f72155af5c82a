#!/bin/sh
# Times whole processes that draw the full chart of every type (six sets of
# sixty values, every title, note and legend) into a PNG, an SVG and a PDF,
# in interleaved rounds, and gives each picture's size: the vector pictures
# beside the PNG. Prints the medians, the median of the per-round ratios of
# each vector picture's time to the PNG's, and the sizes. Measures, never
# judges.
#
#   bench/vector_process.sh [QUORVA] [ROUNDS]
#
# QUORVA defaults to build/default/quorva/quorva; ROUNDS to 20. The charts
# are written by build/default/bench/make_full_charts. Needs a C compiler
# (for bench/spawn_time.c).
set -eu

# shellcheck source-path=SCRIPTDIR source=process_rounds.sh
. "$(dirname "$0")/process_rounds.sh"
process_setup 20 "$@"

types="A B C D E F G H I J K L M"
# One line per run: FORMAT TYPE MICROSECONDS KIB CPU_MICROSECONDS.
: > runs.txt
round() {
  for t in $types; do
    for f in png svg pdf; do
      echo "$f $t $("$work/spawn_time" "$quorva" --render="$work/FULL$t.$f" "FULL$t")" >> runs.txt
    done
  done
}
interleave
for t in $types; do
  for f in png svg pdf; do echo "size $f $t $(wc -c < "FULL$t.$f")"; done
done > sizes.txt

awk -v rounds="$rounds" "$median_awk"'
  function ratio(f, t,   k, r) {
    r = ""
    for (k = 1; k <= count["png " t]; k++) r = r " " us[f " " t, k] / us["png " t, k]
    return median(r)
  }
  FILENAME == "sizes.txt" { size[$2 " " $3] = $4; next }
  { key = $1 " " $2; k = ++count[key]; us[key, k] = $3; times[key] = times[key] " " $3
    if (!($2 in seen)) { seen[$2] = 1; order[++types] = $2 } }
  END {
    printf "%d interleaved rounds; medians in ms, sizes in KB; ratios are the vector picture / the PNG\n", rounds
    printf "%-4s %7s %7s %7s %7s %7s %8s %8s %8s\n", "type", "png", "svg", "pdf", "svg/png", "pdf/png",
      "png KB", "svg KB", "pdf KB"
    for (i = 1; i <= types; i++) {
      t = order[i]
      printf "%-4s %7.2f %7.2f %7.2f %7.2f %7.2f %8.1f %8.1f %8.1f\n", t, median(times["png " t]) / 1000,
        median(times["svg " t]) / 1000, median(times["pdf " t]) / 1000, ratio("svg", t), ratio("pdf", t),
        size["png " t] / 1000, size["svg " t] / 1000, size["pdf " t] / 1000
    }
  }' sizes.txt runs.txt
