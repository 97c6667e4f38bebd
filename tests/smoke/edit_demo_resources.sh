#!/usr/bin/env bash
# The resource screens and the music settings on a copy of the demo scenario
# in a real X server, driven by xdotool, with screenshots in OUT_FOLDER:
#   tests/smoke/edit_demo_resources.sh build/debug [OUT_FOLDER]
# Opens the copy with "シナリオ編集", imports pictures made here by ImageMagick
# through the file dialog (a face, an icon, two general pictures, the skin),
# shows each screen, opens a BGM's list, then sets a music row and tries it
# with "テスト". Run it under xvfb-run or on a desktop of 1024x768 or more.
set -u
bindir="$(readlink -f "$1")"
out="$(readlink -f "${2:-$bindir/edit_demo_resources}")"
mkdir -p "$out"
work="$(mktemp -d)"
cp -r "$bindir/scenarios/demo" "$work/demo"
pics="$work/pictures"
mkdir -p "$pics"
# Our own fixtures: a 24-bit BMP face, a JPEG icon, an 8-bit BMP and a JPEG
# general picture, and an 800x650 skin with its button row.
convert -size 64x64 gradient:'#f0c080-#804020' -fill '#203040' -draw 'circle 32,28 32,12' \
  -type TrueColor BMP3:"$pics/face.bmp"
convert -size 60x40 xc:'#ffd700' -fill '#c00000' -draw 'rectangle 8,8 51,31' -quality 95 "$pics/icon.jpg"
convert -size 300x200 gradient:'#2060c0-#80e0ff' -fill white -draw 'circle 150,100 150,40' \
  -colors 200 -type Palette BMP3:"$pics/sky.bmp"
convert -size 500x300 plasma:fractal -seed 7 -quality 90 "$pics/plasma.jpg" 2>/dev/null ||
  convert -size 500x300 gradient:red-blue "$pics/plasma.jpg"
convert -size 800x650 gradient:'#203050-#405080' -fill '#a08040' -draw 'rectangle 0,600 139,649' \
  -fill '#e0c060' -draw 'rectangle 140,600 279,649' -fill '#806040' -draw 'rectangle 280,600 559,649' \
  -stroke '#c0a060' -strokewidth 12 -fill none -draw 'rectangle 6,6 793,593' -quality 92 "$pics/skin.jpg"
export XDG_RUNTIME_DIR="$(mktemp -d)" XDG_CONFIG_HOME="$(mktemp -d)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

. "$(dirname "$(readlink -f "$0")")/window.sh"
win_start "$out/log.txt" "$bindir" ./harmodan
win_wait_menu

click() {
  win_click "$1" "$2"
  sleep "${3:-0.6}"
}
to() { win_click_to "$1" "$2"; }  # a click that builds another screen
shot() { win_shot "$out/$1.png"; }
# The file dialog a click opened (every one of them asks "読み込む…"): a
# path typed into its name field, then the screen drawn again.
choose() {
  win_wait_dialog "読み込む"
  sleep 0.5
  xdotool type --delay 20 "$1"
  sleep 0.3
  xdotool key Return
  win_wait_dialog_gone "読み込む"
  win_wait_still
}
back() { to 690 26; }

click 130 205 0       # シナリオ編集
choose "$work/demo/demo.hmd"
to 130 281            # リソース読込
shot 01_resource_menu

to 130 87             # キャラ画像
click 390 425 0       # 読込 of slot 25
choose "$pics/face.bmp"
shot 02_faces
back

to 130 159            # アイコン
click 594 182 0       # 読込 of slot 4
choose "$pics/icon.jpg"
shot 03_icons
back

to 130 183            # 汎用画像
click 154 182 0       # 読込 of slot 0
choose "$pics/sky.bmp"
click 264 342 0       # 読込 of slot 6
choose "$pics/plasma.jpg"
shot 04_pictures
back

to 130 207            # スキン画像
click 130 72 0        # 読込
choose "$pics/skin.jpg"
shot 05_skin
back

to 130 287            # BGM
click 465 152 1       # 読込 with no id selected: the guide line says so
shot 06_bgm_guide
click 100 85          # the first row
shot 06_bgm
back
to 690 26             # メニューに戻る

to 130 305            # 音楽設定
click 100 103         # a row of the list
click 560 115 0.3     # 音楽ID
xdotool key ctrl+a
xdotool type "1"
click 522 223 0.3     # 通常時デフォルト
click 515 397 1       # 設定
click 650 115 1       # テスト
shot 07_music_settings
to 690 26             # メニューに戻る: the music stops
shot 08_editor_menu

ls "$work/demo/Edit/Resource" >"$out/resources.txt"
ls -A "$pics" >"$out/pictures.txt"
win_stop
status=0
for f in Face0025.sp Icon0004.sp Pic0000.sp Pic0006.sp Skin.sp; do
  grep -qx "$f" "$out/resources.txt" || { echo "FAIL: $f was not imported"; status=1; }
done
# Nothing is left beside the chosen pictures.
[ "$(tr '\n' ' ' <"$out/pictures.txt")" = "face.bmp icon.jpg plasma.jpg skin.jpg sky.bmp " ] ||
  { echo "FAIL: the pictures' folder holds $(cat "$out/pictures.txt")"; status=1; }
echo "screenshots in $out"
exit $status
