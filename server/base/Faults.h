#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// A misbehaviour that a test asks of the next answers.
struct Fault {
    enum class Kind {
        Fail,  ///< answer at once with `code` (a call's status code, or an HTTP status)
        Stall, ///< wait `stallMilliseconds`, then answer normally
        Cut,   ///< do the work, then drop the answer: a call is cancelled, a download stops half way
        Raise, ///< raise the master data version first, as a release during the call would (calls only)
    };
    Kind kind = Kind::Fail;
    int code = 0;
    int64_t stallMilliseconds = 0;
    /// How many answers it hits; below 0 without end.
    int count = 1;
};

/// The faults that tests have set, shared by the game server and the content node. A target names a call as
/// "Service.Method" (or "*" for every call), or a content path by its leading part, starting with "/".
/// It also counts what was asked of the server, so that a test can tell how often a call or a file was requested.
class Faults {
public:
    void Set(std::string target, Fault fault);
    void Clear();

    /// The fault for `name`, counted as used once; none when no target matches.
    std::optional<Fault> Take(std::string_view name);

    /// Counts one request: a call as "Service.Method", a content request as "GET /path" or "HEAD /path".
    void Hear(std::string name);
    /// How many requests were heard since the last `ClearHeard`: those named `target`, or, for a target that holds
    /// a "/", those that start with it.
    int Heard(std::string_view target);
    void ClearHeard();

    /// A content request being answered, from `BeginAnswer` to `EndAnswer`, for the most that ran at one time.
    void BeginAnswer();
    void EndAnswer();
    /// The most content requests answered at one time since the last `ClearHeard`.
    int MostAtOnce();

private:
    struct Entry {
        std::string target;
        Fault fault;
    };
    std::mutex mutex;
    std::vector<Entry> entries;
    std::vector<std::string> heard;
    int answering = 0;
    int mostAnswering = 0;
};

} // namespace zorvan
