# Sourced by scripts that need a desktop: starts Xvfb with a system tray (trayer) along the bottom
# right, exports DISPLAY, and stops both when the script ends. Its one tray icon stands at
# (tray_x, tray_y).

# start_xvfb FIRST: a 1280 x 800 Xvfb on the first free display from FIRST on, DISPLAY exported,
# its process in xvfb_pid.
start_xvfb() {
    local number=$1
    while [[ -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
    Xvfb ":$number" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:$number
    sleep 1
}

start_desktop() {
    start_xvfb $((90 + RANDOM % 100))
    desktop_pids=("$xvfb_pid")
    trap 'kill "${desktop_pids[@]}" 2>/dev/null || true' EXIT
    trayer --edge bottom --align right --widthtype pixel --width 120 --heighttype pixel \
        --height 30 --transparent false --tint 0x333333 >/dev/null 2>&1 &
    desktop_pids+=($!)
    sleep 1
    tray_x=1267
    tray_y=785
}
