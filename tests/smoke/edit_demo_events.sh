#!/usr/bin/env bash
# An event built through the line dialogs in the real program, then played:
# on a copy of the demo scenario, two lines are inserted at the head of its
# opening and built by their dialogs (a text with a line break and a
# character's name, and two choices), the scenario is saved, hmdtool
# event-texts must list the two lines, and a new game shows the text and the
# choices in the message area. Screenshots go to OUT_FOLDER.
#   tests/smoke/edit_demo_events.sh BIN_FOLDER [OUT_FOLDER]
# BIN_FOLDER holds harmodan, hmdtool and scenarios/demo. Run it under
# xvfb-run -s "-screen 0 1024x768x24" or on a desktop of 1024x768 or more.
# Every step waits for the screen to answer (a region of it changing) instead
# of sleeping for a fixed time, and fails with a plain message when it does not.
set -u
bindir="$(readlink -f "$1")"
out="${2:-$bindir/test-output/edit_demo_events}"
mkdir -p "$out"
out="$(readlink -f "$out")"
rm -f "$out"/*.png
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$bindir/scenarios/demo" "$work/demo"
demo="$work/demo/demo.hmd"
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
# No sound device under xvfb-run: the disk driver takes the sound, no notice covers the screen.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"

pid="" win="" wx=0 wy=0
fail() {
  echo "FAIL: $*"
  [ -n "${win:-}" ] && import -window root -crop "800x600+$wx+$wy" +repage "$out/failed.png" 2>/dev/null
  [ -f "$out/log.txt" ] && tail -5 "$out/log.txt"
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    sleep 2
    kill -KILL "$pid" 2>/dev/null
  fi
  exit 1
}

(cd "$bindir" && exec ./harmodan >"$out/log.txt" 2>&1) &
pid=$!
win=""
for _ in $(seq 1 150); do
  win=$(xdotool search --name "Version.1.05" 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$win")"
wx=$X wy=$Y

# The picture of a region of the 800x600 screen, as a digest.
sig() { import -window root -crop "$3x$4+$((wx + $1))+$((wy + $2))" +repage -format '%#' info: 2>/dev/null; }
# Waits until the region differs from the digest given (at most about 60 s:
# the program runs under AddressSanitizer on small machines).
wait_change() {
  local before="$1" what="$2"
  shift 2
  for _ in $(seq 1 300); do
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
  # The pointer first, and the picture taken once its hover has been drawn:
  # the change waited for is the click's, not the highlight's.
  xdotool mousemove --window "$win" "$x" "$y"
  sleep 0.4
  local before
  before="$(sig "$@")"
  xdotool click 1
  wait_change "$before" "$what" "$@"
}
# Typed into the focused field, then a wait until the field shows it.
type_see() {
  local text="$1" what="$2"
  shift 2
  local before
  before="$(sig "$@")"
  xdotool type --delay 30 "$text"
  wait_change "$before" "$what" "$@"
}
shot() { import -window root -crop "800x600+$wx+$wy" +repage "$out/$1.png"; }
# A window of the program by its title (a file dialog or message box).
wait_window() {
  local found=""
  for _ in $(seq 1 ${2:-50}); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$found" ] && break
    sleep 0.2
  done
  echo "$found"
}
# A button of the title menu that opens a file dialog: clicked again while
# the title still fades in, until the dialog is up; then the demo is typed
# and the dialog accepted (Return again while a completion list takes it).
open_from_title() {
  local x="$1" y="$2" title="$3" dialog=""
  for _ in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$win" "$x" "$y"
    sleep 0.1
    xdotool click 1
    dialog=$(wait_window "$title" 25)
    [ -n "$dialog" ] && break
  done
  [ -n "$dialog" ] || fail "no file dialog '$title'"
  sleep 0.5
  xdotool type --delay 20 "$demo"
  local closed=""
  for _ in 1 2 3 4 5; do
    sleep 0.3
    xdotool key Return
    for _ in $(seq 1 25); do
      xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 || { closed=1; break; }
      sleep 0.2
    done
    [ -n "$closed" ] && break
  done
  [ -n "$closed" ] || fail "the file dialog '$title' did not take the demo"
}
# Waits until the title bar names the demo: the scenario was read.
wait_demo_read() {
  for _ in $(seq 1 150); do
    case "$(xdotool getwindowname "$win" 2>/dev/null)" in *蒼嶺戦記*) return 0 ;; esac
    sleep 0.2
  done
  fail "the demo was not read"
}

list_row() { echo $((112 + 18 * $1)); }  # y of a row of the line editor's list
box() { echo 30 450 760 105; }            # the box "内容" where the dialogs ask
field_at() { echo "$1" "$2" 60 16; }       # a field's text

# ---- the editor: the demo's opening gets two lines at its head
menu="$(sig 30 405 200 44)"
open_from_title 130 205 "読み込むシナリオファイルを選択してください"
wait_change "$menu" "the editor menu" 30 405 200 44  # "イベント設定" stands there
sleep 1
click_see 130 427 "イベント設定" 0 0 800 600
click_see 100 75 "the opening in the event list" 480 80 80 20
click_see 470 157 "編集: the line editor" 0 0 800 600
click_see 100 "$(list_row 1)" "row 1" $(field_at 72 337)
click_see 507 345 "挿入" 20 85 770 240
click_see 507 345 "挿入 again" 20 85 770 240
# Line 1: a text with a line break and character 1's name, waiting for a click.
click_see 347 345 "編集: the kind chooser" 30 360 760 60
click_see 80 375 "文章表示: the text dialog" $(box)
type_see "Dialog text" "the text typed" 30 475 400 20
click_see 77 510 "改行" 30 475 400 20
click_see 277 510 "キャラ名: the id row" 30 520 700 30
type_see "1" "the id typed" 51 525 50 20
click_see 553 535 "指定値" 30 475 400 20
type_see " spoke." "the text typed" 30 475 400 20
shot 01_text_dialog
click_see 502 510 "表示後、入力を待つ: the line stored" 20 85 770 240
# Line 2: two choices, the first going on to line 3, the second ending the event.
click_see 347 345 "編集: the kind chooser" 30 360 760 60
click_see 710 375 "選択肢: the first choice" $(box)
type_see "Go on" "the first label" 30 475 200 20
shot 02_choice_label
click_see 282 485 "追加: where the first choice leads" $(box)
type_see "3" "the line number" 83 475 50 20
shot 03_choice_target
click_see 185 485 "移動: the second choice" $(box)
type_see "Stop" "the second label" 30 475 200 20
click_see 282 485 "追加" $(box)
click_see 285 485 "イベント終了: the third choice" $(box)
click_see 382 485 "追加しない: the line stored" 20 85 770 240
click_see 100 "$(list_row 2)" "row 2 in the box" $(box)
shot 04_lines_built
click_see 690 26 "戻る: the event list" 0 0 800 600
click_see 690 26 "メニューに戻る" 0 0 800 600
xdotool mousemove --window "$win" 130 501
sleep 0.1
xdotool click 1  # シナリオ保存
saved=$(wait_window "Save complete")
[ -n "$saved" ] || fail "no message after シナリオ保存"
closed=""
for _ in 1 2 3 4 5; do
  xdotool windowactivate "$saved" 2>/dev/null
  sleep 0.2
  xdotool key Return
  for _ in $(seq 1 25); do
    xdotool search --onlyvisible --name "Save complete" >/dev/null 2>&1 || { closed=1; break; }
    sleep 0.2
  done
  [ -n "$closed" ] && break
done
[ -n "$closed" ] || fail "the message after シナリオ保存 did not close"

listing="$("$bindir/hmdtool" event-texts "$demo")" || fail "hmdtool event-texts refused the saved demo"
echo "$listing" | grep -qxF $'001\t文章表示\t「Dialog text#r#nc001 spoke.」表示後、入力待ち' ||
  fail "line 1 is not the text built: $(echo "$listing" | sed -n 2,4p)"
echo "$listing" | grep -qxF $'002\t選択肢\t「Go on     」ならば、行番号 3 に移動　「Stop      」ならば、イベントを終了　' ||
  fail "line 2 is not the choices built: $(echo "$listing" | sed -n 2,4p)"
echo "$listing" | grep -qF $'003\t演出\tスクロール「蒼嶺暦三〇一年。」' || fail "the old line 1 did not move to line 3"

click_see 560 26 "タイトルに戻る" 0 0 800 600

# ---- a new game of the saved demo: the opening shows the text, then the choices
slot() { click_see $((515 + 140 * ($1 % 2) + 70)) $((305 + 50 * ($1 / 2) + 25)) "$2" 0 0 800 600; }
open_from_title 130 95 "読み込むシナリオファイル"
wait_demo_read
sleep 2  # the scenario's title screen
slot 0 "初めから"
click_see 42 120 "a great king" 0 0 800 600
slot 0 "決定"
slot 1 "普通"
slot 1 "no battles between CPUs: the opening begins"
# The message area shows the text of line 1 (white type on the skin).
white=""
for _ in $(seq 1 100); do
  [ "$(import -window root -crop "780x80+$((wx + 10))+$((wy + 518))" +repage -format '%[fx:maxima]' info:)" = 1 ] &&
    { white=1; break; }
  sleep 0.2
done
[ -n "$white" ] || fail "no text in the message area"
sleep 0.5
shot 05_game_text
# A click goes on to the choices: the choice panel changes.
click_see 585 330 "a click: the choices" 515 305 280 100
sleep 0.5
shot 06_game_choices
# "Go on" leads to line 3, the opening's roll: the whole screen changes.
click_see 585 330 "Go on: the opening goes on" 0 0 800 600
kill "$pid" 2>/dev/null
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
echo "screenshots in $out"
