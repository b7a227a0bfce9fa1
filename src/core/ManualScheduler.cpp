/*
 * Keeps scheduled work as a list of shared entries, due by clock time or by frame number, and runs
 * what has come due on each `Advance`. The list owns the entries, while the caller's handle holds
 * a weak reference and cancels by marking its entry ended. Ended entries leave the list only after
 * the loop in `Advance`, so its indexes stay valid while work schedules or cancels.
 */
#include "core/ManualScheduler.h"

#include "core/ExceptionMessage.h"
#include "core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace zorvan {

struct ManualScheduler::Entry {
    bool byFrame = false;
    Duration due{0};
    Duration period{0};
    int64_t dueFrame = 0;
    int64_t framePeriod = 0;
    std::function<void()> action;
    bool ended = false;
    bool running = false;

    bool Repeats() const { return byFrame ? framePeriod > 0 : period > Duration::zero(); }
};

namespace {

template <typename Entry>
class EntryHandle final : public DisposableState {
public:
    explicit EntryHandle(std::weak_ptr<Entry> entry) : entry(std::move(entry)) {}

    void Dispose() override {
        auto live = entry.lock();
        if (!live || live->ended)
            return;
        live->ended = true;
        // A running action is released by the frame loop once it returns.
        if (!live->running)
            live->action = nullptr;
    }
    bool IsDisposed() const override {
        auto live = entry.lock();
        return !live || live->ended;
    }

private:
    std::weak_ptr<Entry> entry;
};

} // namespace

Disposable ManualScheduler::Add(std::shared_ptr<Entry> entry) {
    auto handle = std::make_shared<EntryHandle<Entry>>(entry);
    entries.push_back(std::move(entry));
    return Disposable(std::move(handle));
}

Disposable ManualScheduler::Schedule(Duration due, Duration period, std::function<void()> action) {
    auto entry = std::make_shared<Entry>();
    entry->due = due;
    entry->period = period;
    entry->action = std::move(action);
    return Add(std::move(entry));
}

Disposable ManualScheduler::ScheduleFrame(int64_t dueFrame, int64_t period, std::function<void()> action) {
    auto entry = std::make_shared<Entry>();
    entry->byFrame = true;
    entry->dueFrame = dueFrame;
    entry->framePeriod = period;
    entry->action = std::move(action);
    return Add(std::move(entry));
}

void ManualScheduler::Advance(Duration delta) {
    // A nested call would move the clock and erase entries while the outer loop is still indexing
    // them.
    if (advancing)
        throw std::logic_error("ManualScheduler::Advance called from scheduled work");
    advancing = true;
    now += std::max(delta, Duration::zero());
    ++frame;
    // Only work that existed when the frame began; what it schedules joins the next frame.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        // This copy keeps the entry reachable when its action schedules more work and `entries`
        // reallocates.
        auto entry = entries[i];
        if (entry->ended)
            continue;
        if (entry->byFrame ? frame < entry->dueFrame : now < entry->due)
            continue;
        // The next state is settled before the action runs, so a one-shot already reads as
        // disposed inside its own action. A repeating entry steps from its due time, not from
        // `now`, and runs at most once per call: due 10 with period 10, reached at 25, becomes due
        // at 20 and runs again on the next frame.
        if (!entry->Repeats())
            entry->ended = true;
        else if (entry->byFrame)
            entry->dueFrame += entry->framePeriod;
        else
            entry->due += entry->period;
        entry->running = true;
        try {
            entry->action();
        } catch (...) {
            Log::Error("[Scheduler] {}", ExceptionMessage(std::current_exception()));
        }
        entry->running = false;
        if (entry->ended)
            entry->action = nullptr;
    }
    // Ended entries no longer hold their actions, so erasing them runs no code that could schedule.
    std::erase_if(entries, [](const std::shared_ptr<Entry>& entry) { return entry->ended; });
    advancing = false;
}

int ManualScheduler::Pending() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](auto& entry) { return !entry->ended; }));
}

} // namespace zorvan
