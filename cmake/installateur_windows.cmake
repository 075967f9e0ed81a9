# The installer, build-windows/trelvix-VERSION-setup.exe, made by NSIS (makensis) from the
# two programs and the help page beside them (resources/windows/installateur.nsi).
find_program(TRELVIX_MAKENSIS makensis REQUIRED)
set(TRELVIX_INSTALLATEUR ${CMAKE_BINARY_DIR}/trelvix-${PROJECT_VERSION}-setup.exe)
set(script_installateur ${PROJECT_SOURCE_DIR}/resources/windows/installateur.nsi)
add_custom_command(OUTPUT ${TRELVIX_INSTALLATEUR}
  COMMAND ${TRELVIX_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION}
          -DPROGRAMMES=${CMAKE_BINARY_DIR} -DICONE=${CMAKE_BINARY_DIR}/window/win32/trelvix.ico
          -DSORTIE=${TRELVIX_INSTALLATEUR} ${script_installateur}
  DEPENDS ${script_installateur} trelvix trelvix-cli ${PROJECT_SOURCE_DIR}/resources/Aide_Trelvix.htm
  COMMENT "Installateur trelvix-${PROJECT_VERSION}-setup.exe")
add_custom_target(trelvix_installateur ALL DEPENDS ${TRELVIX_INSTALLATEUR})
