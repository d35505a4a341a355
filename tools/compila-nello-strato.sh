#!/bin/sh
# Compiles one object of a folder of src/ and holds it to the order of the layers (README, Layout). The
# build runs every compile of a folder's objects through it, as the compiler's launcher.
#
#   compila-nello-strato.sh <src> <folder> [<folder below it>...] -- <compile command...>
#
# The folder compiles against an include root holding only itself and the folders below it, so an upper
# folder's header is not found; this names the folder that is not below when that happens. A path that
# gets past the root ("../x/...", an absolute one) does not get past the second check: every file the
# compiler opened, as its dependency file (-MD -MF) lists them with links resolved, lies outside src/
# (Qt, the system, generated files) or in the folder or one below it. Otherwise the object is removed,
# each such file is named, and the compile fails.
set -eu

if [ $# -lt 4 ]; then
    echo "usage: $0 <src> <folder> [<folder below it>...] -- <compile command...>" >&2
    exit 2
fi
src=$(realpath "$1")
cartella=$2
shift 2
ammesse=$cartella
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    ammesse="$ammesse $1"
    shift
done
[ $# -gt 1 ] || { echo "$0: no compile command after --" >&2; exit 2; }
shift

oggetto=
dipendenze=
precedente=
for a in "$@"; do
    case $precedente in
    -o) oggetto=$a ;;
    -MF) dipendenze=$a ;;
    esac
    precedente=$a
done
if [ -z "$oggetto" ] || [ -z "$dipendenze" ]; then
    echo "$0: the compile command names no object (-o) or no dependency file (-MF): nothing to check" >&2
    exit 2
fi

errori=$(mktemp)
trap 'rm -f "$errori"' EXIT
if "$@" 2>"$errori"; then esito=0; else esito=$?; fi
cat "$errori" >&2

if [ "$esito" -ne 0 ]; then
    # GCC: "f.cpp:3:10: fatal error: x/y.h: No such file or directory"; Clang: "... 'x/y.h' file not found".
    sed -n -e "s/^\(.*\): fatal error: \([^ :']*\): No such file or directory$/\1 \2/p" \
        -e "s/^\(.*\): fatal error: '\([^']*\)' file not found$/\1 \2/p" "$errori" |
        while read -r dove inclusa; do
            sopra=${inclusa%%/*}
            [ "$sopra" != "$inclusa" ] && [ -d "$src/$sopra" ] || continue
            case " $ammesse " in *" $sopra "*) continue ;; esac
            echo "$dove: error: $sopra is not below $cartella ($cartella may include: $ammesse)" >&2
        done
    exit "$esito"
fi

if [ ! -f "$dipendenze" ]; then
    echo "$0: the compiler wrote no $dipendenze: what it opened cannot be checked" >&2
    rm -f "$oggetto"
    exit 1
fi
# The first rule of the dependency file: "object: source header... \", a space in a name written "\ ".
aperti=$(awk '
    { riga = $0; segue = sub(/\\$/, "", riga); testo = testo " " riga; if (!segue) exit }
    END {
        sub(/^[^:]*:/, "", testo)
        gsub(/\\ /, "\001", testo)
        n = split(testo, nomi, /[ \t]+/)
        for (k = 1; k <= n; ++k) if (nomi[k] != "") { gsub(/\001/, " ", nomi[k]); print nomi[k] }
    }' "$dipendenze" | xargs -d '\n' -r realpath -m --)

fuori=$(printf '%s\n' "$aperti" | awk -v src="$src/" -v cartella="$cartella" -v ammesse="$ammesse" '
    BEGIN { n = split(ammesse, nomi, " "); for (k = 1; k <= n; ++k) ammessa[nomi[k]] = 1 }
    NR == 1 { sorgente = $0 }
    index($0, src) == 1 {
        resto = substr($0, length(src) + 1)
        barra = index(resto, "/")
        if (barra == 0)
            print sorgente ": error: " cartella " opens " $0 ": a file at the top of src/ is not below " cartella
        else if (!(substr(resto, 1, barra - 1) in ammessa))
            print sorgente ": error: " cartella " opens " $0 ": " substr(resto, 1, barra - 1) " is not below " cartella
    }')
if [ -n "$fuori" ]; then
    printf '%s\n' "$fuori" >&2
    echo "A folder of src/ opens only its own files and those of the folders below it ($cartella may include: $ammesse)." >&2
    rm -f "$oggetto"
    exit 1
fi
