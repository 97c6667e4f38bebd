#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the program need.
# Idempotent: packages already present are not touched, and apt-get update runs
# at most once, only when something is missing. Quiet on success.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build ccache pkg-config git clang libclang-rt-14-dev python3
  # program
  qt6-base-dev qt6-translations-l10n libfreetype-dev libfontconfig-dev
  fonts-ipafont-gothic libfluidsynth-dev fluid-soundfont-gm
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
  libsdl2-dev xdg-utils libjpeg62-turbo-dev zlib1g-dev
  # hmdtool balance's chart
  libcairo2-dev
  # tests and tools
  xvfb xauth xdotool imagemagick ffmpeg openttd-openmsx libbenchmark-dev
  libgtest-dev libgmock-dev
  # install test: the desktop entry's check, the MIME database and xdg-mime's
  # look-up in it, the man page's check
  desktop-file-utils shared-mime-info libfile-mimeinfo-perl groff-base
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then as_root=(sudo); else
    echo "setup.sh: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "${as_root[@]}" apt-get update -qq >"$log" 2>&1 ||
   ! "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
  cat "$log" >&2
  echo "setup.sh: installing ${missing[*]} failed" >&2
  exit 1
fi
