# Run by cpack after each package, before collect-release.cmake. CPack's
# DEB generator gives each ar member of the .deb the mode of the temporary
# file it was made from, which follows the umask (100600 under 0077):
# strip-nondeterminism gives every member one mode, owner and time.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        execute_process(COMMAND strip-nondeterminism --normalizers +ar --type ar --timestamp "${CPACK_RELEASE_EPOCH}"
            "${package}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
