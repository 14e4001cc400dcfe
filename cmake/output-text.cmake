# What the programs write, read from the fixtures, its one home: the manual
# pages, the package's description and the benchmark quote it from here, and
# the README is held to it (tests/check_readme.cmake). It sets the variables
# that OUTPUT_TEXT names:
#   GREETING, GREETING_BYTES, GREETING_LAST: greetline's text, its size, its last byte;
#   TABLE_HEADING, TABLE_LINES, TABLE_BYTES, TABLE_ROWS: scalechart's heading and sizes;
#   TABLE_FIRST, TABLE_STEP, TABLE_LAST: its Celsius values;
#   TABLE_HEAD, TABLE_END: its first four lines and its last, with no line feed after;
#   TABLE_MIDDLE, TABLE_MIDDLE_ROW: the Celsius value of its middle row, and the row.
set(OUTPUT_TEXT GREETING GREETING_BYTES GREETING_LAST TABLE_HEADING TABLE_LINES TABLE_BYTES TABLE_ROWS
    TABLE_FIRST TABLE_STEP TABLE_LAST TABLE_HEAD TABLE_END TABLE_MIDDLE TABLE_MIDDLE_ROW)
block(PROPAGATE ${OUTPUT_TEXT})
set(fixtures "${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures")
file(READ "${fixtures}/greetline.out" GREETING)
file(SIZE "${fixtures}/greetline.out" GREETING_BYTES)
math(EXPR last "${GREETING_BYTES} - 1")
string(SUBSTRING "${GREETING}" ${last} 1 GREETING_LAST)

file(READ "${fixtures}/scalechart.out" table)
file(SIZE "${fixtures}/scalechart.out" TABLE_BYTES)
if(NOT table MATCHES "^([^\n]*)\n\n(( *-?[0-9]+ +-?[0-9.]+\n)+)$")
    message(FATAL_ERROR "${fixtures}/scalechart.out does not read as a heading, an empty line and rows of two numbers")
endif()
set(TABLE_HEADING "${CMAKE_MATCH_1}")
# The rows, digits and blanks only, are safe as a list.
string(REGEX MATCHALL "[^\n]+" rows "${CMAKE_MATCH_2}")
string(REGEX MATCH "^[^\n]*\n\n[^\n]*\n[^\n]*" TABLE_HEAD "${table}")
list(LENGTH rows TABLE_ROWS)
math(EXPR TABLE_LINES "${TABLE_ROWS} + 2")
math(EXPR middle "(${TABLE_ROWS} - 1) / 2")
list(GET rows ${middle} TABLE_MIDDLE_ROW)
list(GET rows -1 TABLE_END)
list(GET rows 0 1 ${middle} -1 celsius)
string(REGEX REPLACE " *([^ ;]+) [^;]*" "\\1" celsius "${celsius}")
list(POP_FRONT celsius TABLE_FIRST second TABLE_MIDDLE TABLE_LAST)
math(EXPR TABLE_STEP "${second} - ${TABLE_FIRST}")
endblock()
