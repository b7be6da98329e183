# Shared steps of the end-to-end checks: start the real program in the X server named by
# DISPLAY, send it keys and clicks with xdotool, take screenshots with its own Tab key.
# A check that reads the media controls sets NH_OWN_BUS=1 before sourcing this: it then runs
# again inside a session bus of its own, so that it never meets the desktop's.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [ -n "${NH_OWN_BUS:-}" ] && [ -z "${NH_PRIVATE_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || fail "dbus-run-session is not installed"
    NH_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

[ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run under xvfb-run (a missing display must not pass silently)"
command -v xdotool >/dev/null || fail "xdotool is not installed"

program="$1"
# This folder, for the checks' own helpers (resolved before the checks move to their work folder).
e2e_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
pid=""
# cleanup [STATUS]: ends the run with STATUS (default: the script's own). The program is waited
# for before its folder goes: it may still be writing its shader cache there.
cleanup() {
    local status=${1:-$?}
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
cd "$work"
# Nothing of the user's own: no saved settings, screenshots in the working folder.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
unset XDG_PICTURES_DIR

# start ARGS...: runs the program with its built-in scenes and waits for its window.
start() {
    "$program" --diagnostics "$@" 2>"$work/stderr" >/dev/null &
    pid=$!
    for _ in $(seq 100); do
        if xdotool search --name '^NightHush$' >/dev/null 2>&1; then
            break
        fi
        sleep 0.1
    done
    xdotool search --name '^NightHush$' >/dev/null 2>&1 || fail "no window appeared: $(cat "$work/stderr")"
    for _ in $(seq 50); do
        grep -q "video driver:" "$work/stderr" && break
        sleep 0.1
    done
    grep -q "video driver: x11" "$work/stderr" || fail "not on the X11 video driver: $(cat "$work/stderr")"
}

# short_timer SECONDS: a copy of the main scene in $work/scenes whose 30-minute sleep timer ends
# after SECONDS instead, its output fading from two seconds on (run with --scenes "$work/scenes").
short_timer() {
    command -v python3 >/dev/null || fail "python3 is not installed"
    mkdir -p "$work/scenes"
    python3 - "$NH_SOURCE_DIR/scenes/Main.json" "$work/scenes/Main.json" "$1" <<'PY'
import json, sys
scene = json.load(open(sys.argv[1]))
seconds = int(sys.argv[3])
def walk(n, path):
    path = path + "/" + n["name"]
    for c in n.get("components", []):
        f = c.get("fields", {})
        if path == "/Overlays/Sleep30min" and c["type"] == "SleepActivate" and f.get("SecondsActivate") == 1800:
            f["SecondsActivate"] = seconds
        if path == "/Overlays/Sleep30min/Fade" and c["type"] == "SleepActivate":
            f["SecondsActivate"] = 2
        if path == "/Overlays/Sleep30min/Note" and c["type"] == "SleepCountdown":
            f["Seconds"] = seconds
    for child in n.get("children", []):
        walk(child, path)
for root in scene["nodes"]:
    walk(root, "")
json.dump(scene, open(sys.argv[2], "w"))
PY
}

# window_picture FILE: what the window "$window" shows now, read from the X server so that no
# key is sent to take it. The root window is read and cropped to the window: reading the window
# itself can wait forever on an event that a window already on top never gets.
window_picture() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    timeout 20 import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1" ||
        fail "the window's picture could not be read from the X server"
}

# grey mean|maxima [WxH+X+Y]: the mean or the brightest grey (0..1) of what the window shows
# now, or of a part of it.
grey() {
    window_picture now.png
    convert now.png ${2:+-crop "$2"} -colorspace Gray -format "%[fx:$1]" info:
}

# The program's media controls on the session bus.
player=(org.mpris.MediaPlayer2.nighthush /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Player)
property() { busctl --user get-property "${player[@]}" "$1" 2>/dev/null; }

# until_shows PROPERTY TEXT: waits up to 20 s for a media-control property to show TEXT.
until_shows() {
    for _ in $(seq 200); do
        property "$1" | grep -qF -- "$2" && return 0
        sleep 0.1
    done
    fail "$1 never showed $2 (it is: $(property "$1"))"
}

# shot NAME: presses Tab and keeps the screenshot as NAME.png.
shot() {
    rm -f Screenshot.png
    # Pressed again every 4 s: a slow build may not take a key while its first frames are drawn.
    for _ in $(seq 5); do
        xdotool key Tab
        for _ in $(seq 40); do
            [ -s Screenshot.png ] && break 2
            sleep 0.1
        done
    done
    [ -s Screenshot.png ] || fail "Tab wrote no Screenshot.png"
    cp Screenshot.png "$1.png"
}

# differ A B [THRESHOLD]: succeeds when two screenshots differ by more than a normalised RMSE.
differ() {
    local rmse
    rmse=$(compare -metric RMSE "$1.png" "$2.png" null: 2>&1 | sed -E 's/.*\(([0-9.e-]+)\).*/\1/') || true
    awk -v r="$rmse" -v t="${3:-0.01}" 'BEGIN { exit !(r > t) }'
}

# quit: Escape must end the program with status 0.
quit() {
    xdotool key Escape
    local status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "Escape ended the program with status $status"
}
