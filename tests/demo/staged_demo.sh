#!/usr/bin/env bash
# The demo scenario's staging, seen and heard in the real program: under
# xvfb-run, with SDL's disk driver recording everything the program plays.
#   tests/demo/staged_demo.sh BIN_FOLDER OUT_FOLDER
# BIN_FOLDER holds harmodan, hmdtool and scenarios/demo; a copy of the demo is
# played, so that its Save folder is made there and not beside the program. Two sessions: a new
# game (the title, the opening with its roll, background, front pictures and
# fade, then an invasion with the battle-start event and the battle screen),
# and a late game loaded from 続きから that reaches the ending with its credits.
# Screenshots of those moments go to OUT_FOLDER; the recordings are checked
# for their length (real-time pace) and their level at each moment.
set -u
bindir="$(readlink -f "$1")"
out="$2"
mkdir -p "$out"
out="$(readlink -f "$out")"
rm -f "$out"/*.png "$out"/*.raw "$out"/marks.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$bindir/scenarios/demo" "$work/demo"
export bindir out work
export smoke="$(dirname "$(readlink -f "$0")")/../smoke"
export XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export SDL_AUDIODRIVER=disk

cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -u
demo="$work/demo"
. "$smoke/window.sh"
session=""
start() {
  session="$1"
  export SDL_DISKAUDIOFILE="$out/$session.raw"
  win_start "$out/$session.log" "$bindir" ./harmodan
  win_wait_menu  # the title fade before the menu
}
stop() { win_stop; }
# A click as a hand makes it: press and release at once.
click() {
  win_click "$1" "$2"
  sleep "${3:-0.7}"
}
slot() { click $((515 + 140 * ($1 % 2) + 70)) $((305 + 50 * ($1 / 2) + 25)) "${2:-0.7}"; }
shot() { import -window root -crop "800x600+$wx+$wy" +repage "$out/$1.png"; }
# A moment to listen to: the session, the recording's length in bytes now, the clock.
mark() { echo "$session $1 $(stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0) $(date +%s.%N)" >>"$out/marks.txt"; }
# ゲーム開始 and the demo chosen in its file dialog. The menu has been waited
# for, but a click in the very pass that builds it can still be lost on a
# loaded machine: the click is repeated until the dialog is up, and the
# scenario's title in the title bar says that it was read and its title
# screen is up.
open_demo() {
  local tries
  dialog=""
  for tries in 1 2 3 4 5 6; do
    click 130 95 0.5  # ゲーム開始: the file dialog
    for _ in $(seq 1 40); do
      dialog=$(xdotool search --onlyvisible --name "読み込むシナリオファイル" 2>/dev/null | head -1)
      [ -n "$dialog" ] && break
      sleep 0.25
    done
    [ -n "$dialog" ] && break
  done
  [ -n "$dialog" ] || win_fail "$session: no file dialog after ゲーム開始"
  sleep 0.5
  xdotool type --delay 20 "$demo/demo.hmd"
  sleep 0.3
  xdotool key Return
  win_wait_name "*蒼嶺戦記*"
  sleep 2
  wait_recording
}
# The title music opens the sound device, and SDL's disk driver starts its
# file then: without it nothing below can be heard, and the log says why.
wait_recording() {
  local i
  for i in $(seq 1 120); do
    [ -s "$SDL_DISKAUDIOFILE" ] && return 0
    sleep 0.25
  done
  win_fail "$session: no sound recorded 30 s after the scenario's title screen ($SDL_DISKAUDIOFILE)"
}

# ---- a new game: the title, the opening, an invasion of 赤城
start new
open_demo
shot 01_title
mark title
slot 0            # 初めから
click 42 120 0.8  # 緋ノ宮's great king
slot 0            # 決定
slot 1            # 普通
slot 1 1.5        # battles between CPUs not shown: the opening begins
shot 02_opening_roll
mark opening
sleep 17          # the roll and the crossfades to the background and the pictures
shot 03_opening_pictures
slot 0 1
slot 0 2          # the fade back to the map
shot 04_opening_map
slot 0 2          # それではゲームスタートです。
mark turn
slot 1            # 軍事
slot 0            # 侵攻
click 155 85 0.8  # 赤城
slot 0 1          # 実行
mark drum
slot 0 0.5        # the announcement's 確認: the battle-start event
shot 05_battle_flash
sleep 2.5
shot 06_battle
mark battle
sleep 3
mark battle_end
stop

# ---- a late game (one great king owns every country, the ending not yet run)
mkdir -p "$demo/Save"
"$bindir/hmdtool" simulate "$demo/demo.hmd" --cpu-level 2 --months 1200 --seed 3 --save "$work/late.sav" >/dev/null
python3 - "$work/late.sav" "$demo/Save/0demo.hmd" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], 'rb').read())
countries = 1076126
owner = struct.unpack_from('<I', data, countries + 80)[0]  # country 0's great king
struct.pack_into('<I', data, 1, owner)                     # played by a person
open(sys.argv[2], 'wb').write(data)
PY
start ending
open_demo
slot 1            # 続きから
slot 0 0          # ファイル１
win_wait_dialog "Load complete"
win_close_dialog "Load complete" Return
sleep 2
shot 07_ending_face
mark ending
slot 0 1
slot 0 5          # the credits roll over the map
shot 08_ending_credits
mark credits
sleep 16
shot 09_ending_end
mark ending_end
stop
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/inner.sh" || exit 1

python3 - "$out" <<'PY'
import array, math, sys
out = sys.argv[1]
rate = 44100
marks = {}
for line in open(out + '/marks.txt'):
    session, name, size, clock = line.split()
    marks[name] = (session, int(size) // 8, float(clock))
rec = {}
def samples(session):
    if session not in rec:
        a = array.array('f')
        try:
            a.frombytes(open('%s/%s.raw' % (out, session), 'rb').read())
        except OSError as e:
            print('FAIL: %s: no recording (%s)' % (session, e))
            sys.exit(1)
        rec[session] = a
    return rec[session]
def rms(session, start, seconds):
    a = samples(session)
    seg = a[2 * start:2 * (start + int(seconds * rate))]
    return math.sqrt(sum(x * x for x in seg) / max(1, len(seg)))
failed = False
def check(ok, text):
    global failed
    print(('ok: ' if ok else 'FAIL: ') + text)
    failed |= not ok
# Length: between two moments of one session the recording grew at real-time pace.
for first, last in (('title', 'battle_end'), ('ending', 'ending_end')):
    s, f1, t1 = marks[first]
    _, f2, t2 = marks[last]
    got, wall = (f2 - f1) / rate, t2 - t1
    check(abs(got - wall) <= 0.1 * wall + 0.5, '%s: %.1f s recorded from %s to %s in %.1f s' % (s, got, first, last, wall))
    check(len(samples(s)) / 2 / rate >= got, '%s: %.1f s recorded in all' % (s, len(samples(s)) / 2 / rate))
# Level: music heard at every moment (the pieces play at an RMS of about 0.015).
for name in ('title', 'opening', 'turn', 'battle', 'ending', 'credits'):
    s, f, _ = marks[name]
    level = rms(s, f, 2.0)
    check(0.004 <= level <= 0.08, '%s: RMS %.4f over the 2 s after it' % (name, level))
# The war drum: a strike clearly above the music soon after the announcement.
s, f, _ = marks['drum']
loudest = max(rms(s, f + i * rate // 20, 0.05) for i in range(80))
check(loudest >= 0.03, 'battle start: the drum at RMS %.4f in 50 ms' % loudest)
sys.exit(1 if failed else 0)
PY
