#!/usr/bin/env bash
# Makes the Debian package of a build and checks it as a user's system and a packager would:
#
#   check-package.sh <build folder> <scratch folder> [<source folder> [<commit built>]]
#
# cpack makes the package twice into two scratch folders, once under umask 077 in one time zone
# and locale, once under umask 022 in others: the two are the same bytes, and every folder and
# program in it is 0755, every other file 0644, all root's. Its control fields are read back (its
# version the built commit's, its dependencies those dpkg-shlibdeps found and the fonts the
# windows are drawn in, xdg-utils recommended), lintian reports no error, no warning and no
# hardening tag, and its changelog and AppStream release carry its version. One commit has one
# version: a scratch repository's commit gets the same one from a full clone, a clone of that
# commit only and a `git archive` tree, above its parent's in this scheme and in the one before
# it; a tree without history or commit time has none; the built commit is later than its parent.
# A package of an earlier version is installed into a scratch root with dpkg, and this one over
# it: dpkg upgrades it and the programs are the new ones; with an earlier package's universe
# folder in the install folder, removing the package keeps it and says where, purging leaves
# nothing of the package behind. The package is unpacked into a scratch root whose desktop
# entries and AppStream metainfo validate, and the game is started there from its desktop
# entry's command on a virtual display of its own, with a home of its own whose registry names
# another install: the launcher records the unpacked install folder, the game's window opens
# with its icon in every size from 16 to 256 pixels, and nothing is written under the scratch
# root. Any fault ends the check with exit code 1.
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

(umask 077 && cd "$build" && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/quorv4_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no quorv4_*.deb"
deb="${debs[0]}"
echo "made $(basename "$deb") ($(stat -c %s "$deb") bytes)"

# The same build packed again by another packer: the same bytes.
(umask 022 && cd "$build" && TZ=America/Adak LC_ALL=POSIX cpack -G DEB -B "$work/again" >"$work/again.log" 2>&1) ||
  { cat "$work/again.log"; fail "cpack failed again"; }
cmp "$deb" "$work/again/$(basename "$deb")" || fail "two packages of one build differ (umask, time zone, locale or folder)"

# The modes the build gives: the programs and the launchers run, the rest is read.
dpkg-deb -c "$deb" >"$work/contents.txt"
programs=' ./usr/lib/games/quorv4/Quorv4 ./usr/lib/games/quorv4/QRVPEdit ./usr/lib/games/quorv4/qrvinstall ./usr/games/quorv4 ./usr/games/qrvpedit '
wrong="$(awk -v programs="$programs" '{
    path = $6; kind = substr($1, 1, 1)
    if ($2 != "root/root") { print "owner " $2 ": " path; next }
    if (kind == "d") want = "drwxr-xr-x"
    else if (kind == "l") next
    else if (index(programs, " " path " ")) want = "-rwxr-xr-x"
    else want = "-rw-r--r--"
    if ($1 != want) print $1 " " path " (" want ")"
  }' "$work/contents.txt")"
[ -z "$wrong" ] || fail "modes the build does not give:
$wrong"
for program in $programs; do
  grep -q " $program\$" "$work/contents.txt" || fail "the package holds no $program"
done
echo "modes: $(grep -c '^d' "$work/contents.txt") folders 0755, $(grep -c '^-rwx' "$work/contents.txt") programs 0755, $(grep -c '^-rw-r--r--' "$work/contents.txt") files 0644"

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

TMPDIR="$work" lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 ||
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

# One version for one commit, however the source was obtained. A scratch repository of two
# commits with the version's file: the later one's version from a full clone, a clone of it
# alone and a `git archive` tree is one, above the earlier one's in this scheme and in the one
# before it (its count of commits); a tree with neither history nor the file has no version.
repo="$work/versions"
git init -q "$repo"
mkdir -p "$repo/packaging"
cp "$source/packaging/CommitTime.txt" "$repo/packaging/"
cp "$source/.gitattributes" "$repo/"
git -C "$repo" add -A
commit() {
  GIT_AUTHOR_DATE="@$1 +0000" GIT_COMMITTER_DATE="@$1 +0000" git -C "$repo" -c user.name=check \
    -c user.email=check@quorv4.example commit -q --allow-empty -m "at $1"
}
commit 1797681599
commit 1797681600
parent="$(version_of "$repo" HEAD~1)" full="$(version_of "$repo" HEAD)"
git clone -q --depth 1 "file://$repo" "$work/shallow"
shallow="$(version_of "$work/shallow" HEAD)"
mkdir "$work/archive"
git -C "$repo" archive HEAD | tar -x -C "$work/archive"
archived="$(version_of "$work/archive" HEAD)"
echo "versions: parent $parent, the commit $full (full clone), $shallow (shallow), $archived (archive)"
[ "$full" = "$release+20261219.120000" ] || fail "the commit of 2026-12-19 12:00:00 UTC has version $full"
[ "$shallow" = "$full" ] && [ "$archived" = "$full" ] || fail "one commit, three versions: $full $shallow $archived"
for earlier_version in "$parent" "$parent.1" "$release"; do
  dpkg --compare-versions "$full" gt "$earlier_version" || fail "$full is not above $earlier_version"
done
mkdir "$work/plain"
if version_of "$work/plain" HEAD >"$work/plain.log" 2>&1; then fail "a tree without history has a version: $(cat "$work/plain.log")"; fi
grep -q "QRV_VERSION" "$work/plain.log" || fail "a tree without history does not say how to give the version"
# The built commit is later than its parent, so that its package is above the parent's.
earlier="$release"
if git -C "$source" rev-parse -q --verify "$commit~1" >/dev/null 2>&1; then
  earlier="$(version_of "$source" "$commit~1")"
  [ "$(git -C "$source" log -1 --format=%ct "$commit")" -gt "$(git -C "$source" log -1 --format=%ct "$commit~1")" ] ||
    fail "$commit was committed in the second of its parent: its package would not upgrade the parent's (commit it again: git commit --amend --no-edit)"
fi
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
# The maintainer scripts run without a chroot, on the scratch root that DPKG_ROOT names.
scratch_dpkg() { dpkg --root="$system" --force-not-root --force-depends --force-script-chrootless "$@"; }
scratch_dpkg -i "$work/earlier.deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "the earlier package did not install"; }
scratch_dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "the package did not install over the earlier one"; }
grep -qF "Unpacking quorv4 ($version) over ($earlier)" "$work/dpkg.log" || { cat "$work/dpkg.log"; fail "no upgrade"; }
[ "$(dpkg-query --admindir="$system/var/lib/dpkg" -W -f='${Version}' quorv4)" = "$version" ] || fail "the upgrade left another version"
cmp "$system/usr/lib/games/quorv4/Quorv4" "$root/usr/lib/games/quorv4/Quorv4" || fail "the upgrade kept the earlier game"
echo "$version upgrades $earlier"

# An earlier package's universe folder in the install folder: kept by removing, said where;
# purged with the package, which leaves nothing behind.
mkdir -p "$system/usr/lib/games/quorv4/universe/saves"
echo "a save" >"$system/usr/lib/games/quorv4/universe/saves/one.sav"
scratch_dpkg -r quorv4 >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "the package was not removed"; }
grep -qF "kept in /usr/lib/games/quorv4/universe" "$work/dpkg.log" || { cat "$work/dpkg.log"; fail "removing did not say where the saves are kept"; }
[ -f "$system/usr/lib/games/quorv4/universe/saves/one.sav" ] || fail "removing deleted the earlier package's saves"
scratch_dpkg -P quorv4 >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "the package was not purged"; }
left="$(cd "$system" && find usr 2>/dev/null || true)"
[ -z "$left" ] || fail "purging left: $left"
echo "removed and purged: nothing of the package is left"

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
# The sizes of a window's icon, as the window manager reads them ("16x16 32x32 ...").
icon_sizes() {
  xprop -id "\$1" -notype 32c _NET_WM_ICON | tr -d ' ' | sed 's/^_NET_WM_ICON=//' | tr ',' '\\n' |
    awk '{ v[NR] = \$1 } END { i = 1; while (i + 1 <= NR) { printf "%dx%d ", v[i], v[i + 1]; i += 2 + v[i] * v[i + 1] } }'
}
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
unset QRV_REGISTRY_ROOT
"$root$exec_line" >"$work/game.log" 2>&1 &
game=\$!
for i in \$(seq 1 100); do
  if window=\$(xdotool search --onlyvisible --name '^Quorvane Football' 2>/dev/null); then
    xdotool search --onlyvisible --name '.' getwindowname %@ >"$work/windows.txt" 2>/dev/null || true
    if command -v xprop >/dev/null; then icon_sizes "\${window%%\$'\\n'*}" >"$work/icon.txt"; fi
    kill \$game; wait \$game 2>/dev/null || true
    # A launcher's message window, from the install folder.
    "$root/usr/lib/games/quorv4/Quorv4" --message Quorv4 "A launcher's message." >/dev/null 2>&1 &
    message=\$!
    for i in \$(seq 1 50); do
      if window=\$(xdotool search --onlyvisible --name '^Quorv4\$' 2>/dev/null); then
        if command -v xprop >/dev/null; then icon_sizes "\${window%%\$'\\n'*}" >"$work/message-icon.txt"; fi
        break
      fi
      sleep 0.2
    done
    kill \$message 2>/dev/null; wait \$message 2>/dev/null || true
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
if command -v xprop >/dev/null; then
  for window in icon message-icon; do
    [ "$(cat "$work/$window.txt" 2>/dev/null)" = "16x16 32x32 48x48 64x64 128x128 256x256 " ] ||
      fail "the window's icon ($window) is not in every size: '$(cat "$work/$window.txt" 2>/dev/null)'"
  done
fi
find "$root" -printf '%p %s %T@\n' | sort >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" || fail "the game wrote under its installation"
[ -d "$home/.local/share/quorv4/universe" ] || fail "the game made no universe folder in the user's data folder"
echo "the package installs, upgrades, validates and starts the game"
[ -n "${QRV_KEEP_PACKAGE_CHECK:-}" ] || rm -rf "$work"
