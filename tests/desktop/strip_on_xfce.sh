#!/usr/bin/env bash
# The strip and the side panel on a real desktop: Xvfb with Debian's xfwm4 and xfce4-panel (a
# 40-pixel panel along the bottom), the compositor off or on. Checks the strip's place over the
# panel, its stacking above it, the side panel's 8-pixel sliver, that the panel shows around the
# strip's text (no black box), that neither window takes the keyboard from another program, and
# that with "Скрывать поверх полноэкранных окон" on both give way to a full-screen window; and
# "справа" puts the strip at the panel's right end. All of it follows the X server's events, not a
# clock: a window opened over the strip, and (with xfwm4's compositor off) a compositing manager
# started and stopped while the program runs.
# Usage: strip_on_xfce.sh BUILD_DIR off|on
set -euo pipefail
build=$(realpath "$1")
compositor=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/desktop_test.sh"
need Xvfb xfwm4 xfce4-panel xfconf-query dbus-run-session xwininfo xdotool xmessage convert \
    wmctrl sqlite3 xcompmgr
in_dbus_session "$0" "$@"
make_work
one_scheme_folder "$build"
sqlite3 "$data/data.bcs" "UPDATE Setting SET set_3 = '1' WHERE id = 11" # give way to full screen

cd "$here/../.."
source scripts/desktop.sh
start_xfce "$compositor"
clean_up_on_exit
panel=$xfce_panel

xmessage -geometry 300x100+400+300 "the teacher's program" &
sleep 1
xdotool search --name "xmessage" windowactivate --sync 2>/dev/null || true
focused=$(xdotool getwindowfocus)

(cd "$data" && QT_QPA_PLATFORM=xcb exec "$build/bells" >"$work/bells.log" 2>&1) &
bells=$!
sleep 5 # start-up, then a few placement ticks

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
read -r sx sy sw sh < <(window_geometry "Время")
[[ "$sx $sy $sw $sh" == "489 760 302 40" ]] || fail "strip at $sx,$sy ${sw}x$sh, not 489,760 302x40"
strip=$(xwininfo -name "Время" | awk '/Window id:/{print $4}')
# xwininfo lists the root's children from the top of the stack down.
order=$(xwininfo -root -children | awk '/^ +0x/{print $1}')
strip_at=$(grep -n -x "$strip" <<<"$order" | cut -d: -f1 || true)
panel_at=$(grep -n -x "$panel" <<<"$order" | cut -d: -f1 || true)
[[ -n $strip_at && -n $panel_at && $strip_at -lt $panel_at ]] \
    || fail "the strip is not a window of its own above the panel (${strip_at:-framed}, $panel_at)"
read -r px py pw ph < <(window_geometry "Информационная панель")
[[ "$px $pw" == "-97 105" ]] || fail "side panel at x=$px, ${pw} wide: sliver of $((px + pw)), not 8"

shot=$work/screen.png
import -window root "$shot"
pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
panel_colour=$(pixel 470 790)
for at in "492 763" "785 763" "492 796" "785 796" "640 798"; do
    # shellcheck disable=SC2086
    colour=$(pixel $at)
    [[ $colour == "$panel_colour" ]] || fail "strip at ($at) is $colour, not the panel's $panel_colour"
done
[[ $(xdotool getwindowfocus) == "$focused" ]] || fail "the focus left the teacher's program"

# Touching the sliver slides the side panel out; a second after it is open it slides back.
xdotool mousemove 3 380
sleep 0.05
xdotool mousemove 4 381
sleep 0.6
read -r ox _ ow _ < <(window_geometry "Информационная панель")
[[ $((ox + ow)) -ge 100 ]] || fail "the side panel did not slide out (it ends at $((ox + ow)))"
import -window root "$shot"
[[ $(pixel 60 280) != "srgb(0,0,0)" ]] || fail "the slid-out side panel is cut off at (60 280)"
xdotool mousemove 640 300
sleep 3
read -r bx _ bw _ < <(window_geometry "Информационная панель")
[[ "$bx $bw" == "-97 105" ]] || fail "the side panel did not slide back (x=$bx, ${bw} wide)"
# Another program's window comes up over the strip (out of the window manager's hands, as a
# notification or a menu is: a window made later stands above): the strip comes back on top.
xmessage -xrm '*overrideRedirect: True' -geometry 500x80+390+740 "over the strip" &
cover=$!
desktop_pids+=("$cover")
# Once the cover is up, the strip must come above it within a moment (told by the X server).
strip_above_cover() {
    local children order
    children=$(xwininfo -root -children)
    order=$(awk '/^ +0x/{print $1}' <<<"$children")
    strip_at=$(grep -n -x "$strip" <<<"$order" | cut -d: -f1 || true)
    cover_window=$(awk '/^ +0x.* 500x80\+390\+740 /{print $1}' <<<"$children")
    cover_at=$(grep -n -x "${cover_window:-none}" <<<"$order" | cut -d: -f1 || true)
    [[ -n $strip_at && -n $cover_at && $strip_at -lt $cover_at ]]
}
for _ in $(seq 1 50); do
    strip_above_cover && break
    sleep 0.1
done
strip_above_cover || fail "a window opened over the strip stays above it ($strip_at, $cover_at)"
kill "$cover"
# A compositing manager comes and goes: the strip is whole while it draws translucency, and cut
# to its text again without it.
if [[ $compositor == off ]]; then
    shape() { xwininfo -shape -id "$strip" | awk '/Window shape extents:/{print $4}'; }
    [[ -n $(shape) ]] || fail "without a compositor the strip is not cut to its text"
    xcompmgr &
    manager=$!
    desktop_pids+=("$manager")
    sleep 1.5
    [[ -z $(shape) ]] || fail "with a compositor started the strip is still cut ($(shape))"
    kill "$manager"
    sleep 1.5
    [[ -n $(shape) ]] || fail "with the compositor gone the strip is not cut to its text again"
fi
# The teacher's program goes full screen (slides): the strip and the sliver hide; they come back
# when it leaves full screen.
mapped() { xwininfo -name "$1" | awk '/Map State:/{print $3}'; }
wmctrl -r xmessage -b add,fullscreen
sleep 2.5
[[ $(mapped "Время") == IsUnMapped ]] || fail "the strip stays over a full-screen window"
[[ $(mapped "Информационная панель") == IsUnMapped ]] \
    || fail "the side panel's sliver stays over a full-screen window"
wmctrl -r xmessage -b remove,fullscreen
sleep 2.5
[[ $(mapped "Время") == IsViewable ]] || fail "the strip did not come back after full screen"
[[ $(mapped "Информационная панель") == IsViewable ]] \
    || fail "the side panel did not come back after full screen"
# "Положение полосы": "справа" stands 8 pixels in from the panel's right end, over the panel.
kill $bells
wait $bells 2>/dev/null || true
sqlite3 "$data/data.bcs" "UPDATE Setting SET set_1 = '2' WHERE id = 13"
(cd "$data" && QT_QPA_PLATFORM=xcb exec "$build/bells" >>"$work/bells.log" 2>&1) &
sleep 4
read -r sx sy sw sh < <(window_geometry "Время")
[[ "$sx $sy $sw $sh" == "970 760 302 40" ]] || fail "strip on the right at $sx,$sy ${sw}x$sh, not 970,760"
grep -q . "$work/bells.log" && cat "$work/bells.log" >&2
cp "$shot" "$build/strip-on-xfce-$compositor.png"
[[ $status -eq 0 ]] || echo "screenshot: $build/strip-on-xfce-$compositor.png" >&2
exit $status
