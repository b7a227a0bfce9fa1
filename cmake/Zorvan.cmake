# zorvan_library(NAME DIR [DEPS ...])
#   A library of the .cpp files directly in DIR (not its subfolders), static unless ZORVAN_SHARED is on. Headers are
#   included from src/. It compiles with the shared precompiled header of cmake/Precompiled.cmake where the build has
#   one.
function(zorvan_library name dir)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    if(ZORVAN_SHARED)
        add_library(${name} SHARED ${sources} ${headers})
    else()
        add_library(${name} STATIC ${sources} ${headers})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    if(TARGET zorvan_precompiled)
        target_compile_options(${name} PRIVATE ${ZORVAN_PRECOMPILED_OPTIONS})
        # The game's libraries take the header that also holds the project's common headers.
        cmake_path(IS_PREFIX ZORVAN_GAME_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE in_game)
        if(in_game)
            target_precompile_headers(${name} REUSE_FROM zorvan_precompiled_game)
        else()
            target_precompile_headers(${name} REUSE_FROM zorvan_precompiled)
        endif()
    endif()
endfunction()

# zorvan_sanitizer_defaults(TARGET)
#   In a sanitized build, gives the program the runtime defaults of cmake/SanitizerDefaults.cpp.
function(zorvan_sanitizer_defaults name)
    if(ZORVAN_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
    endif()
endfunction()

# zorvan_tests(NAME DIR [SHARDS N] [DEPS ...])
#   One GoogleTest program of the .cpp files in DIR, registered with CTest. A program that runs for minutes under the
#   sanitizers is registered as N tests, NAME.1 to NAME.N, each running its own share of the cases, so that they run
#   side by side and the longest of them does not set the length of the whole run.
function(zorvan_tests name dir)
    cmake_parse_arguments(ARG "" "SHARDS" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    zorvan_sanitizer_defaults(${name})
    set(environment "ZORVAN_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZORVAN_BINARY_DIR=${PROJECT_BINARY_DIR};SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
    if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
        # The full report ends with the names of the tests that failed, where a log cut down to its ends still shows them.
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
        return()
    endif()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        add_test(NAME ${name}.${number} COMMAND ${name})
        set_tests_properties(${name}.${number} PROPERTIES
            ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# zorvan_program(NAME SOURCES... DEPS ...)
function(zorvan_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    zorvan_sanitizer_defaults(${name})
endfunction()

# zorvan_bench(NAME DIR [DEPS ...])
#   A Google Benchmark program "bench-NAME" of the .cpp files in DIR, linked with the shared main in
#   bench/common, which prints one "name value unit" line per result; part of the target "benchmarks".
function(zorvan_bench name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    add_executable(bench-${name} ${sources})
    target_link_libraries(bench-${name} PRIVATE ${ARG_DEPS} zorvan_bench_main benchmark::benchmark)
    set_target_properties(bench-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    add_dependencies(benchmarks bench-${name})
endfunction()

# zorvan_add_subfolders()
#   Adds every subfolder of the current folder that has a CMakeLists.txt, in name order.
function(zorvan_add_subfolders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
