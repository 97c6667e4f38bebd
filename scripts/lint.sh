#!/bin/sh
# make lint: clang-tidy (.clang-tidy) over every source of src/ in the debug
# build's compile commands. clang has no Shift-JIS execution character set, so
# the commands are given to it with UTF-8 literals (HARMODAN_UTF8_LITERALS,
# which also turns off the Shift-JIS build check) and without GCC's own flags.
set -eu
build=${1:-build/debug}
out=build/lint
mkdir -p "$out"
python3 - "$build/compile_commands.json" "$out/compile_commands.json" <<'PY'
import json, sys
commands = json.load(open(sys.argv[1]))
kept = []
for c in commands:
    if "/src/" not in c["file"] or "/build/" in c["file"]:
        continue
    args = c["command"].split()
    args = [a for a in args if not a.startswith("-fexec-charset") and a != "-Wno-psabi" and not a.startswith("-fsanitize")]
    args.insert(1, "-DHARMODAN_UTF8_LITERALS=1")
    c["command"] = " ".join(args)
    kept.append(c)
json.dump(kept, open(sys.argv[2], "w"), indent=1)
PY
run-clang-tidy -quiet -p "$out" -j "${JOBS:-8}" "$(pwd)/src/" >"$out/lint.log" 2>&1 || status=$?
grep -E "(warning|error):" "$out/lint.log" | sort -u || true
if [ "${status:-0}" -ne 0 ]; then
  echo "make lint: findings above (whole log in $out/lint.log)"
  exit 1
fi
echo "make lint: clean"
