#!/bin/sh
# Checks that the sources of one folder of src/ include only their own folder and the folders below it
# (README, Layout). The build runs it for every folder, because an include of an upper folder whose code
# is all inline would pass the link check.
#
#   controlla-inclusioni.sh <src> <folder> [<folder below it>...]
#
# Every `#include "x/..."` or `#include <x/...>` line of the folder's .cpp and .h files counts, where x is
# a folder of <src>; a quoted include is first looked for beside the including file, as the compiler
# does, so "../x/y.h" counts too. Each include of another folder is listed as file:line, and the check
# fails.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 <src> <folder> [<folder below it>...]" >&2
    exit 2
fi
src=$1
cartella=$2
shift 2
ammesse=$cartella
for c in "$@"; do ammesse="$ammesse $c"; done
if [ ! -d "$src/$cartella" ]; then
    echo "$0: no such folder: $src/$cartella" >&2
    exit 2
fi

# The project's folders: an include of anything else (Qt, the system) is not ours to check.
progetto=
for d in "$src"/*/; do
    [ -d "$d" ] || continue
    d=${d%/}
    progetto="$progetto ${d##*/}"
done

set --
for f in "$src/$cartella"/*.cpp "$src/$cartella"/*.h; do
    [ -f "$f" ] && set -- "$@" "$f"
done
[ $# -gt 0 ] || exit 0

exec awk -v src="$src" -v cartella="$cartella" -v ammesse="$ammesse" -v progetto="$progetto" '
# Collapses "." and ".." in a path relative to src; a path that leaves src keeps its leading "..".
function normale(p,    n, parti, k, m, pila, esito) {
    n = split(p, parti, "/")
    m = 0
    for (k = 1; k <= n; ++k) {
        if (parti[k] == "" || parti[k] == ".") continue
        if (parti[k] == ".." && m > 0 && pila[m] != "..") { --m; continue }
        pila[++m] = parti[k]
    }
    esito = ""
    for (k = 1; k <= m; ++k) esito = esito (k > 1 ? "/" : "") pila[k]
    return esito
}
function esiste(p,    riga, r) {
    r = (getline riga < p)
    close(p)
    return r >= 0
}
BEGIN {
    n = split(progetto, nomi, " ")
    for (k = 1; k <= n; ++k) cartelle[nomi[k]] = 1
    n = split(ammesse, nomi, " ")
    for (k = 1; k <= n; ++k) ammessa[nomi[k]] = 1
    esito = 0
}
/^[ \t]*#[ \t]*include[ \t]*[<"]/ {
    resto = substr($0, index($0, "include") + 7)
    sub(/^[ \t]*/, "", resto)
    apre = substr(resto, 1, 1)
    chiude = apre == "<" ? ">" : "\""
    resto = substr(resto, 2)
    fine = index(resto, chiude)
    if (fine == 0) next
    percorso = substr(resto, 1, fine - 1)
    dove = normale(cartella "/" percorso)
    if (apre == "<" || !esiste(src "/" dove)) dove = normale(percorso)
    barra = index(dove, "/")
    if (barra == 0) next
    inclusa = substr(dove, 1, barra - 1)
    if (!(inclusa in cartelle) || (inclusa in ammessa)) next
    printf "%s:%d: error: %s includes %s%s%s: %s is not below %s (%s may include: %s)\n", FILENAME, FNR,
        cartella, apre, percorso, chiude, inclusa, cartella, cartella, ammesse > "/dev/stderr"
    esito = 1
}
END {
    if (esito)
        print "A folder of src/ includes only itself and the folders below it (README, Layout)." > "/dev/stderr"
    exit esito
}
' "$@"
