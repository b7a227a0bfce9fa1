# zorvan_follow_system_headers(TARGET)
#   Builds TARGET's precompiled header again, and so every file that uses it, when a header outside the tree that it
#   was built from changes, whatever time the change gave the file: a package install or upgrade keeps the times of the
#   package's own build, which Ninja takes for old. cmake/system_headers.py records the headers each time the
#   precompiled header is built, and checks them at the start of every build; the header includes a stamp that the
#   check writes only when one of them differs.
find_program(ZORVAN_PYTHON NAMES python3 HINTS /usr/bin REQUIRED)
set(ZORVAN_SYSTEM_HEADERS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/system_headers.py)

function(zorvan_follow_system_headers target)
    set(script ${ZORVAN_SYSTEM_HEADERS_SCRIPT})
    set(stamp ${PROJECT_BINARY_DIR}/precompiled/${target}-system-headers.h)
    set(record ${PROJECT_BINARY_DIR}/precompiled/${target}-system-headers.txt)
    add_custom_target(${target}_system_headers
        COMMAND ${ZORVAN_PYTHON} ${script} check ${record} ${stamp}
        BYPRODUCTS ${stamp}
        COMMENT "Checking the system headers of ${target}"
        VERBATIM)
    add_dependencies(${target} ${target}_system_headers)
    target_precompile_headers(${target} PRIVATE ${stamp})
    # The compiler of the target runs through the record step, in front of the launcher it already has (ccache).
    get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
    if(NOT launcher)
        set(launcher "")
    endif()
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
        "${ZORVAN_PYTHON};${script};record;${record};${PROJECT_SOURCE_DIR};${PROJECT_BINARY_DIR};--;${launcher}")
endfunction()
