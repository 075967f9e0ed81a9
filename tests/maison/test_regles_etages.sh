#!/usr/bin/env bash
# The floors' rules fail when broken: scripts/etages_inclusions.py --verifier, run on a copy of
# the repository's C++ files with one fault made in each case, exits with 1 and names the
# fault; on the copy as it is, it passes. The faults are the ones the systems' folders make
# easy: a folder including its system's folder, one system taking the other's file layer, a
# system's folder taking another's, a new folder of the programs without a rule, a system's
# file left beside its system's folder.
#   test_regles_etages.sh RACINE_DU_DEPOT
set -euo pipefail
export LC_ALL=C.UTF-8
racine=$(realpath "$1")
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

mkdir -p "$travail/copie/scripts"
cp "$racine/scripts/etages_inclusions.py" "$travail/copie/scripts/"
(cd "$racine" && git ls-files -z '*.h' '*.cpp' | xargs -0 cp --parents -t "$travail/copie")
cd "$travail/copie"
git init -q . && git add -A && git -c user.name=essai -c user.email=essai@example.org commit -qm copie

inclure() { printf '#include "%s"\n' "$2" >>"$1"; }
# Each case: its name, the fault made (a shell command), the fault's words in the report
# (empty: no fault).
cas=(
  "copie telle quelle|true|"
  "cli/ inclut son système|inclure cli/arguments.cpp cli/windows/sortie_console.h|cli/ n'inclut pas cli/windows/ (\"cli/windows/sortie_console.h\")"
  "posix prend les fichiers de Windows|inclure cli/posix/flux_fermes.cpp conversion/fichiers/windows/chemin_large.h|cli/posix/ n'inclut pas conversion/fichiers/windows/"
  "un système prend le dossier d'un autre|inclure window/commun/windows/trace_a_lire.cpp cli/windows/sortie_console.h|window/commun/windows/ n'inclut pas cli/windows/"
  "windows de la fenêtre prend posix|inclure window/commun/windows/chemin_complet.cpp conversion/fichiers/posix/descripteur.h|window/commun/windows/ n'inclut pas conversion/fichiers/posix/"
  "dossier sans règle|mkdir cli/gpx && inclure cli/gpx/sortie.cpp window/qt/tform1.h|cli/gpx/sortie.cpp: cli/gpx/ n'a pas de règle d'inclusions"
  "fichier d'un système à côté de son dossier|git mv cli/windows/flux_fermes.cpp cli/flux_fermes_windows.cpp|cli/flux_fermes_windows.cpp: fichier de windows hors de cli/windows/"
  "fichier posix à côté de son dossier|git mv window/commun/posix/trace_a_lire.cpp window/commun/trace_a_lire_posix.cpp|window/commun/trace_a_lire_posix.cpp: fichier de posix hors de window/commun/posix/"
)
echec=0
for ligne in "${cas[@]}"; do
  IFS='|' read -r nom faute attendu <<<"$ligne"
  git reset -q --hard && git clean -qfd
  eval "$faute"
  git add -A
  code=0
  python3 scripts/etages_inclusions.py --verifier 2>"$travail/fautes" || code=$?
  if [ -z "$attendu" ]; then
    [ "$code" -eq 0 ] || { echo "$nom : code $code, aucune faute attendue" >&2; cat "$travail/fautes" >&2; echec=1; }
    continue
  fi
  [ "$code" -eq 1 ] || { echo "$nom : code $code, 1 attendu" >&2; echec=1; }
  if ! grep -qF "$attendu" "$travail/fautes"; then
    echo "$nom : « $attendu » absent du rapport :" >&2; cat "$travail/fautes" >&2; echec=1
  elif [ "$(wc -l <"$travail/fautes")" -ne 1 ]; then
    echo "$nom : une faute attendue, le rapport en a d'autres :" >&2; cat "$travail/fautes" >&2; echec=1
  fi
done
exit "$echec"
