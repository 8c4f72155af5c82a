#!/bin/sh
# Installs what is missing, builds, and starts quorva on an example chart.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target quorva
exec build/default/quorva/quorva "$@" examples/SALES
