#!/usr/bin/env bash
# Builds the program and draws its windows offscreen into docs/ (the README shows the main window).
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
"$radice/tools/deps.sh"
cmake -S "$radice" -B "$radice/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$radice/build" --target cordane-screenshot
mkdir -p "$radice/docs"
"$radice/build/tools/screenshot/cordane-screenshot" "$radice/docs"
echo "Pictures written to $radice/docs"
