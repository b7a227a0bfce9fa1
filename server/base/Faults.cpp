#include "server/base/Faults.h"

#include <algorithm>

namespace zorvan {

void Faults::Set(std::string target, Fault fault) {
    std::lock_guard lock(mutex);
    std::erase_if(entries, [&](const Entry& entry) { return entry.target == target; });
    entries.push_back({std::move(target), fault});
}

void Faults::Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
}

std::optional<Fault> Faults::Take(std::string_view name) {
    std::lock_guard lock(mutex);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        bool isPath = !it->target.empty() && it->target.front() == '/';
        bool matches = isPath ? name.starts_with(it->target)
                              : (it->target == name || (it->target == "*" && !name.starts_with('/')));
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

void Faults::Hear(std::string name) {
    std::lock_guard lock(mutex);
    heard.push_back(std::move(name));
}

int Faults::Heard(std::string_view target) {
    std::lock_guard lock(mutex);
    bool isPath = target.find('/') != std::string_view::npos;
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const std::string& name) {
        return isPath ? std::string_view(name).starts_with(target) : name == target;
    }));
}

void Faults::ClearHeard() {
    std::lock_guard lock(mutex);
    heard.clear();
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

} // namespace zorvan
