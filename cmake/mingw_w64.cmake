# Cross-building Trelvix for 64-bit Windows on Debian with mingw-w64 (package
# g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw_w64.cmake
# scripts/paquet_windows.sh does it all. The programs are linked statically: nothing but
# what the system has is needed beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(trelvix_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${trelvix_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${trelvix_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${trelvix_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${trelvix_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests and the same-bytes check run the programs under Wine, in a prefix of their own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine_essai.sh)
