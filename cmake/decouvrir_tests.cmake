# Lists a test program's tests for CTest when the tests are run, not when the program is built:
# a loaded machine may take more than CMake's default five seconds to start a program, and a
# listing that times out then fails only that test run, never the build. The bound given here
# is generous for the same reason.
include(GoogleTest)

function(decouvrir_tests cible)
  gtest_discover_tests(${cible} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300 ${ARGN})
endfunction()
