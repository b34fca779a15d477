# Shared set-up for play.sh and test.sh: Debian packages, configure, build.
# Sourced, not run.
QRV_PACKAGES="cmake ninja-build g++ pkg-config git libgtest-dev libgmock-dev libbenchmark-dev
 libwxgtk3.2-dev libcairo2-dev libx11-dev libsodium-dev zlib1g-dev xvfb xauth fonts-liberation"
# ./test.sh only: what makes and checks the Debian package (its package test).
QRV_TEST_PACKAGES="dpkg-dev lintian appstream desktop-file-utils xdotool x11-utils"
# The sanitizer build (./test.sh --sanitize) only: the compiler, its sanitizer runtimes and libFuzzer.
QRV_SANITIZE_PACKAGES="clang libclang-rt-14-dev"

# Installs the packages named (QRV_PACKAGES when none are) that are missing.
qrv_install_packages() {
  local missing="" wanted="${*:-$QRV_PACKAGES}"
  for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq $missing >/dev/null || {
      echo "apt-get could not install:$missing" >&2; return 1; }
  else
    echo "Missing packages. Run as root:" >&2
    echo "  apt-get install -y$missing" >&2
    return 1
  fi
}

# How many compile (and test) jobs run at once: every core, or QRV_JOBS.
QRV_JOBS="${QRV_JOBS:-$(nproc)}"

qrv_build() {
  local dir="$1"; shift
  cmake -S "$QRV_ROOT" -B "$dir" -G Ninja "$@" >/dev/null || return 1
  cmake --build "$dir" -j "$QRV_JOBS" || return 1
}

# The build wrote the install folder; check it and register it as the installation, as an
# installer would.
qrv_register_install() {
  local tool="$1/tools/qrvinstall/qrvinstall"
  [ -x "$tool" ] || return 0
  "$tool" --check "$1/install" --register
}
