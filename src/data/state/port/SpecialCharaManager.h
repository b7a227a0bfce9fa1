#pragma once

#include "engine/scene/Reflection.h"
#include "framework/JSingletonComponent.h"
#include "protocol/player/flag.pb.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvan {

/// A sender of short messages who is not a ship; its messages carry its `id` as their `ShipId`.
struct SpecialChara {
    int32_t id = 0;
    std::string Name;
    /// Asset name of the sender's icon picture.
    std::string icon;
    static void Reflect(TypeBuilder<SpecialChara>& type);
};

/// Keeps the special characters and delivers their time- and map-triggered messages into the inbox.
class SpecialCharaManager : public J::SingletonComponent<SpecialCharaManager> {
public:
    std::vector<SpecialChara> charaList;

    std::vector<proto::MessageEntity> CheckSpecialMessageTimeTrigger();
    std::vector<proto::MessageEntity> CheckSpecialMessageMapTrigger(int32_t mapId);
    /// The first special character with that id, or null.
    const SpecialChara* Find(int32_t id) const;

    static void Reflect(TypeBuilder<SpecialCharaManager>& type);
};

} // namespace zorvan
