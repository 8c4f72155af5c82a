#!/bin/sh
# Times whole processes that draw a chart into a PNG, from start to the file
# on disk, in interleaved rounds: `quorva --render` of the full chart of
# every type (six sets of sixty values, every title, note and legend), a bare
# C program that fills the same bars and writes them with libpng's defaults
# (bench/bare_png.c), the limit (bench/limit_png.c: a static C program that
# only writes quorva's picture of the type from memory), and gnuplot's png
# and pngcairo terminals on the same data when gnuplot is installed
# (`scripts/install-deps.sh bench`). Prints each median, the peak memory and
# the medians of the per-round ratios; then 1,000 charts in one
# `quorva --render=DIR/` run against the limit program writing the same
# 1,000 files, interleaved too. Measures, never judges.
#
#   bench/render_process.sh [QUORVA] [ROUNDS]
#
# QUORVA defaults to build/default/quorva/quorva; ROUNDS to 30. The charts
# are written by build/default/bench/make_full_charts. Needs a C compiler,
# the C library for static linking and libpng's headers (for the small C
# programs).
set -eu

# shellcheck source-path=SCRIPTDIR source=process_rounds.sh
. "$(dirname "$0")/process_rounds.sh"
process_setup 30 "$@"
cc=${CC:-cc}
# shellcheck disable=SC2046
$cc -O2 -o "$work/bare_png" "$here/bench/bare_png.c" $(pkg-config --cflags --libs libpng)

types="A B C D E F G H I J K L M"

# The limit program holds quorva's own picture of each type.
{
  for t in $types; do
    "$quorva" --render="$work/first$t.png" "FULL$t"
    echo "static const unsigned char kPicture$t[] = {"
    od -An -v -tu1 "first$t.png" | sed 's/  */,/g; s/^,//; s/$/,/'
    echo "};"
  done
  printf 'static const unsigned char* const kPictures[13] = {'
  for t in $types; do printf 'kPicture%s, ' "$t"; done
  printf '};\nstatic const size_t kPictureSizes[13] = {'
  for t in $types; do printf 'sizeof kPicture%s, ' "$t"; done
  printf '};\n'
} > limit_pictures.h
$cc -O2 -static -I"$work" -o "$work/limit_png" "$here/bench/limit_png.c"
gnuplot=$(command -v gnuplot || true)

# gnuplot's comparable chart of each type, on the same values: clustered or
# stacked bars, upright or sideways, six pies of sixty slices, plain or
# stacked lines, with three titles, axis titles, a legend and nine notes.
if [ -n "$gnuplot" ]; then
  awk 'BEGIN { for (i = 1; i <= 60; i++) { printf "Name%d", i;
         for (s = 1; s <= 6; s++) printf " %d", (s * 37 + i * 11) % 97; print "" } }' > data.txt
  awk 'BEGIN { for (s = 1; s <= 6; s++) { t = 0; for (i = 1; i <= 60; i++) t += (s * 37 + i * 11) % 97;
         a = 0; for (i = 1; i <= 60; i++) { v = (s * 37 + i * 11) % 97; b = a + 360 * v / t;
           printf "%d 0 0.45 %f %f %d\n", s, a, b, i % 15 + 1; a = b } } }' > pie.txt
  head='set title "Title or note 1\nTitle or note 2\nTitle or note 3"
set xlabel "Title or note 4"; set ylabel "Title or note 5"; set key outside right
do for [n=6:14] { set label n sprintf("Title or note %d", n) at screen 0.02, screen 0.02 + 0.03 * (n - 6) }'
  for t in $types; do
    case $t in
      A|C) body='set style data histograms; set style histogram clustered gap 1; set style fill solid
plot for [s=2:7] "data.txt" using s:xtic(1) title sprintf("Set %d", s - 1)' ;;
      B|D) body='set style data histograms; set style histogram rowstacked; set style fill solid
plot for [s=2:7] "data.txt" using s:xtic(1) title sprintf("Set %d", s - 1)' ;;
      E|G) body='set style fill solid
plot for [s=2:7] "data.txt" using (0):($0 + (s - 4.5) / 7):(0):(column(s)):($0 + (s - 5) / 7):($0 + (s - 4) / 7):ytic(1) with boxxyerror title sprintf("Set %d", s - 1)' ;;
      F|H) body='set style fill solid
plot for [s=2:7] "data.txt" using (0):0:(sum [k=2:s-1] column(k)):(sum [k=2:s] column(k)):($0 - 0.4):($0 + 0.4):ytic(1) with boxxyerror title sprintf("Set %d", s - 1)' ;;
      I) body='set style fill solid; set size ratio -1; unset xtics; unset ytics; set xrange [0.4:6.6]; set yrange [-0.6:0.6]
plot "pie.txt" using 1:2:3:4:5:6 with circles lc variable notitle' ;;
      J|K) body='plot for [s=2:7] "data.txt" using s:xtic(1) with lines title sprintf("Set %d", s - 1)' ;;
      L|M) body='plot for [s=2:7] "data.txt" using (sum [k=2:s] column(k)):xtic(1) with lines title sprintf("Set %d", s - 1)' ;;
    esac
    for term in png pngcairo; do
      printf 'set terminal %s size 640,350\nset output "gnu%s_%s.png"\n%s\n%s\n' \
        "$term" "$t" "$term" "$head" "$body" > "gnu${t}_$term.gp"
    done
  done
fi

# One line per run: TOOL TYPE MICROSECONDS KIB, the tools interleaved.
run() {  # TOOL TYPE COMMAND...
  tool=$1 type=$2
  shift 2
  echo "$tool $type $("$work/spawn_time" "$@")" >> runs.txt
}
: > runs.txt
round() {
  for t in $types; do
    run quorva "$t" "$quorva" --render="$work/FULL$t.png" "FULL$t"
    run bare "$t" "$work/bare_png" "$work/bare.png"
    run limit "$t" "$work/limit_png" "$t" "$work/limit.png"
    if [ -n "$gnuplot" ]; then
      run gnuplot_png "$t" "$gnuplot" "gnu${t}_png.gp"
      run gnuplot_cairo "$t" "$gnuplot" "gnu${t}_pngcairo.gp"
    fi
  done
}
interleave

# Medians per tool and type, and the medians of the per-round ratios of
# quorva's time to each other tool's: wall time, and processor time (user
# and system), which holds better on a machine that is busy with more.
awk -v rounds="$rounds" "$median_awk"'
  # The median over rounds of the ratio of quorva to the other tool.
  function ratio(other, t, field,   k, r) {
    r = ""
    for (k = 1; k <= count["quorva " t]; k++) r = r " " field["quorva " t, k] / field[other " " t, k]
    return median(r)
  }
  # The same of the other tool to quorva.
  function inverse(other, t, field,   k, r) {
    r = ""
    for (k = 1; k <= count["quorva " t]; k++) r = r " " field[other " " t, k] / field["quorva " t, k]
    return median(r)
  }
  { key = $1 " " $2; k = ++count[key]; us[key, k] = $3; cpu[key, k] = $5
    times[key] = times[key] " " $3; cpus[key] = cpus[key] " " $5
    if ($4 > peak[key]) peak[key] = $4; if (!($2 in seen)) { seen[$2] = 1; order[++types] = $2 } }
  END {
    printf "%d interleaved rounds; medians in ms, peak memory in MiB; q/x is quorva / x, x/q the other way\n", rounds
    printf "%-4s %7s %6s %7s %7s %7s %7s %7s %7s %8s %8s %8s\n", "type", "quorva", "MiB", "bare C", "q/bare",
      "q cpu", "q/bare", "limit", "q/limit", "gp png", "gp png/q", "cairo/q"
    printf "%-4s %7s %6s %7s %7s %7s %7s %7s %7s %8s %8s %8s\n", "", "wall", "", "wall", "wall", "", "cpu",
      "wall", "wall", "wall", "wall", "wall"
    for (i = 1; i <= types; i++) {
      t = order[i]; q = "quorva " t
      line = sprintf("%-4s %7.2f %6.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f", t, median(times[q]) / 1000, peak[q] / 1024,
                     median(times["bare " t]) / 1000, ratio("bare", t, us), median(cpus[q]) / 1000, ratio("bare", t, cpu),
                     median(times["limit " t]) / 1000, ratio("limit", t, us))
      if (("gnuplot_png " t) in times)
        line = line sprintf(" %8.2f %8.1f %8.1f", median(times["gnuplot_png " t]) / 1000,
                            inverse("gnuplot_png", t, us), inverse("gnuplot_cairo", t, us))
      print line
    }
    if ("bare A" in peak) printf "bare C: peak memory %.2f MiB, processor time %.2f ms\n", peak["bare A"] / 1024, median(cpus["bare A"]) / 1000
    if ("limit A" in peak) printf "limit: peak memory %.2f MiB, processor time %.2f ms\n", peak["limit A"] / 1024, median(cpus["limit A"]) / 1000
    if ("gnuplot_png A" in peak) printf "gnuplot peak memory png %.2f MiB, pngcairo %.2f MiB\n", peak["gnuplot_png A"] / 1024, peak["gnuplot_cairo A"] / 1024
  }' runs.txt

# Throughput: 1,000 chart files rendered by one process, when quorva takes
# a directory, against the limit program writing the same 1,000 files; a
# few rounds, interleaved.
mkdir -p many out limit
i=0
names=""
while [ "$i" -lt 1000 ]; do
  t=$(echo "$types" | cut -d' ' -f$((i % 13 + 1)))
  name=$(printf 'C%04d' "$i")
  cp "FULL$t.QVX" "many/$name.QVX"
  names="$names $name"
  i=$((i + 1))
done
cd many
: > many.txt
round() {
  # shellcheck disable=SC2086
  if ! out=$("$work/spawn_time" "$quorva" --render="$work/out/" $names 2>&1); then
    echo "1,000 charts in one process: not available (quorva --render=DIR/ failed)"
    exit 0
  fi
  echo "quorva $out" >> many.txt
  echo "limit $("$work/spawn_time" "$work/limit_png" "$work/limit/" 1000)" >> many.txt
}
rounds=3
interleave
awk '
  function median3(a, b, c) { return a > b ? (b > c ? b : (a > c ? c : a)) : (a > c ? a : (b > c ? c : b)) }
  { k = ++n[$1]; us[$1, k] = $2; kib[$1, k] = $3; cpu[$1, k] = $4 }
  END {
    for (k = 1; k <= 3; k++) r[k] = us["quorva", k] / us["limit", k]
    printf "1,000 full charts (all types) in one process: %.3f s, processor time %.3f s, peak memory %.2f MiB\n",
      median3(us["quorva", 1], us["quorva", 2], us["quorva", 3]) / 1e6,
      median3(cpu["quorva", 1], cpu["quorva", 2], cpu["quorva", 3]) / 1e6, kib["quorva", 1] / 1024
    printf "the limit writing the same 1,000 files: %.3f s; quorva / limit %.2f (median of 3 rounds)\n",
      median3(us["limit", 1], us["limit", 2], us["limit", 3]) / 1e6, median3(r[1], r[2], r[3])
  }' many.txt
