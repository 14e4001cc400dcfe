# The README, which a forge shows as committed and so cannot be made from the
# fixtures, must quote them to the byte where it quotes the output.
#   cmake -P check_readme.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/output-text.cmake)
file(READ ${CMAKE_CURRENT_LIST_DIR}/../README.md readme)
function(quotes text)
    string(FIND "${readme}" "${text}" at)
    if(at EQUAL -1)
        message(NOTICE "README.md does not hold, as the fixtures give it:\n${text}")
        message(SEND_ERROR "README.md misquotes the output")
    endif()
endfunction()
quotes("for ${TABLE_FIRST} to ${TABLE_LAST} degrees Celsius in steps of ${TABLE_STEP}: ${TABLE_LINES} lines, ${TABLE_BYTES} bytes.")
quotes("writes the ${GREETING_BYTES} bytes `${GREETING}` and")
quotes("right after the `${GREETING_LAST}`.")
quotes("```\n$ scalechart\n${TABLE_HEAD}\n...\n${TABLE_END}\n$ greetline\n${GREETING}$\n```\n")
