#!/usr/bin/env bash
# The strip's text reads on any panel: on Xfce (xfwm4's compositor off or on) with a dark and a
# light panel, "Авто" picks white over the dark one and black over the light one, and white or
# black chosen against the panel still reads through its outline. Measured in screenshots: the
# contrast between the text and the pixels around its glyphs is at least 4.5 (WCAG's AA).
# Usage: strip_contrast_on_xfce.sh BUILD_DIR off|on
set -euo pipefail
build=$(realpath "$1")
compositor=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_test.sh"
need Xvfb xfwm4 xfce4-panel xfconf-query dbus-run-session xwininfo import sqlite3
need_python_module PIL python3-pil
in_dbus_session "$0" "$@"
make_work
one_scheme_folder "$build"

cd "$here/../.."
source scripts/desktop.sh
start_xfce "$compositor" 0.12 0.12 0.12
clean_up_on_exit

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
# shot PANEL STORED EXPECTED: the strip started with text colour STORED ("2" Авто, "1" white,
# "0" black) over the panel as it is, its text expected EXPECTED (white or black).
shot() {
    local panel=$1 stored=$2 expected=$3
    sqlite3 "$data/data.bcs" "UPDATE Setting SET set_1 = '$stored' WHERE id = 8"
    (cd "$data" && QT_QPA_PLATFORM=xcb exec "$build/bells" >>"$work/bells.log" 2>&1) &
    local bells=$!
    sleep 4
    local x y w h
    read -r x y w h < <(window_geometry "Время")
    local picture=$build/strip-contrast-$compositor-$panel-$stored.png
    import -window root "$picture"
    kill "$bells"
    wait "$bells" 2>/dev/null || true
    local ratio found
    read -r ratio found < <(/usr/bin/python3 "$here/text_contrast.py" "$picture" "$x" "$y" "$w" "$h" \
        "$expected")
    echo "$compositor compositor, $panel panel, colour $stored: $expected text, contrast $ratio"
    [[ $found -gt 200 ]] || fail "$panel panel, colour $stored: no $expected text found ($found pixels)"
    awk -v r="$ratio" 'BEGIN{exit !(r >= 4.5)}' \
        || fail "$panel panel, colour $stored: contrast $ratio, under 4.5 ($picture)"
}
shot dark 2 white
shot dark 0 black
xfconf-query -c xfce4-panel -p /panels/panel-1/background-rgba \
    -t double -t double -t double -t double -s 0.93 -s 0.93 -s 0.92 -s 1
sleep 1
shot light 2 black
shot light 1 white
exit $status
