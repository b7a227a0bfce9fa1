#!/usr/bin/env bash
# Lists the C++ files that clang-format would change; exits non-zero when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.h' '*.cpp')
[[ ${#files[@]} -eq 0 ]] && exit 0
bad=()
for file in "${files[@]}"; do
    clang-format-16 --dry-run --Werror "$file" >/dev/null 2>&1 || bad+=("$file")
done
if [[ ${#bad[@]} -gt 0 ]]; then
    printf 'not formatted: %s\n' "${bad[@]}"
    echo "check_format: run clang-format-16 -i on the files above"
    exit 1
fi
