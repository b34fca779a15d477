#!/usr/bin/env bash
# Sets up what is missing, builds, prepares the install folder and starts the game.
set -euo pipefail
QRV_ROOT="$(cd "$(dirname "$0")" && pwd)"
source "$QRV_ROOT/scripts_common.sh"
qrv_install_packages
BUILD="${QRV_BUILD_DIR:-$QRV_ROOT/build}"
qrv_build "$BUILD" -DQRV_WITH_TESTS=OFF -DQRV_WITH_BENCH=OFF
# The build wrote the install folder; check it and register this build's folder as the
# installation before starting.
if [ -x "$BUILD/tools/qrvinstall/qrvinstall" ]; then
  "$BUILD/tools/qrvinstall/qrvinstall" --check "$BUILD/install" --register
fi
if [ -x "$BUILD/app/Quorv4" ]; then
  exec "$BUILD/app/Quorv4" "$@"
fi
echo "The build finished, but the game program is not built yet."
