#!/usr/bin/env bash
# End-to-end smoke of the program in a real X server: the window opens with
# its title and client size, a second copy exits 0 at once without a window,
# and closing the window ends the program with exit code 0.
set -u
bin="$(readlink -f "$1")"
export bin_script="$(readlink -f "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
cd "$work"

cat > "$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -u
bin="$1"
"$bin" >"$XDG_RUNTIME_DIR/first.log" 2>&1 &
first=$!
win=""
for _ in $(seq 1 100); do
  win=$(xdotool search --name "Version.1.05" 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.2
done
if [ -z "$win" ]; then echo "FAIL: no window appeared"; cat "$XDG_RUNTIME_DIR/first.log"; kill $first; exit 1; fi
title=$(xdotool getwindowname "$win")
[ "$title" = "ハルモダン工房 Version.1.05" ] || { echo "FAIL: title is '$title'"; kill $first; exit 1; }
geometry=$(xdotool getwindowgeometry "$win" | grep Geometry | awk '{print $2}')
[ "$geometry" = "800x600" ] || { echo "FAIL: client area is $geometry"; kill $first; exit 1; }
start=$(date +%s%N)
timeout 10 "$bin"
second=$?
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ $second -eq 0 ] || { echo "FAIL: second instance exited with $second"; kill $first; exit 1; }
count=$(xdotool search --name "Version.1.05" 2>/dev/null | wc -l)
[ "$count" -eq 1 ] || { echo "FAIL: $count windows after the second start"; kill $first; exit 1; }
kill -0 $first 2>/dev/null || { echo "FAIL: the first instance ended"; exit 1; }
# Close the window as its close box would.
closed=$(date +%s%N)
python3 "$(dirname "$bin_script")/close_window.py" "$win"
for _ in $(seq 1 300); do kill -0 $first 2>/dev/null || break; sleep 0.1; done  # up to 30 s on a busy machine
if kill -0 $first 2>/dev/null; then echo "FAIL: the program did not end when its window closed"; cat "$XDG_RUNTIME_DIR/first.log"; kill $first; exit 1; fi
wait $first
rc=$?
[ $rc -eq 0 ] || { echo "FAIL: the program exited with $rc after its window closed"; cat "$XDG_RUNTIME_DIR/first.log"; exit 1; }
ended=$(( ($(date +%s%N) - closed) / 1000000 ))
echo "ok: window '$title' $geometry; second instance exited 0 in ${elapsed} ms; ended ${ended} ms after the close"
INNER
chmod +x "$work/inner.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/inner.sh" "$bin"
