#!/usr/bin/env bash
# On a French (AZERTY) keyboard the key labelled A is A and Q is Q, wherever they sit; the top
# row reaches the keypad's scene codes even where its digits need Shift; Space pauses and the
# keypad's minus steps the volume down. The scene and the sound are read from the media
# controls, on a bus of the check's own.
# shellcheck disable=SC2034 # lib.bash reads it
NH_OWN_BUS=1
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
command -v setxkbmap >/dev/null || fail "setxkbmap is not installed"

layout=$(setxkbmap -query | sed -n 's/^layout: *//p')
trap 'status=$?; setxkbmap "${layout:-us}" || true; cleanup "$status"' EXIT
setxkbmap fr

start
until_shows Metadata '"xesam:title" s "Drizzle"'
xdotool key a # where Q sits on a US keyboard
until_shows Metadata '"xesam:title" s "Desk fan"'
xdotool key q # where A sits
until_shows Metadata '"xesam:title" s "Crickets"'
xdotool key eacute # the unshifted 2 of the top row
until_shows Metadata '"xesam:title" s "Gale"'
xdotool key space
until_shows PlaybackStatus '"Paused"'
xdotool key KP_Subtract
until_shows Volume 'd 0.9'
quit
echo "keyboard layout: ok"
