/*
 * Collects log messages from whatever thread they come on and shows them as a column of labels.
 * The listener only appends to `pending` under the mutex; Update takes that batch, turns it into
 * entries and redraws, so the list, the index and the labels need no lock as long as they are used
 * from the frame's thread. `dict` finds an entry's place in `list` by id, and the two must change
 * together. Expiry only moves the start of the column, while capacity is what removes entries.
 */
#include "framework/util/ScreenLogger.h"

#include "core/Log.h"
#include "core/LogListeners.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Mouse.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan {

namespace {

Color ColorOf(LogLevel type) {
    switch (type) {
    case LogLevel::Error:
        return Color{1, 0, 0, 1};
    case LogLevel::Warning:
        return Color{1, 0.92f, 0.016f, 1};
    default:
        return Color{1, 1, 1, 1};
    }
}

} // namespace

void ScreenLogger::SingletonAwake() {
    list.clear();
    dict.clear();
    listener = LogListeners::Add([this](LogLevel level, std::string_view message) {
        std::lock_guard lock(pendingMutex);
        pending.emplace_back(std::string(message), level);
    });
}

// The listener captures `this`, so it has to be removed before the component goes away.
void ScreenLogger::SingletonOnDestroy() {
    LogListeners::Remove(listener);
    listener = 0;
}

void ScreenLogger::OnLogReceived(const std::string& message, LogLevel type) {
    Entry entry;
    entry.Id = ++logIdCount;
    entry.Message = fmt::format("<{}> {}", entry.Id, message);
    entry.Type = type;
    if (LogExpire > 0) {
        // With LogExpire at 10, a message taken in at 5 s expires at 15 s.
        entry.Expire = GetWorld().time.realtimeSinceStartup + LogExpire;
    }
    list.push_back(std::move(entry));
    // Storing iterators works because a std::list keeps them valid while other entries are added
    // or removed.
    dict[list.back().Id] = std::prev(list.end());
    // One message adds one entry, so one removal is enough to hold a list that was within the
    // limit. At a capacity of 200, entry 201 pushes out entry 1, whose index goes first, while its
    // id can still be read.
    if (static_cast<int>(list.size()) > LogCapacity) {
        dict.erase(list.front().Id);
        list.pop_front();
    }
}

// logIdCount keeps counting, so an id from before the clear is not given to a new entry and an old
// startNode cannot match the wrong one.
void ScreenLogger::Clear() {
    list.clear();
    dict.clear();
}

// The pointers lead into `list` and hold only until their entry is removed by capacity or Clear.
// Calling this also advances startNode.
std::vector<const ScreenLogger::Entry*> ScreenLogger::Visible() {
    std::vector<const Entry*> shown;
    if (list.empty()) {
        return shown;
    }
    // The start entry may have been removed, or may be an id not yet given out; the search then
    // begins again at the oldest entry.
    if (!startNode || !dict.count(*startNode)) {
        startNode = list.front().Id;
    }
    const double now = GetWorld().time.realtimeSinceStartup;
    auto it = dict.at(*startNode);
    // Stops at the first entry that has not expired. Later ones need no look while LogExpire is
    // unchanged, since they then expire no earlier.
    while (it != list.end() && it->Expire && *it->Expire < now) {
        ++it;
    }
    // Passed entries stay in the list, but the column starts after them from now on.
    startNode = it == list.end() ? std::optional<int>(logIdCount + 1) : std::optional<int>(it->Id);
    for (; it != list.end(); ++it) {
        shown.push_back(&*it);
    }
    return shown;
}

void ScreenLogger::Update() {
    // The three buttons try the column out, one severity each.
    const Mouse& mouse = Mouse::Instance();
    if (mouse.WasPressed(MouseButton::Primary)) {
        Log::Info("This is a log message.");
    }
    if (mouse.WasPressed(MouseButton::Secondary)) {
        Log::Warning("This is a warning message.");
    }
    if (mouse.WasPressed(MouseButton::Middle)) {
        Log::Error("This is an error message.");
    }
    std::vector<std::pair<std::string, LogLevel>> arrived;
    {
        // The lock covers just the swap, so logging threads do not wait for formatting or drawing.
        std::lock_guard lock(pendingMutex);
        arrived.swap(pending);
    }
    for (auto& [message, level] : arrived) {
        OnLogReceived(message, level);
    }
    Draw();
}

void ScreenLogger::Draw() {
    std::vector<const Entry*> shown = Visible();
    // Labels are created up to the largest count shown so far and reused; those beyond the current
    // count are deactivated below.
    while (labels.size() < shown.size()) {
        Object& line = GetObject().CreateChild(fmt::format("Line{}", labels.size()));
        auto& rect = line.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.pivot = {0, 1};
        Label& label = line.AddComponent<Label>();
        label.fontSize = 20;
        label.raycastTarget = false;
        labels.emplace_back(&label);
    }
    // The column grows with the screen: twice as large on a 1920 by 1080 screen as the text's own size.
    auto* own = GetObject().GetComponent<RectTransform>();
    glm::vec2 screen = own ? own->Size() : glm::vec2(1920, 1080);
    const float scale = std::max(screen.x, screen.y) / 1920 + std::min(screen.x, screen.y) / 1080;
    float y = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        Label* live = labels[i].Get();
        if (!live) {
            continue;
        }
        Label& label = *live;
        const bool used = i < shown.size();
        label.GetObject().SetActive(used);
        if (!used) {
            continue;
        }
        label.SetText(shown[i]->Message);
        label.color = ColorOf(shown[i]->Type);
        label.fontSize = 10 * scale;
        auto* rect = label.GetObject().GetComponent<RectTransform>();
        const float height = label.fontSize * 1.4f;
        rect->sizeDelta = {0, height};
        rect->SetAnchoredPosition({0, -y});
        y += height;
    }
}

} // namespace zorvan
