#!/bin/sh
# Times the whole `quorva --render` process, from start to the PNG on disk,
# over repeated runs, and reports its peak memory. Measures, never judges.
#
#   bench/render_process.sh [QUORVA] [RUNS]
#
# QUORVA defaults to build/default/quorva/quorva; RUNS to 200. Uses
# hyperfine when it is installed, else a shell loop.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
quorva=${1:-$here/build/default/quorva/quorva}
runs=${2:-200}
[ -x "$quorva" ] || { echo "no quorva executable at $quorva" >&2; exit 1; }
quorva=$(cd "$(dirname "$quorva")" && pwd)/$(basename "$quorva")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/examples/*.QVX "$work"/
cd "$work"

for chart in SALES TREND SHARE; do
  echo "== $chart"
  if command -v hyperfine >/dev/null 2>&1; then
    hyperfine --warmup 10 --runs "$runs" --shell=none \
      "$quorva --render=$work/$chart.png $chart"
  else
    start=$(date +%s%N)
    i=0
    while [ "$i" -lt "$runs" ]; do
      "$quorva" --render="$work/$chart.png" "$chart"
      i=$((i + 1))
    done
    end=$(date +%s%N)
    echo "mean: $(( (end - start) / runs / 1000 )) us per run over $runs runs"
  fi
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "peak memory: %M KiB" "$quorva" --render="$work/$chart.png" "$chart"
  fi
done
