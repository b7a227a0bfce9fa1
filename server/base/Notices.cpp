/*
 * Keeps notices in a map behind one mutex; posting under a name already in use replaces the text.
 */
#include "server/base/Notices.h"

namespace zorvan {

void Notices::Post(std::string file, std::string text) {
    std::lock_guard lock(mutex);
    posted[std::move(file)] = std::move(text);
}

void Notices::Remove(std::string_view file) {
    std::lock_guard lock(mutex);
    if (auto it = posted.find(file); it != posted.end()) {
        posted.erase(it);
    }
}

void Notices::Clear() {
    std::lock_guard lock(mutex);
    posted.clear();
}

std::optional<std::string> Notices::Find(std::string_view file) const {
    std::lock_guard lock(mutex);
    auto it = posted.find(file);
    // A copy, so the result stays valid once another thread replaces or removes the notice.
    return it == posted.end() ? std::nullopt : std::optional<std::string>(it->second);
}

} // namespace zorvan
