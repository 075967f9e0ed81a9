#!/usr/bin/env bash
# The libraries of the Windows build, PROJ with its SQLite, and expat: the versions the Linux
# build uses (those of the installed libproj-dev, libsqlite3-0 and libexpat1-dev), from
# Debian's own source packages, cross-compiled with mingw-w64 as static libraries (PROJ
# without TIFF nor network access; no programs, no tests).
#   construire_bibliotheques_windows.sh
# Prints on its last line the folder that holds include/ and lib/. The result is kept outside
# the clone (TRELVIX_CACHE, by default ~/.cache/trelvix), under a name made of the source
# versions, the cross compiler's version and this script's own text: a machine that built it
# once finds it there at once; a fresh machine builds it once (about six minutes).
#
# The sources come through an apt configuration of its own, whose deb-src entries are made
# here from the Debian entries the machine is configured with; the machine's sources and
# lists stay as they are.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cache=${TRELVIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trelvix}
triplet=x86_64-w64-mingw32
cc=$triplet-gcc-posix
cxx=$triplet-g++-posix

source_de() {  # the source version of an installed package
  local version
  version=$(dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null) ||
    { echo "Paquet $1 absent : lancez scripts/installer_dependances.sh" >&2; exit 1; }
  echo "$version"
}
version_proj=$(source_de libproj-dev)
version_sqlite=$(source_de libsqlite3-0)
version_expat=$(source_de libexpat1-dev)
compilateur=$("$cxx" --version | head -n 1)
versions="$version_proj $version_sqlite $version_expat $compilateur"
cle=$( (echo "$versions"; cat "$0") | sha256sum | cut -c1-16)
prefixe="$cache/bibliotheques-windows-$cle"
if [ -f "$prefixe/fait" ]; then
  echo "$prefixe"
  exit 0
fi

debut=$SECONDS
travail=$(mktemp -d "${TMPDIR:-/tmp}/trelvix-proj.XXXXXX")
trap 'rm -rf "$travail"' EXIT
echo "PROJ $version_proj, SQLite $version_sqlite et expat $version_expat pour Windows :" \
  "construction (une fois)" >&2

# The deb-src twins of the machine's Debian entries, in a configuration of their own.
apt_prive="$travail/apt"
mkdir -p "$apt_prive/lists/partial" "$apt_prive/archives/partial"
cle_debian=/usr/share/keyrings/debian-archive-keyring.gpg
options_entree=""
[ ! -f "$cle_debian" ] || options_entree="[signed-by=$cle_debian] "
apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' 'Origin: Debian' |
  sort -u | while read -r adresse version_debian; do
    echo "deb-src ${options_entree}$adresse $version_debian main"
  done >"$apt_prive/sources.list"
[ -s "$apt_prive/sources.list" ] ||
  { echo "Aucune source Debian configurée sur cette machine (apt-get update ?)" >&2; exit 1; }
apt_options=(
  -o "Dir::Etc::SourceList=$apt_prive/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_prive/lists" -o "Dir::Cache::Archives=$apt_prive/archives"
  -o Debug::NoLocking=1 -o APT::Sandbox::User=root
)
apt-get -q "${apt_options[@]}" update >&2
# The installed version's source; when the mirror no longer has it (a security update has
# replaced it since the machine was set up), the newest version it does serve.
telecharger_source() {  # telecharger_source PAQUET VERSION
  local version
  for version in "$2" $(apt-cache "${apt_options[@]}" showsrc "$1" 2>/dev/null |
    sed -n 's/^Version: //p' | sort -Vr -u); do
    if (cd "$travail" && apt-get -q "${apt_options[@]}" source --download-only \
      "$1=$version" >&2); then
      return 0
    fi
    rm -f "$travail/$1"_*
  done
  echo "Source de $1 introuvable" >&2
  return 1
}
telecharger_source proj "$version_proj"
telecharger_source sqlite3 "$version_sqlite"
telecharger_source expat "$version_expat"
(cd "$travail" && dpkg-source -x --no-check ./proj_*.dsc proj >&2 &&
  dpkg-source -x --no-check ./sqlite3_*.dsc sqlite3 >&2 &&
  dpkg-source -x --no-check ./expat_*.dsc expat >&2)
mkdir -p "$prefixe.partiel/lib" "$prefixe.partiel/include"
rm -rf "${prefixe:?}.partiel"/*
mkdir -p "$prefixe.partiel/lib" "$prefixe.partiel/include"

# SQLite: the source tree makes its one-file form (this needs tclsh), compiled alone.
(cd "$travail/sqlite3" && ./configure --quiet >&2 && make -s sqlite3.c >&2)
"$cc" -O2 -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=0 \
  -c "$travail/sqlite3/sqlite3.c" -o "$travail/sqlite3.o"
"$triplet-ar" rcs "$prefixe.partiel/lib/libsqlite3.a" "$travail/sqlite3.o"
cp "$travail/sqlite3/sqlite3.h" "$prefixe.partiel/include/"

# PROJ: its library alone. proj.db is made by the machine's own sqlite3 (the build needs it,
# the program does not: its transformations are written out in full).
cmake -S "$travail/proj" -B "$travail/proj-construit" \
  -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/mingw_w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefixe.partiel" \
  -DBUILD_SHARED_LIBS=OFF -DENABLE_TIFF=OFF -DENABLE_CURL=OFF -DBUILD_APPS=OFF \
  -DBUILD_TESTING=OFF -DEMBED_PROJ_DATA_PATH=OFF \
  -DSQLITE3_INCLUDE_DIR="$prefixe.partiel/include" \
  -DSQLITE3_LIBRARY="$prefixe.partiel/lib/libsqlite3.a" \
  -DEXE_SQLITE3="$(command -v sqlite3)" >&2
cmake --build "$travail/proj-construit" -j "$(nproc)" >&2
cmake --install "$travail/proj-construit" >&2

# expat: its library alone, for the GPX tracks. Debian's security fixes test "XML_DTD == 1",
# as its configure defines it; the CMake build's template defines it empty.
sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' "$travail/expat/expat/expat_config.h.cmake"
cmake -S "$travail/expat/expat" -B "$travail/expat-construit" \
  -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/mingw_w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefixe.partiel" \
  -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
  -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF >&2
cmake --build "$travail/expat-construit" -j "$(nproc)" >&2
cmake --install "$travail/expat-construit" >&2

(cd "$travail" && ls ./*.dsc) >"$prefixe.partiel/sources"
echo "$versions" >"$prefixe.partiel/versions"
touch "$prefixe.partiel/fait"
rm -rf "$prefixe"
mv "$prefixe.partiel" "$prefixe"
echo "Bibliothèques pour Windows construites en $((SECONDS - debut)) s : $prefixe" >&2
echo "$prefixe"
