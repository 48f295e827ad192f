# Every compile goes through ccache when it is installed (Debian's `ccache`).
# Paths under the checkout are hashed relative to it, the working folder is
# left out of the hash, and the debug information names the checkout as ".",
# so that a fresh clone in another folder of the same machine finds what an
# earlier build stored. KLADOMER_CCACHE=OFF compiles without it.
option(KLADOMER_CCACHE "Compile through ccache when it is installed" ON)
find_program(KLADOMER_CCACHE_PROGRAM ccache)
if(KLADOMER_CCACHE AND KLADOMER_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    get_filename_component(kladomer_checkout "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
    # Room for every build CI makes (tests, release, sanitizers, fuzz, the
    # cross CPUs, ARM and Windows) at once.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${kladomer_checkout} CCACHE_NOHASHDIR=true
        CCACHE_MAXSIZE=12G ${KLADOMER_CCACHE_PROGRAM})
    add_compile_options(-fdebug-prefix-map=${kladomer_checkout}=.)
endif()
