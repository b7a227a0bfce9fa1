# Compiler flags shared by every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Zorvan builds with clang 16: configure through a preset (cmake --preset debug)")
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # ccache caches files that use a precompiled header only when it leaves aside the macros and time macros of
    # the header, and the times of included files: the header is made moments before the files that use it, and
    # ccache would take so new a file for one still being written.
    set(launcher ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
# Debug information is most of a build tree's size: compressed, it takes a third of the disk.
add_link_options(-Wl,--compress-debug-sections=zlib)

add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
# Fixed point must never meet a fused multiply-add or a relaxed float rule.
add_compile_options(-ffp-contract=off -fno-fast-math)
if(ZORVAN_WERROR)
    add_compile_options(-Werror)
endif()

if(ZORVAN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(ZORVAN_FUZZ)
    # Coverage for the fuzzers' search everywhere; the fuzz targets link libFuzzer's own main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Relative paths in debug info and macros, so that builds of different checkouts share one cache.
add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=. -fmacro-prefix-map=${PROJECT_SOURCE_DIR}=.)
