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
source "$(dirname "$0")/desktop_test.sh"
need Xvfb xwininfo sqlite3
make_work
one_scheme_folder "$build"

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
    strip=$(DISPLAY=$DISPLAY.$on window_geometry "Время")
    [[ $strip == "$expected" ]] \
        || fail "along $along on '$screen': the strip at ($strip) on $on, not ($expected)"
    panel=$(DISPLAY=$DISPLAY.$on window_geometry "Информационная панель")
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
