#!/usr/bin/env bash
# Builds the libFuzzer targets and runs them: each mutates its inputs for the time given.
#
#   fuzz/fuzz.sh [--build DIR] [--time SECONDS] [--jobs N] [--fresh] [--quiet] [TARGET...]
#
#   --build DIR     the build folder (default: build-fuzz beside this script's folder); configured
#                   with clang, -DQRV_FUZZ_ENGINE=libfuzzer and no tests when it has no build files
#                   (it does not exist, or an earlier configure failed), and brought up to date
#                   (target fuzz_targets) before every run
#   --time SECONDS  how long each target fuzzes (default 600)
#   --jobs N        targets run at once, and the build's jobs (default 6); each target is one process
#   --fresh         a work corpus of this run only, instead of the one earlier runs left
#   --quiet         print only the summary lines
#   TARGET          names without "fuzz_" (default: every target the build has)
#
# Each target first runs every input of its corpus, then mutates them for the time given: the
# work corpus (DIR/fuzz/work/<target>, kept between runs), the seeds fuzz_seeds writes
# (DIR/fuzz/seeds/<target>, written again on every run) and the inputs kept in the repository
# (fuzz/corpus/<target>). A crash, leak, sanitizer report, broken promise or slow input is saved
# in DIR/fuzz/findings/<target>/ and fails the run: reproduce it with
# `DIR/fuzz/fuzz_<target> <file>`, fix it, and add the file to fuzz/corpus/<target>/ so that it
# stays fixed (the sanitizer job runs every kept input once). Logs are in DIR/fuzz/logs/<target>.log;
# one line a target gives executions, coverage, the work corpus and findings.
set -uo pipefail
HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(dirname "$HERE")"
BUILD="$ROOT/build-fuzz"
SECONDS_EACH=600
JOBS=6
FRESH=0
QUIET=0
TARGETS=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) BUILD="$2"; shift 2 ;;
    --time) SECONDS_EACH="$2"; shift 2 ;;
    --jobs) JOBS="$2"; shift 2 ;;
    --fresh) FRESH=1; shift ;;
    --quiet) QUIET=1; shift ;;
    -h|--help) sed -n '2,23p' "$0"; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) TARGETS+=("$1"); shift ;;
  esac
done

# Every library the targets reach is built with coverage counters and the sanitizers (the top
# level adds them for this engine): a build of its own, never the test builds. A folder whose
# configure failed holds a cache but no build.ninja: it is configured again.
if [ ! -f "$BUILD/build.ninja" ]; then
  [ $QUIET = 1 ] || echo "fuzz.sh: configuring $BUILD"
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DQRV_WITH_FUZZ=ON \
    -DQRV_FUZZ_ENGINE=libfuzzer -DQRV_WITH_TESTS=OFF -DQRV_WITH_BENCH=OFF -DQRV_WITH_GUI=OFF \
    > /dev/null || { echo "fuzz.sh: cannot configure $BUILD" >&2; exit 2; }
fi
grep -q '^QRV_FUZZ_ENGINE:STRING=libfuzzer$' "$BUILD/CMakeCache.txt" ||
  { echo "fuzz.sh: $BUILD is not configured with -DQRV_FUZZ_ENGINE=libfuzzer" >&2; exit 2; }
[ $QUIET = 1 ] || echo "fuzz.sh: building $BUILD"
build_log="$(mktemp)"
cmake --build "$BUILD" -j "$JOBS" --target fuzz_targets > "$build_log" 2>&1 ||
  { tail -n 40 "$build_log" >&2; rm -f "$build_log"; exit 2; }
rm -f "$build_log"
BUILD="$(cd "$BUILD" && pwd)"
BIN="$BUILD/fuzz"
if [ ${#TARGETS[@]} -eq 0 ]; then
  for f in "$BIN"/fuzz_*; do
    name="${f##*/fuzz_}"
    [ -x "$f" ] && [ "$name" != seeds ] && TARGETS+=("$name")
  done
fi

# The sanitizers as the sanitizer job sets them, unless the caller set them.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(dirname "$HERE")/tests/sanitizer/lsan.supp:print_suppressions=0}"
# Every target's scratch folders go under one folder of this run, removed at its end even when a
# target stopped on a finding.
scratch_base=/dev/shm
[ -d "$scratch_base" ] || scratch_base="${TMPDIR:-/tmp}"
export QRV_FUZZ_SCRATCH="$(mktemp -d "$scratch_base/qrv_fuzz_run.XXXXXX")"
trap 'rm -rf "$QRV_FUZZ_SCRATCH"' EXIT

SEEDS="$BIN/seeds"
# Written again on every run, so that a changed writer or file layout reaches the fuzzers.
[ $QUIET = 1 ] || echo "fuzz.sh: writing the seeds"
rm -rf "$SEEDS"
"$BIN/fuzz_seeds" "$SEEDS" > "$QRV_FUZZ_SCRATCH/seeds.log" 2>&1 || { cat "$QRV_FUZZ_SCRATCH/seeds.log" >&2; exit 1; }
export QRV_FUZZ_SEEDS="$SEEDS"
mkdir -p "$BIN/logs" "$BIN/findings" "$BIN/work"

run_one() {
  local t="$1" exe="$BIN/fuzz_$1" log="$BIN/logs/$1.log" found="$BIN/findings/$1"
  local work="$BIN/work/$t"
  [ $FRESH = 1 ] && work="$QRV_FUZZ_SCRATCH/work/$t"
  mkdir -p "$work" "$found"
  local dirs=("$work")
  [ -d "$SEEDS/$t" ] && dirs+=("$SEEDS/$t")
  [ -d "$HERE/corpus/$t" ] && dirs+=("$HERE/corpus/$t")
  # Inputs may be as long as the longest real file: a record book or a whole save is megabytes.
  local longest
  longest=$(find "${dirs[@]}" -type f -printf '%s\n' 2>/dev/null | sort -n | tail -1)
  local limit=()
  [ "${longest:-0}" -gt 4096 ] && limit=(-max_len="$longest")
  # The targets that take lists of changes want long lists from the start: they run slowly.
  case "$t" in
    save_week) limit=(-max_len=168 -len_control=0) ;;
    new_league) limit=(-max_len=121 -len_control=0) ;;
  esac
  local before
  before=$(ls "$found" | wc -l)
  "$exe" -max_total_time="$SECONDS_EACH" -timeout=60 -rss_limit_mb=6144 -print_final_stats=1 \
    -artifact_prefix="$found/" "${limit[@]}" "${dirs[@]}" > "$log" 2>&1
  local rc=$?
  local execs cov corpus findings
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
  corpus=$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' "$log" | tail -1)
  findings=$(( $(ls "$found" | wc -l) - before ))
  printf '%-18s %s executions, %s, %s, %s new finding(s)%s\n' "$t" "${execs:-?}" "${cov:-no coverage}" \
    "${corpus:-corp: ?}" "$findings" "$([ $rc = 0 ] || echo ", exit $rc: see $log")"
  [ $rc = 0 ] && [ "$findings" = 0 ] && return 0
  tail -n 40 "$log" | sed "s/^/  $t: /"
  return 1
}

failed=0
running=0
for t in "${TARGETS[@]}"; do
  [ -x "$BIN/fuzz_$t" ] || { echo "fuzz.sh: no target fuzz_$t" >&2; failed=1; continue; }
  if [ $running -ge "$JOBS" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_one "$t" &
  running=$((running + 1))
done
while [ $running -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
