# Debian's cross compiler for KLADOMER_CROSS_ARCH (aarch64, s390x, armhf, i386),
# with qemu-user running what it builds. Most CPUs' GNU triple is
# <arch>-linux-gnu and their emulator qemu-<arch>-static; armhf and i386 are
# named otherwise (the Makefile's CROSS_TRIPLE_* name the same compilers).
set(CMAKE_SYSTEM_NAME Linux)
set(KLADOMER_CROSS_TRIPLE_armhf arm-linux-gnueabihf)
set(KLADOMER_CROSS_QEMU_armhf arm)
set(KLADOMER_CROSS_PROCESSOR_armhf arm)
set(KLADOMER_CROSS_TRIPLE_i386 i686-linux-gnu)
set(KLADOMER_CROSS_PROCESSOR_i386 i686)

set(arch ${KLADOMER_CROSS_ARCH})
set(triple ${arch}-linux-gnu)
set(qemu ${arch})
set(processor ${arch})
if(DEFINED KLADOMER_CROSS_TRIPLE_${arch})
    set(triple ${KLADOMER_CROSS_TRIPLE_${arch}})
endif()
if(DEFINED KLADOMER_CROSS_QEMU_${arch})
    set(qemu ${KLADOMER_CROSS_QEMU_${arch}})
endif()
if(DEFINED KLADOMER_CROSS_PROCESSOR_${arch})
    set(processor ${KLADOMER_CROSS_PROCESSOR_${arch}})
endif()

set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${qemu}-static)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
