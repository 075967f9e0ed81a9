#!/usr/bin/env bash
# Builds the Debian package of Trelvix: build-paquet/trelvix_VERSION_ARCH.deb, for the prefix
# /usr, with the two programs, the help page, the desktop entry, the icons and the AppStream
# description. Its dependencies come from the libraries the programs use.
#   scripts/paquet.sh [-DOPTION=VALEUR...]      (e.g. -DTRELVIX_ADRESSE_SITE=http://...)
# Install it with: sudo apt install ./build-paquet/trelvix_*.deb
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier="$racine/build-paquet"
"$racine/scripts/installer_dependances.sh"
cmake -S "$racine" -B "$dossier" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTRELVIX_TESTS=OFF -DTRELVIX_BENCH=OFF "$@" >/dev/null
cmake --build "$dossier" -j "$(nproc)"
appstreamcli validate --no-net "$dossier/resources/org.example.trelvix.metainfo.xml"
rm -f "$dossier"/trelvix_*.deb
(cd "$dossier" && cpack -G DEB >/dev/null)
ls "$dossier"/trelvix_*.deb
