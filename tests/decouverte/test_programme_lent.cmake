# Configures and builds a project whose one test program takes 7 seconds to list its tests,
# with the project's own way of listing them, then asks CTest for the list.
file(REMOVE_RECURSE "${CONSTRUCTION}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${CONSTRUCTION}" -DMODULE_DECOUVERTE=${MODULE}
          -DCMAKE_CXX_COMPILER=${COMPILATEUR} -DCMAKE_BUILD_TYPE=Release
  RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "Configuration impossible :\n${sortie}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build "${CONSTRUCTION}" RESULT_VARIABLE resultat
                OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "La construction a échoué :\n${sortie}")
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY "${CONSTRUCTION}"
                RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT resultat EQUAL 0 OR NOT sortie MATCHES "lente[.]cas_unique")
  message(FATAL_ERROR "Tests non listés :\n${sortie}")
endif()
file(REMOVE_RECURSE "${CONSTRUCTION}")
