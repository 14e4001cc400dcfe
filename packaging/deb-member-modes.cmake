# Run by cpack after each package, before collect-release.cmake. CPack's
# DEB generator gives each ar member of the .deb the mode of the temporary
# file it was made from, which follows the umask (100600 under 0077):
# strip-nondeterminism gives every member one mode, owner and time.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        execute_process(COMMAND strip-nondeterminism --normalizers +ar --type ar --timestamp "${CPACK_RELEASE_EPOCH}"
            "${package}" RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "strip-nondeterminism could not give the members of ${package} one mode: ${result} "
                                "(Debian: sudo apt-get install strip-nondeterminism)")
        endif()
    endif()
endforeach()
