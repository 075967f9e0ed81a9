# The installer, build-windows/trelvix-VERSION-setup.exe, made by NSIS (makensis) from the
# two programs and the help page beside them (resources/windows/installateur.nsi).
find_program(TRELVIX_MAKENSIS makensis REQUIRED)
set(TRELVIX_INSTALLATEUR ${CMAKE_BINARY_DIR}/trelvix-${PROJECT_VERSION}-setup.exe)
set(script_installateur ${PROJECT_SOURCE_DIR}/resources/windows/installateur.nsi)
# The help page beside the programs is made again first: the page made after trelvix.exe is
# linked is not made again when only the page has changed.
add_custom_command(OUTPUT ${TRELVIX_INSTALLATEUR}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/resources/Aide_Trelvix.htm
          -DSORTIE=${CMAKE_BINARY_DIR}/Aide_Trelvix.htm -DSYSTEME=windows
          -P ${PROJECT_SOURCE_DIR}/cmake/page_aide_du_systeme.cmake
  COMMAND ${TRELVIX_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION}
          -DPROGRAMMES=${CMAKE_BINARY_DIR} -DICONE=${CMAKE_BINARY_DIR}/window/win32/trelvix.ico
          -DSORTIE=${TRELVIX_INSTALLATEUR} ${script_installateur}
  DEPENDS ${script_installateur} trelvix trelvix-cli ${PROJECT_SOURCE_DIR}/resources/Aide_Trelvix.htm
          ${PROJECT_SOURCE_DIR}/cmake/page_aide_du_systeme.cmake
  COMMENT "Installateur trelvix-${PROJECT_VERSION}-setup.exe")
add_custom_target(trelvix_installateur ALL DEPENDS ${TRELVIX_INSTALLATEUR})
