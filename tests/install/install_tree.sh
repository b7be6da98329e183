#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives a desktop program: the binary, a valid menu entry
# that names the installed binary and icon, the icon in every size, AppStream data that the
# validator accepts, and a manual page with every key of the help.
# shellcheck source=tests/install/lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
need desktop-file-validate
need appstreamcli
need man

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "install failed: $(cat "$work/install.log")"

expect_version "$prefix/bin/nighthush"

shopt -s nullglob
entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] || fail "expected one desktop entry, found ${#entries[@]}"
entry=${entries[0]}
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects $entry: $report"
[ -z "$report" ] || fail "desktop-file-validate complains about $entry: $report"
field() { sed -n "s/^$1=//p" "$entry"; }
[ "$(field Name)" = "NightHush" ] || fail "Name is '$(field Name)'"
[ "$(field Terminal)" = "false" ] || fail "Terminal is '$(field Terminal)'"
exec_program=$(field Exec | cut -d' ' -f1)
[ -x "$prefix/bin/$exec_program" ] || fail "Exec names '$exec_program', which is not installed in bin/"
icon=$(field Icon)
[ "$icon" = "nighthush" ] || fail "Icon is '$icon'"

icons="$prefix/share/icons/hicolor"
[ -f "$icons/scalable/apps/$icon.svg" ] || fail "no scalable icon"
grep -q "<svg" "$icons/scalable/apps/$icon.svg" || fail "the scalable icon is not SVG"
for size in 16 32 48 64 128 256; do
    png="$icons/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
done

metainfos=("$prefix"/share/metainfo/*.metainfo.xml)
[ ${#metainfos[@]} -eq 1 ] || fail "expected one metainfo file, found ${#metainfos[@]}"
metainfo=${metainfos[0]}
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli rejects $metainfo: $(cat "$work/appstream.log")"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ "$launchable" = "$(basename "$entry")" ] || fail "metainfo launches '$launchable', not $(basename "$entry")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

page="$prefix/share/man/man1/nighthush.1"
[ -f "$page" ] || fail "no manual page"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$work/page.txt") || fail "man cannot format the page"
[ -z "$warnings" ] || fail "the manual page has formatting warnings: $warnings"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS KEYS; do
    grep -qx "$section" "$work/page.txt" || fail "the manual page has no $section section"
done
for command in simulate validate export; do
    grep -q "nighthush $command \[OPTIONS\]" "$work/page.txt" || fail "the manual page does not describe '$command'"
done
grep -q "nighthush $version" "$work/page.txt" || fail "the manual page does not carry version $version"
# Every key row of --help is a tagged paragraph of the KEYS section.
keys=$("$prefix/bin/nighthush" --help | sed -n '/^Keys:$/,$ s/^  \([^ ]\+\)  .*/\1/p')
[ "$(wc -l <<<"$keys")" -gt 60 ] || fail "--help lists too few keys: $keys"
keys_section=$(sed -n '/^\.SH KEYS$/,$p' "$page")
while read -r key; do
    grep -qxF -- "$key" <<<"$keys_section" || fail "key '$key' of --help is not a row of the manual's KEYS"
done <<<"$keys"
echo "installed tree is complete"
