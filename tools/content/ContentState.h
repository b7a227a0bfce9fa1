#pragma once

#include "core/Hash128.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace zorvan::content {

/// What the last content build made, so that the next one skips what is up to date: for every step the hash of
/// its inputs and what it produced, and for every file read the content hash with the size and time it had.
/// Kept as JSON in the output folder; a missing or damaged file means starting afresh.
class ContentState {
public:
    static ContentState Load(const std::filesystem::path& path);
    bool Save(const std::filesystem::path& path, std::string& error) const;

    /// The content hash of a file; a file whose size and modification time are unchanged is not read again.
    /// Nothing when the file cannot be read.
    std::optional<Hash128> FileHash(const std::filesystem::path& path);

    struct Step {
        std::string inputs;
        std::string output;
    };
    /// The step's record, when its inputs were `inputs` last time.
    std::optional<Step> Find(const std::string& key, const std::string& inputs) const;
    void Record(const std::string& key, Step step) { steps[key] = std::move(step); }
    void Forget(const std::string& key) { steps.erase(key); }
    /// Drops the records of steps whose key starts with `prefix` and that this run did not record or find.
    void KeepOnly(const std::string& prefix, const std::map<std::string, bool>& used);

private:
    struct FileRecord {
        uint64_t size = 0;
        int64_t time = 0;
        Hash128 hash;
    };
    std::map<std::string, Step> steps;
    std::map<std::string, FileRecord> files;
};

} // namespace zorvan::content
