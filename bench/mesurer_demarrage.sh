#!/usr/bin/env bash
# Start-up benchmark: how long the window of Trelvix takes to appear, against a minimal Qt 6
# Widgets program that shows one empty window (bench/fenetre_minimale.cpp).
#
#   bench/mesurer_demarrage.sh [TOURS]      (default 21)
#
# Builds both programs and the watcher (bench/attente_fenetre.cpp) in Release into build/,
# starts a private Xvfb display, then runs the two programs in turn, TOURS times each. Each run
# is timed by the watcher from the start of the program to the first Expose of its window (the
# window mapped and asked to paint itself); the program is then ended. Prints the median of
# each and their ratio, first without a D-Bus session bus, then (when dbus-run-session is
# there) with one, as on a desktop. Not a test: CTest never runs it. Target: a ratio of at
# most 1.5.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
tours=${1:-21}
construction="$racine/build"

cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$construction" --target trelvix fenetre_minimale attente_fenetre -j 2 >/dev/null

dossier=$(mktemp -d /tmp/trelvix-demarrage.XXXXXX)
pid_xvfb=
nettoyer() {
    [ -z "$pid_xvfb" ] || { kill "$pid_xvfb" 2>/dev/null; wait "$pid_xvfb" 2>/dev/null; } || true
    rm -rf "$dossier"
}
trap nettoyer EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dossier/affichage" \
    >"$dossier/xvfb.log" 2>&1 &
pid_xvfb=$!
for _ in $(seq 100); do [ -s "$dossier/affichage" ] && break; sleep 0.1; done
[ -s "$dossier/affichage" ] || { echo "Xvfb ne démarre pas" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dossier/affichage")"
export QT_QPA_PLATFORM=xcb

# One run: the time to the window in milliseconds, from a folder of its own. With "bus", the run
# has a D-Bus session bus of its own, as on a desktop.
mesurer() {
    local avec=()
    [ "$2" = bus ] && avec=(dbus-run-session --)
    (cd "$dossier" && "${avec[@]}" "$construction/attente_fenetre" "$1" 2>>"$dossier/programmes.log")
}

mediane() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# TOURS runs of each program in turn, then the medians and their ratio.
serie() {
    local mode=$1 titre=$2
    # A first run of each, not counted, so that both start with the files in the page cache.
    mesurer "$construction/fenetre_minimale" "$mode" >/dev/null
    mesurer "$construction/trelvix" "$mode" >/dev/null
    : >"$dossier/minimale"
    : >"$dossier/trelvix"
    for ((tour = 1; tour <= tours; tour++)); do
        mesurer "$construction/fenetre_minimale" "$mode" >>"$dossier/minimale"
        mesurer "$construction/trelvix" "$mode" >>"$dossier/trelvix"
    done
    local minimale trelvix
    minimale=$(mediane <"$dossier/minimale")
    trelvix=$(mediane <"$dossier/trelvix")
    echo "$titre, médiane de $tours lancements alternés :"
    printf '  fenetre_minimale : %8.1f ms\n' "$minimale"
    printf '  trelvix          : %8.1f ms\n' "$trelvix"
    awk -v t="$trelvix" -v m="$minimale" \
        'BEGIN { printf "  rapport trelvix / minimale : %.2f (objectif : au plus 1,5)\n", t / m }'
}

echo "Charge de la machine : $(cut -d' ' -f1-3 /proc/loadavg)"
# A bare X server has no session bus: Qt's accessibility bridge then has libdbus try to start
# one (dbus-launch), which a desktop spares.
serie sans "Fenêtre à l'écran, Xvfb $DISPLAY sans bus de session"
if command -v dbus-run-session >/dev/null 2>&1; then
    serie bus "Fenêtre à l'écran, Xvfb $DISPLAY avec un bus de session (comme sur un bureau)"
fi
