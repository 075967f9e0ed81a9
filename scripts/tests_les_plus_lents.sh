#!/usr/bin/env bash
# Prints the slowest tests of the last CTest run in a build folder, slowest first, from the log
# CTest keeps there. Usage: tests_les_plus_lents.sh DOSSIER_DE_CONSTRUCTION [NOMBRE]
set -euo pipefail
journal="$1/Testing/Temporary/LastTest.log"
nombre="${2:-10}"
[ -f "$journal" ] || exit 0
echo "Tests les plus lents :"
awk '/^[0-9]+\/[0-9]+ Test: / { nom = $3 }
     /^Test time = / { printf "%9.2f s  %s\n", $4, nom }' "$journal" |
  sort -rn | awk -v nombre="$nombre" 'NR <= nombre'
# (awk reads to the end: `head` would stop early and leave sort to die of SIGPIPE, which
# pipefail turns into a failed run when the pipe's buffer is small.)
