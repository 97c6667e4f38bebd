#!/usr/bin/env bash
# Runs a command on the X server of the session when there is one, else
# under a fresh Xvfb: the benchmarks that present or drive the window measure
# a real X server either way.
set -u
if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
