# Read by cpack before each generator runs.

# Whatever the shell exports: CMAKE_INSTALL_MODE would stage links in place
# of files, DPKG_ADMINDIR or DPKG_ROOT would leave the .deb without its
# dependencies, rpmbuild would follow RPM_CONFIGDIR (and ~/.rpmmacros,
# below), and in the POSIX locale CPack cannot add a non-ASCII path.
foreach(variable CMAKE_INSTALL_MODE DPKG_ADMINDIR DPKG_ROOT RPM_CONFIGDIR)
    unset(ENV{${variable}})
endforeach()
set(ENV{LC_ALL} C.UTF-8)

set(ENV{SOURCE_DATE_EPOCH} "${CPACK_RELEASE_EPOCH}")

# CPack names a missing file or rpmbuild; dpkg-shlibdeps, without which the
# .deb would lack its dependencies, comes with what configuring needs.
if(CPACK_GENERATOR STREQUAL "RPM")
    # rpmbuild cannot work below a path that holds a space, %, a quote or $:
    # there the .rpm is made in a new folder of its own under the temporary
    # folder, and collect-release.cmake copies it into the release.
    set(plain_path "^[A-Za-z0-9/._+-]*$")
    if(NOT CPACK_PACKAGE_DIRECTORY MATCHES "${plain_path}")
        set(temporary "$ENV{TMPDIR}")
        if(NOT IS_DIRECTORY "${temporary}" OR NOT temporary MATCHES "${plain_path}")
            set(temporary /tmp)
        endif()
        string(SHA256 unique "${CPACK_PACKAGE_DIRECTORY}")
        set(CPACK_PACKAGE_DIRECTORY "${temporary}/${CPACK_PACKAGE_NAME}-rpm-${unique}")
        file(REMOVE_RECURSE "${CPACK_PACKAGE_DIRECTORY}")
    endif()
    # rpmbuild's home, with its ~/.rpmmacros and Debian's ~/.rpmdb, is its own.
    set(ENV{HOME} "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/rpm-home")
    file(MAKE_DIRECTORY "$ENV{HOME}")
endif()
