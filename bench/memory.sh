#!/usr/bin/env bash
# The program's resident memory (VmRSS of /proc) in a real X server at the
# player's command menu, with the demo scenario and with the largest
# scenario the format holds (the demo with its other 191 events filled to
# 250 lines of 199-byte texts, about 12 MB, made with hmdtool's text form;
# those events are ending events, which never run on the way). Beside it,
# the number of mappings of the font file, which the program's own text reads
# without mapping it.
#   bench/memory.sh BUILD_DIR
# Run under xvfb-run, or on a desktop when DISPLAY is set. Prints one FIGURE
# line per figure with its goal. MEMORY_DUMPS names a folder for a screenshot
# and the /proc smaps of each screen measured, to see where the memory goes.
set -u
bindir="$(readlink -f "$1")"
demo="$bindir/scenarios/demo"
[ -x "$bindir/harmodan" ] && [ -x "$bindir/hmdtool" ] || { echo "memory: no program or hmdtool in $bindir"; exit 1; }
[ -f "$demo/demo.hmd" ] || { echo "memory: no demo scenario in $demo"; exit 1; }
. "$(dirname "$0")/window_flow.sh"

# The largest scenario, in a copy of the demo's folder (its pictures, music and sounds).
work="$(mktemp -d)"
trap 'rm -rf "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$work"' EXIT
cp -r "$demo" "$work/full"
rm -f "$work/full/demo.hmd"
"$bindir/hmdtool" export-text "$demo/demo.hmd" "$work/full.txt" || exit 1
awk 'BEGIN {
  t = ""; for (i = 0; i < 99; i++) t = t "あ"; t = t "x"  # 199 bytes in Shift-JIS
  for (e = 9; e < 200; e++) {
    printf "event %d name=\"長い物語%03d\" trigger=Ending\n", e, e
    for (l = 1; l < 250; l++) printf "line %d ShowText \"%s\"\n", l, t
  }
}' >>"$work/full.txt"
"$bindir/hmdtool" import-text "$work/full.txt" "$work/full/full.hmd" >/dev/null || exit 1

resident_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
figure() {  # LABEL VALUE UNIT GOAL
  awk -v label="$1" -v v="$2" -v unit="$3" -v goal="$4" 'BEGIN {
    printf "FIGURE %-54s %10.1f %s  (goal <= %g %s) %s\n", label, v, unit, goal, unit, v <= goal ? "ok" : "MISSED" }'
}
# settle: the mouse where nothing reacts to it, the music's first notes played
dumps="${MEMORY_DUMPS:-}"
n=0
settle() {
  xdotool mousemove --window "$win" 790 590
  sleep 3
  n=$((n + 1))
  if [ -n "$dumps" ]; then
    import -window root "$dumps/memory_$n.png"
    cp "/proc/$pid/smaps" "$dumps/memory_$n.smaps"
  fi
}

start_program "$bindir"
sleep 4  # the title fade
settle
echo "NOTE   resident memory at the main menu: $(resident_mib) MiB"
open_scenario "$demo/demo.hmd"
play_to_command_menu
settle
figure "Resident memory, command menu of the demo" "$(resident_mib)" MiB 90
fonts=$(awk '$6 ~ /ipag\.ttf$/ && $3 == "00000000"' "/proc/$pid/maps" | wc -l)
figure "Mappings of the font file, command menu" "$fonts" "" 1
stop_program

start_program "$bindir"
sleep 4
open_scenario "$work/full/full.hmd"
play_to_command_menu
settle
figure "Resident memory, command menu of a 12 MB scenario" "$(resident_mib)" MiB 90
stop_program
exit 0
