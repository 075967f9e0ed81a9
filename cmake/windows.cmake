# The Windows build, cross-compiled with mingw-w64 (cmake/mingw_w64.cmake): the conversion
# over Windows' file services and trelvix-cli.exe, and the tests run under Wine. The window
# and the installer come later, beside them.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

add_subdirectory(conversion)
add_subdirectory(cli)
add_subdirectory(window/commun)
add_subdirectory(window/win32)
if(TRELVIX_TESTS)
  enable_testing()
  add_subdirectory(tests/windows)
endif()
