# Cross-builds for 64-bit Windows with Debian's mingw-w64 compilers (the posix
# thread model, which Qt needs for std::thread), against the prefix that
# scripts/windows-toolchain.sh makes: Qt 6.4.2 for Windows, zlib, libpng,
# libjpeg, libxlsxwriter and GoogleTest. KLADOMER_WINDOWS_PREFIX names that
# prefix; the Qt tools that run during the build (moc, uic, rcc) are the
# host's own, the same version.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KLADOMER_WINDOWS_PREFIX)
if(KLADOMER_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${KLADOMER_WINDOWS_PREFIX}")
  list(APPEND CMAKE_PREFIX_PATH "${KLADOMER_WINDOWS_PREFIX}")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian keeps the host Qt's CMake files in the multiarch folder.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# Tests and tools run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
