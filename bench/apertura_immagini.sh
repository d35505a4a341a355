#!/usr/bin/env bash
# Opening time of the acquired-pictures window with large picture libraries, measured from outside the
# real program on a virtual X display.
# Usage: bench/apertura_immagini.sh [BUILD_DIR] [RUNS] [PICTURES...]    (defaults: build 5 20000 200000 2000000)
# Needs a built BUILD_DIR/cordane and BUILD_DIR/bench/bench_apertura_immagini (Xlib and XTest headers),
# Xvfb, and openbox when it is there; builds nothing itself.
set -euo pipefail
source "$(dirname "$0")/processi.sh"

build=$(cd "${1:-build}" && pwd)
giri=${2:-5}
shift $(($# < 2 ? $# : 2))
quante=("$@")
((${#quante[@]})) || quante=(20000 200000 2000000)
cordane="$build/cordane"
misura="$build/bench/bench_apertura_immagini"
for f in "$cordane" "$misura"; do
    [[ -x $f ]] || { echo "missing $f: build first" >&2; exit 1; }
done

# The toolbar's acquired-pictures button and the list's inside, in the windows' own pixels.
pulsante=(270 34)
lista=(184 40 117 116)
secondi=600

cartella=$(mktemp -d)
pid_x=""
pid_wm=""
pid_prog=""
pulisci() {
    ferma "$pid_prog"
    ferma "$pid_wm"
    ferma "$pid_x"
    rm -rf "$cartella"
}
trap pulisci EXIT

avvia_xvfb "$cartella"
gestore="none"
if command -v openbox >/dev/null; then
    openbox --sm-disable >"$cartella/openbox.log" 2>&1 &
    pid_wm=$!
    gestore="openbox"
    sleep 1
fi
unset QT_QPA_PLATFORM

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# A library of $1 pictures of one pixel each, about 22 bytes a record, records separated by a CR.
libreria() {
    awk -v n="$1" 'BEGIN { ORS = ""; for (i = 0; i < n; i++) printf "%s\"P%07d\",1,1,%d", (i ? "\r" : ""), i, i % 16777216 }' \
        >"$cartella/Immagini.dat"
}

mediana() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
estremi() { sort -n | awk 'NR == 1 { a = $1 } { b = $1 } END { print a " - " b }'; }

cp "$cordane" "$cartella/cordane"
printf '0;00:00:00,no,no,no,no' >"$cartella/Prog.dat"
echo "display $DISPLAY, window manager: $gestore, $giri runs each"
printf '%-10s %-9s %-22s %-22s %-22s %s\n' pictures file_MB "start-up ms" "window mapped ms" "list drawn ms" \
    "RSS growth MB"
for n in "${quante[@]}"; do
    libreria "$n"
    mb=$(awk -v b="$(stat -c %s "$cartella/Immagini.dat")" 'BEGIN { printf "%.1f", b / 1048576 }')
    avvii=() mappe=() disegni=() crescite=()
    for _ in $(seq "$giri"); do
        (cd / && exec "$cartella/cordane" >"$cartella/cordane.log" 2>&1) &
        pid_prog=$!
        avvii+=("$("$misura" attendi "Cordane Orvek" "$secondi")")
        sleep 0.5
        prima=$(rss_kb "$pid_prog")
        read -r _ mappata _ disegnata < <("$misura" clic "Cordane Orvek" "${pulsante[@]}" "Immagini acquisite" \
            "${lista[@]}" "$secondi")
        sleep 0.5
        dopo=$(rss_kb "$pid_prog")
        mappe+=("$mappata") disegni+=("$disegnata")
        crescite+=("$(awk -v a="$prima" -v b="$dopo" 'BEGIN { printf "%.1f", (b - a) / 1024 }')")
        ferma "$pid_prog"
        pid_prog=""
    done
    riga() { printf '%s\n' "$@" | mediana | tr '\n' ' '; printf '(%s)' "$(printf '%s\n' "$@" | estremi)"; }
    printf '%-10s %-9s %-22s %-22s %-22s %s\n' "$n" "$mb" "$(riga "${avvii[@]}")" "$(riga "${mappe[@]}")" \
        "$(riga "${disegni[@]}")" "$(riga "${crescite[@]}")"
done
echo "median (fastest - slowest); times from the click on the toolbar button"
