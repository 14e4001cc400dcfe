# Run by cpack after each package it makes, before collect-release.cmake.
# CPack's DEB generator writes the .deb's ar archive itself, and copies into
# each member's header (debian-binary, control.tar.gz, data.tar.gz) the mode
# of the temporary file it made the member from, which follows the
# packager's umask: under umask 0077 it writes 100600 where dpkg-deb writes
# 100644, and two packagers' .debs of one commit differ. Every member is
# given 100644 here.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(READ "${package}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${package} is no ar archive")
    endif()
    set(mode_file "${CPACK_TOPLEVEL_DIRECTORY}/deb-member-mode")
    file(WRITE "${mode_file}" "100644  ")
    file(SIZE "${package}" size)
    # After the magic, each member: a 60-byte header (name 16, time 12,
    # owner 6, group 6, mode 8, size 10, then "`\n"), its bytes, and one
    # byte of padding after an odd size.
    set(offset 8)
    while(offset LESS size)
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        string(SUBSTRING "${header}" 58 2 header_end)
        if(NOT header_end STREQUAL "`\n" OR NOT member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${package}: no ar member header at byte ${offset}")
        endif()
        math(EXPR mode_offset "${offset} + 40")
        execute_process(COMMAND dd "of=${package}" bs=1 seek=${mode_offset} count=8 conv=notrunc status=none
            INPUT_FILE "${mode_file}" RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "dd could not write the mode of the member at byte ${offset} of ${package}")
        endif()
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
