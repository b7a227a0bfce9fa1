# Cross-builds for 64-bit ARM Linux with the project's clang: the C++ runtime comes from Debian's cross packages
# (libstdc++-12-dev-arm64-cross, which clang finds under /usr/lib/gcc-cross), the libraries from Debian's arm64
# packages installed beside this machine's own (tools/packages-aarch64.txt). qemu-aarch64 runs the programs.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)

# The system's ld reads only this machine's objects; mold links for either.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=mold)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -fuse-ld=mold)
