# The Debian package, made by CPack from what `cmake --install` installs:
#   cpack -G DEB      (in the build folder; scripts/paquet.sh does it all)
# The package installs into the prefix the programs were configured with, where the window
# looks for its help page: configure with -DCMAKE_INSTALL_PREFIX=/usr for a Debian package.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trelvix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pelvora")
set(CPACK_PACKAGE_CONTACT "Pelvora <trelvix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "GPS track converter from PCX5 and GPX to IGN Rando itinéraires")
# The long description, after the summary line; one string, its lines joined by line ends.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Trelvix converts a GPS track saved as a PCX5 text file (.txt, .trk) or as a\n\
GPX file (.gpx) into an itinéraire (route) file for the map program IGN Rando\n\
(.rdn). It has a small window with a French interface and a command-line\n\
converter, trelvix-cli, for batch use.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TRELVIX_ADRESSE_SITE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # trelvix_VERSION_ARCH.deb
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# The programs are stripped of their symbols in the package (not in the build folder).
set(CPACK_STRIP_FILES ON)
set(CPACK_TRELVIX_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/epurer_programmes.cmake)
# The libraries the programs link against give the dependencies (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# PROJ is opened while running, only when a track needs it, so no link names it: its package
# is the one that holds the library the build was made against.
get_filename_component(fichier_proj_reel ${TRELVIX_FICHIER_PROJ} REALPATH)
execute_process(COMMAND dpkg-query -S ${fichier_proj_reel} OUTPUT_VARIABLE paquet_proj
                RESULT_VARIABLE resultat_proj ERROR_QUIET)
if(resultat_proj EQUAL 0 AND paquet_proj MATCHES "^([^:]+)")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS ${CMAKE_MATCH_1})
endif()
# What no library tells: Qt's French texts, and the desktop's opener for the help page and
# the maker's link. The program runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")

include(CPack)
