# Cross-builds for Linux on another architecture with Debian's cross compiler
# for the triple CROSS_TRIPLE (package g++-TRIPLE), and runs what it builds
# under qemu-user, with the target's C library from /usr/TRIPLE:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/linux-gnu-cross.cmake -DCROSS_TRIPLE=s390x-linux-gnu ...
# Without qemu-user no emulator is set, and no test that runs a target
# program is registered.
if(NOT CROSS_TRIPLE)
    message(FATAL_ERROR "Set CROSS_TRIPLE to the target's triple, for example -DCROSS_TRIPLE=aarch64-linux-gnu")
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

# qemu-user's name for the processor: the triple's own, but for these two.
set(qemu_processor ${CMAKE_SYSTEM_PROCESSOR})
if(qemu_processor MATCHES "^i[3-6]86$")
    set(qemu_processor i386)
elseif(qemu_processor STREQUAL "powerpc64le")
    set(qemu_processor ppc64le)
endif()
find_program(CROSS_QEMU qemu-${qemu_processor})
if(CROSS_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU} -L /usr/${CROSS_TRIPLE})
endif()
