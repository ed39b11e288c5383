#!/usr/bin/env bash
# A Wayland session: a headless weston with Xwayland, Qt's Wayland plugin installed, both
# WAYLAND_DISPLAY and DISPLAY set and QT_QPA_PLATFORM not. The program goes through Xwayland (the
# xcb plugin is loaded, not the Wayland one) and its strip stands at the bottom centre. Without
# Xwayland it runs on the Wayland plugin, says once in the journal that it cannot place the strip
# there, and keeps running.
# Usage: strip_on_weston.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
source "$(dirname "$0")/desktop_test.sh"
need weston Xwayland xwininfo
plugins=$(dirname "$(find /usr/lib -path '*qt6/plugins/platforms/libqxcb.so' | head -1)")
if [[ ! -e $plugins/libqwayland-generic.so ]]; then
    echo "FAIL: Qt's Wayland plugin (qt6-wayland) is missing; scripts/setup installs it" >&2
    exit 1
fi
make_work
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY
one_scheme_folder "$build"

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
socket=bells-$$
weston --backend=headless-backend.so --xwayland --width=1280 --height=800 --socket="$socket" \
    --idle-time=0 >"$work/weston.log" 2>&1 &
for _ in $(seq 50); do
    grep -q "xserver listening on display" "$work/weston.log" && break
    sleep 0.1
done
xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -1)
if [[ -z $xdisplay ]]; then
    echo "FAIL: weston did not start Xwayland" >&2
    cat "$work/weston.log" >&2
    exit 1
fi
export WAYLAND_DISPLAY=$socket

# libs PID: the platform plugins the process has loaded.
libs() { grep -o 'libq\(xcb\|wayland-[a-z]*\)\.so' "/proc/$1/maps" | sort -u | tr '\n' ' '; }

(cd "$data" && DISPLAY=$xdisplay exec "$build/bells" >"$work/bells.log" 2>&1) &
bells=$!
sleep 5
loaded=$(libs $bells)
[[ $loaded == "libqxcb.so " ]] || fail "with Xwayland there, the plugins loaded are: $loaded"
read -r sx sy sw sh < <(DISPLAY=$xdisplay window_geometry "Время")
[[ "$sx $sy $sw $sh" == "489 760 302 40" ]] || fail "strip at $sx,$sy ${sw}x$sh, not 489,760 302x40"
grep -q "Wayland" "$data/journal/"*.log && fail "the journal speaks of Wayland under Xwayland"
kill $bells
wait $bells 2>/dev/null || true

# Native Wayland only: no X display at all.
(cd "$data" && exec "$build/bells" >>"$work/bells.log" 2>&1) &
bells=$!
sleep 5
kill -0 $bells 2>/dev/null || fail "the program ended on native Wayland"
loaded=$(libs $bells)
[[ $loaded == *libqwayland* ]] || fail "without Xwayland, the plugins loaded are: $loaded"
said=$(grep -c "Сеанс Wayland без Xwayland" "$data/journal/"*.log || true)
[[ $said == 1 ]] || fail "the journal tells of native Wayland $said times, not once"
kill $bells
wait $bells 2>/dev/null || true
[[ $status -eq 0 ]] || cat "$work/bells.log" >&2
exit $status
