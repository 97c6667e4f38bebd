#!/usr/bin/env bash
# テストプレイ from the editor on a copy of the demo scenario in a real X
# server, driven by xdotool, with screenshots in OUT_FOLDER: a country renamed,
# the test play's title and great-king choice, back to the editor with
# "タイトル", the renamed country still in the form; then the two edits made
# before the test play undone with 元に戻す twice and one redone with
# やり直し, and the demo's folder unchanged.
#   tests/smoke/test_play_demo.sh build/debug [OUT_FOLDER]
# Run it under xvfb-run or on a desktop of 1024x768 or more.
set -u
bindir="$(readlink -f "$1")"
out="$(readlink -f "${2:-$bindir/test_play_demo}")"
mkdir -p "$out"
work="$(mktemp -d)"
cp -r "$bindir/scenarios/demo" "$work/demo"
export XDG_RUNTIME_DIR="$(mktemp -d)" XDG_CONFIG_HOME="$(mktemp -d)" TMPDIR="$(mktemp -d)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
listing() { (cd "$work/demo" && find . -type f -exec sha256sum {} + | sort); }
before="$(listing)"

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
slot() { click $((515 + 140 * ($1 % 2) + 70)) $((305 + 50 * ($1 / 2) + 25)) "${2:-1}"; }

click 130 205  # シナリオ編集
sleep 2
xdotool type --delay 20 "$work/demo/demo.hmd"
sleep 0.3
xdotool key Return
sleep 5
click 130 135 2  # 国データ設定
click 100 77 1   # the first country
click 680 110 0.3  # its name
xdotool key ctrl+a
xdotool type --delay 30 "TEST"
sleep 0.5
click 640 135 0.3  # its gold
xdotool key ctrl+a
xdotool type --delay 30 "12345"
sleep 0.5
click 100 77 1     # the list again: the gold is stored
shot 01_country_renamed
click 690 26 1.5  # メニューに戻る
shot 02_menu
click 130 573 3   # テストプレイ
# Without a sound device a notice stands over the window: its OK closes it.
click 520 278 1
shot 03_title
slot 0 1.5  # 初めから (the demo's title event waits for nothing)
shot 04_great_king
slot 0 1.5  # 戻る: the title menu
slot 7 3    # タイトル: back to the editor
shot 05_back_in_editor
click 130 135 2  # 国データ設定
click 100 77 1
shot 06_country_after
click 690 26 1.5
# The history from before the test play: the gold, then the name undone, the name redone.
click 290 26 1  # 元に戻す
click 290 26 1  # 元に戻す
shot 07_menu_after_two_undos
click 398 26 1  # やり直し
shot 08_menu_after_redo
click 130 135 2  # 国データ設定
click 100 77 1
shot 09_country_after_undo_redo
click 690 26 1.5
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
after="$(listing)"
if [ "$before" = "$after" ]; then echo "folder unchanged"; else echo "FAIL: the demo's folder changed"; diff <(echo "$before") <(echo "$after"); fi
ls "$TMPDIR"
echo "screenshots in $out"
