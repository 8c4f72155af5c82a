#!/bin/sh
# Builds the web edition into build/web/ (index.html, quorva.html,
# tapecalc.html, the programs, their manifests and icons, the service
# worker), a static folder any web server serves:
#   python3 -m http.server -d build/web 8000 --bind 127.0.0.1
# With "tests" it also builds the test programs that run under node.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh web
# Debian's emscripten finds its own node modules (acorn) only there when the
# node on the path is not Debian's.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# Closure Compiler, which Debian does not package, from npm as locked.
(cd web/tools && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
export EM_CLOSURE_COMPILER="$root/web/tools/node_modules/.bin/google-closure-compiler"

# The font tables are made by the converter of the Linux build, and the
# icons are drawn by its programs.
cmake --preset default >/dev/null
cmake --build --preset default --target font_tables_gen quorva tapecalc make_icon

emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQV_FONT_TOOL="$root/build/default/tools/font_tables_gen" \
  -DQV_NATIVE_BUILD="$root/build/default" -DQV_WEB_OUT="$root/build/web" >/dev/null
if [ "${1:-}" = tests ]; then
  cmake --build build/web-build -j"${JOBS:-6}"
else
  cmake --build build/web-build -j"${JOBS:-6}" --target quorva tapecalc site
fi
echo "build-web: build/web is ready"
