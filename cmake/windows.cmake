# The Windows build, cross-compiled with mingw-w64 (cmake/mingw_w64.cmake): the conversion
# over Windows' file services and trelvix-cli.exe, the window trelvix.exe and the installer,
# and the tests run under Wine.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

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
