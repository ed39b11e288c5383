# Sourced by the Windows scripts that run programs under Wine: wine64 on an Xvfb display of its
# own, in a Wine prefix given to start_wine, with the Qt and MinGW DLLs of the cross build on
# Wine's PATH (the deploy folder and the installer carry their own).
source scripts/desktop.sh
install_wine_tools() {
    scripts/setup wine64 wine xvfb xauth imagemagick xdotool
}

wine64=/usr/lib/wine/wine64
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# For the build's own programs (tests): the DLLs where the cross build has them.
with_build_dlls=(env
    'WINEPATH=Z:\opt\qt6-mingw\bin;Z:\opt\mingw-deps\bin;Z:\usr\lib\gcc\x86_64-w64-mingw32\12-posix;Z:\usr\x86_64-w64-mingw32\lib'
    'QT_PLUGIN_PATH=Z:\opt\qt6-mingw\plugins')

# start_wine PREFIX [COMMAND...]: the display, and a fresh prefix when PREFIX does not exist
# yet (about 15 s); its wineserver started through COMMAND (such as faketime) when one is given.
start_wine() {
    export WINEPREFIX=$1
    shift
    start_xvfb $((200 + RANDOM % 300))
    wine_xvfb_pid=$xvfb_pid
    if [[ ! -d $WINEPREFIX ]]; then
        "$@" "$wine64" wineboot --init >/dev/null 2>&1
        # No window manager runs on this display: Wine's windows are its own to place, and
        # hiding one does not wait two seconds for a manager to answer.
        "$@" "$wine64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    fi
}

stop_wine() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    kill "$wine_xvfb_pid" 2>/dev/null || true
}

# wait_for_strip: the program's strip window ("Время") once it shows, within a minute, in strip;
# empty when it did not.
wait_for_strip() {
    strip=""
    for _ in $(seq 60); do
        sleep 1
        strip=$(xdotool search --onlyvisible --name '^Время$' 2>/dev/null | head -1 || true)
        [[ -n $strip ]] && return
    done
}
