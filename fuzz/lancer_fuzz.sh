#!/usr/bin/env bash
# Builds the fuzz target with clang into build-fuzz/ and runs it.
#   fuzz/lancer_fuzz.sh [SECONDES] [OPTION_LIBFUZZER...]
# SECONDES (default 60; 0 = no time limit) bounds the run; further arguments go to
# libFuzzer as they are, e.g. -runs=10000000 or -jobs=2. New inputs it finds go to
# build-fuzz/corpus, never into the seed corpus fuzz/corpus; a failing input is saved as
# build-fuzz/crash-* (replay: build-fuzz/cible_conversion build-fuzz/crash-...).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
secondes=${1:-60}
[ $# -gt 0 ] && shift
dossier="$racine/build-fuzz"

cmake -S "$racine/fuzz" -B "$dossier" -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$dossier" -j2 >/dev/null
mkdir -p "$dossier/corpus"
cd "$dossier"
# A small quarantine keeps freed memory warm: with the default one, page faults cost more
# than the conversion itself (use after free is still caught within the last 8 MB freed).
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=8}
nice ./cible_conversion -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 \
  -max_len=4096 -print_final_stats=1 -artifact_prefix="$dossier/" "$@" \
  "$dossier/corpus" "$racine/fuzz/corpus" "$racine/fuzz/corpus_gpx"
