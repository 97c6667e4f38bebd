#!/usr/bin/env bash
# The recovery question in a real X server: a copy of the demo with a
# recovery file beside it (country 0 renamed, as an editor killed after its
# last two-minute write leaves it), opened with シナリオ編集; はい restores the
# renamed country, and leaving the editor with タイトルに戻る (いいえ to the
# unsaved-changes question) removes the file. Screenshots in OUT_FOLDER:
#   tests/smoke/recovery_demo.sh build/debug [OUT_FOLDER]
# Run it under xvfb-run or on a desktop of 1024x768 or more.
set -u
bindir="$(readlink -f "$1")"
out="$(readlink -f "${2:-$bindir/recovery_demo}")"
mkdir -p "$out"
work="$(mktemp -d)"
cp -r "$bindir/scenarios/demo" "$work/demo"
"$bindir/hmdtool" export-text "$work/demo/demo.hmd" "$work/demo.txt" >/dev/null
sed -i 's/^country 0 name="[^"]*"/country 0 name="RECOVERED"/' "$work/demo.txt"
"$bindir/hmdtool" import-text "$work/demo.txt" "$work/demo/demo.hmd.recovery" >/dev/null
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
shotall() { import -window root "$out/$1.png"; }

click 130 205  # シナリオ編集
sleep 2
xdotool type --delay 20 "$work/demo/demo.hmd"
sleep 0.3
xdotool key Return
sleep 5
shotall 01_question
xdotool key Return  # はい (the question's default button)
sleep 2
click 130 135 2  # 国データ設定
click 100 77 1   # the first country
shot 02_restored
[ -f "$work/demo/demo.hmd.recovery" ] && echo "recovery file kept while editing" || echo "FAIL: recovery file gone too early"
click 690 26 1.5  # メニューに戻る
click 560 26 2    # タイトルに戻る: asks about the unsaved changes
shotall 03_unsaved_question
xdotool key Tab key Return  # いいえ
sleep 2
shot 04_main_menu
[ -f "$work/demo/demo.hmd.recovery" ] && echo "FAIL: recovery file left after leaving" || echo "recovery file removed"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
echo "screenshots in $out"
