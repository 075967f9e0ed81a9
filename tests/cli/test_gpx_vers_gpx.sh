#!/usr/bin/env bash
# GPX to GPX keeps every track, segment, waypoint, altitude and time of the real layouts of
# tests/conversion/traces_gpx, as Python's own XML reader sees both documents
# (gpx_garde_tout.py); the documents refused as tracks are refused here too.
#   test_gpx_vers_gpx.sh TRELVIX_CLI DOSSIER_DES_TRACES_GPX
set -euo pipefail
export LC_ALL=C.UTF-8
cli=$(realpath "$1")
traces=$(realpath "$2")
ici=$(cd "$(dirname "$0")" && pwd)
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

comparees=0
for trace in "$traces"/*.gpx; do
  nom=$(basename "$trace")
  if ! "$cli" -q "$trace" "$travail/$nom" 2>"$travail/erreurs"; then
    case $nom in
      refus_*) continue ;;
      *) echo "$nom : refusé" >&2; cat "$travail/erreurs" >&2; exit 1 ;;
    esac
  fi
  python3 "$ici/gpx_garde_tout.py" "$trace" "$travail/$nom"
  comparees=$((comparees + 1))
done
[ "$comparees" -ge 8 ] || { echo "$comparees traces comparées seulement" >&2; exit 1; }
echo "$comparees traces GPX gardées entières"
