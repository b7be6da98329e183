#!/usr/bin/env bash
# The window carries the program's icon: a 64x64 night-sky tile with the pale moon, clear
# corners, and the class name that the menu entry's StartupWMClass matches.
# shellcheck source=tests/install/lib.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run under xvfb-run (a missing display must not pass silently)"
need xdotool
need xprop

"$build/src/nighthush" --no-restore --max-frames 600 >/dev/null 2>"$work/stderr" &
pid=$!
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
window=""
for _ in $(seq 100); do
    # By process: other checks may have windows of the same name on this display.
    window=$(xdotool search --pid "$pid" --name '^NightHush$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window appeared: $(cat "$work/stderr")"

for _ in $(seq 100); do
    xprop -id "$window" WM_CLASS | grep -q '"nighthush"' && break
    sleep 0.1
done
class=$(xprop -id "$window" WM_CLASS)
grep -q '"nighthush"' <<<"$class" || fail "window class is $class"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$build/packaging/io.nighthush.NightHush.desktop")
grep -qF "\"$startup_class\"" <<<"$class" || fail "the menu entry's StartupWMClass '$startup_class' is not the window's class $class"

# The icon is set just after the window appears: give a slow (sanitizer) build a moment.
for _ in $(seq 100); do
    xprop -id "$window" -notype 32c _NET_WM_ICON | grep -q "not found" || break
    sleep 0.1
done
# _NET_WM_ICON = WIDTH, HEIGHT, then one ARGB value per pixel, row by row.
xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ' | tr ',' '\n' >"$work/icon"
[ "$(sed -n 1p "$work/icon")x$(sed -n 2p "$work/icon")" = "64x64" ] || fail "no 64x64 icon: $(head -c 200 "$work/icon")"
pixel() { # pixel X Y: prints A R G B in decimal
    local v
    v=$(sed -n "$((3 + $2 * 64 + $1))p" "$work/icon")
    echo $(((v >> 24) & 255)) $(((v >> 16) & 255)) $(((v >> 8) & 255)) $((v & 255))
}
read -r a _ _ _ <<<"$(pixel 0 0)"
[ "$a" -eq 0 ] || fail "the icon's corner is not clear (alpha $a)"
read -r a r g b <<<"$(pixel 32 10)" # sky above the stars
{ [ "$a" -eq 255 ] && [ "$b" -gt "$r" ] && [ "$r" -lt 60 ]; } || fail "the sky is not dark blue: $a $r $g $b"
read -r a r g b <<<"$(pixel 35 26)" # the lit crescent
{ [ "$a" -eq 255 ] && [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 190 ]; } || fail "no pale moon: $a $r $g $b"
echo "window icon is set"
