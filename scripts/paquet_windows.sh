#!/usr/bin/env bash
# Cross-builds Trelvix for 64-bit Windows on Debian (mingw-w64) into build-windows/, and
# makes a portable zip of what is built: build-windows/trelvix-VERSION-windows-x64.zip,
# with trelvix-cli.exe and the help page (and the window and its installer once they are
# built there). Programs are linked statically: nothing else is needed beside them.
#   scripts/paquet_windows.sh [-DOPTION=VALEUR...]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier="$racine/build-windows"
"$racine/scripts/installer_dependances.sh"
lanceur=()
command -v ccache >/dev/null 2>&1 && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$racine" -B "$dossier" -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/mingw_w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release "${lanceur[@]}" "$@" >/dev/null
cmake --build "$dossier" -j "$(nproc)"

version=$(sed -n 's/^project(trelvix VERSION \([0-9.]*\).*/\1/p' "$racine/CMakeLists.txt")
nom="trelvix-$version-windows-x64"
contenu="$dossier/$nom"
rm -rf "$contenu" "$dossier/$nom.zip"
mkdir -p "$contenu"
for programme in trelvix-cli.exe trelvix.exe; do
  [ ! -f "$dossier/$programme" ] || cp "$dossier/$programme" "$contenu/"
done
cp "$dossier/Aide_Trelvix.htm" "$contenu/"  # the page for Windows, made by the build
(cd "$dossier" && zip -q -r -X "$nom.zip" "$nom")
ls "$dossier"/trelvix-cli.exe "$dossier/$nom.zip"

# The window and its installer (NSIS), built above with everything else.
ls "$dossier/trelvix.exe" "$dossier/trelvix-$version-setup.exe"
