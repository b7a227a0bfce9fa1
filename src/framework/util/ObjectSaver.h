#pragma once

// A development helper: include it only in the .cpp files that use it, for the JSON header is a slow one.

#include "core/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zorvan::ObjectSaver {

/// Writes `obj` as JSON of its data members (through its `to_json`), over any file at `path`.
template <typename T>
void SaveToJsonFile(const T& obj, const std::filesystem::path& path, bool ensureDirectory) {
    std::error_code error;
    if (ensureDirectory && path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    if (!WriteFileAtomic(path, nlohmann::json(obj).dump(), error)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + error.message());
    }
}

/// Reads a T from the JSON file at `path` (through its `from_json`); a missing or unreadable file throws.
template <typename T>
T LoadFromJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    return nlohmann::json::parse(in).get<T>();
}

/// Like `LoadFromJsonFile`, but any failure gives false and an empty object.
template <typename T>
bool TryLoadFromJsonFile(const std::filesystem::path& path, T& out) {
    try {
        out = LoadFromJsonFile<T>(path);
        return true;
    } catch (const std::exception&) {
        out = T{};
        return false;
    }
}

} // namespace zorvan::ObjectSaver
