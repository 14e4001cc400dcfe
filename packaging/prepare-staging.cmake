# Run by cpack once the files are staged and before it packs them: the
# programs lose the compilers' .comment notes, as distributions ship them
# (lintian's binary-has-unneeded-section); and every staged file and folder
# gets the mode it ships with.

file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_OBJCOPY}" --remove-section=.comment "${program}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${CPACK_OBJCOPY} could not remove .comment from ${program}")
    endif()
endforeach()

# Folders that the staging made follow the packager's umask, and so would the
# packages: whatever it is, folders and programs get 0755, the rest 0644.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "chmod could not set the modes of the staged files in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()

# The staged files' times are the release's, whenever the build made them:
# files older than it would otherwise keep their own times, which rpm's clamp
# to SOURCE_DATE_EPOCH leaves alone.
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec touch -h -d "@${CPACK_RELEASE_EPOCH}" {} +
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "touch could not date the staged files in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
