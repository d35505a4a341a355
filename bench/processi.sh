# Sourced by the benchmark scripts: stopping a process they started, and a virtual X display of their own.

# ferma PID: asks the process to end (SIGTERM), gives it 10 s, then kills it. An empty PID does nothing.
ferma() {
    [[ -n $1 ]] || return 0
    kill -TERM "$1" 2>/dev/null || return 0
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
}

# avvia_xvfb FOLDER: starts Xvfb (1280x1024x24) on a display it picks itself, waits until it is ready, sets
# pid_x and exports DISPLAY. Its log goes to FOLDER/xvfb.log.
avvia_xvfb() {
    command -v Xvfb >/dev/null || { echo "Xvfb is missing (tools/deps.sh installs it)" >&2; return 1; }
    # -displayfd: the server writes the display's number once it accepts clients.
    Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$1/display" 2>"$1/xvfb.log" &
    pid_x=$!
    for _ in $(seq 100); do
        [[ -s $1/display ]] && break
        sleep 0.1
    done
    [[ -s $1/display ]] || { echo "Xvfb did not start (see $1/xvfb.log)" >&2; return 1; }
    export DISPLAY=":$(cat "$1/display")"
}
