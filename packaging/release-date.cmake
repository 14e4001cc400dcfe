# The release date is that of packaging/changelog's newest entry, whose
# trailer reads " -- NAME <ADDRESS>  Tue, 22 Dec 2026 00:00:00 +0000". The
# manual pages take RELEASE_DATE (2026-12-22) from it, and packaging checks
# the newest entry of packaging/rpm-changelog against RELEASE_DAY,
# RELEASE_MONTH (Dec) and RELEASE_YEAR.
file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/changelog" release_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT release_trailer MATCHES "  [A-Z][a-z][a-z], +([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "packaging/changelog's newest entry has no date in its trailer: '${release_trailer}'")
endif()
math(EXPR RELEASE_DAY "${CMAKE_MATCH_1}")
set(RELEASE_MONTH "${CMAKE_MATCH_2}")
set(RELEASE_YEAR "${CMAKE_MATCH_3}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${RELEASE_MONTH}" month_index)
if(month_index LESS 0)
    message(FATAL_ERROR "packaging/changelog's newest entry names no month: '${release_trailer}'")
endif()
math(EXPR month "${month_index} + 1")
set(day "${RELEASE_DAY}")
foreach(part month day)
    if(${part} LESS 10)
        set(${part} "0${${part}}")
    endif()
endforeach()
set(RELEASE_DATE "${RELEASE_YEAR}-${month}-${day}")
