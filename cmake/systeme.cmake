# Each system's own code lies in a folder named after it, posix/ or windows/, under the folder
# that uses it (conversion/fichiers/, cli/, window/commun/): every CMake list takes the one of
# the system built for with a single add_subdirectory(${trelvix_systeme}).
if(WIN32)
  set(trelvix_systeme windows)
else()
  set(trelvix_systeme posix)
endif()
