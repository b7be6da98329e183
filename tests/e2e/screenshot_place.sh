#!/usr/bin/env bash
# Tab saves the window into the NightHush folder of the pictures folder, whether the desktop
# names it in $XDG_PICTURES_DIR or in user-dirs.dirs; a capture that cannot be saved says so
# on standard error, and the program carries on.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

# tab_until FILE: presses Tab and waits for FILE to appear, pressing again every 2 s for 20 s
# (a slow build may not have its first picture up when the window appears).
tab_until() {
    for _ in $(seq 10); do
        xdotool key Tab
        for _ in $(seq 20); do
            [ -s "$1" ] && return 0
            sleep 0.1
        done
    done
    fail "Tab wrote no $1 (stderr: $(cat "$work/stderr"))"
}

XDG_PICTURES_DIR="$work/Pictures" start
tab_until "$work/Pictures/NightHush/Screenshot.png"
quit
[ ! -e Screenshot.png ] || fail "a screenshot went to the working folder as well"

mkdir -p "$XDG_CONFIG_HOME"
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
HOME="$work/home" start
tab_until "$work/home/Bilder/NightHush/Screenshot.png"
quit
rm "$XDG_CONFIG_HOME/user-dirs.dirs"

echo "not a folder" >"$work/plain-file"
XDG_PICTURES_DIR="$work/plain-file" start
for _ in $(seq 100); do
    [ $((_ % 20)) -eq 1 ] && xdotool key Tab
    grep -q "the screenshot is not saved" "$work/stderr" && break
    sleep 0.1
done
grep -q "the screenshot is not saved: cannot create $work/plain-file/NightHush" "$work/stderr" ||
    fail "a failed screenshot was not reported: $(cat "$work/stderr")"
quit
echo "screenshots: ok"
