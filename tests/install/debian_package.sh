#!/usr/bin/env bash
# `cpack -G DEB` gives a package named nighthush at the build's version whose dependencies
# include the libraries it links and the files it loads at run time, and whose unpacked
# binary runs against the system's libraries.
# shellcheck source=tests/install/lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
need cpack
need dpkg-deb
need dpkg-shlibdeps

(cd "$build" && cpack --config CPackConfig.cmake -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
shopt -s nullglob
debs=("$work"/out/nighthush_"$version"_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one nighthush_${version}_*.deb, found: $(ls "$work/out")"
deb=${debs[0]}

control() { dpkg-deb -f "$deb" "$1"; }
[ "$(control Package)" = "nighthush" ] || fail "Package is '$(control Package)'"
[ "$(control Version)" = "$version" ] || fail "Version is '$(control Version)'"
[ "$(control Section)" = "sound" ] || fail "Section is '$(control Section)'"
[ -n "$(control Maintainer)" ] || fail "no Maintainer"
[ -n "$(control Description)" ] || fail "no Description"

depends=$(control Depends)
expected=(xdg-utils fonts-dejavu-core libgl1-mesa-dri libc6 libstdc++6)
if [ "${NH_DESKTOP:-1}" = "1" ]; then
    expected+=(libsdl2-2.0-0 libsdl2-ttf-2.0-0 libepoxy0 libsystemd0)
fi
for package in "${expected[@]}"; do
    # A dependency is a whole package name, optionally with a version: "libc6 (>= 2.34)".
    tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$package" ||
        fail "Depends lacks $package: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
expect_version "$root/usr/bin/nighthush"
[ -f "$root/usr/share/applications/io.nighthush.NightHush.desktop" ] || fail "the package has no menu entry"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/nighthush.svg" ] || fail "the package has no icon"
gzip -t "$root/usr/share/man/man1/nighthush.1.gz" 2>/dev/null || fail "the package has no compressed manual page"
[ ! -e "$root/usr/share/man/man1/nighthush.1" ] || fail "the manual page is also there uncompressed"
[ -f "$root/usr/share/doc/nighthush/copyright" ] || fail "the package has no copyright file"
gzip -t "$root/usr/share/doc/nighthush/changelog.gz" 2>/dev/null || fail "the package has no changelog.gz"
# The AppStream release date is that of the version's changelog entry, not the build's.
entry_date=$(zcat "$root/usr/share/doc/nighthush/changelog.gz" | sed -n 's/^ -- .*  \(.*\)$/\1/p' | head -1)
expected_date=$(date -u -d "$entry_date" +%Y-%m-%d)
grep -q "<release version=\"$version\" date=\"$expected_date\"" "$root"/usr/share/metainfo/*.metainfo.xml ||
    fail "the AppStream release date is not the changelog's $expected_date"
if command -v lintian >/dev/null; then
    # Errors and warnings both fail; lintian's complaint about running as root is not ours.
    report=$(lintian --fail-on error,warning "$deb" 2>&1) ||
        fail "lintian: $report"
fi
echo "package $(basename "$deb") is complete"
