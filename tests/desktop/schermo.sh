#!/usr/bin/env bash
# The screen of the desktop tests: a virtual X display (Xvfb, on a display number it picks free) with a
# real window manager (openbox).
#   schermo.sh avvia FILE   starts both, once the window manager runs writes into FILE the display and
#                           the two process ids, and returns (they go on running);
#   schermo.sh ferma FILE   ends the two processes FILE names and removes FILE.
# avvia first ends what an earlier run left behind in FILE, so a test never meets an old display.
set -euo pipefail
azione=${1:-} stato=${2:-}
if [[ -z $stato || ($azione != avvia && $azione != ferma) ]]; then
    echo "uso: $0 avvia|ferma FILE" >&2
    exit 2
fi

# A process has ended once it is gone or a zombie: whoever adopted it reaps it in its own time.
finito() {
    local numero nome condizione
    read -r numero nome condizione _ 2>/dev/null <"/proc/$1/stat" || return 0
    [[ $condizione == Z ]]
}

ferma() {
    [[ -f $stato ]] || return 0
    local chiave valore pid pids=() i
    while IFS='=' read -r chiave valore; do
        [[ $chiave == XVFB || $chiave == OPENBOX ]] && pids+=("$valore")
    done <"$stato"
    for pid in "${pids[@]}"; do
        # Only a process that still runs the program started here: the id may have gone to another.
        [[ $(cat "/proc/$pid/comm" 2>/dev/null) == @(Xvfb|openbox) ]] || continue
        kill "$pid" 2>/dev/null || true
        # Another process's end cannot be waited for from here: looked at every 50 ms, for 10 s at most.
        for ((i = 0; i < 200; i++)); do
            finito "$pid" && break
            sleep 0.05
        done
        finito "$pid" || kill -KILL "$pid" 2>/dev/null || true
    done
    rm -f "$stato"
}

ferma
[[ $azione == ferma ]] && exit 0

for programma in Xvfb openbox; do
    command -v "$programma" >/dev/null || {
        echo "$programma is not installed (tools/deps.sh installs it)" >&2
        exit 1
    }
done

cartella=$(dirname "$stato")
mkdir -p "$cartella"
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
mkfifo "$lavoro/pronto"
# Opened for reading and writing, so neither side blocks in the open; a read then waits for a line.
exec 5<>"$lavoro/pronto"

# -displayfd: the server writes its display number once it accepts clients.
Xvfb -displayfd 6 -screen 0 1280x1024x24 -nolisten tcp -noreset 6>"$lavoro/pronto" </dev/null \
    >"$cartella/xvfb.log" 2>&1 &
pid_xvfb=$!
if ! read -r -t 30 -u 5 numero || [[ -z $numero ]]; then
    echo "Xvfb did not start (see $cartella/xvfb.log)" >&2
    kill "$pid_xvfb" 2>/dev/null || true
    exit 1
fi
display=":$numero"

# openbox runs its start-up command once it manages the screen. Its own configuration file, so a
# user's settings never change how the tests' windows behave.
DISPLAY=$display openbox --config-file /etc/xdg/openbox/rc.xml --sm-disable \
    --startup "sh -c 'echo pronto > $lavoro/pronto'" </dev/null >"$cartella/openbox.log" 2>&1 &
pid_openbox=$!
if ! read -r -t 30 -u 5 riga; then
    echo "openbox did not start (see $cartella/openbox.log)" >&2
    kill "$pid_openbox" "$pid_xvfb" 2>/dev/null || true
    exit 1
fi

# The window manager first: ferma ends them in this order.
printf 'DISPLAY=%s\nOPENBOX=%s\nXVFB=%s\n' "$display" "$pid_openbox" "$pid_xvfb" >"$stato.nuovo"
mv "$stato.nuovo" "$stato"
echo "display $display: Xvfb $pid_xvfb, openbox $pid_openbox"
