#!/usr/bin/env bash
# Installs what is needed, builds the program and the simulated robot, and starts Cordane against the
# simulator from a program folder of its own, build/demo: the simulator is COM3 there, takes control lines
# from build/demo/orvek-controllo (README), and stops when the program ends.
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
build="$radice/build"
demo="$build/demo"

"$radice/tools/deps.sh"
cmake -S "$radice" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug
# Only what the demo runs: the tests and the benchmarks take several times as long (tools/test.sh).
cmake --build "$build" --target cordane orvek-sim

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "No display: the program runs without a window (QT_QPA_PLATFORM=offscreen). Ctrl+C ends it."
    export QT_QPA_PLATFORM=offscreen
fi

# The program's folder: its dialogs open here, so it holds only the program and what the user makes with
# it (Prog.dat, Immagini.dat, move lists), which stay from one run to the next. The program is copied
# afresh each time, through a new file, so a copy still running elsewhere keeps its own.
mkdir -p "$demo"
cp "$build/cordane" "$demo/.cordane.nuovo"
mv -f "$demo/.cordane.nuovo" "$demo/cordane"
printf '3\r\n' >"$demo/Porta COM"
# The robot's storage for the file explorer: its media folders, a file to download, and a folder on the
# card with a picture in it. What is there already stays.
memoria="$demo/memoria-robot"
mkdir -p "$memoria/disk" "$memoria/mmc/foto" "$memoria/usb"
[[ -e $memoria/leggimi.txt ]] || echo "Un file di prova sul robot." >"$memoria/leggimi.txt"
[[ -e $memoria/mmc/foto/orvek.jpg ]] || cp "$radice/tools/demo/orvek.jpg" "$memoria/mmc/foto/orvek.jpg"
controllo="$demo/orvek-controllo"
log="$build/orvek-sim.log"
: >"$log"
# The simulator ends when its input does: fd 3 holds that input open until this script ends. It runs from
# the repository's folder, so a picture file named in a control line is found from there.
exec 3> >(cd "$radice" && exec "$build/tools/orvek-sim/orvek-sim" --dir "$demo" --port 3 --files "$memoria" \
    --controllo "$controllo" >"$log")
sim=$!
trap 'exec 3>&-; wait "$sim" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    grep -q '^ready' "$log" && break
    kill -0 "$sim" 2>/dev/null || { echo "the simulator did not start" >&2; exit 1; }
    sleep 0.1
done
echo "Simulated robot ready on COM3 in $demo (what it receives and sends: $log)"
echo "Steer it from another terminal, for example: echo 'temp 40' > $controllo (README)"
"$demo/cordane"
