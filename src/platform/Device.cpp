/*
 * Answers questions about the machine the game runs on: free storage, memory, a lasting id and the
 * time since boot; it also opens web pages. The functions are independent, apart from
 * `SetFreeStorage`, whose atomic value replaces the system's answer in `FreeStorageBytes`. The id
 * is kept in a file in the data folder and made on first use.
 */
#include "platform/Device.h"

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "platform/Crypto.h"

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace zorvan::Device {
namespace {

constexpr const char* IdFile = "device-id";

/// The free bytes that `SetFreeStorage` gave, or -1 for the system's answer.
std::atomic<std::int64_t> givenFreeStorage{-1};

bool IsHexId(std::string_view text) {
    if (text.size() != 32) {
        return false;
    }
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::uint64_t> FreeStorageBytes(const std::filesystem::path& folder) {
    // A given value wins for every folder, and 0 counts as given, meaning a full disk.
    if (std::int64_t given = givenFreeStorage.load(); given >= 0) {
        return static_cast<std::uint64_t>(given);
    }
    std::error_code failed;
    std::filesystem::space_info space = std::filesystem::space(folder, failed);
    // The library reports an unknown amount as -1. Callers get an empty optional for it, which
    // means unknown and not full.
    if (failed || space.available == static_cast<std::uintmax_t>(-1)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(space.available);
}

void SetFreeStorage(std::optional<std::uint64_t> bytes) {
    // Larger values are capped, since a plain cast would make them negative and they would read as
    // not set.
    givenFreeStorage = bytes ? static_cast<std::int64_t>(std::min<std::uint64_t>(*bytes, INT64_MAX)) : -1;
}

std::int64_t MemorySizeMb() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Multiplied in 64 bits before dividing: 2097152 pages of 4096 bytes give 8192. A result of 0
    // from the check above means unknown.
    return static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
}

std::string UniqueId(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / IdFile;
    std::error_code error;
    if (std::optional<std::string> stored = ReadFile(path, error)) {
        std::string_view text(*stored);
        // The file is written with a line end, which is not part of the id.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
            text.remove_suffix(1);
        }
        if (IsHexId(text)) {
            return std::string(text);
        }
        Log::Warning("[Device] {} is damaged; making a new device id", path.string());
    }
    // The temporary vector lives until the end of this statement, so the span stays valid while
    // `FromBytes` reads it.
    Hash128 random = Hash128::FromBytes(std::span<const std::uint8_t, 16>(Crypto::RandomBytes(16).data(), 16));
    std::string id = random.ToHex();
    std::filesystem::create_directories(dataFolder, error);
    // Readable and writable by the owner only. When writing fails the id is still returned, but
    // the next call finds no stored copy and makes another.
    if (!WriteFileAtomic(path, id + "\n", error, 0600)) {
        Log::Warning("[Device] cannot keep the device id in {}: {}", path.string(), error.message());
    }
    return id;
}

bool OpenUrl(std::string_view url) {
    bool web = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
    // The length 5 is given so that the zero byte belongs to the searched set; without it the
    // literal would end there.
    bool clean = url.find_first_of(std::string_view(" \t\r\n\0", 5)) == std::string_view::npos;
    if (!web || !clean) {
        Log::Warning("[Device] refused to open an address that is not a plain http or https one");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The address is passed as one argument and no shell reads it. The call returns the error
    // number itself and does not report through `errno`.
    int result = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (result != 0) {
        Log::Warning("[Device] cannot start xdg-open: {}", std::strerror(result));
        return false;
    }
    // Reaped in the background so that no zombie stays; the browser outlives xdg-open anyway.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait, so it is repeated until the child is collected or
        // another error occurs.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

double UptimeSeconds() {
    timespec now{};
    // The boot clock also counts the time the device slept, which the monotonic one leaves out.
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        clock_gettime(CLOCK_MONOTONIC, &now);
    }
    // Whole seconds plus nanoseconds: 5 s and 250000000 ns give 5.25.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace zorvan::Device
