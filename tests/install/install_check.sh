#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix (an installed tree must not depend on
# where it was installed nor on the build tree), and checks it as a player's desktop sees it: the
# layout, the data (complete, and nothing but game files), the desktop entries, the AppStream
# metadata, the manual pages, the icons, and the installed game reaching its main menu under a
# virtual display with every picture found.
#
#   install_check.sh BUILD_DIR ASSET_CHECK ASSET_LIST
set -euo pipefail
build=$1 asset_check=$2 asset_list=$3

work=$(mktemp -d)
game_pid= display_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/installed" > "$work/install.log" 2>&1 ||
  { tail -n 20 "$work/install.log"; fail "cmake --install failed"; }
mv "$work/installed" "$work/p"
p=$work/p

# The layout: every program in games/ (nothing in bin/), and the documents of both packages.
for file in games/varnholt games/varnholtcfg games/varnholt-editor games/varnholt-scenario games/varnholt-sim \
            share/applications/varnholt.desktop share/applications/varnholt-editor.desktop share/icons/hicolor/scalable/apps/varnholt.svg \
            share/doc/varnholt/README.md share/doc/varnholt/CREDITS.md \
            share/doc/varnholt/copyright share/doc/varnholt/changelog.Debian.gz \
            share/doc/varnholt-data/copyright share/doc/varnholt-data/changelog.Debian.gz; do
  [ -e "$p/$file" ] || fail "$file is not installed"
done
[ ! -e "$p/bin" ] || fail "bin/ is installed: $(ls "$p/bin")"

# The copyright file is machine-readable (Debian copyright format 1.0) and names the licences of the
# code, the icons and the soundfont; the changelog's newest entry is this version.
head -n 1 "$p/share/doc/varnholt/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "the copyright file is not in the Debian copyright format"
for licence in 'License: GPL-2+' 'License: CC-BY-3.0' 'TimGM6mb'; do
  grep -q "$licence" "$p/share/doc/varnholt/copyright" || fail "the copyright file does not name $licence"
done
changelog_version=$(gzip -dc "$p/share/doc/varnholt/changelog.Debian.gz" | sed -n '1s/^varnholt (\([^)-]*\)-[^)]*).*/\1/p')

# The data: everything the game names, and nothing that is not game data.
others=$(find "$p/share/varnholt" -mindepth 1 \( -type d -o -name '.*' -o \
           ! -regex '.*\.\(jpg\|bmp\|png\|mp3\|wav\|mod\|map\|mon\|itm\)' \) -print)
[ -z "$others" ] || fail "not game data in share/varnholt: $(echo "$others" | head -n 5)"
QT_QPA_PLATFORM=offscreen "$asset_check" "$asset_list" "$p/share/varnholt" > "$work/assets.log" 2>&1 ||
  { grep -v '^checking' "$work/assets.log" | head -n 20; fail "the installed data is incomplete"; }

# Desktop entries: valid, and what they start and show is installed.
for entry in "$p"/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") is not a valid desktop entry"
  for program in $(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry"); do
    [ -x "$p/games/$program" ] || fail "$(basename "$entry") starts $program, which is not installed"
  done
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -e "$p/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$(basename "$entry") shows the icon $icon, which is not installed"
done

# AppStream metadata: valid, and its newest release is the programs' version.
metainfo=$(ls "$p"/share/metainfo/*.metainfo.xml)
appstreamcli validate --pedantic --no-net "$metainfo" > "$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "$(basename "$metainfo") does not validate"; }
version=$("$p/games/varnholt" --version)
[ "$version" = "$("$p/games/varnholtcfg" --version | sed 's/^varnholtcfg/varnholt/')" ] || fail "the programs differ in version"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "varnholt $release" = "$version" ] || fail "the newest release in the metadata is $release, the programs say \"$version\""
[ "varnholt $changelog_version" = "$version" ] || fail "the changelog's newest version is $changelog_version, the programs say \"$version\""

# Manual pages: one for every program, gzipped without a name or time stamp (gzip -n: the flags
# byte has no name and the time is 0), each rendering without a warning.
for program in "$p"/games/*; do
  ls "$p"/share/man/man*/"$(basename "$program")".[16].gz > /dev/null 2>&1 || fail "$(basename "$program") has no manual page"
done
for page in "$p"/share/man/man*/*; do
  read -r m1 m2 _ flags t1 t2 t3 t4 < <(od -An -tu1 -N8 "$page")
  [ "$m1 $m2" = "31 139" ] || fail "$(basename "$page") is not gzipped"
  (( (flags & 8) == 0 && t1 + t2 + t3 + t4 == 0 )) || fail "$(basename "$page") keeps a name or time stamp (gzip -n)"
  warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 > /dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

# Icons: each PNG has the size its folder names (the width and height in its header).
for icon in "$p"/share/icons/hicolor/*x*/apps/varnholt.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
  size="$(( (w1 << 24) + (w2 << 16) + (w3 << 8) + w4 ))x$(( (h1 << 24) + (h2 << 16) + (h3 << 8) + h4 ))"
  [ "$size" = "$folder" ] || fail "$icon is $size"
done

# The installed game on a virtual display, with nothing pointing at the build tree: it must find
# its data beside itself, show the intro (a click ends it) and reach the main menu.
command -v Xvfb > /dev/null && command -v xdotool > /dev/null || fail "Xvfb and xdotool are needed (scripts/setup)"
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 &
display_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
mkdir "$work/home" && mkdir -m 700 "$work/runtime"
env -u QT_QPA_PLATFORM -u VARNHOLT_DATA -u VARNHOLT_HOME -u XDG_DATA_HOME -u VARNHOLT_SCALE \
  HOME="$work/home" XDG_DATA_DIRS="$work/nowhere" XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy \
  QT_LOGGING_RULES="varnholt.start.info=true;varnholt.screens.info=true" \
  "$p/games/varnholt" > "$work/game.out" 2> "$work/game.err" &
game_pid=$!

wait_for() {  # a line of the game's log, for up to 90 seconds
  for _ in $(seq 900); do
    grep -q "$1" "$work/game.err" && return 0
    kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.err"; fail "the game ended before \"$1\""; }
    sleep 0.1
  done
  cat "$work/game.err"
  fail "no \"$1\" within 90 seconds"
}
wait_for "IntroScreen shown"
sleep 1
xdotool mousemove 640 400 click 1
wait_for "MainMenuScreen shown"
grep -q "data folder $p/share/varnholt," "$work/game.err" ||
  { cat "$work/game.err"; fail "the game did not read its data from $p/share/varnholt"; }
if grep -v '^varnholt\.\(start\|screens\): ' "$work/game.err" | grep -q .; then
  cat "$work/game.err"
  fail "the game reported problems on its way to the main menu"
fi
echo "install check: passed ($version, $(find "$p" -type f | wc -l) files)"
