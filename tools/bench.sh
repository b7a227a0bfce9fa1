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
# The builds timed here run as many jobs as the rest of ./run.
jobs=${ZORVAN_JOBS:-$(nproc)}

# Echoes each figure line as it comes, and after it the limit that bench/limits.txt sets for that name, met or
# missed.
judge() {
    local -A test bound unit
    local name op value units line checked=0 missed=0
    while read -r name op value units; do
        [[ -z $name || $name == \#* ]] && continue
        test[$name]=$op bound[$name]=$value unit[$name]=$units
    done <"$root/bench/limits.txt"
    while IFS= read -r line; do
        echo "$line"
        read -r name value units <<<"$line"
        [[ -n ${test[$name]:-} ]] || continue
        checked=$((checked + 1))
        if [[ $units == "${unit[$name]}" ]] && awk -v v="$value" -v o="${test[$name]}" -v b="${bound[$name]}" 'BEGIN {
                v += 0; b += 0
                exit !((o == "<=" && v <= b) || (o == "<" && v < b) || (o == ">=" && v >= b) || (o == ">" && v > b) ||
                       (o == "within" && v <= b && v >= -b)) }'; then
            echo "  limit ${test[$name]} ${bound[$name]} ${unit[$name]}: met"
        else
            echo "  limit ${test[$name]} ${bound[$name]} ${unit[$name]}: MISSED"
            missed=$((missed + 1))
        fi
    done
    echo "bench: $missed of $checked limits missed" >&2
}

seconds_since() { # start in nanoseconds
    awk -v start="$1" -v now="$(date +%s%N)" 'BEGIN { printf "%.3f", (now - start) / 1e9 }'
}

figures() {
    local found=0 program name
    for program in "$build"/bin/bench-*; do
        [[ -x $program ]] || continue
        found=1
        # Options given to ./run bench (a filter, say) narrow the list; each then runs alone.
        while read -r name; do
            "$program" "$@" --benchmark_filter="^${name}\$" </dev/null
        done < <("$program" "$@" --benchmark_list_tests)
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
        "$build"/bin/zorvan-content --source "$root/content" --out "$out" --jobs "$((jobs > 64 ? 64 : jobs))" >"$build/bench-content.log" 2>&1 ||
            { echo "bench: the content build failed; see $build/bench-content.log" >&2; exit 1; }
        echo "content_build_clean $(seconds_since "$start") s"
        rm -rf "$out"
    fi

    # The home port screen's source changed, one of the heavier files: compiled for real (not from the compiler
    # cache) and the client linked again.
    local changed=$root/src/game/port/PortScreen.cpp
    if [[ -f $build/build.ninja && -f $changed ]]; then
        cmake --build "$build" -j "$jobs" --target zorvan >/dev/null 2>&1 || { echo "bench: building zorvan failed" >&2; exit 1; }
        touch "$changed"
        start=$(date +%s%N)
        CCACHE_DISABLE=1 cmake --build "$build" -j "$jobs" --target zorvan >"$build/bench-rebuild.log" 2>&1 ||
            { echo "bench: rebuilding zorvan failed; see $build/bench-rebuild.log" >&2; exit 1; }
        echo "rebuild_after_one_changed_cpp $(seconds_since "$start") s"
    fi
}

figures "$@" | judge
