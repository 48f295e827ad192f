# The whole program for an ARM CPU (KLADOMER_ARM_ARCH: arm64 or armhf), built
# with Debian's cross compiler against Debian's own libraries for that CPU,
# unpacked into KLADOMER_SYSROOT by scripts/arm-sysroot.sh; Qt's moc, uic and
# rcc are the host's (the same Qt version). What it builds runs under
# qemu-user with the root as its library root (`make test-arm`).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KLADOMER_ARM_ARCH KLADOMER_SYSROOT)

if(KLADOMER_ARM_ARCH STREQUAL "arm64")
    set(triple aarch64-linux-gnu)
    set(CMAKE_SYSTEM_PROCESSOR aarch64)
    set(qemu aarch64)
elseif(KLADOMER_ARM_ARCH STREQUAL "armhf")
    set(triple arm-linux-gnueabihf)
    set(CMAKE_SYSTEM_PROCESSOR arm)
    set(qemu arm)
else()
    message(FATAL_ERROR "KLADOMER_ARM_ARCH must be arm64 or armhf, not '${KLADOMER_ARM_ARCH}'")
endif()
if(NOT IS_DIRECTORY "${KLADOMER_SYSROOT}/usr/lib/${triple}")
    message(FATAL_ERROR "KLADOMER_SYSROOT '${KLADOMER_SYSROOT}' holds no ${triple} libraries")
endif()

# The package's architecture (desktop/CMakeLists.txt).
set(KLADOMER_DEB_ARCH ${KLADOMER_ARM_ARCH})

set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_SYSROOT ${KLADOMER_SYSROOT})
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${qemu}-static -L ${KLADOMER_SYSROOT})

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's tools run on the host.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# pkg-config, where a find module asks it, reads the root's .pc files.
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${KLADOMER_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    "${KLADOMER_SYSROOT}/usr/lib/${triple}/pkgconfig:${KLADOMER_SYSROOT}/usr/share/pkgconfig")
