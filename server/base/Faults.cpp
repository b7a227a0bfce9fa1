/*
 * Matches the faults set by tests to incoming requests and logs what was requested. `Hear` logs a
 * request and gives it a number, and `Take` uses that number and the name to pick at most one
 * fault, which it hands to its caller. `Hold` parks a thread until `Release` or `Clear` moves the
 * `releases` counter, or its time runs out. One mutex guards all this state.
 */
#include "server/base/Faults.h"

#include <algorithm>
#include <chrono>

namespace zorvan {

namespace {

std::string Kept(std::string_view name) {
    return std::string(name.substr(0, Faults::HeardNameLength));
}

/// Appends `entry`, letting the oldest go once `HeardKept` are there.
template <typename T>
void Keep(std::deque<T>& log, int64_t& lost, T entry) {
    log.push_back(std::move(entry));
    if (log.size() > Faults::HeardKept) {
        log.pop_front();
        ++lost;
    }
}

} // namespace

void Faults::Set(std::string target, Fault fault) {
    std::lock_guard lock(mutex);
    // Must run before `target` is moved from. The new entry goes to the end and `Take` uses the
    // first match, so setting a target again lowers its precedence.
    std::erase_if(entries, [&](const Entry& entry) { return entry.target == target; });
    entries.push_back({std::move(target), fault});
}

void Faults::SetNth(int64_t number, Fault call, Fault content, bool callsOnly) {
    std::lock_guard lock(mutex);
    // Counts on from the running total: with 7 calls heard, `number` 2 and `callsOnly` set, the
    // fault waits for call 9.
    nth = Nth{(callsOnly ? calls : requests) + number, call, content, callsOnly, {}};
}

void Faults::Clear() {
    {
        std::lock_guard lock(mutex);
        entries.clear();
        nth.reset();
        ++releases;
    }
    released.notify_all();
}

std::optional<Fault> Faults::Take(std::string_view name, int64_t number) {
    std::lock_guard lock(mutex);
    bool isContent = name.starts_with('/');
    // The numbered fault goes before the named ones and leaves their counts untouched; it stays
    // set for `NthState`.
    if (nth && nth->number == number) {
        nth->hit = std::string(name);
        return isContent ? nth->content : nth->call;
    }
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        bool isPath = !it->target.empty() && it->target.front() == '/';
        bool matches =
            isPath ? name.starts_with(it->target) : (it->target == name || (it->target == "*" && !isContent));
        if (!matches) {
            continue;
        }
        // Copied first, as erasing destroys the entry. A count of 2 falls to 1, then to 0 and the
        // entry goes; a count of 0 or less is not decremented and so never runs out.
        Fault fault = it->fault;
        if (it->fault.count > 0 && --it->fault.count == 0) {
            entries.erase(it);
        }
        return fault;
    }
    return std::nullopt;
}

int64_t Faults::Hear(std::string name) {
    std::lock_guard lock(mutex);
    // Names here carry the HTTP method, while `Take` expects a bare path.
    bool isCall = !name.starts_with("GET ") && !name.starts_with("HEAD ");
    Keep(heard, heardLost, Kept(name));
    ++requests;
    calls += isCall ? 1 : 0;
    if (nth && nth->callsOnly) {
        return isCall ? calls : 0;
    }
    return requests;
}

std::optional<int> Faults::Heard(std::string_view target) {
    std::lock_guard lock(mutex);
    if (heardLost > 0) {
        return std::nullopt;
    }
    bool isPath = target.find('/') != std::string_view::npos;
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const std::string& name) {
        return isPath ? std::string_view(name).starts_with(target) : name == target;
    }));
}

std::vector<std::string> Faults::HeardList() {
    std::lock_guard lock(mutex);
    return {heard.begin(), heard.end()};
}

void Faults::HearStep(std::string_view name, std::string_view step) {
    std::lock_guard lock(mutex);
    Keep(heardSteps, heardStepsLost, std::pair(Kept(name), Kept(step)));
}

std::optional<int> Faults::HeardStep(std::string_view target, std::string_view step) {
    std::lock_guard lock(mutex);
    if (heardStepsLost > 0) {
        return std::nullopt;
    }
    return static_cast<int>(
        std::count(heardSteps.begin(), heardSteps.end(), std::pair<std::string, std::string>(target, step)));
}

void Faults::ClearHeard() {
    std::lock_guard lock(mutex);
    heard.clear();
    heardSteps.clear();
    heardLost = 0;
    heardStepsLost = 0;
    // Answers still running belong to the new maximum, so it starts at their number, not at 0.
    mostAnswering = answering;
}

void Faults::BeginAnswer() {
    std::lock_guard lock(mutex);
    mostAnswering = std::max(mostAnswering, ++answering);
}

void Faults::EndAnswer() {
    std::lock_guard lock(mutex);
    --answering;
}

int Faults::MostAtOnce() {
    std::lock_guard lock(mutex);
    return mostAnswering;
}

std::string Faults::NthState() {
    std::lock_guard lock(mutex);
    if (!nth) {
        return "none";
    }
    if (nth->hit.empty()) {
        return "waiting";
    }
    return (holding > 0 ? "held " : "hit ") + nth->hit;
}

void Faults::Hold(int64_t milliseconds) {
    std::unique_lock lock(mutex);
    ++holding;
    // A counter, unlike a flag, needs no reset: one release frees every answer held at that moment
    // and leaves later ones alone.
    int64_t seen = releases;
    released.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return releases != seen; });
    --holding;
}

void Faults::Release() {
    {
        std::lock_guard lock(mutex);
        ++releases;
    }
    released.notify_all();
}

} // namespace zorvan
