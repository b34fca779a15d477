#!/usr/bin/env bash
# Makes the Debian package of a build and checks it as a user's system would see it:
#
#   check-package.sh <build folder> <scratch folder>
#
# cpack makes the package into the scratch folder; its control fields are read back (the
# dependencies dpkg-shlibdeps found among them), lintian reports no error, the package is
# unpacked into a scratch root whose desktop entries and AppStream metainfo validate, and the
# game is started there from its desktop entry's command on a virtual display of its own, with
# a registry and home of its own: the launcher records the unpacked install folder and the
# game's window opens. Any fault ends the check with exit code 1.
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$2"
[ -n "${QRV_KEEP_PACKAGE_CHECK:-}" ] || rm -rf "$work"
mkdir -p "$work"
work="$(cd "$work" && pwd)"

fail() { echo "check-package: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts_common.sh lists the packages)"
done

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/quorv4_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no quorv4_*.deb"
deb="${debs[0]}"
echo "made $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorv4 ] || fail "package name: $(field Package)"
[ "$(field Section)" = games ] || fail "section: $(field Section)"
[ -n "$(field Version)" ] && [ -n "$(field Maintainer)" ] || fail "no version or maintainer"
depends="$(field Depends)"
echo "Depends: $depends"
[[ "$depends" == *libwx* && "$depends" == *libc6* ]] || fail "the dependencies do not name the toolkit and the C library"

lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "a desktop entry is not valid"
for file in "$root"/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net --explain "$file" || fail "$(basename "$file") is not valid"
done
for page in quorv4 qrvpedit; do
  [ -f "$root/usr/share/man/man6/$page.6.gz" ] || fail "no manual page for $page"
done

# The game from its menu entry: the entry's command, found in the scratch root.
exec_line="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/quorv4.desktop")"
[[ "$exec_line" == /usr/games/quorv4 ]] || fail "the desktop entry starts '$exec_line'"
mkdir -p "$work/home"
cat >"$work/start.sh" <<EOF
#!/usr/bin/env bash
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
unset QRV_REGISTRY_ROOT
"$root$exec_line" >"$work/game.log" 2>&1 &
game=\$!
for i in \$(seq 1 100); do
  if xdotool search --onlyvisible --name '^Quorvane Football' >/dev/null 2>&1; then
    xdotool search --onlyvisible --name '.' getwindowname %@ >"$work/windows.txt" 2>/dev/null || true
    kill \$game; wait \$game 2>/dev/null || true
    exit 0
  fi
  kill -0 \$game 2>/dev/null || { echo "the game ended"; cat "$work/game.log"; exit 1; }
  sleep 0.2
done
echo "no game window in 20 s"; xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null || true
kill \$game; exit 1
EOF
chmod +x "$work/start.sh"
# A display of its own, on the first free number the server finds.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for i in $(seq 1 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=":$(cat "$work/display")" "$work/start.sh" || fail "the installed game did not open its window"
if grep -q "Reinstall" "$work/windows.txt"; then
  fail "the installed game did not find its installation"
fi
values="$work/home/.config/qrv-registry/HKEY_LOCAL_MACHINE/software/marrowick software/the vennick edition/values.txt"
grep -qxF "sz	Full Path	$root/usr/lib/games/quorv4" "$values" || fail "the launcher did not record the install folder"
echo "the package installs, validates and starts the game"
[ -n "${QRV_KEEP_PACKAGE_CHECK:-}" ] || rm -rf "$work"
