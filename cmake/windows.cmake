# The Windows build, cross-compiled with mingw-w64 (cmake/mingw_w64.cmake): the conversion
# over Windows' file services and trelvix-cli.exe, the window trelvix.exe and the installer,
# and the tests run under Wine.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

# PROJ and expat for Windows, built once from Debian's sources and cached outside the clone
# (scripts/construire_bibliotheques_windows.sh, run at each configuration: it answers at once
# when its cache holds them); their folder may be given instead with
# -DTRELVIX_BIBLIOTHEQUES_WINDOWS=.
if(TRELVIX_BIBLIOTHEQUES_WINDOWS)
  set(bibliotheques_windows ${TRELVIX_BIBLIOTHEQUES_WINDOWS})
else()
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/construire_bibliotheques_windows.sh
    OUTPUT_VARIABLE sortie_bibliotheques OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE code_bibliotheques)
  if(NOT code_bibliotheques EQUAL 0)
    message(FATAL_ERROR "The libraries for Windows could not be built "
                        "(scripts/construire_bibliotheques_windows.sh)")
  endif()
  string(REGEX REPLACE ".*\n" "" bibliotheques_windows "${sortie_bibliotheques}")
endif()
foreach(bibliotheque libproj.a libsqlite3.a libexpat.a)
  if(NOT EXISTS ${bibliotheques_windows}/lib/${bibliotheque})
    message(FATAL_ERROR "No ${bibliotheque} in ${bibliotheques_windows}")
  endif()
endforeach()

add_subdirectory(conversion)
add_subdirectory(programmes)
add_subdirectory(cli)
add_subdirectory(window/commun)
add_subdirectory(window/win32)
include(${CMAKE_CURRENT_LIST_DIR}/installateur_windows.cmake)
add_subdirectory(bench/windows)
if(TRELVIX_TESTS)
  enable_testing()
  add_subdirectory(tests/windows)
endif()
