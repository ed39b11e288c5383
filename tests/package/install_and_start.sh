#!/usr/bin/env bash
# The package as a school gets it: built by scripts/package, unpacked with dpkg -x into a
# throwaway root, its run-time dependencies named and resolvable by apt, and the program started
# from there on a fresh home, where the launcher makes the data folder from the example.
# Usage: install_and_start.sh SOURCE_FOLDER
set -euo pipefail
cd "${1:?usage: install_and_start.sh SOURCE_FOLDER}"
work=$(mktemp -d)
program=
cleanup() {
    [[ -z $program ]] || kill "$program" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

scripts/package > "$work/package.log" 2>&1 || { cat "$work/package.log"; fail "scripts/package"; }
deb=$(ls build/bells_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libcurl4 libqt6sql6-sqlite qt6-qpa-plugins gstreamer1.0-plugins-base \
    gstreamer1.0-plugins-good libqt6multimedia6 libqt6webenginewidgets6; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
apt-get install --simulate --no-install-recommends "./$deb" > "$work/apt.log" 2>&1 \
    || { cat "$work/apt.log"; fail "apt cannot satisfy the package's dependencies"; }

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/bells usr/bin/school-server usr/lib/bells/bells \
    usr/lib/bells/bells_media_player.so usr/lib/bells/bells_media_player_gst.so \
    usr/lib/bells/bells_menu_view.so \
    usr/share/applications/bells.desktop usr/share/icons/hicolor/128x128/apps/bells.png \
    usr/share/bells/data.000 usr/share/bells/example/local/spisok.ini \
    usr/share/bells/school.ini.example \
    usr/lib/systemd/system/school-server.service etc/default/school-server \
    usr/share/doc/bells/nginx/bells-school.conf; do
    [[ -e "$root/$file" ]] || fail "the package lacks /$file"
done
if readelf -d "$root/usr/lib/bells/bells" | grep -qiE 'rpath|runpath'; then
    fail "the installed program still points at the build folder"
fi
desktop-file-validate "$root/usr/share/applications/bells.desktop"

# /etc/bells/school.ini: the commented example where the administrator put none, a prepared one
# left as it is (no question from dpkg: it is no conffile); a purge takes only the example away.
dpkg-deb -e "$deb" "$work/control"
mkdir -p "$root/etc/bells"
echo '[server]' >"$root/etc/bells/school.ini"
DPKG_ROOT="$root" sh "$work/control/postinst" configure
[[ $(cat "$root/etc/bells/school.ini") == '[server]' ]] || fail "postinst changed a prepared school.ini"
DPKG_ROOT="$root" sh "$work/control/postrm" purge
[[ -e "$root/etc/bells/school.ini" ]] || fail "a purge removed the school's own school.ini"
rm "$root/etc/bells/school.ini"
DPKG_ROOT="$root" sh "$work/control/postinst" configure
cmp -s "$root/etc/bells/school.ini" "$root/usr/share/bells/school.ini.example" \
    || fail "postinst did not put the example in place"
env -i PATH=/usr/bin:/bin BELLS_SCHOOL_INI="$root/etc/bells/school.ini" "$root/usr/bin/bells" \
    --school-ini >"$work/example.txt" 2>&1
if grep -q 'не прочитано' "$work/example.txt"; then
    cat "$work/example.txt"
    fail "the example school.ini has lines the program cannot read"
fi
DPKG_ROOT="$root" sh "$work/control/postrm" purge
[[ ! -e "$root/etc/bells" ]] || fail "a purge left the example school.ini"

# bells --set-school-server, as the MSI uses it, into a file with a section of its own.
printf '[lock]\n' >"$work/set.ini"
env -i PATH=/usr/bin:/bin BELLS_SCHOOL_INI="$work/set.ini" "$root/usr/bin/bells" \
    --set-school-server 10.0.0.7 47002 >/dev/null || fail "bells --set-school-server failed"
[[ $(tr -d '\r' <"$work/set.ini") == $'[server]\naddress=10.0.0.7\nport=47002\nmode=server\n\n[lock]' ]] \
    || { cat "$work/set.ini"; fail "bells --set-school-server wrote something else"; }
if env -i PATH=/usr/bin:/bin BELLS_SCHOOL_INI="$work/set.ini" "$root/usr/bin/bells" \
    --set-school-server school.local 2>/dev/null; then
    fail "bells --set-school-server took an address that is none"
fi

# The school's defaults the administrator prepared (in /etc/bells/school.ini on a real computer),
# with the lock's password line from bells --password-hash.
hash=$(echo 'учитель' | env -i PATH=/usr/bin:/bin "$root/usr/bin/bells" --password-hash)
[[ $hash == pbkdf2-sha256\$* ]] || fail "bells --password-hash printed: $hash"
school_ini="$work/school.ini"
printf '[server]\naddress=10.0.0.5\nport=47001\nmode=server\n[lock]\npassword=%s\n' "$hash" \
    >"$school_ini"
env -i PATH=/usr/bin:/bin BELLS_SCHOOL_INI="$school_ini" "$root/usr/bin/bells" --school-ini \
    >"$work/school-ini.txt" 2>&1
grep -q '^\[server\] address = 10.0.0.5$' "$work/school-ini.txt" \
    || { cat "$work/school-ini.txt"; fail "bells --school-ini did not say what it read"; }

# A user's first start from the menu: no data folder yet.
home="$work/home"
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=offscreen LANG=ru_RU.UTF-8 BELLS_SCHOOL_INI="$school_ini" \
    "$root/usr/bin/bells" > "$work/bells.log" 2>&1 &
program=$!
sleep 5
kill -0 "$program" 2>/dev/null || { cat "$work/bells.log"; fail "the program did not keep running"; }
data="$home/.local/share/bells"
for file in data.bcs local/spisok.ini local/Основное.ini sound/2/begin.mp3; do
    [[ -e "$data/$file" ]] || fail "the first start did not make $data/$file"
done
[[ ! -e "$data/first-start" ]] || fail "the first start left the launcher's mark"
[[ $(sqlite3 "$data/data.bcs" "SELECT set_1 FROM Setting WHERE id IN (3, 4, 7) ORDER BY id") \
    == $'10.0.0.5\n47001\n0' ]] || fail "the first start did not take the school's server"
[[ $(sqlite3 "$data/data.bcs" "SELECT set_1 FROM Setting WHERE id = 12") == "$hash" ]] \
    || fail "the first start did not take the school's password"
echo "package installs and starts: $deb"
