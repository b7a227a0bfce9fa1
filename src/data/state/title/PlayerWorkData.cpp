/*
 * Lets the player's AP and SP grow between server updates. A tick each second runs CheckAP and
 * CheckSP, which hand their counter, maximum and last-update time to Recover. The subscriptions
 * made in the constructor watch the same two counters and can move those times when points are
 * spent. The maxima come from the master row of the current level.
 */
#include "data/state/title/PlayerWorkData.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"

#include <chrono>

namespace zorvan {

PlayerWorkData::PlayerWorkData() {
    // The current values that a new subscription reports are not changes: the rules look at changes only.
    ap.Skip(1)
        .Subscribe([this](const int32_t& value) {
            // Spending from a full counter starts the clock: with a maximum of 50, going from 50
            // to 40 stamps the time, while 40 to 30 leaves the running interval alone.
            if (value < prevAP && prevAP >= MaxAP()) {
                lastUpdateDateTimeAP = Utility::GetClientTimeStamp();
            }
            prevAP = value;
        })
        .AddTo(observers);
    sp.Skip(1)
        .Subscribe([this](const int32_t& value) {
            if (value < prevSP || prevSP >= MaxSP()) {
                lastUpdateDateTimeSP = Utility::GetClientTimeStamp();
            }
            prevSP = value;
        })
        .AddTo(observers);
}

PlayerWorkData::~PlayerWorkData() {
    interval.Dispose();
    // The subscriptions hold a bare `this`, so they must end before the object does.
    observers.Dispose();
}

void PlayerWorkData::StartUpdate() {
    // A weak pointer keeps the timer from holding the object alive. The object must be owned by a
    // shared_ptr, or the lock fails and the ticks do nothing.
    std::weak_ptr<PlayerWorkData> weak = weak_from_this();
    interval.Set(Rx::Interval(std::chrono::seconds(1), Scheduler::Unscaled()).Subscribe([weak](const int64_t&) {
        if (auto self = weak.lock()) {
            self->CheckAP();
            self->CheckSP();
        }
    }));
}

void PlayerWorkData::Recover(ReactiveProperty<int32_t>& counter, int32_t max, int64_t& lastUpdate, int32_t itemId) {
    // A missing level row gives a maximum of 0, so a counter at 0 or more stops here.
    if (counter.Value() >= max) {
        return;
    }
    const int64_t now = Utility::GetClientTimeStamp();
    const int64_t elapsed = now - lastUpdate;
    if (elapsed < RecoverySeconds) {
        return;
    }
    // The part of an interval already run counts towards the next point.
    lastUpdate = now - elapsed % RecoverySeconds;
    // After 500 s two points are added and 20 s stay on the clock. The sum is 64-bit so that it
    // cannot overflow before the clamp.
    const int64_t raised = int64_t{counter.Value()} + elapsed / RecoverySeconds;
    counter.Set(raised > max ? max : static_cast<int32_t>(raised));
    if (auto itemWorkData = items.lock()) {
        itemWorkData->SyncItemAmount(itemId, counter.Value());
    }
}

void PlayerWorkData::CheckAP() {
    Recover(ap, MaxAP(), lastUpdateDateTimeAP, GameDefine::AP_ID);
}

void PlayerWorkData::CheckSP() {
    Recover(sp, MaxSP(), lastUpdateDateTimeSP, GameDefine::SP_ID);
}

std::shared_ptr<const Player> PlayerWorkData::LevelRow() const {
    auto row = MasterDataManager::instance().masterPlayerData.Get(level.Value());
    // The recovery tick asks for this row every second, so a missing level is remembered to keep
    // the log from filling.
    if (!row && reportedMissingLevel != level.Value()) {
        reportedMissingLevel = level.Value();
        Log::Warning("PlayerData[{}] not found.", level.Value());
    }
    return row;
}

int32_t PlayerWorkData::MaxAP() const {
    auto row = LevelRow();
    return row ? row->MaxAp : 0;
}

int32_t PlayerWorkData::MaxSP() const {
    auto row = LevelRow();
    return row ? row->MaxSp : 0;
}

int32_t PlayerWorkData::MaxCost() const {
    auto row = LevelRow();
    return row ? row->MaxCost : 0;
}

} // namespace zorvan
