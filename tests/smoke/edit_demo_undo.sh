#!/usr/bin/env bash
# Undo and redo in the real editor window, on a copy of the demo scenario:
# the second country's name, then its gold, are edited on 国データ設定; Ctrl+Z
# twice takes both back and Ctrl+Y brings the name again; its food is edited,
# then on the menu "元に戻す" twice and "やり直し" once leave the name alone;
# on ゲーム設定編集 a digit typed after the start year is taken back and
# forth by the field itself (Ctrl+Z, Ctrl+Shift+Z) before "メニューに戻る"
# stores it. The scenario is saved and hmdtool must show the new name, the
# old gold and food, and the year with its digit. Screenshots go to OUT_FOLDER.
#   tests/smoke/edit_demo_undo.sh BIN_FOLDER [OUT_FOLDER]
# BIN_FOLDER holds harmodan, hmdtool and scenarios/demo. Run it under
# xvfb-run -s "-screen 0 1024x768x24" or on a desktop of 1024x768 or more.
# Every step waits for the screen to answer (a region of it changing) instead
# of sleeping for a fixed time, and fails with a plain message when it does not.
set -u
bindir="$(readlink -f "$1")"
out="${2:-$bindir/test-output/edit_demo_undo}"
mkdir -p "$out"
out="$(readlink -f "$out")"
rm -f "$out"/*.png
work="$(mktemp -d)"
trap 'win_stop; rm -rf "$work"' EXIT
cp -r "$bindir/scenarios/demo" "$work/demo"
demo="$work/demo/demo.hmd"
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

# The second country's line and the start year of the scenario as text.
as_text() { "$bindir/hmdtool" export-text "$demo" "$work/text.txt" >/dev/null 2>&1; }
country1() { grep -m1 '^country 1 ' "$work/text.txt"; }
start_year() { grep -m1 '^setting startYear ' "$work/text.txt" | cut -d' ' -f3; }
as_text || { echo "FAIL: hmdtool export-text refused the demo"; exit 1; }
before="$(country1)"
year="$(start_year)"

. "$(dirname "$(readlink -f "$0")")/window.sh"
fail() {
  [ -n "${win:-}" ] && win_shot "$out/failed.png" 2>/dev/null
  win_fail "$*"
}
win_start "$out/log.txt" "$bindir" ./harmodan
win_wait_menu

# The picture of a region of the 800x600 screen, as a digest.
sig() { import -window root -crop "$3x$4+$((wx + $1))+$((wy + $2))" +repage -format '%#' info: 2>/dev/null; }
# Waits until the region differs from the digest given (at most WIN_TIMEOUT s).
wait_change() {
  local before="$1" what="$2"
  shift 2
  for _ in $(seq 1 $((WIN_TIMEOUT * 5))); do
    [ "$(sig "$@")" != "$before" ] && return 0
    sleep 0.2
  done
  fail "$what: the screen did not change"
}
# A click as a hand makes it (press and release at once), then a wait until
# the region X Y W H has changed.
click_see() {
  local x="$1" y="$2" what="$3"
  shift 3
  local before
  before="$(sig "$@")"
  xdotool mousemove --window "$win" "$x" "$y"
  sleep 0.1
  xdotool click 1
  wait_change "$before" "$what" "$@"
}
# Keys typed (xdotool key or type), then a wait until the region has changed.
key_see() {
  local keys="$1" what="$2"
  shift 2
  local before
  before="$(sig "$@")"
  xdotool key "$keys"
  wait_change "$before" "$what" "$@"
}
type_see() {
  local text="$1" what="$2"
  shift 2
  local before
  before="$(sig "$@")"
  xdotool type --delay 30 "$text"
  wait_change "$before" "$what" "$@"
}
# A field of the form: clicked into, everything in it selected, and the text
# typed over it, seen in the field.
retype() {
  local x="$1" y="$2" text="$3" what="$4"
  shift 4
  xdotool mousemove --window "$win" "$x" "$y"
  sleep 0.1
  xdotool click 1
  sleep 0.3
  xdotool key ctrl+a
  type_see "$text" "$what" "$@"
}
shot() { win_shot "$out/$1.png"; }

# The second country's cells in the list: rewritten only when the program
# has stored an edit, so waiting for them waits for the program.
name_cell() { echo 42 88 76 14; }
gold_cell() { echo 123 88 35 14; }
food_cell() { echo 163 88 35 14; }
name_field() { echo 600 100 170 20; }
gold_field() { echo 600 125 80 20; }
year_field() { echo 200 90 80 20; }
undo_button() { echo 240 12 100 28; }
redo_button() { echo 348 12 100 28; }
# A click on a button of the menu with the mouse taken away again at once,
# then a wait for the region (with no hover or press left on it) to change.
click_away_see() {
  local x="$1" y="$2" what="$3"
  shift 3
  xdotool mousemove --window "$win" 700 300
  sleep 0.3
  local before
  before="$(sig "$@")"
  xdotool mousemove --window "$win" "$x" "$y"
  sleep 0.1
  xdotool click 1
  xdotool mousemove --window "$win" 700 300
  wait_change "$before" "$what" "$@"
}

# ---- 国データ設定: two edits, two undos and a redo by the keys
menu="$(sig 30 405 200 44)"
win_click 130 205  # シナリオ編集
win_wait_dialog "読み込むシナリオファイル"
sleep 0.5
xdotool type --delay 20 "$demo"
sleep 0.3
xdotool key Return
win_wait_dialog_gone "読み込むシナリオファイル"
wait_change "$menu" "the editor menu" 30 405 200 44  # "イベント設定" stands there
win_wait_still
click_see 130 135 "国データ設定" 0 0 800 600
click_see 100 98 "the second country" 600 75 80 20
retype 685 110 "UndoKoku" "the name stored" $(name_cell)
retype 640 135 "12345" "the gold stored" $(gold_cell)
shot 01_country_edited
key_see ctrl+z "Ctrl+Z: the gold back" $(gold_field)
shot 02_after_first_undo
key_see ctrl+z "Ctrl+Z: the name back" $(name_field)
shot 03_after_second_undo
key_see ctrl+y "Ctrl+Y: the name again" $(name_field)
shot 04_after_redo
retype 640 160 "999" "the food stored" $(food_cell)

# ---- the menu: two undos and a redo by the buttons
click_see 690 26 "メニューに戻る" 0 0 800 600
shot 05_menu
click_away_see 290 26 "元に戻す: the food, やり直し can be pressed" $(redo_button)
click_away_see 290 26 "元に戻す: the name, nothing left to undo" $(undo_button)
shot 06_menu_after_two_undos
click_away_see 398 26 "やり直し: the name, 元に戻す can be pressed" $(undo_button)
shot 07_menu_after_redo

# ---- ゲーム設定編集: typed text not yet stored keeps the field's own undo
click_see 130 159 "ゲーム設定編集" 0 0 800 600
xdotool mousemove --window "$win" 240 100
sleep 0.1
xdotool click 1
sleep 0.3
xdotool key End
type_see "5" "a digit after the start year" $(year_field)
shot 08_year_typed
key_see ctrl+z "Ctrl+Z in the field: the digit gone" $(year_field)
shot 09_year_field_undo
key_see ctrl+shift+z "Ctrl+Shift+Z in the field: the digit back" $(year_field)
shot 10_year_field_redo
click_see 690 26 "メニューに戻る: the year stored" 0 0 800 600

# ---- saved, and read back
win_click 130 501  # シナリオ保存
win_wait_dialog "Save complete"
win_close_dialog "Save complete" Return
win_stop

as_text || fail "hmdtool export-text refused the saved demo"
after="$(country1)"
field() { printf '%s\n' "$1" | grep -o " $2=[^ ]*"; }
[ "$(field "$after" name)" = ' name="UndoKoku"' ] || fail "the name is not the redone one: $after"
for f in gold food; do
  [ -n "$(field "$before" $f)" ] && [ "$(field "$after" $f)" = "$(field "$before" $f)" ] ||
    fail "$f is not the old one: $after"
done
[ "$(start_year)" = "${year}5" ] || fail "the start year is not ${year}5: $(start_year)"
echo "edit_demo_undo: passed; screenshots in $out"
