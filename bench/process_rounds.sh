# shellcheck shell=sh
# Sourced, not run, by the benchmarks that time whole processes in
# interleaved rounds (render_process.sh, vector_process.sh): what they share.
#
#   . "$(dirname "$0")/process_rounds.sh"
#   process_setup DEFAULT_ROUNDS "$@"   # the caller's [QUORVA] [ROUNDS]
#   round() { ...one round: each tool once, in turn... }
#   interleave
#
# process_setup sets `here` (the source tree), `quorva` (an absolute path),
# `rounds` and `work`: a fresh directory, removed at exit, that holds
# spawn_time (bench/spawn_time.c) and the full chart of every type (from
# build/default/bench/make_full_charts), and becomes the current directory.
# `median_awk` is awk's median(list) of a list of numbers with blanks
# between, to put in front of an awk program.

process_setup() {
  default_rounds=$1
  shift
  here=$(cd "$(dirname "$0")/.." && pwd)
  quorva=${1:-$here/build/default/quorva/quorva}
  rounds=${2:-$default_rounds}
  [ -x "$quorva" ] || { echo "no quorva executable at $quorva" >&2; exit 1; }
  quorva=$(cd "$(dirname "$quorva")" && pwd)/$(basename "$quorva")
  charts=$here/build/default/bench/make_full_charts
  [ -x "$charts" ] || { echo "no make_full_charts at $charts (build the default preset)" >&2; exit 1; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  ${CC:-cc} -O2 -o "$work/spawn_time" "$here/bench/spawn_time.c"
  "$charts" "$work"
  cd "$work" || exit 1
}

# Calls the caller's round() `rounds` times, so that every tool meets the
# machine's load of the same moments.
interleave() {
  round_number=0
  while [ "$round_number" -lt "$rounds" ]; do
    round
    round_number=$((round_number + 1))
  done
}

# shellcheck disable=SC2034 # for the scripts that source this one
median_awk='
  function median(list,   n, i, j, v, a) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) { v = a[i]; for (j = i - 1; j >= 1 && a[j] > v; j--) a[j + 1] = a[j]; a[j + 1] = v }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }'
