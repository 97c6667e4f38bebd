# The real program in an X server, for the smoke scripts: sourced, never run.
#   . "$(dirname "$0")/window.sh"      (or the path of tests/smoke/window.sh)
#
#   win_start LOG DIR PROGRAM [ARG...]  starts PROGRAM in DIR with its output in
#                        LOG and waits for its main window: sets pid, win, wx, wy
#   win_stop             SIGTERM, then SIGKILL after WIN_GRACE seconds: no orphan
#   win_fail TEXT        says "FAIL: TEXT" with the log's tail, stops, exits 1
#   win_click X Y [S]    a plain click (press and release at once) on the
#                        window's pixel (X, Y) at scale S (1 unless given)
#   win_wait_name GLOB [T]   until the window's title matches GLOB
#   win_wait_menu [S] [T]    until the main menu is drawn (after the title fade)
#   win_wait_pixel X Y RRGGBB [S] [T]  until the window's pixel has that colour
#   win_click_to X Y [S] [T]  a click that changes the screen (a button that
#                        builds another): until the picture differs from
#                        before the click and holds still
#   win_wait_still [T]   until the picture holds still (for screens without motion)
#   win_wait_dialog TITLE [T]  until a window of that title is shown: sets dialog
#   win_wait_dialog_gone TITLE [T]
#   win_close_dialog TITLE KEY [T]  KEY (Return, Escape) typed into the dialog
#                        until it has closed
#   win_shot NAME.png    the window's picture
# T is a time-out in seconds (WIN_TIMEOUT, 60, unless given): a wait that runs
# out fails the script with a plain message. The waits are generous because
# the tests run under AddressSanitizer on small machines; they end as soon as
# the condition holds.

WIN_TIMEOUT=${WIN_TIMEOUT:-60}
WIN_GRACE=${WIN_GRACE:-10}
WIN_TITLE=${WIN_TITLE:-Version.1.05}  # the main window's title before a scenario is read
pid="" win="" wx=0 wy=0 dialog="" win_log=""

win_stop() {
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null
  local i
  for ((i = 0; i < WIN_GRACE * 10; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null  # a program that did not end on SIGTERM leaves no orphan behind
  wait "$pid" 2>/dev/null
  pid=""
}

win_fail() {
  echo "FAIL: $*"
  if [ -n "$win_log" ] && [ -f "$win_log" ]; then
    echo "--- the last lines of $win_log:"
    tail -n 15 "$win_log"
  fi
  win_stop
  exit 1
}

# Seconds as tenths for the polling loops.
_win_tenths() { awk -v t="${1:-$WIN_TIMEOUT}" 'BEGIN { printf "%d", t * 10 }'; }

# True while the program runs; a program that ended fails the wait at once.
_win_alive() { [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null; }

win_start() {
  # Without a sound card SDL's default driver fails and the program says so
  # in a notice over the screen; the dummy driver plays into silence without
  # one. A script that records the sound names its own driver.
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  win_log="$1"
  local dir="$2"
  shift 2
  (cd "$dir" && exec "$@" >"$win_log" 2>&1) &
  pid=$!
  win=""
  local i n
  n=$(_win_tenths "${WIN_START_TIMEOUT:-$WIN_TIMEOUT}")
  for ((i = 0; i < n; i += 2)); do
    _win_alive || win_fail "the program ended before its window appeared"
    win=$(xdotool search --onlyvisible --name "$WIN_TITLE" 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || win_fail "no window '$WIN_TITLE' within $((n / 10)) s"
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$win")"
  wx=$X wy=$Y
}

# The centre of the screen pixel (x, y) in window pixels at scale s.
_win_scaled() { awk -v v="$1" -v s="${2:-1}" 'BEGIN { printf "%d", s == 1 ? v : (v + 0.5) * s }'; }

win_click() {
  local px py
  px=$(_win_scaled "$1" "${3:-1}")
  py=$(_win_scaled "$2" "${3:-1}")
  xdotool mousemove --window "$win" "$px" "$py"
  sleep 0.15
  xdotool click 1
}

win_wait_name() {
  local i n title=""
  n=$(_win_tenths "${2:-}")
  for ((i = 0; i < n; i += 2)); do
    title=$(xdotool getwindowname "$win" 2>/dev/null)
    # shellcheck disable=SC2254
    case "$title" in $1) return 0 ;; esac
    _win_alive || win_fail "the program ended while waiting for the title '$1'"
    sleep 0.2
  done
  win_fail "the window's title is '$title', not '$1', after $((n / 10)) s"
}

# The colour of the window's pixel (x, y) at scale s, as rrggbb.
win_pixel() {
  local px py X Y WIDTH HEIGHT SCREEN WINDOW
  px=$(_win_scaled "$1" "${3:-1}")
  py=$(_win_scaled "$2" "${3:-1}")
  eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)"
  import -window root -crop "1x1+$((X + px))+$((Y + py))" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f' | head -1
}

win_wait_pixel() {
  local want i n got=""
  want=$(echo "$3" | tr 'A-F' 'a-f')
  n=$(_win_tenths "${5:-}")
  for ((i = 0; i < n; i += 3)); do
    got=$(win_pixel "$1" "$2" "${4:-1}")
    [ "$got" = "$want" ] && return 0
    _win_alive || win_fail "the program ended while waiting for the pixel ($1, $2) to be #$want"
    sleep 0.3
  done
  win_fail "the pixel ($1, $2) is #$got, not #$want, after $((n / 10)) s"
}

# The main menu is up once its "システム" heading tab is drawn: its fill
# (0xC0C0E0) at a point beside the heading's text. It comes after the title
# fade, and with it the menu's buttons.
win_wait_menu() { win_wait_pixel 30 530 c0c0e0 "${1:-1}" "${2:-}"; }

# A digest of the window's picture.
_win_picture() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)"
  import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32
}

# Until two pictures 0.3 s apart are the same and, when given, differ from $1.
_win_settle() {
  local before="$1" n="$2" what="$3" i last now
  last=$(_win_picture)
  for ((i = 0; i < n; i += 3)); do
    sleep 0.3
    now=$(_win_picture)
    [ "$now" = "$last" ] && [ "$now" != "$before" ] && return 0
    last=$now
    _win_alive || win_fail "the program ended while waiting for $what"
  done
  win_fail "$what: nothing changed, or the picture did not hold still, within $((n / 10)) s"
}

win_wait_still() { _win_settle "" "$(_win_tenths "${1:-}")" "a still picture"; }

win_click_to() {
  local px py before
  px=$(_win_scaled "$1" "${3:-1}")
  py=$(_win_scaled "$2" "${3:-1}")
  xdotool mousemove --window "$win" "$px" "$py"
  sleep 0.3  # the button under the pointer is drawn lit before the picture is taken
  before=$(_win_picture)
  xdotool click 1
  _win_settle "$before" "$(_win_tenths "${4:-}")" "the screen after a click at ($1, $2)"
}

win_wait_dialog() {
  local i n
  n=$(_win_tenths "${2:-}")
  dialog=""
  for ((i = 0; i < n; i += 2)); do
    dialog=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$dialog" ] && return 0
    _win_alive || win_fail "the program ended while waiting for the dialog '$1'"
    sleep 0.2
  done
  win_fail "no dialog '$1' within $((n / 10)) s"
}

win_wait_dialog_gone() {
  local i n
  n=$(_win_tenths "${2:-}")
  for ((i = 0; i < n; i += 2)); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  win_fail "the dialog '$1' is still open after $((n / 10)) s"
}

# The key goes to the dialog through the keyboard (XTEST), not as an event
# sent to a window id: the id found by title may be a frame the dialog's
# keys never reach. A key that comes before the dialog takes the focus is
# typed again.
win_close_dialog() {
  local i n k
  n=$(_win_tenths "${3:-}")
  for ((i = 0; i < n; i += 30)); do
    dialog=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$dialog" ] || return 0
    xdotool windowactivate "$dialog" 2>/dev/null || xdotool windowfocus "$dialog" 2>/dev/null
    sleep 0.3
    xdotool key "$2"
    for ((k = 0; k < 30; k += 2)); do
      xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
      sleep 0.2
    done
  done
  win_fail "the dialog '$1' did not close on $2 within $((n / 10)) s"
}

win_shot() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)"
  import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$1"
}
