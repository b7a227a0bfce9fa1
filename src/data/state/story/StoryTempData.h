#pragma once

#include "data/ShipType.h"
#include "framework/GameDefine.h"

namespace zorvan {

/// The story book's choices for this run: the ship type of the character page (`None` for all) and the chapter
/// order.
class StoryTempData {
public:
    ShipType charaStoryFilter = ShipType::None;
    GameDefine::eOrderType orderType = GameDefine::eOrderType::Asc;
};

} // namespace zorvan
