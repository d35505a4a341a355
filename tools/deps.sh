#!/usr/bin/env bash
# Installs from Debian's packages what building, running and testing Cordane needs. Installs only what is
# missing, so it does nothing on a machine that has everything; as root directly, otherwise through sudo.
set -euo pipefail

# The fonts stand in, metric for metric, for the ones the windows are drawn with (Times New Roman, Arial,
# Comic Sans MS, Palatino Linotype), so captions fit their controls.
# The tests also drive the real program on a virtual X display with real key events (xvfb, xdotool);
# clang-format checks the sources' formatting; the key-to-wire benchmark presses keys through XTest
# (libxtst-dev).
pacchetti=(build-essential cmake ninja-build qt6-base-dev qt6-serialport-dev qt6-svg-dev libgl1-mesa-dev
    fonts-liberation fonts-comic-neue fonts-urw-base35 xvfb xdotool clang-format libxtst-dev)

mancanti=()
for p in "${pacchetti[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
done
((${#mancanti[@]} == 0)) && exit 0

if ((EUID == 0)); then
    come=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null; then
    come=(sudo env DEBIAN_FRONTEND=noninteractive)
else
    echo "Installing ${mancanti[*]} needs root: run this as root or install sudo." >&2
    exit 1
fi
echo "Installing: ${mancanti[*]}"
# A fresh machine may have no package lists yet: fetch them only when the install needs them.
"${come[@]}" apt-get install -y "${mancanti[@]}" ||
    { "${come[@]}" apt-get update && "${come[@]}" apt-get install -y "${mancanti[@]}"; }
