#!/usr/bin/env bash
# What a screen reader reads for every control of the program's windows, on the real
# accessibility bus (AT-SPI) under Xvfb with a tray: the settings window with its bell grid, the
# calendar and its day dialog, the administrator's password, publishing, the timetable and the
# free rooms, each opened as a person would (the tray, or a button pressed through the bus). Every control is read by a name that says what it is
# (tests/desktop/atspi_names.py); a list by its own label, never by its value.
# Usage: names_on_atspi.sh SOURCE_DIR BUILD_DIR (run inside its own D-Bus session)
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
names=$source_dir/tests/desktop/atspi_names.py
bus() { "$python" "$names" "$@"; }

cd "$source_dir"
source scripts/desktop.sh
start_desktop
clean_up_on_exit
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1

# The demo school on the reference server, its timetable under today's date.
handshake=$((20000 + RANDOM % 20000))
school=$work/school
cp -r demo/school "$school"
cp "$school/raspisanie/demo.ini2" "$school/raspisanie/$(date +%d.%m.%Y).ini2"
"$build/tools/school-server/school-server" --root "$school" --handshake-port "$handshake" \
    --http-port $((handshake + 1)) --user zvonok --password demo >"$work/server.log" 2>&1 &
data=$work/data
BELLS_TEMPLATE=$build/data.000 scripts/make-demo-folder "$data" --server "$handshake" >/dev/null

start() {
    (cd "$data" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        LANG=ru_RU.UTF-8 BELLS_SCHOOL_INI=$work/none.ini "$build/bells" >>"$work/bells.log" 2>&1) &
    bells=$!
    sleep 5
    kill -0 "$bells" 2>/dev/null || { cat "$work/bells.log"; fail "the program did not start"; }
}
stop() {
    kill "$bells"
    wait "$bells" 2>/dev/null || true
}
run() { "$@" || fail "$("$@" 2>&1 | tail -1)"; }

# Server mode: the settings window from the tray, the timetable and the free rooms from the side
# panel.
start
xdotool mousemove "$tray_x" "$tray_y" click --repeat 2 --delay 80 1
run bus check "Звенира" "combo box:1 урок, начало, часы" "combo box:1 урок, перемена" \
    "combo box:10 урок, перемена" "combo box:Звук: Начало урока" "combo box:Звук: Предупреждение" \
    "combo box:Предупреждение до начала урока" "combo box:Положение полосы" "combo box:Экран" \
    "radio button:Авто" "slider:Громкость оповещения"
run bus press "Звенира" "push button" "Пароль администратора…"
run bus check "Пароль администратора"
xdotool key --clearmodifiers Escape
run bus press "Звенира" "push button" "Календарь"
run bus check "Календарь" "table:Особые дни школы" "push button:Закрыть"
run bus press "Календарь" "push button" "Закрыть"
xdotool key --clearmodifiers Escape
run bus press "Информационная панель" "push button" "Расписание уроков"
run bus check "Расписание уроков" "combo box:Учитель" "spin button:Дата"
run bus press "Расписание уроков" "push button" "Свободные кабинеты"
run bus check "Свободные кабинеты" "table:Свободные кабинеты"
stop

# Local mode: the calendar can be edited, with its day dialog; the compact settings window from
# the side panel.
sqlite3 "$data/data.bcs" "UPDATE Setting SET set_1 = '1' WHERE id = 7"
start
run bus press "Информационная панель" "push button" "Расписание звонков"
run bus check "Звенира" "combo box:1 урок, начало, часы" "list:Схемы звонков"
run bus press "Звенира" "push button" "Календарь"
run bus check "Календарь" "push button:Добавить"
run bus press "Календарь" "push button" "Добавить"
run bus check "Новое правило календаря" "combo box:Схема звонков на этот день"
run bus press "Новое правило календаря" "push button" "Отмена"
run bus press "Календарь" "push button" "Закрыть"
run bus press "Звенира" "push button" "Опубликовать на сервере…"
run bus check "Публикация на сервере школы"
stop
echo "every window read by name on the accessibility bus"
