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
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
echo "screenshots in $out"
