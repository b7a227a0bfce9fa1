#pragma once

#include "core/EnumNames.h"

#include <cstdint>

namespace zorvan {

/// The interface's sound effects (cue ids of the "CommonSE" sheet) and the kinds of background music.
struct SoundDefine {
    ZORVAN_NESTED_ENUM(eSE, int32_t, None = -1, ClickOK = 0, ClickCancel = 1, ClickSpecial = 2, ClickError = 3,
                       UIClose = 4, UIOpen = 5, ZazudavOpen = 6, ZazudavClose = 7, LevelUp = 8, GradeUp = 9,
                       ProgressBar = 10, ItemGet = 11, MapOpen = 12, MapClose = 13, BattleWin = 14, BattleLose = 15,
                       BattleResultIn = 16, BattleResultOut = 17);

    ZORVAN_NESTED_ENUM(eBGMType, int32_t, Defualt = 0, Map = 1, Battle = 2, Story = 3, ShipBuild = 4,
                       EquipmentBuild = 5, Title = 6, AdmiralRoom = 7, EventMap = 8);
};

} // namespace zorvan
