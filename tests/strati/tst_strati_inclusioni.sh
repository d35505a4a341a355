#!/usr/bin/env bash
# The layers as the build holds them: scratch copies of the build (CMakeLists.txt, tools/, ...) whose src/
# has the program's folders with one small header each. Each case writes one source of one folder, builds
# that folder's library, and the build either passes or fails saying which folder is not below; three
# copies share the cases out. Then every folder of the program's own src/ has its place in the order.
#
#   tst_strati_inclusioni.sh <repository> <scratch folder> <cmake> [<configure option>...] -- \
#       <folder>=<folder below it>,<folder below it>...
set -euo pipefail

repo=$1
lavoro=$2
cmake=$3
shift 3
configura=()
while [[ $1 != -- ]]; do
    configura+=("$1")
    shift
done
shift
declare -A sotto
for voce in "$@"; do
    elenco=${voce#*=}
    sotto[${voce%%=*}]=${elenco//,/ }
done

neutro='// Nothing of another folder.'

# A copy of the build with small folders of its own.
prepara() {
    local albero=$1 cartella f
    mkdir -p "$albero/src"
    cp -a "$repo/CMakeLists.txt" "$repo/assets" "$repo/bench" "$repo/tests" "$repo/tools" "$albero/"
    cp -a "$repo/src/main.cpp" "$albero/src/"
    # Every folder of the order and one outside it, each with a header the cases include.
    for cartella in "${!sotto[@]}" nuova; do
        mkdir -p "$albero/src/$cartella"
        echo '#pragma once' >"$albero/src/$cartella/Finestra.h"
        [[ $cartella == nuova ]] || echo "$neutro" >"$albero/src/$cartella/Prova.cpp"
    done
    # A header moc reads, so the folder's own header is also reached by the path moc's output gives it.
    cat >"$albero/src/link/Oggetto.h" <<'FINE'
#pragma once
#include "common/Finestra.h"
#include "link/Finestra.h"

#include <QObject>

class Oggetto : public QObject {
    Q_OBJECT
};
FINE
    # Upward includes that only the case's source reaches: kinds of file no folder's sources are made of,
    # a subfolder, and files at the top of src/.
    for f in link/Su.inl link/Su.hpp link/interno/a.h ponte.h; do
        mkdir -p "$(dirname "$albero/src/$f")"
        printf '#pragma once\n#include "principale/Finestra.h"\n' >"$albero/src/$f"
    done
    echo '#pragma once' >"$albero/src/solo.h"
}

# folder | the source's lines | what the failing build says ("" = it builds)
casi=(
    'link|#include "principale/Finestra.h"|principale is not below link'
    'link|#include <principale/Finestra.h>|principale is not below link'
    'link|  #  include   "principale/Finestra.h"|principale is not below link'
    'link|/* x */ #include "principale/Finestra.h"|principale is not below link'
    'link|#define SU "principale/Finestra.h"\n#include SU|principale is not below link'
    'link|#include "link/Su.inl"|principale is not below link'
    'link|#include "link/Su.hpp"|principale is not below link'
    'link|#include "interno/a.h"|principale is not below link'
    'link|#include "../ponte.h"|principale is not below link'
    'link|#include "../solo.h"|src/solo.h'
    'link|#include "../principale/Finestra.h"|principale is not below link'
    'link|#include "../../src/principale/Finestra.h"|principale is not below link'
    'link|#include "@ALBERO@/src/principale/Finestra.h"|principale is not below link'
    'common|#include "link/Finestra.h"|link is not below common'
    'panel|#include "principale/Finestra.h"|principale is not below panel'
    'principale|#include "movelists/Finestra.h"|movelists is not below principale'
    'camera|#include "movelists/Finestra.h"|movelists is not below camera'
    'camera|#include "esploratore/Finestra.h"|esploratore is not below camera'
    'esploratore|#include "camera/Finestra.h"|camera is not below esploratore'
    'movelists|#include "esploratore/Finestra.h"|esploratore is not below movelists'
    'movelists|#include "app/Finestra.h"|app is not below movelists'
    'principale|#include "nuova/Finestra.h"|nuova is not below principale'
    'link|const char* testo = R"(\n#include "principale/Finestra.h"\n)";|'
    'link|// #include "principale/Finestra.h"|'
    'link|#if 0\n#include "principale/Finestra.h"\n#endif|'
    'link|#include "common/Finestra.h"|'
    'link|#include <common/Finestra.h>|'
    'link|#include "link/Finestra.h"|'
    'link|#include "Finestra.h"|'
    'link|#include "link/Oggetto.h"|'
    'link|#include <QString>|'
    'link|#include <sys/stat.h>|'
    'principale|#include "panel/Finestra.h"|'
    'camera|#include "panel/Finestra.h"|'
    'esploratore|#include "panel/Finestra.h"|'
    'movelists|#include "panel/Finestra.h"|'
    'movelists|#include "principale/Finestra.h"|'
    'app|#include "camera/Finestra.h"|'
    'app|#include "movelists/Finestra.h"|'
)

# One copy of its own per worker: a worker builds its share of the cases one after the other, each
# case a source written, its folder's library built, the source put back.
prova() {
    local k=$1 albero=$lavoro/$1/albero costruzione=$lavoro/$1/build i caso cartella righe atteso sorgente
    local uscita esito voluto
    prepara "$albero"
    "$cmake" -S "$albero" -B "$costruzione" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF "${configura[@]}" \
        >"$lavoro/$k/configura.log" 2>&1 || {
        cat "$lavoro/$k/configura.log"
        echo "FAIL the scratch copy does not configure"
        return
    }
    # The folders as they are pass, with moc's output.
    "$cmake" --build "$costruzione" --target cordane_app >"$lavoro/$k/base.log" 2>&1 || {
        cat "$lavoro/$k/base.log"
        echo "FAIL the scratch copy does not build as it is"
        return
    }
    for ((i = k; i < ${#casi[@]}; i += lavoratori)); do
        IFS='|' read -r cartella righe atteso <<<"${casi[i]}"
        righe=${righe//@ALBERO@/$albero}
        sorgente=$albero/src/$cartella/Prova.cpp
        printf '%b\n' "$righe" >"$sorgente"
        if uscita=$("$cmake" --build "$costruzione" --target "cordane_$cartella" 2>&1); then esito=0; else esito=$?; fi
        echo "$neutro" >"$sorgente"
        if [[ -z $atteso ]]; then
            ((esito == 0)) && continue
        elif ((esito != 0)) && [[ $uscita == *"$atteso"* ]]; then
            continue
        fi
        voluto=${atteso:+a failure saying: $atteso}
        printf 'FAIL %s/Prova.cpp: %s\n  exit %d, wanted %s\n' "$cartella" "$righe" "$esito" "${voluto:-a build}"
        tail -n 15 <<<"$uscita" | sed 's/^/  | /'
    done
}

rm -rf "$lavoro"
lavoratori=3
lavori=()
for ((k = 0; k < lavoratori; ++k)); do
    mkdir -p "$lavoro/$k"
    prova "$k" >"$lavoro/$k/esito" 2>&1 &
    lavori+=($!)
done
for ((k = 0; k < lavoratori; ++k)); do
    wait "${lavori[k]}" || echo "FAIL worker $k stopped with exit $?" >>"$lavoro/$k/esito"
done
cat "$lavoro"/*/esito
falliti=$(cat "$lavoro"/*/esito | grep -c '^FAIL' || true)

# Every folder of the program's src/ is in the order.
for d in "$repo"/src/*/; do
    cartella=${d%/}
    cartella=${cartella##*/}
    if [[ -z ${sotto[$cartella]+x} ]]; then
        echo "FAIL src/$cartella is in no place of the order"
        falliti=$((falliti + 1))
    fi
done

echo "${#casi[@]} cases and src/: $falliti failed"
((falliti == 0))
