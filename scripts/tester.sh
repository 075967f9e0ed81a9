#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
etape() { echo "== $1 (${SECONDS} s)" >&2; }

etape "Paquets"
"$racine/scripts/installer_dependances.sh" tout
etape "Construction"
"$racine/scripts/construire.sh" -DTRELVIX_TESTS=ON -DTRELVIX_BENCH=ON -DTRELVIX_AVERTISSEMENTS_FATALS=ON
etape "Tests"
resultat=0
(cd "$racine/build" && ctest --output-on-failure --timeout 300 -j "$(nproc)") || resultat=$?
"$racine/scripts/tests_les_plus_lents.sh" "$racine/build"
[ "$resultat" -eq 0 ] || exit "$resultat"

# The Windows build, cross-compiled and run under Wine.
etape "Tests Windows (Wine)"
"$racine/scripts/tester_windows.sh"

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
etape "Tests sous sanitizers"
"$racine/scripts/tester_sanitizers.sh"

# About a minute of fuzzing; the full log stays in build/fuzz.log.
etape "Fuzzing"
journal="$racine/build/fuzz.log"
if ! "$racine/fuzz/lancer_fuzz.sh" 60 >"$journal" 2>&1; then
  tail -n 60 "$journal" >&2
  echo "Le fuzzing a trouvé une entrée fautive (voir $journal)." >&2
  exit 1
fi
grep '^stat::' "$journal"
etape "Terminé"
