#!/usr/bin/env bash
# Installs what is needed, builds, and starts Cordane against the simulated robot: the simulator is COM3
# in the program's folder (the build folder), and it stops when the program ends.
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
cartella="$radice/build"

"$radice/tools/deps.sh"
cmake -S "$radice" -B "$cartella" -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build "$cartella"

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "No display: the program runs without a window (QT_QPA_PLATFORM=offscreen). Ctrl+C ends it."
    export QT_QPA_PLATFORM=offscreen
fi

printf '3\r\n' >"$cartella/Porta COM"
# The robot's storage for the file explorer: its media folders and a file to download.
memoria="$cartella/memoria-robot"
mkdir -p "$memoria/disk" "$memoria/mmc" "$memoria/usb"
[[ -e $memoria/leggimi.txt ]] || echo "Un file di prova sul robot." >"$memoria/leggimi.txt"
log="$cartella/orvek-sim.log"
: >"$log"
# The simulator ends when its input does: fd 3 holds that input open until this script ends.
exec 3> >(exec "$cartella/tools/orvek-sim/orvek-sim" --dir "$cartella" --port 3 --files "$memoria" >"$log")
sim=$!
trap 'exec 3>&-; wait "$sim" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    grep -q '^ready' "$log" && break
    kill -0 "$sim" 2>/dev/null || { echo "the simulator did not start" >&2; exit 1; }
    sleep 0.1
done
echo "Simulated robot ready on COM3 (what it receives and sends: $log)"
"$cartella/cordane"
