# Run by cpack after each package it makes, before collect-release.cmake.
# CPack's DEB generator writes the .deb's ar archive itself, and copies into
# each member's header (debian-binary, control.tar.gz, data.tar.gz) the mode
# of the temporary file it made the member from, which follows the
# packager's umask: 100600 under umask 0077, 100664 under 0002, and two
# packagers' .debs of one commit would differ. strip-nondeterminism, the
# Reproducible Builds project's normaliser, gives every member one mode,
# owner and time.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        execute_process(COMMAND strip-nondeterminism --normalizers +ar --type ar --timestamp "${CPACK_RELEASE_EPOCH}"
            "${package}" RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "strip-nondeterminism could not give the members of ${package} one mode")
        endif()
    endif()
endforeach()
