# The Windows build, cross-compiled with mingw-w64 (cmake/mingw_w64.cmake): the conversion
# over Windows' file services and trelvix-cli.exe, the window trelvix.exe and the installer,
# and the tests run under Wine.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

# PROJ for Windows, built once from Debian's sources and cached outside the clone; the
# folder may be given instead with -DTRELVIX_PROJ_WINDOWS=.
if(NOT TRELVIX_PROJ_WINDOWS)
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/construire_proj_windows.sh
    OUTPUT_VARIABLE sortie_proj OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE code_proj)
  if(NOT code_proj EQUAL 0)
    message(FATAL_ERROR "PROJ for Windows could not be built (scripts/construire_proj_windows.sh)")
  endif()
  string(REGEX REPLACE ".*\n" "" sortie_proj "${sortie_proj}")
  set(TRELVIX_PROJ_WINDOWS ${sortie_proj} CACHE PATH "PROJ and SQLite built for Windows")
endif()
if(NOT EXISTS ${TRELVIX_PROJ_WINDOWS}/lib/libproj.a)
  message(FATAL_ERROR "No libproj.a in ${TRELVIX_PROJ_WINDOWS}")
endif()

add_subdirectory(conversion)
add_subdirectory(cli)
add_subdirectory(window/commun)
add_subdirectory(window/win32)
include(${CMAKE_CURRENT_LIST_DIR}/installateur_windows.cmake)
add_subdirectory(bench/windows)
if(TRELVIX_TESTS)
  enable_testing()
  add_subdirectory(tests/windows)
endif()
