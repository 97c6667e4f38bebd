#!/usr/bin/env bash
# The program's own processor use while it waits for the user, measured from
# /proc over 20 s (user + system time) in a real X server: at the main menu,
# at the title menu of the demo scenario and at the player's command menu
# with the acting country pulsing. The goal is on the main thread (the main
# loop with its steps, presents and window events); the whole process, which
# adds the music synthesised on the sound threads, and the X server are
# printed beside it.
#   bench/idle_cpu.sh BUILD_DIR [SECONDS]
# Run under xvfb-run, or on a desktop when DISPLAY is set. Prints one FIGURE
# line per screen with its goal.
set -u
bindir="$(readlink -f "$1")"
seconds="${2:-20}"
demo="$bindir/scenarios/demo"
[ -x "$bindir/harmodan" ] || { echo "idle_cpu: no program in $bindir"; exit 1; }
[ -f "$demo/demo.hmd" ] || { echo "idle_cpu: no demo scenario in $demo"; exit 1; }
. "$(dirname "$0")/window_flow.sh"
ticks=$(getconf CLK_TCK)

start_program "$bindir"
# Clock ticks of user and system time of a process (fields 14 and 15 of stat;
# the name in field 2 has no spaces here).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
xserver=$(pgrep -n Xvfb || true)
shots="${IDLE_SHOTS:-}"  # a folder for a screenshot of each screen measured
n=0
# measure LABEL GOAL: the share of one core over the interval, the program's own.
measure() {
  xdotool mousemove --window "$win" 790 590  # the mouse rests where nothing reacts to it
  sleep 1
  n=$((n + 1))
  [ -n "$shots" ] && import -window root "$shots/idle_$n.png"
  local p0 x0 p1 x1 t0 t1 m0 m1
  p0=$(cpu_ticks $pid)
  m0=$(cpu_ticks "$pid/task/$pid")
  x0=$( [ -n "$xserver" ] && cpu_ticks "$xserver" || echo 0)
  t0=$(date +%s%N)
  sleep "$seconds"
  p1=$(cpu_ticks $pid)
  m1=$(cpu_ticks "$pid/task/$pid")
  x1=$( [ -n "$xserver" ] && cpu_ticks "$xserver" || echo 0)
  t1=$(date +%s%N)
  awk -v m=$((m1 - m0)) -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) -v hz="$ticks" -v label="$1" -v goal="$2" 'BEGIN {
    share = 100 * (m / hz) / (t / 1e9); whole = 100 * (p / hz) / (t / 1e9); xs = 100 * (x / hz) / (t / 1e9);
    printf "FIGURE %-54s %10.2f %%  (whole process %.2f %%, X server %.2f %%)  (goal <= %g %%) %s\n", label, share,
           whole, xs, goal, share <= goal ? "ok" : "MISSED" }'
}

sleep 4  # the title fade
measure "Idle CPU, main thread, main menu, ${seconds} s" 1

open_scenario "$demo/demo.hmd"
measure "Idle CPU, main thread, title menu of the demo, ${seconds} s" 1

play_to_command_menu
measure "Idle CPU, main thread, command menu with the pulse, ${seconds} s" 2

stop_program
exit 0
