#!/usr/bin/env bash
# The character and country forms on a copy of the demo scenario in a real X
# server, driven by xdotool, with screenshots in OUT_FOLDER:
#   tests/smoke/edit_demo_forms.sh build/debug [OUT_FOLDER]
# Run it under xvfb-run or on a desktop of 1024x768 or more.
set -u
bindir="$(readlink -f "$1")"
out="$(readlink -f "${2:-$bindir/edit_demo_forms}")"
mkdir -p "$out"
work="$(mktemp -d)"
cp -r "$bindir/scenarios/demo" "$work/demo"
export XDG_RUNTIME_DIR="$(mktemp -d)" XDG_CONFIG_HOME="$(mktemp -d)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

. "$(dirname "$(readlink -f "$0")")/window.sh"
win_start "$out/log.txt" "$bindir" ./harmodan
win_wait_menu

# A click that builds another screen, or one within a screen (then a pause).
to() { win_click_to "$1" "$2"; }
click() {
  win_click "$1" "$2"
  sleep "${3:-0.6}"
}
shot() { win_shot "$out/$1.png"; }

click 130 205 0      # シナリオ編集
win_wait_dialog "読み込むシナリオファイル"
sleep 0.5
xdotool type --delay 20 "$work/demo/demo.hmd"
sleep 0.3
xdotool key Return
win_wait_dialog_gone "読み込むシナリオファイル"
win_wait_still      # the editor menu
to 130 87           # キャラ設定
to 100 110          # the third character of the list
shot 01_characters
to 552 282          # 画像: the face picker
shot 02_face_picker
to 52 145           # the first face's 読込
to 712 310          # ランダム
shot 03_characters_after
to 690 26           # メニューに戻る
to 130 135          # 国データ設定
to 100 98           # the second country
shot 04_countries
to 690 26           # メニューに戻る
to 130 159          # ゲーム設定編集
to 595 93           # 大王死亡時: そのまま
shot 05_settings
to 690 26
to 130 183          # 各種パラメータ最大値設定
shot 06_maxima
to 690 574
to 130 207          # 各種名称設定
shot 07_names
to 690 26
to 130 379          # 各種計算式設定
shot 08_formulas_battle
to 480 26           # 内政関係を編集
shot 09_formulas_domestic
to 690 26
to 130 403          # CPU思考(強い)の設定
shot 10_cpu_menu
to 270 84           # 非安全国の場合の思考を編集
to 500 250          # the toggle
shot 11_cpu_unsafe
to 690 574          # 戻る: the CPU menu
to 270 124          # 安全国で隣接国に非安全自領土がある場合の最優先思考を編集
shot 12_cpu_safe_front
to 690 574
to 270 164          # 安全国で隣接国に非安全自領土がない場合の最優先思考を編集
shot 13_cpu_safe_inland
to 690 574
to 270 204          # 安全国の場合の共通思考を編集
shot 14_cpu_common
to 690 574
to 270 244          # 外交についての思考を編集
shot 15_cpu_diplomacy
to 690 574
to 690 26           # メニューに戻る
# A name with a character Shift-JIS cannot hold: the message says which, the
# field keeps it, the list keeps the stored name.
to 130 87           # キャラ設定
to 100 110
xdotool key End
xdotool type --delay 100 "😀"
win_wait_dialog "Error"
sleep 0.5
import -window root "$out/16_unstorable_name.png"
win_close_dialog "Error" Return
win_stop
echo "screenshots in $out"
