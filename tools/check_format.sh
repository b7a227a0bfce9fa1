#!/usr/bin/env bash
# Lists the C++ files that clang-format would change; exits non-zero when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -z "$(git ls-files '*.h' '*.cpp' | head -1)" ]] && exit 0
# One formatter for a batch of files, as many batches at once as there are cores; a batch that fails is checked again
# file by file, so that the list names exactly the files that differ.
mapfile -t bad < <(git ls-files -z '*.h' '*.cpp' | xargs -0 -n 64 -P "$(nproc)" sh -c '
    clang-format-16 --dry-run --Werror "$@" >/dev/null 2>&1 && exit 0
    for file in "$@"; do
        clang-format-16 --dry-run --Werror "$file" >/dev/null 2>&1 || echo "$file"
    done' check_format | sort)
if [[ ${#bad[@]} -gt 0 ]]; then
    printf 'not formatted: %s\n' "${bad[@]}"
    echo "check_format: run clang-format-16 -i on the files above"
    exit 1
fi
