#!/usr/bin/env bash
# Start-up time and peak memory of the game against a minimal Qt Widgets program that opens one
# 800 x 600 window, side by side in one run, each on a fresh virtual display (Xvfb).
#   bench/startup_memory.sh [BUILD] [ROUNDS]
# BUILD is a Release build folder (build-rel); ROUNDS (5) rounds alternate the two programs.
# Start-up: from the launch to the first visible window. Peak memory: the peak resident size
# (VmHWM) once the game shows its main menu (the intro clicked away, 4 s to settle), and of the
# minimal program after the same wait. Prints the medians, their ratio and the difference.
# With BEFORE=OTHER_BUILD the game of that build folder is measured in the same rounds too, so a
# change's before and after come from one run.
# Needs Xvfb and xdotool. The game runs silent (SDL's dummy audio driver still decodes).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
rounds=${2:-5}
game=$build/src/varnholt
minimal=$build/bench/minimal_window
before=${BEFORE:+$BEFORE/src/varnholt}
data=${VARNHOLT_DATA:-$build/data}
for program in "$game" "$minimal" ${before:+"$before"}; do
  [ -x "$program" ] || { echo "startup_memory: $program is missing (cmake --build $build --target varnholt minimal_window)" >&2; exit 1; }
done
[ -e "$data/Intro.mp3" ] || { echo "startup_memory: no game data in $data (build the data or set VARNHOLT_DATA)" >&2; exit 1; }
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "startup_memory: needs Xvfb and xdotool" >&2; exit 1; }

work=$(mktemp -d)
display=:$((70 + RANDOM % 9))
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

now_ms() { date +%s%3N; }

# One measurement into started_ms and peak_kb. $1 is "game", "before" or "minimal".
measure() {
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
  local home=$work/home-$RANDOM
  mkdir -p "$home"
  local start
  start=$(now_ms)
  if [ "$1" != minimal ]; then
    local binary=$game
    [ "$1" = before ] && binary=$before
    DISPLAY=$display SDL_AUDIODRIVER=dummy "$binary" --data "$data" --home "$home" >"$work/log" 2>&1 &
  else
    DISPLAY=$display "$minimal" >"$work/log" 2>&1 &
  fi
  app_pid=$!
  until DISPLAY=$display xdotool search --onlyvisible --pid "$app_pid" --name '.' >/dev/null 2>&1; do
    kill -0 "$app_pid" 2>/dev/null || { echo "startup_memory: $1 ended early:" >&2; cat "$work/log" >&2; exit 1; }
    sleep 0.005
  done
  local shown
  shown=$(now_ms)
  # The intro waits for a click; the main menu follows it.
  sleep 1.5
  if [ "$1" != minimal ]; then DISPLAY=$display xdotool mousemove 640 400 click 1; fi
  sleep 4
  local peak
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$app_pid/status")
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  started_ms=$((shown - start))
  peak_kb=$peak
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

for round in $(seq "$rounds"); do
  for program in game minimal ${before:+before}; do
    measure "$program"
    echo "round $round: $program $started_ms ms, $peak_kb kB"
    echo "$started_ms $peak_kb" >>"$work/$program"
  done
done

game_start=$(cut -d' ' -f1 "$work/game" | median)
game_peak=$(cut -d' ' -f2 "$work/game" | median)
minimal_start=$(cut -d' ' -f1 "$work/minimal" | median)
minimal_peak=$(cut -d' ' -f2 "$work/minimal" | median)
report() {
  awk -v name="$1" -v gs="$2" -v ms="$minimal_start" -v gm="$3" -v mm="$minimal_peak" 'BEGIN {
    printf "%s: start to first window %.2f s, minimal %.2f s: %.2fx\n", name, gs / 1000, ms / 1000, gs / ms
    printf "%s: peak memory at the main menu %.0f MB, minimal %.0f MB: %.2fx, +%.0f MB\n", name, gm / 1024, mm / 1024, gm / mm, (gm - mm) / 1024
  }'
}
report game "$game_start" "$game_peak"
if [ -n "$before" ]; then
  report before "$(cut -d' ' -f1 "$work/before" | median)" "$(cut -d' ' -f2 "$work/before" | median)"
fi
