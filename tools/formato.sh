#!/usr/bin/env bash
# Checks that every C++ source of the repository is formatted as .clang-format says; lists the ones that
# are not. `tools/formato.sh --correggi` formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sorgenti < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --correggi ]]; then
    clang-format -i "${sorgenti[@]}"
    exit 0
fi
esito=0
for f in "${sorgenti[@]}"; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || { echo "not formatted: $f" >&2; esito=1; }
done
exit "$esito"
