#!/usr/bin/env bash
# Installs from Debian's packages what building, running and testing Cordane needs. Installs only what is
# missing, so it does nothing on a machine that has everything; as root directly, otherwise through sudo.
set -euo pipefail

# The fonts stand in, metric for metric, for the ones the windows are drawn with (Times New Roman, Arial,
# Comic Sans MS, Palatino Linotype; DejaVu Sans for Verdana), so captions fit their controls. Qt's own
# translations give its dialogs and menus their Italian texts, the shared MIME database the Italian names
# of the file types in its file dialogs.
# The desktop tests drive the real program on a virtual X display with a window manager, with real key
# and mouse events (xvfb, openbox, the X libraries with XTEST for their C++ fixtures; xdotool by hand);
# clang-format checks the sources' formatting.
pacchetti=(build-essential cmake ninja-build qt6-base-dev qt6-serialport-dev qt6-svg-dev libgl1-mesa-dev
    qt6-translations-l10n shared-mime-info fonts-liberation fonts-comic-neue fonts-urw-base35 fonts-dejavu-core xvfb openbox
    libx11-dev libxtst-dev xdotool
    clang-format)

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
