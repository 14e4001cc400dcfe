# The newest entry of packaging/changelog, the project's one changelog:
# CHANGELOG_VERSION, _MAINTAINER, _TIMESTAMP and _CHANGES, and its date in
# UTC, RELEASE_DATE (2026-12-22) and RELEASE_DATE_RPM (Tue Dec 22 2026).
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(NOT DPKG_PARSECHANGELOG)
    message(FATAL_ERROR "Reading packaging/changelog needs dpkg-parsechangelog: "
                        "install it with 'sudo apt-get install dpkg-dev'.")
endif()
foreach(field Version Maintainer Timestamp Changes)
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
# The days' and months' names in English, whatever the locale's language.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C date -u -d "@${CHANGELOG_TIMESTAMP}" "+%Y-%m-%d;%a %b %d %Y"
    OUTPUT_VARIABLE dates OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
list(GET dates 0 RELEASE_DATE)
list(GET dates 1 RELEASE_DATE_RPM)
