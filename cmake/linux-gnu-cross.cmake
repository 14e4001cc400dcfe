# Cross-builds with Debian's g++-CROSS_TRIPLE, and runs what it builds under
# qemu-user, where it is installed (else the tests refuse to configure):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/linux-gnu-cross.cmake -DCROSS_TRIPLE=s390x-linux-gnu ...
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

# Where Debian's cross packages put the target's libraries and headers.
set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu-user's name for the processor, and a CPU where its default cannot
# run the triple's code.
set(qemu ${CMAKE_SYSTEM_PROCESSOR})
set(qemu_cpu "")
if(qemu MATCHES "^i[3-6]86$")
    set(qemu i386)
elseif(qemu MATCHES "^powerpc(.*)$")
    set(qemu ppc${CMAKE_MATCH_1})
elseif(qemu MATCHES "^mipsisa32r6(el)?$")
    set(qemu mips${CMAKE_MATCH_1})
    set(qemu_cpu -cpu mips32r6-generic)
elseif(qemu MATCHES "^mipsisa64r6(el)?$")
    set(qemu mips64${CMAKE_MATCH_1})
    set(qemu_cpu -cpu I6400)
endif()
find_program(CROSS_QEMU qemu-${qemu})
if(CROSS_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU} -L /usr/${CROSS_TRIPLE} ${qemu_cpu})
else()
    set(CROSS_NO_EMULATOR "no qemu-${qemu} is installed (Debian: qemu-user)")
endif()
