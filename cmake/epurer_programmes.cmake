# Run by CPack once the package's files are staged: the installed programs, already stripped of
# their symbols, also lose the sections nothing reads at run time (the compiler's name in
# .comment, .note), as Debian's own packaging tools do.
file(GLOB_RECURSE programmes LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(programme ${programmes})
  execute_process(COMMAND ${CPACK_TRELVIX_STRIP} --remove-section=.comment --remove-section=.note
                          ${programme}
                  RESULT_VARIABLE resultat)
  if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "${CPACK_TRELVIX_STRIP} fails on ${programme}")
  endif()
endforeach()
