#!/bin/sh
# The saved games hmdtool simulate writes for the demo scenario and for a
# generated 100-country scenario at every CPU level, compared with the SHA-256
# pinned in tests/data/pinned_saves.sha256. A change of the game's rules or of
# either scenario changes them: run with HARMODAN_UPDATE_GOLDENS=1 to write the
# new digests, and say in the commit why they changed.
set -eu
tool="$1"
demo="$2"
dir="$3"
pins="$(dirname "$0")/../data/pinned_saves.sha256"
rm -rf "$dir"
mkdir -p "$dir"
"$tool" generate-scenario "$dir/gen.hmd" --countries 100 --great-kings 12 --seed 1 >/dev/null
for level in 0 1 2; do
  "$tool" simulate "$demo" --cpu-level $level --months 240 --seed 5 --save "$dir/demo_l$level.sav" >/dev/null
  "$tool" simulate "$dir/gen.hmd" --cpu-level $level --months 240 --seed 5 --save "$dir/gen100_l$level.sav" >/dev/null
done
(cd "$dir" && sha256sum demo_l0.sav demo_l1.sav demo_l2.sav gen100_l0.sav gen100_l1.sav gen100_l2.sav) >"$dir/actual.sha256"
if [ -n "${HARMODAN_UPDATE_GOLDENS:-}" ]; then
  cp "$dir/actual.sha256" "$pins"
  echo "wrote $pins"
  exit 0
fi
if ! diff -u "$pins" "$dir/actual.sha256"; then
  echo "the saved games differ from the pinned digests (HARMODAN_UPDATE_GOLDENS=1 rewrites them)"
  exit 1
fi
