#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test.
#
#   ./test.sh             the build and every test
#   ./test.sh --sanitize  a second build with AddressSanitizer and UndefinedBehaviorSanitizer
#                         (clang, in build-sanitize/): every test, each fuzz target once over
#                         its seeds and kept inputs (fuzz/), then autoplay over five league
#                         years in every draft mode; any report of either sanitizer fails the
#                         run. Leaks of system libraries are suppressed by
#                         tests/sanitizer/lsan.supp, nothing else. Long fuzzing runs, with
#                         libFuzzer in a build of their own: fuzz/fuzz.sh.
set -euo pipefail
QRV_ROOT="$(cd "$(dirname "$0")" && pwd)"
source "$QRV_ROOT/scripts_common.sh"

# Runs ctest in the build folder, the GUI tests on a virtual display when there is none.
run_tests() {
  local run=(ctest --output-on-failure -j "$QRV_JOBS" --timeout 600)
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    # The GUI tests open real windows: give them a virtual display.
    (cd "$1" && xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}")
  else
    (cd "$1" && "${run[@]}")
  fi
}

if [ "${1:-}" = "--sanitize" ]; then
  qrv_install_packages $QRV_PACKAGES $QRV_SANITIZE_PACKAGES
  BUILD="${QRV_SANITIZE_BUILD_DIR:-$QRV_ROOT/build-sanitize}"
  flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  CC=clang CXX=clang++ qrv_build "$BUILD" -DQRV_WITH_TESTS=ON -DQRV_WITH_BENCH=OFF -DQRV_WITH_FUZZ=ON \
    -DQRV_FUZZ_ENGINE=replay \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
  export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$QRV_ROOT/tests/sanitizer/lsan.supp:print_suppressions=0"
  run_tests "$BUILD"
  # The draft modes side by side, each one league over five years; the output of each in turn.
  logs="$(mktemp -d)"
  for draft in none complete preference expansion; do
    "$BUILD/tools/autoplay/autoplay" --seed 1 --seasons 5 --draft "$draft" --files > "$logs/$draft" 2>&1 &
  done
  failed=0
  for draft in none complete preference expansion; do
    wait -n || failed=1
  done
  for draft in none complete preference expansion; do
    echo "autoplay --draft $draft"
    cat "$logs/$draft"
  done
  rm -rf "$logs"
  exit $failed
fi

qrv_install_packages $QRV_PACKAGES $QRV_TEST_PACKAGES
BUILD="${QRV_BUILD_DIR:-$QRV_ROOT/build}"
qrv_build "$BUILD" -DQRV_WITH_TESTS=ON -DQRV_WITH_BENCH=ON
qrv_register_install "$BUILD"
run_tests "$BUILD"
