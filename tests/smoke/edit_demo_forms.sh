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

(cd "$bindir" && exec ./harmodan >"$out/log.txt" 2>&1) &
pid=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --name "Version.1.05" 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || { echo "FAIL: no window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$win")"
wx=$X wy=$Y
sleep 4

click() {
  xdotool mousemove --window "$win" "$1" "$2"
  sleep 0.15
  xdotool click 1
  sleep "${3:-0.6}"
}
shot() { import -window root -crop "800x600+$wx+$wy" +repage "$out/$1.png"; }

click 130 205  # シナリオ編集
sleep 2
xdotool type --delay 20 "$work/demo/demo.hmd"
sleep 0.3
xdotool key Return
sleep 5
click 130 87 2      # キャラ設定
click 100 110 1     # the third character of the list
shot 01_characters
click 552 282 1.5   # 画像: the face picker
shot 02_face_picker
click 52 145 1.5    # the first face's 読込
click 712 310 0.6   # ランダム
shot 03_characters_after
click 690 26 1.5    # メニューに戻る
click 130 135 2     # 国データ設定
click 100 98 1      # the second country
shot 04_countries
click 690 26 1.5    # メニューに戻る
click 130 159 2     # ゲーム設定編集
click 595 93 0.6    # 大王死亡時: そのまま
shot 05_settings
click 690 26 1.5
click 130 183 2     # 各種パラメータ最大値設定
shot 06_maxima
click 690 574 1.5
click 130 207 2     # 各種名称設定
shot 07_names
click 690 26 1.5
click 130 379 2     # 各種計算式設定
shot 08_formulas_battle
click 480 26 1.5    # 内政関係を編集
shot 09_formulas_domestic
click 690 26 1.5
click 130 403 2     # CPU思考(強い)の設定
shot 10_cpu_menu
click 270 84 1.5    # 非安全国の場合の思考を編集
click 500 250 0.6   # the toggle
shot 11_cpu_unsafe
click 690 574 1.5
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
echo "screenshots in $out"
