#pragma once

#include <string>
#include <vector>

namespace zorvan {

/// The lines read so far. Each finished page leaves an empty entry for the next line to fill, so an empty last
/// entry means that nothing is on the page yet.
class ScenarioBackLog {
public:
    struct Entry {
        std::string name;
        std::string text;
        bool IsEmpty() const { return name.empty() && text.empty(); }
        void AddNameAndText(std::string_view newName, std::string_view newText) {
            name += newName;
            text += newText;
        }
    };

    const std::vector<Entry>& Entries() const { return entries; }
    /// Null while nothing was logged.
    Entry* LastEntry() { return entries.empty() ? nullptr : &entries.back(); }
    Entry& Append(Entry entry = {}) { return entries.emplace_back(std::move(entry)); }
    /// The entries that hold something, oldest first.
    std::vector<Entry> Filled() const;
    void Clear() { entries.clear(); }

private:
    std::vector<Entry> entries;
};

inline std::vector<ScenarioBackLog::Entry> ScenarioBackLog::Filled() const {
    std::vector<Entry> filled;
    for (const Entry& entry : entries) {
        if (!entry.IsEmpty()) {
            filled.push_back(entry);
        }
    }
    return filled;
}

} // namespace zorvan
