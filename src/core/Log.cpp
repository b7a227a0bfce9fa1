/*
 * Sends each message that passes the level to standard error, the optional file, the sink and the
 * listeners, in that order. One mutex guards the shared state, while the error count is a separate
 * atomic. Callbacks are copied under the lock and called after it is released.
 */
#include "core/Log.h"

#include "core/LogListeners.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace zorvan {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    LogLevel level = LogLevel::Info;
    std::function<void(LogLevel, std::string_view)> sink;
    std::map<int, std::function<void(LogLevel, std::string_view)>> listeners;
    int nextListener = 0;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState state;
    return state;
}

std::atomic<int> errorCount{0};

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) {
        // Relaxed order is enough because the count doesn't guard other data.
        errorCount.fetch_add(1, std::memory_order_relaxed);
    }
    // The mutex isn't recursive, so a callback that logs or changes the listeners would deadlock
    // if called under the lock. A message already under way keeps using these copies, even if a
    // listener is removed meanwhile.
    std::function<void(LogLevel, std::string_view)> sink;
    std::vector<std::function<void(LogLevel, std::string_view)>> listeners;
    {
        LogState& state = State();
        std::lock_guard lock(state.mutex);
        if (level < state.level) {
            return;
        }
        auto now = std::chrono::system_clock::now();
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
        // The time of day is in UTC: 3661005 ms after midnight prints as 01:01:01.005.
        std::string line = fmt::format("{:02}:{:02}:{:02}.{:03} {:7} {}\n", (ms / 3600000) % 24, (ms / 60000) % 60,
                                       (ms / 1000) % 60, ms % 1000, LevelName(level), message);
        std::fputs(line.c_str(), stderr);
        if (state.file) {
            std::fputs(line.c_str(), state.file);
            std::fflush(state.file);
        }
        sink = state.sink;
        listeners.reserve(state.listeners.size());
        // The map is ordered by id, so listeners are called in the order they were added.
        for (const auto& [id, listener] : state.listeners) {
            listeners.push_back(listener);
        }
    }
    if (sink) {
        sink(level, message);
    }
    for (const auto& listener : listeners) {
        listener(level, message);
    }
}

bool Log::OpenFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) {
        std::fclose(state.file);
    }
    // If opening fails the pointer is null, and messages still reach standard error.
    state.file = std::fopen(path.c_str(), "a");
    return state.file != nullptr;
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) {
        std::fclose(state.file);
        // A null pointer makes Write skip the file and a second CloseFile do nothing.
        state.file = nullptr;
    }
}

void Log::SetLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.level = level;
}

int Log::ErrorCount() {
    return errorCount.load(std::memory_order_relaxed);
}

void Log::ResetErrorCount() {
    errorCount.store(0, std::memory_order_relaxed);
}

void Log::SetSink(std::function<void(LogLevel, std::string_view)> sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

int LogListeners::Add(std::function<void(LogLevel, std::string_view)> listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids start at 1 and aren't reused after Remove, so an old id can't remove a newer listener.
    int id = ++state.nextListener;
    state.listeners[id] = std::move(listener);
    return id;
}

void LogListeners::Remove(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.erase(id);
}

} // namespace zorvan
