#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test.
set -euo pipefail
QRV_ROOT="$(cd "$(dirname "$0")" && pwd)"
source "$QRV_ROOT/scripts_common.sh"
qrv_install_packages
BUILD="${QRV_BUILD_DIR:-$QRV_ROOT/build}"
qrv_build "$BUILD" -DQRV_WITH_TESTS=ON -DQRV_WITH_BENCH=ON
qrv_register_install "$BUILD"
cd "$BUILD"
run=(ctest --output-on-failure -j "$(nproc)" --timeout 600)
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  # The GUI tests open real windows: give them a virtual display.
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
  "${run[@]}"
fi
