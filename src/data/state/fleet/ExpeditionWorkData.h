#pragma once

#include "core/OrderedMap.h"
#include "data/master/Expedition.h"
#include "data/state/fleet/DeckDefine.h"
#include "protocol/player/deck.pb.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class MapWorkData;

enum class eExpeditionState : int32_t { Idle = 0, InProgress = 1, Complete = 2 };

/// The expedition harbors: one fleet of eight slots each under fleet id 100 + harbor id, and the task it runs.
class ExpeditionWorkData {
public:
    class ExpeditionData {
    public:
        /// A harbor the server sent no fleet for: locked, idle, empty slots.
        explicit ExpeditionData(int32_t harborId);
        /// A harbor's fleet as the server sent it: unlocked; missing slots are empty, slots past 8 dropped.
        explicit ExpeditionData(const proto::DeckInfo& info);

        /// Idle without a task, complete from its end second on, else in progress; by the server's clock.
        eExpeditionState GetState() const;

        int32_t expeditionId = 0;
        int32_t harborId = 0;
        int32_t deckId = 0;
        DeckMembers members;
        int64_t completeTime = 0;
        OrderedMap<int32_t, std::shared_ptr<const Expedition>> masterDataDic;
        bool isLocked = true;

    private:
        void LoadMasterData();
    };

    /// The map state that `CanExpedtion` reads.
    void LinkMaps(std::weak_ptr<const MapWorkData> maps) { mapWorkData = std::move(maps); }

    std::vector<std::shared_ptr<ExpeditionData>> expeditionList;
    /// The harbor last picked on the expedition screen, kept when the screen is left; none while the harbor picked
    /// last has no entry.
    std::shared_ptr<ExpeditionData> currentData;

    /// The login's fleets of ids above 5, then a locked entry for every other harbor of the expedition table.
    void OnLoadDecks(const google::protobuf::RepeatedPtrField<proto::DeckInfo>& decks);
    /// An idle, locked entry for every harbor of the expedition table that has none yet, in table order.
    void AddIdleHarbors();

    int32_t NumberOfExpeditionInProgress() const;
    bool HasCompleteExpedition() const;
    std::vector<int32_t> GetUnlockedExpeditionHarborIds() const;
    /// Empty when expeditions are open: the lane with the lowest `DependentBattleId` of the whole table is cleared.
    /// Otherwise the message naming that lane. Without expedition rows expeditions stay closed with the message
    /// naming no lane.
    std::string CanExpedtion() const;

private:
    std::weak_ptr<const MapWorkData> mapWorkData;
};

} // namespace zorvan
