#pragma once

#include "core/CompositeDisposable.h"
#include "core/ReactiveProperty.h"
#include "core/SerialDisposable.h"
#include "data/master/LoginBonus.h"
#include "data/master/Player.h"
#include "data/state/title/ProfileCard.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class ItemWorkData;

/// The player's live counters, observed by the resource bars and many screens, with the recovery of AP and SP by
/// one point per 240 s between the server's updates. The counters are set from server values (through the item
/// counts) and by the recovery; nothing else raises AP or SP.
class PlayerWorkData : public std::enable_shared_from_this<PlayerWorkData> {
public:
    static constexpr int32_t RecoverySeconds = 240;

    PlayerWorkData();
    ~PlayerWorkData();
    PlayerWorkData(const PlayerWorkData&) = delete;
    PlayerWorkData& operator=(const PlayerWorkData&) = delete;

    /// The item counts that the recovery writes AP and SP into.
    void LinkItems(std::weak_ptr<ItemWorkData> itemWorkData) { items = std::move(itemWorkData); }

    std::string name;
    ReactiveProperty<int32_t> exp{0};
    ReactiveProperty<int32_t> level{1};
    ReactiveProperty<int32_t> ap{0};
    ReactiveProperty<int32_t> paidDiamond{0};
    ReactiveProperty<int32_t> freeDiamond{0};
    ReactiveProperty<int32_t> coin{0};
    ReactiveProperty<int32_t> sp{0};
    ProfileCard profileCard;
    /// The bonuses of this login, for the port's panels.
    std::vector<std::shared_ptr<const LoginBonus>> loginBonus;
    /// Unix seconds from which the next recovery point of each counter is counted.
    int64_t lastUpdateDateTimeAP = 0;
    int64_t lastUpdateDateTimeSP = 0;

    /// (Re)starts the recovery: every real second, `CheckAP` then `CheckSP`.
    void StartUpdate();
    /// Ends the recovery; also done when the work data is replaced. The holder is emptied, not disposed, so that a
    /// later `StartUpdate` runs again.
    void StopUpdate() { interval.Set(Disposable()); }
    void CheckAP();
    void CheckSP();

    /// The maxima of the current level's `Player` row; 0 (reported once per level) when the row is missing.
    int32_t MaxAP() const;
    int32_t MaxSP() const;
    int32_t MaxCost() const;

private:
    void Recover(ReactiveProperty<int32_t>& counter, int32_t max, int64_t& lastUpdate, int32_t itemId);
    std::shared_ptr<const Player> LevelRow() const;

    int32_t prevAP = 0;
    int32_t prevSP = 0;
    std::weak_ptr<ItemWorkData> items;
    SerialDisposable interval;
    CompositeDisposable observers;
    mutable int32_t reportedMissingLevel = 0;
};

} // namespace zorvan
