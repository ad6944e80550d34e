#!/usr/bin/env bash
# tests/install/install_test.sh BUILD_DIR
# Installs the build into a fresh prefix and plays the installed game for a moment, as a player who found it in the
# menu would: from another working folder, on a virtual display, with nothing of the build tree in reach.
set -euo pipefail
fail() { echo "FAILED: $*" >&2; exit 1; }

if [[ $1 == --inside ]]; then
    prefix=$2 scratch=$3
    "$prefix/bin/shardvane" --data "$scratch/save" >"$scratch/log" 2>&1 &
    game=$!
    for ((tenths = 0; ; ++tenths)); do
        ! xdotool search --name '^Shardvane$' >/dev/null || break
        kill -0 "$game" 2>/dev/null || { cat "$scratch/log" >&2; fail "the game ended before its window opened"; }
        ((tenths < 600)) || { kill "$game"; fail "no window within a minute"; }
        sleep 0.1
    done
    sleep 2
    kill -TERM "$game"
    status=0
    wait "$game" || status=$?
    ((status == 0)) || { cat "$scratch/log" >&2; fail "the game ended with status $status"; }
    exit 0
fi

build=$1
self=$(realpath "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/shardvane.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Exec=shardvane' "$entry" || fail "the desktop entry starts something else"
grep -qx 'Icon=shardvane' "$entry" || fail "the desktop entry names another icon"
for size in 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/shardvane.png
    [[ -s $icon ]] || fail "no icon of $size px"
    found=$(python3 -c 'import struct, sys; print(*struct.unpack(">II", open(sys.argv[1], "rb").read(24)[16:]))' "$icon")
    [[ $found == "$size $size" ]] || fail "the ${size}x$size icon is $found"
done
[[ -s $prefix/share/icons/hicolor/scalable/apps/shardvane.svg ]] || fail "no scalable icon"

metainfo=$prefix/share/metainfo/org.shardvane.Shardvane.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream" 2>&1 ||
    { cat "$scratch/appstream" >&2; fail "the metainfo does not validate"; }
grep -q '<launchable type="desktop-id">shardvane.desktop</launchable>' "$metainfo" ||
    fail "the metainfo launches another desktop entry"
version=$("$prefix/bin/shardvane" --version | cut -d' ' -f2)
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lists no release $version"

# The manual reads without a warning and lists every option that --help does.
manual=$prefix/share/man/man6/shardvane.6
[[ -s $manual ]] || fail "no manual page"
groff -man -ww -z "$manual" 2>"$scratch/groff" && [[ ! -s $scratch/groff ]] ||
    { cat "$scratch/groff" >&2; fail "the manual page has faults"; }
text=$(sed 's/\\-/-/g' "$manual")
for option in $("$prefix/bin/shardvane" --help | grep -oE -- '--[a-z]+'); do
    grep -qF -- "$option" <<<"$text" || fail "the manual page lacks $option"
done

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
[[ $(env -i "$prefix/bin/shardvane" --version) == "shardvane "* ]] || fail "--version"

# The game checks every file it ships before it opens its window, so a window means a whole installation. It quits
# cleanly on SIGTERM, as on closing the window, and logs nothing at its default level unless something went wrong.
env -i PATH="$PATH" HOME="$scratch" xvfb-run --auto-servernum --server-args="-screen 0 540x960x24" \
    "$self" --inside "$prefix" "$scratch"
[[ ! -s $scratch/log ]] || { cat "$scratch/log" >&2; fail "the game logged warnings or errors"; }
[[ -s $scratch/save/preferences ]] || fail "the game saved nothing"
echo "the installed game ran from $prefix"
