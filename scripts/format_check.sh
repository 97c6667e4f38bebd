#!/bin/sh
# The format check of make test: every tracked .cpp and .h file as clang-format
# (.clang-format) writes it. `make format` rewrites them.
set -eu
clang_format=${1:-clang-format}
git ls-files -z '*.cpp' '*.h' | xargs -0 "$clang_format" --dry-run -Werror
