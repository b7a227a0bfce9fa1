#pragma once

#include "core/OrderedMap.h"
#include "data/state/fleet/DeckDefine.h"
#include "protocol/player/deck.pb.h"

#include <cstdint>
#include <memory>

namespace zorvan {

/// The player's five sortie fleets as the server stores them; changed only by the login and after a successful
/// save.
class DeckWorkData {
public:
    class DeckData {
    public:
        DeckData() = default;
        /// Slot k is the k-th ship id of `info`; its name and task are not kept.
        explicit DeckData(const proto::DeckInfo& info);

        /// Busy until `completeTime`, by the server's clock.
        bool IsInProgress() const;

        int32_t deckId = 0;
        DeckMembers members;
        int64_t completeTime = 0;
    };

    OrderedMap<int32_t, std::shared_ptr<DeckData>> deckDic;

    /// Marks the fleet busy for 24 hours from now, or free. A fleet that does not exist is reported and left.
    void SetCompleteTime(int32_t deckId, bool isStart);
};

} // namespace zorvan
