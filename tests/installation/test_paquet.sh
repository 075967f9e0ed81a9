#!/usr/bin/env bash
# Makes the Debian package as scripts/paquet.sh does (prefix /usr, Debian's hardening flags,
# stripped programs, lintian without error nor warning), installs it with apt as a user would,
# checks the installed programs and files, then removes the package.
#
#   test_paquet.sh RACINE RESSOURCES
#
# RACINE is the repository (the package is built in RACINE/build-paquet), RESSOURCES its
# resources folder. Checks: lintian accepts the package; it depends on the libraries the
# programs use; apt installs it; the installed trelvix-cli gives its version and converts a
# small track byte for byte; the help page is in /usr/share/trelvix, the folder written in the
# installed window; the package's description names GPX; the man pages, the desktop entry,
# the icons and a valid AppStream description are in place; the desktop then takes a PCX5
# track for one, and no longer once the package is removed; removing the package leaves none
# of its files.
# Exit status: 0 passed, 1 failed, 77 skipped (not root, no apt, or Trelvix already installed
# on this machine, which the test must not disturb).
set -euo pipefail
racine=$(realpath "$1")
ressources=$(realpath "$2")
prefixe=/usr
donnees=/usr/share/trelvix

sauter() {
    echo "SKIP: $*" >&2
    exit 77
}
[ "$(id -u)" -eq 0 ] || sauter "il faut être root pour installer le paquet"
for outil in apt-get dpkg dpkg-deb cpack appstreamcli; do
    command -v "$outil" >/dev/null 2>&1 || sauter "$outil manque"
done
if dpkg-query -W -f='${Status}' trelvix 2>/dev/null | grep -q "install ok installed"; then
    sauter "le paquet trelvix est déjà installé sur cette machine"
fi
for programme in trelvix trelvix-cli; do
    [ ! -e "$prefixe/bin/$programme" ] || sauter "$prefixe/bin/$programme existe déjà"
done
for outil in lintian man gio; do
    command -v "$outil" >/dev/null 2>&1 ||
        { echo "ÉCHEC : $outil manque (scripts/installer_dependances.sh tout)" >&2; exit 1; }
done

dossier=$(mktemp -d /tmp/trelvix-paquet.XXXXXX)
installe=false
nettoyer() {
    if $installe; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=120 trelvix \
            >>"$dossier/apt.log" 2>&1 || true
    fi
    rm -rf "$dossier"
}
trap nettoyer EXIT
echouer() {
    echo "ÉCHEC : $*" >&2
    [ -s "$dossier/apt.log" ] && tail -n 30 "$dossier/apt.log" >&2
    exit 1
}

# --- The package, checked by lintian within scripts/paquet.sh.
lanceur=()
command -v ccache >/dev/null 2>&1 && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
"$racine/scripts/paquet.sh" "${lanceur[@]}" >"$dossier/paquet.log" 2>&1 ||
    { tail -n 40 "$dossier/paquet.log" >&2; echouer "scripts/paquet.sh ne fait pas de paquet accepté par lintian"; }
paquet=$(ls "$racine"/build-paquet/trelvix_*.deb)
grep -E '^[EW]: ' "$dossier/paquet.log" && echouer "lintian signale des erreurs ou des avertissements"
# Both kinds of track in the description, its summary line and its text.
description=$(dpkg-deb -f "$paquet" Description)
for ligne in "$(head -n 1 <<<"$description")" "$(tail -n +2 <<<"$description")"; do
    grep -qw PCX5 <<<"$ligne" && grep -qw GPX <<<"$ligne" ||
        echouer "la description du paquet ne nomme pas PCX5 et GPX : $ligne"
done
dependances=$(dpkg-deb -f "$paquet" Depends)
for bibliotheque in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "\\b$bibliotheque\\b" <<<"$dependances" ||
        echouer "le paquet ne dépend pas de $bibliotheque (Depends: $dependances)"
done

# --- Installed with apt, from the file, as a user would.
cp "$paquet" "$dossier/"
installe=true
(cd "$dossier" && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=120 "./$(basename "$paquet")") >"$dossier/apt.log" 2>&1 ||
    echouer "apt-get install ne l'installe pas"

version=$("$prefixe/bin/trelvix-cli" --version) || echouer "trelvix-cli --version échoue"
[ "$version" = "trelvix-cli $(dpkg-deb -f "$paquet" Version)" ] ||
    echouer "trelvix-cli --version dit « $version »"

printf 'H  ENTETE\r\nT  N45.1234567 E006.1234567 29-JUN-04\r\nT  S33.8567844 W070.1234567\r\n' \
    >"$dossier/trace.txt"
printf '%s\r\n' '<?xml version="1.0" encoding="windows-1252"?>' '<RANDONNEE>' '<ENTETE>' \
    '<VERSION_XML>1.1</VERSION_XML>' '<VERSION_BASE>TFR0201</VERSION_BASE>' '</ENTETE>' \
    '<INFORMATIONS>' '<NB_ETAPES>2</NB_ETAPES>' '</INFORMATIONS>' \
    '<ETAPE>' '<POSITION>45.1234567,+006.1234567</POSITION>' '</ETAPE>' \
    '<ETAPE>' '<POSITION>-33.8567844,-070.1234567</POSITION>' '</ETAPE>' \
    '</RANDONNEE>' >"$dossier/attendu.rdn"
(cd "$dossier" && "$prefixe/bin/trelvix-cli" trace.txt itineraire.rdn 2>"$dossier/cli.log") ||
    echouer "la conversion échoue : $(cat "$dossier/cli.log")"
cmp "$dossier/attendu.rdn" "$dossier/itineraire.rdn" || echouer "l'itinéraire écrit n'est pas celui attendu"

# The help page where the installed window looks for it.
[ -x "$prefixe/bin/trelvix" ] || echouer "$prefixe/bin/trelvix manque"
grep -q -a -F "$donnees" "$prefixe/bin/trelvix" ||
    echouer "la fenêtre installée ne cherche pas son aide dans $donnees"
cmp "$racine/build-paquet/Aide_Trelvix.htm" "$donnees/Aide_Trelvix.htm" ||
    echouer "pas de page d'aide pour Linux dans $donnees"

# What the desktop, software centres and man read.
partage="$prefixe/share"
for fichier in applications/trelvix.desktop metainfo/org.example.trelvix.metainfo.xml \
    icons/hicolor/48x48/apps/trelvix.png icons/hicolor/scalable/apps/trelvix.svg \
    mime/packages/trelvix.xml doc/trelvix/copyright doc/trelvix/changelog.gz; do
    [ -f "$partage/$fichier" ] || echouer "$partage/$fichier manque"
done
appstreamcli validate --no-net "$partage/metainfo/org.example.trelvix.metainfo.xml" \
    >"$dossier/appstream.log" 2>&1 || { cat "$dossier/appstream.log" >&2; echouer "description AppStream invalide"; }

for page in trelvix trelvix-cli; do
    [ "$(man -w "$page")" = "$partage/man/man1/$page.1.gz" ] || echouer "man ne trouve pas $page(1)"
    [ "$(LANGUAGE='' man -L fr -w "$page")" = "$partage/man/fr/man1/$page.1.gz" ] ||
        echouer "man ne trouve pas la page française de $page(1)"
done

# The system's type database, brought up to date by the package's installation.
printf 'H  SOFTWARE NAME & VERSION\r\nI  PCX5 2.09\r\n' >"$dossier/piste.txt"
type_piste() { gio info -a standard::content-type "$dossier/piste.txt" | sed -n 's/^ *standard::content-type: //p'; }
[ "$(type_piste)" = application/x-pcx5-track ] ||
    echouer "une trace PCX5 installée est de type « $(type_piste) »"

# --- Removed: none of its files is left.
fichiers=$(dpkg-query -L trelvix | while read -r f; do [ -f "$f" ] && echo "$f"; done)
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=120 trelvix \
    >>"$dossier/apt.log" 2>&1 || echouer "apt-get purge échoue"
installe=false
for f in $fichiers; do
    [ ! -e "$f" ] || echouer "$f reste après la suppression du paquet"
done
[ "$(type_piste)" = text/plain ] ||
    echouer "après la suppression, une trace PCX5 est encore de type « $(type_piste) »"
echo "paquet $(basename "$paquet") : installé, vérifié, retiré ($(wc -w <<<"$fichiers") fichiers)"
