# Run by CPack on its staging folder before it builds the package: strips the game's binary as
# Debian's dh_strip does, without the symbols, the .comment and the .note sections.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/${CPACK_TOVALUNE_BINDIR}/*")
if(NOT staged)
  message(FATAL_ERROR "no binary under ${CPACK_TEMPORARY_INSTALL_DIRECTORY} to strip")
endif()
foreach(binary ${staged})
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded ${binary}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot strip ${binary}")
  endif()
endforeach()
