# Sourced by the benchmark scripts that drive the real window: the program
# started in a fresh settings and runtime folder, clicks at screen pixels,
# the choice panel's slots, and the way from the main menu to the player's
# command menu of a scenario that plays as the demo does.
#   start_program BINDIR     sets pid and win (exits when no window comes)
#   open_scenario PATH       ゲーム開始 and the path typed into the file dialog
#   play_to_command_menu     from the title menu to the command menu
#   stop_program
export XDG_RUNTIME_DIR="$(mktemp -d)" XDG_CONFIG_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"' EXIT

start_program() {
  (cd "$1" && exec ./harmodan >"$XDG_RUNTIME_DIR/log.txt" 2>&1) &
  pid=$!
  win=""
  for _ in $(seq 1 100); do
    win=$(xdotool search --name "Version.1.05" 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || { echo "no window"; cat "$XDG_RUNTIME_DIR/log.txt"; kill $pid; exit 1; }
}

click() {
  xdotool mousemove --window "$win" "$1" "$2" click 1
  sleep "${3:-0.8}"
}
slot() { click $((515 + 140 * ($1 % 2) + 70)) $((305 + 50 * ($1 / 2) + 25)) "${2:-0.8}"; }

open_scenario() {
  click 130 95 2  # ゲーム開始: the file dialog opens in the working folder
  xdotool type --delay 30 "$1"
  sleep 0.3
  xdotool key Return
  sleep 5
}

# 初めから, 緋ノ宮's great king, 決定, 普通, no CPU battles shown; the opening's
# roll and pictures, its OK clicks and the fade back to the map.
play_to_command_menu() {
  slot 0
  click 42 120
  slot 0
  slot 1
  slot 1 1.5
  sleep 17
  slot 0 1
  slot 0 2
  slot 0 2  # それではゲームスタートです。
  sleep 2
}

stop_program() {
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
}
