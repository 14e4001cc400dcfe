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

# qemu-user's name for the triple's processor, and the CPU to emulate where
# its default cannot run the triple's code (the MIPS release 6 ABIs). The
# x32 ABI (x86_64-linux-gnux32) has no emulator: qemu-x86_64 runs only
# 64-bit programs. Nor has ARC.
set(qemu_processor ${CMAKE_SYSTEM_PROCESSOR})
set(qemu_cpu "")
if(CROSS_TRIPLE MATCHES "gnux32$|^arc-")
    set(qemu_processor "")
    set(CROSS_NO_EMULATOR "qemu-user has no emulator for ${CROSS_TRIPLE}")
elseif(qemu_processor MATCHES "^i[3-6]86$")
    set(qemu_processor i386)
elseif(qemu_processor MATCHES "^powerpc")
    string(REPLACE powerpc ppc qemu_processor ${qemu_processor})
elseif(qemu_processor MATCHES "^mipsisa32r6(el)?$")
    set(qemu_processor mips${CMAKE_MATCH_1})
    set(qemu_cpu mips32r6-generic)
elseif(qemu_processor MATCHES "^mipsisa64r6(el)?$")
    set(qemu_processor mips64${CMAKE_MATCH_1})
    set(qemu_cpu I6400)
endif()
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
