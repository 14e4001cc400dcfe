# Run by cpack on the staged files: the programs lose the compilers'
# .comment notes, as distributions ship them, and files get their modes and
# times.

file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_OBJCOPY}" --remove-section=.comment "${program}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${CPACK_OBJCOPY} could not remove .comment from ${program}")
    endif()
endforeach()

# Folders that CPack made follow the packager's umask.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "chmod could not set the modes of the staged files in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()

# rpm's clamp to SOURCE_DATE_EPOCH leaves older files their own times.
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec touch -h -d "@${CPACK_RELEASE_EPOCH}" {} +
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "touch could not date the staged files in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
