# Writes RELEASE_DIRECTORY/NAME.tar.gz: the files of the commit at HEAD under
# the folder NAME/. Earlier release files there go first. UNSET names the
# environment's variables that git and gzip must not follow.
#   cmake -D SOURCE_DIR=... -D RELEASE_DIRECTORY=... -D NAME=... -D UNSET=... -P source-tarball.cmake
foreach(variable IN LISTS UNSET)
    unset(ENV{${variable}})
endforeach()
if(NOT EXISTS "${SOURCE_DIR}/.git")
    message(STATUS "No source tarball: ${SOURCE_DIR} is not a git checkout (it may have come from a tarball)")
    return()
endif()
find_package(Git REQUIRED)
file(GLOB earlier "${RELEASE_DIRECTORY}/*.tar.gz" "${RELEASE_DIRECTORY}/*.deb" "${RELEASE_DIRECTORY}/*.rpm"
    "${RELEASE_DIRECTORY}/SHA256SUMS")
if(earlier)
    file(REMOVE ${earlier})
endif()
file(MAKE_DIRECTORY "${RELEASE_DIRECTORY}")
# What the packager's git configuration says must not change the bytes: the
# modes are those of git's default umask, 0002; the line ends are the
# commit's; no attributes file of the packager's leaves files out or changes
# them.
execute_process(
    COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" -c tar.umask=0002 -c core.autocrlf=false -c core.eol=lf
        -c core.attributesFile=/dev/null
        archive --format=tar "--prefix=${NAME}/" HEAD
    COMMAND gzip -9n
    OUTPUT_FILE "${RELEASE_DIRECTORY}/${NAME}.tar.gz"
    RESULTS_VARIABLE results ERROR_VARIABLE errors)
if(NOT results MATCHES "^0;0$")
    message(FATAL_ERROR "git archive | gzip failed (${results}): ${errors}")
endif()
message(STATUS "Wrote ${RELEASE_DIRECTORY}/${NAME}.tar.gz")
