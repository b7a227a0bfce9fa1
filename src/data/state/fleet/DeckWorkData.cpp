/*
 * Turns a fleet message into a slot map and tells from one end time whether the fleet is busy.
 */
#include "data/state/fleet/DeckWorkData.h"

#include "core/Log.h"
#include "framework/Utility.h"

namespace zorvan {

DeckWorkData::DeckData::DeckData(const proto::DeckInfo& info) : deckId(info.deckid()), completeTime(info.unlocktime()) {
    // A list shorter than eight leaves the later slots missing, which `DeckDefine::MemberAt` reads
    // as empty.
    for (int k = 0; k < info.shipids_size(); ++k) {
        members.insert_or_assign(k + 1, info.shipids(k));
    }
}

bool DeckWorkData::DeckData::IsInProgress() const {
    return completeTime > Utility::GetCurrentTimeStamp();
}

void DeckWorkData::SetCompleteTime(int32_t deckId, bool isStart) {
    auto deck = deckDic.find(deckId);
    if (deck == deckDic.end()) {
        Log::Warning("[DeckWorkData] Fleet {} does not exist; its busy time is not set", deckId);
        return;
    }
    deck->second->completeTime = isStart ? Utility::GetClientTimeStamp() + 86400 : 0;
}

} // namespace zorvan
