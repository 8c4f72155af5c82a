#!/bin/sh
# Installs what is missing, builds, and runs every test.
#   scripts/test.sh          the default build, then the web edition's tests
#   scripts/test.sh asan     the same suite under AddressSanitizer + UBSan
#   scripts/test.sh fuzz     the fuzz targets, each for a bounded time (clang)
set -eu
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
if [ "$preset" = fuzz ]; then
  ctest --test-dir "build/$preset" -L fuzz --output-on-failure
else
  ctest --preset "$preset" -LE fuzz
fi
if [ "$preset" = default ]; then
  scripts/test-web.sh
fi
