#!/usr/bin/env bash
# CPU share of the idle program, connected to the simulated robot and not connected, on a virtual X
# display of its own (Xvfb), since painting is part of what an idle program costs.
# Usage: bench/cpu_idle.sh [BUILD_DIR] [SECONDS]     (defaults: build, 20)
# Needs a built BUILD_DIR/cordane and BUILD_DIR/tools/orvek-sim/orvek-sim, and Xvfb; builds nothing
# itself. QT_QPA_PLATFORM=offscreen in the environment measures without a display instead.
set -euo pipefail
source "$(dirname "$0")/processi.sh"

build=$(cd "${1:-build}" && pwd)
secondi=${2:-20}
obiettivo=0.3 # percent of one core
cordane="$build/cordane"
sim="$build/tools/orvek-sim/orvek-sim"
for f in "$cordane" "$sim"; do
    [[ -x $f ]] || { echo "missing $f: build first" >&2; exit 1; }
done

cartella=$(mktemp -d)
pid_sim=""
pid_prog=""
pid_x=""
pulisci() {
    ferma "$pid_prog"
    ferma "$pid_sim"
    ferma "$pid_x"
    exec 3>&- 2>/dev/null || true
    rm -rf "$cartella"
}
trap pulisci EXIT

# Waits up to $2 seconds for the command $1 to succeed.
attendi() {
    for _ in $(seq $(($2 * 10))); do
        eval "$1" && return 0
        sleep 0.1
    done
    echo "timed out waiting for: $1" >&2
    return 1
}

polls() { grep -c '^rx .*1B 46' "$cartella/sim.log" || true; }

# user + system time of a process, in clock ticks (fields 14 and 15 of /proc/PID/stat).
tick_cpu() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# Share of one core the process used over $secondi seconds, in percent with two decimals.
misura() {
    local pid=$1 c0 c1 t0 t1
    c0=$(tick_cpu "$pid")
    t0=$(date +%s%N)
    sleep "$secondi"
    c1=$(tick_cpu "$pid")
    t1=$(date +%s%N)
    awk -v c="$((c1 - c0))" -v hz="$(getconf CLK_TCK)" -v ns="$((t1 - t0))" \
        'BEGIN { printf "%.2f", 100 * (c / hz) / (ns / 1e9) }'
}

avvia_programma() {
    (cd / && exec "$cartella/cordane" >"$cartella/cordane.log" 2>&1) &
    pid_prog=$!
}

if [[ ${QT_QPA_PLATFORM:-} != offscreen ]]; then
    avvia_xvfb "$cartella"
    export QT_QPA_PLATFORM=xcb
fi
schermo=${DISPLAY:-none}
[[ $QT_QPA_PLATFORM == offscreen ]] && schermo=none

cp "$cordane" "$cartella/cordane"
printf '3\r\n' >"$cartella/Porta COM"
mkfifo "$cartella/controllo"
"$sim" --dir "$cartella" --port 3 <"$cartella/controllo" >"$cartella/sim.log" &
pid_sim=$!
exec 3>"$cartella/controllo" # keeps the simulator's input open
attendi 'grep -q "^ready" "$cartella/sim.log"' 10

# Connected: Prog.dat asks for the connection at start-up.
printf '1;00:00:00,no,no,no,no' >"$cartella/Prog.dat"
avvia_programma
attendi '(( $(polls) >= 3 ))' 30
sleep 1 # let start-up settle
prima=$(polls)
collegato=$(misura "$pid_prog")
durante=$(($(polls) - prima))
kill -0 "$pid_prog" || { echo "cordane ended while connected" >&2; exit 1; }
ferma "$pid_prog"
pid_prog=""

# Not connected.
printf '0;00:00:00,no,no,no,no' >"$cartella/Prog.dat"
ricevuti_prima=$(grep -c '^rx' "$cartella/sim.log" || true)
avvia_programma
sleep 2 # start-up
scollegato=$(misura "$pid_prog")
kill -0 "$pid_prog" || { echo "cordane ended while not connected" >&2; exit 1; }
ricevuti_dopo=$(grep -c '^rx' "$cartella/sim.log" || true)
ferma "$pid_prog"
pid_prog=""

if ((ricevuti_dopo != ricevuti_prima)); then
    echo "warning: the robot received bytes while the program should not have been connected" >&2
fi
esito() { awk -v v="$1" -v o="$obiettivo" 'BEGIN { print (v < o) ? "ok" : "OVER TARGET" }'; }
echo "cordane, idle, ${secondi} s each (QT_QPA_PLATFORM=$QT_QPA_PLATFORM, display $schermo," \
    "target < ${obiettivo}% of one core)"
printf '  connected:     %6s %%  %s  (%d sensor polls in the window)\n' "$collegato" "$(esito "$collegato")" "$durante"
printf '  not connected: %6s %%  %s\n' "$scollegato" "$(esito "$scollegato")"
