#!/usr/bin/env bash
# The administrator's lock as a screen reader meets it, on the real accessibility bus: the program
# on Xvfb with a system tray (trayer) and AT-SPI's bus, a password set, "Выход" chosen from the
# tray menu by the keyboard. Read through AT-SPI (as Orca reads it), the window is a dialog
# "Введите пароль администратора" with a password field "Пароль" and the buttons "ОК" and
# "Отмена"; a wrong password given through the bus is answered with "Неверный пароль" on the
# field and the program runs on; the right one ends it.
# Usage: lock_on_atspi.sh SOURCE_DIR BUILD_DIR (run inside its own D-Bus session)
set -euo pipefail
source_dir=$(realpath "$1")
build=$(realpath "$2")
python=/usr/bin/python3 # Debian's, which has pyatspi
source "$source_dir/tests/desktop/desktop_test.sh"
need Xvfb trayer xdotool sqlite3 /usr/libexec/at-spi-bus-launcher
need_python_module pyatspi python3-pyatspi
work=$(mktemp -d)
clean_up_on_exit
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$source_dir"
source scripts/desktop.sh
start_desktop
clean_up_on_exit
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1

data=$work/data
BELLS_TEMPLATE=$build/data.000 scripts/make-demo-folder "$data" >/dev/null
hash=$(echo 'учитель' | "$build/bells" --password-hash)
sqlite3 "$data/data.bcs" "UPDATE Setting SET set_1 = '$hash' WHERE id = 12"
(cd "$data" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    BELLS_SCHOOL_INI=$work/none.ini "$build/bells" >"$work/bells.log" 2>&1) &
bells=$!
sleep 5
kill -0 "$bells" 2>/dev/null || { cat "$work/bells.log"; fail "the program did not start"; }
xdotool mousemove "$tray_x" "$tray_y" click 3
sleep 1
xdotool key Up Return # "Выход", the menu's last entry
sleep 1.5

# Reads the dialog from the bus and gives it a password; prints what the bus says afterwards.
answer() {
    "$python" - "$1" <<'PYTHON'
import sys, time, pyatspi

def dialog():
    for app in pyatspi.Registry.getDesktop(0):
        for window in app or []:
            if window is not None and window.name == "Введите пароль администратора":
                return window
    return None

window = dialog()
if window is None:
    sys.exit("no window named «Введите пароль администратора» on the bus")
if window.getRoleName() != "dialog":
    sys.exit(f"the window reads as {window.getRoleName()}, not as a dialog")
find = lambda role, name: pyatspi.findDescendant(
    window, lambda n: n.getRoleName() == role and n.name == name)
field = find("password text", "Пароль")
ok = find("push button", "ОК")
if field is None or ok is None or find("push button", "Отмена") is None:
    sys.exit("the dialog lacks a password field «Пароль», «ОК» or «Отмена»")
field.queryEditableText().setTextContents(sys.argv[1])
action = ok.queryAction()
action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
time.sleep(1)
try:
    print(field.description)
except Exception:
    print("(gone)")
PYTHON
}

said=$(answer ученик) || fail "$said"
[[ $said == "Неверный пароль" ]] || fail "after a wrong password the field says «$said»"
kill -0 "$bells" 2>/dev/null || fail "a wrong password ended the program"
answer учитель >/dev/null || true
for _ in $(seq 10); do kill -0 "$bells" 2>/dev/null || break; sleep 0.5; done
! kill -0 "$bells" 2>/dev/null || fail "the right password did not end the program"
echo "The lock on the accessibility bus: a dialog with «Пароль», «ОК», «Отмена»; a wrong" \
    "password refused, the right one ends the program"
