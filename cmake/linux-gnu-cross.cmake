# Cross-builds for Linux on another architecture with Debian's cross compiler
# for the triple CROSS_TRIPLE (package g++-TRIPLE), and runs what it builds
# under qemu-user, with the target's C library from /usr/TRIPLE:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/linux-gnu-cross.cmake -DCROSS_TRIPLE=s390x-linux-gnu ...
# Where qemu-user has no emulator for the triple, or none is installed, no
# emulator is set; the tests then refuse to configure (tests/CMakeLists.txt).
if(NOT CROSS_TRIPLE)
    message(FATAL_ERROR "Name the target's Debian triple. With the preset, in the environment: "
        "CROSS_TRIPLE=aarch64-linux-gnu cmake --workflow --preset cross; "
        "with this file alone: -DCROSS_TRIPLE=aarch64-linux-gnu")
endif()
# CMake reads this file again for each compiler check, with only these.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CROSS_TRIPLE)

set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${CROSS_TRIPLE}")

set(CMAKE_C_COMPILER ${CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLE}-g++)

# The target's libraries and headers, where Debian's cross packages put them.
set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user's emulator for the triple, and the CPU to emulate where its
# default cannot run the triple's code: tools/cross-triples says, or says
# why there is none. A triple that is not there runs under qemu-PROCESSOR.
set(qemu_processor ${CMAKE_SYSTEM_PROCESSOR})
set(qemu_cpu "")
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../tools/cross-triples" triple_rows REGEX "^[^#].*[|]")
foreach(row IN LISTS triple_rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 triple)
    list(GET fields 3 qemu)
    string(STRIP "${triple}" triple)
    string(STRIP "${qemu}" qemu)
    if(triple STREQUAL CROSS_TRIPLE)
        if(qemu MATCHES "^none: (.*)")
            set(qemu_processor "")
            set(CROSS_NO_EMULATOR "${CMAKE_MATCH_1} (tools/cross-triples)")
        elseif(qemu MATCHES "^([^ ]+) -cpu ([^ ]+)$")
            set(qemu_processor ${CMAKE_MATCH_1})
            set(qemu_cpu ${CMAKE_MATCH_2})
        else()
            set(qemu_processor ${qemu})
        endif()
    endif()
endforeach()
if(qemu_processor)
    find_program(CROSS_QEMU qemu-${qemu_processor})
    set(CROSS_NO_EMULATOR "no qemu-${qemu_processor} is installed (Debian: qemu-user)")
endif()
if(CROSS_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU} -L /usr/${CROSS_TRIPLE})
    if(qemu_cpu)
        list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -cpu ${qemu_cpu})
    endif()
    # For whoever writes a toolchain file of their own from this build's.
    set(CROSS_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR}" CACHE INTERNAL "The emulator that runs the tests")
endif()
