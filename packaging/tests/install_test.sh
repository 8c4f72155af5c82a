#!/bin/sh
# Installs the build into a temporary prefix with cmake --install and checks
# the installed tree as a user would meet it.
#   install_test.sh BUILD_DIR VERSION
set -eu
build=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
failures=0
fail() {
  echo "install test: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || {
  cat "$tmp/install.log" >&2
  exit 1
}

# The tree.
for file in bin/quorva bin/tapecalc \
  share/man/man1/quorva.1.gz share/man/man1/tapecalc.1.gz \
  share/applications/quorva.desktop share/applications/tapecalc.desktop \
  share/mime/packages/quorva.xml \
  share/bash-completion/completions/quorva share/bash-completion/completions/tapecalc \
  share/doc/quorva/copyright share/doc/quorva/FONTS share/doc/quorva/changelog.gz \
  share/quorva/examples/SALES.QVX share/quorva/examples/SHARE.QVX share/quorva/examples/TREND.QVX; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
grep -q "CC BY-SA 4.0" "$prefix/share/doc/quorva/FONTS" || fail "FONTS lacks the CC BY-SA notice"
grep -q "Dr. A. V. Hershey" "$prefix/share/doc/quorva/FONTS" || fail "FONTS lacks the Hershey notice"

# Icons: PNGs of the size their folder names.
for size in 16 22 24 32 48 64 128 256; do
  for program in quorva tapecalc; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$program.png
    if [ ! -f "$icon" ]; then
      fail "no ${size}x$size icon of $program"
      continue
    fi
    # Width and height from the PNG header.
    header=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')
    side=$(printf ' 0 0 %d %d' $((size / 256)) $((size % 256)))
    [ "$header" = "$side$side" ] || fail "$icon is not $size x $size:$header"
  done
done

# The programs run, and name their licence; the licence is installed.
for program in quorva tapecalc; do
  out=$("$prefix/bin/$program" --version) || fail "$program --version failed"
  [ "$(echo "$out" | head -n 1)" = "$program $version" ] || fail "$program --version says: $out"
  echo "$out" | sed -n 2p | grep -q 'MIT License' || fail "$program --version names no licence: $out"
done
grep -q '^License: Expat$' "$prefix/share/doc/quorva/copyright" || fail "the copyright file names no Expat licence"

# The manual pages render without a warning, and document every option of
# --help.
for program in quorva tapecalc; do
  page=$prefix/share/man/man1/$program.1.gz
  MANWIDTH=1000 LC_ALL=C man --warnings --nh --nj -E ascii -l "$page" >"$tmp/$program.txt" 2>"$tmp/$program.warnings" ||
    fail "man -l $page failed"
  if [ -s "$tmp/$program.warnings" ]; then fail "man -l $page warns: $(cat "$tmp/$program.warnings")"; fi
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES FONTS LICENSE; do
    grep -q "^$section" "$tmp/$program.txt" || fail "$program(1) has no $section section"
  done
  "$prefix/bin/$program" --help | tr -s ' ,=|[]' '\n' | grep -E -- '^--?[a-zA-Z][a-z0-9-]*$' |
    sort -u >"$tmp/$program.options"
  while read -r option; do
    grep -qE -- "(^|[^a-z0-9-])$option([^a-z0-9-]|\$)" "$tmp/$program.txt" ||
      fail "$program(1) does not document $option"
  done <"$tmp/$program.options"
  for status in 0 1 2 3; do
    grep -qE "^ +$status +[A-Z]" "$tmp/$program.txt" || fail "$program(1) does not document exit status $status"
  done
done

# The desktop entries and the MIME type.
for entry in "$prefix"/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "$entry does not validate"
done
cp -r "$prefix/share/mime" "$tmp/mime"
update-mime-database "$tmp/mime" >"$tmp/mime.log" 2>&1 || fail "update-mime-database refused the MIME type"
grep -q '^50:application/x-quorva-chart:\*\.qvx$' "$tmp/mime/globs2" || fail "*.qvx is not a quorva chart"

# A new user finds the examples: --help names them, --examples copies them,
# and a copy draws.
"$prefix/bin/quorva" --help | grep -q "^Example charts: $prefix/share/quorva/examples\$" ||
  fail "quorva --help does not name the installed examples"
"$prefix/bin/quorva" --examples="$tmp/charts" >/dev/null || fail "quorva --examples failed"
[ "$(ls "$tmp/charts" | tr '\n' ' ')" = "SALES.QVX SHARE.QVX TREND.QVX " ] || fail "examples copied: $(ls "$tmp/charts")"
"$prefix/bin/quorva" --render="$tmp/sales.png" "$tmp/charts/SALES" || fail "a copied example does not draw"

# The completion loads for both programs.
bash -c ". '$prefix/share/bash-completion/completions/quorva' && complete -p quorva tapecalc" >/dev/null ||
  fail "the bash completion does not load"

[ "$failures" -eq 0 ]
