#!/usr/bin/env bash
# Installs what is needed, builds and runs every test (unit, widgets, end to end against the simulated
# robot offscreen, then the desktop layer: the real program on a virtual X display with a window
# manager), then builds again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the unit and
# widget tests there, and checks the sources' formatting. A failing step does not stop the others; the
# script fails if any did.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh
export QT_QPA_PLATFORM=offscreen
lavori=$(nproc)
esito=0

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build -j "$lavori"
(cd build && ctest --output-on-failure -j "$lavori" -LE desktop) || esito=1
# One at a time on their own screen (the tests set the program's platform to xcb themselves).
(cd build && ctest --output-on-failure -L desktop) || esito=1

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORDANE_SANITIZE=ON
# Only the test programs that run here: one per tests/unit and tests/widgets source.
cmake --build build-asan -j "$lavori" --target $(basename -s .cpp tests/unit/tst_*.cpp tests/widgets/tst_*.cpp)
(cd build-asan && ctest --output-on-failure -j "$lavori" -L '^(unit|widgets)$') || esito=1

# Every source formatted as .clang-format says (tools/formato.sh --correggi formats them).
tools/formato.sh || esito=1

exit "$esito"
