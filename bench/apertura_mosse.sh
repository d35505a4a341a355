#!/usr/bin/env bash
# Opening and saving large move lists in the real program, connected to the simulated robot, on a virtual
# X display with its window manager (the desktop tests' screen).
# Usage: bench/apertura_mosse.sh [BUILD_DIR] [RUNS] [CASES...]   (defaults: build 3 20000 200000 2000000 riga4mb
#        vuote5000000 vuote50000000)
# CORDANE_BIN in the environment measures another build of the program (an earlier one, say).
# Needs a built BUILD_DIR/tests/bench_apertura_mosse, Xvfb and openbox; builds nothing itself.
set -euo pipefail
radice=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
giri=${2:-3}
shift $(($# < 2 ? $# : 2))
casi=("$@")
((${#casi[@]})) || casi=(20000 200000 2000000 riga4mb vuote5000000 vuote50000000)
misura="$build/tests/bench_apertura_mosse"
export CORDANE_BIN=${CORDANE_BIN:-$build/cordane}
export ORVEK_SIM="$build/tools/orvek-sim/orvek-sim"
for f in "$misura" "$CORDANE_BIN" "$ORVEK_SIM"; do
    [[ -x $f ]] || { echo "missing $f: build first" >&2; exit 1; }
done

cartella=$(mktemp -d)
export CORDANE_SCHERMO="$cartella/schermo"
pulisci() {
    "$radice/tests/desktop/schermo.sh" ferma "$CORDANE_SCHERMO" || true
    rm -rf "$cartella"
}
trap pulisci EXIT
"$radice/tests/desktop/schermo.sh" avvia "$CORDANE_SCHERMO"

echo "program $CORDANE_BIN, $giri runs each"
"$misura" --giri "$giri" "${casi[@]}"
echo "times in ms from the Enter that opens (or the menu's Enter that saves); poll_gap: the largest gap"
echo "between two sensor polls at the robot over that time (300 ms when nothing stalls); peak_MB: the"
echo "program's peak resident set (VmHWM) a second after the open, then after the save"
