# Run by cpack on the staged files: the programs lose the compilers'
# .comment notes, as distributions ship them, and files get their modes and
# times. Each tool's failure stops cpack, with the tool's own words.

file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_OBJCOPY}" --remove-section=.comment "${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Folders that CPack made follow the packager's umask.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)

# CPack's clamp to SOURCE_DATE_EPOCH leaves older files their own times.
execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec touch -h -d "@${CPACK_RELEASE_EPOCH}" {} +
    COMMAND_ERROR_IS_FATAL ANY)
