#!/usr/bin/env bash
# Builds the Debian package of Trelvix: build-paquet/trelvix_VERSION_ARCH.deb, for the prefix
# /usr, with the two programs, their man pages, the help page, the desktop entry and the track
# type it opens, the icons, the AppStream description, the copyright and the change log. The
# programs are built with Debian's hardening flags (dpkg-buildflags) and stripped; the
# dependencies come from the libraries they use. The package is then checked with lintian,
# which must report no error and no warning.
#   scripts/paquet.sh [-DOPTION=VALEUR...]      (e.g. -DTRELVIX_ADRESSE_SITE=http://...)
# Install it with: sudo apt install ./build-paquet/trelvix_*.deb
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier="$racine/build-paquet"
"$racine/scripts/installer_dependances.sh" programme paquet

# Every hardening Debian knows: fortified functions, read-only relocations bound at start
# (relro, bindnow), position-independent programs, stack protector, format checks.
drapeau() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S "$racine" -B "$dossier" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTRELVIX_TESTS=OFF -DTRELVIX_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(drapeau CPPFLAGS) $(drapeau CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(drapeau LDFLAGS)" "$@" >/dev/null
cmake --build "$dossier" -j "$(nproc)"
appstreamcli validate --no-net "$dossier/resources/org.example.trelvix.metainfo.xml"
rm -f "$dossier"/trelvix_*.deb
(cd "$dossier" && cpack -G DEB >/dev/null)
paquet=$(ls "$dossier"/trelvix_*.deb)

# lintian: no error, no warning, and no program left without a hardening.
rapport=$(lintian -I --pedantic "$paquet" 2>&1) || true
[ -z "$rapport" ] || echo "$rapport" >&2
if grep -E '^[EW]: |hardening-no-' <<<"$rapport" >/dev/null; then
  echo "lintian refuse le paquet $paquet" >&2
  exit 1
fi
echo "$paquet"
