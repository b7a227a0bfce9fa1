#!/usr/bin/env bash
# Runs every benchmark program, and every journey of bench/ through the real client in real time, and prints one
# "name value unit" a line.
#   tools/bench.sh BUILD_DIR
set -euo pipefail
build=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
found=0
for program in "$build"/bin/bench-*; do
    [[ -x $program ]] || continue
    found=1
    "$program" "$@"
done
if [[ -x $build/bin/zorvan-drive ]]; then
    for journey in "$root"/bench/*/*.journey; do
        [[ -f $journey ]] || continue
        found=1
        # The client's log goes to its own file; only the figures come out here.
        SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
            "$build"/bin/zorvan-drive --show "$journey" 2>"$build/bench-journey.log" ||
            { echo "bench: $journey failed; see $build/bench-journey.log" >&2; exit 1; }
    done
fi
[[ $found -eq 1 ]] || { echo "bench: no benchmark programs in $build/bin" >&2; exit 1; }
