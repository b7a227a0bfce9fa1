#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan {

/// A misbehaviour that a test asks of the next answers.
struct Fault {
    enum class Kind {
        Fail,  ///< answer at once with `code` (a call's status code, or an HTTP status)
        Stall, ///< wait `stallMilliseconds`, then answer normally
        Cut,   ///< do the work, then drop the answer: a call is cancelled, a download stops half way
        Raise, ///< raise the master data version first, as a release during the call would (calls only)
        Hold,  ///< do the work, then hold the answer until the test lets it go (at most `stallMilliseconds`), then
               ///< drop it: the moment at which a test kills the client
        /// Do the work, then fail the snapshot that reads the answer once it has read it (calls whose answer is
        /// read after the commit).
        LoseRead,
    };
    Kind kind = Kind::Fail;
    int code = 0;
    int64_t stallMilliseconds = 0;
    /// How many answers it hits; below 0 without end.
    int count = 1;
};

/// The faults that tests have set, shared by the game server and the content node. A target names a call as
/// "Service.Method" (or "*" for every call), or a content path by its leading part, starting with "/".
/// It also keeps what was asked of the server, so that a test can tell how often a call or a file was requested: the
/// last `HeardKept` requests and tutorial steps since the start or the last `ClearHeard`, each name cut to
/// `HeardNameLength` bytes. Once older ones have gone, counts are no longer told.
class Faults {
public:
    static constexpr size_t HeardKept = 10000;
    static constexpr size_t HeardNameLength = 512;

    void Set(std::string target, Fault fault);
    /// A fault for the `nth` request heard from now on, whatever it is: `call` when it is a call, `content` when it
    /// is a content request; with `callsOnly` the nth call, downloads not counted. It replaces the one set before.
    void SetNth(int64_t nth, Fault call, Fault content, bool callsOnly = false);
    /// Clears every fault and lets held answers go.
    void Clear();

    /// The fault for `name`, heard as request `number`, counted as used once; none when no target matches.
    std::optional<Fault> Take(std::string_view name, int64_t number);

    /// Counts one request: a call as "Service.Method", a content request as "GET /path" or "HEAD /path". Returns its
    /// number for `Take`, counted from 1 since the server started (calls alone while the nth fault counts calls).
    int64_t Hear(std::string name);
    /// How many requests were heard since the last `ClearHeard`: those named `target`, or, for a target that holds
    /// a "/", those that start with it. Nothing when more were heard than are kept.
    std::optional<int> Heard(std::string_view target);
    /// The requests heard since the last `ClearHeard`, oldest first; only the last `HeardKept` of them.
    std::vector<std::string> HeardList();
    /// Counts the first-play tutorial's step that the call `name` reports in its "step" header.
    void HearStep(std::string_view name, std::string_view step);
    /// How many calls named `target` reported `step` since the last `ClearHeard`; nothing when more steps were
    /// heard than are kept.
    std::optional<int> HeardStep(std::string_view target, std::string_view step);
    void ClearHeard();

    /// What became of the fault for the nth request: "none" when none is set, "waiting" until its request comes,
    /// then "hit NAME", or "held NAME" while its answer is held.
    std::string NthState();
    /// Holds the calling request's answer until `Release` or `Clear`, or `milliseconds` at most.
    void Hold(int64_t milliseconds);
    void Release();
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
    struct Nth {
        int64_t number = 0;
        Fault call;
        Fault content;
        bool callsOnly = false;
        std::string hit;
    };
    std::mutex mutex;
    std::condition_variable released;
    std::vector<Entry> entries;
    std::optional<Nth> nth;
    int holding = 0;
    int64_t releases = 0;
    int64_t requests = 0;
    int64_t calls = 0;
    /// The last requests heard, and how many earlier ones are gone; the same for the steps.
    std::deque<std::string> heard;
    int64_t heardLost = 0;
    std::deque<std::pair<std::string, std::string>> heardSteps;
    int64_t heardStepsLost = 0;
    int answering = 0;
    int mostAnswering = 0;
};

} // namespace zorvan
