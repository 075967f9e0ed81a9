#!/usr/bin/env bash
# Runs the whole test command (scripts/tester.sh) several times in a row while stress-ng keeps
# every core busy, and prints each run's result and the total. Not part of the normal tests.
# Usage: essai_sous_charge.sh [NOMBRE_DE_PASSES] [-- COMMANDE...]
#   essai_sous_charge.sh 10
#   essai_sous_charge.sh 10 -- ctest --test-dir build -R 'fenetre|dialogues|clavier'
# Each run's output is kept in build-charge/passe_N.log, or in the folder named by
# TRELVIX_JOURNAUX_CHARGE.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
passes="${1:-10}"
shift || true
commande=("$racine/scripts/tester.sh")
if [ "${1:-}" = "--" ]; then
  shift
  commande=("$@")
fi
command -v stress-ng >/dev/null 2>&1 || "$racine/scripts/installer_dependances.sh" tests

journaux="${TRELVIX_JOURNAUX_CHARGE:-$racine/build-charge}"
mkdir -p "$journaux"
stress-ng --cpu "$(nproc)" --timeout 0 --quiet &
charge=$!
trap 'kill "$charge" 2>/dev/null; wait "$charge" 2>/dev/null || true' EXIT

reussies=0
echouees=0
for ((passe = 1; passe <= passes; passe++)); do
  debut=$SECONDS
  if (cd "$racine" && "${commande[@]}") >"$journaux/passe_$passe.log" 2>&1; then
    reussies=$((reussies + 1))
    resultat="réussie"
  else
    echouees=$((echouees + 1))
    resultat="ÉCHOUÉE (voir $journaux/passe_$passe.log)"
  fi
  echo "Passe $passe/$passes : $resultat en $((SECONDS - debut)) s"
done
echo "Sous charge : $reussies réussie(s), $echouees échouée(s) sur $passes passes."
[ "$echouees" -eq 0 ]
