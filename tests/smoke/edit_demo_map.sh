#!/usr/bin/env bash
# The map editor on a copy of the demo scenario in a real X server, driven by
# xdotool, with screenshots in OUT_FOLDER:
#   tests/smoke/edit_demo_map.sh build/debug [OUT_FOLDER]
# Opens the copy with "シナリオ編集", moves three countries by clicks on the
# map, sets a route, saves, leaves, then opens the copy with "ゲーム開始" and
# shows its title screen, where the moved countries stand where they were
# placed. Run it under xvfb-run or on a desktop of 1024x768 or more.
set -u
bindir="$(readlink -f "$1")"
out="$(readlink -f "${2:-$bindir/edit_demo_map}")"
mkdir -p "$out"
work="$(mktemp -d)"
cp -r "$bindir/scenarios/demo" "$work/demo"
export XDG_RUNTIME_DIR="$(mktemp -d)" XDG_CONFIG_HOME="$(mktemp -d)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

. "$(dirname "$(readlink -f "$0")")/window.sh"
win_start "$out/log.txt" "$bindir" ./harmodan
win_wait_menu

click() {
  win_click "$1" "$2"
  sleep "${3:-0.6}"
}
to() { win_click_to "$1" "$2"; }  # a click that builds another screen
shot() { win_shot "$out/$1.png"; }
open_file() {  # the file dialog: a path typed into its name field
  win_wait_dialog "読み込むシナリオファイル"
  sleep 0.5
  xdotool type --delay 20 "$work/demo/demo.hmd"
  sleep 0.3
  xdotool key Return
  win_wait_dialog_gone "読み込むシナリオファイル"
}
# The map editor's "設定" beside the page's row r (0..9), a map point, a route edit.
pick() { click $((567 + 130 * ($1 / 5) + 25)) $((86 + 22 * ($1 % 5) + 10)); }
on_map() { click $((10 + $1)) $((50 + $2)); }
route_edit() { click $((575 + 42 * ($1 % 5) + 19)) $((398 + 24 * ($1 / 5) + 10)) 0.3; }

click 130 205 0       # シナリオ編集
open_file
win_wait_still        # the editor menu
shot 01_editor_menu
to 130 111            # マップ設定
shot 02_map_editor
pick 0
on_map 250 60         # country 0 to the north
pick 1
on_map 420 250        # country 1 to the east
pick 2
on_map 90 300         # country 2 to the west
shot 03_moved
route_edit 9          # the tenth route slot of country 2: country 0
xdotool key ctrl+a
xdotool type "0"
sleep 0.3
click 625 464 1       # 設定
shot 04_route_set
route_edit 8
xdotool key ctrl+a
xdotool type "abc"
sleep 0.3
click 625 464 1       # 設定: refused, the guide says so
shot 05_route_refused
to 690 26             # メニューに戻る
click 130 501 0       # シナリオ保存
win_wait_dialog "Save complete"
sleep 0.5
import -window root "$out/06_saved.png"
win_close_dialog "Save complete" Return
click 560 26 0        # タイトルに戻る: saved, so no question
win_wait_menu
click 130 95 0        # ゲーム開始
open_file
win_wait_name "*蒼嶺戦記*"
sleep 2               # the title screen's map
shot 07_title_with_moved_countries
win_stop
echo "screenshots in $out"
