# The newest entry of packaging/changelog, the project's one changelog:
# CHANGELOG_VERSION, _MAINTAINER and _TIMESTAMP, and its date in UTC,
# RELEASE_DATE (2026-12-22).
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(NOT DPKG_PARSECHANGELOG)
    message(FATAL_ERROR "Reading packaging/changelog needs dpkg-parsechangelog: "
                        "install it with 'sudo apt-get install dpkg-dev'.")
endif()
foreach(field Version Maintainer Timestamp)
    # In the C locale, since perl warns of a locale that is not installed.
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
            "${DPKG_PARSECHANGELOG}" -l "${PROJECT_SOURCE_DIR}/packaging/changelog" -S ${field}
        OUTPUT_VARIABLE value ERROR_VARIABLE errors RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
    # It only warns of an entry without its trailer, or with a date it cannot read.
    if(failed OR errors)
        message(FATAL_ERROR "dpkg-parsechangelog finds fault with packaging/changelog:\n${errors}")
    endif()
    string(TOUPPER "${field}" name)
    set(CHANGELOG_${name} "${value}")
endforeach()
execute_process(COMMAND date -u -d "@${CHANGELOG_TIMESTAMP}" +%Y-%m-%d
    OUTPUT_VARIABLE RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
