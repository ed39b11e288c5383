#!/usr/bin/env bash
# "Экран" and "Положение полосы" on a display with two screens (a classroom's computer and its
# projector): one Xvfb with two X screens, 1280 x 800 and 1024 x 768. The strip stands over the
# chosen screen's bottom, centred or 8 pixels in from an end, and the side panel rests at that
# screen's left edge; a screen that is not connected leaves both on the main one.
# (Qt 6 takes screens from RandR or, without it, from the X screens; Xvfb's Xinerama heads reach
# it as one screen, so the two screens here are X screens.)
# Usage: strip_on_two_screens.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
for tool in Xvfb xwininfo sqlite3; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing; scripts/setup installs it" >&2
        exit 1
    fi
done
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

data=$work/data
mkdir -p "$data/local"
printf '\r\n\r\n---\r\n\r\n\r\n---\r\nOsnovnoe\r\n' >"$data/local/spisok.ini"
for _ in 1 2 3 4 5 6 7 8 9 10; do printf '%s\r\n' "$(printf ' :%.0s' {1..42})"; done \
    >"$data/local/Osnovnoe.ini"
cp "$build/data.000" "$data/"
cp "$build/data.000" "$data/data.bcs"

number=$((600 + RANDOM % 200))
while [[ -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
Xvfb ":$number" -extension RANDR -screen 0 1280x800x24 -screen 1 1024x768x24 -nolisten tcp \
    >"$work/xvfb.log" 2>&1 &
sleep 1
export DISPLAY=:$number

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
geometry() { # DISPLAY NAME: x y width height of the window named NAME on that X screen
    DISPLAY=$1 xwininfo -name "$2" 2>/dev/null | awk '/Absolute upper-left X/{x=$4}
        /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
# place ALONG SCREEN STRIP_ON EXPECTED: started with "Положение полосы" ALONG and "Экран"
# SCREEN, the strip is on X screen STRIP_ON at EXPECTED (x y width height) and the side panel
# rests at that screen's left edge.
place() {
    local along=$1 screen=$2 on=$3 expected=$4
    sqlite3 "$data/data.bcs" "UPDATE Setting SET set_1 = '$along', set_2 = '$screen' WHERE id = 13"
    (cd "$data" && QT_QPA_PLATFORM=xcb exec "$build/bells" >>"$work/bells.log" 2>&1) &
    local bells=$!
    sleep 4
    local strip panel
    strip=$(geometry "$DISPLAY.$on" "Время")
    [[ $strip == "$expected" ]] \
        || fail "along $along on '$screen': the strip at ($strip) on $on, not ($expected)"
    panel=$(geometry "$DISPLAY.$on" "Информационная панель")
    [[ $panel == "-97 "* ]] || fail "along $along on '$screen': the side panel at ($panel) on $on"
    kill $bells
    wait $bells 2>/dev/null || true
}
place 0 "" 0 "489 760 302 40"
place 1 "" 0 "8 760 302 40"
place 2 "$DISPLAY.1" 1 "714 728 302 40"
place 0 "$DISPLAY.1" 1 "361 728 302 40"
place 1 "HDMI-9" 0 "8 760 302 40"
[[ $status -eq 0 ]] || cat "$work/bells.log" >&2
exit $status
