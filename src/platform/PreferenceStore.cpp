#include "platform/PreferenceStore.h"

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "platform/Crypto.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>

namespace zorvan {
namespace {

constexpr std::string_view SealedMagic = "ZVPS\x01";
constexpr std::string_view SealContext = "zorvan protected preferences 1";
constexpr int FormatVersion = 1;

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string AsText(const Bytes& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void Wipe(std::vector<std::uint8_t>& bytes) {
    if (!bytes.empty()) {
        OPENSSL_cleanse(bytes.data(), bytes.size());
    }
    bytes.clear();
}

// The install key: read, or made and stored when there is none. Absent when it can be neither.
std::optional<Bytes> LoadOrCreateKey(const std::filesystem::path& keyFile) {
    std::error_code error;
    if (std::optional<std::string> text = ReadFile(keyFile, error)) {
        if (text->size() == Crypto::SealKeyBytes) {
            struct stat info {};
            if (::stat(keyFile.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
                Log::Warning("[Preferences] {} was readable by others; made private", keyFile.string());
                ::chmod(keyFile.c_str(), 0600);
            }
            Bytes key(text->begin(), text->end());
            OPENSSL_cleanse(text->data(), text->size());
            return key;
        }
        OPENSSL_cleanse(text->data(), text->size());
        std::optional<std::filesystem::path> aside = SetFileAside(keyFile);
        if (!aside) {
            Log::Error("[Preferences] the install key {} is damaged and cannot be moved aside", keyFile.string());
            return std::nullopt;
        }
        Log::Warning("[Preferences] the install key {} is damaged; kept as {}, making a new one", keyFile.string(),
                     aside->string());
    } else if (error != std::errc::no_such_file_or_directory) {
        Log::Error("[Preferences] cannot read the install key {}: {}", keyFile.string(), error.message());
        return std::nullopt;
    }
    Bytes key = Crypto::RandomBytes(Crypto::SealKeyBytes);
    std::filesystem::create_directories(keyFile.parent_path(), error);
    std::string_view bytes(reinterpret_cast<const char*>(key.data()), key.size());
    if (!WriteFileAtomic(keyFile, bytes, error, 0600)) {
        Log::Error("[Preferences] cannot store the install key {}: {}", keyFile.string(), error.message());
        Wipe(key);
        return std::nullopt;
    }
    return key;
}

// Reads the plain JSON form; absent when it is not what `Encode` writes.
std::optional<std::map<std::string, PreferenceStore::Value, std::less<>>> Decode(std::string_view text) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("values") ||
        !document["values"].is_object()) {
        return std::nullopt;
    }
    std::map<std::string, PreferenceStore::Value, std::less<>> values;
    for (const auto& [key, value] : document["values"].items()) {
        if (value.is_boolean()) {
            values.emplace(key, value.get<bool>());
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
                   value.get<std::int64_t>() <= INT32_MAX) {
            values.emplace(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
        } else {
            return std::nullopt;
        }
    }
    return values;
}

} // namespace

std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file) {
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = file.string() + ".damaged-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return aside;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno != EINVAL && errno != ENOSYS) {
            return std::nullopt;
        }
        // A file system without the no-replace rename: look first.
        std::error_code error;
        if (std::filesystem::exists(aside, error)) {
            continue;
        }
        std::filesystem::rename(file, aside, error);
        return error ? std::nullopt : std::optional(aside);
    }
    return std::nullopt;
}

PreferenceStore::PreferenceStore(std::filesystem::path file, bool isProtected)
    : file(std::move(file)), isProtected(isProtected) {}

PreferenceStore::PreferenceStore(PreferenceStore&& other) noexcept
    : file(std::move(other.file)), isProtected(other.isProtected), key(std::move(other.key)),
      values(std::move(other.values)), dirty(other.dirty), blocked(other.blocked), unreadable(other.unreadable) {
    other.key.clear();
}

PreferenceStore& PreferenceStore::operator=(PreferenceStore&& other) noexcept {
    if (this != &other) {
        Wipe(key);
        file = std::move(other.file);
        isProtected = other.isProtected;
        key = std::move(other.key);
        values = std::move(other.values);
        dirty = other.dirty;
        blocked = other.blocked;
        unreadable = other.unreadable;
        other.key.clear();
    }
    return *this;
}

PreferenceStore::~PreferenceStore() {
    Wipe(key);
}

PreferenceStore PreferenceStore::OpenPlain(std::filesystem::path file) {
    PreferenceStore store(std::move(file), false);
    store.Load();
    return store;
}

PreferenceStore PreferenceStore::OpenProtected(std::filesystem::path file, std::filesystem::path keyFile) {
    PreferenceStore store(std::move(file), true);
    std::optional<Bytes> key;
    try {
        key = LoadOrCreateKey(keyFile);
    } catch (const CryptoError& failure) {
        Log::Error("[Preferences] no install key: {}", failure.what());
    }
    if (key) {
        store.key = std::move(*key);
        store.Load();
    } else {
        // Without a key nothing can be read or written; the game goes on with the defaults.
        store.blocked = true;
        std::error_code error;
        store.unreadable = std::filesystem::exists(store.file, error);
    }
    return store;
}

void PreferenceStore::Load() {
    std::error_code error;
    std::optional<std::string> content = ReadFile(file, error);
    if (!content) {
        if (error == std::errc::no_such_file_or_directory) {
            return;
        }
        Log::Warning("[Preferences] cannot read {}: {}", file.string(), error.message());
    } else {
        std::optional<std::string> text;
        if (!isProtected) {
            text = std::move(*content);
        } else if (std::string_view(*content).starts_with(SealedMagic)) {
            auto sealed = AsBytes(*content).subspan(SealedMagic.size());
            if (std::optional<Bytes> plain = Crypto::Unseal(sealed, key, SealContext)) {
                text = AsText(*plain);
                OPENSSL_cleanse(plain->data(), plain->size());
            }
        }
        if (text) {
            auto decoded = Decode(*text);
            OPENSSL_cleanse(text->data(), text->size());
            if (decoded) {
                values = std::move(*decoded);
                return;
            }
        }
    }
    unreadable = true;
    std::optional<std::filesystem::path> aside = SetFileAside(file);
    if (!aside) {
        Log::Error("[Preferences] {} cannot be read or moved aside; it will not be written", file.string());
        blocked = true;
        return;
    }
    Log::Warning("[Preferences] {} is damaged; kept as {}, starting from defaults", file.string(), aside->string());
}

bool PreferenceStore::HasKey(std::string_view name) const {
    return values.find(name) != values.end();
}

std::string PreferenceStore::GetString(std::string_view name, std::string_view fallback) const {
    auto found = values.find(name);
    if (found != values.end()) {
        if (const std::string* value = std::get_if<std::string>(&found->second)) {
            return *value;
        }
    }
    return std::string(fallback);
}

std::int32_t PreferenceStore::GetInt(std::string_view name, std::int32_t fallback) const {
    auto found = values.find(name);
    if (found != values.end()) {
        if (const std::int32_t* value = std::get_if<std::int32_t>(&found->second)) {
            return *value;
        }
    }
    return fallback;
}

bool PreferenceStore::GetBool(std::string_view name, bool fallback) const {
    auto found = values.find(name);
    if (found != values.end()) {
        if (const bool* value = std::get_if<bool>(&found->second)) {
            return *value;
        }
    }
    return fallback;
}

void PreferenceStore::Set(std::string_view name, Value value) {
    auto found = values.find(name);
    if (found == values.end()) {
        values.emplace(std::string(name), std::move(value));
        dirty = true;
    } else if (found->second != value) {
        found->second = std::move(value);
        dirty = true;
    }
}

void PreferenceStore::SetString(std::string_view name, std::string_view value) {
    Set(name, std::string(value));
}

void PreferenceStore::SetInt(std::string_view name, std::int32_t value) {
    Set(name, value);
}

void PreferenceStore::SetBool(std::string_view name, bool value) {
    Set(name, value);
}

void PreferenceStore::DeleteKey(std::string_view name) {
    auto found = values.find(name);
    if (found != values.end()) {
        values.erase(found);
        dirty = true;
    }
}

void PreferenceStore::DeleteAll() {
    if (!values.empty()) {
        values.clear();
        dirty = true;
    }
}

std::optional<std::string> PreferenceStore::Encode() const {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [name, value] : values) {
        std::visit([&, &name = name](const auto& v) { entries[name] = v; }, value);
    }
    nlohmann::json document = {{"version", FormatVersion}, {"values", std::move(entries)}};
    // Texts that are not UTF-8 are written with replacement characters rather than failing the save.
    std::string text = document.dump(isProtected ? -1 : 2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!isProtected) {
        return text + "\n";
    }
    Bytes sealed = Crypto::Seal(AsBytes(text), key, SealContext);
    OPENSSL_cleanse(text.data(), text.size());
    return std::string(SealedMagic) + AsText(sealed);
}

bool PreferenceStore::Save() {
    if (!dirty) {
        return true;
    }
    if (blocked) {
        Log::Error("[Preferences] {} is not written: its old content could not be kept", file.string());
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::optional<std::string> content;
    try {
        content = Encode();
    } catch (const CryptoError& failure) {
        Log::Error("[Preferences] cannot seal {}: {}", file.string(), failure.what());
        return false;
    }
    if (!WriteFileAtomic(file, *content, error, 0600)) {
        Log::Error("[Preferences] cannot write {}: {}", file.string(), error.message());
        return false;
    }
    dirty = false;
    return true;
}

} // namespace zorvan
