#!/usr/bin/env bash
# Runs every benchmark program, each benchmark in a process of its own so that a peak of memory is its own; every
# journey of bench/ through the real client in real time; the content build from clean; and the rebuild of the
# client after one changed source file. Prints one "name value unit" a line, and under each figure that has a limit
# in bench/limits.txt, whether it holds. Windows are drawn by Mesa's software renderer.
#   tools/bench.sh BUILD_DIR
set -euo pipefail
build=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe

# Echoes each figure line, and after it the limit that bench/limits.txt sets for that name, met or missed.
judge() {
    awk -v limits="$root/bench/limits.txt" '
        BEGIN {
            while ((getline line < limits) > 0) {
                if (line ~ /^[[:space:]]*(#|$)/) continue
                split(line, f, /[[:space:]]+/)
                op[f[1]] = f[2]; bound[f[1]] = f[3]; unit[f[1]] = f[4]
            }
        }
        {
            print
            fflush()
            if (!($1 in op)) next
            v = $2 + 0; b = bound[$1] + 0; o = op[$1]
            held = (o == "<=" && v <= b) || (o == "<" && v < b) || (o == ">=" && v >= b) || (o == ">" && v > b) ||
                   (o == "within" && v <= b && v >= -b)
            if ($3 != unit[$1]) held = 0
            printf "  limit %s %s %s: %s\n", o, bound[$1], unit[$1], held ? "met" : "MISSED"
            fflush()
            checked++
            if (!held) missed++
        }
        END { printf "bench: %d of %d limits missed\n", missed, checked > "/dev/stderr" }'
}

seconds_since() { # start in nanoseconds
    awk -v start="$1" -v now="$(date +%s%N)" 'BEGIN { printf "%.3f", (now - start) / 1e9 }'
}

figures() {
    local found=0 program name
    for program in "$build"/bin/bench-*; do
        [[ -x $program ]] || continue
        found=1
        while read -r name; do
            "$program" --benchmark_filter="^${name}\$" "$@"
        done < <("$program" --benchmark_list_tests)
    done
    if [[ -x $build/bin/zorvan-drive ]]; then
        for journey in "$root"/bench/*/*.journey; do
            [[ -f $journey ]] || continue
            found=1
            # The client's log goes to its own file; only the figures come out here.
            "$build"/bin/zorvan-drive --show "$journey" 2>"$build/bench-journey.log" ||
                { echo "bench: $journey failed; see $build/bench-journey.log" >&2; exit 1; }
        done
    fi
    [[ $found -eq 1 ]] || { echo "bench: no benchmark programs in $build/bin" >&2; exit 1; }

    if [[ -x $build/bin/zorvan-content ]]; then
        local out start
        out=$(mktemp -d "$build/bench-content.XXXXXX")
        start=$(date +%s%N)
        "$build"/bin/zorvan-content --source "$root/content" --out "$out" >"$build/bench-content.log" 2>&1 ||
            { echo "bench: the content build failed; see $build/bench-content.log" >&2; exit 1; }
        echo "content_build_clean $(seconds_since "$start") s"
        rm -rf "$out"
    fi

    # One screen's source changed: compiled for real (not from the compiler cache) and the client linked again.
    local changed=$root/src/game/port/PortScreen.cpp
    if [[ -f $build/build.ninja && -f $changed ]]; then
        cmake --build "$build" --target zorvan >/dev/null 2>&1 || { echo "bench: building zorvan failed" >&2; exit 1; }
        touch "$changed"
        start=$(date +%s%N)
        CCACHE_DISABLE=1 cmake --build "$build" --target zorvan >"$build/bench-rebuild.log" 2>&1 ||
            { echo "bench: rebuilding zorvan failed; see $build/bench-rebuild.log" >&2; exit 1; }
        echo "rebuild_after_one_changed_cpp $(seconds_since "$start") s"
    fi
}

figures "$@" | judge
