#!/usr/bin/env bash
# The include check of the layers (tools/controlla-inclusioni.sh) with the order the build gives it: on a
# small tree with the program's folders, each case puts one include into one file, and the check either
# passes or fails naming the file, the line and the include. Then the program's own src/ passes.
#
#   tst_strati_inclusioni.sh <check> <src> <folder>=<folder below it>,<folder below it>...
set -euo pipefail

controllo=$1
src=$2
shift 2
declare -A sotto
for voce in "$@"; do
    elenco=${voce#*=}
    sotto[${voce%%=*}]=${elenco//,/ }
done

albero=$(mktemp -d)
trap 'rm -rf "$albero"' EXIT
# Every folder of the order, one outside it, each with a header the cases include.
for cartella in "${!sotto[@]}" nuova; do
    mkdir -p "$albero/src/$cartella"
    echo '#pragma once' >"$albero/src/$cartella/Finestra.h"
done

# folder | file | include line (line 3 of the file) | what the check says ("" = it passes)
casi=(
    'link|Prova.cpp|#include "principale/Finestra.h"|link/Prova.cpp:3: error: link includes "principale/Finestra.h": principale is not below link'
    'link|Prova.h|#include <principale/Finestra.h>|link/Prova.h:3: error: link includes <principale/Finestra.h>'
    'link|Prova.cpp|  #  include   "principale/Finestra.h"|link/Prova.cpp:3: error: link includes "principale/Finestra.h"'
    'link|Prova.cpp|#include "../principale/Finestra.h"|link/Prova.cpp:3: error: link includes "../principale/Finestra.h": principale is not below link'
    'common|Prova.h|#include "link/Finestra.h"|common/Prova.h:3: error: common includes "link/Finestra.h"'
    'panel|Prova.cpp|#include "principale/Finestra.h"|panel/Prova.cpp:3: error: panel includes "principale/Finestra.h"'
    'principale|Prova.cpp|#include "movelists/Finestra.h"|principale/Prova.cpp:3: error: principale includes "movelists/Finestra.h"'
    'camera|Prova.cpp|#include "movelists/Finestra.h"|camera/Prova.cpp:3: error: camera includes "movelists/Finestra.h"'
    'camera|Prova.h|#include "esploratore/Finestra.h"|camera/Prova.h:3: error: camera includes "esploratore/Finestra.h"'
    'esploratore|Prova.cpp|#include "camera/Finestra.h"|esploratore/Prova.cpp:3: error: esploratore includes "camera/Finestra.h"'
    'movelists|Prova.cpp|#include "esploratore/Finestra.h"|movelists/Prova.cpp:3: error: movelists includes "esploratore/Finestra.h"'
    'movelists|Prova.cpp|#include "app/Finestra.h"|movelists/Prova.cpp:3: error: movelists includes "app/Finestra.h"'
    'principale|Prova.cpp|#include "nuova/Finestra.h"|principale/Prova.cpp:3: error: principale includes "nuova/Finestra.h": nuova is not below principale'
    'link|Prova.cpp|#include "common/Finestra.h"|'
    'link|Prova.cpp|#include <common/Finestra.h>|'
    'link|Prova.cpp|#include "link/Finestra.h"|'
    'link|Prova.cpp|#include "Finestra.h"|'
    'link|Prova.cpp|// #include "principale/Finestra.h"|'
    'link|Prova.cpp|#include <QString>|'
    'link|Prova.cpp|#include <sys/stat.h>|'
    'principale|Prova.cpp|#include "panel/Finestra.h"|'
    'camera|Prova.cpp|#include "panel/Finestra.h"|'
    'esploratore|Prova.cpp|#include "panel/Finestra.h"|'
    'movelists|Prova.cpp|#include "panel/Finestra.h"|'
    'movelists|Prova.cpp|#include "principale/Finestra.h"|'
    'app|Prova.cpp|#include "camera/Finestra.h"|'
    'app|Prova.cpp|#include "movelists/Finestra.h"|'
)

falliti=0
for caso in "${casi[@]}"; do
    IFS='|' read -r cartella nome inclusione atteso <<<"$caso"
    file="$albero/src/$cartella/$nome"
    printf '// A file of %s.\n#include <QObject>\n%s\nint x = 0;\n' "$cartella" "$inclusione" >"$file"
    # shellcheck disable=SC2086 # the folders below are words
    if uscita=$("$controllo" "$albero/src" "$cartella" ${sotto[$cartella]} 2>&1); then esito=0; else esito=$?; fi
    rm "$file"
    if [[ -z $atteso ]]; then
        ((esito == 0)) && continue
    elif ((esito == 1)) && [[ $uscita == *"$albero/src/$atteso"* ]]; then
        continue
    fi
    printf 'FAIL %s, %s: %s\n  exit %d, wanted %s\n  said: %s\n' "$cartella" "$nome" "$inclusione" "$esito" \
        "${atteso:-a pass}" "$uscita"
    falliti=$((falliti + 1))
done

# The program's own folders pass, and every folder of src/ is in the order.
for d in "$src"/*/; do
    cartella=${d%/}
    cartella=${cartella##*/}
    if [[ -z ${sotto[$cartella]+x} ]]; then
        echo "FAIL src/$cartella is in no place of the order"
        falliti=$((falliti + 1))
        continue
    fi
    # shellcheck disable=SC2086
    "$controllo" "$src" "$cartella" ${sotto[$cartella]} || { echo "FAIL src/$cartella"; falliti=$((falliti + 1)); }
done

echo "${#casi[@]} cases and src/: $falliti failed"
((falliti == 0))
