/*
 * Decides from the story triggers in the master data whether a player has reached a story. Reached
 * judges one story for one player and writes nothing, so recording it as open is left to the
 * caller. OpeningStories picks out the stories that need no player state at all, by the same test
 * as the first case in Reached; the two must be changed together.
 */
#include "server/game/StoryRules.h"

#include "platform/Database.h"
#include "server/base/GameCalendar.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/Sorties.h"

namespace zorvan::StoryRules {

namespace {

// Compared directly with the trigger numbers in the master data, so the values are fixed by that
// data.
enum Trigger : int32_t { LaunchAttack = 0, EnterLane = 1, ClearLane = 2, EventMap = 3 };
constexpr int32_t LaneClearedCondition = 6;

bool Opened(Database& db, std::string_view player, int32_t storyId) {
    DatabaseStatement read = db.Prepare("SELECT is_open FROM stories WHERE player_id = ? AND story_id = ?");
    read.Bind(1, std::string(player)).Bind(2, int64_t{storyId});
    // A story without a row for the player counts as not opened.
    return read.Step() && read.Int64(0) != 0;
}

} // namespace

bool Reached(Database& db, const MasterSnapshot& master, std::string_view player, int32_t storyId, int64_t now) {
    auto found = master.storyTriggers.find(storyId);
    if (found == master.storyTriggers.end()) {
        return false;
    }
    // A story once opened stays reached, even after its event has ended or its lane has closed.
    // The master data is consulted first, so one that has no trigger there is not reached, opened
    // or not.
    if (Opened(db, player, storyId)) {
        return true;
    }
    const MasterSnapshot::StoryTrigger& story = found->second;
    switch (story.trigger) {
    case LaunchAttack:
        if (story.conditionType == 0) {
            return true;
        }
        // Condition types other than these two leave the story closed.
        return story.conditionType == LaneClearedCondition && Sorties::IsCleared(db, player, story.param1);
    case EnterLane:
        // The lane is one the player could choose now: it is open (its period, its weekdays) and the lane it
        // depends on is cleared.
        return Sorties::Unlocked(db, master, player, story.triggerDetail, now);
    case ClearLane:
        return Sorties::IsCleared(db, player, story.triggerDetail);
    case EventMap: {
        auto event = master.events.find(story.triggerDetail);
        // An event id with no entry means not reached, and the comparison also guards the access
        // to its period.
        return event != master.events.end() &&
               GameCalendar::InPeriod(event->second.startTime, event->second.endTime, now);
    }
    default:
        return false;
    }
}

std::vector<int32_t> OpeningStories(const MasterSnapshot& master) {
    std::vector<int32_t> stories;
    for (const auto& [id, story] : master.storyTriggers) {
        if (story.trigger == LaunchAttack && story.conditionType == 0) {
            stories.push_back(id);
        }
    }
    return stories;
}

} // namespace zorvan::StoryRules
