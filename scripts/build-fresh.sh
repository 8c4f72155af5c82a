#!/bin/sh
# Configures and builds fresh folders the way most people type it, with no
# preset and no build type: with CMake's default generator (Unix Makefiles)
# and with Ninja, each in parallel, so that no build step leans on a folder
# or an order that only one generator gives. To keep it short on CI, only
# the programs and the files made from them (icons, manual pages) are
# built, unoptimised; the second build takes its objects from ccache.
#   scripts/build-fresh.sh [JOBS]
set -eu
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
work=$(mktemp -d "${TMPDIR:-/tmp}/quorva-fresh.XXXXXX")
trap 'rm -rf "$work"' EXIT
for generator in "Unix Makefiles" Ninja; do
  dir="$work/$(echo "$generator" | tr -d ' ')"
  echo "build-fresh: $generator, -j$jobs, in a fresh folder"
  cmake -S . -B "$dir" -G "$generator" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log" >&2
    exit 1
  }
  cmake --build "$dir" -j "$jobs" --target icons compressed_docs >"$work/build.log" 2>&1 || {
    tail -n 50 "$work/build.log" >&2
    echo "build-fresh: the $generator build failed" >&2
    exit 1
  }
  for file in packaging/icons/256x256/apps/quorva.png packaging/icons/16x16/apps/tapecalc.png \
    packaging/quorva.1.gz packaging/tapecalc.1.gz; do
    [ -s "$dir/$file" ] || { echo "build-fresh: the $generator build made no $file" >&2; exit 1; }
  done
done
echo "build-fresh: both generators build from a fresh folder"
