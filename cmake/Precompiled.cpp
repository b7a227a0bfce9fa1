// The precompiled header of cmake/Precompiled.cmake is built as part of this otherwise empty target.
