# shellcheck shell=bash
# Sourced by the desktop tests: what each of them sets up.

# need TOOL...: the test fails at once when a tool is missing.
need() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null \
            || { echo "FAIL: $tool is missing; scripts/setup installs it" >&2; exit 1; }
    done
}

# need_python_module MODULE PACKAGE: Debian's python3 (/usr/bin/python3, which the tests run)
# imports MODULE, or the test fails naming the package that brings it.
need_python_module() {
    /usr/bin/python3 -c "import $1" 2>/dev/null \
        || { echo "FAIL: $2 is missing; scripts/setup installs it" >&2; exit 1; }
}

# in_dbus_session SCRIPT ARGS...: runs the script again inside a D-Bus session of its own (for
# xfconf), once.
in_dbus_session() {
    if [[ -z ${BELLS_DESKTOP_INNER:-} ]]; then
        export BELLS_DESKTOP_INNER=1
        exec dbus-run-session -- "$@"
    fi
}

# clean_up_on_exit: the test's background processes stopped and $work removed when it ends
# (again after scripts/desktop.sh set its own trap).
clean_up_on_exit() {
    trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
}

# make_work: a scratch folder $work with a home and a runtime folder of its own.
make_work() {
    work=$(mktemp -d)
    clean_up_on_exit
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# one_scheme_folder BUILD_DIR: the program's data folder $data = $work/data with one scheme and
# the built template's settings (strip and side panel shown, text colour "Авто").
one_scheme_folder() {
    data=$work/data
    mkdir -p "$data/local"
    printf '\r\n\r\n---\r\n\r\n\r\n---\r\nOsnovnoe\r\n' >"$data/local/spisok.ini"
    for _ in 1 2 3 4 5 6 7 8 9 10; do printf '%s\r\n' "$(printf ' :%.0s' {1..42})"; done \
        >"$data/local/Osnovnoe.ini"
    cp "$1/data.000" "$data/"
    cp "$1/data.000" "$data/data.bcs"
}

# window_geometry NAME: absolute x, y, width and height of the window named NAME on $DISPLAY.
window_geometry() {
    xwininfo -name "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$4}
        /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
