# Read by cpack before each generator runs.

# The packages are made alike whatever the shell exports for work of its own:
# CMAKE_INSTALL_MODE would stage links to the build tree in place of the
# files, and rpmbuild would follow RPM_CONFIGDIR (and a ~/.rpmmacros, below).
# In the POSIX locale, CPack's archive library cannot add a file whose path
# holds a non-ASCII letter ("Can't lstat").
unset(ENV{CMAKE_INSTALL_MODE})
unset(ENV{RPM_CONFIGDIR})
set(ENV{LC_ALL} C.UTF-8)

# The release's time, for the times that the packages record.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_RELEASE_EPOCH}")

# A package without its dependencies would install and then fail to run:
# stop instead, and say what to install.
macro(require_tool tool package purpose)
    find_program(tool_path_${tool} ${tool})
    if(NOT tool_path_${tool})
        message(FATAL_ERROR "The ${CPACK_GENERATOR} package needs ${tool} ${purpose}: "
                            "install it with 'sudo apt-get install ${package}'.")
    endif()
endmacro()
if(CPACK_GENERATOR STREQUAL "DEB")
    require_tool(file file "to find the programs among the package's files")
    require_tool(dpkg-shlibdeps dpkg-dev "to work out the package's dependencies")
    require_tool(strip-nondeterminism strip-nondeterminism "to give the package's members one mode")
elseif(CPACK_GENERATOR STREQUAL "RPM")
    require_tool(rpmbuild rpm "to build the package")
    # rpmbuild cannot work below a path that holds a space, or a character
    # that its macros or its scripts read (%, quotes, $), and CPack refuses a
    # space. There the .rpm is made in a folder of its own under the
    # temporary folder, named after the build's and made anew each time; no
    # path in the package records it, and collect-release.cmake copies the
    # .rpm into the release directory.
    set(plain_path "^[A-Za-z0-9/._+-]*$")
    if(NOT CPACK_PACKAGE_DIRECTORY MATCHES "${plain_path}")
        set(temporary "$ENV{TMPDIR}")
        if(NOT IS_DIRECTORY "${temporary}" OR NOT temporary MATCHES "${plain_path}")
            set(temporary /tmp)
        endif()
        string(SHA256 unique "${CPACK_PACKAGE_DIRECTORY}")
        string(SUBSTRING "${unique}" 0 12 unique)
        set(CPACK_PACKAGE_DIRECTORY "${temporary}/${CPACK_PACKAGE_NAME}-rpm-${unique}")
        file(REMOVE_RECURSE "${CPACK_PACKAGE_DIRECTORY}")
    endif()
    # rpmbuild reads the shell's ~/.rpmmacros, and Debian's rpm keeps its
    # database in ~/.rpmdb: its home is a folder of the package's own.
    set(ENV{HOME} "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/rpm-home")
    file(MAKE_DIRECTORY "$ENV{HOME}")
endif()
