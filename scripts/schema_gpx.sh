#!/usr/bin/env bash
# The GPX 1.1 schema, gpx11.xsd, against which the tests check every GPX the programs write:
# the file Debian's zoph package ships, taken out of the package (downloaded, never installed)
# and kept outside the clone (TRELVIX_CACHE, by default ~/.cache/trelvix), under the package's
# version: a machine that fetched it once finds it there at once.
#   schema_gpx.sh
# Prints on its last line the schema's path; fails when the package cannot be had.
set -euo pipefail
cache=${TRELVIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trelvix}

version_candidate() {
  apt-cache policy zoph 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -v '(none)' || true
}
version=$(version_candidate)
if [ -z "$version" ]; then
  # A fresh machine may not have read its mirrors' lists yet.
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -q >&2
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo apt-get update -q >&2
  fi
  version=$(version_candidate)
fi
[ -n "$version" ] || { echo "Paquet zoph introuvable dans les sources apt" >&2; exit 1; }

dossier="$cache/schema-gpx-${version//[^A-Za-z0-9.+~-]/_}"
if [ -f "$dossier/gpx11.xsd" ]; then
  echo "$dossier/gpx11.xsd"
  exit 0
fi
travail=$(mktemp -d "${TMPDIR:-/tmp}/trelvix-zoph.XXXXXX")
trap 'rm -rf "$travail"' EXIT
(cd "$travail" && apt-get download -q -o APT::Sandbox::User=root "zoph=$version" >&2)
paquet=$(ls "$travail"/zoph_*.deb)
chemin=$(dpkg-deb --fsys-tarfile "$paquet" | tar -t | grep '/gpx11\.xsd$' | head -n 1)
[ -n "$chemin" ] || { echo "Pas de gpx11.xsd dans $paquet" >&2; exit 1; }
mkdir -p "$dossier.partiel"
dpkg-deb --fsys-tarfile "$paquet" | tar -x -O "$chemin" >"$dossier.partiel/gpx11.xsd"
xmllint --noout "$dossier.partiel/gpx11.xsd" >&2
rm -rf "$dossier"
mv "$dossier.partiel" "$dossier"
echo "$dossier/gpx11.xsd"
