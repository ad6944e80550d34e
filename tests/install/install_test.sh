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
grep -qx 'Exec=shardvane' "$entry" || fail "the desktop entry starts something else"
grep -qx 'Icon=shardvane' "$entry" || fail "the desktop entry names another icon"
for icon in 48x48/apps/shardvane.png 256x256/apps/shardvane.png scalable/apps/shardvane.svg; do
    [[ -s $prefix/share/icons/hicolor/$icon ]] || fail "no icon $icon"
done
size=$(python3 -c 'import struct, sys; print(*struct.unpack(">II", open(sys.argv[1], "rb").read(24)[16:]))' \
    "$prefix/share/icons/hicolor/48x48/apps/shardvane.png")
[[ $size == "48 48" ]] || fail "the 48x48 icon is $size"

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
