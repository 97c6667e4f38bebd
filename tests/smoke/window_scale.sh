#!/usr/bin/env bash
# The window at 2x, 1x and 1.5x in a real X server: the largest size that fits
# the screen at start, F11 stepping through the sizes, and clicks with plain
# xdotool at scaled positions landing on the main menu's buttons; then a
# high-resolution screen (QT_SCALE_FACTOR=2 on a 4K screen), sharp and with
# the clicks landing. Screenshots of each size go to OUT_FOLDER.
#   tests/smoke/window_scale.sh PROGRAM OUT_FOLDER
set -u
program="$(readlink -f "$1")"
out="$(mkdir -p "$2" && readlink -f "$2")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export program out
export smoke="$(dirname "$(readlink -f "$0")")"

cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -u
session="$1"  # plain or hidpi
. "$smoke/window.sh"
cd "$XDG_RUNTIME_DIR"
win_start "$out/$session.log" "$XDG_RUNTIME_DIR" "$program"
W=0 H=0 X=0 Y=0
geometry() { eval "$(xdotool getwindowgeometry --shell "$win")"; W=$WIDTH H=$HEIGHT; }
expect_size() {
  for _ in $(seq 1 50); do geometry; [ "${W}x$H" = "$1" ] && return; sleep 0.2; done
  win_fail "($session) window is ${W}x$H, not $1"
}
shot() { sleep 0.5; win_shot "$out/$1.png"; }
# The file dialog a button opens, by its title, then closed with Escape; the
# menu is up again after the cancelled choice.
expect_dialog() {
  win_wait_dialog "$1"
  win_close_dialog "$1" Escape
  win_wait_menu "$2"
}
f11() { xdotool windowfocus "$win"; sleep 0.2; xdotool key F11; }
create="シナリオファイルを保存する場所を入力してください"
choose="読み込むシナリオファイルを選択してください"
if [ "$session" = plain ]; then
  expect_size 1600x1200  # 2x is the largest that fits 2560x1600
  win_wait_menu 2        # after the title sequence
  shot scale_2x
  win_click 130 175 2    # 新規シナリオ作成
  expect_dialog "$create" 2
  f11; expect_size 800x600; win_wait_menu 1; shot scale_1x
  f11; expect_size 1200x900; win_wait_menu 1.5; shot scale_1_5x
  win_click 130 205 1.5  # シナリオ編集
  expect_dialog "$choose" 1.5
  win_click 130 565 1.5  # 終了
else
  expect_size 2400x1800  # 1.5x of the 1920x1080 the scale factor leaves, in device pixels
  win_wait_menu 3
  shot hidpi_1_5x_times_2
  win_click 130 175 3
  expect_dialog "$create" 3
  win_click 130 565 3
fi
for _ in $(seq 1 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && win_fail "($session) 終了 did not end the program"
wait $pid
rc=$?
pid=""
[ $rc -eq 0 ] || win_fail "($session) exit code $rc"
echo "ok ($session)"
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 2560x1600x24" "$work/inner.sh" plain || exit 1
QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 3840x2160x24" "$work/inner.sh" hidpi || exit 1
