#pragma once

#include "data/state/fleet/ExpeditionWorkData.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// The figures of the expedition screens that do not depend on a view.
namespace ExpeditionRules {

/// At most this many tasks run at once; ended ones waiting for collection do not count.
constexpr int32_t RunningLimit = 4;

/// A harbor offers at most this many levels, its tasks of consecutive ids from the lowest.
constexpr int32_t Levels = 4;

/// A level's label: the whole hours of a task of `minutes` ("1時間" for 90 minutes, "24時間" for a day); the
/// minutes of one under an hour ("15分").
std::string LevelHoursText(int32_t minutes);
/// The labels of the levels of a harbor whose lowest task is `minId`, one per level; a level the harbor has no
/// task for stays blank.
std::vector<std::string> LevelTexts(const OrderedMap<int32_t, std::shared_ptr<const Expedition>>& tasks, int32_t minId);
/// A task's length as the time field shows it: "01:30:00", and from a day on "1.00:00:00".
std::string DurationText(int32_t minutes);
/// The experience popup's frame for `ships` records: the full size for a whole fleet, else a width by ship.
glm::vec2 ExpPopupSize(size_t ships);
/// The harbors that are busy: a task under way or waiting for collection.
int32_t BusyCount(const std::vector<std::shared_ptr<ExpeditionWorkData::ExpeditionData>>& list);
/// The list's order: open harbors before locked ones, then complete, in progress, idle, then by harbor id.
std::vector<std::shared_ptr<ExpeditionWorkData::ExpeditionData>>
Ordered(const std::vector<std::shared_ptr<ExpeditionWorkData::ExpeditionData>>& list);
/// What the server's refusal of a collection says: the task is not back yet, and how long it still takes.
std::string NotBackText(int64_t secondsLeft);
/// The refusal of a start, as a text id, or empty when the fleet may go: an empty fleet, a member busy elsewhere
/// (`busy` tells of a ship id), or the running limit reached.
std::string StartRefusal(const DeckMembers& members, int32_t running, const std::function<bool(int32_t)>& busy);

} // namespace ExpeditionRules

} // namespace zorvan
