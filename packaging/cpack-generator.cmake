# Read by cpack before it makes the .deb.

# Whatever the shell exports: CMAKE_INSTALL_MODE would stage links in place
# of files, DPKG_ADMINDIR or DPKG_ROOT would leave the .deb without its
# dependencies (dpkg-shlibdeps comes with dpkg-dev, which configuring
# needs), and in the POSIX locale CPack cannot add a non-ASCII path.
foreach(variable CMAKE_INSTALL_MODE DPKG_ADMINDIR DPKG_ROOT)
    unset(ENV{${variable}})
endforeach()
set(ENV{LC_ALL} C.UTF-8)

set(ENV{SOURCE_DATE_EPOCH} "${CPACK_RELEASE_EPOCH}")
