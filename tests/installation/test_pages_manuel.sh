#!/usr/bin/env bash
# Checks the man pages made by the build, English and French: man renders each without a
# warning; each says in its NAME line (the one apropos reads) and its DESCRIPTION that GPX
# tracks are read, and in its DESCRIPTION that IGN Rando itinéraires are, and `apropos gpx`
# finds both programs in either language; each page of
# trelvix-cli names every option its --help lists and every error number the program knows
# (read from numeros_erreur.h, so a new number needs its line in both pages).
#
#   test_pages_manuel.sh DOSSIER_PAGES TRELVIX_CLI DOSSIER_CONVERSION
#
# DOSSIER_PAGES holds trelvix.1.gz, trelvix-cli.1.gz and fr/ with the same; DOSSIER_CONVERSION
# is the source folder where numeros_erreur.h is.
set -euo pipefail
pages=$(realpath "$1")
cli=$2
conversion=$3

fautes=()
faute() { fautes+=("$*"); }

command -v man >/dev/null 2>&1 || { echo "ÉCHEC : man manque (paquet man-db)" >&2; exit 1; }

# The numbers: every "erreur_... = N;" of the header.
entete=$(find "$conversion" -name numeros_erreur.h | head -n 1)
[ -n "$entete" ] || { echo "ÉCHEC : numeros_erreur.h introuvable sous $conversion" >&2; exit 1; }
mapfile -t numeros < <(sed -n 's/.*constexpr int erreur_[a-z_]* = \([0-9][0-9]*\);.*/\1/p' "$entete")
[ ${#numeros[@]} -ge 10 ] || faute "seulement ${#numeros[@]} numéros lus dans $entete"

# The options: the words starting with "-" at the head of --help's lines.
mapfile -t options < <("$cli" --help | grep -oE '^ +-[-a-z]*(, +-[-a-z]*)?' | grep -oE '\-[-a-z]*')
[ ${#options[@]} -ge 4 ] || faute "seulement ${#options[@]} options lues dans trelvix-cli --help"

for page in "$pages"/trelvix.1.gz "$pages"/trelvix-cli.1.gz "$pages"/fr/trelvix.1.gz \
    "$pages"/fr/trelvix-cli.1.gz; do
    nom=${page#"$pages"/}
    [ -f "$page" ] || { faute "$nom manque"; continue; }
    avertissements=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$avertissements" ] || faute "$nom : man avertit : $avertissements"
    # The page as a reader sees it, hyphens and all.
    texte=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | col -b | sed 's/‐/-/g')
    # GPX, in the line apropos reads and in the description.
    lexgrog "$page" | grep -qw GPX || faute "$nom : NAME ne nomme pas GPX : $(lexgrog "$page")"
    sed -n '/^DESCRIPTION/,/^[A-Z]/p' <<<"$texte" | grep -qw GPX ||
        faute "$nom : DESCRIPTION ne nomme pas GPX"
    # IGN Rando itinéraires read as tracks, in the description.
    sed -n '/^DESCRIPTION/,/^[A-Z]/p' <<<"$texte" | tr -s ' \t\n' ' ' |
        grep -qE '(IGN Rando itinerary|itinéraire IGN Rando)[^;:]* (is read|est lu)' ||
        faute "$nom : DESCRIPTION ne dit pas que les itinéraires sont lus"
    case $nom in *trelvix-cli.1.gz) ;; *) continue ;; esac
    for option in "${options[@]}"; do
        grep -qE -- "(^|[ ,(|[])$option([ ,)|]|$)" <<<"$texte" || faute "$nom : l'option $option manque"
    done
    # Each number is the head of its own entry in the errors section.
    erreurs=$(sed -n '/^ERR/,/^[A-Z]/p' <<<"$texte")
    for numero in "${numeros[@]}"; do
        grep -qE "^ +$numero( |$)" <<<"$erreurs" || faute "$nom : l'erreur $numero n'est pas expliquée"
    done
done

# apropos, through an index of these pages alone.
index=$(mktemp -d)
trap 'rm -rf "$index"' EXIT
mkdir -p "$index/man1" "$index/fr/man1"
cp "$pages"/trelvix.1.gz "$pages"/trelvix-cli.1.gz "$index/man1/"
cp "$pages"/fr/trelvix.1.gz "$pages"/fr/trelvix-cli.1.gz "$index/fr/man1/"
MANPATH=$index mandb -q "$index" >/dev/null 2>&1 || faute "mandb n'indexe pas les pages"
for langue in en fr; do
    trouves=$(MANPATH=$index LANGUAGE='' apropos -L "$langue" gpx 2>/dev/null | cut -d' ' -f1 | sort | xargs)
    [ "$trouves" = "trelvix trelvix-cli" ] || faute "apropos -L $langue gpx trouve « $trouves »"
done

if [ ${#fautes[@]} -gt 0 ]; then
    printf 'ÉCHEC : %s\n' "${fautes[@]}" >&2
    exit 1
fi
echo "pages de manuel : 4 pages, ${#options[@]} options, ${#numeros[@]} numéros d'erreur"
