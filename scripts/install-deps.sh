#!/bin/sh
# Installs the Debian packages the build needs, those that are missing only.
# Runs apt-get as root, or through sudo.
#   scripts/install-deps.sh       the Linux build and its tests
#   scripts/install-deps.sh web   also the web edition: emscripten, and
#                                 chromium and npm for its browser test
#   scripts/install-deps.sh bench also gnuplot, the peer bench/render_process.sh
#                                 times quorva's renders against
set -eu

packages="g++ cmake ninja-build pkgconf ccache clang libclang-rt-14-dev \
  googletest libgtest-dev libgmock-dev libbenchmark-dev \
  libpng-dev libdeflate-dev libfreetype-dev libsdl2-dev libsixel-dev libncurses-dev \
  fonts-pc hershey-fonts-data \
  xvfb xdotool x11-apps tmux xclip \
  dpkg-dev file lintian desktop-file-utils man-db groff-base shared-mime-info \
  librsvg2-bin poppler-utils qpdf libxml2-utils"
if [ "${1:-}" = web ]; then
  packages="$packages emscripten chromium"
  # npm comes with Debian's nodejs as its own package, and with other
  # builds of node inside it.
  command -v npm >/dev/null 2>&1 || packages="$packages npm"
fi
[ "${1:-}" = bench ] && packages="$packages gnuplot-nox"

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  echo "install-deps: these packages are missing and neither root nor sudo is available:$missing" >&2
  exit 1
fi
echo "install-deps: installing$missing"
$as_root apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
