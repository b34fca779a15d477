#!/usr/bin/env bash
# Sets up what is missing, builds, prepares the install folder and starts the game.
set -euo pipefail
QRV_ROOT="$(cd "$(dirname "$0")" && pwd)"
source "$QRV_ROOT/scripts_common.sh"
qrv_install_packages
BUILD="${QRV_BUILD_DIR:-$QRV_ROOT/build}"
qrv_build "$BUILD" -DQRV_WITH_TESTS=OFF -DQRV_WITH_BENCH=OFF
qrv_register_install "$BUILD"
if [ -x "$BUILD/app/Quorv4" ]; then
  exec "$BUILD/app/Quorv4" "$@"
fi
echo "The build finished, but the game program is not built yet."
