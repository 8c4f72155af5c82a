#!/bin/sh
# Builds the Debian package with CPack, lists it, checks its control fields,
# runs lintian on it, and, as root, installs and removes it with dpkg.
#   deb_test.sh BUILD_DIR VERSION
set -eu
build=$1
version=$2
tmp=$(mktemp -d)
installed=no
cleanup() {
  [ "$installed" = yes ] && dpkg -r quorva >/dev/null 2>&1
  rm -rf "$tmp"
}
trap cleanup EXIT
failures=0
fail() {
  echo "deb test: $*" >&2
  failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log" >&2
  exit 1
}
deb=$tmp/quorva_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || {
  echo "deb test: cpack made no $deb:" $(ls "$tmp") >&2
  exit 1
}

# The files, owned by root.
dpkg-deb -c "$deb" >"$tmp/contents"
for file in usr/bin/quorva usr/bin/tapecalc usr/share/man/man1/quorva.1.gz usr/share/man/man1/tapecalc.1.gz \
  usr/share/applications/quorva.desktop usr/share/applications/tapecalc.desktop \
  usr/share/mime/packages/quorva.xml usr/share/icons/hicolor/48x48/apps/quorva.png \
  usr/share/icons/hicolor/256x256/apps/tapecalc.png usr/share/bash-completion/completions/quorva \
  usr/share/doc/quorva/copyright usr/share/doc/quorva/changelog.gz usr/share/quorva/examples/SALES.QVX; do
  grep -q " root/root .* \./$file\$" "$tmp/contents" || fail "the package lacks $file"
done

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorva ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = graphics ] || fail "Section: $(field Section)"
field Maintainer | grep -q '^[^<]* <[^>]*@[^>]*>$' || fail "Maintainer: $(field Maintainer)"
field Description | grep -q '^business charts' || fail "Description: $(field Description)"
[ "$(field Description | wc -l)" -gt 3 ] || fail "no long description"
# Computed from the binaries: the package of every shared library they need.
dpkg-deb -x "$deb" "$tmp/root"
for program in quorva tapecalc; do
  objdump -p "$tmp/root/usr/bin/$program" | awk '$1 == "NEEDED" { print $2 }'
done | sort -u | while read -r soname; do
  path=$(ldconfig -p | awk -v so="$soname" '$1 == so { print $NF; exit }')
  package=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | head -n 1 | cut -d: -f1)
  [ -n "$package" ] || package=$(dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1)
  if [ -z "$package" ]; then echo "no package owns $soname"; continue; fi
  field Depends | grep -q "$package (>= " || echo "Depends lacks $package (for $soname): $(field Depends)"
done >"$tmp/depends"
[ -s "$tmp/depends" ] && fail "$(cat "$tmp/depends")"
# The libraries the frontends load when they need them.
field Depends | grep -q "libtinfo6 (>= 6)" || fail "Depends lacks libtinfo6: $(field Depends)"
[ "$(field Recommends)" = "libsdl2-2.0-0, libsixel1 (>= 1.8.0)" ] || fail "Recommends: $(field Recommends)"

# No errors from lintian; what else it says is shown.
if lintian --fail-on error --display-info "$deb" >"$tmp/lintian" 2>&1; then
  grep -v 'root privileges' "$tmp/lintian" || true
else
  cat "$tmp/lintian" >&2
  fail "lintian reports errors"
fi

# Hardened and stripped as Debian's own binaries: bound at start-up,
# fortified calls, stack guards, no compiler notes.
for program in quorva tapecalc; do
  binary=$tmp/root/usr/bin/$program
  readelf -d "$binary" | grep -q 'FLAGS.*BIND_NOW' || fail "$program is not bound at start-up"
  readelf -W --dyn-syms "$binary" | grep -q ' __[a-z]*_chk@' || fail "$program calls no fortified function"
  readelf -W --dyn-syms "$binary" | grep -q ' __stack_chk_fail@' || fail "$program has no stack guard"
  if readelf -S "$binary" | grep -q '\.comment'; then fail "$program keeps a .comment section"; fi
done
lintian -I --pedantic "$deb" >"$tmp/lintian-all" 2>&1 || true
if grep -E 'hardening-|binary-has-unneeded-section|unstripped-binary' "$tmp/lintian-all" >"$tmp/hardening"; then
  fail "lintian: $(cat "$tmp/hardening")"
fi

# Installing and removing it, where that may be done; one test run at a
# time on this machine, since each looks at what the others install.
if [ "$(id -u)" -eq 0 ]; then
  exec 9>/tmp/quorva-deb-test.lock
  flock 9
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "deb test: not root, so dpkg -i and dpkg -r are skipped"
elif dpkg-query -W -f='${Status}' quorva 2>/dev/null | grep -q 'ok installed'; then
  echo "deb test: a quorva package is installed already, so dpkg -i and dpkg -r are skipped"
elif [ -e /usr/bin/quorva ] || [ -e /usr/bin/tapecalc ]; then
  echo "deb test: /usr/bin holds a quorva or tapecalc of its own, so dpkg -i and dpkg -r are skipped"
else
  # Another package manager may hold dpkg's lock for a while.
  tries=0
  until dpkg -i "$deb" >"$tmp/dpkg.log" 2>&1; do
    tries=$((tries + 1))
    if ! grep -q 'lock' "$tmp/dpkg.log" || [ "$tries" -ge 60 ]; then
      cat "$tmp/dpkg.log" >&2
      exit 1
    fi
    sleep 2
  done
  installed=yes
  [ "$(/usr/bin/quorva --version | head -n 1)" = "quorva $version" ] || fail "the installed quorva does not run"
  [ "$(/usr/bin/tapecalc --version | head -n 1)" = "tapecalc $version" ] || fail "the installed tapecalc does not run"
  /usr/bin/quorva --help | grep -q '^Example charts: /usr/share/quorva/examples$' ||
    fail "the installed quorva does not find its examples"
  # Slim images tell dpkg to leave manual pages out.
  if grep -qs '^path-exclude=/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
    echo "deb test: dpkg leaves manual pages out here, so man is not asked for quorva(1)"
  else
    man -w quorva >/dev/null 2>&1 || fail "man does not find quorva(1)"
  fi
  dpkg -r quorva >"$tmp/dpkg.log" 2>&1 || {
    cat "$tmp/dpkg.log" >&2
    fail "dpkg -r failed"
  }
  installed=no
  for path in /usr/bin/quorva /usr/bin/tapecalc /usr/share/quorva /usr/share/doc/quorva \
    /usr/share/man/man1/quorva.1.gz /usr/share/applications/quorva.desktop; do
    if [ -e "$path" ]; then fail "$path is left after dpkg -r"; fi
  done
  if dpkg-query -W -f='${Status}' quorva 2>/dev/null | grep -q 'ok installed'; then
    fail "dpkg still counts quorva as installed"
  fi
  echo "deb test: installed with dpkg -i and removed with dpkg -r"
fi

[ "$failures" -eq 0 ]
