/*
 * Loads, queries and saves the record that lets a build skip unchanged work. Load fills two maps
 * from JSON, and Save writes both back in the layout that Load expects. In between, FileHash
 * answers from the file map or reads the file and updates it, while Find returns a step only if
 * its inputs still match. KeepOnly trims the steps alone.
 */
#include "ContentState.h"

#include "core/AtomicFile.h"
#include "platform/Crypto.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace zorvan::content {

ContentState ContentState::Load(const std::filesystem::path& path) {
    ContentState state;
    std::error_code code;
    std::optional<std::string> text = ReadFile(path, code);
    if (!text) {
        return state;
    }
    try {
        nlohmann::json json = nlohmann::json::parse(*text);
        for (const auto& [key, value] : json.at("steps").items()) {
            state.steps[key] = {value.at("inputs").get<std::string>(), value.at("output").get<std::string>()};
        }
        for (const auto& [key, value] : json.at("files").items()) {
            // A hash that does not parse drops this one entry, so the file is simply read again
            // when its hash is next asked for.
            std::optional<Hash128> hash = Hash128::FromHex(value.at("hash").get<std::string>());
            if (hash) {
                state.files[key] = {value.at("size").get<uint64_t>(), value.at("time").get<int64_t>(), *hash};
            }
        }
    } catch (const std::exception&) {
        // Returns a new object because `state` may already be half filled, for example with all
        // steps when "files" is missing.
        return ContentState();
    }
    return state;
}

bool ContentState::Save(const std::filesystem::path& path, std::string& error) const {
    nlohmann::json json;
    // Both objects are created even when empty, since Load treats a missing key as damage and
    // would discard the other map too.
    json["steps"] = nlohmann::json::object();
    json["files"] = nlohmann::json::object();
    for (const auto& [key, step] : steps) {
        json["steps"][key] = {{"inputs", step.inputs}, {"output", step.output}};
    }
    for (const auto& [key, file] : files) {
        json["files"][key] = {{"size", file.size}, {"time", file.time}, {"hash", file.hash.ToHex()}};
    }
    std::error_code code;
    if (!WriteFileAtomic(path, json.dump(1), code)) {
        error = path.string() + ": " + code.message();
        return false;
    }
    return true;
}

std::optional<Hash128> ContentState::FileHash(const std::filesystem::path& path) {
    std::error_code code;
    uint64_t size = std::filesystem::file_size(path, code);
    if (code) {
        return std::nullopt;
    }
    int64_t time = std::filesystem::last_write_time(path, code).time_since_epoch().count();
    if (code) {
        return std::nullopt;
    }
    // The absolute, normalised path gives "a/../b.xml" and "b.xml" one shared record.
    std::string key = std::filesystem::absolute(path, code).lexically_normal().string();
    auto it = files.find(key);
    if (it != files.end() && it->second.size == size && it->second.time == time) {
        return it->second.hash;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Crypto::ContentHasher hasher;
    std::string chunk(1 << 20, '\0');
    // The last read normally comes up short and sets the fail bit, yet its bytes still count: 2.5
    // MiB is hashed as 1, 1 and 0.5 MiB.
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        hasher.Update(std::string_view(chunk.data(), static_cast<size_t>(in.gcount())));
    }
    if (in.bad()) {
        return std::nullopt;
    }
    Hash128 hash = hasher.Finish();
    files[key] = {size, time, hash};
    return hash;
}

std::optional<ContentState::Step> ContentState::Find(const std::string& key, const std::string& inputs) const {
    auto it = steps.find(key);
    if (it == steps.end() || it->second.inputs != inputs) {
        return std::nullopt;
    }
    return it->second;
}

void ContentState::KeepOnly(const std::string& prefix, const std::map<std::string, bool>& used) {
    // Only the presence of a key in `used` matters, not its bool.
    std::erase_if(steps,
                  [&](const auto& entry) { return entry.first.starts_with(prefix) && !used.count(entry.first); });
}

} // namespace zorvan::content
