#!/usr/bin/env bash
# Checks that the desktop recognises PCX5 tracks by their content through the installed type
# description: the description is compiled with update-mime-database into a data folder of its
# own, put first in XDG_DATA_DIRS, and GIO (the library file managers use) names each file's
# type, as it would on a desktop with Trelvix installed.
#
#   test_types_mime.sh DESCRIPTION DOSSIER_TRACES
#
# DESCRIPTION is the shared-mime-info file (installed as share/mime/packages/trelvix.xml);
# DOSSIER_TRACES holds tracks in the layouts real GPS programs write, each a ".txt" file.
set -euo pipefail
description=$(realpath "$1")
traces=$(realpath "$2")

for outil in update-mime-database gio; do
    command -v "$outil" >/dev/null 2>&1 ||
        { echo "ÉCHEC : $outil manque (scripts/installer_dependances.sh tests)" >&2; exit 1; }
done

dossier=$(mktemp -d /tmp/trelvix-mime.XXXXXX)
trap 'rm -rf "$dossier"' EXIT
mkdir -p "$dossier/share/mime/packages" "$dossier/maison" "$dossier/fichiers"
cp "$description" "$dossier/share/mime/packages/trelvix.xml"
update-mime-database "$dossier/share/mime" >/dev/null 2>&1 ||
    { echo "ÉCHEC : update-mime-database refuse la description" >&2; exit 1; }

# The type GIO gives a file; with "sans" as first argument, without the description.
type_de() {
    local donnees="$dossier/share:/usr/local/share:/usr/share"
    [ "$1" = sans ] && donnees=/usr/local/share:/usr/share
    XDG_DATA_DIRS=$donnees XDG_DATA_HOME="$dossier/maison/share" \
        gio info -a standard::content-type "$2" | sed -n 's/^ *standard::content-type: //p'
}

fautes=()
verifier() {  # verifier FICHIER TYPE_ATTENDU
    local obtenu
    obtenu=$(type_de avec "$1")
    [ "$obtenu" = "$2" ] || fautes+=("${1#"$dossier"/} : $obtenu au lieu de $2")
}

# Real layouts: headers first, or track points from the first line.
nombre=0
for trace in "$traces"/*.txt; do
    verifier "$trace" application/x-pcx5-track
    nombre=$((nombre + 1))
done
[ "$nombre" -ge 5 ] || fautes+=("seulement $nombre traces dans $traces")

# Files made here: name, first bytes, expected type.
while IFS='|' read -r nom contenu attendu; do
    printf '%b' "$contenu" >"$dossier/fichiers/$nom"
    verifier "$dossier/fichiers/$nom" "$attendu"
done <<'LIGNES'
entete.trk|H  SOFTWARE NAME & VERSION\r\nI  PCX5 2.09\r\n\r\nH  R DATUM\r\n|application/x-pcx5-track
version.TXT|I  PCX5 2.09\r\nT  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\r\n|application/x-pcx5-track
sans_extension|T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\r\n|application/x-pcx5-track
signes.txt|T  +47.8563380 +008.0283022 07-SEP-05 10:12:06 1235\n|application/x-pcx5-track
utm.txt|T  15S 0345695 4312736 23-MAR-94 09:31:58 -9999\r\n|application/x-pcx5-track
notes.txt|Liste des courses\nT  N45 est plus loin\n|text/plain
mot_t.txt|Tout va bien.\n|text/plain
autre_programme.trk|<?xml version="1.0"?>\n<track/>\n|application/xml
itineraire.rdn|<?xml version="1.0" encoding="windows-1252"?>\r\n<RANDONNEE>\r\n<ENTETE>\r\n|application/x-ign-rando
ITINERAIRE.RDN|\t<RANDONNEE>\n\t<ETAPE>\n|application/x-ign-rando
LIGNES

# The tracks are plain text to a desktop without the description: the type above is its doing.
reelles=("$traces"/*.txt)
premiere=${reelles[0]}
sans=$(type_de sans "$premiere")
[ "$sans" = text/plain ] || fautes+=("sans la description, $premiere est $sans et non text/plain")

if [ ${#fautes[@]} -gt 0 ]; then
    printf 'ÉCHEC : %s\n' "${fautes[@]}" >&2
    exit 1
fi
echo "types : $nombre traces réelles et 10 fichiers reconnus comme attendu"
