/*
 * Hands a skill event to the receivers on the pooled instance and clears its trails. The receiver
 * list is gathered at the first send and kept for the instance's later spawns.
 */
#include "battle/view/SpawnerHelper.h"

#include "battle/view/effects/TrailEffect.h"
#include "engine/scene/Object.h"

namespace zorvan {

std::vector<ISkillEventDataReceiver*>& SpawnerHelper::Receivers() {
    // The search runs once, so a receiver added after the first send is not found.
    if (!collected) {
        collected = true;
        // Only the instance's own object: effects put a receiver where the data is used.
        for (const auto& component : GetObject().Components()) {
            if (auto* receiver = dynamic_cast<ISkillEventDataReceiver*>(component.get())) {
                receivers.push_back(receiver);
            }
        }
    }
    return receivers;
}

void SpawnerHelper::SendSkillEventData(const SkillEventData& data) {
    for (ISkillEventDataReceiver* receiver : Receivers()) {
        if (receiver) {
            receiver->OnReceive(data);
        }
    }
}

void SpawnerHelper::ClearTrails() {
    TrailEffect::ClearAll(GetObject());
}

} // namespace zorvan
