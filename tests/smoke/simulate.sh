#!/bin/sh
# hmdtool simulate end to end: a generated 100-country scenario played for 240
# months at each CPU level, the saved game written and the same seed replayed.
set -eu
tool="$1"
dir="$2"
rm -rf "$dir"
mkdir -p "$dir"
"$tool" generate-scenario "$dir/gen.hmd" --countries 100 --great-kings 12 --seed 1 >/dev/null
for level in 0 1 2; do
  out=$("$tool" simulate "$dir/gen.hmd" --cpu-level $level --months 240 --seed 5 --save "$dir/l$level.sav")
  echo "level $level: $out"
  case "$out" in "240 months, stopped at sub-state 0x0,"*) ;; *) echo "unexpected: $out"; exit 1 ;; esac
  size=$(wc -c <"$dir/l$level.sav")
  [ "$size" -eq 1094726 ] || { echo "saved game of $size bytes"; exit 1; }
done
"$tool" simulate "$dir/gen.hmd" --cpu-level 2 --months 240 --seed 5 --save "$dir/again.sav" >/dev/null
cmp "$dir/l2.sav" "$dir/again.sav"
# A refused input writes nothing and exits with 2.
set +e
"$tool" simulate "$dir/missing.hmd" --cpu-level 1 --months 1 --save "$dir/none.sav" 2>/dev/null
rc=$?
set -e
[ "$rc" -eq 2 ] || { echo "missing scenario gave $rc"; exit 1; }
[ ! -e "$dir/none.sav" ] || { echo "a refused run wrote its output"; exit 1; }
"$tool" simulate "$dir/gen.hmd" --cpu-level 3 --months 1 --save "$dir/none.sav" 2>/dev/null && exit 1
[ ! -e "$dir/none.sav" ]
