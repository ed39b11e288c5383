# Sourced by scripts that need a desktop: starts Xvfb with a system tray (trayer) along the bottom
# right, exports DISPLAY, and stops both when the script ends. Its one tray icon stands at
# (tray_x, tray_y).
start_desktop() {
    local display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    desktop_pids=($!)
    trap 'kill "${desktop_pids[@]}" 2>/dev/null || true' EXIT
    export DISPLAY=$display
    sleep 1
    trayer --edge bottom --align right --widthtype pixel --width 120 --heighttype pixel \
        --height 30 --transparent false --tint 0x333333 >/dev/null 2>&1 &
    desktop_pids+=($!)
    sleep 1
    tray_x=1267
    tray_y=785
}
