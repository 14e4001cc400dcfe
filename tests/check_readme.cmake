# The README, which a forge shows as committed and so cannot be made from the
# fixtures, must quote them to the byte where it quotes the output, and name
# the supported releases as cmake/supported-releases.cmake lists them.
#   cmake -P check_readme.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/output-text.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/supported-releases.cmake)
file(READ ${CMAKE_CURRENT_LIST_DIR}/../README.md readme)
function(quotes text)
    string(FIND "${readme}" "${text}" at)
    if(at EQUAL -1)
        message(NOTICE "README.md does not hold:\n${text}")
        message(SEND_ERROR "README.md misquotes the output or the supported releases")
    endif()
endfunction()
quotes("for ${TABLE_FIRST} to ${TABLE_LAST} degrees Celsius in steps of ${TABLE_STEP}: ${TABLE_LINES} lines, ${TABLE_BYTES} bytes.")
quotes("writes the ${GREETING_BYTES} bytes `${GREETING}` and")
quotes("right after the `${GREETING_LAST}`.")
quotes("```\n$ scalechart\n${TABLE_HEAD}\n...\n${TABLE_END}\n$ greetline\n${GREETING}$\n```\n")
# "Debian 12 (bookworm) and Debian 13 (trixie)", a comma before any other.
list(TRANSFORM SUPPORTED_RELEASES REPLACE "^([0-9]+) (.+)$" "Debian \\1 (\\2)" OUTPUT_VARIABLE releases)
list(POP_BACK releases last)
list(JOIN releases ", " releases)
if(releases)
    string(APPEND releases " and ")
endif()
quotes("Supported releases: ${releases}${last}.")
