#!/usr/bin/env bash
# The event line dialogs of 変数操作, 演出 and キャラパラ変化 on a copy of the
# demo scenario in a real X server, driven by xdotool, with screenshots in
# OUT_FOLDER (lines built in the demo's empty event 9):
#   tests/smoke/edit_event_values.sh build/debug [OUT_FOLDER]
# Run it under xvfb-run or on a desktop of 1024x768 or more.
set -u
bindir="$(readlink -f "$1")"
out="$(readlink -f "${2:-$bindir/edit_event_values}")"
mkdir -p "$out"
work="$(mktemp -d)"
cp -r "$bindir/scenarios/demo" "$work/demo"
export XDG_RUNTIME_DIR="$(mktemp -d)" XDG_CONFIG_HOME="$(mktemp -d)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

(cd "$bindir" && exec ./harmodan --edit "$work/demo/demo.hmd" >"$out/log.txt" 2>&1) &
pid=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --name "Version.1.05" 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || { echo "FAIL: no window"; kill "$pid" 2>/dev/null; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$win")"
wx=$X wy=$Y
sleep 8

click() {
  xdotool mousemove --window "$win" "$1" "$2"
  sleep 0.15
  xdotool click 1
  sleep "${3:-0.8}"
}
typein() {  # click into a field, replace its text
  click "$1" "$2" 0.3
  xdotool key ctrl+a
  xdotool type --delay 30 "$3"
  sleep 0.3
}
shot() { import -window root -crop "800x600+$wx+$wy" +repage "$out/$1.png"; }
# A new line on row n (1..) of the line editor: the row, "編集", the kind button.
newline() {
  click 100 $((112 + 18 * $1))
  click 347 345
  click "$2" "$3" 1.5
}

click 130 427 2     # イベント設定
click 100 239       # event 009
click 470 157 2     # 編集
# 変数操作: a game variable by its id, the three pages, a slider
newline 1 80 400
shot 01_variable_target
typein 213 510 12
click 100 535 1.5   # 上記IDのゲーム変数
shot 02_variable_page1
click 337 535 1.5   # その他
shot 03_variable_page2
click 644 535 1.5   # その他
click 399 485       # イベント変数-2 of the variable's id
shot 04_variable_page3
click 677 535 1.5   # その他: page 1 again
click 402 510 1.5   # ユーザー指定値代入
typein 130 485 "兵の数"
click 282 485 1.5   # 決定
typein 108 485 100
typein 108 510 10
shot 05_variable_slider
click 554 535 2     # 決定: stored with 10 and 100 swapped
# 演出: text, image, BGM, roll
newline 2 185 400
shot 10_staging_kinds
click 77 485 1.5    # 文章表示
typein 405 485 "Hello"
click 199 510       # 中央
click 494 510       # 文字枠: 有り
typein 289 535 ff0000
shot 11_staging_text
click 391 535 2     # 決定
newline 3 185 400
click 677 485 1.5   # 画像操作
typein 120 485 2
typein 276 485 5
click 410 510       # 右下
shot 12_staging_image
click 102 535 1.5   # 表示画像表示
shot 13_staging_drawing
click 102 485 2     # 通常描画
newline 4 185 400
click 377 485 1.5   # BGM操作
typein 76 485 70
click 406 485 1.5   # テスト: the id is clamped to 50 in the field, and a box says so
shot 14_staging_bgm
xdotool key Return  # the box closed
sleep 0.8
click 206 485 2     # 再生
newline 5 185 400
click 177 485 1.5   # ロール文章
typein 405 485 "The End"
shot 15_staging_roll
click 77 535 1.5    # 末端文章
shot 16_staging_roll_settings
click 252 510 2     # 背景そのままで開始
# キャラパラ変化: a change by a game variable's value
newline 6 395 400
typein 156 485 5
shot 20_character_target
click 177 510 1.5   # 戦闘力
shot 21_character_method
click 377 510 1.5   # 変数値上昇
shot 22_character_variable
typein 76 510 12
click 158 510 2     # ゲーム変数代入
shot 30_lines
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
echo "screenshots in $out"
