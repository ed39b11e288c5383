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

# stop_processes PID...: ends them and waits up to five seconds until they are gone, so that
# nothing of theirs still writes into a folder while it is removed.
stop_processes() {
    kill "$@" 2>/dev/null || true
    local tries pid
    for tries in $(seq 50); do
        for pid; do
            kill -0 "$pid" 2>/dev/null && break
            pid=
        done
        [[ -z ${pid:-} ]] && return 0
        sleep 0.1
    done
    echo "still running after five seconds: $tries tries, process $pid" >&2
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

# start_xfce off|on [R G B]: Xvfb with Debian's xfwm4 (its compositor off or on) and one
# xfce4-panel 40 pixels high along the whole bottom, in its own theme's colour or, given, a solid
# colour (0 to 1 each). Run inside a D-Bus session (xfconf). The panel's window id in xfce_panel.
start_xfce() {
    local compositor=$1
    start_xvfb $((300 + RANDOM % 300))
    desktop_pids=("$xvfb_pid")
    trap 'kill "${desktop_pids[@]}" 2>/dev/null || true' EXIT
    xfwm4 --compositor="$compositor" >/dev/null 2>&1 &
    desktop_pids+=($!)
    sleep 1
    # Set up before the panel starts.
    xfconf-query -c xfce4-panel -p /configver -n -t int -s 2
    xfconf-query -c xfce4-panel -p /panels -n -t int -s 1 --force-array
    xfconf-query -c xfce4-panel -p /panels/panel-1/position -n -t string -s 'p=8;x=640;y=780'
    xfconf-query -c xfce4-panel -p /panels/panel-1/size -n -t uint -s 40
    xfconf-query -c xfce4-panel -p /panels/panel-1/length -n -t uint -s 100
    xfconf-query -c xfce4-panel -p /panels/panel-1/position-locked -n -t bool -s true
    if [[ $# -ge 4 ]]; then
        xfconf-query -c xfce4-panel -p /panels/panel-1/background-style -n -t uint -s 1
        xfconf-query -c xfce4-panel -p /panels/panel-1/background-rgba -n \
            -t double -t double -t double -t double -s "$2" -s "$3" -s "$4" -s 1
    fi
    xfce4-panel >/dev/null 2>&1 &
    desktop_pids+=($!)
    sleep 2
    xfce_panel=$(xwininfo -root -children | awk '/ 1280x4[01]\+0\+7(59|60) /{print $1; exit}')
    if [[ -z $xfce_panel ]]; then
        echo "FAIL: the panel is not along the bottom" >&2
        xwininfo -root -tree >&2
        return 1
    fi
}
