#!/usr/bin/env bash
# The install end to end: the build installed into a DESTDIR, every file in
# its folder, the desktop entry valid, the MIME type and its default program
# resolved through the installed database, the man page clean, the installed
# program started under Xvfb from another folder with the demo named on its
# command line (its title shows in the window), and the uninstall leaving
# nothing behind.
#   tests/smoke/install.sh BUILD_FOLDER SOURCE_FOLDER
set -u
build="$(readlink -f "$1")"
source="$(readlink -f "$2")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
prefix=/usr/local
share="$root$prefix/share"
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install"; }
for f in bin/harmodan bin/hmdtool share/harmodan/manual.html share/harmodan/harmodan.ini \
         share/harmodan/scenarios/demo/demo.hmd share/harmodan/scenarios/demo/Edit/Resource/Map.sp \
         share/applications/harmodan.desktop share/mime/packages/harmodan.xml share/man/man1/hmdtool.1; do
  [ -f "$root$prefix/$f" ] || fail "$f was not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  for f in apps/harmodan.png mimetypes/application-x-harmodan-scenario.png; do
    icon="$share/icons/hicolor/${size}x$size/$f"
    [ "$(identify -format %wx%h "$icon" 2>/dev/null)" = "${size}x$size" ] || fail "$icon is not ${size}x$size"
  done
done
[ -x "$root$prefix/bin/harmodan" ] || fail "the program is not executable"

desktop-file-validate "$share/applications/harmodan.desktop" || fail "desktop-file-validate"
export XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_DIRS="$share:/usr/share"
update-mime-database "$share/mime" || fail "update-mime-database"
update-desktop-database "$share/applications" || fail "update-desktop-database"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
demo="$share/harmodan/scenarios/demo/demo.hmd"
type=$(xdg-mime query filetype "$demo")
[ "$type" = "application/x-harmodan-scenario" ] || fail "xdg-mime query filetype gave '$type'"
# Also a file of another case, as files made on Windows arrive.
cp "$demo" "$work/COPY.HMD"
type=$(xdg-mime query filetype "$work/COPY.HMD")
[ "$type" = "application/x-harmodan-scenario" ] || fail "a .HMD file is '$type'"
default=$(xdg-mime query default application/x-harmodan-scenario)
[ "$default" = "harmodan.desktop" ] || fail "the default program is '$default'"

warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$root$prefix/share/man/man1/hmdtool.1" 2>&1)
[ -z "$warnings" ] || fail "man page: $warnings"
MANWIDTH=80 man -l "$root$prefix/share/man/man1/hmdtool.1" 2>/dev/null | grep -q "simulate FILE" ||
  fail "the man page does not render"
"$root$prefix/bin/hmdtool" info "$demo" >/dev/null || fail "the installed hmdtool cannot read the demo"
"$root$prefix/bin/harmodan" --help | grep -q -- "--edit" || fail "harmodan --help"

# The installed program, started from another folder with the demo named on
# the command line: after the title sequence the demo's title screen comes
# up with the scenario's title in the window's title bar.
mkdir -p "$work/elsewhere"
cp -r "$share/harmodan/scenarios/demo" "$work/elsewhere/demo-copy"  # a writable copy, as a user would play it
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -u
program="$1" scenario="$2" log="$3" close="$4"
. "$(dirname "$close")/window.sh"
win_start "$log" "$(dirname "$log")" "$program" "$scenario"
title=""
for _ in $(seq 1 150); do
  title=$(xdotool getwindowname "$win" 2>/dev/null)
  case "$title" in *Version.1.05*|"") sleep 0.2 ;; *) break ;; esac
done
python3 "$close" "$win"
for _ in $(seq 1 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && win_fail "the program did not end"
wait $pid
rc=$?
pid=""
echo "$title"
exit $rc
INNER
chmod +x "$work/inner.sh"
expected=$("$root$prefix/bin/hmdtool" info "$demo" | sed -n 's/^title: //p')
[ -n "$expected" ] || expected=$("$root$prefix/bin/hmdtool" info "$demo" | sed -n 2p)
title=$(xvfb-run -a -s "-screen 0 1024x768x24" "$work/inner.sh" "$root$prefix/bin/harmodan" \
          "demo-copy/demo.hmd" "$work/elsewhere/log.txt" "$source/tests/smoke/close_window.py")
rc=$?
[ $rc -eq 0 ] || { cat "$work/elsewhere/log.txt"; fail "the installed program exited with $rc: $title"; }
case "$title" in
  *Version.1.05*|"") cat "$work/elsewhere/log.txt"; fail "the demo did not open (window title '$title')" ;;
esac
case "$expected" in *"$title"*|"") ;; *) fail "window title '$title', the demo's title is '$expected'" ;; esac
[ -d "$work/elsewhere/demo-copy/Save" ] || fail "no Save folder beside the opened demo"

# The uninstall removes every file it installed and the program's folders.
DESTDIR="$root" cmake -DMANIFEST="$build/install_manifest.txt" -P "$source/cmake/uninstall.cmake" >/dev/null ||
  fail "uninstall"
rm -rf "$share/mime" "$share/applications/mimeinfo.cache"  # the caches this test made
left=$(find "$root" -type f)
[ -z "$left" ] || fail "left after the uninstall: $left"
[ ! -d "$share/harmodan" ] || fail "share/harmodan is still there"
echo "ok: installed, '$type' opens with $default, the demo opened by name as '$title', uninstalled"
