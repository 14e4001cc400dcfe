# Run by cpack once the files are staged and before it packs them: the
# changelogs' newest entries must name the version that project() gives, the
# same date, and the maintainer that the packages name; the programs lose the
# compilers' .comment notes, as distributions ship them (lintian's
# binary-has-unneeded-section); and every staged file and folder gets the
# mode it ships with.

# packaging/changelog, Debian's format: "NAME (VERSION) DISTRIBUTION; ..."
file(STRINGS "${CPACK_PROJECT_SOURCE_DIR}/packaging/changelog" debian_entry LIMIT_COUNT 1)
string(REGEX REPLACE "^[^ ]+ \\(([^)]*)\\).*" "\\1" debian_version "${debian_entry}")
# packaging/rpm-changelog: "* DAY MONTH DATE YEAR NAME <ADDRESS> - VERSION-RELEASE"
file(STRINGS "${CPACK_PROJECT_SOURCE_DIR}/packaging/rpm-changelog" rpm_entry LIMIT_COUNT 1)
string(REGEX REPLACE "^\\*.* - ([^ ]+)$" "\\1" rpm_version "${rpm_entry}")
# Its date must be the release date, which packaging/changelog gives.
if(NOT rpm_entry MATCHES "^\\* [A-Z][a-z][a-z] ([A-Z][a-z][a-z]) +([0-9]+) ([0-9]+) "
   OR NOT CMAKE_MATCH_1 STREQUAL CPACK_RELEASE_MONTH OR NOT CMAKE_MATCH_2 EQUAL CPACK_RELEASE_DAY
   OR NOT CMAKE_MATCH_3 STREQUAL CPACK_RELEASE_YEAR)
    message(FATAL_ERROR "packaging/rpm-changelog's newest entry is not dated ${CPACK_RELEASE_MONTH} "
                        "${CPACK_RELEASE_DAY} ${CPACK_RELEASE_YEAR}, as packaging/changelog's is: '${rpm_entry}'")
endif()
# Both entries are signed by the maintainer that the packages name.
file(STRINGS "${CPACK_PROJECT_SOURCE_DIR}/packaging/changelog" debian_trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- (.*>)  .*$" "\\1" debian_maintainer "${debian_trailer}")
string(REGEX REPLACE "^\\* [A-Z][a-z][a-z] [A-Z][a-z][a-z] +[0-9]+ [0-9]+ (.*>) - [^ ]+$" "\\1" rpm_maintainer "${rpm_entry}")
foreach(file_and_name "packaging/changelog;${debian_maintainer}" "packaging/rpm-changelog;${rpm_maintainer}")
    list(GET file_and_name 0 file)
    list(GET file_and_name 1 name)
    if(NOT name STREQUAL CPACK_PACKAGE_CONTACT)
        message(FATAL_ERROR "${file}'s newest entry is signed '${name}', but the packages name the maintainer "
                            "'${CPACK_PACKAGE_CONTACT}' (PACKAGE_CONTACT)")
    endif()
endforeach()
set(rpm_expected "${CPACK_PACKAGE_VERSION}-${CPACK_RPM_PACKAGE_RELEASE}")
if(NOT debian_version STREQUAL CPACK_PACKAGE_VERSION)
    message(FATAL_ERROR "packaging/changelog's newest entry is for ${debian_version}, "
                        "but project() gives version ${CPACK_PACKAGE_VERSION}")
endif()
if(NOT rpm_version STREQUAL rpm_expected)
    message(FATAL_ERROR "packaging/rpm-changelog's newest entry is for ${rpm_version}, "
                        "but project() and the package release give ${rpm_expected}")
endif()

file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_OBJCOPY}" --remove-section=.comment "${program}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${CPACK_OBJCOPY} could not remove .comment from ${program}")
    endif()
endforeach()

# Folders that the staging made follow the packager's umask, and so would the
# packages: whatever it is, folders and programs get 0755, the rest 0644.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "chmod could not set the modes of the staged files in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()

# The staged files' times are the commit's, whenever the build made them: a
# build tree older than the commit would otherwise keep its own times, which
# rpm's clamp to SOURCE_DATE_EPOCH leaves alone.
if(CPACK_RELEASE_EPOCH)
    execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec touch -h -d "@${CPACK_RELEASE_EPOCH}" {} +
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "touch could not date the staged files in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
    endif()
endif()
