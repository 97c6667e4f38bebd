#!/usr/bin/env bash
# A person's play-through of the demo scenario in a real X server, driven by
# xdotool, with screenshots of its moments in OUT_FOLDER:
#   tests/smoke/play_demo.sh build/release [OUT_FOLDER]
# Three sessions from the main menu's "ゲーム開始": a new game with the
# great-king choice, a save and a transport with its amounts; a new game with
# an invasion fought day by day; and a late game loaded from "続きから" that
# reaches unification. Run it under xvfb-run or on a desktop of 1024x768 or more.
set -u
bindir="$(readlink -f "$1")"
out="$(readlink -f "${2:-$bindir/play_demo}")"
mkdir -p "$out"
demo="$bindir/scenarios/demo"
export XDG_RUNTIME_DIR="$(mktemp -d)" XDG_CONFIG_HOME="$(mktemp -d)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

. "$(dirname "$(readlink -f "$0")")/window.sh"
start() {
  win_start "$out/log.txt" "$bindir" ./harmodan
  win_wait_menu  # the title fade before the menu
}
stop() { win_stop; }
# A plain click, press and release at once, as a quick hand or a tap gives it.
click() {
  win_click "$1" "$2"
  sleep "${3:-0.6}"
}
slot() { click $((515 + 140 * ($1 % 2) + 70)) $((305 + 50 * ($1 / 2) + 25)) "${2:-0.6}"; }
# A country's icon by its map position (the icon's middle).
country() { click $((5 + $1)) $((5 + $2)) "${3:-0.8}"; }
shot() { import -window root -crop "800x600+$wx+$wy" +repage "$out/$1.png"; }
hover() {
  xdotool mousemove --window "$win" "$1" "$2"
  sleep 0.6
}
open_demo() {
  click 130 95 0  # ゲーム開始: the file dialog opens in the scenarios folder
  win_wait_dialog "読み込むシナリオファイル"
  sleep 0.5
  xdotool type --delay 30 "demo/demo.hmd"
  sleep 0.3
  xdotool key Return
  win_wait_name "*蒼嶺戦記*"
  sleep 2  # the title screen's map
}
# 初めから, 緋ノ宮's great king, 普通, battles between CPUs not shown, the opening.
new_game() {
  slot 0
  hover 42 120
  shot 02_great_king_choice
  click 42 120 0.8
  shot 03_great_king_confirmation
  slot 0
  slot 1
  slot 1
  sleep 17  # the opening's roll and its crossfades to the pictures
  for _ in 1 2 3; do slot 0 2; done  # its three texts (the fade back to the map before the last)
  sleep 1
}
press_return() {  # closes the message box with that caption
  win_wait_dialog "$1"
  win_close_dialog "$1" Return
}

# ---- session 1: title menu, great king, command menu, save, transport
start
open_demo
shot 01_title_menu
new_game
hover 300 560
shot 04_command_menu
slot 5                # 機能
slot 0                # セーブ
slot 1                # ファイル２
shot 05_save_list
press_return "Save complete"
slot 5                # 戻る: the command menu
slot 0                # 政治
slot 2                # 移動・輸送
country 70 213        # 砂州
click 650 330         # gold: half
click 660 430         # soldiers: half
shot 06_transport_amounts
slot 6                # 数量決定
slot 1                # 配置交換
shot 07_transport_confirmation
slot 0                # 実行
shot 08_transport_done
stop

# ---- session 2: an invasion of 赤城 fought day by day
start
open_demo
new_game
slot 1                # 軍事
slot 0                # 侵攻
country 150 80        # 赤城
shot 09_invasion_food
slot 0                # 実行
slot 0 1.5            # the announcement's 確認
shot 10_battle_day_1
slot 0                # 戦闘
shot 11_battle_day_2
for day in $(seq 3 11); do  # fight on; one of these shows the outcome
  slot 0 0.5
  shot "12_battle_step_$day"
done
stop

# ---- session 3: a late game (one great king owns every country but the
# ending has not run) loaded from 続きから, then the ending
mkdir -p "$demo/Save"
"$bindir/hmdtool" simulate "$demo/demo.hmd" --cpu-level 2 --months 1200 --seed 3 --save "$out/late.sav" >/dev/null
python3 - "$out/late.sav" "$demo/Save/0demo.hmd" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], 'rb').read())
countries = 1076126
owner = struct.unpack_from('<I', data, countries + 80)[0]  # country 0's great king
struct.pack_into('<I', data, 1, owner)                     # played by a person
open(sys.argv[2], 'wb').write(data)
PY
start
open_demo
slot 1                # 続きから
slot 0                # ファイル１
press_return "Load complete"
sleep 1
shot 13_ending_1
for i in 2 3; do
  slot 0 1
  shot "13_ending_$i"
done
stop
rm -f "$demo/Save/0demo.hmd" "$demo/Save/1demo.hmd"
echo "screenshots in $out"
