#!/usr/bin/env bash
# The desktop's media controls and the settings kept between runs, on the real program and a
# bus of its own: PlayPause pauses and resumes, Next steps to the next scene, Volume sets the
# volume; a second start brings the volume and the scene back, --no-restore does not; with no
# session bus the program runs as before and --diagnostics says so.
# shellcheck disable=SC2034 # lib.bash reads it
NH_OWN_BUS=1
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

call() { busctl --user call "${player[@]}" "$1"; }

start
until_shows Metadata '"xesam:title" s "Drizzle"'
property Metadata | grep -qF '"xesam:artist" as 1 "NightHush"' || fail "no artist: $(property Metadata)"
until_shows PlaybackStatus '"Playing"'
call PlayPause
until_shows PlaybackStatus '"Paused"'
call PlayPause
until_shows PlaybackStatus '"Playing"'
call Pause
until_shows PlaybackStatus '"Paused"'
call Play
until_shows PlaybackStatus '"Playing"'
call Next
until_shows Metadata '"xesam:title" s "Rain"'
call Previous
until_shows Metadata '"xesam:title" s "Drizzle"'
call Previous
until_shows Metadata '"xesam:title" s "Shower"'
busctl --user set-property "${player[@]}" Volume d 0.3
until_shows Volume 'd 0.3'
quit
grep -q '"scene": "Shower"' "$XDG_CONFIG_HOME/nighthush/settings.json" ||
    fail "the last scene is not saved: $(cat "$XDG_CONFIG_HOME/nighthush/settings.json")"

start
until_shows Metadata '"xesam:title" s "Shower"'
until_shows Volume 'd 0.3'
quit

start --no-restore
until_shows Metadata '"xesam:title" s "Drizzle"'
until_shows Volume 'd 1'
quit
grep -q '"scene": "Shower"' "$XDG_CONFIG_HOME/nighthush/settings.json" || fail "--no-restore changed the saved settings"

DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" start
for _ in $(seq 50); do
    grep -q "media controls:" "$work/stderr" && break
    sleep 0.1
done
grep -q "media controls: no D-Bus session bus" "$work/stderr" || fail "no word of the missing bus: $(cat "$work/stderr")"
quit
echo "media controls: ok"
