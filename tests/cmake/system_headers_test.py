#!/usr/bin/env python3
"""Builds a small project whose precompiled header includes a header outside it, changes that header as a package
upgrade does (keeping its old modification time), and checks that the next build makes the header again and with it
the program, and that a build with nothing changed makes nothing again."""
import argparse
import os
import pathlib
import subprocess
import sys
import tempfile

PROJECT = """cmake_minimum_required(VERSION 3.25)
project(SystemHeaders CXX)
# A launcher of its own, as ccache is one, for the record step to run in front of.
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ZORVAN_LAUNCHED=1)
include(${ZORVAN_CMAKE_DIR}/SystemHeaders.cmake)
add_library(precompiled OBJECT empty.cpp)
target_include_directories(precompiled SYSTEM PRIVATE ${SYSTEM_INCLUDE})
target_compile_options(precompiled PRIVATE -Xclang -fno-pch-timestamp)
target_precompile_headers(precompiled PRIVATE <system_value.h>)
zorvan_follow_system_headers(precompiled)
add_executable(program main.cpp other.cpp)
target_include_directories(program SYSTEM PRIVATE ${SYSTEM_INCLUDE})
target_precompile_headers(program REUSE_FROM precompiled)
"""
MAIN = '#include <cstdio>\nint Other();\nint main() { std::printf("%d %d\\n", SystemValue(), Other()); }\n'
OTHER = "int Other() { return 7; }\n"
HEADER = "#pragma once\ninline int SystemValue() { return %s; }\n"


def run(command, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    if result.returncode != 0:
        sys.exit(f"failed: {' '.join(map(str, command))}\n{result.stdout}{result.stderr}")
    return result.stdout


def write_keeping_times(path, text):
    """Writes the file as a package does: new contents, the old modification time."""
    before = path.stat()
    path.write_text(text)
    os.utime(path, ns=(before.st_atime_ns, before.st_mtime_ns))


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--cmake-dir", required=True)
    arguments.add_argument("--compiler", required=True)
    options = arguments.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        system, source, build = scratch / "include", scratch / "project", scratch / "project" / "build"
        system.mkdir()
        source.mkdir()
        header = system / "system_value.h"
        header.write_text(HEADER % "1")
        (source / "CMakeLists.txt").write_text(PROJECT)
        (source / "empty.cpp").write_text("")
        (source / "main.cpp").write_text(MAIN)
        (source / "other.cpp").write_text(OTHER)
        environment = dict(os.environ, CCACHE_DISABLE="1")
        run(["cmake", "-G", "Ninja", "-S", source, "-B", build, f"-DCMAKE_CXX_COMPILER={options.compiler}",
             f"-DZORVAN_CMAKE_DIR={options.cmake_dir}", f"-DSYSTEM_INCLUDE={system}"], env=environment)
        build_step = ["cmake", "--build", build]
        run(build_step, env=environment)
        program = [build / "program"]
        if run(program) != "1 7\n":
            sys.exit("the first build does not print 1 7")

        pch = next(build.rglob("*.pch"))
        made = pch.stat().st_mtime_ns
        run(build_step, env=environment)
        if pch.stat().st_mtime_ns != made:
            sys.exit("a build with nothing changed made the precompiled header again")

        # What an upgrade may do to a header: grow it, or change it in place at the same size. The first case also
        # touches the source that uses it, as the next edit would; clang then refuses a header it was not made for.
        cases = [("grown", "10 + 1", "11 7\n", True), ("same size", "12", "12 7\n", False)]
        for name, value, printed, touch_source in cases:
            write_keeping_times(header, HEADER % value)
            if touch_source:
                (source / "main.cpp").touch()
            run(build_step, env=environment)
            if run(program) != printed:
                sys.exit(f"after the header was {name}, the program does not print {printed.strip()}")
            made = pch.stat().st_mtime_ns
            run(build_step, env=environment)
            if pch.stat().st_mtime_ns != made:
                sys.exit(f"after the header was {name}, a second build made the precompiled header again")
    print("the precompiled header follows the header outside the tree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
