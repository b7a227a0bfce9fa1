#pragma once

#include "protocol/common/common.pb.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorvan {

/// A player's profile card as the friend screens and the admiral room show it.
class ProfileCard {
public:
    ProfileCard() = default;
    /// From the wire card, when there is one; the level and the support ship are taken in any case. Emblems are
    /// held highest first.
    ProfileCard(const proto::ProfileCard* card, int32_t shipId, int32_t level);

    std::string pid;
    std::string name;
    int32_t pLevel = 0;
    int32_t supportShipId = 0;
    int32_t normalProgress = 0;
    int32_t hardProgress = 0;
    int32_t storyProgress = 0;
    int32_t shipNum = 0;
    int32_t expeditionNum = 0;
    int32_t battleNum = 0;
    std::vector<int32_t> emblems;
};

} // namespace zorvan
