#include "server/base/Faults.h"

#include <algorithm>
#include <chrono>

namespace zorvan {

void Faults::Set(std::string target, Fault fault) {
    std::lock_guard lock(mutex);
    std::erase_if(entries, [&](const Entry& entry) { return entry.target == target; });
    entries.push_back({std::move(target), fault});
}

void Faults::SetNth(int64_t number, Fault call, Fault content, bool callsOnly) {
    std::lock_guard lock(mutex);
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
    bool isCall = !name.starts_with("GET ") && !name.starts_with("HEAD ");
    heard.push_back(std::move(name));
    ++requests;
    calls += isCall ? 1 : 0;
    if (nth && nth->callsOnly) {
        return isCall ? calls : 0;
    }
    return requests;
}

int Faults::Heard(std::string_view target) {
    std::lock_guard lock(mutex);
    bool isPath = target.find('/') != std::string_view::npos;
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const std::string& name) {
        return isPath ? std::string_view(name).starts_with(target) : name == target;
    }));
}

std::vector<std::string> Faults::HeardList() {
    std::lock_guard lock(mutex);
    return heard;
}

void Faults::HearStep(std::string_view name, std::string_view step) {
    std::lock_guard lock(mutex);
    heardSteps.emplace_back(name, step);
}

int Faults::HeardStep(std::string_view target, std::string_view step) {
    std::lock_guard lock(mutex);
    return static_cast<int>(
        std::count(heardSteps.begin(), heardSteps.end(), std::pair<std::string, std::string>(target, step)));
}

void Faults::ClearHeard() {
    std::lock_guard lock(mutex);
    heard.clear();
    heardSteps.clear();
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
