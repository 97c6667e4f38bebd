#!/usr/bin/env bash
# End-to-end smoke of the program in a real X server: the window opens with
# its title and client size, a second copy exits 0 at once without a window,
# and closing the window ends the program with exit code 0.
set -u
bin="$(readlink -f "$1")"
export smoke="$(dirname "$(readlink -f "$0")")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
cd "$work"

cat > "$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -u
bin="$1"
. "$smoke/window.sh"
win_start "$XDG_RUNTIME_DIR/first.log" "$XDG_RUNTIME_DIR" "$bin"
title=$(xdotool getwindowname "$win")
[ "$title" = "ハルモダン工房 Version.1.05" ] || win_fail "title is '$title'"
geometry=$(xdotool getwindowgeometry "$win" | grep Geometry | awk '{print $2}')
[ "$geometry" = "800x600" ] || win_fail "client area is $geometry"
start=$(date +%s%N)
timeout 10 "$bin"
second=$?
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ $second -eq 0 ] || win_fail "second instance exited with $second"
count=$(xdotool search --name "Version.1.05" 2>/dev/null | wc -l)
[ "$count" -eq 1 ] || win_fail "$count windows after the second start"
kill -0 $pid 2>/dev/null || win_fail "the first instance ended"
# Close the window as its close box would.
closed=$(date +%s%N)
python3 "$smoke/close_window.py" "$win"
for _ in $(seq 1 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done  # up to 30 s on a busy machine
kill -0 $pid 2>/dev/null && win_fail "the program did not end when its window closed"
wait $pid
rc=$?
pid=""
[ $rc -eq 0 ] || win_fail "the program exited with $rc after its window closed"
ended=$(( ($(date +%s%N) - closed) / 1000000 ))
echo "ok: window '$title' $geometry; second instance exited 0 in ${elapsed} ms; ended ${ended} ms after the close"
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/inner.sh" "$bin"
