#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace zorvan {

enum class LogLevel { Debug, Info, Warning, Error };

/// The one log of the process: a line per message to standard error and, once `OpenFile` was called, to a file.
/// Errors are counted, so that a test or a scripted run can fail on any error that the game only logged.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Appends to `path` as well as to standard error; the file is opened in append mode and flushed per line.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    /// Messages below `level` are dropped. Debug messages are dropped by default.
    static void SetLevel(LogLevel level);

    /// Errors logged since the start or the last reset.
    static int ErrorCount();
    static void ResetErrorCount();

    /// Receives every message that passes the level, after it was written. One sink; an empty function removes it.
    static void SetSink(std::function<void(LogLevel, std::string_view)> sink);
};

} // namespace zorvan
