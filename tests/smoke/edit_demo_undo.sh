#!/usr/bin/env bash
# Undo and redo on a copy of the demo scenario in a real X server, driven by
# xdotool, with screenshots in OUT_FOLDER:
#   tests/smoke/edit_demo_undo.sh build/debug [OUT_FOLDER]
# Edits the second country (its name, then its gold) on 国データ設定, takes
# both back with Ctrl+Z and the name forward again with Ctrl+Y; edits its
# food, then on the menu takes two steps back with "元に戻す" and one forward
# with "やり直し"; types a digit after the start year on ゲーム設定編集,
# where Ctrl+Z and Ctrl+Shift+Z are the field's own (the text is not stored
# until "メニューに戻る"); saves, and checks with hmdtool that the saved
# country has the new name and its old gold and food, and the year its digit.
# Run it under xvfb-run or on a desktop of 1024x768 or more.
set -u
bindir="$(readlink -f "$1")"
out="$(readlink -f "${2:-$bindir/edit_demo_undo}")"
mkdir -p "$out"
work="$(mktemp -d)"
cp -r "$bindir/scenarios/demo" "$work/demo"
export XDG_RUNTIME_DIR="$(mktemp -d)" XDG_CONFIG_HOME="$(mktemp -d)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

country1() {  # the second country's line of the scenario as text
  "$bindir/hmdtool" export-text "$work/demo/demo.hmd" "$work/text.txt" >/dev/null 2>&1 && grep -m1 '^country 1 ' "$work/text.txt"
}
before="$(country1)"
year="$(grep -m1 '^setting startYear ' "$work/text.txt" | cut -d' ' -f3)"

(cd "$bindir" && exec ./harmodan >"$out/log.txt" 2>&1) &
pid=$!
stop() {
  kill "$pid" 2>/dev/null
  for _ in $(seq 1 25); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
trap stop EXIT
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --name "Version.1.05" 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || { echo "FAIL: no window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$win")"
wx=$X wy=$Y
sleep 4  # the title fade before the menu

click() {
  xdotool mousemove --window "$win" "$1" "$2"
  sleep 0.15
  xdotool click 1
  sleep "${3:-0.6}"
}
key() {
  xdotool key "$1"
  sleep "${2:-0.8}"
}
retype() {  # a field of the form: its text replaced by typing
  click "$1" "$2" 0.3
  key ctrl+a 0.2
  xdotool type --delay 60 "$3"
  sleep 0.6
}
shot() { import -window root -crop "800x600+$wx+$wy" +repage "$out/$1.png"; }

click 130 205  # シナリオ編集
sleep 2
xdotool type --delay 20 "$work/demo/demo.hmd"
sleep 0.3
xdotool key Return
sleep 5
click 130 135 2              # 国データ設定
click 100 98 1               # the second country
retype 685 110 "UndoKoku"   # 国名
retype 640 135 "12345"       # 金
shot 01_country_edited
key ctrl+z                   # the gold back
shot 02_after_first_undo
key ctrl+z                   # the name back
shot 03_after_second_undo
key ctrl+y                   # the name again
shot 04_after_redo
retype 640 160 "999"         # 食糧: a new change, nothing left to redo
click 690 26 1.5             # メニューに戻る
shot 05_menu
click 290 26 1               # 元に戻す: the food
click 290 26 1               # 元に戻す: the name
shot 06_menu_after_two_undos
click 398 26 1               # やり直し: the name
shot 07_menu_after_redo
click 130 135 2              # 国データ設定
click 100 98 1
shot 08_country_at_the_end
click 690 26 1.5
click 130 159 2              # ゲーム設定編集
click 240 100 0.3            # 開始年
key End 0.2
xdotool type --delay 60 "5"
sleep 0.6
shot 09_year_typed
key ctrl+z                   # the field's own undo
shot 10_year_field_undo
key ctrl+shift+z             # and its redo
shot 11_year_field_redo
click 690 26 1.5             # メニューに戻る: the year is stored
click 130 501 2              # シナリオ保存
key Return 1.5               # its message box
stop
trap - EXIT

after="$(country1)"
field() { printf '%s\n' "$1" | grep -o " $2=[^ ]*"; }
status=0
[ "$(field "$after" name)" = ' name="UndoKoku"' ] || { echo "FAIL: the name is not the redone one: $after"; status=1; }
for f in gold food; do
  [ -n "$(field "$before" $f)" ] && [ "$(field "$after" $f)" = "$(field "$before" $f)" ] ||
    { echo "FAIL: $f is not the old one: $after"; status=1; }
done
grep -qx "setting startYear ${year}5" "$work/text.txt" ||
  { echo "FAIL: the start year is not ${year}5: $(grep -m1 '^setting startYear' "$work/text.txt")"; status=1; }
echo "screenshots in $out"
exit $status
