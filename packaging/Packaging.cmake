# The release, which `cmake --workflow --preset release` makes in
# ${PROJECT_BINARY_DIR}/dist: a .deb, the source tarball, SHA256SUMS.
set(PACKAGE_CONTACT "scalechart-greetline maintainers <maintainers@example.org>"
    CACHE STRING "Maintainer of the package")
# A release is project(VERSION) and a new entry for it, signed by the
# maintainer, at the top of packaging/changelog.
if(NOT CHANGELOG_VERSION STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog's newest entry is for version ${CHANGELOG_VERSION}, "
                        "but project() gives version ${PROJECT_VERSION}")
endif()
if(NOT CHANGELOG_MAINTAINER STREQUAL PACKAGE_CONTACT)
    message(FATAL_ERROR "packaging/changelog's newest entry is signed '${CHANGELOG_MAINTAINER}', "
                        "but the package names the maintainer '${PACKAGE_CONTACT}' (PACKAGE_CONTACT)")
endif()
# LICENSE is the one home of the licence's text, its year and its holder.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" licence)
if(NOT licence MATCHES "^MIT License\n\nCopyright \\(c\\) ([0-9]+) ([^\n]+)\n\n(.+[^\n])\n*$")
    message(FATAL_ERROR "LICENSE does not read 'MIT License', 'Copyright (c) YEAR HOLDER' and the licence's text")
endif()
set(LICENSE_YEAR "${CMAKE_MATCH_1}")
set(LICENSE_HOLDER "${CMAKE_MATCH_2}")
# In Debian's copyright format: each line after a blank, an empty line a ".".
string(REPLACE "\n\n" "\n.\n" LICENSE_TEXT "${CMAKE_MATCH_3}")
string(REPLACE "\n" "\n " LICENSE_TEXT " ${LICENSE_TEXT}")

# The release's time is its changelog entry's, so that a commit gives the
# same bytes whenever it is packaged, unless the environment's
# SOURCE_DATE_EPOCH, as distributions' builds set it, says otherwise.
set(RELEASE_EPOCH "${CHANGELOG_TIMESTAMP}")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(RELEASE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
endif()
if(NOT RELEASE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is no number of seconds: '${RELEASE_EPOCH}'")
endif()

# What the package holds beside the programs and their manual pages.
configure_file(packaging/copyright.in copyright @ONLY)
configure_file(packaging/changelog changelog COPYONLY)
install(FILES "${PROJECT_BINARY_DIR}/copyright" DESTINATION ${CMAKE_INSTALL_DOCDIR})
install_gzipped("${PROJECT_BINARY_DIR}/changelog" ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_CONTACT "${PACKAGE_CONTACT}")
# What the programs write comes from the fixtures (cmake/output-text.cmake);
# cpack reads it as it is, whatever quotes or backslashes it holds.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_DESCRIPTION "\
scalechart writes a Celsius-to-Fahrenheit conversion table for ${TABLE_FIRST} to ${TABLE_LAST}
degrees in steps of ${TABLE_STEP}. greetline writes the greeting ${GREETING} with no
line break after it. Neither reads arguments, input, environment or
files; both report a failed write on standard error and exit with status 1.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The dependency on libc6, with its version, is worked out from the programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Read by cpack's scripts, in packaging/.
set(CPACK_RELEASE_EPOCH "${RELEASE_EPOCH}")
set(CPACK_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/packaging/prepare-staging.cmake")
set(CPACK_RELEASE_DIRECTORY "${PROJECT_BINARY_DIR}/dist")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/packaging/cpack-generator.cmake")
set(CPACK_POST_BUILD_SCRIPTS
    "${PROJECT_SOURCE_DIR}/packaging/deb-member-modes.cmake" "${PROJECT_SOURCE_DIR}/packaging/collect-release.cmake")
include(CPack)

# The source tarball: what HEAD tracks, under one top folder, first into a
# new release directory. git hears only PATH and HOME of the environment,
# where GIT_DIR, say, would give another commit's files and GZIP other
# bytes, and the settings that the packager's git configuration could
# change (umask, line ends, attributes) are pinned. It trusts the tree,
# which may be another user's, for this command alone.
find_package(Git)
if(EXISTS "${PROJECT_SOURCE_DIR}/.git" AND NOT GIT_FOUND)
    add_custom_target(source_tarball
        COMMAND "${CMAKE_COMMAND}" -E echo "The source tarball needs git: install it with 'sudo apt-get install git'."
        COMMAND "${CMAKE_COMMAND}" -E false
        VERBATIM)
elseif(EXISTS "${PROJECT_SOURCE_DIR}/.git")
    add_custom_target(source_tarball
        COMMAND "${CMAKE_COMMAND}" -E rm -rf "${CPACK_RELEASE_DIRECTORY}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${CPACK_RELEASE_DIRECTORY}"
        COMMAND env -i "PATH=$ENV{PATH}" "HOME=$ENV{HOME}" "${GIT_EXECUTABLE}" -C "${PROJECT_SOURCE_DIR}"
            -c safe.directory=* -c tar.umask=0002 -c core.autocrlf=false -c core.eol=lf -c core.attributesFile=/dev/null
            -c "tar.tar.gz.command=gzip -9n" archive --format=tar.gz "--prefix=${PROJECT_NAME}-${PROJECT_VERSION}/"
            -o "${CPACK_RELEASE_DIRECTORY}/${PROJECT_NAME}-${PROJECT_VERSION}.tar.gz" HEAD
        VERBATIM)
else()
    add_custom_target(source_tarball
        COMMAND "${CMAKE_COMMAND}" -E echo "No source tarball: ${PROJECT_SOURCE_DIR} is not a git checkout (a source tarball, say)"
        VERBATIM)
endif()
