#!/usr/bin/env bash
# Makes the Debian package of a build and checks it as a user's system and a packager would:
#
#   check-package.sh <build folder> <scratch folder> [<source folder> [<commit built>]]
#
# cpack makes the package twice into the scratch folder: the two are the same bytes. Its control
# fields are read back (its version the built commit's, its dependencies those dpkg-shlibdeps found
# and the fonts the windows are drawn in, xdg-utils recommended), lintian reports no error, no
# warning and no hardening tag, and its changelog and AppStream release carry its version. The
# version grows with the commits: a scratch repository's later commits get higher versions, with
# the whole history and without it, and the built commit's is above its parent's and above the
# release's. A package of an earlier version is installed into a scratch root with dpkg, and this
# one over it: dpkg upgrades it and the programs are the new ones. The package is unpacked into a
# scratch root whose desktop entries and AppStream metainfo validate, and the game is started
# there from its desktop entry's command on a virtual display of its own, with a home of its own
# whose registry names another install: the launcher records the unpacked install folder, the
# game's window opens with its icon, and nothing is written under the scratch root. Any fault
# ends the check with exit code 1.
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$2"
source="${3:-$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")}"
source="$(cd "$source" && pwd)"
commit="${4:-HEAD}"
[ -n "${QRV_KEEP_PACKAGE_CHECK:-}" ] || rm -rf "$work"
mkdir -p "$work"
work="$(cd "$work" && pwd)"

fail() { echo "check-package: $*" >&2; exit 1; }
for tool in cpack cmake dpkg dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts_common.sh lists the packages)"
done

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/quorv4_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no quorv4_*.deb"
deb="${debs[0]}"
echo "made $(basename "$deb") ($(stat -c %s "$deb") bytes)"

# The same build packed again: the same bytes.
(cd "$build" && cpack -G DEB -B "$work/again" >"$work/again.log" 2>&1) || { cat "$work/again.log"; fail "cpack failed again"; }
cmp "$deb" "$work/again/$(basename "$deb")" || fail "two packages of one build differ"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorv4 ] || fail "package name: $(field Package)"
[ "$(field Section)" = games ] || fail "section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
version="$(field Version)"
release="${version%%+*}"
version_of() { cmake -DRELEASE="$release" -DSOURCE="$1" -DCOMMIT="$2" -P "$source/packaging/Version.cmake"; }
expected="$(version_of "$source" "$commit")"
[ "$version" = "$expected" ] || fail "version $version, the built commit's is $expected"
depends="$(field Depends)"
echo "Version: $version"
echo "Depends: $depends"
[[ "$depends" == *libwx* && "$depends" == *libc6* ]] || fail "the dependencies do not name the toolkit and the C library"
[[ ", $depends," == *", fonts-liberation,"* ]] || fail "the package does not depend on fonts-liberation"
[ "$(field Recommends)" = xdg-utils ] || fail "the package does not recommend xdg-utils: $(field Recommends)"

lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 ||
  { cat "$work/lintian.txt"; fail "lintian reports errors or warnings"; }
if grep -E '(^|: )hardening-' "$work/lintian.txt"; then fail "lintian reports missing hardening"; fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "a desktop entry is not valid"
for file in "$root"/usr/share/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net --explain "$file" || fail "$(basename "$file") is not valid"
  grep -qF "<release version=\"$version\"" "$file" || fail "$(basename "$file") names another release"
done
zcat "$root/usr/share/doc/quorv4/changelog.gz" | head -1 | grep -qF "quorv4 ($version)" ||
  fail "the changelog's entry is not $version"
for page in quorv4 qrvpedit; do
  [ -f "$root/usr/share/man/man6/$page.6.gz" ] || fail "no manual page for $page"
done

# The versions grow with the commits. A scratch repository: three commits, the last two in one
# second; every clone of the whole history orders them, and a clone of the last commit only is
# above the first.
repo="$work/versions"
git init -q "$repo"
commit() {
  GIT_AUTHOR_DATE="@$1 +0000" GIT_COMMITTER_DATE="@$1 +0000" git -C "$repo" -c user.name=check \
    -c user.email=check@quorv4.example commit -q --allow-empty -m "at $1"
}
commit 1797600000
commit 1797686400
commit 1797686400
first="$(version_of "$repo" HEAD~2)" second="$(version_of "$repo" HEAD~1)" third="$(version_of "$repo" HEAD)"
git clone -q --depth 1 "file://$repo" "$work/shallow"
shallow="$(version_of "$work/shallow" HEAD)"
echo "versions: $first < $second < $third; the last commit alone: $shallow"
dpkg --compare-versions "$first" lt "$second" && dpkg --compare-versions "$second" lt "$third" ||
  fail "later commits do not get higher versions: $first $second $third"
dpkg --compare-versions "$first" lt "$shallow" || fail "a clone of one commit goes below an earlier commit: $shallow"
# The built commit's package is above the release's and its parent's.
earlier="$release"
if git -C "$source" rev-parse -q --verify "$commit~1" >/dev/null 2>&1; then earlier="$(version_of "$source" "$commit~1")"; fi
dpkg --compare-versions "$version" gt "$release" && dpkg --compare-versions "$version" gt "$earlier" ||
  fail "$version is not above $earlier and $release"

# The earlier package: this one with the earlier version and other programs. Installed into a
# scratch root, then this one over it.
dpkg-deb -R "$deb" "$work/earlier"
sed -i "s/^Version: .*/Version: $earlier/" "$work/earlier/DEBIAN/control"
printf '#!/bin/sh\necho "the earlier game"\n' >"$work/earlier/usr/lib/games/quorv4/Quorv4"
(cd "$work/earlier" && find usr -type f -exec md5sum {} + >DEBIAN/md5sums)
dpkg-deb --root-owner-group -b "$work/earlier" "$work/earlier.deb" >/dev/null
system="$work/system"
mkdir -p "$system/var/lib/dpkg/updates" "$system/var/lib/dpkg/info"
touch "$system/var/lib/dpkg/status"
scratch_dpkg() { dpkg --root="$system" --force-not-root --force-depends "$@"; }
scratch_dpkg -i "$work/earlier.deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "the earlier package did not install"; }
scratch_dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "the package did not install over the earlier one"; }
grep -qF "Unpacking quorv4 ($version) over ($earlier)" "$work/dpkg.log" || { cat "$work/dpkg.log"; fail "no upgrade"; }
[ "$(dpkg-query --admindir="$system/var/lib/dpkg" -W -f='${Version}' quorv4)" = "$version" ] || fail "the upgrade left another version"
cmp "$system/usr/lib/games/quorv4/Quorv4" "$root/usr/lib/games/quorv4/Quorv4" || fail "the upgrade kept the earlier game"
echo "$version upgrades $earlier"

# The game from its menu entry: the entry's command, found in the scratch root, for a user whose
# registry names another install (the build's) and holds another value.
exec_line="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/quorv4.desktop")"
[[ "$exec_line" == /usr/games/quorv4 ]] || fail "the desktop entry starts '$exec_line'"
home="$work/home"
values="$home/.config/qrv-registry/HKEY_LOCAL_MACHINE/software/marrowick software/the vennick edition/values.txt"
mkdir -p "$(dirname "$values")"
printf 'sz\tFull Path\t%s\ndword\tFirst Start\t0\n' "$build/install" >"$values"
find "$root" -printf '%p %s %T@\n' | sort >"$work/before.txt"
cat >"$work/start.sh" <<SCRIPT
#!/usr/bin/env bash
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
unset QRV_REGISTRY_ROOT
"$root$exec_line" >"$work/game.log" 2>&1 &
game=\$!
for i in \$(seq 1 100); do
  if window=\$(xdotool search --onlyvisible --name '^Quorvane Football' 2>/dev/null); then
    xdotool search --onlyvisible --name '.' getwindowname %@ >"$work/windows.txt" 2>/dev/null || true
    if command -v xprop >/dev/null; then xprop -id "\${window%%\$'\\n'*}" _NET_WM_ICON >"$work/icon.txt" 2>&1 || true; fi
    kill \$game; wait \$game 2>/dev/null || true
    exit 0
  fi
  kill -0 \$game 2>/dev/null || { echo "the game ended"; cat "$work/game.log"; exit 1; }
  sleep 0.2
done
echo "no game window in 20 s"; xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null || true
kill \$game; exit 1
SCRIPT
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
grep -qxF "sz	Full Path	$root/usr/lib/games/quorv4" "$values" || fail "the launcher did not record its own install folder"
grep -qxF "dword	First Start	0" "$values" || fail "the launcher lost the registry's other values"
if [ -f "$work/icon.txt" ] && ! grep -q "^_NET_WM_ICON(CARDINAL) = " "$work/icon.txt"; then
  fail "the game's window has no icon: $(cat "$work/icon.txt")"
fi
find "$root" -printf '%p %s %T@\n' | sort >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" || fail "the game wrote under its installation"
[ -d "$home/.local/share/quorv4/universe" ] || fail "the game made no universe folder in the user's data folder"
echo "the package installs, upgrades, validates and starts the game"
[ -n "${QRV_KEEP_PACKAGE_CHECK:-}" ] || rm -rf "$work"
