#!/usr/bin/env bash
# The shared libraries each program asks for at start (readelf's NEEDED):
# hmdtool none of sound, media or Qt; the program no FFmpeg (it opens it when
# the first file is decoded).
#   tests/smoke/linked_libraries.sh HMDTOOL [HARMODAN]
set -u
status=0
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
refuse() {  # refuse PROGRAM REGEX WHAT
  local hits
  hits=$(needed "$1" | grep -E "$2")
  if [ -n "$hits" ]; then
    echo "FAIL: $(basename "$1") links $3:" $hits
    status=1
  fi
}
[ -x "$1" ] || { echo "FAIL: no program $1"; exit 1; }
needed "$1" | grep -q . || { echo "FAIL: readelf lists nothing for $1"; exit 1; }
refuse "$1" '^lib(SDL2|fluidsynth|avcodec|avformat|avutil|swresample|asound|pulse)' "sound or media libraries"
refuse "$1" '^libQt6' "Qt"
if [ $# -ge 2 ]; then
  needed "$2" | grep -q '^libQt6Widgets' || { echo "FAIL: readelf sees no Qt in $2"; status=1; }
  refuse "$2" '^lib(avcodec|avformat|avutil|swresample)' "FFmpeg"
fi
[ $status -eq 0 ] && echo "ok: $(basename "$1")${2:+ and $(basename "$2")} link what they use"
exit $status
