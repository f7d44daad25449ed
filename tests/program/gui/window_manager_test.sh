#!/usr/bin/env bash
# What a window manager decides, checked in a real window under openbox with real key presses: the
# keys that work everywhere (F11 and Alt+Enter for full screen, M for the sound, F12 for a
# screenshot) work on the main menu, on the campaign map and while a dialog is open over it; the
# windows fit the screen, frames included; each screen opened from the options (save/load, the
# hidden corner's question, the question of "Exit to main menu") opens above it.
#
#   window_manager_test.sh GAME
set -euo pipefail
game=$1

work=$(mktemp -d)
display_pid= wm_pid= game_pid=
stop_game() {
  if [ -n "$game_pid" ]; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  game_pid=
}
cleanup() {
  stop_game
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "window manager test: $*" >&2
  [ -f "$work/game.err" ] && tail -n 30 "$work/game.err" >&2
  exit 1
}
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" > /dev/null || fail "$tool is needed (scripts/setup)"
done

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 &
display_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable > /dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

start_game() {  # arguments for the game
  rm -rf "$work/home" && mkdir -p "$work/home"
  : > "$work/game.err"
  rm -rf "$work/desk" && mkdir -p "$work/desk"
  env -u QT_QPA_PLATFORM -u VARNHOLT_SCALE -u QT_SCALE_FACTOR -u XDG_PICTURES_DIR SDL_AUDIODRIVER=dummy \
    HOME="$work/desk" XDG_CONFIG_HOME="$work/desk/.config" XDG_RUNTIME_DIR="$work/desk" \
    QT_LOGGING_RULES="varnholt.screens.info=true;varnholt.keys.info=true" \
    "$game" --home "$work/home" --windowed --seed 1 "$@" > /dev/null 2> "$work/game.err" &
  game_pid=$!
}
shown_count() { grep -c "$1" "$work/game.err" || true; }
wait_for() {  # a line of the game's log (at least COUNT of them), for up to 60 seconds
  local count=${2:-1}
  for _ in $(seq 600); do
    [ "$(shown_count "$1")" -ge "$count" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before \"$1\""
    sleep 0.1
  done
  fail "no \"$1\" within 60 seconds"
}
# The window on top of all the program's windows, and its role (the screen's name).
top_window() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | tail -n 1; }
role_of() { xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p'; }
window_with_role() {
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g'); do
    [ "$(role_of "$w")" = "$1" ] && { echo "$w"; return 0; }
  done
  return 1
}
expect_on_top() {  # the screen's window is above every other window of the program
  local role
  for _ in $(seq 30); do
    role=$(role_of "$(top_window)")
    [ "$role" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$1 opened under $role"
}
click_in() {  # a click at a point of a screen's own coordinates
  local w x y
  w=$(window_with_role "$1") || fail "no window of $1"
  eval "$(xdotool getwindowgeometry --shell "$w")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}
background_full_screen() { xprop -id "$(window_with_role BackgroundWindow)" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
# Every window of the program, its frame included, lies on the screen.
expect_on_screen() {  # where
  local w width height x y ww wh left right top bottom
  read -r width height < <(xdotool getdisplaygeometry)
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g'); do
    read -r x y ww wh < <(xwininfo -id "$w" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                                    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
    read -r left right top bottom < <(xprop -id "$w" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g; /not found/s/.*/0 0 0 0/')
    x=$((x - left)) y=$((y - top)) ww=$((ww + left + right)) wh=$((wh + top + bottom))
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + ww)) -gt "$width" ] || [ $((y + wh)) -gt "$height" ]; then
      fail "$(role_of "$w") on $1 lies off the ${width}x${height} screen: ${ww}x${wh} at $x,$y with its frame"
    fi
  done
}
settings_full_screen() { grep -q '^fullscreen=true' "$work/home/settings.ini" 2>/dev/null; }

# F11 and Alt+Enter switch full screen and are remembered; M switches the sound off and on again.
check_everywhere_keys() {  # where
  local on off muted unmuted
  on=$(shown_count 'varnholt.keys: full screen$') off=$(shown_count 'varnholt.keys: window$')
  muted=$(shown_count 'sound off') unmuted=$(shown_count 'sound on')
  xdotool key F11
  wait_for 'varnholt.keys: full screen$' $((on + 1))
  for _ in $(seq 50); do background_full_screen && break; sleep 0.1; done
  background_full_screen || fail "F11 on $1 did not put the window in full screen"
  settings_full_screen || fail "F11 on $1 did not remember full screen in settings.ini"
  xdotool key alt+Return
  wait_for 'varnholt.keys: window$' $((off + 1))
  for _ in $(seq 50); do background_full_screen || break; sleep 0.1; done
  background_full_screen && fail "Alt+Enter on $1 did not leave full screen"
  settings_full_screen && fail "Alt+Enter on $1 did not remember the window in settings.ini"
  xdotool key m
  wait_for 'sound off' $((muted + 1))
  xdotool key m
  wait_for 'sound on' $((unmuted + 1))
}

# The main menu, after the intro, at the scale the game chooses for a window on this screen: the
# window and its frame fit the screen; full screen and back leave it so.
start_game
wait_for "IntroScreen shown"
sleep 1
xdotool mousemove 640 400 click 1
wait_for "MainMenuScreen shown"
sleep 1
expect_on_screen "the main menu"
check_everywhere_keys "the main menu"
sleep 1
expect_on_screen "the main menu after full screen"
stop_game

# The campaign map, and the options over it (at scale 1: the clicks below are the screens' own points).
start_game --scenario dragonhoard --scale 1
wait_for "ThemeIntroScreen shown"  # the scenario's rules; Enter goes on
for _ in $(seq 10); do
  grep -q "CampaignScreen shown" "$work/game.err" && break
  sleep 1
  xdotool key Return
done
wait_for "CampaignScreen shown"
sleep 2
check_everywhere_keys "the campaign map"
# F12 saves the window as a PNG in the pictures folder, the size of the window.
xdotool key F12
wait_for 'varnholt.keys: screenshot '
shot=$(sed -n 's/.*varnholt.keys: screenshot //p' "$work/game.err" | tail -n 1)
case "$shot" in "$work/desk/Pictures/Varnholt/"*.png) ;; *) fail "the screenshot went to $shot" ;; esac
[ -s "$shot" ] || fail "the screenshot $shot is empty"
shot_size=$(identify -format '%wx%h' "$shot")
window_size=$(xwininfo -id "$(window_with_role BackgroundWindow)" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$shot_size" = "$window_size" ] || fail "the screenshot is $shot_size, the window $window_size"

xdotool key o
wait_for "OptionsScreen shown"
expect_on_top OptionsScreen
check_everywhere_keys "the options"

questions=$(shown_count "QuestionMessage shown")
click_in OptionsScreen 4 4  # the hidden corner asks about the cheats
wait_for "QuestionMessage shown" $((questions + 1))
expect_on_top QuestionMessage
xdotool key 2  # "No"
expect_on_top OptionsScreen

asked=$(grep -c ' shown$' "$work/game.err")
click_in OptionsScreen 190 202  # "Exit to main menu" asks first
for _ in $(seq 100); do [ "$(grep -c ' shown$' "$work/game.err")" -gt "$asked" ] && break; sleep 0.1; done
question=$(grep ' shown$' "$work/game.err" | tail -n 1 | sed 's/.*: \(.*\) shown$/\1/')
[ "$question" != OptionsScreen ] || fail "\"Exit to main menu\" asked nothing"
expect_on_top "$question"
xdotool key 2  # "No"
expect_on_top OptionsScreen

click_in OptionsScreen 190 148  # "Save/Load game"
wait_for "SaveLoadScreen shown"
expect_on_top SaveLoadScreen
xdotool key Escape  # back to the game: the options close with it
expect_on_top CampaignScreen
stop_game
echo "window manager test: passed"
