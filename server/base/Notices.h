#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// The notices that the notice host puts up, by file name ("maintenance.txt"): none are up until a test or an
/// operator posts one. Thread-safe.
class Notices {
public:
    void Post(std::string file, std::string text);
    void Remove(std::string_view file);
    void Clear();
    std::optional<std::string> Find(std::string_view file) const;

private:
    mutable std::mutex mutex;
    std::map<std::string, std::string, std::less<>> posted;
};

} // namespace zorvan
