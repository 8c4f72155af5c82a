#!/bin/sh
# The web edition's tests: builds it with its test programs, runs those under
# node, then drives both pages in headless chromium against the Linux
# programs (which scripts/test.sh builds; they are built here if missing),
# and the site offline, after an update, and opened from a file.
set -eu
cd "$(dirname "$0")/.."
scripts/build-web.sh tests
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
ctest --test-dir build/web-build --output-on-failure
cmake --build --preset default --target quorva tapecalc
# puppeteer-core only, as locked; it downloads no browser.
(cd web/test && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
node web/test/web_test.mjs --site build/web --native build/default
node web/test/offline_test.mjs --site build/web --native build/default
