/*
 * Works out the texts, sizes, counts and order used by the expedition screens from the values
 * passed in, without changing them or keeping state. The time functions treat negative input as 0,
 * and the list functions tolerate null entries.
 */
#include "game/expedition/ExpeditionRules.h"

#include "game/expedition/ExpeditionPopupManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan::ExpeditionRules {

namespace {

constexpr float FrameMargin = 200;

} // namespace

std::string LevelHoursText(int32_t minutes) {
    minutes = std::max(minutes, 0);
    // Whole hours, which may pass a day; a task under an hour would read "0時間", so it gives its minutes.
    return minutes < 60 ? fmt::format("{}分", minutes) : fmt::format("{}時間", minutes / 60);
}

std::vector<std::string> LevelTexts(const OrderedMap<int32_t, std::shared_ptr<const Expedition>>& tasks,
                                    int32_t minId) {
    std::vector<std::string> texts;
    // The result has Levels entries even when tasks are missing: with minId 5 and tasks 5, 6 and
    // 8, the third label is blank and the fourth is filled.
    for (int32_t level = 0; level < Levels; ++level) {
        auto found = tasks.find(minId + level);
        texts.push_back(found != tasks.end() && found->second ? LevelHoursText(found->second->Time) : std::string());
    }
    return texts;
}

std::string DurationText(int32_t minutes) {
    // Widening to 64 bits before multiplying keeps a large minute count from overflowing. 1500
    // minutes are 90000 seconds: one day and 3600 left, so "1.01:00:00".
    const int64_t seconds = int64_t{std::max(minutes, 0)} * 60;
    const int64_t days = seconds / 86400;
    const int64_t rest = seconds % 86400;
    std::string clock = fmt::format("{:02}:{:02}:{:02}", rest / 3600, rest % 3600 / 60, rest % 60);
    return days > 0 ? fmt::format("{}.{}", days, clock) : clock;
}

std::string NotBackText(int64_t secondsLeft) {
    // Hours are not split into days here, so 90000 seconds read 25:00:00.
    const int64_t left = std::max<int64_t>(secondsLeft, 0);
    return fmt::format("遠征任務はまだ帰還していません。\n帰還まで {:02}:{:02}:{:02}", left / 3600, left % 3600 / 60,
                       left % 60);
}

glm::vec2 ExpPopupSize(size_t ships) {
    if (ships == DeckDefine::AllMemberCnt) {
        return ExpeditionPopupManager::expPopupSize;
    }
    return {static_cast<float>(ships) * ExpeditionPopupManager::widthPerPlate + FrameMargin,
            ExpeditionPopupManager::expPopupSize.y};
}

int32_t BusyCount(const std::vector<std::shared_ptr<ExpeditionWorkData::ExpeditionData>>& list) {
    return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const auto& entry) {
        return entry && entry->GetState() != eExpeditionState::Idle;
    }));
}

std::vector<std::shared_ptr<ExpeditionWorkData::ExpeditionData>>
Ordered(const std::vector<std::shared_ptr<ExpeditionWorkData::ExpeditionData>>& list) {
    std::vector<std::shared_ptr<ExpeditionWorkData::ExpeditionData>> ordered;
    // Null entries are dropped first, because the comparison below dereferences both sides.
    std::copy_if(list.begin(), list.end(), std::back_inserter(ordered), [](const auto& entry) { return entry; });
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a->isLocked != b->isLocked) {
            return !a->isLocked;
        }
        // The larger enum value sorts first, so the order depends on how eExpeditionState is
        // numbered.
        if (a->GetState() != b->GetState()) {
            return a->GetState() > b->GetState();
        }
        return a->harborId < b->harborId;
    });
    return ordered;
}

std::string StartRefusal(const DeckMembers& members, int32_t running, const std::function<bool(int32_t)>& busy) {
    // The checks are ranked: an empty fleet is reported before a busy member, and that before the
    // limit. With no `busy` function given, no member counts as busy.
    bool any = false;
    bool anyBusy = false;
    for (const auto& [slot, shipId] : members) {
        if (shipId != DeckDefine::NoneUnitShipIdInt) {
            any = true;
            anyBusy = anyBusy || (busy && busy(shipId));
        }
    }
    if (!any) {
        return "expedition1001";
    }
    if (anyBusy) {
        return "expedition1002";
    }
    // Equality already refuses: with 3 running a fourth may start, with 4 running none may.
    if (running >= RunningLimit) {
        return "expedition1003";
    }
    return {};
}

} // namespace zorvan::ExpeditionRules
