#!/usr/bin/env bash
# Runs every benchmark program and prints one "name value unit" a line.
#   tools/bench.sh BUILD_DIR
set -euo pipefail
build=$1; shift
found=0
for program in "$build"/bin/bench-*; do
    [[ -x $program ]] || continue
    found=1
    "$program" "$@"
done
[[ $found -eq 1 ]] || { echo "bench: no benchmark programs in $build/bin" >&2; exit 1; }
