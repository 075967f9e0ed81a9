#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and
# runs them; any finding (memory error, undefined behaviour, leak) fails the run.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier="$racine/build-asan"

# -O1 with line tables only: quick to build, still readable stack traces.
cmake -S "$racine" -B "$dossier" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1" \
  -DTRELVIX_SANITIZERS=address,undefined -DTRELVIX_BENCH=OFF -DTRELVIX_FENETRE=ON >/dev/null
cmake --build "$dossier" -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Qt, fontconfig and the X libraries keep some start-up allocations until the process ends.
export LSAN_OPTIONS=suppressions="$racine/tests/lsan.supp":print_suppressions=0
cd "$dossier"
resultat=0
# The Debian package is installed and checked by the normal pass; here it would only install
# instrumented programs system-wide for a minute.
ctest --output-on-failure --timeout 300 -j "$(nproc)" -E '^installation[.]paquet$' || resultat=$?
"$racine/scripts/tests_les_plus_lents.sh" "$dossier"
exit "$resultat"
