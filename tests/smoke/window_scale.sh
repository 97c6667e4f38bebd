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

cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -u
session="$1"  # plain or hidpi
fail() {
  echo "FAIL ($session): $*"
  if [ -n "${pid:-}" ]; then
    kill $pid 2>/dev/null
    sleep 2
    kill -KILL $pid 2>/dev/null  # a program that did not end on SIGTERM leaves no orphan behind
  fi
  cat "$out/$session.log"
  exit 1
}
cd "$XDG_RUNTIME_DIR"
"$program" >"$out/$session.log" 2>&1 &
pid=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --name "Version.1.05" 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || fail "no window"
W=0 H=0 X=0 Y=0
geometry() { eval "$(xdotool getwindowgeometry --shell "$win")"; W=$WIDTH H=$HEIGHT; }
expect_size() {
  for _ in $(seq 1 25); do geometry; [ "${W}x$H" = "$1" ] && return; sleep 0.2; done
  fail "window is ${W}x$H, not $1"
}
shot() { sleep 0.5; geometry; import -window root -crop "${W}x$H+$X+$Y" +repage "$out/$1.png"; }
# A click on the screen pixel (x, y) of the 800x600 screen, at device scale s.
click_at() {
  local px py
  px=$(awk -v v="$1" -v s="$3" 'BEGIN { printf "%d", (v + 0.5) * s }')
  py=$(awk -v v="$2" -v s="$3" 'BEGIN { printf "%d", (v + 0.5) * s }')
  xdotool mousemove --window "$win" "$px" "$py"
  sleep 0.2
  xdotool click 1
}
# The file dialog a button opens, by its title, then closed with Escape.
expect_dialog() {
  local dialog=""
  for _ in $(seq 1 50); do
    dialog=$(xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$dialog" ] && break
    sleep 0.2
  done
  [ -n "$dialog" ] || fail "no dialog '$1' after the click"
  sleep 0.5
  xdotool windowfocus "$dialog" 2>/dev/null
  xdotool key --window "$dialog" Escape
  for _ in $(seq 1 50); do xdotool search --name "$1" >/dev/null 2>&1 || break; sleep 0.2; done
  sleep 1  # the menu is built again after the cancelled choice
}
f11() { xdotool windowfocus "$win"; sleep 0.2; xdotool key F11; }
create="シナリオファイルを保存する場所を入力してください"
choose="読み込むシナリオファイルを選択してください"
if [ "$session" = plain ]; then
  expect_size 1600x1200  # 2x is the largest that fits 2560x1600
  sleep 4                # the title sequence
  shot scale_2x
  click_at 130 175 2     # 新規シナリオ作成
  expect_dialog "$create"
  f11; expect_size 800x600; shot scale_1x
  f11; expect_size 1200x900; shot scale_1_5x
  click_at 130 205 1.5   # シナリオ編集
  expect_dialog "$choose"
  click_at 130 565 1.5   # 終了
else
  expect_size 2400x1800  # 1.5x of the 1920x1080 the scale factor leaves, in device pixels
  sleep 4
  shot hidpi_1_5x_times_2
  click_at 130 175 3
  expect_dialog "$create"
  click_at 130 565 3
fi
for _ in $(seq 1 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "終了 did not end the program"
wait $pid
rc=$?
[ $rc -eq 0 ] || fail "exit code $rc"
echo "ok ($session)"
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 2560x1600x24" "$work/inner.sh" plain || exit 1
QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 3840x2160x24" "$work/inner.sh" hidpi || exit 1
